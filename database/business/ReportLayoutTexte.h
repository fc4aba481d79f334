// Adapting a report design to the shop before it is shown or printed, from the layout settings
// ("Layout_" keys of the area "Basis"), the stored texts of TEXTE, the pictures of BILDER, the
// company record and the VAT table. The rules themselves live with the report engine
// (ReportObjektMassSetzen, ReportMemoZeileAnfuegen, ReportMemoSichtbar, ReportMemoSchriftgroesse
// are its own); this unit reads what they need.
#pragma once

#include "database/binding/DatControlRec.h"
#include "platform/report/ReportLayout.h"

#include <QString>

namespace korv {

// Header heights and widths from the layout settings of the report's area (by its name).
void ReportKopfLayoutSetzen(report::Report& Report);
// Footer height from the area's footer setting; a missing setting keeps the designed footer.
// (ReportObjektMassSetzen needs no setting: it is the report engine's own.)
void ReportFussLayoutSetzen(report::Report& Report);

// BLD_ID of the header picture of a document kind, -1 when none; an unknown section or kind is
// reported.
int LayoutBildID(const QString& ReportSektion, const QString& DokumentArt);
void ReportLogoSetzen(report::Report& Report, const QString& DokumentArt);
// Loads BLD_Bild of the BILDER row into a picture object; otherwise the designed picture stays.
void ReportBildLaden(report::Report& Report, const QString& BildObjektName, int BLD_ID);

// TXT_ID of a stored text position, -1 when none.
int LayoutTextID(const QString& TextPosition, const QString& DokumentArt, int Variante);
// A memo receives Text; a rich-text view the stored text TXT_ID (emptied for -1).
void ReportTextSetzen(report::Report& Report, const QString& ObjektName, const QString& Text, int TXT_ID);

// "Druck: " and the current date and time.
void DruckzeitpunktText(QString& Text);

// The search filter's memos, the print time and the company block from FirmenDaten; objects the
// report lacks are skipped. The third argument is not used.
void ReportKopfFuellen(report::Report& Report, const TSuchFilter& Filter, const QString& Unbenutzt = {});

// Font name of all memos and the size from the setting SchriftGroesseKey for the memos of the tag.
void ReportSchriftSetzen(report::Report& Report, const QString& SchriftName, int Tag, const QString& SchriftGroesseKey);
void ReportSchriftAusEinstellung(report::Report& Report, const QString& SchriftArtKey, const QString& SchriftGroesseKey);
// The name under which the quote, order and invoice printing call ReportSchriftAusEinstellung.
inline void ReportMemoAusEinstellung(report::Report& Report, const QString& SchriftArtKey,
                                     const QString& SchriftGroesseKey)
{
    ReportSchriftAusEinstellung(Report, SchriftArtKey, SchriftGroesseKey);
}

// The VAT memos of the rental contract at the rate of the VAT name of
// "Basis_MIA_UStsatzTransportUndAufpreis" valid on Datum (day number); rate 0 when that setting is
// empty. A name without a valid rate is reported with its German message and the memos stay as
// they were. Database errors reach the caller.
void MietReport_UStEintragen(report::Report& Report, double Datum, double Brutto, double Aufpreis);

} // namespace korv
