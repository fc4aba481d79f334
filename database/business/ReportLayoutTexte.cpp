/*
 * Collects what a report design needs from settings, tables and the company record, and hands it
 * to the report engine, which changes the report objects. Many functions here share their name
 * with the one in namespace report that they call, and differ from it by reading the data first. A
 * missing setting is passed on as an empty optional or as -1, not as an error. Stored texts and
 * pictures are handed over as reader functions, so the engine itself fetches them by ID. Rental
 * VAT is the exception in which a failed lookup leaves the report untouched.
 */
#include "database/business/ReportLayoutTexte.h"
#include "core/Programm.h"

#include "core/FirmenDaten.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "database/business/BerechneteWerte.h"
#include "database/settings/EinstellLib.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "database/business/UStPreise.h"
#include "platform/data/Dataset.h"
#include "platform/dialog/DialogService.h"

#include <QStringDecoder>

namespace korv {

namespace {

// A global setting as text from the bindings in memory; nothing when it is unbound or empty.
std::optional<QString> EinstellungReportLayoutTexte(const QString& Key)
{
    // An empty key counts as a missing setting and is not looked up.
    QVariant Wert;
    if (Key.isEmpty() || !EinstellungLesen(QStringLiteral("Basis"), Key, Wert))
        return std::nullopt;
    return VariantText(Wert);
}

// The first row's value of one field of a table row by its integer key, on a query of its own.
// An error while opening counts as no row, as does a null value.
std::optional<QByteArray> BlobLesen(const QString& Tabelle, const QString& Feld, const QString& KeyFeld, int Key)
{
    auto q = SQLNeueAbfrage();
    // Only building and opening the query are covered. An error while reading the field further
    // down reaches the caller.
    try {
        TSQL_Select Sel;
        Sel.AddTable(Tabelle);
        Sel.AddFeld(Feld);
        Sel.AddWhere(KeyFeld, Key, QStringLiteral("="));
        SQLTextSetzen(*q, Sel.SQLausgeben());
        q->open();
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (q->isEmpty())
        return std::nullopt;
    data::Field* f = q->fieldByName(Feld);
    // Null means no value, while a stored but empty field is returned as an empty byte array.
    // Callers can tell the two apart.
    if (f->isNull())
        return std::nullopt;
    return f->asBytes();
}

std::optional<QString> GespeicherterLayoutText(int TXT_ID)
{
    const std::optional<QByteArray> bytes = BlobLesen("TEXTE", "TXT_Text", "TXT_ID", TXT_ID);
    if (!bytes)
        return std::nullopt;
    // RTF is 7-bit; a text stored by hand in the Windows code page still reads.
    auto utf8 = QStringDecoder(QStringDecoder::Utf8);
    // The decoder works lazily: the bytes are decoded by the conversion to QString. With "auto"
    // here, hasError would be asked before anything was decoded and the fallback would never run.
    QString text = utf8.decode(*bytes);
    // One invalid sequence makes the whole text be read again as Latin-1, not just the bad byte. A
    // lone 0xE4 followed by a plain letter is such a case and becomes "ä".
    if (utf8.hasError())
        text = QString::fromLatin1(*bytes);
    return text;
}

std::optional<QByteArray> GespeichertesBild(int BLD_ID)
{
    return BlobLesen("BILDER", "BLD_Bild", "BLD_ID", BLD_ID);
}

} // namespace

void ReportKopfLayoutSetzen(report::Report& Report)
{
    // The area comes from the report's name, so the name must be set before this call.
    const report::KopfLayoutSchluessel k = report::LayoutSchluessel(report::LayoutBereich(Report.name));
    report::ReportKopfLayoutSetzen(Report, EinstellungReportLayoutTexte(k.obenHoehe), EinstellungReportLayoutTexte(k.untenHoehe),
                                   EinstellungReportLayoutTexte(k.textLinksBreite), EinstellungReportLayoutTexte(k.logoBreite));
}

void ReportFussLayoutSetzen(report::Report& Report)
{
    // The footer derives its area with the extra flag true, so the keys found for the header
    // cannot simply be reused here.
    const report::KopfLayoutSchluessel k = report::LayoutSchluessel(report::LayoutBereich(Report.name, true));
    report::ReportFussLayoutSetzen(Report, EinstellungReportLayoutTexte(k.fussHoehe));
}

int LayoutBildID(const QString& ReportSektion, const QString& DokumentArt)
{
    QString Meldung;
    const QString Key = report::LayoutBildSchluessel(ReportSektion, DokumentArt, &Meldung);
    // -1 has two causes: an unknown section or kind, which shows a message, and a setting that is
    // not filled, which stays silent.
    if (Key.isEmpty()) {
        ui::DialogService::information(Meldung);
        return -1;
    }
    const std::optional<QString> Wert = EinstellungReportLayoutTexte(Key);
    return Wert ? report::WertAlsInteger(*Wert) : -1;
}

void ReportLogoSetzen(report::Report& Report, const QString& DokumentArt)
{
    const int ID = LayoutBildID(QStringLiteral("kopf"), DokumentArt);
    // 0 is a usable ID; only negative values mean that there is no picture. The design is then
    // left as it is.
    if (ID >= 0)
        ReportBildLaden(Report, QStringLiteral("Picture_RT"), ID);
}

void ReportBildLaden(report::Report& Report, const QString& BildObjektName, int BLD_ID)
{
    report::ReportBildLaden(Report, BildObjektName, BLD_ID, GespeichertesBild);
}

int LayoutTextID(const QString& TextPosition, const QString& DokumentArt, int Variante)
{
    // Unlike LayoutBildID, this shows no message; a missing setting just gives -1, which
    // ReportTextSetzen accepts as TXT_ID.
    const std::optional<QString> Wert = EinstellungReportLayoutTexte(report::LayoutTextSchluessel(TextPosition, DokumentArt, Variante));
    return Wert ? report::WertAlsInteger(*Wert) : -1;
}

void ReportTextSetzen(report::Report& Report, const QString& ObjektName, const QString& Text, int TXT_ID)
{
    report::ReportTextSetzen(Report, ObjektName, Text, TXT_ID, GespeicherterLayoutText);
}

void DruckzeitpunktText(QString& Text)
{
    Text = report::DruckzeitpunktText(QDateTime::currentDateTime());
}

void ReportKopfFuellen(report::Report& Report, const TSuchFilter& Filter, const QString& Unbenutzt)
{
    (void)Unbenutzt;
    SuchFilterInReportZeigen(Report, Filter);
    const TFirmenDaten& F = Programm().FirmenDaten;
    // The seven company values are passed by position: three name lines, two address lines, postal
    // code, place. Changing their order would put them into the wrong places of the report.
    report::DruckzeitUndFirmaEintragen(Report,
                                       {F.Firma_Name1, F.Firma_Name2, F.Firma_Name3, F.Firma_Adresse1,
                                        F.Firma_Adresse2, F.Firma_PLZ, F.Firma_Ort},
                                       QDateTime::currentDateTime());
}

void ReportSchriftSetzen(report::Report& Report, const QString& SchriftName, int Tag, const QString& SchriftGroesseKey)
{
    int Groesse = -1;
    // A negative tag skips the setting and passes size -1, the same value as for a missing
    // setting. The font name is passed on in either case.
    if (Tag >= 0) {
        const std::optional<QString> Wert = EinstellungReportLayoutTexte(SchriftGroesseKey);
        Groesse = Wert ? report::WertAlsInteger(*Wert) : -1;
    }
    report::ReportSchriftSetzen(Report, SchriftName, Tag, Groesse);
}

void ReportSchriftAusEinstellung(report::Report& Report, const QString& SchriftArtKey, const QString& SchriftGroesseKey)
{
    // The size is tied to tag 1 here. A missing font setting arrives as an empty name, not as a
    // skipped call.
    ReportSchriftSetzen(Report, EinstellungReportLayoutTexte(SchriftArtKey).value_or(QString()), 1, SchriftGroesseKey);
}

void MietReport_UStEintragen(report::Report& Report, double Datum, double Brutto, double Aufpreis)
{
    int Satz = 0;
    const std::optional<QString> UStName = EinstellungReportLayoutTexte(QStringLiteral("Basis_MIA_UStsatzTransportUndAufpreis"));
    // No VAT name is a valid choice: Satz stays 0 and the memos are still written.
    if (UStName && !TextLeer(*UStName)) {
        try {
            Satz = UStSatzAktuell(*UStName, Datum);
        } catch (const UStFehler& e) {
            // A contract must not print a made-up rate: the memos keep what the design holds.
            ui::DialogService::error(e.meldung());
            // Without this return Satz would still be 0, and the contract would look like one for
            // which no VAT name is set.
            return;
        }
    }
    report::MietUStMemosSetzen(Report, Satz, Brutto, Aufpreis);
}

} // namespace korv
