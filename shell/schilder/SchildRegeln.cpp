/*
 * Checks label pages and fields on plain numbers and texts and returns its findings as values, so
 * the caller decides what to show, change or focus. The functions do not call each other and keep
 * no state between calls. An empty optional, string or message list means there is nothing to
 * report or nothing was found.
 */
#include "shell/schilder/SchildRegeln.h"

#include "core/TextVergleich.h"
#include "shell/schilder/SchildAufbau.h"

using namespace Qt::StringLiterals;

namespace korv {

std::optional<TSchildFormat> SchildStandardformat(const QString& Format)
{
    if (TextGleich(Format, u"A4"_s))
        return TSchildFormat{297, 210};
    if (TextGleich(Format, u"A5"_s))
        return TSchildFormat{210, 148};
    if (TextGleich(Format, u"A6"_s))
        return TSchildFormat{148, 105};
    return std::nullopt;
}

std::optional<TSeitenFehler> SeitePruefen(int Hoehe, int Breite, int RandLinks, int RandRechts, int RandOben,
                                          int RandUnten)
{
    // Half is exact: 105 mm allow margins of 52 mm together. Compared doubled, so no rounding.
    if (2 * (RandLinks + RandRechts) > Breite)
        return TSeitenFehler{u"Breite"_s, RandLinks > RandRechts ? u"E_PS_RandLinks"_s : u"E_PS_RandRechts"_s};
    // Reached when the width has passed, so one call reports one side at most. With a height of
    // 148 and margins of 40 and 35, twice 75 is 150 and too much; the larger margin, here the top
    // one, gets the focus.
    if (2 * (RandOben + RandUnten) > Hoehe)
        return TSeitenFehler{u"Höhe"_s, RandOben > RandUnten ? u"E_PS_RandOben"_s : u"E_PS_RandUnten"_s};
    return std::nullopt;
}

// Both axes are checked in every call, so one result can hold a new width and a message about the
// height. Nothing is changed here; applying the new size is up to the caller.
TFeldPruefung FeldPruefen(int NutzbareBreite, int NutzbareHoehe, int Oben, int Links, int Hoehe, int Breite,
                          TFeldEdit Verlassen)
{
    TFeldPruefung p;
    // One axis: a field reaching beyond the usable size is shrunk when the edit just left is one
    // of that axis and something of it stays; otherwise the side is reported.
    const auto Achse = [&p](int Anfang, int Groesse, int Nutzbar, bool AchseVerlassen, std::optional<int>& Neu,
                            const QString& Meldung) {
        // With start 80, size 40 and 100 usable, 20 lie outside and the size shrinks to 20. With
        // start 100 all 40 lie outside; nothing would remain, so the side is reported.
        const int Ueber = Anfang + Groesse - Nutzbar;
        if (Ueber <= 0)
            return;
        if (AchseVerlassen && Ueber < Groesse)
            Neu = Groesse - Ueber;
        else
            p.Meldungen << Meldung;
    };
    Achse(Links, Breite, NutzbareBreite, Verlassen == TFeldEdit::Breite || Verlassen == TFeldEdit::Links,
          p.NeueBreite, FeldAusserhalbBreite);
    Achse(Oben, Hoehe, NutzbareHoehe, Verlassen == TFeldEdit::Hoehe || Verlassen == TFeldEdit::Oben, p.NeueHoehe,
          FeldAusserhalbHoehe);
    return p;
}

std::optional<TKapitelThema> KapitelUndThema(const QStringList& Eintraege, int Index)
{
    if (Index < 0 || Index >= Eintraege.size() || Eintraege.at(Index).startsWith(u"---"_s))
        return std::nullopt;
    // Searches upwards, so the nearest heading above the topic is its chapter.
    for (int i = Index - 1; i >= 0; --i) {
        const QString& e = Eintraege.at(i);
        if (!e.startsWith(u"---"_s))
            continue;
        QString Kapitel = e;
        // "----- Kasse" becomes "Kasse". A heading made of dashes alone ends the search without a
        // result; the chapter further up is not used in its place.
        while (Kapitel.startsWith(u'-'))
            Kapitel.remove(0, 1);
        Kapitel = Kapitel.trimmed();
        if (Kapitel.isEmpty())
            return std::nullopt;
        return TKapitelThema{Kapitel, Eintraege.at(Index)};
    }
    return std::nullopt;
}

QString BarcodeWiderspruch(const QString& Typ, const QStringList& TabFelder, const QString& BarcodeTyp)
{
    if (!TextGleich(Typ, SchildTypBarcode))
        return {};
    // Blank entries are dropped before counting, so an empty line does not pass for a second
    // field. The checks then run in order, and the first one that fails gives the message.
    QStringList Felder;
    for (const QString& f : TabFelder)
        if (!f.trimmed().isEmpty())
            Felder << f;
    if (Felder.isEmpty())
        return u"Bitte legen Sie das Tabellenfeld fest in dem der Barcode-Wert steht."_s;
    if (Felder.size() > 1)
        return u"Bitte wählen Sie GENAU EIN Tabellenfeld aus."_s;
    if (BarcodeTyp.trimmed().isEmpty())
        return u"Bitte wählen Sie den Barcode-Typ aus"_s;
    return {};
}

} // namespace korv
