// Quote to order and order to invoice on a real database: what the new document takes from its
// source (address rule, lines numbered from 1, labour lines that keep their price), the links in
// both directions, the refusals (already converted, wrong state, no source) and the progress.
#include "database/business/Auftragsbetraege.h"
#include "database/queries/AuftragAbfragen.h"
#include "database/queries/UmwandlungAbfragen.h"
#include "database/tests/umwandlung_fixture.h"

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

using Art = TUmwandlungErgebnis::Art;

// Column names without the table's prefix, so that the same address can go into different heads
// through MitPraefix. On its own, this address must arrive in the order unchanged.
const TFelder KundenAdresse{{u"Kunde_Anrede"_s, u"Frau"_s}, {u"Kunde_Vorname"_s, u"Eva"_s},
                            {u"Kunde_Name"_s, u"Berg"_s},   {u"Kunde_Adresse1"_s, u"Ringstr. 4"_s},
                            {u"Kunde_PLZ"_s, u"53111"_s},   {u"Kunde_Ort"_s, u"Bonn"_s}};
// Has two name lines instead of first name and name. In the order, RgName1 is expected in the
// first name and RgName2 in the name, so "Rad & Tat" ends up in WSA_Kunde_Vorname.
const TFelder RgAdresse{{u"Kunde_RgAnrede"_s, u"Firma"_s},       {u"Kunde_RgName1"_s, u"Rad & Tat"_s},
                        {u"Kunde_RgName2"_s, u"Meier GmbH"_s},   {u"Kunde_RgAdresse1"_s, u"Hafen 1"_s},
                        {u"Kunde_RgPLZ"_s, u"50667"_s},          {u"Kunde_RgOrt"_s, u"Köln"_s}};
// Both names are only blanks, but the town is filled. The customer address with "Bonn" must win,
// which shows that the names decide and a filled town alone does not.
const TFelder RgNamenLeer{{u"Kunde_RgName1"_s, u"  "_s}, {u"Kunde_RgName2"_s, u" "_s},
                          {u"Kunde_RgOrt"_s, u"Köln"_s}};

// Puts the prefix before each column name and keeps order and values: "ANG_" and "Kunde_Ort" give
// "ANG_Kunde_Ort".
TFelder MitPraefix(const QString& p, const TFelder& f)
{
    TFelder r;
    for (const auto& x : f)
        r << qMakePair(p + x.first, x.second);
    return r;
}

// A labour line: seconds, percentage, fixed price, text.
struct Arbeit {
    // An empty value is stored as NULL and is not the same as 0: the cost test below has lines
    // with a fixed price of 0 and a percentage of 0.
    QVariant Sekunden, Hebesatz, Festpreis;
    const char* Text;
};

// Checks the rules alone and needs no fixture. The refusals of the conversion itself are tested on
// stored orders further down.
TEST(UmwandlungRegeln, OnlyReadyDoneAndBookedOrdersAreInvoiced)
{
    // Case and outer white space, a tab included, do not matter. Inside the text every character
    // counts: two blanks between the words or an added "!" make the state invalid.
    const struct {
        const char* Zustand;
        bool Erlaubt;
    } Faelle[] = {
        {"OK abholbereit", true}, {" ok abholbereit ", true}, {"\tOK ABHOLBEREIT", true}, {"ERLEDIGT", true},
        {"erledigt", true},       {"GEBUCHT", true},          {" Gebucht", true},         {"angelegt", false},
        {"", false},              {"OK", false},              {"OK abholbereit!", false}, {"OK  abholbereit", false},
        {"STORNIERT", false},     {"-Problem-", false},
    };
    for (const auto& f : Faelle)
        EXPECT_EQ(RechnungAusZustandMoeglich(QString::fromUtf8(f.Zustand)), f.Erlaubt) << f.Zustand;
    EXPECT_EQ(RechnungFrage(),
              u"Möchten Sie jetzt aus diesem Auftrag eine Rechnung erzeugen?\r\n(Rechnungen können nicht gelöscht werden)."_s);
    // A stored link of 0 links nothing.
    EXPECT_EQ(VerknuepfteID(QVariant()), std::nullopt);
    EXPECT_EQ(VerknuepfteID(0), std::nullopt);
    EXPECT_EQ(VerknuepfteID(u""_s), std::nullopt);
    EXPECT_EQ(VerknuepfteID(17), 17);
}

// Writes quotes and follows them through the conversions: AuftragErzeugen makes the AUFTRAG rows
// from ANGEBOT, and RechnungAusAuftragErzeugen makes the DEBRECH rows from the order. Results are
// read back from the tables rather than taken from the return value, which carries only outcome,
// message and new ID. Angebot numbers labour lines backwards, so expected texts and prices appear
// in the reverse of the order in which a test lists them.
class UmwandlungAuftrag : public UmwandlungTest {
protected:
    // Writes a quote that is ready for conversion. Kopf takes column names without prefix. Labour
    // lines get the numbers 10 * (size - i): three entries are stored as 30, 20 and 10, so the
    // last entry of the list is the first line of the document.
    void Angebot(qint64 id, const TFelder& Kopf, const QList<Arbeit>& Arbeiten, int Materialzeilen,
                 double Stundenlohn = 60)
    {
        TFelder k{{u"ANG_ID"_s, id},
                  {u"ANG_Kunde_ID"_s, 4711},
                  {u"ANG_BasisStundenlohnBrutto"_s, Stundenlohn},
                  {u"ANG_Arbeiten_UStProzent"_s, 19.0},
                  {u"ANG_Arbeiten_UStBezeichnung"_s, u"voll"_s},
                  {u"ANG_Bereich"_s, u"Werkstatt"_s},
                  {u"ANG_Zustand"_s, u"angenommen"_s}};
        Einfuegen(u"ANGEBOT"_s, k + MitPraefix(u"ANG_"_s, Kopf));
        // Stored out of order and with gaps: the order numbers its lines from 1 in line order.
        for (int i = 0; i < Arbeiten.size(); ++i)
            Einfuegen(u"ANGEBOTARBEITEN"_s, {{u"ANGA_AuftragID"_s, id},
                                             {u"ANGA_Zeile"_s, 10 * (Arbeiten.size() - i)},
                                             {u"ANGA_Text"_s, QString::fromUtf8(Arbeiten[i].Text)},
                                             {u"ANGA_Sekunden"_s, Arbeiten[i].Sekunden},
                                             {u"ANGA_Hebesatz"_s, Arbeiten[i].Hebesatz},
                                             {u"ANGA_Festpreis"_s, Arbeiten[i].Festpreis},
                                             {u"ANGA_Ebene1"_s, u"Bremsen"_s},
                                             {u"ANGA_Ebene2"_s, u"Scheibe"_s},
                                             {u"ANGA_Ebene3"_s, QString::fromUtf8(Arbeiten[i].Text)}});
        // Material lines are numbered 3, 6 and so on. Only the first has an article (77) and the
        // unit "Paar", which gives the tests one line with article data and one without. The
        // internal note is there to show that it is not carried over.
        for (int z = 1; z <= Materialzeilen; ++z)
            Einfuegen(u"ANGEBOTMATERIAL"_s, {{u"ANGM_AuftragID"_s, id},
                                             {u"ANGM_Zeile"_s, z * 3},
                                             {u"ANGM_Text1"_s, u"Schlauch %1"_s.arg(z)},
                                             {u"ANGM_InfoIntern"_s, u"nur intern"_s},
                                             {u"ANGM_Menge"_s, 3.0},
                                             {u"ANGM_Einheit"_s, z == 1 ? QVariant(u"Paar"_s) : QVariant(u""_s)},
                                             {u"ANGM_Brutto_1Einheit"_s, 11.90},
                                             {u"ANGM_Brutto_Aufpreis"_s, 2.38},
                                             {u"ANGM_AufpreisTyp"_s, u"Stück"_s},
                                             {u"ANGM_USt_Bezeichnung"_s, u"voll"_s},
                                             {u"ANGM_USt_USt_ProzentZahl"_s, 19.0},
                                             {u"ANGM_ArtikelID"_s, z == 1 ? QVariant(77) : QVariant()}});
    }
    void Auftrag(qint64 id, const QString& Zustand, const TFelder& Kopf = {})
    {
        Einfuegen(u"AUFTRAG"_s, TFelder{{u"WSA_ID"_s, id},
                                        {u"WSA_Zustand"_s, Zustand},
                                        {u"WSA_Kunde_ID"_s, 815},
                                        {u"WSA_BasisStundenlohnBrutto"_s, 50.0},
                                        {u"WSA_Arbeiten_UStProzent"_s, 19.0},
                                        {u"WSA_Bereich"_s, u"Werkstatt"_s}}
                                    + MitPraefix(u"WSA_"_s, Kopf));
    }
    // The labour lines of a document as the amount rules read them, in line order.
    QList<TArbeitszeile> Arbeitszeilen(const QString& Tabelle, const QString& p, qint64 id)
    {
        QList<TArbeitszeile> r;
        // The first arg call fills %1 and %2 together, and the second puts the ID in for %3. %1 is
        // the column prefix and is replaced wherever it occurs.
        auto q = SQLAbfrageOeffnen(u"SELECT \"%1Sekunden\", \"%1Hebesatz\", \"%1Festpreis\" FROM %2 "
                                   u"WHERE \"%1AuftragID\" = %3 ORDER BY \"%1Zeile\""_s.arg(p, Tabelle).arg(id));
        // Opt and Ganz keep NULL as an empty optional. Turning it into 0 would make a line without
        // a fixed price look like one that costs nothing.
        auto Opt = [](const QVariant& v) { return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble()); };
        auto Ganz = [](const QVariant& v) { return v.isNull() ? std::nullopt : std::optional<qint64>(v.toLongLong()); };
        for (; !q->eof(); q->next())
            r << TArbeitszeile{Ganz(q->field(0)->value()), Ganz(q->field(1)->value()), Opt(q->field(2)->value())};
        return r;
    }
    // Returns the first column of the statement as text, one entry per row. NULL becomes "<leer>",
    // so it cannot be mistaken for an empty string. No row at all gives an empty list.
    QStringList Spalte(const QString& SQL)
    {
        QStringList r;
        for (auto q = SQLAbfrageOeffnen(SQL); !q->eof(); q->next())
            r << (q->field(0)->value().isNull() ? u"<leer>"_s : q->field(0)->value().toString());
        return r;
    }
};

// Converts four quotes in the same database and reads back head, lines and links of each. The
// later rounds thus also show that a new order takes only the lines of its own quote.
TEST_F(UmwandlungAuftrag, QuoteBecomesOrderWithAddressLinesAndLinks)
{
    // Sets how the order's own number is composed. The check on WSA_EigeneAuftragsNr below expects
    // exactly this pattern.
    Format(SchluesselAuftragsnrFormat, u"Jahrl + Nr (1. im Jahr=1) + Herkunft + Herkunfts-Nr"_s);
    // One line for each way of pricing: by time, by fixed price, and by time with a percentage.
    const QList<Arbeit> Drei{{90, {}, {}, "Schlauch wechseln"},
                             {600, {}, 12.5, "Bremse entlüften"},
                             {90, 150, {}, "Kette kürzen"}};
    struct Fall {
        const char* Name;
        TFelder Kopf;
        QList<Arbeit> Arbeiten;
        int Material;
        const char *Vorname, *Name_, *Ort;
    };
    // Vorname, Name_ and Ort are what the order's customer fields must contain. The last quote has
    // no address at all, so NULL has to stay NULL there.
    const Fall Faelle[] = {
        {"Rechnungsadresse gefüllt", KundenAdresse + RgAdresse, {{60, {}, {}, "Durchsicht"}}, 1, "Rad & Tat",
         "Meier GmbH", "Köln"},
        {"Rechnungsnamen nur Leerzeichen", KundenAdresse + RgNamenLeer, {}, 0, "Eva", "Berg", "Bonn"},
        {"drei Arbeitszeilen", KundenAdresse, Drei, 2, "Eva", "Berg", "Bonn"},
        {"ohne Zeilen", {}, {}, 0, "<leer>", "<leer>", "<leer>"},
    };
    // Counted up before use, so the quotes get the IDs 101 to 104.
    qint64 AngebotID = 100;
    int Nr = 0;
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        Angebot(++AngebotID, f.Kopf, f.Arbeiten, f.Material);
        QList<int> Schritte;
        // Collects each reported step. The total must be the same in every call, and the steps
        // must arrive as 1 to 5 without gaps or repeats.
        const TUmwandlungErgebnis r = AuftragErzeugen(AngebotID, [&](int s, int n) {
            EXPECT_EQ(n, UmwandlungSchritte);
            Schritte << s;
        });
        // Without a new order there is no NeueID, and the conditions built from it below would
        // select nothing useful.
        ASSERT_EQ(r.Ergebnis, Art::Erzeugt) << r.Meldung.toStdString();
        EXPECT_TRUE(r.Meldung.isEmpty());
        EXPECT_EQ(Schritte, (QList<int>{1, 2, 3, 4, 5}));
        const QString Kopf = u"\"WSA_ID\" = %1"_s.arg(r.NeueID);
        const QString Zeilen = u"\"WSAM_AuftragID\" = %1"_s.arg(r.NeueID);
        const QString Arbeiten = u"\"WSAA_AuftragID\" = %1"_s.arg(r.NeueID);

        // Both links.
        EXPECT_EQ(Wert(u"ANGEBOT"_s, u"ANG_AuftragsID"_s, u"\"ANG_ID\" = %1"_s.arg(AngebotID)).toLongLong(), r.NeueID);
        // The way back: the quote names its order, and the order names its quote.
        EXPECT_EQ(Wert(u"AUFTRAG"_s, u"WSA_AngebotsID"_s, Kopf).toLongLong(), AngebotID);
        // The head.
        const QStringList Adresse = Spalte(u"SELECT \"WSA_Kunde_Vorname\" FROM AUFTRAG WHERE "_s + Kopf)
                                    + Spalte(u"SELECT \"WSA_Kunde_Name\" FROM AUFTRAG WHERE "_s + Kopf)
                                    + Spalte(u"SELECT \"WSA_Kunde_Ort\" FROM AUFTRAG WHERE "_s + Kopf)
                                    + Spalte(u"SELECT \"WSA_Kunde_RgName1\" FROM AUFTRAG WHERE "_s + Kopf)
                                    + Spalte(u"SELECT \"WSA_Kunde_RgOrt\" FROM AUFTRAG WHERE "_s + Kopf);
        // The last two entries are the order's own billing fields. They stay NULL even where the
        // quote had a billing address, because that address has already moved into the customer
        // fields.
        EXPECT_EQ(Adresse, (QStringList{QString::fromUtf8(f.Vorname), QString::fromUtf8(f.Name_),
                                        QString::fromUtf8(f.Ort), u"<leer>"_s, u"<leer>"_s}));
        // The state does not come from the quote, which is "angenommen". A new order starts
        // afresh.
        EXPECT_EQ(Wert(u"AUFTRAG"_s, u"WSA_Zustand"_s, Kopf).toString(), u"angelegt"_s);
        EXPECT_EQ(Wert(u"AUFTRAG"_s, u"WSA_Kunde_ID"_s, Kopf).toInt(), 4711);
        EXPECT_EQ(Wert(u"AUFTRAG"_s, u"WSA_Bereich"_s, Kopf).toString(), u"Werkstatt"_s);
        EXPECT_EQ(Wert(u"AUFTRAG"_s, u"WSA_Arbeiten_UStProzent"_s, Kopf).toDouble(), 19.0);
        EXPECT_EQ(Wert(u"AUFTRAG"_s, u"WSA_created_User"_s, Kopf).toString(), u"werkstatt"_s);
        EXPECT_EQ(Wert(u"AUFTRAG"_s, u"WSA_created_DT"_s, Kopf).toDouble(), Heute + 0.4);
        // For the first quote this gives "2026-1 / AN-101": the year, the first number of that
        // year, and the quote as origin. Nr counts along with the rounds, so a skipped or repeated
        // number shows up.
        EXPECT_EQ(Wert(u"AUFTRAG"_s, u"WSA_EigeneAuftragsNr"_s, Kopf).toString(),
                  u"2026-%1 / AN-%2"_s.arg(++Nr).arg(AngebotID));
        EXPECT_TRUE(Wert(u"AUFTRAG"_s, u"WSA_LastChange_DT"_s, Kopf).isNull());

        // Lines numbered from 1 in the quote's line order; labour lines keep what prices them.
        QStringList ErwarteteNr, ErwarteteTexte;
        for (int i = 1; i <= f.Arbeiten.size(); ++i)
            ErwarteteNr << QString::number(i);
        for (int i = f.Arbeiten.size() - 1; i >= 0; --i)
            ErwarteteTexte << QString::fromUtf8(f.Arbeiten[i].Text);
        EXPECT_EQ(Spalte(u"SELECT \"WSAA_Zeile\" FROM AUFTRAGARBEITEN WHERE "_s + Arbeiten + u" ORDER BY 1"_s),
                  ErwarteteNr);
        EXPECT_EQ(Spalte(u"SELECT \"WSAA_Text\" FROM AUFTRAGARBEITEN WHERE "_s + Arbeiten
                         + u" ORDER BY \"WSAA_Zeile\""_s),
                  ErwarteteTexte);
        // Angebot writes the line's text into the third level as well, so the same list is
        // expected here.
        EXPECT_EQ(Spalte(u"SELECT \"WSAA_Ebene3\" FROM AUFTRAGARBEITEN WHERE "_s + Arbeiten
                         + u" ORDER BY \"WSAA_Zeile\""_s),
                  ErwarteteTexte);
        EXPECT_EQ(Anzahl(u"AUFTRAGMATERIAL"_s, Zeilen), f.Material);
        if (f.Material > 0) {
            // An empty unit stays empty (the order reads it as "Stück"); the internal note stays behind.
            EXPECT_EQ(Spalte(u"SELECT \"WSAM_Einheit\" FROM AUFTRAGMATERIAL WHERE "_s + Zeilen
                             + u" ORDER BY \"WSAM_Zeile\""_s),
                      (QStringList{u"Paar"_s, u"<leer>"_s}.mid(0, f.Material)));
            // The quote had a note on each of its material lines, so a single copied one would be
            // counted.
            EXPECT_EQ(Anzahl(u"AUFTRAGMATERIAL"_s, Zeilen + u" AND \"WSAM_InfoIntern\" IS NOT NULL"_s), 0);
            // The database compares quantity, price, surcharge and tax together. A line that lost
            // just one of them is missing from the count.
            EXPECT_EQ(Anzahl(u"AUFTRAGMATERIAL"_s,
                             Zeilen + u" AND \"WSAM_Menge\" = 3 AND \"WSAM_Brutto_1Einheit\" = 11.9 AND "
                                      u"\"WSAM_Brutto_Aufpreis\" = 2.38 AND \"WSAM_USt_USt_ProzentZahl\" = 19"_s),
                      f.Material);
            EXPECT_EQ(Spalte(u"SELECT \"WSAM_Zeile\" FROM AUFTRAGMATERIAL WHERE "_s + Zeilen + u" ORDER BY 1"_s),
                      (QStringList{u"1"_s, u"2"_s}.mid(0, f.Material)));
        }
    }
}

// Converts a quote once and then tries again with the same ID and with IDs that lead to no quote.
// The refused calls must leave tables and links as the first conversion left them.
TEST_F(UmwandlungAuftrag, SecondConversionAndMissingSourceWriteNothing)
{
    Angebot(7, KundenAdresse, {{60, {}, {}, "Durchsicht"}}, 1);
    const TUmwandlungErgebnis Erster = AuftragErzeugen(7);
    ASSERT_EQ(Erster.Ergebnis, Art::Erzeugt);
    struct Fall {
        qint64 ID;
        Art Erwartet;
        QString Meldung;
    };
    // An existing order is named in the message, so the user can find it. An ID of 0, a negative
    // one and an unknown one are passed over without any message.
    const Fall Faelle[] = {
        {7, Art::BereitsErzeugt,
         u"Aus diesem Angebot wurde bereits ein Auftrag mit der ID (Auftragsnummer)  %1  erzeugt."_s.arg(Erster.NeueID)},
        {0, Art::NichtsZuTun, {}},
        {-3, Art::NichtsZuTun, {}},
        {8, Art::NichtsZuTun, {}}, // no such quote
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.ID);
        int Schritte = 0;
        const TUmwandlungErgebnis r = AuftragErzeugen(f.ID, [&](int, int) { ++Schritte; });
        EXPECT_EQ(r.Ergebnis, f.Erwartet);
        EXPECT_EQ(r.Meldung, f.Meldung);
        // A refusal has to come before the first step is reported, otherwise a progress display
        // would start for nothing.
        EXPECT_EQ(Schritte, 0);
        // The one row in each table belongs to the first conversion.
        EXPECT_EQ(Anzahl(u"AUFTRAG"_s), 1);
        EXPECT_EQ(Anzahl(u"AUFTRAGARBEITEN"_s), 1);
        EXPECT_EQ(Anzahl(u"AUFTRAGMATERIAL"_s), 1);
    }
    // The quote still points to the first order.
    EXPECT_EQ(Wert(u"ANGEBOT"_s, u"ANG_AuftragsID"_s, u"\"ANG_ID\" = 7"_s).toLongLong(), Erster.NeueID);
}

// Takes an order in each state to the invoice step. Refused states must leave no trace. Allowed
// ones must give a complete invoice, which cannot be made a second time.
TEST_F(UmwandlungAuftrag, OrderBecomesInvoiceOnlyInTheStatesThatAllowIt)
{
    // This is the article that Angebot enters in its first material line. The invoice is expected
    // to show its numbers and maker.
    Einfuegen(u"ARTIKEL"_s, {{u"ART_ID"_s, 77}, {u"ART_EigeneNr"_s, u"S-26"_s},
                             {u"ART_OriginalNr"_s, u"SV-13"_s}, {u"ART_Hersteller"_s, u"Schwalbe"_s}});
    const QString Abgelehnt =
        u"Sie können eine Rechnung erzeugen wenn der Zustand des Auftrags  OK abholbereit  oder  ERLEDIGT  oder  "
        u"GEBUCHT  ist."_s;
    struct Fall {
        const char* Zustand;
        TFelder Kopf;
        bool Erlaubt;
        const char *Name1, *Name2, *Ort;
    };
    // The names stay empty in the refused rows because the loop ends before they are read. "OK
    // abholbereit x" shows that a state which merely begins correctly is not enough.
    const Fall Faelle[] = {
        {"angelegt", KundenAdresse, false, "", "", ""},
        {"", KundenAdresse, false, "", "", ""},
        {"OK abholbereit x", KundenAdresse, false, "", "", ""},
        {" ok abholbereit ", KundenAdresse + RgAdresse, true, "Rad & Tat", "Meier GmbH", "Köln"},
        {"ERLEDIGT", KundenAdresse + RgNamenLeer, true, "Eva", "Berg", "Bonn"},
        {"gebucht", KundenAdresse, true, "Eva", "Berg", "Bonn"},
    };
    qint64 id = 0;
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Zustand);
        // The order comes from a quote, so that it has lines as a conversion writes them.
        Angebot(++id, f.Kopf, {{90, {}, {}, "Schlauch wechseln"}, {60, {}, 7.5, "Ventil"}}, 2, 50);
        const TUmwandlungErgebnis a = AuftragErzeugen(id);
        ASSERT_EQ(a.Ergebnis, Art::Erzeugt);
        // A converted order is always "angelegt" at first, so the state to be tested is written
        // directly into the table.
        db_->exec(u"UPDATE AUFTRAG SET \"WSA_Zustand\" = '%1' WHERE \"WSA_ID\" = %2"_s.arg(
            QString::fromUtf8(f.Zustand)).arg(a.NeueID));
        // Counted anew in each round, so the check does not depend on invoices from other rounds.
        const int Vorher = Anzahl(u"DEBRECHHEAD"_s);
        const TUmwandlungErgebnis r = RechnungAusAuftragErzeugen(a.NeueID);
        if (!f.Erlaubt) {
            EXPECT_EQ(r.Ergebnis, Art::ZustandFalsch);
            EXPECT_EQ(r.Meldung, Abgelehnt);
            EXPECT_EQ(Anzahl(u"DEBRECHHEAD"_s), Vorher);
            // The order must not point to an invoice that was never made.
            EXPECT_TRUE(Wert(u"AUFTRAG"_s, u"WSA_RechnungsID"_s, u"\"WSA_ID\" = %1"_s.arg(a.NeueID)).isNull());
            continue;
        }
        ASSERT_EQ(r.Ergebnis, Art::Erzeugt) << r.Meldung.toStdString();
        const QString Kopf = u"\"DRH_ID\" = %1"_s.arg(r.NeueID);
        EXPECT_EQ(Wert(u"AUFTRAG"_s, u"WSA_RechnungsID"_s, u"\"WSA_ID\" = %1"_s.arg(a.NeueID)).toLongLong(), r.NeueID);
        EXPECT_EQ(Wert(u"DEBRECHHEAD"_s, u"DRH_Herkunft_ID"_s, Kopf).toLongLong(), a.NeueID);
        EXPECT_EQ(Wert(u"DEBRECHHEAD"_s, u"DRH_Herkunft_Bereich"_s, Kopf).toString(), u"Auftrag"_s);
        EXPECT_EQ(Wert(u"DEBRECHHEAD"_s, u"DRH_Zustand"_s, Kopf).toString(), u"angelegt"_s);
        // The invoice date is the bare value of Heute, while the creation stamp below also has the
        // fraction 0.4.
        EXPECT_EQ(Wert(u"DEBRECHHEAD"_s, u"DRH_Rechnungsdatum"_s, Kopf).toDouble(), Heute);
        EXPECT_EQ(Wert(u"DEBRECHHEAD"_s, u"DRH_created_DT"_s, Kopf).toDouble(), Heute + 0.4);
        EXPECT_EQ(Wert(u"DEBRECHHEAD"_s, u"DRH_Rechnung_ArbeitUSTprozent"_s, Kopf).toDouble(), 19.0);
        EXPECT_EQ(Wert(u"DEBRECHHEAD"_s, u"DRH_Kunde_ID"_s, Kopf).toInt(), 4711);
        // The invoice has two name lines and no first name, so "Eva" goes into the first and
        // "Berg" into the second. A billing address was already moved into these fields when the
        // order was made.
        EXPECT_EQ(Wert(u"DEBRECHHEAD"_s, u"DRH_Kunde_Name1"_s, Kopf).toString(), QString::fromUtf8(f.Name1));
        EXPECT_EQ(Wert(u"DEBRECHHEAD"_s, u"DRH_Kunde_Name2"_s, Kopf).toString(), QString::fromUtf8(f.Name2));
        EXPECT_EQ(Wert(u"DEBRECHHEAD"_s, u"DRH_Kunde_Ort"_s, Kopf).toString(), QString::fromUtf8(f.Ort));
        // The material lines, with what the order shows of their article.
        const QString Zeilen = u"\"DRL_Head_Nr\" = %1"_s.arg(r.NeueID);
        EXPECT_EQ(Spalte(u"SELECT \"DRL_Zeile\" FROM DEBRECHLINE WHERE "_s + Zeilen + u" ORDER BY 1"_s),
                  (QStringList{u"1"_s, u"2"_s}));
        // In SQL, joining text with NULL gives NULL. The second line has no article, so its whole
        // expression is NULL and appears as "<leer>".
        EXPECT_EQ(Spalte(u"SELECT \"DRL_ArtNr_Eigen\" || '/' || \"DRL_ArtNr_Hersteller\" || '/' || \"DRL_Hersteller\" "
                         u"FROM DEBRECHLINE WHERE "_s + Zeilen + u" ORDER BY \"DRL_Zeile\""_s),
                  (QStringList{u"S-26/SV-13/Schwalbe"_s, u"<leer>"_s}));
        // The second line is "<leer>" here for the same reason: its article ID is NULL.
        EXPECT_EQ(Spalte(u"SELECT \"DRL_Text1\" || ' ' || \"DRL_Art_ID\" || ' ' || \"DRL_Einheit\" "
                         u"FROM DEBRECHLINE WHERE "_s + Zeilen + u" ORDER BY \"DRL_Zeile\""_s),
                  (QStringList{u"Schlauch 1 77 Paar"_s, u"<leer>"_s}));
        EXPECT_EQ(Anzahl(u"DEBRECHLINE"_s, Zeilen + u" AND \"DRL_Menge\" = 3 AND \"DRL_Brutto_1Einheit\" = 11.9 AND "
                                                     u"\"DRL_Brutto_Aufpreis\" = 2.38 AND \"DRL_USt_ProzentZahl\" = 19 "
                                                     u"AND \"DRL_AufpreisTyp\" = 'Stück'"_s),
                  2);
        // Labour lines in the order's line order, priced at the order's rate.
        const QString Arbeiten = u"FROM DEBRECHARBEITEN WHERE \"DRA_Head_Nr\" = %1 ORDER BY \"DRA_Zeile\""_s.arg(r.NeueID);
        EXPECT_EQ(Spalte(u"SELECT \"DRA_Zeile\" || ' ' || \"DRA_Text\" "_s + Arbeiten),
                  (QStringList{u"1 Ventil"_s, u"2 Schlauch wechseln"_s}));
        const QStringList Brutto = Spalte(u"SELECT \"DRA_Brutto\" "_s + Arbeiten);
        ASSERT_EQ(Brutto.size(), 2);
        EXPECT_EQ(Brutto[0].toDouble(), 7.5);
        // 90 seconds at 50 per hour: 90 / 3600 * 50 = 1.25. The 7.5 above is the fixed price,
        // which ignores the 60 seconds of that line.
        EXPECT_EQ(Brutto[1].toDouble(), 1.25);

        // The state would still allow an invoice, so only the link to the first one can stop the
        // second.
        const TUmwandlungErgebnis Nochmal = RechnungAusAuftragErzeugen(a.NeueID);
        EXPECT_EQ(Nochmal.Ergebnis, Art::BereitsErzeugt);
        EXPECT_EQ(Nochmal.Meldung,
                  u"Aus diesem Auftrag wurde bereits eine Rechnung mit der ID (Rechnungsnummer)  %1  erzeugt."_s.arg(
                      r.NeueID));
    }
    EXPECT_EQ(RechnungAusAuftragErzeugen(9999).Ergebnis, Art::NichtsZuTun);
    EXPECT_EQ(RechnungAusAuftragErzeugen(0).Ergebnis, Art::NichtsZuTun);
}

// The labour of a quote costs the same in the order made from it and in the invoice made from
// that order: for time-based lines, fixed prices, percentages and a fixed price of 0.
TEST_F(UmwandlungAuftrag, LabourCostsTheSameInQuoteOrderAndInvoice)
{
    // Mixes NULL and 0 on purpose: no fixed price next to one of 0, and no percentage next to one
    // of 0 and one of 100. A conversion that confuses them would change a price.
    const QList<Arbeit> Zeilen{{90, {}, {}, "90 s"},           {100, {}, {}, "100 s"},
                               {600, {}, 12.34, "Festpreis"},  {1800, {}, 0.0, "Festpreis 0"},
                               {90, 150, {}, "Hebesatz 150"},  {90, 100, {}, "Hebesatz 100"},
                               {3700, 0, {}, "Hebesatz 0"},    {45, 80, {}, "Hebesatz 80"}};
    // A rate of 57.5 makes amounts with fractions of a cent, so rounding differences between the
    // documents would show.
    Angebot(1, KundenAdresse, Zeilen, 0, 57.5);
    const TUmwandlungErgebnis a = AuftragErzeugen(1);
    ASSERT_EQ(a.Ergebnis, Art::Erzeugt);
    db_->exec(u"UPDATE AUFTRAG SET \"WSA_Zustand\" = 'OK abholbereit' WHERE \"WSA_ID\" = %1"_s.arg(a.NeueID));
    const TUmwandlungErgebnis r = RechnungAusAuftragErzeugen(a.NeueID);
    ASSERT_EQ(r.Ergebnis, Art::Erzeugt);

    // From here on Angebot is this list and hides the fixture's method, so a further quote would
    // have to be written above. The three lists are read in line order, so the same index means
    // the same line in each, although the quote counts from 10 to 80 and the others from 1 to 8.
    const QList<TArbeitszeile> Angebot = Arbeitszeilen(u"ANGEBOTARBEITEN"_s, u"ANGA_"_s, 1);
    const QList<TArbeitszeile> Auftrag = Arbeitszeilen(u"AUFTRAGARBEITEN"_s, u"WSAA_"_s, a.NeueID);
    // Read back from the order instead of using 57.5 again, so a rate lost in the conversion
    // changes the prices below.
    const double AuftragLohn = Wert(u"AUFTRAG"_s, u"WSA_BasisStundenlohnBrutto"_s,
                                    u"\"WSA_ID\" = %1"_s.arg(a.NeueID)).toDouble();
    const QStringList Rechnung = Spalte(u"SELECT \"DRA_Brutto\" FROM DEBRECHARBEITEN WHERE \"DRA_Head_Nr\" = %1 "
                                        u"ORDER BY \"DRA_Zeile\""_s.arg(r.NeueID));
    // The loop uses one index for all lists, so their sizes must agree before it starts.
    ASSERT_EQ(Angebot.size(), Zeilen.size());
    ASSERT_EQ(Auftrag.size(), Zeilen.size());
    ASSERT_EQ(Rechnung.size(), Zeilen.size());
    double Summe = 0;
    for (int i = 0; i < Zeilen.size(); ++i) {
        SCOPED_TRACE(i);
        // The quote's price is the yardstick. The order is calculated anew from its stored line,
        // while the invoice must already hold the finished amount.
        const double Preis = ArbeitszeileBerechnen(Angebot[i], 57.5).PreisBrutto;
        EXPECT_EQ(ArbeitszeileBerechnen(Auftrag[i], AuftragLohn).PreisBrutto, Preis);
        EXPECT_EQ(Rechnung[i].toDouble(), Preis);
        Summe += Preis;
    }
    // The quote's first line above, stored with the highest line number: 90 s at 57,50 per hour
    // are 1,5 minutes, 1,4375 rounded to cents.
    EXPECT_EQ(Rechnung.last().toDouble(), 1.44);
    // The document totals from the exact time agree as well.
    const TArbeitenSummen AN = ArbeitenBerechnen_AusDB(TBelegArt::Angebot, 1);
    // Calculated for the whole document from the database, separately from the line prices above.
    const TArbeitenSummen AU = ArbeitenBerechnen_AusDB(TBelegArt::Auftrag, a.NeueID);
    EXPECT_EQ(AU.Brutto, AN.Brutto);
    EXPECT_EQ(AU.Netto, AN.Netto);
    EXPECT_EQ(AU.Sekunden, AN.Sekunden);
    // Summe adds eight prices rounded to cents, the total comes from the exact time. Eight lines
    // can differ by half a cent each, 0.04 together, so 0.05 leaves room for rounding but not for
    // a wrong line.
    EXPECT_NEAR(Summe, AN.Brutto, 0.05);
}

} // namespace
} // namespace korv::test
