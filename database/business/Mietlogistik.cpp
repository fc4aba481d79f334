// Loads, logistics prices, standard tours and crew checks of rental orders.
#include "database/business/Mietlogistik.h"

#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korv {

int PlatzProFuhreAusEinstellung(const QVariant& Einstellung)
{
    // The fallback keeps the value usable as a divisor in AnzahlFuhrenEingabe.
    const int p = WertAlsInteger(Einstellung);
    return p > 0 ? p : 1;
}

int AnzahlFuhrenEingabe(int Platzbedarf, int PlatzProFuhre)
{
    if (PlatzProFuhre < 1)
        PlatzProFuhre = 1;
    // Without this, a negative space could give negative loads: -20 at 10 per load would come out
    // as -1.
    if (Platzbedarf <= 0)
        return 0;
    // Integer division cuts off, so the divisor less one is added first: at 10 per load, 20 gives
    // 29 / 10 = 2 and 21 gives 30 / 10 = 3.
    return (Platzbedarf + PlatzProFuhre - 1) / PlatzProFuhre;
}

bool StartUndZielBetriebssitz(const QString& StartOrt, const QString& ZielOrt, const QString& Betriebssitz)
{
    return TextGleich(StartOrt, Betriebssitz) && TextGleich(ZielOrt, Betriebssitz);
}

TFuhren FuhrenBerechnen(int Platzbedarf, int PlatzProFuhre, const QString& StartOrt, const QString& ZielOrt,
                        const QString& Betriebssitz, const QVariant& FuhrenVereinbart)
{
    TFuhren f;
    f.Fuhren = StartUndZielBetriebssitz(StartOrt, ZielOrt, Betriebssitz)
        ? 0
        : AnzahlFuhrenEingabe(Platzbedarf, PlatzProFuhre);
    // Agreed loads change the price basis alone, even when the customer collects and returns at
    // the shop: 2 agreed loads then give Fuhren 0 and FuhrenFuerPreis 2.
    f.FuhrenFuerPreis = VariantLeer(FuhrenVereinbart) ? f.Fuhren : WertAlsInteger(FuhrenVereinbart);
    return f;
}

double LogistikPreisEinsatzstelle(const QList<TLogistikZeile>& Zeilen, int Bestelltag, int StartTag, int ZielTag)
{
    const TLogistikZeile* Gueltig = nullptr;
    // EinsatzstelleID is not compared, so the caller must pass the rows of one site. They need no
    // sorting: with starts 300, 100 and 200 and order day 250, the row of 200 wins. A row without
    // a start date (0) is passed over.
    for (const TLogistikZeile& z : Zeilen)
        if (z.AbDatum > 0 && z.AbDatum <= Bestelltag && (!Gueltig || z.AbDatum > Gueltig->AbDatum))
            Gueltig = &z;
    if (!Gueltig)
        return 0.0;
    // A multi-day price of 0 counts as not set: a rental over three days with standard price 50
    // then costs 50.
    return StartTag != ZielTag && Gueltig->PreisMehrtaegig > 0 ? Gueltig->PreisMehrtaegig : Gueltig->Preis;
}

double LogistikPreisUnbekannteEinsatzstelle(const QVariant& Einstellung, bool AlleObjekteOhneLogistik,
                                            const TLogistikPreisSpanne& Spanne)
{
    if (VariantLeer(Einstellung))
        return 0.0;
    const int v = WertAlsInteger(Einstellung);
    // When some object does need logistics, the value 2 goes on to the smallest positive price
    // below, as does any other value except 0.
    if (v == 2 && AlleObjekteOhneLogistik)
        return 0.0;
    return v == 0 ? std::max(0.0, Spanne.Hoechster) : Spanne.KleinsterPositiver;
}

bool UnbekanntePreisNoetig(double StartPreis, double ZielPreis, const QVariant& Einstellung)
{
    // The limit of 0.01 treats a tiny remainder as no price. A setting that exists but is empty
    // passes here, and LogistikPreisUnbekannteEinsatzstelle then answers 0 for it.
    return StartPreis < 0.01 && ZielPreis < 0.01 && Einstellung.isValid();
}

double LogistikPreisProFuhre(double StartPreis, double ZielPreis, const QVariant& Einstellung,
                             double UnbekanntPreis)
{
    // Replacing one side is enough, since both are below 0.01 and the higher one is returned. When
    // a site has a price, UnbekanntPreis is ignored.
    if (UnbekanntePreisNoetig(StartPreis, ZielPreis, Einstellung))
        StartPreis = UnbekanntPreis;
    return std::max(StartPreis, ZielPreis);
}

bool AlleObjekteOhneLogistik(const QString& Standardtour, const QList<bool>& KeinLogistik)
{
    if (TextLeer(Standardtour))
        return false;
    return std::all_of(KeinLogistik.begin(), KeinLogistik.end(), [](bool k) { return k; });
}

double LogistikPreisBerechnen_FDQ(const TLogistikAuftrag& Auftrag, int AnzahlFuhrenEingabe)
{
    if (Auftrag.Storniert)
        return 0.0;
    // 0 is a real count and gives the price 0; just a negative one falls back to the stored loads.
    const int n = AnzahlFuhrenEingabe < 0 ? Auftrag.AnzahlFuhren : AnzahlFuhrenEingabe;
    return n * Auftrag.PreisProFuhre;
}

TTourErgebnis OrtUndZeit_NachStandardTour(const QString& Tour, const QList<TStandardtourZeile>& Zeilen,
                                          const TTourAnzeige& Angezeigt)
{
    TTourErgebnis e;
    if (TextLeer(Tour))
        return e;
    const TStandardtourZeile* Start = nullptr;
    const TStandardtourZeile* Ziel = nullptr;
    // The pointers refer into Zeilen and are overwritten by each match, which is why the last row
    // of a kind wins.
    for (const TStandardtourZeile& z : Zeilen)
        if (TextGleich(z.Standardtour, Tour))
            (z.Start ? Start : Ziel) = &z;
    e.Gefunden = Start || Ziel;
    // The start's area is listed first, and an area shared by both ends is listed once.
    for (const TStandardtourZeile* z : {Start, Ziel})
        if (z && TextNichtLeer(z->Bereich) && !e.BereicheAnhaken.contains(z->Bereich))
            e.BereicheAnhaken << z->Bereich;
    // A value goes only into a combo that shows nothing yet.
    auto Nehmen = [](const QString& Wert, const QString& Bisher) {
        return TextNichtLeer(Wert) && TextLeer(Bisher) ? Wert : QString();
    };
    // Place and time are judged separately: a start place already shown does not keep the tour's
    // start time out.
    if (Start) {
        e.Setzen.StartOrt = Nehmen(Start->Ort, Angezeigt.StartOrt);
        e.Setzen.StartZeit = Nehmen(Start->Zeit, Angezeigt.StartZeit);
    }
    if (Ziel) {
        e.Setzen.ZielOrt = Nehmen(Ziel->Ort, Angezeigt.ZielOrt);
        e.Setzen.ZielZeit = Nehmen(Ziel->Zeit, Angezeigt.ZielZeit);
    }
    return e;
}

TCrewWahl FahrerGewaehlt(bool VerfuegbarOderBestaetigt, bool HatKontakt)
{
    // The two flags are set independently: the contact alone decides on the trailer check.
    return {!VerfuegbarOderBestaetigt, HatKontakt};
}

TCrewWahl GuideGewaehlt(bool VerfuegbarOderBestaetigt)
{
    return {!VerfuegbarOderBestaetigt, false};
}

TRegelAntwort TrailerFuehrerschein(const QString& Fahrer, const QString& FahrerEigenschaften,
                                   const QString& Trailer, const QString& NotwendigeEigenschaft)
{
    // The properties are compared only when driver, trailer and required property are all filled
    // in; a blank one means there is nothing to check.
    if (TextLeer(Fahrer) || TextLeer(Trailer) || TextLeer(NotwendigeEigenschaft)
        || EigenschaftenPassen(NotwendigeEigenschaft, FahrerEigenschaften))
        return {};
    // The values fill the "@@" in order, so the driver must stand before the trailer.
    return {false, MeldungFuellen(u"Achtung: Der Fahrer @@ besitzt nicht den für den Trailer @@ erforderlichen "
                                  "Anhänger-Führerschein."_s,
                                  {Fahrer, Trailer})};
}

} // namespace korv
