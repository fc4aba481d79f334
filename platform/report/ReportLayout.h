// Adapting a report design to the shop before printing: header and footer sizes, object sizes,
// stored texts and pictures, the company block, print time, fonts and the VAT memos of the rental
// contract. Settings and table rows are handed in by the caller (values as read, loaders for
// stored texts and pictures), so these routines hold the rules and nothing else.
#pragma once

#include "platform/report/ReportModel.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace korv::report {

// A setting value as read: nullopt when the setting is missing.
using SettingValue = std::optional<QString>;

// A whole number from a setting text; 0 when the text is no whole number.
int WertAlsInteger(const QString& text);

// Sets one dimension (0 width, 1 height, 2 left, 3 top) in millimetres; afterwards the object
// shows exactly when its height exceeds 0.01 report units. Missing object or negative length:
// nothing changes.
void ReportObjektMassSetzen(Report& report, const QString& objectName, int dimension, float mm);

// The layout area of a report ("Verleih", "DebRech", "Werkstatt", "TG"), empty when it has none.
// For the footer the invoice list has no area.
QString LayoutBereich(const QString& reportName, bool fuerFuss = false);

struct KopfLayoutSchluessel {
    QString obenHoehe, untenHoehe, textLinksBreite, logoBreite, fussHoehe, bild, schriftart, schriftgroesse;
};
// The setting keys of an area; all empty for an unknown area.
KopfLayoutSchluessel LayoutSchluessel(const QString& bereich);

// Header heights and widths from the values of the area's four settings.
void ReportKopfLayoutSetzen(Report& report, const SettingValue& obenHoehe, const SettingValue& untenHoehe,
                            const SettingValue& textLinksBreite, const SettingValue& logoBreite);
// Footer height from its setting; missing or empty keeps the designed footer.
void ReportFussLayoutSetzen(Report& report, const SettingValue& fussHoehe);

// Setting key of the header picture of a document kind; empty and the message when the section or
// kind is unknown.
QString LayoutBildSchluessel(const QString& sektion, const QString& dokumentArt, QString* meldung = nullptr);
// Setting key of a stored text position of a document kind; empty when there is none (-1).
QString LayoutTextSchluessel(const QString& position, const QString& dokumentArt, int variante);

// Loads a stored text by its TXT_ID: nullopt when there is no row, the text is null, or the query failed.
using TextLader = std::function<std::optional<QString>(int)>;
// Loads a picture's bytes by its BLD_ID, with the same nullopt rule.
using BildLader = std::function<std::optional<QByteArray>(int)>;

// A memo receives text; a rich-text object is emptied for a negative id, else takes the stored
// text when there is one and otherwise keeps its content. Other objects are left alone.
void ReportTextSetzen(Report& report, const QString& objectName, const QString& text, int txtId,
                      const TextLader& laden);
// Loads a stored picture into a picture object; otherwise the designed picture stays.
void ReportBildLaden(Report& report, const QString& objectName, int bldId, const BildLader& laden);

// "Druck: " and the moment as "ddd dd.MM.yyyy  hh:mm:ss" with German short weekday names.
QString DruckzeitpunktText(const QDateTime& moment = QDateTime::currentDateTime());

struct FirmenBlock {
    QString name1, name2, name3, adresse1, adresse2, plz, ort;
};
// Print time and the company block (the filter memos are the search filter's own routine).
void DruckzeitUndFirmaEintragen(Report& report, const FirmenBlock& firma, const QDateTime& moment);

void ReportMemoZeileAnfuegen(Report& report, const QString& memoName, const QString& zeile, bool leeren);
void ReportMemoSichtbar(Report& report, const QString& memoName, bool sichtbar);
// Font name of all memos and, for the memos of the tag, the size (size < 1: unchanged); a memo
// that does not wrap gets the height that goes with the size.
void ReportSchriftSetzen(Report& report, const QString& schriftName, int tag, int groesse);
// Size 5..30 of one memo; a height >= 0 (report units) is set, else with automatic height the one
// that goes with the size.
void ReportMemoSchriftgroesse(Report& report, const QString& memoName, int groesse, bool autoHoehe, double hoehe);
// VAT memos of the rental contract; rate in hundredths of a percent (1900 = 19 %), a negative
// rate counts as 0.
void MietUStMemosSetzen(Report& report, double ustProzentHundertstel, double brutto, double aufpreis);

} // namespace korv::report
