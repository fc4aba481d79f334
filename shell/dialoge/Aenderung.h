// The change-merge dialog: lists each handed-over value that differs from the shown record's
// stored value, lets the user choose per field which value to keep, and writes the chosen values
// into that record, found by its key, then shows them in the window it was opened for.
#pragma once

#include "shell/dialoge/AenderungEintragen.h"

#include <QDialog>
#include <QPointer>
#include <QString>

namespace Ui {
class TFAenderung;
}

namespace korv {

class TFAenderung : public QDialog {
    Q_OBJECT
public:
    explicit TFAenderung(QWidget* Parent = nullptr);
    ~TFAenderung() override;

    // Creates the dialog on first use; WerteEintragen fills and shows it.
    static TFAenderung* Fensterzeigen();

    // Fills the grid for the target window's record and shows the dialog modally when some value
    // differs; with no differing value "Es gab keine Änderungen." and the dialog closes. An empty
    // transfer list or no control records fill nothing and show nothing. The dialog is released
    // afterwards; true when values were written.
    bool WerteEintragen(QWidget* Form, const TDatContRecArray& RecArr,
                        const QList<TTransferRec>& TransferrecArr);

    QPointer<QWidget> ZielForm;
    QString ZielformCaption;
    Ui::TFAenderung* ui;

    void BokClick();
    void BabbrechenClick();

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void ZelleGeklickt(int Zeile, int Spalte);
    void SpaltenbreitenAnpassen();
    void ZielZeigen();
    void Schliessen();

    QList<TAenderungZeile> Zeilen_;
    TAenderungZiel Ziel_;
    QVariantMap Stand_;
    bool Geschrieben_ = false;
    bool Geschlossen_ = false;
};

} // namespace korv
