/*
 * Carries out the report commands of a data window, from the check whether printing is possible to
 * the printer, the stamp of the last print and the preview. ReportBefehlMoeglich refuses while a
 * table is being edited or the head query shows no rows; the readers of the head record then
 * supply IDs and time values. FensterDrucker returns a function that prints one report after
 * another and remembers the printer choice between them. LetztenDruckStempeln writes the print
 * time back and refreshes the grid. TBelegVorschau keeps a report alive for as long as its preview
 * window shows it.
 */
#include "shell/datenfenster/Berichtausgabe.h"

#include "controls/fenster/Layouts.h"
#include "core/Datenfelder.h"
#include "core/Datum.h"
#include "core/Meldungen.h"
#include "database/queries/BelegAusgabeAbfragen.h"
#include "database/datenfenster/Datenmenge.h"
#include "platform/ui/DialogService.h"
#include "platform/print/Printers.h"
#include "platform/print/ReportPreview.h"
#include "platform/report/PdfArchive.h"
#include "platform/report/PrinterSettings.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/datenfenster/DatenfensterForm.h"
#include "shell/datenfenster/GridKlick.h"
#include "shell/schilder/Druckereinrichtung.h"

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace korv {

TReportDrucker FensterDrucker(bool MitWahl)
{
    // Shared by the printouts of one command: the printer chosen for the first serves the rest.
    struct TWahl {
        bool MitWahl = false;
        std::optional<report::PrinterSettings> Gewaehlt;
        QString Name;
    };
    // The returned function holds this state by shared pointer, so copies of it share one choice
    // as well.
    auto w = std::make_shared<TWahl>(TWahl{MitWahl, std::nullopt, QString()});
    return [w](report::Report& Report, const QString& DruckerName) {
        report::PrinterSettings s;
        // Only the latest printer name is remembered. For printouts to A, A, B, A the settings are
        // fetched for the first, third and fourth.
        if (w->Gewaehlt && w->Name == DruckerName) {
            s = *w->Gewaehlt;
        } else {
            // On false nothing is remembered, so the next printout fetches the settings again.
            if (!DruckerEinstellungenHolen(DruckerName, s, w->MitWahl))
                return false;
            // Kept before the file name is changed below, so each later printout starts from the
            // chosen PDF name and looks for its own free one.
            w->Gewaehlt = s;
            w->Name = DruckerName;
        }
        // A print into the PDF file never replaces a document printed before: an existing file
        // stays, the print takes the next free name, as the document archive names its copies.
        if (s.printerName == report::pdfPrinterName() && !s.pdfFile.isEmpty() && QFileInfo::exists(s.pdfFile))
            s.pdfFile = report::FreienDateinamenSuchen(s.pdfFile);
        QString Fehler;
        if (!report::printReport(Report, s, &Fehler)) {
            ui::DialogService::error(Fehler);
            return false;
        }
        return true;
    };
}

double DruckJetzt()
{
    return DatumZeitZuZeitwert(QDateTime::currentDateTime());
}

// Unsaved changes in any table of the window block the command, not just those in the head table.
// With Melden false the same check runs silently.
bool ReportBefehlMoeglich(TDatenfensterForm* Fenster, bool Melden)
{
    for (TDatenfensterTabelle* t : Fenster->Kern().Tabellen())
        if (t->AQ == AQ_Neu || t->AQ == AQ_Aendern) {
            if (Melden)
                ui::DialogService::information(u"Bitte speichern Sie zunächst Ihre Änderungen."_s);
            return false;
        }
    const data::Dataset* q = Fenster->Kopf().FDQ;
    if (!q || !q->isOpen() || q->isEmpty()) {
        if (Melden)
            ui::DialogService::information(u"Es werden keine Datensätze angezeigt."_s);
        return false;
    }
    return true;
}

// Turns an exception from the command into an error message, so that it does not travel on into
// Qt's event handling.
void ReportBefehl(const std::function<void()>& Befehl)
{
    try {
        Befehl();
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
    }
}

namespace {

// Gives an invalid value when there is no query, no open one, no row or no such field; the callers
// turn that, like a database null, into an empty optional.
QVariant KopfWert(TDatenfensterForm* Fenster, const QString& Feld)
{
    const data::Dataset* q = Fenster->Kopf().FDQ;
    if (!q || !q->isOpen() || q->isEmpty())
        return {};
    const data::Field* f = q->findField(Feld);
    return f ? f->value() : QVariant();
}

} // namespace

std::optional<qint64> GezeigterKopf(TDatenfensterForm* Fenster, const QString& SchluesselFeld)
{
    const QVariant v = KopfWert(Fenster, SchluesselFeld);
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    return v.toLongLong();
}

QList<qint64> AngezeigteKoepfe(TDatenfensterForm* Fenster, const QString& SchluesselFeld)
{
    QList<qint64> IDs;
    data::Dataset* q = Fenster->Kopf().FDQ;
    if (!q || !q->isOpen())
        return IDs;
    // Rows still waiting on the server are fetched first, otherwise recordCount() could leave some
    // of them out.
    q->fetchAll();
    const int Spalte = q->fieldByName(SchluesselFeld)->index();
    for (int i = 0; i < q->recordCount(); ++i)
        IDs << q->value(i, Spalte).toLongLong();
    return IDs;
}

std::optional<double> GezeigterZeitwert(TDatenfensterForm* Fenster, const QString& Feld)
{
    const QVariant v = KopfWert(Fenster, Feld);
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    return v.toDouble();
}

void LetztenDruckStempeln(TDatenfensterForm* Fenster, const TKopfSchreiber& Schreiben, const QString& Feld,
                          std::optional<double> Vorher, std::optional<double> Nachher)
{
    // No stamp after the print, or the same as before, means nothing to write. A first print has
    // an empty Vorher, which differs from any value, so it is written.
    if (!Nachher || Nachher == Vorher)
        return;
    const double Stempel = *Nachher;
    // Feld is captured by reference, so Schreiben must run this function before it returns and
    // must not keep it.
    const bool Geschrieben = Schreiben([&Feld, Stempel](data::Dataset& q) {
        q.fieldByName(Feld)->setValue(Stempel);
        return QString();
    });
    if (Geschrieben)
        Action_GridClick(Fenster, Fenster->Kern().FormRecArr, Fenster->DBG(Fenster->Kopf()), Fenster->Kopf().AQ,
                         false);
}

void KeineDatensaetzeMelden(const QString& Thema, const QString& Tabelle)
{
    ui::DialogService::information(
        MeldungMitWerten(u"Es sind noch keine Datensätze für @@ vorhanden. Bitte geben Sie sie in @@ ein."_s,
                         u"\""_s + Thema + u"\""_s, u"\""_s + TabellenAnzeigeName(Tabelle) + u"\""_s));
}

// Rows already shown are left as they are. Otherwise the record with the greatest ID is brought
// up, and the result tells whether that worked.
bool BelegFuerLayoutZeigen(TDatenfensterForm* Fenster, const QString& Thema, const QString& Tabelle,
                           const QString& SchluesselFeld)
{
    const data::Dataset* q = Fenster->Kopf().FDQ;
    if (q && q->isOpen() && !q->isEmpty())
        return true;
    const std::optional<qint64> Neuester = GroessteBelegID(Tabelle, SchluesselFeld);
    if (!Neuester) {
        KeineDatensaetzeMelden(Thema, Tabelle);
        return false;
    }
    return Fenster->DatensatzMitIdZeigen(QString::number(*Neuester));
}

// Returns the submenu with this title, or creates it in place of a plain entry of the same text.
// Without such an entry it goes before the submenu SchildEtikett1, and without that at the end.
// The plain entry wins even if it comes after SchildEtikett1.
QMenu* ReportUntermenue(QMenu* Report, const QString& Titel)
{
    QAction* Platz = nullptr;
    for (QAction* a : Report->actions()) {
        if (a->menu() && a->menu()->title() == Titel)
            return a->menu();
        if (!a->menu() && a->text() == Titel)
            Platz = a;
        if (!Platz && a->menu() && a->menu()->objectName() == u"SchildEtikett1"_s)
            Platz = a;
    }
    auto* m = new QMenu(Titel, Report);
    Report->insertMenu(Platz, m);
    // Only a plain entry is replaced; SchildEtikett1 merely marked the position and stays. The
    // entry can go only now, because insertMenu needed it as its anchor.
    if (Platz && !Platz->menu()) {
        Report->removeAction(Platz);
        delete Platz;
    }
    return m;
}

QAction* ReportEintrag(QMenu* Menue, const QString& Text, QObject* Ziel, std::function<void()> Befehl)
{
    QAction* a = nullptr;
    for (QAction* b : Menue->actions())
        if (!b->menu() && b->text() == Text)
            a = b;
    if (!a)
        a = Menue->addAction(Text);
    a->setEnabled(true);
    // Every call adds a connection, also on an entry that was already there, so one command should
    // be attached once. The connection ends with Ziel.
    QObject::connect(a, &QAction::triggered, Ziel, std::move(Befehl));
    return a;
}

TBelegVorschau::TBelegVorschau(QWidget* Fenster, QString Platz)
    : QObject(Fenster), Fenster_(Fenster), Platz_(std::move(Platz))
{
}

TBelegVorschau::~TBelegVorschau()
{
    // The preview shows the report this object keeps: it goes first.
    delete Vorschau_.data();
}

void TBelegVorschau::Schliessen()
{
    // close() comes before delete so that the closed signal can still store the window's position.
    // The report is released last, as the preview refers to it until then.
    if (report::ReportPreview* v = Vorschau_.data()) {
        v->close();
        delete v;
    }
    Bericht_.reset();
}

// Bericht must belong to what Halter keeps alive, since the preview holds on to the report after
// this call returns. An earlier preview is closed before its report is replaced.
void TBelegVorschau::Anzeigen(std::shared_ptr<void> Halter, report::Report& Bericht, std::function<void()> Drucken)
{
    Schliessen();
    Bericht_ = std::move(Halter);
    auto* v = new report::ReportPreview(Bericht, Fenster_);
    v->setObjectName(Platz_);
    v->setWindowFlag(Qt::Window);
    v->setWindowTitle(Bericht.title.isEmpty() ? Bericht.name : Bericht.title);
    if (Drucken)
        v->setPrintHandler(std::move(Drucken));
    // The handler gets its own copy of the name and has the preview as context, so it does not
    // depend on this object.
    const QString Platz = Platz_;
    connect(v, &report::ReportPreview::closed, v, [v, Platz](const QRect&) { WriteUserConfig(v, {}, {}, {}, 0, Platz); });
    Vorschau_ = v;
    v->show();
    ReadUserConfig(v, Platz_);
    v->raise();
    v->activateWindow();
}

} // namespace korv
