// The version manager's one thin window: a progress bar and a status field while it loads, with
// "Abbrechen" beside them while a transfer runs (Esc and closing the window cancel it too), and
// the run, which begins once when the window is first shown.
#pragma once

#include "versionmanager/ManagerLauf.h"

#include <QElapsedTimer>
#include <QWidget>

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace korv {

class TF_Manager : public QWidget, public TManagerAnzeige {
    Q_OBJECT
public:
    explicit TF_Manager(const TManagerOrt& Ort, QWidget* Parent = nullptr);

    QProgressBar* PB = nullptr;
    QLineEdit* E_Status = nullptr;
    QPushButton* B_Abbrechen = nullptr;

    TManagerLauf& Lauf() { return lauf_; }
    // The run has ended the version manager (the window closes).
    bool Beendet() const { return beendet_; }

    void StatusZeigen(const QString& Text) override;
    void FortschrittBeginnen() override;
    bool FortschrittSetzen(qint64 Position, qint64 Gesamt) override;
    void FortschrittBeenden() override;
    void Beenden() override;

signals:
    // The run is over, whether it ended the version manager or left the window open.
    void LaufBeendet();

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void FormActivate();
    // The user wants the running transfer to stop.
    void UebertragungAbbrechen();

    TManagerLauf lauf_;
    QElapsedTimer letzteAnzeige_;
    bool gestartet_ = false;
    bool laeuft_ = false;
    bool beendet_ = false;
    bool uebertragung_ = false;
    bool abbrechen_ = false;
};

} // namespace korv
