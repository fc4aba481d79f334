// Availability of rental objects with bookings before, across, inside and after the period,
// nested groups, the free-objects overview, properties, vehicles and staff, on a real database.
#include "core/Datenfelder.h"
#include "controls/business/VerfuegbarkeitControls.h"
#include "controls/FensterDienste.h"
#include "core/ShellDienste.h"
#include "database/sql/SQLAbfragen.h"
#include "database/business/Verfuegbarkeit.h"
#include "database/tests/sql_testschema.h"
#include "platform/dialog/DialogService.h"
#include "platform/ui/StringGrid.h"

#include <QComboBox>
#include <gtest/gtest.h>

using namespace korv;
using namespace Qt::StringLiterals;

namespace {

// The value-choice dialog as far as the overview uses it.
struct DialogAufzeichnung : FensterDienste {
    QString Caption, Hinweis;
    QStringList Titel;
    ui::StringGrid Grid{1, 6};
    int Gezeigt = 0;
    // Keeps the hint and the caption for the checks instead of opening a window.
    void WertDialogSG_FensterErzeugen(int, QChar, const QString& h, const QString& c) override
    {
        Hinweis = h;
        Caption = c;
    }
    void WertDialogSG_SpaltenUeberschriftenEintragen(const QStringList& t) override { Titel = t; }
    // The interface hands out a grid to be filled from a const method. The cast is allowed because
    // the recording object itself is not const.
    ui::StringGrid* WertDialogSG_Grid() const override { return const_cast<ui::StringGrid*>(&Grid); }
    // Counts the call and returns at once with an empty string, so the tests can tell whether the
    // overview was shown without waiting for input.
    QString WertDialogSG_Zeigen() override
    {
        ++Gezeigt;
        return {};
    }
};

// The rental objects and their serial numbers are inserted once for the whole suite, and SetUp
// empties just the two booking tables. A test that changes an object must therefore put it back
// before it ends.
class VerfuegbarkeitTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        FeldRecordsErzeugen();
        db() = std::make_unique<test::TestDatabase>();
        test::TabellenAnlegen(*db(), {u"MIETOBJEKT"_s, u"MIETOBJEKTSERNR"_s, u"MIETHEAD"_s, u"MIETLINE"_s,
                                      u"FAHRZEUG"_s, u"MITARBEITER"_s, u"ZEITPLANUNG"_s, u"ARTIKEL"_s});
        // Inserts an object or a group; Gruppe is the ID of the group it belongs to, 0 for none.
        // An active object gets NULL and not FALSE in its inactive column, so NULL has to count as
        // active.
        auto O = [](int ID, int Gruppe, bool IstGruppe, const char* Kurz, const char* Lang, int Anzahl,
                    bool Inaktiv = false, bool NichtSenden = false) {
            db()->exec(u"INSERT INTO MIETOBJEKT (\"MIO_ID\", \"MIO_In_GruppeID\", \"MIO_Gruppe\", \"MIO_Kurztext\", "
                       "\"MIO_Bezeichnung\", \"MIO_Anzahl\", \"MIO_inaktiv\", \"MIO_Koop_MengeNichtSenden\") "
                       "VALUES (%1, %2, %3, '%4', '%5', %6, %7, %8)"_s.arg(ID)
                           .arg(Gruppe)
                           .arg(IstGruppe ? u"TRUE"_s : u"FALSE"_s)
                           .arg(QString::fromUtf8(Kurz), QString::fromUtf8(Lang))
                           .arg(Anzahl)
                           .arg(Inaktiv ? u"TRUE"_s : u"NULL"_s)
                           .arg(NichtSenden ? u"TRUE"_s : u"FALSE"_s));
        };
        O(1, 0, false, "Tour", "Tourenrad", 5);
        // Group 10 contains group 11, which contains group 12. The members below hang on different
        // levels, so a search of the direct members alone would miss some.
        O(10, 0, true, "", "Räder", 0);
        O(11, 10, true, "", "Kinderräder", 0);
        O(12, 11, true, "", "Tandems", 0);
        O(20, 10, false, "E-Bike", "E-Bike 500", 2);
        O(21, 11, false, "Kinder", "Kinderrad 20", 3);
        O(22, 12, false, "Tandem", "Tandem rot", 4);
        O(23, 12, false, "Tandem", "Tandem alt", 9, true);
        O(24, 10, false, "Anh", "Anhänger", 1, false, true);
        // Shares the short text "Tandem" with object 22, so the overview has to add the two up: 4
        // + 1 = 5.
        O(25, 12, false, "Tandem", "Tandem blau", 1);
        db()->exec(QStringList{
            // Of the two serial numbers of object 1, one is marked for repair. Its five units
            // therefore count as four; the row with FALSE takes nothing away.
            u"INSERT INTO MIETOBJEKTSERNR (\"MOS_MIO_ID\", \"MOS_ID\", \"MOS_Reparieren\") VALUES (1, 1, TRUE)"_s,
            u"INSERT INTO MIETOBJEKTSERNR (\"MOS_MIO_ID\", \"MOS_ID\", \"MOS_Reparieren\") VALUES (1, 2, FALSE)"_s,
            u"INSERT INTO MIETOBJEKTSERNR (\"MOS_MIO_ID\", \"MOS_ID\", \"MOS_Reparieren\") VALUES (22, 1, TRUE)"_s,
        });
    }
    static void TearDownTestSuite() { db().reset(); }
    void SetUp() override
    {
        SQLDatenbankSetzen(&db()->connection());
        db()->exec(QStringList{u"DELETE FROM MIETLINE"_s, u"DELETE FROM MIETHEAD"_s});
    }
    void TearDown() override { SQLDatenbankSetzen(nullptr); }
    static std::unique_ptr<test::TestDatabase>& db()
    {
        static std::unique_ptr<test::TestDatabase> instance;
        return instance;
    }
    // Start and Ziel are texts that go into the statement unquoted, so a test can pass a day
    // number or NULL.
    static void Auftrag(int ID, const QString& Start, const QString& Ziel, const char* Zustand = "offen",
                        const char* Partner = nullptr, const char* Bereich = nullptr)
    {
        // A null pointer for Partner or Bereich becomes SQL NULL; other values are quoted before
        // they are inserted.
        db()->exec(u"INSERT INTO MIETHEAD (\"MIH_ID\", \"MIH_Start_Datum_Zahl\", \"MIH_Ziel_Datum_Zahl\", "
                   "\"MIH_Zustand\", \"MIH_Partner_Ausfuehrung\", \"MIH_Bereich\") VALUES (%1, %2, %3, '%4', %5, %6)"_s
                       .arg(ID)
                       .arg(Start, Ziel, QString::fromLatin1(Zustand))
                       .arg(Partner ? u"'%1'"_s.arg(QString::fromLatin1(Partner)) : u"NULL"_s)
                       .arg(Bereich ? u"'%1'"_s.arg(QString::fromUtf8(Bereich)) : u"NULL"_s));
    }
    static void Zeile(int Auftrag, int Zeile, int Objekt, int Anzahl)
    {
        db()->exec(u"INSERT INTO MIETLINE (\"MIL_Head_ID\", \"MIL_Zeile\", \"MIL_Objekt_ID\", \"MIL_Anzahl\") "
                   "VALUES (%1, %2, %3, %4)"_s.arg(Auftrag).arg(Zeile).arg(Objekt).arg(Anzahl));
    }
};

// One booking of object 1 in the table of cases below; a null Partner means the order is carried
// out by the own business.
struct Buchung {
    int Start, Ziel; // Ziel 0: no target day
    int Anzahl;
    const char* Zustand;
    const char* Partner;
};

// Order 100 asks for days 10 to 20, both included. What counts is the highest number booked on a
// single day, not the sum over the period.
TEST_F(VerfuegbarkeitTest, BookingsBeforeAcrossInsideAndAfterThePeriod)
{
    struct Fall {
        const char* Name;
        std::vector<Buchung> Buchungen;
        int Belegt;
    };
    // Two bookings one after the other, 2 on days 11 to 12 and 3 on days 14 to 15, occupy 3 and
    // not 5. Where they overlap on days 13 and 14, 2 + 1 = 3 are occupied. Cancelled orders and
    // those given to a partner take nothing, and the cancelled state is written here in capitals.
    const Fall Faelle[] = {
        {"davor", {{1, 9, 2, "offen", nullptr}}, 0},
        {"über den Beginn", {{5, 10, 2, "offen", nullptr}}, 2},
        {"über das Ende", {{20, 25, 1, "offen", nullptr}}, 1},
        {"ganz innerhalb", {{12, 15, 3, "offen", nullptr}}, 3},
        {"rundherum", {{1, 30, 1, "offen", nullptr}}, 1},
        {"danach", {{21, 30, 4, "offen", nullptr}}, 0},
        {"zwei nacheinander", {{11, 12, 2, "offen", nullptr}, {14, 15, 3, "offen", nullptr}}, 3},
        {"zwei gleichzeitig", {{11, 14, 2, "offen", nullptr}, {13, 16, 1, "offen", nullptr}}, 3},
        {"storniert", {{12, 15, 3, "STORNIERT", nullptr}}, 0},
        {"beim Partner", {{12, 15, 3, "offen", "Partner"}}, 0},
        {"ohne Zieltag", {{15, 0, 2, "offen", nullptr}}, 2},
    };
    for (const Fall& f : Faelle) {
        // SetUp runs once per test and not per case, so the bookings of the case before have to be
        // removed here.
        db()->exec(QStringList{u"DELETE FROM MIETLINE"_s, u"DELETE FROM MIETHEAD"_s});
        // This order has no lines. It supplies the period for the question and occupies nothing
        // itself.
        Auftrag(100, u"10"_s, u"20"_s);
        int ID = 101;
        for (const Buchung& b : f.Buchungen) {
            // A target day of 0 is stored as NULL. Such a booking still occupies its start day.
            Auftrag(ID, QString::number(b.Start), b.Ziel ? QString::number(b.Ziel) : u"NULL"_s, b.Zustand, b.Partner);
            Zeile(ID, 1, 1, b.Anzahl);
            ++ID;
        }
        // The impossible start values show that both numbers are really written by the call.
        int Belegt = -1, Gesamt = -1;
        const int Frei = MietobjektMengeVerfuegbar(100, 1, Belegt, Gesamt, false);
        EXPECT_EQ(Gesamt, 4) << f.Name; // five units, one under repair
        EXPECT_EQ(Belegt, f.Belegt) << f.Name;
        EXPECT_EQ(Frei, 4 - f.Belegt) << f.Name;
    }
}

TEST_F(VerfuegbarkeitTest, OwnOrderAndOrderWithoutStartDay)
{
    // The period shrinks to day 10, on which the own order holds 2 units and order 101 one.
    Auftrag(100, u"10"_s, u"5"_s); // target before start: the start day alone
    Zeile(100, 1, 1, 2);
    Auftrag(101, u"10"_s, u"10"_s);
    Zeile(101, 1, 1, 1);
    int Belegt = -1, Gesamt = -1;
    EXPECT_EQ(MietobjektMengeVerfuegbar(100, 1, Belegt, Gesamt, false), 1);
    // The last argument leaves the own booking out. Of 4 usable units 4 - 2 - 1 = 1 is free with
    // it and 4 - 1 = 3 without it.
    EXPECT_EQ(MietobjektMengeVerfuegbar(100, 1, Belegt, Gesamt, true), 3);
    EXPECT_EQ(Belegt, 1);

    Auftrag(102, u"NULL"_s, u"20"_s);
    Belegt = Gesamt = -7;
    EXPECT_EQ(MietobjektMengeVerfuegbar(102, 1, Belegt, Gesamt, false), 0);
    // Without a start day there is no period to check. The result is 0 and both output values stay
    // as the caller set them.
    EXPECT_EQ(Belegt, -7);
    EXPECT_EQ(Gesamt, -7);
    EXPECT_EQ(MietobjektMengeVerfuegbar(999, 1, Belegt, Gesamt, false), 0);
}

TEST_F(VerfuegbarkeitTest, NestedGroupsCountAtEveryLevel)
{
    QList<int> Gruppen;
    // 2 + 3 + (4 - 1 under repair) + 1 + 1; the inactive tandem does not count.
    EXPECT_EQ(GesamtmengeErmitteln(10, Gruppen), 10);
    // The list receives the asked group and the groups nested in it, from the top down.
    EXPECT_EQ(Gruppen, (QList<int>{10, 11, 12}));
    // Counted from group 11 down: 3 + (4 - 1) + 1 = 7. The objects directly in group 10 no longer
    // belong.
    EXPECT_EQ(GesamtmengeErmitteln(11, Gruppen), 7);
    EXPECT_EQ(GesamtmengeErmitteln(22, Gruppen), 3);
    // A single object has no groups, and the list filled by the call before is emptied.
    EXPECT_TRUE(Gruppen.isEmpty());

    // The period covers days 50 to 52. The two lines of this order occupy one unit each on all
    // three days.
    Auftrag(200, u"50"_s, u"52"_s);
    Zeile(200, 1, 20, 1);  // another member in the asked order itself
    Zeile(200, 2, 10, 1);  // the group itself in the asked order
    Auftrag(201, u"50"_s, u"50"_s);
    Zeile(201, 1, 21, 1);  // second level
    Auftrag(202, u"51"_s, u"60"_s);
    Zeile(202, 1, 22, 2);  // third level
    Zeile(202, 2, 1, 5);   // not in the group
    int Belegt = 0, Gesamt = 0;
    // Day 50: 1 + 1 + 1, day 51: 1 + 1 + 2.
    EXPECT_EQ(MietobjektMengeVerfuegbar(200, 10, Belegt, Gesamt, false), 6);
    EXPECT_EQ(Belegt, 4);
    EXPECT_EQ(MietobjektMengeVerfuegbar(200, 10, Belegt, Gesamt, true), 7);
    // Leaving the own booking out concerns only the line for the asked object 10. The line for
    // object 20 in the same order still counts, so on day 51 it is 1 + 2 = 3 and not 2.
    EXPECT_EQ(Belegt, 3);
}

TEST_F(VerfuegbarkeitTest, FreeObjectsOfADay)
{
    DialogAufzeichnung Dialog;
    // The recording dialog lives on the stack, so it must be unregistered at the end of the test,
    // before it is destroyed.
    ShellDiensteSetzen(&Dialog);
    QString Text;
    VerfuegbareVerleihObjekte_Text(51, Text, false, {}, false);
    // The numbers are total, booked and under repair; the repair does not lower the total here,
    // unlike in the availability. The object without a group and the one marked as not to be sent
    // are missing from the text.
    EXPECT_EQ(Text, u"E-Bike|2|0|0,Kinder|3|0|0,Tandem|5|0|1,"_s);
    EXPECT_EQ(Dialog.Gezeigt, 1);

    Auftrag(300, u"50"_s, u"52"_s, "offen", nullptr, "Nord");
    Zeile(300, 1, 22, 2);
    Zeile(300, 2, 20, 1);
    Auftrag(301, u"51"_s, u"51"_s, "offen", nullptr, "Süd");
    Zeile(301, 1, 25, 1);
    // A cancelled order for all three children's bikes must not show up as booked in the results
    // below.
    Auftrag(302, u"51"_s, u"51"_s, "STORNIERT");
    Zeile(302, 1, 21, 3);
    VerfuegbareVerleihObjekte_Text(51, Text, true, u"nord"_s, false);
    // With the third argument set, the entries carry the group's name instead of the short text.
    // The booked 3 tandems come from both orders, 2 in "Nord" and 1 in "Süd", although an area was
    // given.
    EXPECT_EQ(Text, u"Räder|2|1|0,Kinderräder|3|0|0,Tandems|5|3|1,"_s);
    // Day 51 is 19 February 1900, since day 0 is 30 December 1899. The caption repeats the area as
    // it was passed, while the bookings are stored under "Nord".
    EXPECT_EQ(Dialog.Caption.trimmed(), u"Mo 19.02.1900  Objekte verfügbar   Bereich: nord"_s);
    EXPECT_EQ(Dialog.Hinweis, u"Details sehen Sie im Mietkalender (F12)"_s);
    EXPECT_EQ(Dialog.Titel.size(), 6);
    // In the grid the area matters: the 2 is the share of order 300 in "Nord", where the text has
    // 3 for both areas.
    EXPECT_EQ(Dialog.Grid.rowTexts(3), (QStringList{u"Tandem"_s, u"Tandems"_s, u"1"_s, u"5"_s, u"2"_s, u"1"_s}));
    EXPECT_EQ(Dialog.Gezeigt, 2);

    VerfuegbareVerleihObjekte_Text(51, Text, false, {}, true);
    EXPECT_EQ(Text, u"E-Bike|2|1|0,Kinder|3|0|0,Tandem|5|3|1,"_s);
    // The last argument suppresses the dialog; the text is still built, so the counter stays at 2.
    EXPECT_EQ(Dialog.Gezeigt, 2);

    // Together with object 23, which is inactive from the start, this leaves no active member in
    // any group. The text is then "---", and no dialog opens although it is not suppressed.
    db()->exec(u"UPDATE MIETOBJEKT SET \"MIO_inaktiv\" = TRUE WHERE \"MIO_ID\" IN (20, 21, 22, 24, 25)"_s);
    VerfuegbareVerleihObjekte_Text(51, Text, false, {}, false);
    EXPECT_EQ(Text, u"---"_s);
    EXPECT_EQ(Dialog.Gezeigt, 2);
    // The objects are shared by the whole suite, so the change is taken back for the tests that
    // run afterwards.
    db()->exec(u"UPDATE MIETOBJEKT SET \"MIO_inaktiv\" = NULL WHERE \"MIO_ID\" IN (20, 21, 22, 24, 25)"_s);
    ShellDiensteSetzen(nullptr);
}

TEST_F(VerfuegbarkeitTest, PropertiesVehiclesAndStaff)
{
    ui::ScriptedDialogs Dialoge;
    // SetUp does not empty these four tables, so the test clears them itself before inserting its
    // rows.
    db()->exec(QStringList{
        u"DELETE FROM FAHRZEUG"_s, u"DELETE FROM MITARBEITER"_s, u"DELETE FROM ZEITPLANUNG"_s, u"DELETE FROM ARTIKEL"_s,
        u"INSERT INTO ARTIKEL (\"ART_ID\", \"ART_Eigenschaften\") VALUES (1, 'B, C1, D')"_s,
        u"INSERT INTO MITARBEITER (\"MAB_Kontakt_ID\", \"MAB_Kurzname\", \"MAB_Eigenschaften\", "
        "\"MAB_VerfuegbarkeitExplizit\") VALUES (1, 'Anna', 'B, BE', TRUE)"_s,
        u"INSERT INTO MITARBEITER (\"MAB_Kontakt_ID\", \"MAB_Kurzname\", \"MAB_Eigenschaften\") VALUES (2, 'Bernd', 'B')"_s,
        u"INSERT INTO FAHRZEUG (\"FZG_KurzBezeichnung\", \"FZG_NotwendigeMABeigenschaft\", \"FZG_SelbstFahrend\", "
        "\"FZG_VerfuegbarSeit\", \"FZG_VerfuegbarBis\") VALUES ('Hänger groß', 'BE', FALSE, NULL, 100)"_s,
        u"INSERT INTO FAHRZEUG (\"FZG_KurzBezeichnung\", \"FZG_SelbstFahrend\", \"FZG_VerfuegbarSeit\") "
        "VALUES ('Hänger klein', NULL, 50)"_s,
        u"INSERT INTO FAHRZEUG (\"FZG_KurzBezeichnung\", \"FZG_SelbstFahrend\") VALUES ('Bus', TRUE)"_s,
        // Bernd: a holiday without times on days 60 to 61 covers day 61 until 23:59.
        u"INSERT INTO ZEITPLANUNG (\"ZPL_MABID\", \"ZPL_Zeile\", \"ZPL_VonDatum_Zahl\", \"ZPL_BisDatum_Zahl\", "
        "\"ZPL_Typ\", \"ZPL_Zustand\") VALUES (2, 1, 60, 61, 'Urlaub', 'genehmigt')"_s,
        // Anna must be planned explicitly: available on day 70 from 8:00 to 16:00.
        u"INSERT INTO ZEITPLANUNG (\"ZPL_MABID\", \"ZPL_Zeile\", \"ZPL_VonDatum_Zahl\", \"ZPL_VonZeit\", "
        "\"ZPL_BisDatum_Zahl\", \"ZPL_BisZeit\", \"ZPL_Typ\") VALUES (1, 1, 70, '8:00', 70, '16:00', 'verfügbar')"_s,
    });
    EXPECT_TRUE(ArtikelHatEigenschaften(u"C1"_s, 1));
    // Whole entries of the list are compared: "C" is contained in "C1" but is not an entry of its
    // own.
    EXPECT_FALSE(ArtikelHatEigenschaften(u"C"_s, 1));
    // There is no article 2, and a missing article has no properties.
    EXPECT_FALSE(ArtikelHatEigenschaften(u"B"_s, 2));
    EXPECT_TRUE(MitarbeiterHatEigenschaft(u"BE"_s, u"Anna"_s));
    // The name differs from the stored one in case and by a trailing blank, and no employee is
    // found.
    EXPECT_FALSE(MitarbeiterHatEigenschaft(u"BE"_s, u"anna "_s));

    EXPECT_TRUE(FahrerDarfTrailerFahren(u"Anna"_s, u"Hänger groß"_s, true));
    // This trailer asks for no property, so any driver may take it and no message appears.
    EXPECT_TRUE(FahrerDarfTrailerFahren(u"Bernd"_s, u"Hänger klein"_s, true));
    EXPECT_TRUE(Dialoge.asked().isEmpty());
    EXPECT_FALSE(FahrerDarfTrailerFahren(u"Bernd"_s, u"Hänger groß"_s, true));
    ASSERT_EQ(Dialoge.asked().size(), 1);
    EXPECT_EQ(Dialoge.asked()[0].text.trimmed().toStdString(),
              std::string("Achtung: Der Fahrer Bernd besitzt nicht den für den Trailer Hänger groß erforderlichen "
                          "Anhänger-Führerschein."));

    QComboBox CoB;
    CoB.addItem(u"alt"_s);
    // The first trailer has an end day but no start, the second a start day but no end. The end
    // day counts in full: at 100.9 the first is still offered, at 101 no longer. An empty
    // self-driving column counts as not self-driving, so the second trailer is listed with the
    // first.
    const std::tuple<bool, double, QStringList> Fahrzeuge[] = {
        {false, 40.5, {u"Hänger groß"_s}},
        {false, 60, {u"Hänger groß"_s, u"Hänger klein"_s}},
        {false, 100.9, {u"Hänger groß"_s, u"Hänger klein"_s}},
        {false, 101, {u"Hänger klein"_s}},
        {true, 101, {u"Bus"_s}},
    };
    for (const auto& [Selbst, Datum, Erwartet] : Fahrzeuge) {
        VerfuegbareFahrzeuge(&CoB, Selbst, Datum);
        QStringList Namen;
        for (int i = 0; i < CoB.count(); ++i)
            Namen << CoB.itemText(i);
        EXPECT_EQ(Namen, Erwartet) << Datum;
        // Nothing was shown, so nothing is chosen by the refill.
        EXPECT_EQ(CoB.currentText(), QString()) << Datum;
    }
    // An editable box keeps the vehicle it shows, also one not available that day, and shows
    // none where none was shown.
    QComboBox Frei;
    Frei.setEditable(true);
    for (const QString& Gezeigt : {u"Hänger klein"_s, u"Hänger groß"_s, QString()}) {
        Frei.setEditText(Gezeigt);
        VerfuegbareFahrzeuge(&Frei, false, 101);
        // On day 101 just one trailer is available. The text kept for another one is not added to
        // the list, so its index is -1.
        EXPECT_EQ(Frei.count(), 1);
        EXPECT_EQ(Frei.currentText(), Gezeigt);
        EXPECT_EQ(Frei.currentIndex(), Gezeigt == u"Hänger klein"_s ? 0 : -1);
    }

    struct Fall {
        int ID;
        double Start, Ende;
        bool Verfuegbar;
        // Tells whether a reason is expected in the text. Being unavailable without a planned
        // entry, or with an unknown ID, gives none.
        bool MitText;
    };
    // A holiday without times ends at 23:59 on its last day. 61.99 is about 23:45 and so still
    // falls into it, while 62.0 is free. For the employee who must be planned explicitly, 70.4 to
    // 70.5 is 9:36 to 12:00 and lies inside the planned 8:00 to 16:00.
    const Fall Faelle[] = {
        {1, 69.5, 69.6, false, false},  // explicit, nothing planned
        {1, 70.4, 70.5, true, false},   // inside the planned time
        {2, 59.0, 59.9, true, false},   // before the holiday
        {2, 61.99, 62.5, false, true},  // last evening of the holiday
        {2, 62.0, 62.5, true, false},
        {-1, 60, 61, false, false},
    };
    for (const Fall& f : Faelle) {
        QString Text;
        EXPECT_EQ(MitarbeiterVerfuegbarkeitText(f.ID, Text, u"Fahrer"_s, f.Start, f.Ende), f.Verfuegbar) << f.Start;
        EXPECT_EQ(!Text.isEmpty(), f.MitText) << f.Start;
        if (f.MitText) {
            EXPECT_TRUE(Text.startsWith(u"Fahrer: Bernd "_s)) << Text.toStdString();
        }
    }

    // Removes the message of the trailer check, so that the counts below start at zero.
    Dialoge.clear();
    // An empty name means that nobody is assigned, so there is nothing to check.
    EXPECT_TRUE(MitarbeiterVerfuegbarPruefen(u""_s, 61, {}, 61, {}));
    // An employee who needs explicit planning and has none that day is refused without a question,
    // because there is no reason text to show.
    EXPECT_FALSE(MitarbeiterVerfuegbarPruefen(u"Anna"_s, 69, u"9:00"_s, 69, u"10:00"_s));
    EXPECT_TRUE(Dialoge.asked().isEmpty());
    EXPECT_TRUE(MitarbeiterVerfuegbarPruefen(u"Anna"_s, 70, u"9:00"_s, 70, u"10:00"_s));
    // The answers are used in this order by the next two calls. Yes accepts the employee in spite
    // of the holiday, No refuses, although the data are the same.
    Dialoge.answer(ui::DialogButton::Yes).answer(ui::DialogButton::No);
    EXPECT_TRUE(MitarbeiterVerfuegbarPruefen(u"Bernd"_s, 61, u"9:00"_s, 61, u"10:00"_s));
    EXPECT_FALSE(MitarbeiterVerfuegbarPruefen(u"Bernd"_s, 61, u"9:00"_s, 61, u"10:00"_s));
    ASSERT_EQ(Dialoge.asked().size(), 2);
    EXPECT_TRUE(Dialoge.asked()[0].text.startsWith(
        u"Der Mitarbeiter Bernd ist nicht sicher im gesamten Zeitraum verfügbar:\r\nBernd "_s));
    EXPECT_FALSE(MitarbeiterVerfuegbarPruefen(u"Niemand"_s, 61, {}, 61, {}));
    // The unknown name adds a third message of its own, and the result is false without a prepared
    // answer.
    EXPECT_EQ(Dialoge.asked().size(), 3);
}

} // namespace
