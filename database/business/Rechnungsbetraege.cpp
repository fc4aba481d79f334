/*
 * Turns lines, labour prices and payments into the amounts an invoice shows. Material lines are
 * priced one by one, labour and payments are summed, and RechnungKopfBetraegeBerechnen joins these
 * parts into the head row. ZahlungsZustand then compares the gross total with what was paid. VAT
 * is calculated as gross minus net, so net and VAT add up to the gross shown.
 */
#include "database/business/Rechnungsbetraege.h"

#include "core/Runden.h"
#include "core/TextVergleich.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Only an exact 0 becomes empty; a tiny floating-point rest stays a value. Where such a rest must
// not count, OffenerBetragVorhanden applies the tolerance.
std::optional<double> LeerBeiNullRechnungsbetraege(double Wert)
{
    return Wert == 0.0 ? std::nullopt : std::optional<double>(Wert);
}

} // namespace

bool RechnungStorniert(const QString& Zustand)
{
    return TextGleich(Zustand, u"STORNIERT"_s);
}

TMaterialzeilenWerte PositionsbetraegeBerechnen(const TMaterialzeile& Zeile)
{
    return MaterialzeileBerechnen(Zeile);
}

TPositionsSummen GezeigtePositionenSummieren(const QString& Zustand, const QList<TMaterialzeilenWerte>& Zeilen)
{
    TPositionsSummen S;
    if (Zustand == u"STORNIERT"_s)
        return S;
    for (const TMaterialzeilenWerte& z : Zeilen) {
        S.Netto += z.NettoZeile;
        S.Brutto += z.BruttoZeile;
    }
    S.USt = S.Brutto - S.Netto;
    return S;
}

double ArbeitszeileNetto(std::optional<double> Brutto, std::optional<double> UStProzent)
{
    // At 19 % a gross of 50,00 gives 50 / 1.19 = 42.0168, rounded to 42,02. An empty rate divides
    // by 1, so net equals gross.
    return AufHundertstelRunden(Brutto.value_or(0) / (1.0 + UStProzent.value_or(0) / 100.0));
}

TRechnungArbeiten RechnungArbeitenBerechnen(const QList<std::optional<double>>& Bruttobetraege,
                                            std::optional<double> UStProzent)
{
    TRechnungArbeiten A;
    for (const std::optional<double>& b : Bruttobetraege)
        A.Brutto += b.value_or(0);
    // The sum goes through the rounding once, which keeps cent differences of single lines out of
    // the total: 100,00 at 19 % gives net 84,03 and VAT 15,97.
    A.Netto = ArbeitszeileNetto(A.Brutto, UStProzent);
    A.USt = A.Brutto - A.Netto;
    return A;
}

double ZahlungenSummieren(const QList<std::optional<double>>& Betraege)
{
    double Summe = 0;
    for (const std::optional<double>& b : Betraege)
        Summe += b.value_or(0);
    return Summe;
}

TRechnungKopfBetraege RechnungKopfBetraegeBerechnen(const QString& Zustand, const TRechnungArbeiten& Arbeiten,
                                                    const TMaterialSummen& Material, double Zahlungen)
{
    TRechnungKopfBetraege K;
    // For a canceled invoice both parts keep their defaults, while the payments below are used
    // regardless of the state. With 119,00 paid, Brutto is then empty and BetragOffen is -119,00.
    if (!RechnungStorniert(Zustand)) {
        K.Arbeiten = Arbeiten;
        K.Material = Material;
    }
    const double Netto = K.Arbeiten.Netto + K.Material.Netto;
    const double Brutto = K.Arbeiten.Brutto + K.Material.Brutto;
    K.Netto = LeerBeiNullRechnungsbetraege(Netto);
    K.Brutto = LeerBeiNullRechnungsbetraege(Brutto);
    K.USt = LeerBeiNullRechnungsbetraege(Brutto - Netto);
    K.Zahlungen = LeerBeiNullRechnungsbetraege(Zahlungen);
    K.BetragOffen = LeerBeiNullRechnungsbetraege(Brutto - Zahlungen);
    K.MaterialAufpreiseVorhanden = K.Material.EsGibtAufpreise;
    return K;
}

TZahlungsZustand ZahlungsZustand(const QString& Zustand, std::optional<double> Brutto, double Gezahlt)
{
    TZahlungsZustand Z;
    Z.Rechnungsbetrag = RechnungStorniert(Zustand) ? 0.0 : Brutto.value_or(0);
    Z.Gezahlt = Gezahlt;
    Z.Offen = Z.Rechnungsbetrag - Gezahlt;
    Z.Zahlungen = LeerBeiNullRechnungsbetraege(Gezahlt);
    // There is no absolute value here, unlike in OffenerBetragVorhanden: 0,01 still owed is bold,
    // an overpayment is not.
    Z.OffenFett = Z.Offen >= kKleinsterOffenerBetrag;
    return Z;
}

bool OffenerBetragVorhanden(double Offen)
{
    // The sign is ignored, so an overpaid invoice, or a canceled one with payments, also has an
    // open amount.
    return std::abs(Offen) >= kKleinsterOffenerBetrag;
}

QString BetragsfeldText(std::optional<double> Betrag)
{
    return FestkommaText(Betrag.value_or(0), 2);
}

} // namespace korv
