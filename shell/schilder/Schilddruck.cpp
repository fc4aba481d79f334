/*
 * Prints or previews a label with the values of the window it is called from.
 * SchildDruckenFuerFenster picks the label of the topic, reads its page and fields, builds the
 * report and passes it to the printer or to a preview. One report and one preview are shared by
 * all calls through Druck(). The preview refers to that report, so it has to be closed before the
 * report is cleared, rebuilt or destroyed.
 */
#include "shell/schilder/Schilddruck.h"

#include "controls/GridListen.h"
#include "core/Feldnamen.h"

#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "database/business/BerechneteWerte.h"
#include "controls/fenster/Layouts.h"
#include "database/queries/Schildabfragen.h"
#include "platform/print/Printers.h"
#include "platform/report/ReportModel.h"
#include "platform/print/ReportPreview.h"
#include "platform/ui/DialogService.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/dialoge/Lookup.h"
#include "shell/schilder/Druckereinrichtung.h"
#include "shell/schilder/SchildAufbau.h"
#include "shell/schilder/SchildInhalte.h"

#include <QApplication>
#include <QCoreApplication>

#include <memory>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Layout key of the preview window; saving on close and reading after opening have to use the same
// one.
const QString VorschauName = u"Vorschau_ReportAllgemein"_s;

// Report has to outlive Vorschau. The preview deletes itself when closed, and the QPointer then
// becomes null instead of dangling.
struct TSchildDruck {
    std::unique_ptr<report::Report> Report;
    QPointer<report::ReportPreview> Vorschau;
};

TSchildDruck& Druck()
{
    static TSchildDruck d;
    // The static initialiser registers the routine once, at the first call. The routine itself
    // runs when the application object is destroyed; by then d is complete and Druck() merely
    // returns it.
    static const bool Aufraeumen = [] {
        // The preview refers to the report: both go before the application does.
        qAddPostRoutine([] {
            delete Druck().Vorschau.data();
            Druck().Report.reset();
        });
        return true;
    }();
    Q_UNUSED(Aufraeumen);
    return d;
}

void VorschauFensterSchliessen(report::ReportPreview* Vorschau)
{
    WriteUserConfig(Vorschau, {}, {}, {}, 0, VorschauName);
}

// Returns the ID of the label to print or -1 for none. A single label is taken without asking. If
// VorschauSchildName is set, the label of exactly that name is taken, again without a dialog, and
// a name not in the list gives -1.
int SchildWaehlen(QWidget* Form, const QString& Thema, const QList<QPair<int, QString>>& Schilder)
{
    if (Schilder.size() == 1)
        return Schilder.first().first;
    if (!VorschauSchildName.isEmpty()) {
        for (const auto& [ID, Name] : Schilder)
            if (Name == VorschauSchildName)
                return ID;
        return -1;
    }
    TLookupDialogParameter P;
    P.LookupFeld = feld::PS_ID;
    P.Anzeigefelder = {feld::PS_Thema, feld::PS_Name, feld::PS_Hoehe, feld::PS_Breite};
    P.FilterFeld1 = feld::PS_Thema;
    P.FilterWert1 = Thema;
    QVariant Ergebnis;
    LookupDialogZeigen(Form, P, Ergebnis);
    bool ok = false;
    const int ID = Ergebnis.toInt(&ok);
    if (Ergebnis.isNull() || !ok)
        return -1;
    // The lookup matches the topic's beginning; only a label of this very topic is printed.
    for (const auto& s : Schilder)
        if (s.first == ID)
            return ID;
    return -1;
}

// The field rows of the label as the report builds them.
QList<TSchildFeldZeile> FelderLesen(int ID)
{
    QList<TSchildFeldZeile> Zeilen;
    for (const TSchildFeldWerte& Werte : SchildFelderLesen(ID)) {
        TSchildFeldZeile Z;
        for (const auto& [Feld, Wert] : Werte)
            Z.Setzen(Feld, Wert);
        Zeilen << Z;
    }
    return Zeilen;
}

void VorschauZeigen(report::Report& Report)
{
    TSchildDruck& d = Druck();
    auto* v = new report::ReportPreview(Report);
    v->setAttribute(Qt::WA_DeleteOnClose);
    // The handler keeps a reference to the report, not a copy. Printing from the preview uses the
    // stored printer setting and asks only when there is none; a cancelled dialog ends it without
    // a message.
    v->setPrintHandler([&Report] {
        report::PrinterSettings s;
        if (!DruckerEinstellungenHolen(Report.name, s, false))
            return;
        QString Fehler;
        if (!report::printReport(Report, s, &Fehler))
            ui::DialogService::error(Fehler);
    });
    // The preview is also the context object, so the connection ends with it.
    QObject::connect(v, &report::ReportPreview::closed, v, [v](const QRect&) { VorschauFensterSchliessen(v); });
    d.Vorschau = v;
    v->show();
}

} // namespace

report::Report* SchildReport()
{
    return Druck().Report.get();
}

report::ReportPreview* SchildVorschau()
{
    return Druck().Vorschau.data();
}

void SchildVorschauSchliessen()
{
    if (report::ReportPreview* v = Druck().Vorschau.data()) {
        v->close();
        // With WA_DeleteOnClose the deletion waits for the event loop, but the caller clears the
        // report right afterwards. The pointer is read again because closing may already have
        // deleted the preview; deleting null does nothing.
        delete Druck().Vorschau.data(); // closed without an event loop, it is gone all the same
    }
}

QString SchildThemaFuerFenster(const QWidget* Form)
{
    if (!Form)
        return {};
    // Rows without a window name are skipped, otherwise a window without an object name would
    // match them.
    for (const TProgFuncZeile& z : ProgFuncTabelle())
        if (!z.Fenstername.isEmpty() && z.Fenstername == Form->objectName())
            return z.Thema;
    return {};
}

// With Drucken the label goes to the printer, otherwise into the preview. Missing labels, page or
// fields end the call with a message, a cancelled choice ends it silently. MitDruckerwahl matters
// for direct printing alone.
void SchildDruckenFuerFenster(QWidget* Form, const QString& Thema, const TDatContRecArray& RecArr, bool Drucken,
                              bool MitDruckerwahl)
{
    const QList<QPair<int, QString>> Schilder = SchilderDesThemasLesen(Thema);
    if (Schilder.isEmpty()) {
        ui::DialogService::information(
            MeldungMitWerten(u"Es wurden keine für dieses Fenster passenden Schilder gefunden.\r\nBitte legen Sie im "
                             u"Fenster \"@@\" Etiketten oder Schilder für das Fenster \"@@\" an."_s,
                             u"Schilder/Etiketten"_s, Thema));
        return;
    }
    const int ID = SchildWaehlen(Form, Thema, Schilder);
    if (ID < 0)
        return;

    const std::optional<TSchildSeite> Seite = SchildSeiteLesen(ID);
    if (!Seite) {
        ui::DialogService::information(MeldungMitWerten(u"Der Datensatz\r\n\r\n@@\r\n\r\nwurde nicht gefunden."_s,
                                                        u"PS_ID = "_s + QString::number(ID)));
        return;
    }

    T_IntCalcWertKurzArr Berechnet;
    IntCalcWerteSammeln(Form, Berechnet);
    // The window's own value comes first; the computed one is asked for when that is empty. The
    // function refers to RecArr and Berechnet, so it must not be kept beyond this call.
    const TSchildWertQuelle Wert = [&RecArr, &Berechnet](const QString& Feld) {
        QString Text;
        ControlRecWertText(RecArr, Feld, Text);
        if (Text.isEmpty())
            IntCalcWert(Berechnet, Feld, Text);
        return Text;
    };

    TSchildDruck& d = Druck();
    if (d.Report) {
        // The old preview goes first because it still refers to the objects that clear() removes.
        SchildVorschauSchliessen();
        d.Report->clear();
    } else {
        d.Report = std::make_unique<report::Report>();
    }
    report::Report& Report = *d.Report;
    // The name is also the key of the printer setting, so each label name has its own stored
    // printer.
    Report.name = u"PS_"_s + Seite->Name;
    Report.title = Seite->Name;
    SchildSeiteSetzen(Report, *Seite);

    const QList<TSchildFeldZeile> Felder = FelderLesen(ID);
    if (Felder.isEmpty()) {
        ui::DialogService::information(
            MeldungMitWerten(u"Es wurden keine zugehörigen Datensätze mit @@ gefunden."_s, u"Feldern für das Schild"_s));
        return;
    }
    QStringList Meldungen;
    int Nummer = 0;
    for (const TSchildFeldZeile& Z : Felder) {
        QString Meldung;
        // The number goes up for each row, even one whose kind gives no object, so "Feld3" belongs
        // to the third row.
        SchildFeldHinzufuegen(Report, Z, ++Nummer, Wert, GespeicherterText, GespeichertesBild, &Meldung);
        if (!Meldung.isEmpty())
            Meldungen << Meldung;
    }
    // Messages are gathered over all fields and shown at once. The preview still opens afterwards.
    if (!Meldungen.isEmpty()) {
        ui::DialogService::warning(Meldungen.join(u"\r\n"_s));
        // A price tag without its code is no use at the till: it is not printed.
        if (Drucken)
            return;
    }

    if (!Drucken) {
        VorschauZeigen(Report);
    } else {
        report::PrinterSettings Einstellung;
        if (!DruckerEinstellungenHolen(Report.name, Einstellung, MitDruckerwahl))
            return;
        QString Fehler;
        if (!report::printReport(Report, Einstellung, &Fehler)) {
            ui::DialogService::error(Fehler);
            return;
        }
    }

    // Handles pending events so that a new preview is on screen before its layout is read. The
    // preview could be closed meanwhile, hence the fresh look at the pointer. After direct
    // printing there is normally none, since it was closed before the rebuild.
    QCoreApplication::processEvents();
    if (report::ReportPreview* v = d.Vorschau.data()) {
        ReadUserConfig(v, VorschauName);
        // Clears a minimised or maximised state, so that the window can come to the front at its
        // normal size.
        v->setWindowState(Qt::WindowNoState);
        v->raise();
        v->activateWindow();
    }
}

} // namespace korv
