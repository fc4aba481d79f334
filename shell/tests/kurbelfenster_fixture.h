// Crank sets as the head table and their cassettes as lines: the description of a window that
// is nothing but its form (beschriebenes_fenster.ui) and this description, and a fixture that
// fills two crank sets and a cassette and reads them back.
#pragma once

#include "core/Feldnamen.h"
#include "shell/tests/fenster_fixture.h"
#include "ui_beschriebenes_fenster.h"

#include "database/tests/query_rows.h"
#include "platform/data/Dataset.h"
#include "shell/datenfenster/Aktionsstatus.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/datenfenster/DatenfensterForm.h"

namespace korv::test {

// Describes a window over two tables and gives tests known rows to run it against. The description
// names the crank table as the head and the cassette table as the second one, and ties each action
// role to an action and a button by their names. The fixture refills both tables before each test.
// Its two readers query the tables directly, so a test compares what was stored and not what a
// window displays.
inline TFensterBeschreibung KurbelBeschreibung()
{
    using namespace Qt::StringLiterals;
    // Only the head table has a Suchen action, and only the cassettes carry a Vorsatz.
    // KTKKU_FuerRitzelAnzahl is the one field tied to a control here, E_Ritzel.
    return {.Name = u"F_Beschrieben"_s,
            .Tabellen = {{.Tabelle = tabelle::KETTENKOMPKURBEL,
                          .NamensTeil = u"KettenKompKurbel"_s,
                          .Kopf = true,
                          .Aktionen = {{TAktionsRolle::Neu, u"A_Neu"_s, u"B_Anlegen"_s},
                                       {TAktionsRolle::Aendern, u"A_Aendern"_s, u"B_Bearbeiten"_s},
                                       {TAktionsRolle::Loeschen, u"A_Loeschen"_s, u"B_Entfernen"_s},
                                       {TAktionsRolle::Abbrechen, u"A_Abbrechen"_s, u"B_Verwerfen"_s},
                                       {TAktionsRolle::Suchen, u"A_Suchen"_s, u"B_Finden"_s}},
                          .FocusControl = u"E_Baureihe"_s,
                          .Felder = {{.Feld = feld::KTKKU_FuerRitzelAnzahl, .Control = u"E_Ritzel"_s}}},
                         {.Tabelle = tabelle::KETTENKOMPKASSETTE,
                          .NamensTeil = u"KettenKompKassette"_s,
                          .Aktionen = {{TAktionsRolle::Neu, u"A_Kassette_Neu"_s, u"B_ZeileAnlegen"_s},
                                       {TAktionsRolle::Aendern, u"A_Kassette_Aendern"_s, u"B_ZeileBearbeiten"_s},
                                       {TAktionsRolle::Loeschen, u"A_Kassette_Loeschen"_s, u"B_ZeileEntfernen"_s},
                                       {TAktionsRolle::Abbrechen, u"A_Kassette_Abbrechen"_s, u"B_ZeileVerwerfen"_s}},
                          .FocusControl = u"E_KassetteModell"_s,
                          .Vorsatz = u"Kassette"_s}},
            .Schnellsuche = u"E_Finden"_s,
            .Seitensteuerung = u"Seiten"_s};
}

class KurbelfensterTest : public DatenfensterTest {
protected:
    void SetUp() override
    {
        DatenfensterTest::SetUp();
        // The cassettes go first because their rows name a crank in KTKKS_Kurbel_ID. Clearing
        // before the inserts gives a known start even if an earlier test left rows with the same
        // keys.
        db().exec(QStringLiteral("DELETE FROM KETTENKOMPKASSETTE"));
        db().exec(QStringLiteral("DELETE FROM KETTENKOMPKURBEL"));
        db().exec(QStringLiteral(R"(INSERT INTO KETTENKOMPKURBEL ("KTKKU_ID", "KTKKU_Baureihe", "KTKKU_Gruppe", "KTKKU_FuerRitzelAnzahl")
            VALUES (1, 'Rennrad 11', 'Straße', 11))"));
        db().exec(QStringLiteral(R"(INSERT INTO KETTENKOMPKURBEL ("KTKKU_ID", "KTKKU_Baureihe", "KTKKU_Gruppe", "KTKKU_FuerRitzelAnzahl")
            VALUES (2, 'Gravel 12', 'Gelände', 12))"));
        // Only crank 1 gets a cassette, so crank 2 covers a head row without lines.
        db().exec(QStringLiteral(R"(INSERT INTO KETTENKOMPKASSETTE ("KTKKS_Kurbel_ID", "KTKKS_Zeile", "KTKKS_Modell")
            VALUES (1, 1, 'Kassette A'))"));
        // The save button flashes without waiting.
        ButtonAufblendenPauseSetzen([] {});
    }
    void TearDown() override
    {
        // Takes back the empty pause from SetUp() so that it does not stay in force after this
        // test.
        ButtonAufblendenPauseSetzen({});
        DatenfensterTest::TearDown();
    }

    static QStringList Kurbeln()
    {
        // Sorted by KTKKU_ID, so the result does not depend on storage order: crank 1 comes before
        // crank 2.
        return queryRows(db().connection(), QStringLiteral(R"(SELECT "KTKKU_ID", "KTKKU_Baureihe", "KTKKU_Gruppe",
            "KTKKU_FuerRitzelAnzahl" FROM KETTENKOMPKURBEL ORDER BY 1)"));
    }
    static QStringList Kassetten()
    {
        // Sorted by crank and then by line, which keeps the cassettes of one crank together.
        return queryRows(db().connection(), QStringLiteral(R"(SELECT "KTKKS_Kurbel_ID", "KTKKS_Zeile", "KTKKS_Modell"
            FROM KETTENKOMPKASSETTE ORDER BY 1, 2)"));
    }
};

} // namespace korv::test
