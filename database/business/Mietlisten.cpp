/*
 * Works out the figures shown with a list of rental orders. VAT amounts are gathered by rate in
 * variables of the caller, which have to be reset before another list is summed. The partner
 * settlement takes one pass over the orders into a TPartnerSummen, and the two hint functions turn
 * that result into German sentences. Whether an order counts in the turnover at all is decided
 * separately from its state and tour type.
 */
#include "database/business/Mietlisten.h"

#include "core/TextVergleich.h"
#include "core/Zahlen.h"
#include "core/Zahlformat.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

void UStSummenHinzufuegen(TUStRecArr& Summen, const TUStRecArr& Auftrag, double& Umsatz)
{
    // With 19: 119 and 7: 107 already summed, an order of 19: 238 gives 19: 357 and leaves 7: 107;
    // Umsatz grows by 238.
    for (const TUStRec& r : Auftrag) {
        Umsatz += r.BetragBrutto;
        bool Gefunden = false;
        for (TUStRec& s : Summen)
            if (s.UStSatz == r.UStSatz) {
                s.BetragBrutto += r.BetragBrutto;
                Gefunden = true;
                break;
            }
        // A new rate enters with its whole record, so the rates stand in the order of their first
        // appearance.
        if (!Gefunden)
            Summen.append(r);
    }
}

TPartnerSummen PartnerSummenErmitteln(const QList<TPartnerAuftrag>& Auftraege, const QString& FirmaAbkuerzung)
{
    TPartnerSummen S;
    for (const TPartnerAuftrag& a : Auftraege) {
        // Both tests are exact, including case and blanks, unlike the payment texts below. An
        // order that matches neither can add to the open sums only.
        const bool VomPartner = a.Ausfuehrung == u"Partner"_s;
        const bool FuerPartner = a.Ausfuehrung == FirmaAbkuerzung;
        if (FuerPartner)
            S.FuerPartnerAusgefuehrt_EigenerAuftragswert += a.PreisTotal;
        for (const TPartnerZahlung& z : a.Zahlungen) {
            const QString Richtung = TextTrimmen(z.Richtung).toLower();
            // Must come first: this text also contains "an partner" and "kunde an", so the money
            // would count both as paid by the shop and as received by it.
            if (Richtung.contains(u"kunde an partner"_s))
                continue;
            // Openness matters to the three _Offen sums alone; settled payments still count in the
            // sums by who carried out the order.
            const bool Offen = !TextTrimmen(z.Zustand).toLower().contains(u"erledigt"_s) && !a.ZahlungenErledigt;
            if (Richtung.contains(u"partner an"_s)) {
                if (Offen)
                    S.PartnerAnSelbst_Offen += z.Betrag;
                if (FuerPartner)
                    S.FuerPartnerAusgefuehrt_BetragVomPartnerZuErhalten += z.Betrag;
            }
            if (Richtung.contains(u"an partner"_s)) {
                if (Offen)
                    S.SelbstAnPartner_Offen += z.Betrag;
                if (VomPartner)
                    S.VomPartnerAusgefuehrt_BetragAnPartnerZuZahlen += z.Betrag;
            }
            if (Richtung.contains(u"kunde an"_s)) {
                if (Offen)
                    S.KundeAnSelbst_Offen += z.Betrag;
                if (FuerPartner)
                    S.FuerPartnerAusgefuehrt_BetragVomKundenZuErhalten += z.Betrag;
                if (VomPartner)
                    S.VomPartnerAusgefuehrt_BetragVomKundenZuErhalten += z.Betrag;
            }
        }
    }
    return S;
}

QString PartnerDifferenzHinweis(const TPartnerSummen& S)
{
    // The amount is shown without sign because the wording gives the direction. Equal sums take
    // the second wording.
    const QString d = FloatZuText(2, 2, std::fabs(S.PartnerAnSelbst_Offen - S.SelbstAnPartner_Offen));
    return S.PartnerAnSelbst_Offen > S.SelbstAnPartner_Offen ? u"Betrag "_s + d + u" vom Partner zu erhalten"_s
                                                             : u"Betrag "_s + d + u" an den Partner zu zahlen"_s;
}

QString UmsatzDifferenzHinweis(const TPartnerSummen& S)
{
    // An order done for the partner, worth 100, with 30 from the partner and 80 from the customer
    // gives 10. One done by the partner, with 200 from the customer and 150 passed on, gives 50.
    // Together x is 60, a gain.
    const double x = S.FuerPartnerAusgefuehrt_BetragVomPartnerZuErhalten + S.FuerPartnerAusgefuehrt_BetragVomKundenZuErhalten
                     - S.FuerPartnerAusgefuehrt_EigenerAuftragswert + S.VomPartnerAusgefuehrt_BetragVomKundenZuErhalten
                     - S.VomPartnerAusgefuehrt_BetragAnPartnerZuZahlen;
    // A difference of 0.0001 is none, also when the sums leave it a hair above in binary.
    constexpr double Grenze = 0.0001 + 1e-9;
    if (x > Grenze)
        return u"Um diesen Betrag erhöht sich Ihr Umsatz. (Sie erhalten MEHR als die Summe Ihrer Auftrags-Umsätze)."_s;
    if (x < -Grenze)
        return u"Um diesen Betrag vermindert sich Ihr Umsatz. (Sie erhalten WENIGER als die Summe Ihrer Auftrags-Umsätze)."_s;
    return u"Ihr Auftrags-Umsatz erfährt durch die hier ermittelten Partner-Aufträge keine Änderung."_s;
}

bool TourZaehlt(const QString& Zustand, const QString& TourTyp, bool TT_Alles, bool TT_Fest, bool TT_Anfrage)
{
    if (TextGleich(Zustand, u"STORNIERT"_s))
        return false;
    if (TT_Alles)
        return true;
    const QString Typ = TextTrimmen(TourTyp);
    // "(Auftrag)" counts under both switches, "Auftrag" under TT_Fest alone and "(Anfrage)" under
    // TT_Anfrage alone. Other types need TT_Alles.
    if (TT_Fest && (TextGleich(Typ, u"Auftrag"_s) || TextGleich(Typ, u"(Auftrag)"_s)))
        return true;
    return TT_Anfrage && (TextGleich(Typ, u"(Anfrage)"_s) || TextGleich(Typ, u"(Auftrag)"_s));
}

} // namespace korv
