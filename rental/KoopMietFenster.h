// The cooperation window: the coming rental appointments of the partner shops, fetched from the cooperation
// areas' FTP servers into the local partner folder and read from there, one grid row per appointment, each
// partner's rows in the colour the settings give its short name.
#pragma once

#include "database/business/Koopaustausch.h"
#include "ui_KoopMietFenster.h"

#include <QElapsedTimer>

#include <QStyledItemDelegate>
#include <QWidget>

#include <array>

namespace korv {

// The partners' short names and row colours of the global settings, and the window colour.
struct TKoopPartnerFarben {
    std::array<QString, 4> Kuerzel;
    std::array<quint32, 4> Farben{};
    quint32 Fensterfarbe = 0;
};

// Fills every cell of a partner's row (by its "Herkunft") with the partner's colour, its text 2 pixels from
// the left at the top; the rows of others as usual.
class TKoopPartnerDelegat : public QStyledItemDelegate {
    Q_OBJECT
public:
    TKoopPartnerDelegat(const TKoopPartnerFarben& Farben, QObject* Parent);
    void paint(QPainter* Maler, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;

private:
    const TKoopPartnerFarben& Farben_;
};

class TF_Koop_Miet : public QWidget {
    Q_OBJECT
public:
    TF_Koop_Miet();

    // Opens the window, or brings the open one forward.
    static TF_Koop_Miet* Fensterzeigen();

    // The receiving run: with Downloaden the partners' files are fetched from every active area first; then
    // the local partner folder is read into the grid. While files move, the progress bar and "Abbrechen"
    // show, the window's own commands wait, and the window answers (repaints, the cancel button, Esc).
    void PartnerDatenVomServerHolen(bool Downloaden);

    const TKoopPartnerFarben& PartnerFarben() const { return Farben_; }
    // Whether a receiving run is going on.
    bool Laeuft() const { return Laeuft_; }

    // The limits of the window's transfers: the exchange's own (tests shorten them).
    net::TransferLimits Grenzen = TKoopWaechter::KoopGrenzen();

    Ui::TF_Koop_Miet ui;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void PartnerFarbenLesen();
    void SG_einrichten();
    // The transfer's progress: the bar, the pending events at most every few hundredths of a second,
    // and false once "Abbrechen" was pressed.
    bool Fortschritt(qint64 Bewegt, qint64 Gesamt);
    void Abbrechen();

    TKoopPartnerFarben Farben_;
    bool Laeuft_ = false;
    bool Abbrechen_ = false;
    // The window was closed during a run: it closes when the run has ended.
    bool SchliessenNachLauf_ = false;
    QElapsedTimer LetzteAnzeige_;
};

// The local partner folder: "Partner" in the local data folder.
QString KoopPartnerOrdner();
// The workstation's settings file that holds the FTP passwords.
QString KoopIniPfad();
// The shop's own partner number of the global settings (0 when missing).
int KoopEigenePartnerNr();

// "Miet-Termine senden": the shop's partner file of every active area onto its server; what the run reports
// is shown.
void MietTermineSenden();

} // namespace korv
