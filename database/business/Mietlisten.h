// The sums of the rental-order lists as functions of values: the VAT totals of the listed orders,
// the settlement with partner shops and the turnover by tour type.
#pragma once

#include "database/business/UStPreise.h"

#include <QList>
#include <QString>

#include <array>

namespace korv {

// The VAT split of one order added to the list's totals by rate (an equal rate adds to its entry,
// a new one is appended), and each amount to the turnover.
void UStSummenHinzufuegen(TUStRecArr& Summen, const TUStRecArr& Auftrag, double& Umsatz);

struct TPartnerZahlung {
    QString Richtung;
    double Betrag = 0.0;
    QString Zustand;
};

// The order's values the partner settlement reads.
struct TPartnerAuftrag {
    QString Ausfuehrung; // "Partner" or the shop's own short name
    double PreisTotal = 0.0;
    std::array<TPartnerZahlung, 3> Zahlungen;
    bool ZahlungenErledigt = false;
};

struct TPartnerSummen {
    double PartnerAnSelbst_Offen = 0.0;
    double SelbstAnPartner_Offen = 0.0;
    double KundeAnSelbst_Offen = 0.0;
    double FuerPartnerAusgefuehrt_EigenerAuftragswert = 0.0;
    double FuerPartnerAusgefuehrt_BetragVomPartnerZuErhalten = 0.0;
    double FuerPartnerAusgefuehrt_BetragVomKundenZuErhalten = 0.0;
    double VomPartnerAusgefuehrt_BetragAnPartnerZuZahlen = 0.0;
    double VomPartnerAusgefuehrt_BetragVomKundenZuErhalten = 0.0;
};

// The eight sums over the listed orders; FirmaAbkuerzung is the shop's own short name.
TPartnerSummen PartnerSummenErmitteln(const QList<TPartnerAuftrag>& Auftraege, const QString& FirmaAbkuerzung);

// "Betrag d vom Partner zu erhalten" or "Betrag d an den Partner zu zahlen".
QString PartnerDifferenzHinweis(const TPartnerSummen& S);
// Whether the partner orders raise, lower or leave the shop's turnover (0.0001 counts as none).
QString UmsatzDifferenzHinweis(const TPartnerSummen& S);

// Whether an order counts in the turnover of the chosen tour types; cancelled orders never do.
bool TourZaehlt(const QString& Zustand, const QString& TourTyp, bool TT_Alles, bool TT_Fest, bool TT_Anfrage);

} // namespace korv
