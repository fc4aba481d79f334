// The rental-object window worked as its user works it: one standard object, the short names of
// groups and their members, a group placed into itself through three groups refused while a
// chain is accepted, serial numbers (none for a group, each own number once), add-on objects,
// the extra price line per tour, and the search menu's input boxes fed hostile text and more
// hits than an IN list could hold.
#include "rental/tests/mietstammfenster_fixture.h"

#include "core/Datum.h"
#include "core/EinstellungsZugriff.h"
#include "database/settings/EinstellLib.h"
#include "database/tests/query_rows.h"
#include "rental/MietheadFenster.h"
#include "rental/MietkalenderFenster.h"
#include "rental/MietobjektFenster.h"
#include "shell/ShellEinstellungen.h"

#include <QAbstractItemModel>
#include <QFont>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Drives the rental-object window through its real controls and checks two things after a step:
// the messages shown and the rows left in the database. Tests first seed rows with SQL, then open
// the window, so that it loads them. A record is made with two clicks on the same "Neu" button:
// the first enters AQ_Neu, the second saves, and a refused save stays in AQ_Neu with the typed
// values kept. Meldungen() is compared as a whole list, so dialoge->clear() has to come before a
// step whose messages are checked after earlier ones.
class MietobjektFenster : public MietstammFensterTest {
protected:
    // Writes the row directly, past the window's own checks, so a test can build any starting
    // state. InGruppe 0 and Anzahl 0 are stored as NULL, which means a real zero cannot be seeded
    // this way. The texts go between SQL quotes as they are, so they must not contain an
    // apostrophe.
    static void Objekt(int ID, const QString& Bezeichnung, const QString& Kurz, bool Gruppe, int InGruppe = 0,
                       bool Standard = false, int Anzahl = 0)
    {
        // The ID fills %1 first; the six strings then fill %2 to %7 in one call, so a percent sign
        // followed by a digit inside a designation is not replaced a second time.
        db().exec(u"INSERT INTO MIETOBJEKT (\"MIO_ID\", \"MIO_Bezeichnung\", \"MIO_Kurztext\", \"MIO_Gruppe\", "
                  u"\"MIO_In_GruppeID\", \"MIO_Platzverbrauch\", \"MIO_Standardobjekt\", \"MIO_Anzahl\") VALUES (%1, "
                  u"'%2', '%3', %4, %5, 1, %6, %7)"_s.arg(ID)
                      .arg(Bezeichnung, Kurz, Gruppe ? u"TRUE"_s : u"FALSE"_s,
                           InGruppe ? QString::number(InGruppe) : u"NULL"_s, Standard ? u"TRUE"_s : u"FALSE"_s,
                           Anzahl ? QString::number(Anzahl) : u"NULL"_s));
    }
    // The base class name must be spelled out: this function hides the inherited template of the
    // same name. SeiteKlicken below needs it for the same reason.
    TFMietobjekt* Oeffnen() { return MietstammFensterTest::Oeffnen<TFMietobjekt>(u"Mietobjekte"_s); }
    static void SeiteKlicken(TFMietobjekt* f, QWidget* Blatt) { MietstammFensterTest::SeiteKlicken(f->ui.PC_Mietobjekt, Blatt); }
    static QPushButton* Knopf(QWidget* f, const QString& Name) { return K<QPushButton>(f, Name); }
    // One string per object in ID order, columns joined by "|" and a missing group written as
    // NULL, for example "1|Kanus|KN|NULL".
    static QStringList Objekte()
    {
        return queryRows(db().connection(), u"SELECT \"MIO_ID\", \"MIO_Bezeichnung\", \"MIO_Kurztext\", "
                                            u"\"MIO_In_GruppeID\" FROM MIETOBJEKT ORDER BY 1"_s);
    }
    // Returns the object IDs in the order the window's dataset holds them, or an empty list while
    // the dataset is closed. fetchAll comes before recordCount so that the loop covers the
    // complete result, which the search with 2000 hits relies on. The using line below keeps the
    // inherited overloads callable, as this one would otherwise hide them.
    static QStringList Gezeigt(TFMietobjekt* f)
    {
        QStringList l;
        data::Dataset* q = f->Kopf().FDQ;
        if (!q->isOpen())
            return l;
        q->fetchAll();
        const int i = q->fieldByName(u"MIO_ID"_s)->index();
        for (int r = 0; r < q->recordCount(); ++r)
            l << q->value(r, i).toString();
        return l;
    }
    using MietstammFensterTest::Gezeigt;
};

// One standard object; an object in a group takes the group's short name; a group's short name
// is its own and is passed to its direct members.
TEST_F(MietobjektFenster, StandardobjektUndKurzbezeichnungen)
{
    // Object 3 is the one standard object, object 2 already carries its group's short name, and 5
    // is a sub-group with a short name of its own that must survive the later renaming of group 1.
    Objekt(1, u"Kanus"_s, u"KA"_s, true);
    Objekt(2, u"Kanu 1"_s, u"KA"_s, false, 1);
    Objekt(3, u"Rad"_s, u"R"_s, false, 0, true);
    Objekt(4, u"Boote"_s, u"BO"_s, true);
    Objekt(5, u"Unterkanus"_s, u"UK"_s, true, 1);
    TFMietobjekt* f = Oeffnen();
    ASSERT_NE(f, nullptr);

    // A second standard object is refused, naming the present one.
    Klicken(f->ui.Bneu);
    Tippen(f->ui.EBezeichnung, u"Anhänger"_s);
    Tippen(f->ui.Ekurzbezeichnung, u"AH"_s);
    Tippen(f->ui.EPlatzVerbrauch, u"2"_s);
    Haken(f->ui.Cbstandardobjekt, true);
    // This second click tries to save. It is refused, so the new record stays open, and the next
    // step goes on with the same typed values.
    Klicken(f->ui.Bneu);
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    EXPECT_EQ(Meldungen(), QStringList{u"Es darf maximal EINEN Datensatz geben mit der Eigenschaft: Ist Standard.\r\n"
                                       u"Bitte entfernen Sie diesen Wert also zunächst aus den anderen Datensätzen.\r\n"
                                       u"\r\nBisheriges Standard-Mietobjekt ist: Rad"_s});
    // Without the flag, placed into "Kanus" with another short name: takes the group's.
    dialoge->clear();
    Haken(f->ui.Cbstandardobjekt, false);
    Waehlen(f->ui.CobInGruppe, u"Kanus"_s);
    Klicken(f->ui.Bneu);
    // Unlike the refusal before, this message is only a notice: the record is saved, with "AH"
    // replaced by "KA".
    EXPECT_NE(f->Kopf().AQ, AQ_Neu);
    EXPECT_EQ(Meldungen(), QStringList{u"Die Kurzbezeichnung muss die gleich wie die der übergeordneten Gruppe sein und "
                                       u"wurde deshalb auf \"KA\" geändert."_s});
    EXPECT_EQ(queryRows(db().connection(),
                        u"SELECT \"MIO_Kurztext\", \"MIO_In_GruppeID\" FROM MIETOBJEKT WHERE \"MIO_Bezeichnung\" = "
                        u"'Anhänger'"_s),
              QStringList{u"KA|1"_s});

    // A group taking another group's short name is refused.
    dialoge->clear();
    // Clicking the row loads the group and typing alone starts the change, so no separate edit
    // button is pressed before Baendern saves.
    ZeileKlicken(f, u"MIETOBJEKT"_s, u"MIO_Bezeichnung"_s, u"Boote"_s);
    Tippen(f->ui.Ekurzbezeichnung, u"KA"_s);
    Klicken(f->ui.Baendern);
    EXPECT_EQ(f->Kopf().AQ, AQ_Aendern);
    EXPECT_EQ(Meldungen(), QStringList{u"Die Kurzbezeichnung \"KA\" wird bereits in \"ID: 1  Kanus\" verwendet."_s});
    // Drops the refused change before another row is clicked; the last check of this test still
    // finds "BO" for this group.
    Klicken(f->ui.Babbrechen);

    // A group's new short name goes to its direct object members, not to its sub-groups.
    dialoge->clear();
    ZeileKlicken(f, u"MIETOBJEKT"_s, u"MIO_Bezeichnung"_s, u"Kanus"_s);
    Tippen(f->ui.Ekurzbezeichnung, u"KN"_s);
    Klicken(f->ui.Baendern);
    EXPECT_NE(f->Kopf().AQ, AQ_Aendern);
    // Stops here if no message came, because first() must not be called on an empty list.
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen().first().startsWith(u"Die Kurzbezeichnung wurde bei folgenden, dieser Gruppe untergeordneten "
                                               u"Objekten geändert:\r\nKanu 1\r\n"_s))
        << Meldungen().first().toStdString();
    // Anhänger got ID 6 and joined group 1 in the step above, so it turns to "KN" along with Kanu
    // 1. That is why only the start of the message is compared. Unterkanus sits in the same group
    // but keeps "UK".
    EXPECT_EQ(Objekte(), (QStringList{u"1|Kanus|KN|NULL"_s, u"2|Kanu 1|KN|1"_s, u"3|Rad|R|NULL"_s,
                                      u"4|Boote|BO|NULL"_s, u"5|Unterkanus|UK|1"_s, u"6|Anhänger|KN|1"_s}));
}

// Placing a group into a group below it closes a cycle through three groups and is refused; a
// group placed at the end of the chain is accepted.
TEST_F(MietobjektFenster, KreisDurchDreiGruppenAbgelehnt)
{
    // Builds the chain Kanus (12) in Boote (11) in Flotte (10), with Flotte at the top.
    Objekt(10, u"Flotte"_s, u"F"_s, true);
    Objekt(11, u"Boote"_s, u"B"_s, true, 10);
    Objekt(12, u"Kanus"_s, u"K"_s, true, 11);
    TFMietobjekt* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    ZeileKlicken(f, u"MIETOBJEKT"_s, u"MIO_Bezeichnung"_s, u"Flotte"_s);
    // Would give 10 in 12, 12 in 11 and 11 in 10. Neither group is the direct parent of the other,
    // so a check that looks one level up would miss the cycle; the ancestors have to be followed
    // to the top.
    Waehlen(f->ui.CobInGruppe, u"Kanus"_s);
    // Choosing another group in the box is enough to put the window into the changing state.
    ASSERT_EQ(f->Kopf().AQ, AQ_Aendern);
    Klicken(f->ui.Baendern);
    EXPECT_EQ(f->Kopf().AQ, AQ_Aendern);
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen().first().startsWith(u"Bitte ändern Sie die übergeordneten Gruppen von Objekten."_s))
        << Meldungen().first().toStdString();
    EXPECT_TRUE(Meldungen().first().contains(u"\"ID: 10  Flotte\""_s)) << Meldungen().first().toStdString();
    // Leaves Flotte without a parent, so the chain is still open when the next group is added to
    // its end.
    Klicken(f->ui.Babbrechen);

    // A fourth group at the end of the chain.
    dialoge->clear();
    Klicken(f->ui.Bneu);
    Tippen(f->ui.EBezeichnung, u"Zweier"_s);
    Tippen(f->ui.Ekurzbezeichnung, u"Z"_s);
    Tippen(f->ui.EPlatzVerbrauch, u"1"_s);
    Haken(f->ui.CBistGruppe, true);
    // A group has no quantity of its own: ticking the box hides the field, and the saved row below
    // holds NULL for it.
    EXPECT_FALSE(f->ui.EAnzahl->isVisible());
    Waehlen(f->ui.CobInGruppe, u"Kanus"_s);
    Klicken(f->ui.Bneu);
    EXPECT_NE(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(queryRows(db().connection(), u"SELECT \"MIO_Gruppe\", \"MIO_In_GruppeID\", \"MIO_Anzahl\" FROM "
                                           u"MIETOBJEKT WHERE \"MIO_Bezeichnung\" = 'Zweier'"_s),
              QStringList{u"true|12|NULL"_s});
}

// Serial numbers: none for a group, each own number once over all objects; add-on objects at
// least one unit and never the object itself; one extra price line per object and tour.
TEST_F(MietobjektFenster, SeriennummernZusatzobjekteUndTourPreislinien)
{
    // The tours are stored as one text with a line break between names. It is written before the
    // window opens so that "Seetour" can be chosen in the tour box later.
    EinstellungsZugriff::Instanz().Schreiben(u"Basis"_s, u"Basis_Verleih_Standardtour"_s, u"Seetour\r\nFlusstour"_s);
    db().exec(u"INSERT INTO MIETPREISLINIEN (\"MPL_Text\", \"MPL_UStBezeichnung\") VALUES ('Tag', 'voll')"_s);
    Objekt(1, u"Kanus"_s, u"KA"_s, true);
    Objekt(2, u"Kanu 1"_s, u"KA"_s, false, 1);
    Objekt(3, u"Rad"_s, u"R"_s, false);
    // Number R-001 belongs to Rad; the test later tries to give the same number to Kanu 1.
    db().exec(u"INSERT INTO MIETOBJEKTSERNR (\"MOS_MIO_ID\", \"MOS_ID\", \"MOS_Nr\") VALUES (3, 1, 'R-001')"_s);
    TFMietobjekt* f = Oeffnen();
    ASSERT_NE(f, nullptr);

    ZeileKlicken(f, u"MIETOBJEKT"_s, u"MIO_Bezeichnung"_s, u"Kanus"_s);
    EXPECT_FALSE(f->ui.GB_Seriennummern->isVisible());
    // Asks isHidden and not isVisible because the button's tab page is not opened until later:
    // isVisible is false for a widget on a page that is not shown, while isHidden only tells
    // whether the button itself was hidden.
    EXPECT_TRUE(f->ui.B_StandardtourPL_anKinderVererben->isHidden() == false);
    // The action is triggered directly although the serial number box is hidden for a group, so
    // the refusal must come from the action itself and not from the missing button.
    f->findChild<QAction*>(u"A_Neu_SerNr"_s)->trigger();
    EXPECT_EQ(Meldungen(), QStringList{u"Eine Objekt-Gruppe enthält andere Gruppen oder Objekte, kann aber selbst "
                                       u"keine Seriennummern erhalten."_s});
    EXPECT_NE(f->SerNr().AQ, AQ_Neu);

    dialoge->clear();
    ZeileKlicken(f, u"MIETOBJEKT"_s, u"MIO_Bezeichnung"_s, u"Kanu 1"_s);
    ASSERT_TRUE(f->ui.GB_Seriennummern->isVisible());
    Klicken(Knopf(f, u"B_SerNr_Neu"_s));
    ASSERT_EQ(f->SerNr().AQ, AQ_Neu);
    Tippen(f->ui.E_EigeneSeriennummer, u"R-001"_s);
    Klicken(Knopf(f, u"B_SerNr_Neu"_s));
    // The number is taken by another object, which shows that the check spans all objects and not
    // just the current one. The entry stays open, so only the fields are retyped below.
    EXPECT_EQ(f->SerNr().AQ, AQ_Neu);
    EXPECT_EQ(Meldungen(), QStringList{u"Die Eigene Seriennummer R-001 ist bereits dem Objekt Rad zugeordnet."_s});
    dialoge->clear();
    Tippen(f->ui.E_EigeneSeriennummer, u"K-001"_s);
    Tippen(f->ui.E_HerstellerSerienNr, u"HX-77"_s);
    Klicken(Knopf(f, u"B_SerNr_Neu"_s));
    EXPECT_NE(f->SerNr().AQ, AQ_Neu);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    // The maker's number typed into E_HerstellerSerienNr ends up in MOS_Merkmal; the seeded row
    // for Rad has none and shows NULL.
    EXPECT_EQ(queryRows(db().connection(), u"SELECT \"MOS_MIO_ID\", \"MOS_Nr\", \"MOS_Merkmal\" FROM MIETOBJEKTSERNR "
                                           u"ORDER BY 1"_s),
              (QStringList{u"2|K-001|HX-77"_s, u"3|R-001|NULL"_s}));

    // Add-on objects.
    SeiteKlicken(f, f->ui.TS_ZusatzObjekte);
    // The current object is Kanu 1 with ID 2, which makes "2" the object itself. An empty Meldung
    // marks the case that must be saved.
    struct {
        const char* Fall;
        QString ID, Anzahl, Meldung;
    } Faelle[] = {
        {"Anzahl 0", u"3"_s, u"0"_s, u"Die Anzahl muss mindestens 1 sein."_s},
        {"Anzahl -1", u"3"_s, u"-1"_s, u"Die Anzahl muss mindestens 1 sein."_s},
        {"sich selbst", u"2"_s, u"1"_s, u"Es ist nicht sinnvoll, dass sich das Objekt selbst zusätzlich einträgt."_s},
        {"gültig", u"3"_s, u"2"_s, QString()},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        dialoge->clear();
        Klicken(Knopf(f, u"B_ZusatzObjekt_Neu"_s));
        ASSERT_EQ(f->ZusatzObjekte().AQ, AQ_Neu);
        // A fresh entry starts with quantity 1, counted per rental object and not per order.
        EXPECT_EQ(f->ui.E_ZusatzObjekt_Anzahl->text(), u"1"_s);
        EXPECT_TRUE(f->ui.RB_ProMietobjekt->isChecked());
        // The add-on object is chosen in the lookup, never typed.
        ImLookupWaehlen(u"MIO_ID"_s, c.ID);
        // The choice for the lookup has to be set up before this signal, since the designation is
        // expected in its field as soon as the signal returns.
        emit f->ui.E_ZusatzObjekt_ID->rightButtonClicked();
        EXPECT_EQ(f->ui.E_ZusatzObjekt_Bezeichnung->text(), c.ID == u"3"_s ? u"Rad"_s : u"Kanu 1"_s);
        Tippen(f->ui.E_ZusatzObjekt_Anzahl, c.Anzahl);
        Klicken(Knopf(f, u"B_ZusatzObjekt_Neu"_s));
        EXPECT_EQ(Meldungen(), c.Meldung.isEmpty() ? QStringList() : QStringList{c.Meldung});
        // A refused entry is still open here. Without cancelling, the first click of the next case
        // would try to save it again and not start a new one.
        if (f->ZusatzObjekte().AQ == AQ_Neu)
            Klicken(Knopf(f, u"B_ZusatzObjekt_Abbrechen"_s));
    }
    // Only the last case got through: two of object 3 for object 2. The false comes from the
    // preselected "per rental object" button.
    EXPECT_EQ(queryRows(db().connection(), u"SELECT \"MZO_MIO_ID\", \"MZO_Zusatz_MIO_ID\", \"MZO_Anzahl\", "
                                           u"\"MZO_AnzahlProAuftrag\" FROM MIETOBJEKTZUSATZOBJEKTE"_s),
              QStringList{u"2|3|2|false"_s});

    // One extra price line per object and tour.
    SeiteKlicken(f, f->ui.TS_MietobjektZusatzPL);
    // Both passes enter the same object, tour and price line; the first is saved and the second
    // must be refused, leaving a single row.
    for (int Mal = 0; Mal < 2; ++Mal) {
        dialoge->clear();
        Klicken(Knopf(f, u"B_weiterePL_Neu"_s));
        Waehlen(f->ui.Cob_Standardtour, u"Seetour"_s);
        Waehlen(f->ui.Cob_ZusatzPL, u"Tag"_s);
        Klicken(Knopf(f, u"B_weiterePL_Neu"_s));
        if (Mal == 0) {
            EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
        } else {
            EXPECT_EQ(Meldungen(), QStringList{u"Sie haben bereits in einem Datensatz dieser Tabelle festgelegt, dass "
                                               u"für das Objekt \"2 Kanu 1\" bei der Standardtour \"Seetour\" die "
                                               u"Preislinie \"Tag\" verwendet werden soll."_s});
            Klicken(Knopf(f, u"B_weiterePL_Abbrechen"_s));
        }
    }
    EXPECT_EQ(queryRows(db().connection(), u"SELECT \"MZP_MIO_ID\", \"MZP_Standardtour\", \"MZP_PL\" FROM "
                                           u"MIETOBJEKTZUSATZPL"_s),
              QStringList{u"2|Seetour|Tag"_s});
    // Takes back the setting written at the start, so that its tours do not outlast this test.
    EinstellungLoeschen(u"Basis"_s, u"Basis_Verleih_Standardtour"_s);
}

// A group's price line for a standard tour goes to its direct members, objects and sub-groups
// alike, overwriting theirs, with its "no logistics amount"; a group without members is told so.
TEST_F(MietobjektFenster, TourPreislinieAnGruppenmitgliederVererbt)
{
    // Group 1 has the direct members 2 and 3. Object 4 is one level deeper, inside group 3, and
    // group 5 is empty.
    Objekt(1, u"Kanus"_s, u"KA"_s, true);
    Objekt(2, u"Kanu 1"_s, u"KA"_s, false, 1);
    Objekt(3, u"Unterkanus"_s, u"UK"_s, true, 1);
    Objekt(4, u"Zweier"_s, u"Z"_s, false, 3);
    Objekt(5, u"Leer"_s, u"L"_s, true);
    // Covers both ways a member can be reached: Kanu 1 already has a line "Alt" for this tour that
    // must be replaced, while Unterkanus has none and needs a new row.
    db().exec({u"INSERT INTO MIETOBJEKTZUSATZPL (\"MZP_MIO_ID\", \"MZP_Standardtour\", \"MZP_PL\", "
               u"\"MZP_KeinLogisikBetrag\") VALUES (1, 'Seetour', 'Tag', TRUE)"_s,
               u"INSERT INTO MIETOBJEKTZUSATZPL (\"MZP_MIO_ID\", \"MZP_Standardtour\", \"MZP_PL\") "
               u"VALUES (2, 'Seetour', 'Alt')"_s,
               u"INSERT INTO MIETOBJEKTZUSATZPL (\"MZP_MIO_ID\", \"MZP_Standardtour\", \"MZP_PL\") "
               u"VALUES (5, 'Seetour', 'Tag')"_s});
    TFMietobjekt* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    // There is no row for object 4, because the line goes down one level only. Row 5 keeps NULL
    // since it was inserted without the logistics flag and is not a member of the group.
    const QStringList Erwartet = {u"1|Seetour|Tag|true"_s, u"2|Seetour|Tag|true"_s, u"3|Seetour|Tag|true"_s,
                                  u"5|Seetour|Tag|NULL"_s};
    SeiteKlicken(f, f->ui.TS_MietobjektZusatzPL);
    // The first row was shown as the window opened: a click on it at once counts as that one.
    ZeileKlicken(f, u"MIETOBJEKT"_s, u"MIO_Bezeichnung"_s, u"Leer"_s);
    ZeileKlicken(f, u"MIETOBJEKT"_s, u"MIO_Bezeichnung"_s, u"Kanus"_s);
    ASSERT_TRUE(f->ui.B_StandardtourPL_anKinderVererben->isVisible());
    // The second pass meets members that already have the line. It must give the same message and
    // the same four rows, so passing it on again overwrites and does not add duplicates.
    for (int Mal = 0; Mal < 2; ++Mal) {
        dialoge->clear();
        // Selects the price line that the button is to pass on.
        ZeileKlicken(f, u"MIETOBJEKTZUSATZPL"_s, u"MZP_Standardtour"_s, u"Seetour"_s);
        Klicken(f->ui.B_StandardtourPL_anKinderVererben);
        EXPECT_EQ(Meldungen(), QStringList{u"Die Preislinie Tag wurde an folgende Gruppenmitglieder vererbt: \r\n"
                                           u"Kanu 1\r\nUnterkanus"_s});
        EXPECT_EQ(queryRows(db().connection(), u"SELECT \"MZP_MIO_ID\", \"MZP_Standardtour\", \"MZP_PL\", "
                                               u"\"MZP_KeinLogisikBetrag\" FROM MIETOBJEKTZUSATZPL ORDER BY 1"_s),
                  Erwartet);
    }
    dialoge->clear();
    ZeileKlicken(f, u"MIETOBJEKT"_s, u"MIO_Bezeichnung"_s, u"Leer"_s);
    ZeileKlicken(f, u"MIETOBJEKTZUSATZPL"_s, u"MZP_Standardtour"_s, u"Seetour"_s);
    Klicken(f->ui.B_StandardtourPL_anKinderVererben);
    EXPECT_EQ(Meldungen(), QStringList{u"Es wurden keine Gruppenmitglieder gefunden"_s});
    // An object shows no such button.
    ZeileKlicken(f, u"MIETOBJEKT"_s, u"MIO_Bezeichnung"_s, u"Kanu 1"_s);
    EXPECT_FALSE(f->ui.B_StandardtourPL_anKinderVererben->isVisible());
}

// The rental order window's object list shows the groups in bold with their objects behind them,
// and takes a new object at once when the objects window saves it.
TEST_F(MietobjektFenster, AuftragsfensterObjektlisteFolgtDemSpeichern)
{
    Objekt(1, u"Kanus"_s, u"KA"_s, true);
    Objekt(2, u"Kanu 2"_s, u"KA"_s, false, 1);
    Objekt(3, u"Kanu 1"_s, u"KA"_s, false, 1);
    Objekt(4, u"Boote"_s, u"BO"_s, true);
    Objekt(5, u"Rad"_s, u"R"_s, false);
    // Opened before the objects window, so that its list is already filled when the new object is
    // saved and has to be refreshed in place.
    TFmiethead* Auftrag = Gezeigt(TFmiethead::Fensterzeigen(false));
    ASSERT_NE(Auftrag, nullptr);
    // Reads the combo box anew on each call and puts names with a bold font in brackets, so one
    // string list checks order and group marking together.
    const auto Liste = [Auftrag] {
        QStringList l;
        for (int i = 0; i < Auftrag->ui.CobObjekt->count(); ++i)
            l << (Auftrag->ui.CobObjekt->itemData(i, Qt::FontRole).value<QFont>().bold() ? u"[%1]"_s : u"%1"_s)
                     .arg(Auftrag->ui.CobObjekt->itemText(i));
        return l;
    };
    // Objects without a group come first, then each group followed by its members. The order goes
    // by name and not by ID: Boote (4) stands before Kanus (1), and Kanu 1 (3) before Kanu 2 (2).
    EXPECT_EQ(Liste(), (QStringList{u"Rad"_s, u"[Boote]"_s, u"[Kanus]"_s, u"Kanu 1"_s, u"Kanu 2"_s}));

    TFMietobjekt* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    Klicken(f->ui.Bneu);
    Tippen(f->ui.EBezeichnung, u"Kajak"_s);
    // Already the short name of the chosen group, so saving has nothing to adapt and the message
    // list must stay empty.
    Tippen(f->ui.Ekurzbezeichnung, u"BO"_s);
    Tippen(f->ui.EPlatzVerbrauch, u"1"_s);
    Waehlen(f->ui.CobInGruppe, u"Boote"_s);
    Klicken(f->ui.Bneu);
    EXPECT_NE(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Meldungen(), QStringList{});
    // Kajak appears behind its group although the order window was neither reopened nor touched.
    EXPECT_EQ(Liste(), (QStringList{u"Rad"_s, u"[Boote]"_s, u"Kajak"_s, u"[Kanus]"_s, u"Kanu 1"_s, u"Kanu 2"_s}));
    delete Auftrag;
}

// An open calendar follows the objects when the user wants it: it is made again for its days, so a
// new object gets its row; without the wish it stays as it was.
TEST_F(MietobjektFenster, KalenderFolgtDenObjekten)
{
    Objekt(1, u"Kanus"_s, u"KA"_s, true);
    Objekt(2, u"Kanu 1"_s, u"KA"_s, false, 1, false, 1);
    const int Tag = DatumZuTagNummer(QDate::currentDate());
    TF_Mietkalender::Fensterzeigen(Tag, Tag + 2);
    // Looks up the open calendar on each call and keeps no pointer, because its grid can be made
    // again between two calls. Row titles that occur more than once are reduced to one entry.
    const auto Zeilen = [] {
        QStringList l;
        const QAbstractItemModel* m = FensterRegister::Offen<TF_Mietkalender>()->ui.SG->model();
        for (int r = 0; r < m->rowCount(); ++r)
            l << m->headerData(r, Qt::Vertical, Qt::DisplayRole).toString();
        l.removeDuplicates();
        return l;
    };
    const QStringList Vorher = Zeilen();
    // Proves that the calendar lists objects at all; otherwise the later check that Kanu 2 is
    // missing would mean nothing.
    ASSERT_TRUE(Vorher.contains(u"Kanu 1"_s)) << Vorher.join(u'|').toStdString();
    TFMietobjekt* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    // First without the wish, then with it. The setting is written before the save it is to
    // affect, and each pass adds an object with its own name, so a row from one pass cannot be
    // taken for the other's.
    for (const bool Auto : {false, true}) {
        SCOPED_TRACE(Auto);
        ShellUserConfigSchreiben(u"User_MiKa_AutoUpdate"_s, Auto, Tdatentyp::b);
        const QString Name = Auto ? u"Kanu 3"_s : u"Kanu 2"_s;
        Klicken(f->ui.Bneu);
        Tippen(f->ui.EBezeichnung, Name);
        Tippen(f->ui.Ekurzbezeichnung, u"KA"_s);
        Tippen(f->ui.EPlatzVerbrauch, u"1"_s);
        Tippen(f->ui.EAnzahl, u"1"_s);
        Waehlen(f->ui.CobInGruppe, u"Kanus"_s);
        Klicken(f->ui.Bneu);
        ASSERT_NE(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
        // The new row must be there exactly when the setting is on: Kanu 2 is missing after its
        // save, Kanu 3 is present.
        EXPECT_EQ(Zeilen().contains(Name), Auto) << Zeilen().join(u'|').toStdString();
    }
    // Being made again must not move the calendar: it still covers the days it was opened with,
    // from today to two days later.
    EXPECT_EQ(FensterRegister::Offen<TF_Mietkalender>()->Kalender().LetztesStartdatum, Tag);
    EXPECT_EQ(FensterRegister::Offen<TF_Mietkalender>()->Kalender().LetztesZieldatum, Tag + 2);
    delete FensterRegister::Offen<TF_Mietkalender>();
}

// The search menu's input boxes: their text is bound, so hostile text finds nothing and harms
// nothing; a number of days that is no whole number is refused; a search with more hits than an
// IN list may hold lists them all.
TEST_F(MietobjektFenster, SuchmenueMitEingabefeldern)
{
    // Fills the tables inside the server with one statement. Object i is named "Rad i" and has one
    // serial number S-i, the mark HX-i and the due day 1, which is long past, so all 2000 count as
    // overdue.
    db().exec(u"EXECUTE BLOCK AS DECLARE i INTEGER = 1; BEGIN WHILE (i <= 2000) DO BEGIN "
              u"INSERT INTO MIETOBJEKT (\"MIO_ID\", \"MIO_Bezeichnung\", \"MIO_Kurztext\", \"MIO_Platzverbrauch\") "
              u"VALUES (:i, 'Rad ' || :i, 'R', 1); "
              u"INSERT INTO MIETOBJEKTSERNR (\"MOS_MIO_ID\", \"MOS_ID\", \"MOS_Nr\", \"MOS_Merkmal\", \"MOS_Termin\") "
              u"VALUES (:i, 1, 'S-' || :i, 'HX-' || :i, 1); i = i + 1; END END"_s);
    db().exec(u"INSERT INTO MIETOBJEKT (\"MIO_ID\", \"MIO_Bezeichnung\", \"MIO_Kurztext\", \"MIO_Platzverbrauch\") "
              u"VALUES (3000, 'O''Neill-Boot', 'B', 1)"_s);
    // Doubled apostrophes are single ones in the stored text, so the mark reads x' OR '1'='1. The
    // row has no due date and is therefore not among the overdue hits.
    db().exec(u"INSERT INTO MIETOBJEKTSERNR (\"MOS_MIO_ID\", \"MOS_ID\", \"MOS_Nr\", \"MOS_Merkmal\") "
              u"VALUES (3000, 1, 'O''N-1', 'x'' OR ''1''=''1')"_s);
    TFMietobjekt* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    // Eintrag is the object name of the menu entry. A null Eingabe means that the entry asks for
    // nothing, Treffer -1 that no search result is to be compared, and Erster is the ID expected
    // in the first row.
    struct {
        const char* Fall;
        const char* Eintrag;
        QString Eingabe;
        QStringList Meldungen;
        int Treffer;
        QString Erster;
    } Faelle[] = {
        {"Seriennummer", "Seriennummer1", u"S-17"_s, {}, 1, u"17"_s},
        {"Seriennummer mit Apostroph", "Seriennummer1", u"O'N-1"_s, {}, 1, u"3000"_s},
        {"feindliche Seriennummer", "Seriennummer1", u"' OR '1'='1"_s, {}, 0, {}},
        {"Merkmal mit SQL", "Merkmal1", u"x' OR '1'='1"_s, {}, 1, u"3000"_s},
        {"Merkmal über alle", "Merkmal1", u"HX-%"_s, {}, 2000, u"1"_s},
        {"abgelaufene Termine", "AbgelaufeneTermine1", {}, {}, 2000, u"1"_s},
        {"keine ganze Zahl", "TerminederNaechstenTage1", u"3; DROP TABLE MIETOBJEKT"_s,
         {u"3; DROP TABLE MIETOBJEKT ist keine ganze Zahl"_s}, -1, {}},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        dialoge->clear();
        // The answer must be waiting before the menu entry is triggered, as the input box is
        // answered during that call.
        if (!c.Eingabe.isNull())
            dialoge->answerText(c.Eingabe);
        f->MenueEintrag(QString::fromLatin1(c.Eintrag))->trigger();
        QStringList m = Meldungen();
        // An input box is recorded among the messages too, so it is taken off to leave only what
        // the search itself reported.
        if (!c.Eingabe.isNull() && !m.isEmpty())
            m.removeFirst(); // the input box itself
        EXPECT_EQ(m, c.Meldungen);
        if (c.Treffer < 0)
            continue;
        const QStringList g = Gezeigt(f);
        EXPECT_EQ(g.size(), c.Treffer);
        // A search without hits has no first row to compare, and first() needs a list that is not
        // empty.
        if (!g.isEmpty()) {
            EXPECT_EQ(g.first(), c.Erster);
        }
    }
    // 2000 objects from the block plus the single one with ID 3000: none of the texts entered
    // changed the table.
    EXPECT_EQ(queryRows(db().connection(), u"SELECT COUNT(*) FROM MIETOBJEKT"_s), QStringList{u"2001"_s});
}

} // namespace
} // namespace korv::test

namespace korv::test {
namespace {

// The lists show names and dates where the tables store IDs and day numbers: an object's group by
// its designation, a serial number's due date and rental start as dates, an add-on object by its
// designation; and every control the user may wonder about carries its hint.
TEST_F(MietobjektFenster, ListenZeigenNamenUndDatenUndAlleHinweise)
{
    Objekt(1, u"Kanadier"_s, u"KAN"_s, true);
    Objekt(2, u"Kanadier 3er KAN"_s, u"KAN"_s, false, 1, false, 4);
    Objekt(3, u"Paddel"_s, u"PAD"_s, false, 0, false, 20);
    const int Termin = 46374; // Fr 18.12.2026
    // The rental start lies 365 days before the due date. That is 52 weeks and one day, so Friday
    // 18.12.2026 becomes Thursday 18.12.2025, the text expected below.
    db().exec(uR"(INSERT INTO MIETOBJEKTSERNR ("MOS_MIO_ID", "MOS_ID", "MOS_Nr", "MOS_Termin", "MOS_ImVerleihSeit")
                  VALUES (2, 1, 'K-01', %1, %2))"_s.arg(Termin).arg(Termin - 365));
    db().exec(uR"(INSERT INTO MIETOBJEKTZUSATZOBJEKTE ("MZO_MIO_ID", "MZO_Zusatz_MIO_ID", "MZO_Anzahl", "MZO_AnzahlProAuftrag")
                  VALUES (2, 3, 2, FALSE))"_s);
    TFMietobjekt* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    // If the window is in search mode, that is left first, so that the click on the row selects a
    // record.
    if (f->Kopf().AQ == AQ_Suchen)
        Klicken(Knopf(f, u"Babbrechen"_s));
    ZeileKlicken(f, u"MIETOBJEKT"_s, u"MIO_ID"_s, u"2"_s);
    data::Dataset* q = f->Kopf().FDQ;
    // The row is looked up by ID, which keeps the test independent of the sort order. -1 stands
    // for not found and ends the test before it is used as a row number.
    int Zeile = -1;
    for (int r = 0; r < q->recordCount(); ++r)
        if (q->value(r, q->fieldByName(u"MIO_ID"_s)->index()).toInt() == 2)
            Zeile = r;
    ASSERT_GE(Zeile, 0);
    EXPECT_EQ(ZellText(f->ui.DBG_Mietobjekt, Zeile, u"MIO_In_GruppeText"_s), u"Kanadier"_s);
    EXPECT_TRUE(SpaltenTitel(f->ui.DBG_Mietobjekt).contains(u"In Gruppe"_s));
    EXPECT_EQ(ZellText(f->ui.DBG_MietobjektSerNr, 0, u"MOS_Termin_Text"_s), u"Fr 18.12.2026"_s);
    EXPECT_TRUE(SpaltenTitel(f->ui.DBG_MietobjektSerNr).contains(u"Termin Info"_s));
    EXPECT_EQ(ZellText(f->ui.DBG_MietobjektSerNr, 0, u"MOS_ImVerleihSeit_Text"_s), u"Do 18.12.2025"_s);
    // The comparison is case-sensitive: the title "In Gruppe" must occur once, and a second column
    // titled "in Gruppe" must not appear beside it.
    for (const QString& t : {u"In Gruppe"_s, u"in Gruppe"_s})
        EXPECT_EQ(SpaltenTitel(f->ui.DBG_Mietobjekt).count(t), t == u"In Gruppe"_s ? 1 : 0) << t.toStdString();
    EXPECT_EQ(ZellText(f->ui.DBG_MietobjektZusatzObjekte, 0, u"MZO_Bezeichnung"_s), u"Paddel"_s);

    // Shared by two hints below: it is the whole text for CobPreislinie and the second line for
    // Cob_ZusatzPL.
    const QString PL = u"Preislinien können Sie im Fenster \"Preislinien\" bearbeiten und hinzufügen."_s;
    const struct {
        const char* Control;
        QString Hinweis;
    } Hinweise[] = {
        {"CBistGruppe", u"Eine Gruppe kann andere Mietobjekte enthalten"_s},
        {"CobInGruppe", u"Gruppe zu der dieses Objekt (oder diese Gruppe) gehört"_s},
        {"EBezeichnung", u"Sinnvoll: Kurzbezeichnung (s.u.) sollte in dieser Bezeichnung erkennbar enthalten sein"_s},
        {"Ekennzeichen", u"Zur internen Unterscheidung der Objekte oder Gruppen"_s},
        {"Ekurzbezeichnung", u"Sinnvoll: Diese Kurzbezeichnung sollte in der \"Bezeichnung\" (s.o.) erkennbar enthalten sein"_s},
        {"EPlatzVerbrauch",
         u"Platzverbrauch (ohne Einheit) dieses Objekts beim Transport.\r\nIn den \"Globalen Einstellungen\"/Vermietung/"
         u"Basis können Sie festlegen, wieviel Platz pro Fahrt verfügbar ist.\r\nSo kann berechnet werden, wie viele "
         u"Fuhren für den Auftrag insgesamt notwendig sind."_s},
        {"CB_InBlankoAuftrag", u"Objekt-Bezeichnung wird in Blanko-Mietauftrag gedruckt"_s},
        {"CB_Koop_MengeNichtSenden",
         u"Die Objekt-Verfügbarkeit soll nicht mit einem Mobilgerät (oder beim Kooperationspartner) gesehen werden."_s},
        {"Cbstandardobjekt", u"In einem Mietauftrag wird das hier markierte Objekt (oder Objektgruppe)\r\nin einer neuen "
                             u"Mietobjekt-Zeile bereits vor-ausgewählt und spart damit einen Arbeitsschritt."_s},
        {"CobPreislinie", PL},
        {"M_Reparaturen", u"... oder sonstige notwendige Arbeiten.\r\nEine Liste von allen Objekten mit solchen "
                          u"notwendigen Arbeiten erhalten Sie in diesem Fenster über den Menüpunkt "
                          u"\"Suchen/Reparaturen\"."_s},
        {"Cob_Standardtour", u"Den Namen neuer Standardtouren tragen Sie bitte in \"Globale Einstellungen\"/Vermietung/"
                             u"Basis ein. \r\nStandard-Touren können Sie im Fenster \"Einsatzstellen\" bearbeiten und "
                             u"hinzufügen."_s},
        {"Cob_ZusatzPL", u"Preislinie für dieses Objekt bei dieser Standardtour\r\n"_s + PL},
        {"CB_ZusatzPL_KeinLogistikBetrag", u"Bitte Häkchen setzen, wenn bei dieser Standardtour für dieses Mietobjekt "
                                           u"kein Logistikbetrag fällig werden soll."_s},
        {"B_StandardtourPL_anKinderVererben",
         u"(Für diese Standardtour bereits eingetragene Preislinien werden dabei überschrieben!)"_s},
    };
    for (const auto& h : Hinweise) {
        if (auto* w = K<QWidget>(f, QString::fromLatin1(h.Control))) {
            EXPECT_EQ(w->toolTip().toStdString(), h.Hinweis.toStdString()) << h.Control;
        }
    }
    // The recorder is not cleared in this test, so this covers everything since the start: opening
    // the window and selecting the row must not raise a message.
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

} // namespace
} // namespace korv::test
