// Add-on lines of rental orders on a real database: a helmet per object for 3 then 4 objects, two
// lines sharing one helmet line, 30 lines contributing to one add-on line, an add-on listed for an
// object and its group, a stored cycle of groups; the free quantity with the overbooking question;
// the serial numbers offered.
#include "database/queries/MietlogistikZusatzAbfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/tests/mietlogistik_fixture.h"

#include <map>

using namespace korv;
using namespace Qt::StringLiterals;

namespace {

// A stored line: its object, quantity and add-on quantities.
struct ZeileIst {
    int Objekt;
    int Anzahl;
    QString Mengen;
    // Lets EXPECT_EQ compare whole maps of lines, so a surplus or missing line fails a test just
    // as a wrong quantity does.
    bool operator==(const ZeileIst&) const = default;
};
// GoogleTest finds this function by the argument's type, so it must stay in the same namespace as
// ZeileIst. Without it a failure would print raw bytes.
void PrintTo(const ZeileIst& i, std::ostream* os)
{
    *os << "{" << i.Objekt << "," << i.Anzahl << ",\"" << i.Mengen.toStdString() << "\"}";
}

// Objects, groups and add-on definitions are stored once for the suite; orders and lines are
// emptied before each test, so tests may number them freely. The helpers change a line without
// running the add-on rules, which a test calls itself afterwards, as two separate steps.
class MietlogistikZusatz : public test::MietFixture {
protected:
    static void SetUpTestSuite()
    {
        MietFixture::SetUpTestSuite();
        // The second value is the parent group: bike 11 lies in group 10, canoe 32 in group 30,
        // which is part of the cycle. Helmet, lock and map are top-level objects.
        Objekte({{10, 0, true, "Räder", "R", 0},
                 {11, 10, false, "Tourenrad", "Tour", 50, 1, "Rad"},
                 {20, 0, false, "Helm", "Helm", 100, 0, "Helm"},
                 {21, 0, false, "Schloss", "Schl", 100, 0, ""},
                 {22, 0, false, "Karte", "Karte", 100, 0, "Karte"},
                 // Groups 30 and 31 contain each other: stored data that a save must survive.
                 {30, 31, true, "Kreis A", "A", 0},
                 {31, 30, true, "Kreis B", "B", 0},
                 {32, 30, false, "Kanu", "Kanu", 10, 2, "Boot"}});
        // The last value chooses how the quantity counts: false multiplies it by the line's
        // quantity, true adds it once for the line, however many objects are ordered.
        auto Zusatz = [](int Objekt, int Zusatz, int Anzahl, bool ProAuftrag) {
            Schreiben(u"INSERT INTO MIETOBJEKTZUSATZOBJEKTE (\"MZO_MIO_ID\", \"MZO_Zusatz_MIO_ID\", \"MZO_Anzahl\", "
                      "\"MZO_AnzahlProAuftrag\") VALUES (?, ?, ?, ?)"_s,
                      {Objekt, Zusatz, Anzahl, ProAuftrag});
        };
        Zusatz(11, 20, 1, false); // a helmet per bike
        Zusatz(10, 20, 1, false); // the same helmet listed for the bikes' group: counts once
        Zusatz(11, 21, 1, true);  // a lock without a price line: never added
        Zusatz(10, 22, 1, true);  // a map per line, from the group
        Zusatz(31, 20, 2, false); // two helmets per canoe, defined two groups up the cycle
    }
    // Clears orders only. A test that writes to other tables has to remove its rows itself.
    void SetUp() override
    {
        MietFixture::SetUp();
        Leeren({u"MIETLINE"_s, u"MIETHEAD"_s});
    }

    // Returns the order's lines sorted by line number, which also lets a test take the highest
    // number from the end of the map.
    static std::map<int, ZeileIst> Zeilen(int Auftrag)
    {
        std::map<int, ZeileIst> m;
        // A line without add-on quantities is expected as {}. Qt treats a null and an empty string
        // as equal, so it does not matter which of the two the column yields.
        for (auto q = SQLAbfrageOeffnen(u"SELECT \"MIL_Zeile\", \"MIL_Objekt_ID\", \"MIL_Anzahl\", "
                                        "\"MIL_ZusatzObjektMengen\" FROM MIETLINE WHERE \"MIL_Head_ID\" = ?"_s,
                                        {Auftrag});
             !q->eof(); q->next())
            m[q->field(0)->asInteger()] = {q->field(1)->asInteger(), q->field(2)->asInteger(), q->field(3)->asString()};
        return m;
    }
    // Changes the quantity alone. The add-on lines keep their old quantities until
    // ZusatzObjektePruefenUndSchreiben runs for this line.
    static void Anzahl(int Auftrag, int Zeile, int n)
    {
        Schreiben(u"UPDATE MIETLINE SET \"MIL_Anzahl\" = ? WHERE \"MIL_Head_ID\" = ? AND \"MIL_Zeile\" = ?"_s,
                  {n, Auftrag, Zeile});
    }
    // Removes the line alone. Its entries in the add-on lines remain until
    // ZusatzObjekteLoeschenUndSchreiben is called with the same numbers.
    static void Loeschen(int Auftrag, int Zeile)
    {
        Schreiben(u"DELETE FROM MIETLINE WHERE \"MIL_Head_ID\" = ? AND \"MIL_Zeile\" = ?"_s, {Auftrag, Zeile});
    }
};

// Follows one order through saving, changing and deleting of lines, and compares all its lines
// after each step.
TEST_F(MietlogistikZusatz, HelmetLineFollowsTheLinesThatNeedIt)
{
    Auftrag({1, 45050, 45051});
    // This one map has no entry in the add-on quantities. It is the user's own share, which must
    // survive when the shares of other lines come and go.
    Zeile(1, 1, 22, 1, "Karte"); // a line of the user's own for another object
    // Each step as the window does it: the line is written, then the add-on rules run.
    struct Schritt {
        const char* Name;
        std::function<void()> Tun;
        std::map<int, ZeileIst> Erwartet;
    };
    const Schritt Schritte[] = {
        {"line 2 saved with 3 bikes: a helmet line of 3, the map goes to the user's map line",
         [] {
             Zeile(1, 2, 11, 3, "Rad");
             ZusatzObjektePruefenUndSchreiben(1, 2);
         },
         {{1, {22, 2, u"2=1;"_s}}, {2, {11, 3, {}}}, {3, {20, 3, u"2=3;"_s}}}},
        {"line 2 changed to 4 bikes: the helmet line follows",
         [] {
             Anzahl(1, 2, 4);
             ZusatzObjektePruefenUndSchreiben(1, 2);
         },
         {{1, {22, 2, u"2=1;"_s}}, {2, {11, 4, {}}}, {3, {20, 4, u"2=4;"_s}}}},
        {"line 4 with 2 bikes shares the helmet line",
         [] {
             Zeile(1, 4, 11, 2, "Rad");
             ZusatzObjektePruefenUndSchreiben(1, 4);
         },
         {{1, {22, 3, u"2=1;4=1;"_s}}, {2, {11, 4, {}}}, {3, {20, 6, u"2=4;4=2;"_s}}, {4, {11, 2, {}}}}},
        {"line 2 deleted: its part leaves the shared lines",
         [] {
             Loeschen(1, 2);
             ZusatzObjekteLoeschenUndSchreiben(1, 2);
         },
         {{1, {22, 2, u"4=1;"_s}}, {3, {20, 2, u"4=2;"_s}}, {4, {11, 2, {}}}}},
        {"line 4 deleted: the helmet line goes, the user's map line keeps its own map",
         [] {
             Loeschen(1, 4);
             ZusatzObjekteLoeschenUndSchreiben(1, 4);
         },
         {{1, {22, 1, {}}}}},
    };
    for (const Schritt& s : Schritte) {
        SCOPED_TRACE(s.Name);
        // The step must run before the lines are read, since the expected map describes the state
        // after it.
        s.Tun();
        EXPECT_EQ(Zeilen(1), s.Erwartet);
    }
}

TEST_F(MietlogistikZusatz, ThirtyLinesContributeToOneAddOnLine)
{
    Auftrag({2, 45050, 45051});
    // Each new line takes the next free number, as the window gives it.
    QList<int> Fahrradzeilen;
    for (int n = 0; n < 30; ++n) {
        const int z = Zeilen(2).empty() ? 1 : Zeilen(2).rbegin()->first + 1;
        Zeile(2, z, 11, 1, "Rad");
        ZusatzObjektePruefenUndSchreiben(2, z);
        Fahrradzeilen << z;
    }
    const std::map<int, ZeileIst> m = Zeilen(2);
    // Stops the test here if the count is wrong, because the lines below read fixed line numbers.
    ASSERT_EQ(m.size(), 32u); // 30 bike lines, one helmet line, one map line
    const ZeileIst Helm = m.at(2);
    EXPECT_EQ(Helm.Objekt, 20);
    EXPECT_EQ(Helm.Anzahl, 30);
    EXPECT_GT(Helm.Mengen.size(), 50);
    const QList<TZusatzEintrag> Eintraege = ZusatzMengenLesen(Helm.Mengen);
    // An ASSERT, since the loop below indexes 30 entries and would run past the end of a shorter
    // list.
    ASSERT_EQ(Eintraege.size(), 30);
    // Entries keep the order in which the lines were saved, and each names the number of its bike
    // line.
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(Eintraege[i].Zeile, Fahrradzeilen[i]);
    EXPECT_EQ(m.at(3).Objekt, 22);
    // One map for each bike line adds up to 30 here; the order has no map of the user's own.
    EXPECT_EQ(m.at(3).Anzahl, 30);
    // Deleting one line in the middle takes only its part.
    const int Mitte = Fahrradzeilen[15];
    Loeschen(2, Mitte);
    ZusatzObjekteLoeschenUndSchreiben(2, Mitte);
    // Read again from the database, because the map taken earlier still shows the state before the
    // deletion.
    EXPECT_EQ(Zeilen(2).at(2).Anzahl, 29);
    EXPECT_EQ(ZusatzMengenLesen(Zeilen(2).at(2).Mengen).size(), 29);
}

// From canoe 32 the walk goes to group 30, then 31, which points back to 30. It must stop there
// and still find the add-on defined at 31.
TEST_F(MietlogistikZusatz, StoredGroupCycleEndsTheWalk)
{
    Auftrag({3, 45050, 45051});
    Zeile(3, 1, 32, 2, "Boot");
    const QList<TZusatzAenderung> a = ZusatzObjektePruefenUndSchreiben(3, 1);
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(Zeilen(3).at(2), (ZeileIst{20, 4, u"1=4;"_s}));
}

// Tests the collecting on its own, with two maps in place of the tables.
TEST(MietlogistikZusatzRegeln, AddOnsByObjectAndGroupsCountOnce)
{
    // Object 1 lies in group 2, 2 in 3 and 3 again in 2, so the parents never end by themselves.
    const std::map<int, int> Gruppe{{1, 2}, {2, 3}, {3, 2}};
    // Add-on 7 is defined twice, at the object with 1 for each piece and at its group with 5 for
    // each line. Only the definition nearest to the object may count.
    const std::map<int, QList<TZusatzDefinition>> Def{
        {1, {{7, 1, false}}}, {2, {{7, 5, true}, {8, 1, true}}}, {3, {{9, 2, false}}}};
    // The collector gets the parent and the definitions through two functions. No value for the
    // parent ends the walk upwards, and an empty list means no add-ons at that level.
    const QList<T_SollHinzugefuegtWerden> s = ZusatzobjekteSammeln(
        1,
        [&](int ID) -> std::optional<int> {
            auto it = Gruppe.find(ID);
            return it == Gruppe.end() ? std::nullopt : std::optional<int>(it->second);
        },
        [&](int ID) {
            auto it = Def.find(ID);
            return it == Def.end() ? QList<TZusatzDefinition>{} : it->second;
        });
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(s[0].ID, 7);
    // 4 objects at 1 each give 4. Had the group's definition of add-on 7 won, this would be 5.
    EXPECT_EQ(ZusatzMenge(s[0], 4), 4); // the object's own definition, per object
    EXPECT_EQ(s[1].ID, 8);
    EXPECT_EQ(ZusatzMenge(s[1], 4), 1); // per line
    EXPECT_EQ(s[2].ID, 9);
}

TEST(MietlogistikZusatzRegeln, DeletingLineOneLeavesTheEntryOfLineEleven)
{
    const QList<TZusatzAenderung> a = ZusatzObjekteLoeschen(1, {{5, 20, u"11=2;"_s, 2}});
    EXPECT_TRUE(a.isEmpty());
}

// Order 51 overlaps order 50 on days 45051 and 45052 and holds 6 of the 10 canoes, so 4 are free.
// The 9 of the cancelled order 52 must not count, or nothing would be left.
TEST_F(MietlogistikZusatz, SixAskedOfFourFree)
{
    Auftrag({50, 45050, 45052});
    Auftrag({51, 45051, 45060});
    Auftrag({52, 45051, 45051, "STORNIERT"});
    Zeile(51, 1, 32, 6, "Boot");
    Zeile(52, 1, 32, 9, "Boot");
    // The full wording, including the line break, with the asked and the free quantity filled in.
    const QString Frage = u"Sie haben eine gewünschte Menge 6 eingetragen, die die verfügbare Menge 4 übersteigt.\r\n"
                          "Möchten Sie Ihre Eingabe auf die verfügbare Menge verringern?"_s;
    struct Fall {
        const char* Text;
        bool Beachten;
        // The user's answer to the question. It has an effect only if the question was asked.
        bool Verringern;
        bool Gefragt;
        int Menge;
    };
    // Asking 6 with 4 free gives 4 after a yes and stays 6 after a no. Without regard to
    // availability there is no question and 6 stays, even with a yes. Exactly 4 is still allowed,
    // and a word instead of a number counts as 0.
    const Fall Faelle[] = {
        {"6", true, true, true, 4},   {"6", true, false, true, 6}, {"6", false, true, false, 6},
        {" 4 ", true, true, false, 4}, {"sechs", true, true, false, 0},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Text);
        const TVerfuegbarkeitsAntwort a =
            ObjektVerfuegbarkeitPruefen(50, 32, QString::fromUtf8(f.Text), false, f.Beachten);
        // The free quantity with the total stock in brackets, the same whatever was typed.
        EXPECT_EQ(a.AnzeigeText, u"4  (10)"_s);
        EXPECT_EQ(a.Fragen, f.Gefragt);
        EXPECT_EQ(a.Frage.toStdString(), (f.Gefragt ? Frage : QString()).toStdString());
        // Called for the cases without a question too; it then has to return the typed quantity
        // unchanged.
        EXPECT_EQ(UeberbuchungBeantworten(a, f.Verringern), f.Menge);
    }
    // Text that is no number comes back as "0", so the field shows the quantity that is really
    // used.
    EXPECT_EQ(ObjektVerfuegbarkeitPruefen(50, 32, u"x"_s, false, true).AnzahlText, u"0"_s);
}

// Builds one text for each listed order: every object named there has its short name, its stock
// and the quantity rented on that day among its figures.
TEST_F(MietlogistikZusatz, ShortAvailabilityOfListedOrders)
{
    Auftrag({60, 45070, 45072});
    Zeile(60, 1, 32, 3, "Boot");
    // The 7 bikes of a cancelled order must leave the bike's rented quantity at 0.
    Auftrag({61, 45070, 45070, "STORNIERT"});
    Zeile(61, 1, 11, 7, "Rad");
    // Order 60 ends on day 45072, so the 3 canoes count on 45070 and no longer on 45073. A day
    // listed twice gives its text twice, in the order asked. The printed date comes from the pair
    // and is not worked out from the day number.
    const QStringList Texte = ObjektVerfuegbarkeit_inFDQ_eintragen(
        {{45070, u"05.05.2023"_s}, {45073, u"08.05.2023"_s}, {45070, u"05.05.2023"_s}});
    EXPECT_EQ(Texte, (QStringList{u"Verfügbar 05.05.2023: Tour|50|0|0,Kanu|10|3|0,"_s,
                                  u"Verfügbar 08.05.2023: Tour|50|0|0,Kanu|10|0|0,"_s,
                                  u"Verfügbar 05.05.2023: Tour|50|0|0,Kanu|10|3|0,"_s}));
}

TEST_F(MietlogistikZusatz, SerialNumbersOffered)
{
    // The two flags are inactive and to be repaired, and the four rows cover every combination of
    // them.
    for (const auto& [ID, Nr, Inaktiv, Rep] : std::vector<std::tuple<int, const char*, bool, bool>>{
             {1, "K1", false, false}, {2, "K2", true, false}, {3, "K3", false, true}, {4, "K4", true, true}})
        Schreiben(u"INSERT INTO MIETOBJEKTSERNR (\"MOS_MIO_ID\", \"MOS_ID\", \"MOS_Nr\", \"MOS_inaktiv\", "
                  "\"MOS_Reparieren\") VALUES (32, ?, ?, ?, ?)"_s,
                  {ID, QString::fromLatin1(Nr), Inaktiv, Rep});
    // With true, inactive numbers are left out; with false K2 comes back. K3 and K4 are to be
    // repaired and are offered in neither case.
    EXPECT_EQ(SeriennummernLesen(32, true), QStringList{u"K1"_s});
    EXPECT_EQ(SeriennummernLesen(32, false), (QStringList{u"K1"_s, u"K2"_s}));
    // The setup of each test clears only orders and their lines, so these rows would otherwise
    // stay for the rest of the suite.
    db()->exec(u"DELETE FROM MIETOBJEKTSERNR"_s);
}

} // namespace

