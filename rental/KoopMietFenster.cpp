/*
 * Exchanges rental appointments with partner shops: a free function sends the shop's own, and a
 * window receives the partners' and lists them in a coloured grid. Both directions gather
 * settings, hand a TKoopWaechter with a progress callback to the exchange functions, then log or
 * show what the run returned. The run blocks its caller, so the callback processes events and its
 * return value carries a cancel request back. In the window, Laeuft_ marks a run in progress and
 * governs starting, cancelling and closing.
 */
#include "rental/KoopMietFenster.h"

#include "controls/Fenster.h"
#include "controls/FensterRegister.h"
#include "controls/einstellungen/EinstellungsWerte.h"
#include "controls/fenster/Layouts.h"
#include "core/Farben.h"
#include "core/Log.h"
#include "core/ShellDienste.h"
#include "database/business/Koopaustausch.h"
#include "database/business/Koopdatei.h"
#include "database/connection/DatConn.h"
#include "database/queries/KoopAbfragen.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/ProgrammInfo.h"
#include "rental/MietheadFenster.h"
#include "platform/dialog/DialogService.h"
#include "shell/dialoge/Suchergebnis.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const int KoopHilfeKontext = 900;

QColor Farbe(quint32 f) { return FarbeAlsQColor(static_cast<int>(f)); }

} // namespace

QString KoopPartnerOrdner() { return QDir(DatenOrdnerLokal).filePath(u"Partner"_s); }

QString KoopIniPfad()
{
    QString Pfad;
    EinstellungsdateiFinden(DatConnProgrammOrdner(), Pfad);
    return Pfad;
}

int KoopEigenePartnerNr()
{
    // The result is held to 0 to 65535: a setting of 70000 gives 65535, a negative one gives 0.
    return std::clamp(EinstellungInt(u"Basis_Verleih_Koop_EigenePartnerNr"_s, false, u"Basis"_s), 0, 65535);
}

void MietTermineSenden()
{
    // One run at a time: the running one lets events through, so this may be asked for meanwhile.
    if (KoopLaeuft()) {
        ui::DialogService::information(KoopBesetztText());
        return;
    }
    TKoopDatenbankQuelle Quelle;
    const TKoopSendeAuftrag Auftrag{KoopEigenePartnerNr(), KoopPartnerOrdner(), KoopIniPfad(), DatConnProgrammOrdner(),
                                    QDateTime::currentDateTime()};
    // The transfers show in the main frame's progress bar; its cancel button stops them.
    FortschrittStarten(100, 1, true);
    // Cleared before the run, since a cancel left over from an earlier one would make the first
    // progress call return false.
    FortschrittAbbrechen = false;
    QElapsedTimer Anzeige;
    Anzeige.start();
    TKoopWaechter Waechter;
    // The bar counts in percent: 300 of 400 bytes gives 75, and std::min keeps it at 100 if more
    // is moved than announced. With no known total the bar stays where it is, but events and
    // cancelling still work.
    Waechter.Fortschritt = [&Anzeige](const QString&, qint64 Bewegt, qint64 Gesamt) {
        if (Gesamt > 0)
            Shell().FortschrittSetzen(100, static_cast<int>(std::min(Bewegt, Gesamt) * 100 / Gesamt));
        // Events are processed at most every 40 ms, so that many small blocks do not slow the
        // transfer. A cancel click is noticed only here.
        if (Anzeige.elapsed() >= 40) {
            NachrichtenVerarbeiten();
            Anzeige.start();
        }
        return !FortschrittAbbrechen;
    };
    const TKoopLauf Lauf = EigeneKoopDatenZumServer(Auftrag, Quelle, Waechter);
    FortschrittBeenden();
    // Without the short name the user is asked for that setting instead, and the status lines and
    // messages below are skipped.
    if (Lauf.KuerzelFehlt) {
        FehlendeEinstellungAbfragen(u"E_Firma_BezeichnungAbkuerzungIntern"_s, u"Interne Abkürzung Ihres Firmennamens"_s,
                                    u"Kooperation Vermietung"_s, true, true, true);
        return;
    }
    // The rental-order window counts its automatic sending from the last completed run.
    if (Lauf.Ende.isValid())
        if (TFmiethead* Miethead = FensterRegister::Offen<TFmiethead>())
            Miethead->ZeitpunktLetztesKoopSenden = Lauf.Ende;
    for (const QString& s : Lauf.Status)
        LogZeileSchreiben(u"Miet-Termine senden: "_s + s, true, 1);
    for (const QString& m : Lauf.Meldungen)
        ui::DialogService::information(m);
}

// ---------------------------------------------------------------------------------------------

TKoopPartnerDelegat::TKoopPartnerDelegat(const TKoopPartnerFarben& Farben, QObject* Parent)
    : QStyledItemDelegate(Parent)
    , Farben_(Farben)
{
}

void TKoopPartnerDelegat::paint(QPainter* Maler, const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    // The origin is read from the row's own Herkunft column whichever cell is being painted, so
    // the whole row gets one colour.
    const QString Herkunft
        = Index.model()->index(Index.row(), static_cast<int>(KoopSpalte::Herkunft)).data().toString();
    const std::optional<quint32> f
        = PartnerFarbeErmitteln(Herkunft, Farben_.Kuerzel, Farben_.Farben, Farben_.Fensterfarbe);
    if (!f) {
        QStyledItemDelegate::paint(Maler, Option, Index);
        return;
    }
    // The view uses the same painter for further cells, so the changed pen has to be restored.
    Maler->save();
    Maler->fillRect(Option.rect, Farbe(*f));
    Maler->setPen(Option.palette.color(QPalette::Text));
    Maler->drawText(Option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, Index.data().toString());
    Maler->restore();
}

// ---------------------------------------------------------------------------------------------

TF_Koop_Miet::TF_Koop_Miet()
    : QWidget(nullptr, Qt::Window)
{
    ui.setupUi(this);
    setObjectName(u"F_Koop_Miet"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    SG_einrichten();
    ReadUserConfig(this);
    ReadUserConfig_StringGrid(ui.SG_Koop);
    PartnerFarbenLesen();
    // The delegate keeps a reference to Farben_ and no copy, so Farben_ has to exist as long as
    // the grid paints.
    ui.SG_Koop->setItemDelegate(new TKoopPartnerDelegat(Farben_, ui.SG_Koop));
    connect(ui.B_PartnerDatenVomServerHolen, &QPushButton::clicked, this, [this] { PartnerDatenVomServerHolen(true); });
    connect(ui.B_VorhandeneDatenZeigen, &QPushButton::clicked, this, [this] {
        // Replaces the earlier file list; the download button leaves it standing, and its files
        // are appended.
        ui.M1->setPlainText(u"Dateien:"_s);
        PartnerDatenVomServerHolen(false);
    });
    // Progress and "Abbrechen" show only while files move.
    ui.PB->hide();
    ui.B_Abbrechen->hide();
    connect(ui.B_Abbrechen, &QPushButton::clicked, this, &TF_Koop_Miet::Abbrechen);
    connect(ui.KorvantisHilfe1, &QAction::triggered, this, [] {
        if (HilfeKontextZeigen)
            HilfeKontextZeigen(KoopHilfeKontext);
    });
    connect(ui.Programmversion1, &QAction::triggered, this, [] { ui::DialogService::information(ProgrammInfoText()); });
}

TF_Koop_Miet* TF_Koop_Miet::Fensterzeigen()
{
    TF_Koop_Miet* f = FensterRegister::OffenOderNeu<TF_Koop_Miet>();
    FormZeigen(f, false, u"Kooperation Vermietung"_s);
    return f;
}

void TF_Koop_Miet::SG_einrichten()
{
    ui.SG_Koop->setColumnCount(KoopSpaltenAnzahl);
    QStringList Titel;
    for (const QString& t : KoopSpaltenTitel())
        Titel << t;
    ui.SG_Koop->setHorizontalHeaderLabels(Titel);
    ui.SG_Koop->verticalHeader()->hide();
}

void TF_Koop_Miet::PartnerFarbenLesen()
{
    // Read before the loop, which passes it on with every colour setting.
    Farben_.Fensterfarbe = static_cast<quint32>(QColorAlsFarbe(palette().color(QPalette::Base)));
    for (int i = 0; i < 4; ++i) {
        // The settings are numbered from 1, the arrays from 0: i = 0 reads the names ending in 1.
        const QString n = QString::number(i + 1);
        QVariant Wert;
        Farben_.Kuerzel[std::size_t(i)]
            = EinstellungLesen(u"Basis"_s, u"Basis_Verleih_Koop_PartnerFarbe_Kuerzel"_s + n, Wert) ? Wert.toString()
                                                                                                   : QString();
        // Emptied so that a missing colour setting does not leave the short name read just before
        // to be taken as a colour.
        Wert = QVariant();
        EinstellungLesen(u"Basis"_s, u"Basis_Verleih_Koop_PartnerFarbe_Farbe"_s + n, Wert);
        Farben_.Farben[std::size_t(i)] = KoopFarbeAusEinstellung(Wert, Farben_.Fensterfarbe);
    }
}

void TF_Koop_Miet::PartnerDatenVomServerHolen(bool Downloaden)
{
    // The run lets events through; a click that reaches the window meanwhile starts nothing.
    if (Laeuft_)
        return;
    TKoopBereiche Bereiche;
    const QString Ordner = KoopPartnerOrdner();
    QDir().mkpath(Ordner);
    ServerdatenZusammenstellen(Bereiche, Ordner, KoopIniPfad());
    const int EigeneNr = KoopEigenePartnerNr();

    // Set before the run can process events: from here a second start returns at once, and closing
    // is put off.
    Laeuft_ = true;
    Abbrechen_ = false;
    ui.B_PartnerDatenVomServerHolen->setEnabled(false);
    ui.B_VorhandeneDatenZeigen->setEnabled(false);
    if (Downloaden) {
        // A range of 0 to 0 shows a busy bar until Fortschritt learns a total.
        ui.PB->setRange(0, 0);
        ui.PB->show();
        ui.B_Abbrechen->setEnabled(true);
        ui.B_Abbrechen->show();
    }
    // Fortschritt asks this timer for its elapsed time, which is undefined for a QElapsedTimer
    // never started.
    LetzteAnzeige_.start();
    TKoopWaechter Waechter;
    Waechter.Grenzen = Grenzen;
    Waechter.Fortschritt = [this](const QString&, qint64 Bewegt, qint64 Gesamt) { return Fortschritt(Bewegt, Gesamt); };
    // The namespace is needed: without it the name would find this member function instead of the
    // exchange's free function. The call returns only when the run has ended.
    const TKoopEmpfang e = korv::PartnerDatenVomServerHolen(Bereiche, EigeneNr, Downloaden, Waechter);
    ui.PB->hide();
    ui.B_Abbrechen->hide();
    ui.B_PartnerDatenVomServerHolen->setEnabled(true);
    ui.B_VorhandeneDatenZeigen->setEnabled(true);
    Laeuft_ = false;

    for (const QString& s : e.Lauf.Status)
        LogZeileSchreiben(u"Kooperation Vermietung: "_s + s, true, 1);
    for (const QString& m : e.Lauf.Meldungen + e.Lesung.Meldungen)
        ui::DialogService::information(m);
    // The grid and the file list keep their former content in this case.
    if (e.Lauf.Besetzt)
        return;

    // Going down to 0 rows first deletes the old items; the grid then owns the new ones.
    ui.SG_Koop->setRowCount(0);
    ui.SG_Koop->setRowCount(static_cast<int>(e.Lesung.Zeilen.size()));
    for (int r = 0; r < e.Lesung.Zeilen.size(); ++r)
        for (int c = 0; c < KoopSpaltenAnzahl; ++c)
            ui.SG_Koop->setItem(r, c, new QTableWidgetItem(e.Lesung.Zeilen[r].Zellen[std::size_t(c)]));
    for (const QString& d : e.Lesung.Dateien)
        ui.M1->appendPlainText(d);

    // A partner with more than one file gives no clear picture: the folder may be emptied.
    for (const TKoopDoppelt& d : e.Lesung.Doppelte)
        if (ui::DialogService::ask(d.Frage, ui::DialogButton::Yes | ui::DialogButton::No) == ui::DialogButton::Yes) {
            // The deletion is given the whole folder, not one partner's files, so the first Yes
            // ends the questions, while a No goes on to the next. The rows already read stay in
            // the grid.
            ui::DialogService::information(PartnerdateienGeloeschtText(PartnerdateienLoeschen(Ordner)));
            break;
        }
    // Makes up for the close that closeEvent refused during the run. It stands last because an
    // accepted close has the window deleted.
    if (SchliessenNachLauf_)
        close();
}

bool TF_Koop_Miet::Fortschritt(qint64 Bewegt, qint64 Gesamt)
{
    if (Gesamt > 0) {
        ui.PB->setRange(0, 1000);
        // Scaled to thousandths because the progress bar takes int while the sizes are 64-bit: 3
        // MB of 4 MB gives 750.
        ui.PB->setValue(static_cast<int>(std::min(Bewegt, Gesamt) * 1000 / Gesamt));
    } else {
        ui.PB->setRange(0, 0);
    }
    // libcurl calls back with every block of data and, while nothing moves, about once a second.
    if (LetzteAnzeige_.elapsed() >= 40) {
        QCoreApplication::processEvents();
        LetzteAnzeige_.start();
    }
    // Read after the events were processed, so a click handled just above stops the transfer with
    // this very call.
    return !Abbrechen_;
}

void TF_Koop_Miet::Abbrechen()
{
    if (!Laeuft_)
        return;
    // Only leaves a request; the transfer ends when Fortschritt next returns false. The disabled
    // button shows that the click was taken, and the next download enables it again.
    Abbrechen_ = true;
    ui.B_Abbrechen->setEnabled(false);
}

void TF_Koop_Miet::keyPressEvent(QKeyEvent* Event)
{
    // Escape cancels only while a run is going on; otherwise it takes the usual way through
    // QWidget.
    if (Event->key() == Qt::Key_Escape && Laeuft_) {
        Abbrechen();
        return;
    }
    if (Event->key() == Qt::Key_F1 && Event->modifiers() == Qt::NoModifier) {
        ui.KorvantisHilfe1->trigger();
        return;
    }
    QWidget::keyPressEvent(Event);
}

void TF_Koop_Miet::closeEvent(QCloseEvent* Event)
{
    // A run is not cut off half-way: closing cancels its transfer, and the window closes once the run has
    // ended in order.
    if (Laeuft_) {
        Abbrechen();
        SchliessenNachLauf_ = true;
        // An ignored close also keeps WA_DeleteOnClose from deleting the window while its own run
        // is still on the call stack.
        Event->ignore();
        return;
    }
    LogZeileSchreiben(objectName() + u".close 1"_s, true, 1);
    // Reached only by a close that goes through, so a refused one stores no window or grid
    // settings.
    WriteUserConfig(this, {}, {}, {}, 0);
    WriteUserConfig_StringGrid(ui.SG_Koop);
    QWidget::closeEvent(Event);
}

} // namespace korv
