// The splash window of the start-up: a progress bar of 25 steps and the current step's text.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace korv {

class TFStartbild : public QWidget {
    Q_OBJECT
public:
    TFStartbild();
    ~TFStartbild() override;

    // One step: advance the bar, show the text, repaint at once and process pending events.
    void Schritt(const QString& Text);
    // What a long step is doing (the table the schema check is at): shown under the bar at once,
    // without advancing it and without processing events.
    void Stand(const QString& Text);

    QLabel* Label1 = nullptr;
    QProgressBar* PB = nullptr;
    QLabel* Lprogress = nullptr;
};

// The splash's step texts since the start-up began are kept in Programm().Start.StartbildProtokoll.

} // namespace korv
