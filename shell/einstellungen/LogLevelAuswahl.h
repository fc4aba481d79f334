// The log level choice of the user settings: its items stay the digits that are stored, it shows
// what each level means.
#pragma once

#include <QComboBox>
#include <QString>

namespace korv {

// "1" to "4" (trimmed, any case) with their meaning; any other text unchanged.
QString LogLevelAnzeigeText(const QString& Eintrag);

class TLogLevelComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TLogLevelComboBox(QWidget* Parent = nullptr);

protected:
    void paintEvent(QPaintEvent* Event) override;
};

} // namespace korv
