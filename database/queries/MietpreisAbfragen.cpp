/*
 * Reads what the pricing of rental orders needs, namely order heads, lines, price lines, sites and
 * objects, and writes the computed object price and short text back into the order head.
 * TMietpreisDatenbankQuelle keeps its prepared statements and caches price lines, sites and
 * objects for its own lifetime, so later changes in the database do not reach an existing
 * instance. Order lines are different: they can be preloaded in blocks and are handed out once.
 * The free functions read or convert single orders, determine tax rates and prepare the datasets
 * behind the order lists.
 */
#include "database/queries/MietpreisAbfragen.h"

#include "core/Feldnamen.h"
#include "core/TextVergleich.h"
#include "database/business/Einsatzstellen.h"
#include "database/business/UStPreise.h"
#include "database/business/Zeitraeume.h"
#include "database/sql/Listen.h"
#include "database/sql/MietauftragSQL.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/WertAbfragen.h"
#include "platform/data/Dataset.h"
#include "platform/data/Statement.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// A null column reads as 0 here and as an empty text in TextMietpreisAbfragen; where null has to
// stay distinguishable, BetragMietpreis is used.
int Ganz(const data::Statement& s, int Spalte)
{
    return s.value(Spalte).toInt();
}

double ZahlMietpreisAbfragen(const data::Statement& s, int Spalte)
{
    return s.value(Spalte).toDouble();
}

QString TextMietpreisAbfragen(const data::Statement& s, int Spalte)
{
    return s.value(Spalte).toString();
}

// Keeps an amount that was never set (nullopt) apart from a stored amount of 0.
std::optional<double> BetragMietpreis(const data::Statement& s, int Spalte)
{
    const QVariant v = s.value(Spalte);
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

// The columns of MietauftragSQL::Mietkopf and Mietkoepfe.
TMietKopf Kopf(const data::Statement& s)
{
    TMietKopf k;
    k.ID = Ganz(s, 0);
    k.StartDatum = Ganz(s, 1);
    k.StartZeit = TextMietpreisAbfragen(s, 2);
    k.ZielDatum = Ganz(s, 3);
    k.ZielZeit = TextMietpreisAbfragen(s, 4);
    k.Erstellt = ZahlMietpreisAbfragen(s, 5);
    k.Zustand = TextMietpreisAbfragen(s, 6);
    k.Bereich = TextMietpreisAbfragen(s, 7);
    k.StartOrt = TextMietpreisAbfragen(s, 8);
    k.ZielOrt = TextMietpreisAbfragen(s, 9);
    k.PreisObjekte = BetragMietpreis(s, 10);
    k.PreisLogistik = BetragMietpreis(s, 11);
    k.PreisAufpreis = BetragMietpreis(s, 12);
    return k;
}

} // namespace

// Constructor and destructor are defined here, where data::Statement is a complete type, as a
// unique_ptr needs in order to delete it.
TMietpreisDatenbankQuelle::TMietpreisDatenbankQuelle() = default;
TMietpreisDatenbankQuelle::~TMietpreisDatenbankQuelle() = default;

// Prepares the statement on first use and reuses it afterwards. From the second call on the SQL
// passed in is ignored, so each member must be used with one fixed text.
data::Statement& TMietpreisDatenbankQuelle::Vorbereitet(std::unique_ptr<data::Statement>& s, const QString& SQL)
{
    if (!s)
        s = std::make_unique<data::Statement>(SQLVerbindungOffen(), SQL);
    // Counts every request for a statement, reused ones included, not just the preparations.
    ++Anweisungen_;
    return *s;
}

// Puts a price line together from three statements: its head, its details and its surcharges by
// place. An unknown text is cached too, with Vorhanden still false, so it is not looked up again.
// The returned reference points into the cache and must not outlive this object.
const TPreislinie& TMietpreisDatenbankQuelle::Preislinie(const QString& Text_)
{
    if (const auto it = Linien_.constFind(Text_); it != Linien_.constEnd())
        return *it;
    TPreislinie l;
    data::Statement& k = Vorbereitet(Linie_, MietauftragSQL::Preislinie());
    k.setString(0, Text_);
    for (k.openCursor(); k.fetch();) {
        l.Vorhanden = true;
        l.Festpreis = k.value(0).toBool();
        l.UStBezeichnung = TextMietpreisAbfragen(k, 1);
    }
    data::Statement& d = Vorbereitet(Details_, MietauftragSQL::Preisliniendetails());
    d.setString(0, Text_);
    for (d.openCursor(); d.fetch();) {
        TPreislinienDetail z;
        z.Zeile = Ganz(d, 0);
        z.AbDatum = Ganz(d, 1);
        z.BisDatum = Ganz(d, 2);
        z.Einheit = TextMietpreisAbfragen(d, 3);
        z.AbEinheit = Ganz(d, 4);
        z.Preis = ZahlMietpreisAbfragen(d, 5);
        z.AbMietbeginn = d.value(6).toBool();
        z.Wochentage = TextMietpreisAbfragen(d, 7);
        z.AbzugUngenutzt = ZahlMietpreisAbfragen(d, 8);
        l.Details << z;
    }
    data::Statement& a = Vorbereitet(Aufpreise_, MietauftragSQL::AufpreiseOrt());
    a.setString(0, Text_);
    for (a.openCursor(); a.fetch();)
        l.Aufpreise << TAufpreisOrtZeile{Ganz(a, 0), Ganz(a, 1), Ganz(a, 2), Ganz(a, 3), ZahlMietpreisAbfragen(a, 4),
                                         a.value(5).toBool()};
    // The reference has to come from the inserted entry; the local l is gone once the function
    // returns.
    return *Linien_.insert(Text_, l);
}

int TMietpreisDatenbankQuelle::EinsatzstelleID(const QString& Bereich, const QString& Name)
{
    // The line break keeps area and name apart in the key: without it, "A" with "BC" and "AB" with
    // "C" would share one entry.
    const QString Schluessel = Bereich + u'\n' + Name;
    if (const auto it = Orte_.constFind(Schluessel); it != Orte_.constEnd())
        return *it;
    data::Statement& s = Vorbereitet(Ort_, MietauftragSQL::GleichnamigeEinsatzstellen());
    s.setString(0, Name);
    QList<TGleichnamigeStelle> Stellen;
    for (s.openCursor(); s.fetch();)
        Stellen << TGleichnamigeStelle{Ganz(s, 0), TextMietpreisAbfragen(s, 1)};
    // The statement filters by name only; which of the sites of that name is meant is decided here
    // from their areas. The result is cached for this pair of area and name.
    const int ID = EinsatzstelleDesAuftrags(Bereich, Stellen);
    Orte_.insert(Schluessel, ID);
    return ID;
}

// An unknown ID gives a default-constructed object, which is cached like a found one.
TMietobjektDaten TMietpreisDatenbankQuelle::Mietobjekt(int ID)
{
    if (const auto it = Objekte_.constFind(ID); it != Objekte_.constEnd())
        return *it;
    data::Statement& s = Vorbereitet(Objekt_, MietauftragSQL::Mietobjekt());
    s.setInt(0, ID);
    TMietobjektDaten o;
    for (s.openCursor(); s.fetch();)
        o = TMietobjektDaten{TextMietpreisAbfragen(s, 0), TextMietpreisAbfragen(s, 1), Ganz(s, 2)};
    Objekte_.insert(ID, o);
    return o;
}

void TMietpreisDatenbankQuelle::ZeilenVorladen(const QList<int>& Liste)
{
    // Each order once: lines read twice would be listed twice.
    QList<int> HeadIDs;
    for (int ID : Liste)
        if (!Vorgeladen_.contains(ID)) {
            // The empty entry does two jobs: it drops a second mention of the same order in Liste,
            // and it records an order without lines, so that Zeilen can answer for it without a
            // query.
            Vorgeladen_.insert(ID, {});
            HeadIDs << ID;
        }
    // Every pass fills all ZeilenBlock markers, so one prepared statement fits all blocks. If
    // ZeilenBlock were 4 and there were 6 orders, the second pass would start at 4 and set the
    // keys at positions 4, 5, 5 and 5.
    for (qsizetype Ab = 0; Ab < HeadIDs.size(); Ab += ZeilenBlock) {
        data::Statement& s = Vorbereitet(ZeilenBlock_, MietauftragSQL::MietzeilenMehrerer(ZeilenBlock));
        // A short last block repeats its last key in the markers left over.
        for (int i = 0; i < ZeilenBlock; ++i)
            s.setInt(i, HeadIDs[std::min(Ab + i, HeadIDs.size() - 1)]);
        // Column 0 holds the order's key, so each line field sits one column further right than in
        // Zeilen.
        for (s.openCursor(); s.fetch();)
            Vorgeladen_[Ganz(s, 0)] << TMietZeile{Ganz(s, 1), Ganz(s, 2), Ganz(s, 3), Ganz(s, 4),
                                                  TextMietpreisAbfragen(s, 5), TextMietpreisAbfragen(s, 6), ZahlMietpreisAbfragen(s, 7)};
    }
    // Sorting waits until all blocks are read. The as_const keeps the loop from detaching the
    // list.
    for (int ID : std::as_const(HeadIDs))
        ZeilenOrdnen(Vorgeladen_[ID]);
}

// Preloaded lines are handed out once: the entry is moved out and erased, so a second call for the
// same order queries the database and sees its present state.
QList<TMietZeile> TMietpreisDatenbankQuelle::Zeilen(int HeadID)
{
    if (const auto it = Vorgeladen_.find(HeadID); it != Vorgeladen_.end()) {
        QList<TMietZeile> Liste = std::move(*it);
        Vorgeladen_.erase(it);
        return Liste;
    }
    data::Statement& s = Vorbereitet(Zeilen_, MietauftragSQL::Mietzeilen());
    s.setInt(0, HeadID);
    QList<TMietZeile> Liste;
    for (s.openCursor(); s.fetch();)
        Liste << TMietZeile{Ganz(s, 0), Ganz(s, 1), Ganz(s, 2), Ganz(s, 3), TextMietpreisAbfragen(s, 4), TextMietpreisAbfragen(s, 5), ZahlMietpreisAbfragen(s, 6)};
    return Liste;
}

// Returns a fraction despite its name: a rate of 19 becomes 0.19. A price line without a tax name
// falls back to the standard name. If that is empty too, or the rate lookup throws UStFehler, the
// result is 0, so pricing goes on without tax.
double MietZeileUStProzent(TMietpreisQuelle& Quelle, const QString& Preislinie, double Mietbeginn)
{
    QString Name = Quelle.Preislinie(Preislinie).UStBezeichnung;
    if (TextLeer(Name))
        UStStandardName(Name);
    if (TextLeer(Name))
        return 0;
    try {
        return UStSatzAktuell(Name, Mietbeginn) / 100.0;
    } catch (const UStFehler&) {
        return 0;
    }
}

// The result stays nullopt when no order has this key.
std::optional<TMietKopf> MietKopfLesen(int MietauftragID)
{
    data::Statement s(SQLVerbindungOffen(), MietauftragSQL::Mietkopf());
    s.setInt(0, MietauftragID);
    std::optional<TMietKopf> k;
    for (s.openCursor(); s.fetch();)
        k = Kopf(s);
    return k;
}

QList<TMietKopf> MietKoepfeLesen(int VonTag, int BisTag)
{
    data::Statement s(SQLVerbindungOffen(), MietauftragSQL::Mietkoepfe());
    s.setInt(0, VonTag);
    s.setInt(1, BisTag);
    QList<TMietKopf> Liste;
    for (s.openCursor(); s.fetch();)
        Liste << Kopf(s);
    return Liste;
}

TMietauftragStand MietauftragStandLesen(int MietauftragID)
{
    data::Statement s(SQLVerbindungOffen(), MietauftragSQL::MietauftragStand());
    s.setInt(0, MietauftragID);
    TMietauftragStand z;
    for (s.openCursor(); s.fetch();) {
        z.Vorhanden = true;
        z.Zustand = TextMietpreisAbfragen(s, 0);
        // A customer key that is null, 0 or negative counts as no customer.
        z.KundeGesetzt = !s.value(1).isNull() && Ganz(s, 1) > 0;
        if (!s.value(2).isNull())
            z.RechnungsID = s.value(2).toLongLong();
        z.RechnungZustand = TextMietpreisAbfragen(s, 3);
    }
    return z;
}

bool MietobjekteVorhanden()
{
    data::Statement s(SQLVerbindungOffen(), MietauftragSQL::MietobjektVorhanden());
    bool Vorhanden = false;
    for (s.openCursor(); s.fetch();)
        Vorhanden = true;
    return Vorhanden;
}

void AktuellerDS_ObjektTextUndPreise_InMietheadEintragen(int MietauftragID, const QString& ObjektTextKurz,
                                                         double PreisObjekte)
{
    data::Statement s(SQLVerbindungOffen(), MietauftragSQL::ObjektpreisSchreiben());
    s.setDouble(0, PreisObjekte);
    // A longer short text is cut to its first 300 characters before it is stored.
    s.setString(1, ObjektTextKurz.left(300));
    s.setInt(2, MietauftragID);
    s.run();
}

// The logistics callback runs last, when the object price and short text are already stored in the
// order. It may be empty and is then skipped. The returned summary was computed before it ran.
TObjektSummary MietzeileGespeichert(TMietpreisQuelle& Quelle, const TMietKopf& Kopf, double Heute,
                                    const TMietLogistikBerechnen& Logistik)
{
    TObjektSummary s = Objekte_TextPlatzbedarfPreis(Quelle, Kopf, Heute);
    AktuellerDS_ObjektTextUndPreise_InMietheadEintragen(Kopf.ID, s.Kurztext, s.Preis);
    if (Logistik)
        Logistik(Kopf.ID, true);
    return s;
}

// Only sets the statement and its parameters; opening the dataset is left to the caller, who also
// gets the SQL text back.
QString MietauftraegeOhneFahrerSetzen(data::Dataset& Abfrage)
{
    const QString SQL = MietauftragSQL::OffeneAuftraege(MietauftragSQL::TFahrerWahl::OhneFahrer);
    Abfrage.setSql(SQL);
    Abfrage.setParams({ZustandErledigt, ZustandGebucht});
    return SQL;
}

QString MietauftraegeMitAufgabeSetzen(data::Dataset& Abfrage)
{
    const QString SQL = MietauftragSQL::MitAufgabe();
    Abfrage.setSql(SQL);
    // The empty list clears parameters the dataset may still hold from another list.
    Abfrage.setParams({});
    return SQL;
}

// Differs from MietZeileUStProzent in its failures: a missing tax name gives nullopt instead of 0,
// and an error from the rate lookup is not caught here. The price line is read directly, without a
// source's cache.
std::optional<double> MietzeileUStProzent(const QString& Preislinie, int StartTag)
{
    QVariant UStName;
    if (!Preislinie.isEmpty())
        WertAusTabelleLesen_Var1(feld::MPL_UStBezeichnung, feld::MPL_Text, Preislinie, UStName);
    QString Name = UStName.toString().trimmed();
    if (Name.isEmpty())
        UStStandardName(Name);
    if (Name.isEmpty())
        return std::nullopt;
    return UStSatzAktuell(Name, StartTag) / 100.0;
}

// Builds the same structure as Kopf, but by field name from a row already read. A field the row
// lacks becomes 0 or an empty text, and nullopt for the three amounts. The two lambdas hide the
// file's helpers of the same names.
TMietKopf MietKopfAusZeile(const TQuellZeile& Zeile)
{
    const auto TextMietpreisAbfragen = [&Zeile](const QString& Feld) { return Zeile.value(Feld).toString(); };
    const auto BetragMietpreis = [&Zeile](const QString& Feld) -> std::optional<double> {
        const QVariant v = Zeile.value(Feld);
        return v.isValid() && !v.isNull() ? std::optional<double>(v.toDouble()) : std::nullopt;
    };
    TMietKopf k;
    k.ID = Zeile.value(feld::MIH_ID).toInt();
    k.StartDatum = Zeile.value(feld::MIH_Start_Datum_Zahl).toInt();
    k.StartZeit = TextMietpreisAbfragen(feld::MIH_Start_Zeit);
    k.ZielDatum = Zeile.value(feld::MIH_Ziel_Datum_Zahl).toInt();
    k.ZielZeit = TextMietpreisAbfragen(feld::MIH_Ziel_Zeit);
    k.Erstellt = Zeile.value(feld::MIH_created_DT).toDouble();
    k.Zustand = TextMietpreisAbfragen(feld::MIH_Zustand);
    k.Bereich = TextMietpreisAbfragen(feld::MIH_Bereich);
    k.StartOrt = TextMietpreisAbfragen(feld::MIH_Start_Ort);
    k.ZielOrt = TextMietpreisAbfragen(feld::MIH_Ziel_Ort);
    k.PreisObjekte = BetragMietpreis(feld::MIH_Preis_Objekte);
    k.PreisLogistik = BetragMietpreis(feld::MIH_Preis_Logistik);
    k.PreisAufpreis = BetragMietpreis(feld::MIH_Preis_Aufpreis);
    return k;
}

TMietzeilenPreisung MietzeilenPreisungNachPreislinien(int Heute)
{
    // One source for all the lines of one run: a price line is read once however many lines use it.
    auto Quelle = std::make_shared<TMietpreisDatenbankQuelle>();
    // The returned function holds a share in the source, so the cache lives on after this function
    // has returned, as long as a copy of it exists.
    return [Quelle, Heute](const TQuellZeile& Mietauftrag, const TQuellZeile& Zeile) -> TMietzeilenPreis {
        const TMietKopf Kopf = MietKopfAusZeile(Mietauftrag);
        const TMietzeitraum Zeitraum = Zeitpunkt_StartUndZiel_Berechnen_FDQ(Kopf);
        // An order whose start and end give no valid period yields a default-constructed price
        // instead of a calculated one.
        if (!Zeitraum.Gueltig)
            return {};
        const TMietpreis p = PreisProMietobjekt_FuerMietZeitraum(
            *Quelle, Zeile.value(feld::MIL_Preislinie_Text).toString(), Zeitraum.Start, Zeitraum.Ziel,
            Auftragstag(Kopf, Heute), Kopf, Zeile.value(feld::MIL_Preis1Variabel).toDouble());
        return {p.Preis, p.Abzug};
    };
}

// The day count from the setting is used as it is unless it is negative: 7 stays 7, while -1
// becomes 0.
void MietauftraegeAbTagOeffnen(data::Dataset& Abfrage)
{
    // Without the setting the list starts today: it would otherwise start tomorrow, and an order
    // entered for today would drop out of the list that shows it (its amounts no longer read back).
    AbfrageAbDatumOeffnen(Abfrage, tabelle::MIETHEAD, feld::MIH_Start_Datum_Zahl,
                          std::max(0, ZeitraumTageAusEinstellung(u"Basis_WSA_DSabHeute"_s)));
}

// An empty driver name means the orders of all drivers, not those without one;
// MietauftraegeOhneFahrerSetzen covers the latter.
QString MietauftraegeDesFahrersSetzen(data::Dataset& Abfrage, const QString& Fahrer)
{
    const bool Alle = Fahrer.isEmpty();
    const QString SQL = MietauftragSQL::OffeneAuftraege(Alle ? MietauftragSQL::TFahrerWahl::Alle
                                                             : MietauftragSQL::TFahrerWahl::MitFahrer);
    Abfrage.setSql(SQL);
    // The values have to match the chosen statement in number and order: two states in every case,
    // and the driver as a third only when the statement filters by him.
    QVariantList Werte{ZustandErledigt, ZustandGebucht};
    if (!Alle)
        Werte << Fahrer;
    Abfrage.setParams(Werte);
    return SQL;
}

} // namespace korv
