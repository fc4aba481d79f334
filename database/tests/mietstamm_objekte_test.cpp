// Rental objects and groups: one standard object, the short name of an object in a group and of
// a group (written into its direct members only), a group placed into itself at any depth
// refused while a chain is accepted, the shop's own serial numbers unique, one extra price line
// per object and tour, the designation by key, and the searches over serial numbers with their
// text bound and any number of hits.
#include "database/queries/MietstammdatenObjektAbfragen.h"

#include "database/tests/mietstamm_fixture.h"
#include "database/tests/query_rows.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// The rule is tested as a function of values: the stored standard object is handed in as an
// optional, so no database is needed here. PruefungenGegenGespeicherte checks the same rule
// against stored rows.
TEST(Mietobjekte, Standardobjekt)
{
    // Keins stays empty and stands for a table without a standard object yet. Kanu carries ID 4,
    // the number that decides below whether the record being saved is the present holder itself.
    const std::optional<TMietobjektKurz> Keins, Kanu = TMietobjektKurz{4, u"Kanu"_s};
    // The text is compared as a whole, including the \r\n breaks and the holder's designation at
    // the end, so a changed wording in the rule has to be changed here too.
    const QString Meldung = u"Es darf maximal EINEN Datensatz geben mit der Eigenschaft: Ist Standard.\r\nBitte "
                            u"entfernen Sie diesen Wert also zunächst aus den anderen Datensätzen.\r\n\r\nBisheriges "
                            u"Standard-Mietobjekt ist: Kanu"_s;
    // New records carry EigeneID 0 because they have no key yet. Erlaubt also decides which
    // message is expected: an empty one when allowed, the full text when refused.
    struct {
        const char* Fall;
        bool Gesetzt, Neu;
        int EigeneID;
        std::optional<TMietobjektKurz> Aktuelles;
        bool Erlaubt;
    } Faelle[] = {
        {"erstes neu", true, true, 0, Keins, true},
        {"erstes geändert", true, false, 7, Keins, true},
        {"zweites neu", true, true, 0, Kanu, false},
        {"zweites geändert", true, false, 7, Kanu, false},
        {"dasselbe geändert", true, false, 4, Kanu, true},
        {"nicht gesetzt", false, true, 0, Kanu, true},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Fall);
        // Own ID 7 against holder 4 is refused, own ID 4 against holder 4 is the same record and
        // passes. Without the flag set the holder does not matter at all.
        const TRegelAntwort a = StandardobjektPruefen(f.Gesetzt, f.Neu, f.EigeneID, f.Aktuelles);
        EXPECT_EQ(a.Erlaubt, f.Erlaubt);
        EXPECT_EQ(S(a.Meldung), f.Erlaubt ? "" : S(Meldung));
    }
}

// The check climbs from the chosen group to its parent and on, until it meets the record itself, a
// group it has already passed, or the top. The cases cover these ends and the separate comparison
// by name.
TEST(Mietobjekte, GruppeInSichSelbst)
{
    // 1 Boote (top) > 2 Kanus > 3 Zweier > 4 Kanu 1; 5 and 6 already point at each other.
    const std::map<int, TGruppenglied> Zeilen = {
        {1, {{1, u"Boote"_s}, std::nullopt}}, {2, {{2, u"Kanus"_s}, 1}}, {3, {{3, u"Zweier"_s}, 2}},
        {4, {{4, u"Kanu 1"_s}, 3}},           {5, {{5, u"Alt A"_s}, 6}}, {6, {{6, u"Alt B"_s}, 5}},
    };
    // Stands in for the database: the rule gets this reader and fetches one parent at a time
    // through it. An unknown ID gives an empty optional.
    const auto Lesen = [&](int ID) -> std::optional<TGruppenglied> {
        const auto it = Zeilen.find(ID);
        return it == Zeilen.end() ? std::nullopt : std::optional(it->second);
    };
    // In the message @1 is the record being saved, @2 the group chosen for it and @3 the place
    // where the loop closes. @3 need not be the record: Kanu 1 put into 5 climbs 5, 6, 5, so the
    // loop closes at Alt A.
    const QString Schleife = u"Bitte ändern Sie die übergeordneten Gruppen von Objekten.\r\nDas Objekt \"@1\" führt "
                             u"über die übergeordnete Gruppe \"@2\" beim Objekt \"@3\" in eine Endlosschleife."_s;
    // An empty Meldung means the case is allowed. In "Gruppe in sich selbst" the record has the
    // unsaved name Dreier while the stored row 3 is still Zweier, which shows that @1 and @3 come
    // from the record and @2 from the stored group. The last case has ID 0, so only the names can
    // match: " kanus " equals "Kanus" without blanks and case.
    struct {
        const char* Fall;
        TMietobjektKurz Datensatz;
        bool Neu;
        int Gruppe;
        QString Meldung;
    } Faelle[] = {
        {"Kette ohne Kreis", {4, u"Kanu 1"_s}, false, 3, {}},
        {"neues Objekt in tiefer Gruppe", {0, u"Kanu 2"_s}, true, 3, {}},
        {"Gruppe unter ihr eigenes Enkelkind", {1, u"Boote"_s}, false, 3,
         QString(Schleife).replace(u"@1"_s, u"ID: 1  Boote"_s).replace(u"@2"_s, u"ID: 3  Zweier"_s).replace(u"@3"_s, u"ID: 1  Boote"_s)},
        {"Gruppe unter ihr Kind", {2, u"Kanus"_s}, false, 3,
         QString(Schleife).replace(u"@1"_s, u"ID: 2  Kanus"_s).replace(u"@2"_s, u"ID: 3  Zweier"_s).replace(u"@3"_s, u"ID: 2  Kanus"_s)},
        {"Gruppe in sich selbst", {3, u"Dreier"_s}, false, 3,
         QString(Schleife).replace(u"@1"_s, u"ID: 3  Dreier"_s).replace(u"@2"_s, u"ID: 3  Zweier"_s).replace(u"@3"_s, u"ID: 3  Dreier"_s)},
        {"gespeicherter Kreis oberhalb", {4, u"Kanu 1"_s}, false, 5,
         QString(Schleife).replace(u"@1"_s, u"ID: 4  Kanu 1"_s).replace(u"@2"_s, u"ID: 5  Alt A"_s).replace(u"@3"_s, u"ID: 5  Alt A"_s)},
        {"gleichnamige Gruppe", {0, u" kanus "_s}, true, 2,
         u"Eine Gruppe oder Objekt kann nicht in sich selbst (gleichnamige Gruppe) enthalten sein."_s},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Fall);
        // The group is dereferenced without a check, so each Gruppe in the table above must be an
        // ID that exists in Zeilen. Its parents are then fetched by the rule through Lesen.
        const TRegelAntwort a = GruppeInSichSelbstEnthalten(f.Datensatz, f.Neu, *Lesen(f.Gruppe), Lesen);
        EXPECT_EQ(a.Erlaubt, f.Meldung.isEmpty());
        EXPECT_EQ(S(a.Meldung), S(f.Meldung));
    }
}

// The order line's object list: groups by name, each with its objects ascending behind it; objects
// without a known group in front (ascending) or, with the setting, at the end (descending).
TEST(Mietobjekte, AuftragsObjektliste)
{
    // The last value is the ID of the group a row belongs to, 0 for none. Unterkanus lies in
    // Kanus, yet the groups are listed flat by name and not nested.
    const QList<TObjektlistenZeile> Gruppen = {{4, u"Boote"_s, 0}, {1, u"Kanus"_s, 0}, {5, u"Unterkanus"_s, 1}};
    // Zelt names group 99, which is not among Gruppen. It must still appear in the list, treated
    // like an object without a group.
    const QList<TObjektlistenZeile> Objekte = {{8, u"Anhänger"_s, 0}, {2, u"Kanu 1"_s, 1}, {7, u"Kanu 2"_s, 1},
                                               {9, u"Kanu 3"_s, 5}, {3, u"Rad"_s, 0}, {6, u"Zelt"_s, 99}};
    // Writes a group as [name:ID] and an object as name:ID, so that one string shows order, kind
    // and key together.
    const auto Text = [](const QList<TMO_Rec>& l) {
        QStringList t;
        for (const TMO_Rec& e : l)
            t << (e.IstGruppe ? u"[%1:%2]"_s : u"%1:%2"_s).arg(e.Bezeichnung).arg(e.ID);
        return t.join(u", "_s).toStdString();
    };
    // Boote has no objects and is listed all the same. Kanu 3 follows Unterkanus, its direct
    // group, and not Kanus.
    EXPECT_EQ(Text(AuftragsObjektliste(Gruppen, Objekte, false)),
              "Anhänger:8, Rad:3, Zelt:6, [Boote:4], [Kanus:1], Kanu 1:2, Kanu 2:7, [Unterkanus:5], Kanu 3:9");
    // The setting reverses only the objects without a known group: Zelt, Rad, Anhänger. Inside the
    // groups the order stays ascending, Kanu 1 before Kanu 2.
    EXPECT_EQ(Text(AuftragsObjektliste(Gruppen, Objekte, true)),
              "[Boote:4], [Kanus:1], Kanu 1:2, Kanu 2:7, [Unterkanus:5], Kanu 3:9, Zelt:6, Rad:3, Anhänger:8");
    EXPECT_EQ(Text(AuftragsObjektliste({}, {}, false)), "");
}

// Three rules as functions of values: an object takes over the short name of its group, a group
// needs a short name of its own, and a serial number belongs to one row.
TEST(Mietobjekte, KurzbezeichnungenUndSeriennummern)
{
    // Blanks and case do not count as a difference, so " kan " in group KAN gives no message.
    EXPECT_EQ(S(ObjektKurzbezeichnung(u" kan "_s, u"KAN"_s).Meldung), "");
    // A different short name is not refused but replaced by the group's, and the message tells the
    // user about the change.
    const TKurzbezeichnung k = ObjektKurzbezeichnung(u"KX"_s, u"KAN"_s);
    EXPECT_EQ(S(k.Kurzbezeichnung), "KAN");
    EXPECT_EQ(S(k.Meldung),
              "Die Kurzbezeichnung muss die gleich wie die der übergeordneten Gruppe sein und wurde deshalb auf \"KAN\" "
              "geändert.");
    // Blanks alone count as no input. The second argument is the group that already holds the
    // short name, empty if there is none.
    EXPECT_EQ(S(GruppenKurzbezeichnungPruefen(u"  "_s, std::nullopt).Meldung), "Bitte geben Sie eine Kurzbezeichnung ein.");
    EXPECT_EQ(S(GruppenKurzbezeichnungPruefen(u"KAN"_s, TMietobjektKurz{9, u"Kajaks"_s}).Meldung),
              "Die Kurzbezeichnung \"KAN\" wird bereits in \"ID: 9  Kajaks\" verwendet.");

    // The holder is object 4 with its row 2. Both numbers together identify a row, since row
    // numbers start again with each object.
    const QList<TSeriennummerInhaber> Inhaber = {{4, 2, u"Kanu 1"_s}};
    const std::string Vergeben = "Die Eigene Seriennummer K-17 ist bereits dem Objekt Kanu 1 zugeordnet.";
    // Object 4 may save its row 2 again with K-17, but its row 3 may not take the same number. An
    // empty number never collides, so many rows can go without one.
    struct {
        const char* Fall;
        const char* Nr;
        bool Neu;
        int Objekt, Zeile;
        QList<TSeriennummerInhaber> Inhaber;
        std::string Meldung;
    } Faelle[] = {
        {"frei", "K-18", true, 5, 0, {}, ""},
        {"neu vergeben", "K-17", true, 5, 0, Inhaber, Vergeben},
        {"eigene Zeile geändert", "K-17", false, 4, 2, Inhaber, ""},
        {"andere Zeile desselben Objekts", "K-17", false, 4, 3, Inhaber, Vergeben},
        {"leer wiederholt", "", true, 5, 0, Inhaber, ""},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Fall);
        EXPECT_EQ(S(EigeneSeriennummerVergeben(QString::fromUtf8(f.Nr), f.Neu, f.Objekt, f.Zeile, f.Inhaber).Meldung),
                  f.Meldung);
    }
}

// A pair of object and standard tour may have one extra price line. The function gets the stored
// price line and the tour the record had before the change as values.
TEST(Mietobjekte, ZusatzPreislinieJeTour)
{
    const TMietobjektKurz Kanu{4, u"Kanu"_s};
    // The @@ is filled by MitPL with the price line already stored, not with the one being
    // entered: a new "Tag" against a stored "Woche" names Woche.
    const std::string Schon = "Sie haben bereits in einem Datensatz dieser Tabelle festgelegt, dass für das Objekt "
                              "\"4 Kanu\" bei der Standardtour \"See\" die Preislinie \"@@\" verwendet werden soll.";
    auto MitPL = [&](const char* PL) { return QString::fromStdString(Schon).replace(u"@@"_s, QString::fromUtf8(PL)).toStdString(); };
    // Gespeichert is the price line found for the pair, empty if there is none. GespeicherteTour
    // matters for changed records: "see" and "See" are the same tour, so the record finding its
    // own stored "Woche" is accepted.
    struct {
        const char* Fall;
        bool Neu;
        const char* PL;
        std::optional<QString> Gespeichert;
        const char* GespeicherteTour;
        std::string Meldung;
        bool Oeffnen;
    } Faelle[] = {
        {"neu, frei", true, "Tag", std::nullopt, "", "", false},
        {"neu, Paar schon da", true, "Tag", u"Woche"_s, "", MitPL("Woche"), false},
        {"ohne Preislinie", true, "", std::nullopt, "", "Bitte geben Sie einen Wert für \"\"Preislinie\"\" ein.", true},
        {"geändert, gleiche Tour", false, "Tag", u"Woche"_s, "see", "", false},
        {"geändert, andere Tour", false, "Tag", std::nullopt, "Fluss", "Sie haben bereits in einem Datensatz dieser "
         "Tabelle festgelegt, dass für das Objekt \"4 Kanu\" bei der Standardtour \"See\" die Preislinie  verwendet "
         "werden soll.", false},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Fall);
        const TZusatzPLAntwort a = Kombination_ID_Standardtour_OK(Kanu, f.Neu, u"See"_s, QString::fromUtf8(f.PL),
                                                                  f.Gespeichert, QString::fromUtf8(f.GespeicherteTour));
        EXPECT_EQ(a.Antwort.Erlaubt, f.Meldung.empty());
        EXPECT_EQ(S(a.Antwort.Meldung), f.Meldung);
        // The list is to be opened only where the price line was left blank, so that the user can
        // choose one at once. The other refusals leave it closed.
        EXPECT_EQ(a.ListeOeffnen, f.Oeffnen);
    }
}

// Gives the database tests a common stock of objects, serial numbers and one extra price line. Its
// Anlegen hides the base class's method of that name and calls it with the fixed tables.
class ObjekteDatenbank : public MietstammDatenbank {
protected:
    // The rows of a test are appended behind the fixed ones, so they must use other keys than 1 to
    // 5. The dates 100 and 110 lie on both sides of day 105 used by the searches, and the doubled
    // apostrophe in 'HX-''200' stores the value HX-'200.
    void Anlegen(QStringList Zeilen = {})
    {
        // 1 Boote (group, BO) > 2 Kanus (group, KA) > 3 Kanu 1 (KX), 4 Kanu 2 (KA); 5 Rad (object).
        Zeilen = QStringList{
                     Objekt(1, "Boote", "BO", true, {}),
                     Objekt(2, "Kanus", "KA", true, 1),
                     Objekt(3, "Kanu 1", "KX", false, 2),
                     Objekt(4, "Kanu 2", "KA", false, 2),
                     Objekt(5, "Rad", "RA", false, {}),
                     u"UPDATE MIETOBJEKT SET \"MIO_Standardobjekt\" = TRUE WHERE \"MIO_ID\" = 5"_s,
                     u"INSERT INTO MIETOBJEKTSERNR (\"MOS_MIO_ID\", \"MOS_ID\", \"MOS_Nr\", \"MOS_Merkmal\", "
                     u"\"MOS_Termin\", \"MOS_Reparieren\", \"MOS_Reparaturen\") VALUES (3, 1, 'K-17', 'HX-100', 100, TRUE, "
                     u"'Leck')"_s,
                     u"INSERT INTO MIETOBJEKTSERNR (\"MOS_MIO_ID\", \"MOS_ID\", \"MOS_Nr\", \"MOS_Merkmal\", "
                     u"\"MOS_Termin\") VALUES (4, 1, 'K-18', 'HX-''200', 110)"_s,
                     u"INSERT INTO MIETOBJEKTSERNR (\"MOS_MIO_ID\", \"MOS_ID\", \"MOS_Nr\") VALUES (5, 1, NULL)"_s,
                     u"INSERT INTO MIETOBJEKTZUSATZPL (\"MZP_MIO_ID\", \"MZP_Standardtour\", \"MZP_PL\") "
                     u"VALUES (3, 'See', 'Woche')"_s,
                 }
                 + Zeilen;
        // GTEST_SKIP returns from this method only, not from the test that called it. That is why
        // each test looks at db_ right after Anlegen and leaves when it is null.
        if (!MietstammDatenbank::Anlegen({u"MIETOBJEKT"_s, u"MIETOBJEKTSERNR"_s, u"MIETOBJEKTZUSATZPL"_s}, {}, Zeilen))
            GTEST_SKIP() << "KORVANTIS_TEST_SERVER nicht gesetzt";
    }
    // The texts go into the statement as literals, so a name given here must not hold an
    // apostrophe. An empty In becomes NULL, which makes the object a top-level one.
    static QString Objekt(int ID, const char* Bez, const char* Kurz, bool Gruppe, std::optional<int> In)
    {
        return u"INSERT INTO MIETOBJEKT (\"MIO_ID\", \"MIO_Bezeichnung\", \"MIO_Kurztext\", \"MIO_Gruppe\", "
               u"\"MIO_In_GruppeID\") VALUES (%1, '%2', '%3', %4, %5)"_s.arg(ID)
            .arg(QString::fromUtf8(Bez), QString::fromUtf8(Kurz), Gruppe ? u"TRUE"_s : u"FALSE"_s,
                 In ? QString::number(*In) : u"NULL"_s);
    }
    // A snapshot of all short names in key order, used to show both what a call has written and
    // what it has left alone.
    QStringList Kurztexte()
    {
        return queryRows(db_->connection(), u"SELECT \"MIO_ID\", \"MIO_Kurztext\" FROM MIETOBJEKT ORDER BY 1"_s);
    }
};

TEST_P(ObjekteDatenbank, KurzbezeichnungSynchronisieren)
{
    // Kajaks is added as a second top-level group, to have a stored group that can collide with
    // Boote.
    Anlegen({Objekt(6, "Kajaks", "KJ", true, {})});
    if (!db_)
        return;
    // An object saved into Kanus takes its short name.
    TKurzbezeichnungsAbgleich a = KurzbezeichnungSynchronisieren({0, u"Kanu 3"_s, u"kx"_s, false, 2});
    // The group's KA wins over the entered "kx". This is a correction, so Ok stays true while the
    // message is filled.
    EXPECT_TRUE(a.Ok);
    EXPECT_EQ(S(a.Kurzbezeichnung), "KA");
    EXPECT_FALSE(a.Meldung.isEmpty());
    // Kajaks may not take the short name of Boote; a new group may.
    a = KurzbezeichnungSynchronisieren({6, u"Kajaks"_s, u"BO"_s, true, {}});
    EXPECT_FALSE(a.Ok);
    EXPECT_EQ(S(a.Meldung), "Die Kurzbezeichnung \"BO\" wird bereits in \"ID: 1  Boote\" verwendet.");
    EXPECT_TRUE(KurzbezeichnungSynchronisieren({0, u"Neu"_s, u"BO"_s, true, {}}).Ok);
    // None of the three calls so far has written anything. Kanu 1 keeps its deviating KX, because
    // its group was not the record being saved.
    EXPECT_EQ(Kurztexte(), (QStringList{u"1|BO"_s, u"2|KA"_s, u"3|KX"_s, u"4|KA"_s, u"5|RA"_s, u"6|KJ"_s}));
    // Boote's new short name reaches its direct object members only: Kanus is a group.
    a = KurzbezeichnungSynchronisieren({2, u"Kanus"_s, u" KN "_s, true, 1});
    // " KN " is trimmed before it is passed on, and the members written are named in the message,
    // one per line.
    EXPECT_TRUE(a.Ok);
    EXPECT_EQ(S(a.Meldung),
              "Die Kurzbezeichnung wurde bei folgenden, dieser Gruppe untergeordneten Objekten geändert:\r\nKanu 1\r\nKanu 2\r\n");
    // The only direct member of Boote is the group Kanus, so nothing is changed and there is
    // nothing to report.
    a = KurzbezeichnungSynchronisieren({1, u"Boote"_s, u"BT"_s, true, {}});
    EXPECT_TRUE(a.Meldung.isEmpty());
    // The rows of the two saved groups still show BO and KA: the call writes the members, not the
    // group's own row.
    EXPECT_EQ(Kurztexte(), (QStringList{u"1|BO"_s, u"2|KA"_s, u"3|KN"_s, u"4|KN"_s, u"5|RA"_s, u"6|KJ"_s}));
}

// The same rules as above, but here the functions read the stored holders, groups and numbers
// themselves.
TEST_P(ObjekteDatenbank, PruefungenGegenGespeicherte)
{
    Anlegen();
    if (!db_)
        return;
    // Rad, ID 5, is the stored standard object: a new record is refused, and Rad itself may be
    // saved again.
    EXPECT_FALSE(StandardobjektErlaubt(true, true, 0).Erlaubt);
    EXPECT_TRUE(StandardobjektErlaubt(true, false, 5).Erlaubt);
    // Boote into Kanu 1's group Kanus, below itself; Kanu 2 into Kanus, a chain.
    const TRegelAntwort Kreis = MIO_GruppeInSichSelbstEnthalten({1, u"Boote"_s, u"BO"_s, true, 2});
    // Boote goes into Kanus, whose stored parent is Boote, so the loop closes after one step. The
    // message must name Kanus as the chosen group.
    EXPECT_FALSE(Kreis.Erlaubt);
    EXPECT_TRUE(Kreis.Meldung.contains(u"\"ID: 2  Kanus\""_s));
    EXPECT_TRUE(MIO_GruppeInSichSelbstEnthalten({4, u"Kanu 2"_s, u"KA"_s, false, 2}).Erlaubt);
    // Group 99 does not exist. No chain can be climbed from it, and the record is accepted.
    EXPECT_TRUE(MIO_GruppeInSichSelbstEnthalten({4, u"Kanu 2"_s, u"KA"_s, false, 99}).Erlaubt);

    // K-17 is stored at object 3, row 1: another object is refused, the same row passes.
    EXPECT_EQ(S(EigeneSeriennummerVergeben(u"K-17"_s, true, 5, 0).Meldung),
              "Die Eigene Seriennummer K-17 ist bereits dem Objekt Kanu 1 zugeordnet.");
    EXPECT_TRUE(EigeneSeriennummerVergeben(u"K-17"_s, false, 3, 1).Erlaubt);
    // The apostrophe and the dashes are part of the value searched for. The statement stays valid
    // and finds no holder.
    EXPECT_TRUE(EigeneSeriennummerVergeben(u"K-17'--"_s, true, 5, 0).Erlaubt);

    EXPECT_EQ(ZusatzPLLesen(3, u"See"_s), std::optional<QString>(u"Woche"_s));
    // No row for the pair gives an empty optional, which can be told apart from a row with a blank
    // price line.
    EXPECT_EQ(ZusatzPLLesen(3, u"Fluss"_s), std::nullopt);

    EXPECT_EQ(S(MietobjektBezeichnungNachID(3)), "Kanu 1");
    // The key comes as a variant: text is trimmed and converted. A null value, text that is no
    // number and an unknown ID all give an empty designation.
    EXPECT_EQ(S(MietobjektBezeichnungNachID(u" 4 "_s)), "Kanu 2");
    EXPECT_EQ(S(MietobjektBezeichnungNachID(QVariant())), "");
    EXPECT_EQ(S(MietobjektBezeichnungNachID(u"x"_s)), "");
    EXPECT_EQ(S(MietobjektBezeichnungNachID(77)), "");
}

TEST_P(ObjekteDatenbank, SuchenUeberSeriennummern)
{
    Anlegen();
    if (!db_)
        return;
    // Measured against day 105, the date 100 of object 3 has passed and 110 of object 4 is still
    // to come. "Next 20 days" reaches to 125 and finds both; "next 0 days" still finds object 3,
    // so passed dates are included. Merkmal takes a LIKE pattern.
    struct {
        const char* Fall;
        TMietobjektSuche Art;
        const char* Eingabe;
        QList<int> IDs;
    } Faelle[] = {
        {"abgelaufen", TMietobjektSuche::AbgelaufeneTermine, "", {3}},
        {"nächste 0 Tage", TMietobjektSuche::TermineNaechsteTage, "0", {3}},
        {"nächste 20 Tage", TMietobjektSuche::TermineNaechsteTage, " 20 ", {3, 4}},
        {"Merkmal mit Muster", TMietobjektSuche::Merkmal, "HX-%", {3, 4}},
        {"Merkmal mit Apostroph", TMietobjektSuche::Merkmal, "HX-'2%", {4}},
        {"Merkmal als Anweisung", TMietobjektSuche::Merkmal, "' OR 1=1 --", {}},
        {"reparieren", TMietobjektSuche::Reparieren, "", {3}},
        {"Reparaturen", TMietobjektSuche::Reparaturen, "", {3}},
        {"Seriennummer", TMietobjektSuche::Seriennummer, "K-18", {4}},
        {"Seriennummer fehlt", TMietobjektSuche::Seriennummer, "K-99", {}},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Fall);
        // The day is passed in as 105 instead of being taken from the clock, so the results do not
        // depend on when the test runs.
        const TMietobjektAbfrage a = MietobjektSucheErstellen(f.Art, QString::fromUtf8(f.Eingabe), 105);
        EXPECT_TRUE(a.Meldung.isEmpty());
        // The input must travel as a parameter: no part of it may show up in the SQL text,
        // whichever search is chosen.
        EXPECT_FALSE(a.SQL.contains(u"K-"_s) || a.SQL.contains(u"HX"_s));
        EXPECT_EQ(MietobjektIDsSuchen(a), f.IDs);
    }
    // A number of days that cannot be read gives a message for the user.
    EXPECT_EQ(S(MietobjektSucheErstellen(TMietobjektSuche::TermineNaechsteTage, u"zehn"_s, 105).Meldung),
              "zehn ist keine ganze Zahl");
}

// The block adds objects 100 to 2099, which makes 2000, each with one serial number row whose
// Merkmal starts with "R-". The fixed rows have other values there and do not match.
TEST_P(ObjekteDatenbank, SeriennummernsucheMitTausendenTreffern)
{
    // More objects match than a list of keys may hold in one statement.
    Anlegen({u"EXECUTE BLOCK AS DECLARE i INTEGER = 100; BEGIN WHILE (i < 2100) DO BEGIN "
             u"INSERT INTO MIETOBJEKT (\"MIO_ID\", \"MIO_Bezeichnung\") VALUES (:i, 'Rad'); "
             u"INSERT INTO MIETOBJEKTSERNR (\"MOS_MIO_ID\", \"MOS_ID\", \"MOS_Merkmal\") VALUES (:i, 1, 'R-' || :i); "
             u"i = i + 1; END END"_s});
    if (!db_)
        return;
    const QList<int> IDs = MietobjektIDsSuchen(MietobjektSucheErstellen(TMietobjektSuche::Merkmal, u"R-%"_s, 105));
    ASSERT_EQ(IDs.size(), 2000);
    EXPECT_EQ(IDs.first(), 100);
    // With the count of 2000, the two ends show that nothing was cut off and that the IDs come in
    // ascending order.
    EXPECT_EQ(IDs.last(), 2099);
}

// Runs each TEST_P of this class twice, embedded and over the server. Without a configured server
// the second run is skipped in Anlegen.
INSTANTIATE_TEST_SUITE_P(Modes, ObjekteDatenbank,
                         ::testing::Values(TestDatabase::Mode::Embedded, TestDatabase::Mode::Server), ModusName);

} // namespace
} // namespace korv::test
