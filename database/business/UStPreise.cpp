// VAT and prices: rate lookup by day, gross and net, VAT breakdown, and the sale and purchase
// prices of articles.
#include "database/business/UStPreise.h"

#include "core/Datenfelder.h"
#include "core/Datum.h"
#include "core/Feldnamen.h"
#include "core/Meldungen.h"
#include "core/Positionsbetraege.h"
#include "core/Runden.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "core/WertFehler.h"
#include "core/Zahlen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "database/sql/WertAbfragen.h"
#include "platform/data/Dataset.h"
#include "platform/dialog/DialogService.h"


#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// SQLJetzt counts in days with the time as fraction; floor keeps the day.
int Heute() { return static_cast<int>(std::floor(SQLJetzt())); }

// The calendar day of a date-time; below 1 (no date given) today.
int TagVon(double Datum) { return Datum < 1.0 ? Heute() : static_cast<int>(std::floor(Datum)); }

} // namespace

int UStSatzAktuell(const QString& UStName, double Datum)
{
    // Tested before the database is asked, so that a missing choice gets its own message and not
    // the one for an unknown name.
    if (TextLeer(UStName))
        throw UStFehler(UStMeldungOhneName);
    const int Tag = TagVon(Datum);
    TSQL_Select Sel;
    Sel.AddFeld(feld::UST_Prozent);
    Sel.AddFeld(feld::UST_Datum_Ab);
    Sel.AddWhere(feld::UST_Bezeichnung, UStName, u"="_s);
    // A row whose start day is 0 has no usable beginning and must not serve as a rate.
    Sel.AddWhere(feld::UST_Datum_Ab, 0, u">"_s);
    Sel.AddWhere(feld::UST_Datum_Ab, Tag, u"<="_s);
    auto q = SQLAbfrageOeffnen(Sel.SQLausgeben());
    // The rate that became valid last before the day.
    std::optional<int> Satz;
    int SatzAb = 0;
    // The query already leaves out later rates, and the loop keeps the latest of the rest whatever
    // their order. With 1600 from day 100 and 1900 from day 200, day 150 gives 1600. A row without
    // a rate is passed over, so an earlier one can still apply.
    for (; !q->eof(); q->next()) {
        if (q->field(0)->isNull())
            continue;
        const int Ab = q->field(1)->asInteger();
        if (!Satz || Ab > SatzAb) {
            Satz = q->field(0)->asInteger();
            SatzAb = Ab;
        }
    }
    if (!Satz)
        throw UStFehler(MeldungMitWerten(UStMeldungUnbekannt, UStName,
                                         TagNummerZuDatum(Tag).toString(u"dd.MM.yyyy"_s)));
    return *Satz;
}

double NettoAusBruttoNachUStName(const QString& UStName, double Brutto, double Datum)
{
    const int Satz = UStSatzAktuell(UStName, Datum);
    // 1900 becomes the divisor 1.19, so 119.00 gross gives 100.00 net. The result is not rounded;
    // callers that show or store cents have to do it.
    return static_cast<double>(Brutto / (static_cast<long double>(Satz) / 10000.0L + 1.0L));
}

void UStStandardName(QString& Name)
{
    Name.clear();
    TSQL_Select Sel;
    Sel.AddFeld(feld::UST_Bezeichnung);
    Sel.AddFeld(feld::UST_Datum_Ab);
    Sel.AddWhere(feld::UST_Standard, u"TRUE"_s, u"="_s);
    auto q = SQLAbfrageOeffnen(Sel.SQLausgeben());
    // Of several rows marked standard: the one valid from the latest day, then the first name.
    int NameAb = 0;
    // Needed for a first row without a start day: its 0 does not exceed NameAb, and no name sorts
    // before the empty one, so the comparison alone would lose it.
    bool Gefunden = false;
    for (; !q->eof(); q->next()) {
        const QString N = q->field(0)->asString();
        const int Ab = q->field(1)->isNull() ? 0 : q->field(1)->asInteger();
        if (!Gefunden || Ab > NameAb || (Ab == NameAb && N < Name)) {
            Name = N;
            NameAb = Ab;
            Gefunden = true;
        }
    }
}

double UStStandardProzent()
{
    QString Name;
    UStStandardName(Name);
    if (TextLeer(Name))
        return 0.0;
    try {
        // Day 0 stands for today in UStSatzAktuell. Its hundredths of a percent become percent
        // here: 1900 gives 19.0.
        return AufHundertstelRunden(UStSatzAktuell(Name, 0) / 100.0);
    } catch (const UStFehler&) {
        // A standard name without a rate for today counts as no standard rate; other exceptions
        // pass through to the caller.
        return 0.0;
    }
}

// Each line but the last shows its own rounded VAT; the last takes what is left of the rounded
// total. Two entries of 10.00 gross at 19 % hold 1.5966 each, together 3.1933: the first shows
// 1.60, the last 1.59, and the total is 3.19. Rounding both by themselves would show 3.20 in sum.
void UStAufteilungText(const TUStRecArr& Arr, bool Kurz, QString& Text)
{
    const QString Verbinder = Kurz ? u" : "_s : u" entsprechen "_s;
    Text = Kurz ? QString() : u"Umsatzsteuer: "_s;
    long double SummeUnrund = 0;
    double SummeGezeigt = 0;
    double UStTotal = 0;
    long double BruttoSumme = 0;
    for (qsizetype i = 0; i < Arr.size(); ++i) {
        const TUStRec& r = Arr[i];
        const long double Brutto = r.BetragBrutto;
        // The VAT contained in the gross amount. UStSatz is in percent here, hence the division by
        // 100, where the rates of UStSatzAktuell need 10000.
        const long double USt = Brutto - Brutto / (static_cast<long double>(r.UStSatz) / 100.0L + 1.0L);
        SummeUnrund += USt;
        BruttoSumme += Brutto;
        double Gezeigt = 0;
        if (i + 1 < Arr.size()) {
            Gezeigt = AufHundertstelRunden(static_cast<double>(USt));
            SummeGezeigt += Gezeigt;
        } else {
            UStTotal = AufHundertstelRunden(static_cast<double>(SummeUnrund));
            // Rounded again because the difference of two rounded doubles can carry a tiny binary
            // remainder.
            Gezeigt = AufHundertstelRunden(UStTotal - SummeGezeigt);
        }
        Text += FloatZuText(2, 2, AufHundertstelRunden(r.UStSatz)) + u"% in "_s
            + FloatZuText(2, 2, AufHundertstelRunden(r.BetragBrutto)) + Verbinder
            + FloatZuText(2, 2, Gezeigt) + u" \r\n"_s;
    }
    // Taken from the gross sum and the shown VAT, so that net and VAT add up to the gross total:
    // 20.00 less 3.19 is 16.81. An empty list leaves both totals at 0.
    const double NettoTotal = AufHundertstelRunden(static_cast<double>(BruttoSumme) - UStTotal);
    if (Kurz)
        Text += u"Netto total: "_s + FloatZuText(2, 2, NettoTotal) + u" \r\nUSt total: "_s
            + FloatZuText(2, 2, UStTotal) + u" "_s;
    else
        Text += u"\r\nNetto-Betrag total: "_s + FloatZuText(2, 2, NettoTotal)
            + u" \r\nUmsatzsteuer-Betrag total: "_s + FloatZuText(2, 2, UStTotal) + u" "_s;
}

bool IstRechnungOderMietauftrag(const QString& DokArt)
{
    return TextGleich(DokArt, u"Debitoren-Rechnung"_s) || TextGleich(DokArt, u"Mietauftrag"_s);
}

namespace {

// The valid price row with the latest start day, then the highest quantity tier, then the highest
// line number; the dataset is left on that row. False when no row is valid.
bool GueltigeZeileWaehlen(data::Dataset& q, const QString& P, double Menge, double Datum)
{
    const int Tag = TagVon(Datum);
    // P is the column prefix of the table, which lets one selection serve sale and purchase
    // prices. The fields are fetched once and read again on each row the cursor reaches.
    data::Field* Ab = q.fieldByName(P + u"AbDatum"_s);
    data::Field* Bis = q.fieldByName(P + u"BisDatum"_s);
    data::Field* AbMenge = q.fieldByName(P + u"AbMenge"_s);
    data::Field* Zeile = q.fieldByName(P + u"Zeile"_s);
    int Beste = -1;
    // The sort key of a row, compared member by member in this order; an empty tier or line number
    // ranks as 0.
    struct Rang {
        int Ab;
        double Menge;
        int Zeile;
    } BesterRang{0, 0, 0};
    for (q.first(); !q.eof(); q.next()) {
        if (Ab->isNull() || Ab->asInteger() > Tag)
            continue;
        // The end day itself still counts as valid.
        if (!Bis->isNull() && Bis->asInteger() < Tag)
            continue;
        if (!AbMenge->isNull() && AbMenge->asFloat() > Menge)
            continue;
        const Rang r{Ab->asInteger(), AbMenge->isNull() ? 0.0 : AbMenge->asFloat(),
                     Zeile->isNull() ? 0 : Zeile->asInteger()};
        // The start day outweighs the tier. For quantity 5 and equal start days, tier 5 beats tier
        // 1 and tier 10 is already out; but a row from day 200 without a tier beats one from day
        // 100 with tier 5.
        const bool Besser = Beste < 0 || r.Ab > BesterRang.Ab
            || (r.Ab == BesterRang.Ab
                && (r.Menge > BesterRang.Menge || (r.Menge == BesterRang.Menge && r.Zeile > BesterRang.Zeile)));
        if (Besser) {
            Beste = q.recNo();
            BesterRang = r;
        }
    }
    if (Beste < 0)
        return false;
    // The loop leaves the cursor behind the last row, so it has to go back before the callers read
    // their fields.
    return q.moveTo(Beste);
}

} // namespace

double ArtikelVKPreis(int ArtikelID, QChar Preisart, double Menge, double Datum)
{
    TSQL_Select Sel;
    Sel.AddTable(tabelle::ARTIKELVK);
    Sel.AddWhere(feld::ARTVK_ID, ArtikelID, u"="_s);
    auto q = SQLAbfrageOeffnen(Sel.SQLausgeben());
    if (!GueltigeZeileWaehlen(*q, u"ARTVK_"_s, Menge, Datum))
        return 0.0;
    // Stays negative for an unknown price kind, which the last line turns into 0 together with a
    // negative stored price.
    double Preis = -1.0;
    switch (Preisart.unicode()) {
    case '1':
        Preis = q->fieldByName(feld::ARTVK_Preis)->asFloat();
        break;
    case 'n':
        // The rate is looked up for the day of the price, so an old date gives the net price at
        // the rate of that time.
        Preis = NettoAusBruttoNachUStName(q->fieldByName(feld::ARTVK_UStBezeichnung)->asString(),
                                          q->fieldByName(feld::ARTVK_Preis)->asFloat(), Datum);
        break;
    case 's':
        Preis = q->fieldByName(feld::ARTVK_StreichPreis)->asFloat();
        break;
    default:
        break;
    }
    return Preis < 0 ? 0.0 : Preis;
}

// Without a valid row UStBezeichnung and Preis keep what the caller put in. The stored price is
// passed on as it is, without the lower limit of 0 that ArtikelVKPreis applies.
bool ArtikelVKZeile(int ArtikelID, double Menge, double Datum, QString& UStBezeichnung, double& Preis)
{
    TSQL_Select Sel;
    Sel.AddTable(tabelle::ARTIKELVK);
    Sel.AddWhere(feld::ARTVK_ID, ArtikelID, u"="_s);
    auto q = SQLAbfrageOeffnen(Sel.SQLausgeben());
    if (!GueltigeZeileWaehlen(*q, u"ARTVK_"_s, Menge, Datum))
        return false;
    UStBezeichnung = q->fieldByName(feld::ARTVK_UStBezeichnung)->asString();
    Preis = q->fieldByName(feld::ARTVK_Preis)->asFloat();
    return true;
}

bool LieferantenPreis(int LieferantID, int ArtikelID, QString& BestellNr, double Menge, double Datum,
                      double& Preis)
{
    // Cleared before the query, so that a false result leaves no values of an earlier call behind.
    BestellNr.clear();
    Preis = 0.0;
    TSQL_Select Sel;
    Sel.AddTable(tabelle::ARTIKELEK);
    Sel.AddWhere(feld::ARTEK_Lieferant, LieferantID, u"="_s);
    Sel.AddWhere(feld::ARTEK_ID, ArtikelID, u"="_s);
    auto q = SQLAbfrageOeffnen(Sel.SQLausgeben());
    if (!GueltigeZeileWaehlen(*q, u"ARTEK_"_s, Menge, Datum))
        return false;
    Preis = std::max(0.0, q->fieldByName(feld::ARTEK_Preis)->asFloat());
    BestellNr = q->fieldByName(feld::ARTEK_LieferantBestNr)->asString();
    return true;
}

namespace {

// Leaves Name untouched when no short name is stored for the supplier.
void LieferantNameLesen(int LieferantID, QString& Name)
{
    QVariant Wert;
    WertAusTabelleLesen_Var1(feld::LFT_Kurzname, feld::LFT_Kontakt_ID, LieferantID, Wert);
    if (VariantNichtLeer(Wert))
        Name = Wert.toString();
}

} // namespace

bool GuenstigsterLieferant(int ArtikelID, int& LieferantID, QString& LieferantName, double Menge,
                           double Datum, QString& BestellNr, double& Preis)
{
    // Negative means no price found yet; a real price of 0 must be able to win.
    Preis = -1.0;
    QVariant Haupt;
    WertAusTabelleLesen_Var1(feld::ART_HauptlieferantID, feld::ART_ID, ArtikelID, Haupt);
    if (VariantNichtLeer(Haupt)) {
        LieferantID = VarAlsInteger(Haupt);
        LieferantNameLesen(LieferantID, LieferantName);
        // The result is not looked at: the main supplier is taken even without a valid price row,
        // then with price 0 and an empty order number.
        LieferantenPreis(LieferantID, ArtikelID, BestellNr, Menge, Datum, Preis);
        return true;
    }
    bool Gefunden = false;
    TSQL_Select Sel;
    // A supplier can have several price rows, but LieferantenPreis already picks among them, so
    // one pass for each supplier is enough.
    Sel.DistinctSetzen();
    Sel.AddFeld(feld::ARTEK_Lieferant);
    Sel.AddWhere(feld::ARTEK_ID, ArtikelID, u"="_s);
    Sel.AddSort(feld::ARTEK_Lieferant);
    auto q = SQLAbfrageOeffnen(Sel.SQLausgeben());
    for (; !q->eof(); q->next()) {
        if (q->field(0)->isNull())
            continue;
        const int Lft = q->field(0)->asInteger();
        // Own variables for each supplier, because LieferantenPreis overwrites its outputs and a
        // dearer supplier would otherwise spoil the best result so far.
        QString Nr;
        double P = 0.0;
        if (!LieferantenPreis(Lft, ArtikelID, Nr, Menge, Datum, P))
            continue;
        // The strict comparison keeps the earlier supplier at equal prices; together with the
        // sorting that is the one with the lowest ID.
        if (Preis < 0 || P < Preis) {
            Gefunden = true;
            Preis = P;
            BestellNr = Nr;
            LieferantID = Lft;
            LieferantNameLesen(Lft, LieferantName);
        }
    }
    // Hides the marker from the caller; LieferantID and LieferantName are left as passed in when
    // nobody was found.
    if (Preis < 0)
        Preis = 0.0;
    return Gefunden;
}

} // namespace korv
