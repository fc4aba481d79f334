// Reading the logistics of rental orders.
#include "database/queries/MietlogistikAbfragen.h"

#include "core/Log.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "database/business/Einsatzstellen.h"
#include "database/sql/MietauftragSQL.h"
#include "database/sql/MietlogistikSQL.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/Dataset.h"
#include "platform/data/Statement.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

// Without a row the result is an empty string, not an error.
QString BetriebssitzLesen()
{
    auto q = SQLAbfrageOeffnen(MietlogistikSQL::Betriebssitz());
    return q->eof() ? QString() : q->field(0)->asString();
}

// Several sites can share a name, so all of them are read and EinsatzstelleDesAuftrags picks one
// by the areas of the order. The name is bound as a parameter, so quotation marks in it need no
// escaping.
int EinsatzstelleDesAuftragsLesen(const QString& Bereiche, const QString& Name)
{
    data::Statement s(SQLVerbindungOffen(), MietauftragSQL::GleichnamigeEinsatzstellen());
    s.setString(0, Name);
    QList<TGleichnamigeStelle> Stellen;
    for (s.openCursor(); s.fetch();)
        Stellen << TGleichnamigeStelle{s.value(0).toInt(), s.value(1).toString()};
    return EinsatzstelleDesAuftrags(Bereiche, Stellen);
}

double EinsatzstellenPreisLesen(const QString& Bereiche, const QString& Name, int Bestelltag, int StartTag,
                                int ZielTag)
{
    const int ID = EinsatzstelleDesAuftragsLesen(Bereiche, Name);
    // A place that matches no site costs 0.0 here. LogistikPreisProFuhreLesen passes that on to
    // UnbekanntePreisNoetig, which decides whether a price for unknown sites is needed.
    if (ID <= 0)
        return 0.0;
    data::Statement s(SQLVerbindungOffen(), MietlogistikSQL::LogistikZeilenDerStelle());
    s.setInt(0, ID);
    QList<TLogistikZeile> Zeilen;
    for (s.openCursor(); s.fetch();)
        Zeilen << TLogistikZeile{s.value(0).toInt(), s.value(1).toInt(), s.value(2).toDouble(), s.value(3).toDouble()};
    return LogistikPreisEinsatzstelle(Zeilen, Bestelltag, StartTag, ZielTag);
}

TLogistikPreisSpanne LogistikPreisSpanneLesen(int Bestelltag, int StartTag, int ZielTag)
{
    auto q = SQLAbfrageOeffnen(MietlogistikSQL::LogistikPreisSpanne(Bestelltag, StartTag, ZielTag));
    if (q->eof())
        return {};
    return {q->field(0)->asFloat(), q->field(1)->asFloat()};
}

int PlatzbedarfLesen(int MietauftragID)
{
    auto q = SQLAbfrageOeffnen(MietlogistikSQL::Platzbedarf(MietauftragID));
    // The value is fetched as a 64-bit number and narrowed to int; without a row the order needs
    // no space.
    return q->eof() ? 0 : static_cast<int>(q->field(0)->asLargeInt());
}

bool AlleObjekteOhneLogistikLesen(int MietauftragID, const QString& Standardtour)
{
    // Without a standard tour the answer is false straight away, with no database read.
    if (TextLeer(Standardtour))
        return false;
    QList<bool> Marken;
    for (auto q = SQLAbfrageOeffnen(MietlogistikSQL::KeinLogistikBetrag(MietauftragID, Standardtour.trimmed()));
         !q->eof(); q->next())
        Marken << (!q->field(0)->isNull() && q->field(0)->asBoolean());
    return AlleObjekteOhneLogistik(Standardtour, Marken);
}

QList<TStandardtourZeile> StandardtourZeilenLesen()
{
    QList<TStandardtourZeile> Zeilen;
    // As above, a NULL in the second column is read as false.
    for (auto q = SQLAbfrageOeffnen(MietlogistikSQL::Standardtouren()); !q->eof(); q->next())
        Zeilen << TStandardtourZeile{q->field(0)->asString(), !q->field(1)->isNull() && q->field(1)->asBoolean(),
                                     q->field(2)->asString(), q->field(3)->asString(), q->field(4)->asString()};
    return Zeilen;
}

double LogistikPreisProFuhreLesen(const TLogistikAnfrage& a)
{
    // Start and destination are priced separately, with the same area and the same three days, and
    // combined at the end by LogistikPreisProFuhre.
    const double Start = EinsatzstellenPreisLesen(a.Bereich, a.StartOrt, a.Bestelltag, a.StartTag, a.ZielTag);
    const double Ziel = EinsatzstellenPreisLesen(a.Bereich, a.ZielOrt, a.Bestelltag, a.StartTag, a.ZielTag);
    double Unbekannt = 0.0;
    if (UnbekanntePreisNoetig(Start, Ziel, a.EinstellungUnbekannt)) {
        // The tour marks matter only to the setting 2; the price span only when it is not empty.
        const bool OhneLogistik = WertAlsInteger(a.EinstellungUnbekannt) == 2
            && AlleObjekteOhneLogistikLesen(a.MietauftragID, a.Standardtour);
        const TLogistikPreisSpanne Spanne = VariantLeer(a.EinstellungUnbekannt)
            ? TLogistikPreisSpanne{}
            : LogistikPreisSpanneLesen(a.Bestelltag, a.StartTag, a.ZielTag);
        Unbekannt = LogistikPreisUnbekannteEinsatzstelle(a.EinstellungUnbekannt, OhneLogistik, Spanne);
    }
    return LogistikPreisProFuhre(Start, Ziel, a.EinstellungUnbekannt, Unbekannt);
}

// Computes trips and price without storing them; LogistikInAuftragSchreiben does the writing. If
// the order does not exist, the result keeps its defaults and Gefunden stays false.
TLogistikErgebnis LogistikBerechnenLesen(int MietauftragID, int PlatzProFuhre, const QVariant& EinstellungUnbekannt)
{
    TLogistikErgebnis e;
    auto h = SQLAbfrageOeffnen(MietlogistikSQL::LogistikAuftrag(MietauftragID));
    if (h->eof())
        return e;
    e.Gefunden = true;
    // h stays open on its row while the nested reads run, as its fields are still needed below.
    e.Fuhren = FuhrenBerechnen(PlatzbedarfLesen(MietauftragID), PlatzProFuhre, h->field(4)->asString(),
                               h->field(5)->asString(), BetriebssitzLesen(), h->field(2)->value());
    LogZeileSchreiben(u"MietHead_LogistikBerechnen 8a (Logistik berechnen)  ID: "_s + QString::number(MietauftragID),
                      true, 1);
    TLogistikAnfrage a;
    a.MietauftragID = MietauftragID;
    a.Bereich = h->field(3)->asString();
    a.StartOrt = h->field(4)->asString();
    a.ZielOrt = h->field(5)->asString();
    a.StartTag = h->field(6)->asInteger();
    a.ZielTag = h->field(7)->asInteger();
    // The whole part of the value is the day and the fraction the time of day, so 45000.75 becomes
    // day 45000.
    a.Bestelltag = static_cast<int>(std::floor(h->field(8)->asFloat()));
    a.Standardtour = h->field(9)->asString();
    a.EinstellungUnbekannt = EinstellungUnbekannt;
    TLogistikAuftrag Auftrag;
    Auftrag.Storniert = TextGleich(h->field(0)->asString(), u"STORNIERT"_s);
    Auftrag.AnzahlFuhren = e.Fuhren.Fuhren;
    // A cancelled order gets the price 0.0 without any reading of site prices. The trips above are
    // computed for it all the same.
    e.PreisProFuhre = Auftrag.Storniert ? 0.0 : LogistikPreisProFuhreLesen(a);
    Auftrag.PreisProFuhre = e.PreisProFuhre;
    // Two trip counts go in: the order carries Fuhren, while FuhrenFuerPreis is passed separately
    // for the pricing.
    e.PreisLogistik = LogistikPreisBerechnen_FDQ(Auftrag, e.Fuhren.FuhrenFuerPreis);
    return e;
}

// Overwrites the stored trips and price with the given values and checks nothing itself, so the
// caller must first make sure that LogistikBerechnenLesen found the order.
void LogistikInAuftragSchreiben(int MietauftragID, int Fuhren, double PreisLogistik)
{
    std::unique_ptr<data::Dataset> q = SQLNeueAbfrage();
    SQLTextSetzen(*q, MietlogistikSQL::LogistikSchreiben(MietauftragID, Fuhren, PreisLogistik));
    q->execute();
}

} // namespace korv
