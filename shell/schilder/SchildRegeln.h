// The rules of the label designer that need no window: standard paper formats, the page check
// of the margins, the position check of a field with its automatic width shrink, the chapter of
// a topic chosen in the function list, and the barcode field's contradictions.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace korv {

// Height and width in millimetres of "A4", "A5", "A6" (without case); nullopt for anything else.
struct TSchildFormat {
    int Hoehe = 0, Breite = 0;
};
std::optional<TSchildFormat> SchildStandardformat(const QString& Format);

// The page check: which side is less than half usable ("Breite" or "Höhe", the width first) and
// the margin edit to focus: "E_PS_RandLinks"/"E_PS_RandRechts" (right when equal),
// "E_PS_RandOben"/"E_PS_RandUnten" (bottom when equal). Nothing when the page is fine.
struct TSeitenFehler {
    QString Seite;
    QString FokusControl;
};
std::optional<TSeitenFehler> SeitePruefen(int Hoehe, int Breite, int RandLinks, int RandRechts, int RandOben,
                                          int RandUnten);
inline const QString SeitenMeldung = QStringLiteral(
    "Bitte überprüfen Sie Ihre Seiteneinstellungen: Die @@ der Seite ist zu weniger als 50 Prozent nutzbar.");

// The position check of a field inside the usable area (page less margins). A field that runs
// over the right edge is shrunk to end there when the edit just left was its width or its left
// and the overflow is smaller than the width; otherwise the check reports the side. The same
// downwards with the height and top edits.
enum class TFeldEdit { Oben, Links, Hoehe, Breite };
struct TFeldPruefung {
    std::optional<int> NeueBreite; // shrunk width
    std::optional<int> NeueHoehe;  // shrunk height
    QStringList Meldungen;         // the sides outside, as message texts
};
TFeldPruefung FeldPruefen(int NutzbareBreite, int NutzbareHoehe, int Oben, int Links, int Hoehe, int Breite,
                          TFeldEdit Verlassen);
inline const QString FeldMeldung = QStringLiteral("Bitte überprüfen Sie Ihre Feld- und Seiteneinstellungen.\r\n@@");
inline const QString FeldAusserhalbBreite =
    QStringLiteral("Das Feld ist (zumindest teilweise) außerhalb der sichtbaren Breite.");
inline const QString FeldAusserhalbHoehe =
    QStringLiteral("Das Feld ist (zumindest teilweise) außerhalb der sichtbaren Höhe.");

// Chapter and topic of the item at Index of the function list ("----- Chapter" headings, topics
// below them). Empty for a heading, an index out of range or a topic without a chapter above.
struct TKapitelThema {
    QString Kapitel, Thema;
};
std::optional<TKapitelThema> KapitelUndThema(const QStringList& Eintraege, int Index);

// The barcode field's contradiction: the message, or empty when there is none. Only the kind
// "Barcode" is checked.
QString BarcodeWiderspruch(const QString& Typ, const QStringList& TabFelder, const QString& BarcodeTyp);

} // namespace korv
