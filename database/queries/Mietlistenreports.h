// The lists of the rental orders a window shows, and their sums: the VAT of the list by rate, the
// settlement with the partner shops, the turnover by tour type, and the six list designs built as
// data over the listed orders. The rules of the sums: database/business/Mietlisten.h.
#pragma once

#include "database/business/Mietlisten.h"
#include "database/business/Mietpreise.h"
#include "database/queries/MietrechnungAbfragen.h"
#include "platform/report/DataSource.h"
#include "platform/report/ReportModel.h"

#include <QHash>
#include <QList>

namespace korv {

// The head values of a listed order that the lists print and sum.
struct TMietlistenKopf {
    qint64 ID = 0;
    QString Zustand, TourTyp, KundeName, KundeVorname, Bereich, StartOrt, ZielOrt, Kurztext;
    int StartDatum = 0;
    double PreisTotal = 0;
    TPartnerAuftrag Partner;
    TMietKopf Kopf;
};
// The listed orders in their order, each once; keys without an order are left out. Read in blocks
// of keys, so any number of orders can be listed.
QList<TMietlistenKopf> MietlistenKoepfeLesen(const QList<qint64>& MIH_IDs);

// The VAT of the list: the split of every listed order added by rate, the total turnover and each
// order's short breakdown. Ok is false for an empty list and when the transport rate is not set.
struct TListenUSt {
    bool Ok = false;
    TUStRecArr Summen;
    double Umsatz = 0;
    QHash<qint64, QString> Detailtexte;
};
TListenUSt Umsatzsteuer_Mietauftragsliste_Berechnen(const QList<qint64>& MIH_IDs, const TMietzeilenPreisung& Preise = {});

// The partner settlement over the listed orders; the shop's own short name is the setting
// "Firma_AbkuerzungIntern".
TPartnerSummen PartnerReport_SummenErmitteln(const QList<qint64>& MIH_IDs);

// The turnover of the listed orders of the chosen tour types; cancelled orders never count.
struct TTourUmsatz {
    int Touren = 0;
    double Umsatz = 0;
};
TTourUmsatz UmsatzlisteErzeugen(const QList<qint64>& MIH_IDs, bool TT_Alles, bool TT_Fest, bool TT_Anfrage);

enum class TMietliste { Komprimiert, Detailliert, UebersichtMitSummen, UebersichtOhneSummen, VerwendeteObjekte, Partner };
// The printer-choice name of a list.
QString MietlistenDrucker(TMietliste Art);

// One list design over the listed orders, with its data source "MietHead".
class TMietlistenReport {
public:
    TMietlistenReport() = default;
    TMietlistenReport(const TMietlistenReport&) = delete;
    TMietlistenReport& operator=(const TMietlistenReport&) = delete;

    // False, with nothing prepared, when the overview with sums cannot sum the VAT of the list
    // (an empty list, the transport rate not set). Heute is the day new orders are priced on.
    bool Vorbereiten(TMietliste Art, const QList<qint64>& MIH_IDs, double Heute, const TMietzeilenPreisung& Preise = {});

    report::Report& Report() { return Report_; }

private:
    report::Report Report_;
    report::MemoryDataSource Koepfe_;
};

} // namespace korv
