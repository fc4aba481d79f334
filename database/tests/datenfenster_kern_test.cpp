// The engine object of a data window and its edit-state rules, without widgets, over a database
// with a head table (contacts) and a line table (their dialog lines).
#include "database/datenfenster/Datenfenster.h"

#include "core/Datenfelder.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/DatenfelderDatasets.h"
#include "database/tests/sql_testschema.h"
#include "platform/data/Dataset.h"
#include "platform/dialog/DialogService.h"
#include "tests/support/TestDatabase.h"

#include <QObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// A list as the test windows hold it: head actions and a second new-record action.
TActionBilder KopfListe()
{
    using R = TAktionsRolle;
    // The braces fill name, caption, hint, enabled flag and role in that order. The tests address
    // entries by index, 0 and 1 being the two new-record actions and 5 the search, so a new action
    // belongs at the end.
    return {{u"A_Neu"_s, u"Neu"_s, {}, true, R::Neu},
            {u"A_neu_Lohn"_s, u"Neu"_s, {}, true, R::Neu},
            {u"A_Aendern"_s, u"Ändern"_s, {}, true, R::Aendern},
            {u"A_Loeschen"_s, u"Löschen"_s, {}, true, R::Loeschen},
            {u"A_Abbrechen"_s, u"Abbrechen"_s, {}, true, R::Abbrechen},
            {u"A_Suchen"_s, u"Suche"_s, {}, true, R::Suchen}};
}

// Folds caption, switch state and hint into one string, so that a single comparison checks all
// three; a disabled change action without a hint reads "Ändern|aus|".
QString Bild(const TActionBild& b)
{
    return b.Caption + u"|"_s + (b.Enabled ? u"an"_s : u"aus"_s) + u"|"_s + b.Hint;
}

TEST(Editierzustaende, DreizehnButtonCodesMitIhrenTexten)
{
    // Each pair of neighbouring codes is the disabled and the enabled form of a role, except that
    // change and new have a third code for "Speichern" (4 and 9) and search has a third for "Suche
    // starten" (12).
    const struct {
        int Code;
        TAktionsRolle Rolle;
        bool Enabled;
        const char* Caption;
        const char* Hint;
    } t[] = {
        {0, TAktionsRolle::Abbrechen, false, "Abbrechen", ""},
        {1, TAktionsRolle::Abbrechen, true, "Abbrechen", "Vorgang abbrechen"},
        {2, TAktionsRolle::Aendern, false, "Ändern", ""},
        {3, TAktionsRolle::Aendern, true, "Ändern", ""},
        {4, TAktionsRolle::Aendern, true, "Speichern", ""},
        {5, TAktionsRolle::Loeschen, false, "Löschen", ""},
        {6, TAktionsRolle::Loeschen, true, "Löschen", "Datensatz löschen"},
        {7, TAktionsRolle::Neu, false, "Neu", ""},
        {8, TAktionsRolle::Neu, true, "Neu",
         "Neuen Datensatz anlegen. Wenn Sie die SHIFT-Taste gedrückt halten, bleiben die aktuellen "
         "Daten in den Eingabefeldern erhalten."},
        {9, TAktionsRolle::Neu, true, "Speichern", "Neuen Datensatz speichern"},
        {10, TAktionsRolle::Suchen, false, "Suche", ""},
        {11, TAktionsRolle::Suchen, true, "Suche", "Eingabe der Suchkriterien ermöglichen"},
        {12, TAktionsRolle::Suchen, true, "Suche starten", "Den Suchkriterien entsprechende Datensätze anzeigen"},
    };
    for (const auto& z : t) {
        const TButtonCode& c = ButtonCode(z.Code);
        EXPECT_EQ(c.Code, z.Code);
        EXPECT_EQ(c.Rolle, z.Rolle) << z.Code;
        EXPECT_EQ(c.Enabled, z.Enabled) << z.Code;
        EXPECT_EQ(c.Caption, QString::fromUtf8(z.Caption)) << z.Code;
        EXPECT_EQ(c.Hint, QString::fromUtf8(z.Hint)) << z.Code;
    }
    // Numbers outside 0 to 12 are answered with an entry of code -1 or without a role, so a caller
    // can tell them from a real code by looking at the result.
    EXPECT_EQ(ButtonCode(13).Code, -1);
    EXPECT_FALSE(ButtonCode(-1).Rolle.has_value());
}

// State, rows of the query and what the list already shows → the codes, in order.
TEST(Editierzustaende, CodesJeZustand)
{
    using Z = TListenZustand;
    // The resting codes: cancel off, and change, delete, new and search on. Without rows there is
    // nothing to change or delete, so 3 and 6 give way to their disabled forms 2 and 5, while new
    // and search stay available.
    const QList<int> ruhe{0, 3, 6, 8, 11};
    const QList<int> ruheLeer{0, 2, 5, 8, 11};
    // A state requested while the list already shows it acts as a switch back: AQ_Suchen on a
    // searching list yields the resting codes, AQ_Neu on a list in new mode likewise. From another
    // state it enters the mode afresh, even from Gesperrt. AQ_ohneZiel, AQ_Loeschen and
    // AQ_GridClick yield no codes and leave the list state as it was.
    const struct {
        TActionQuelle Zustand;
        bool HatZeilen;
        TListenZustand Alt;
        QList<int> Codes;
        TListenZustand Neu;
    } t[] = {
        {AQ_Suchen, true, Z::Ruhe, {1, 2, 5, 7, 12}, Z::Suche},
        {AQ_Suchen, true, Z::Suche, ruhe, Z::Ruhe},
        {AQ_Suchen, false, Z::Suche, ruheLeer, Z::Ruhe},
        {AQ_Suchen, true, Z::Neu, {1, 2, 5, 7, 12}, Z::Suche},
        {AQ_Neu, true, Z::Ruhe, {1, 2, 9, 5, 10}, Z::Neu},
        {AQ_Neu, true, Z::Neu, ruhe, Z::Ruhe},
        {AQ_Neu, true, Z::Aendern, {1, 2, 9, 5, 10}, Z::Neu},
        {AQ_Neu, true, Z::Gesperrt, {1, 2, 9, 5, 10}, Z::Neu},
        {AQ_Aendern, true, Z::Ruhe, {1, 4, 5, 7, 10}, Z::Aendern},
        {AQ_Aendern, false, Z::Aendern, ruheLeer, Z::Ruhe},
        {AQ_Abbrechen, true, Z::Neu, ruhe, Z::Ruhe},
        {AQ_Abbrechen, false, Z::Ruhe, ruheLeer, Z::Ruhe},
        {AQ_allesErlaubt, true, Z::Gesperrt, ruhe, Z::Ruhe},
        {AQ_allesVerboten, true, Z::Ruhe, {0, 2, 5, 7, 10}, Z::Gesperrt},
        {AQ_ohneZiel, true, Z::Neu, {}, Z::Neu},
        {AQ_Loeschen, true, Z::Ruhe, {}, Z::Ruhe},
        {AQ_GridClick, true, Z::Aendern, {}, Z::Aendern},
    };
    for (const auto& z : t) {
        // The lists are compared element by element, so the order counts too: for AQ_Neu the save
        // code 9 stands before the delete code 5.
        EXPECT_EQ(CodesFuerZustand(z.Zustand, z.HatZeilen, z.Alt), z.Codes)
            << ActionQuelleAlsText(z.Zustand).toStdString() << " Zeilen " << z.HatZeilen << " alt "
            << int(z.Alt);
        // The next state is derived from the same old state as the codes; both functions have to
        // see Alt for the switch back to rest to agree.
        EXPECT_EQ(ListenZustandNach(z.Alt, z.Zustand), z.Neu)
            << ActionQuelleAlsText(z.Zustand).toStdString() << " alt " << int(z.Alt);
    }
}

// One code changes every action of its role: "A_Neu" and "A_neu_Lohn" alike; the change actions
// touched are named for their buttons. Which actions show "Speichern" follows from the state.
TEST(Editierzustaende, EinCodeAendertAlleActionsSeinerRolle)
{
    TActionBilder l = KopfListe();
    QList<TAktionsRolle> namen;
    for (const TActionBild& b : l)
        namen << *b.Rolle;
    // A stale hint is planted here so that the check below shows the code replacing the hint as
    // well as the caption.
    l[0].Hint = u"alt"_s;
    QStringList aendern;
    TListenZustand z = TListenZustand::Ruhe;
    // The codes here are 1, 2, 9, 5 and 10. They must be fetched before z moves on, because with z
    // already at Neu the same request would mean leaving the mode and give the resting codes.
    CodesAnwenden(CodesFuerZustand(AQ_Neu, true, z), l, &aendern);
    z = ListenZustandNach(z, AQ_Neu);
    EXPECT_EQ(Bild(l[0]), u"Speichern|an|Neuen Datensatz speichern"_s);
    EXPECT_EQ(Bild(l[1]), u"Speichern|an|Neuen Datensatz speichern"_s);
    EXPECT_EQ(Bild(l[2]), u"Ändern|aus|"_s);
    EXPECT_EQ(Bild(l[3]), u"Löschen|aus|"_s);
    EXPECT_EQ(Bild(l[4]), u"Abbrechen|an|Vorgang abbrechen"_s);
    EXPECT_EQ(Bild(l[5]), u"Suche|aus|"_s);
    // Five roles were switched, but only the name of the change action is collected; the output
    // list is optional, as the later call without it shows.
    EXPECT_EQ(aendern, QStringList{u"A_Aendern"_s});
    // The save display is worked out from state and role alone, and must agree with the captions
    // the codes have written; only the two new-record actions qualify here.
    for (const TActionBild& b : l)
        EXPECT_EQ(ZeigtSpeichern(z, b.Rolle), b.Caption == u"Speichern"_s) << b.Name.toStdString();
    // The number for a list state is 0 for searching, 1 for new and 2 for changing; -1 stands for
    // none of these.
    EXPECT_EQ(ListenZustandZahl(z, namen), 1);
    EXPECT_EQ(SpeichernRolle(z), TAktionsRolle::Neu);

    // Applying the same state again ends it: the list falls back to rest.
    CodesAnwenden(CodesFuerZustand(AQ_Neu, true, z), l);
    z = ListenZustandNach(z, AQ_Neu);
    // Only the caption and the separator are compared, since code 8 brings a long hint with it.
    EXPECT_EQ(Bild(l[1]).left(4), u"Neu|"_s);
    EXPECT_EQ(ListenZustandZahl(z, namen), -1);
    EXPECT_FALSE(SpeichernRolle(z).has_value());
    EXPECT_FALSE(ZeigtSpeichern(z, TAktionsRolle::Neu));

    // z is at rest again by now, so this enters change mode instead of switching it off.
    z = ListenZustandNach(z, AQ_Aendern);
    EXPECT_EQ(ListenZustandZahl(z, namen), 2);
    EXPECT_TRUE(ZeigtSpeichern(z, TAktionsRolle::Aendern));
    EXPECT_FALSE(ZeigtSpeichern(z, TAktionsRolle::Neu));
    // A state shows only on a list with an action of its role.
    EXPECT_EQ(ListenZustandZahl(z, {TAktionsRolle::Neu, TAktionsRolle::Suchen}), -1);
}

TEST(Editierzustaende, ZustandLesenUndSperren)
{
    const QList<TAktionsRolle> namen{TAktionsRolle::Neu, TAktionsRolle::Aendern, TAktionsRolle::Suchen};
    // From rest, AQ_Suchen leads to Suche, which counts as 0 because the list has a search action;
    // the next check has only a new-record action and gets -1 for the same state. Gesperrt has no
    // number, whatever roles are present.
    EXPECT_EQ(ListenZustandZahl(ListenZustandNach(TListenZustand::Ruhe, AQ_Suchen), namen), 0);
    EXPECT_EQ(ListenZustandZahl(TListenZustand::Suche, {TAktionsRolle::Neu}), -1);
    EXPECT_EQ(ListenZustandZahl(TListenZustand::Gesperrt, namen), -1);
    // Searching, entering and changing lock the other tables; everything else frees them.
    for (TActionQuelle z : {AQ_Suchen, AQ_Neu, AQ_Aendern})
        EXPECT_EQ(ZustandDerAnderenTabellen(z), AQ_allesVerboten);
    for (TActionQuelle z : {AQ_ohneZiel, AQ_Abbrechen, AQ_Loeschen, AQ_GridClick, AQ_allesErlaubt,
                            AQ_allesVerboten})
        EXPECT_EQ(ZustandDerAnderenTabellen(z), AQ_allesErlaubt);

    // A grid is usable when new, change and delete are allowed, else only when it is empty.
    TActionBilder frei = KopfListe();
    // The second argument says whether the grid has rows. All actions of a fresh list are enabled,
    // so rows do not matter here; after the locking codes 0, 2, 5, 7 and 10 only the empty grid
    // remains usable.
    EXPECT_TRUE(GridBedienbar(frei, true));
    TActionBilder gesperrt = KopfListe();
    CodesAnwenden(CodesFuerZustand(AQ_allesVerboten, true, TListenZustand::Ruhe), gesperrt);
    EXPECT_FALSE(GridBedienbar(gesperrt, true));
    EXPECT_TRUE(GridBedienbar(gesperrt, false));

    // The last two sources set a state for a whole list and have no action word of their own, so
    // theirs is empty.
    const struct {
        TActionQuelle Z;
        const char* Text;
        const char* Wort;
    } texte[] = {{AQ_ohneZiel, "AQ_ohneZiel", "ohne"},     {AQ_Suchen, "AQ_Suchen", "suchen"},
                 {AQ_Abbrechen, "AQ_Abbrechen", "abbrechen"}, {AQ_Loeschen, "AQ_Loeschen", "loeschen"},
                 {AQ_Neu, "AQ_Neu", "neu"},                  {AQ_Aendern, "AQ_Aendern", "aendern"},
                 {AQ_GridClick, "AQ_GridClick", "grid"},     {AQ_allesErlaubt, "AQ_allesErlaubt", ""},
                 {AQ_allesVerboten, "AQ_allesVerboten", ""}};
    for (const auto& n : texte) {
        EXPECT_EQ(ActionQuelleAlsText(n.Z), QLatin1String(n.Text));
        EXPECT_EQ(ActionWort(n.Z), QLatin1String(n.Wort));
    }
    // A value that is none of the sources above gives an empty text.
    EXPECT_EQ(ActionQuelleAlsText(static_cast<TActionQuelle>(9)), QString());
}

TEST(Editierzustaende, FesteActionsNachExaktemNamen)
{
    // The starting flags are chosen against the expected result, so that a switched entry shows
    // up. "A_Aendern_Lohn" only begins like a known name and must stay disabled, unlike the
    // role-based codes, which would treat both change actions alike.
    TActionBilder l = {{u"A_Aendern"_s, {}, {}, false},  {u"A_ZeileNeuAnlegen"_s, {}, {}, false},
                       {u"A_Loeschen"_s, {}, {}, true},  {u"A_Suchen"_s, {}, {}, false},
                       {u"A_Zeileleeren"_s, {}, {}, false}, {u"A_Aendern_Lohn"_s, {}, {}, false}};
    FesteActionsSchalten(l, true);
    QList<bool> an;
    for (const TActionBild& b : l)
        an << b.Enabled;
    // Change and new line follow the flag, while delete runs against it.
    EXPECT_EQ(an, (QList<bool>{true, true, false, true, true, false}));
    FesteActionsSchalten(l, false);
    an.clear();
    for (const TActionBild& b : l)
        an << b.Enabled;
    // The second call works on the list the first one left. Search and clear line are still
    // enabled, so switching off does not reach them.
    EXPECT_EQ(an, (QList<bool>{false, false, true, true, true, false}));
}

// Gives each test its own in-memory set of collaborators: the dictionary, a database with both
// tables, the connection the SQL functions use, and scripted answers in place of real dialogs.
class DatenfensterKernTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FeldRecordsErzeugen();
        db_ = std::make_unique<TestDatabase>();
        TabellenAnlegen(*db_, {u"KONTAKTE"_s, u"DIALOG"_s});
        // The SQL functions receive a plain pointer to a connection that db_ owns, so it has to be
        // withdrawn before db_ goes.
        SQLDatenbankSetzen(&db_->connection());
        db_->exec(uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name") VALUES (1, 'Meier'))"_s);
        dialoge_ = std::make_unique<ui::ScriptedDialogs>();
    }
    void TearDown() override
    {
        dialoge_.reset();
        // Taking the pointer back before db_ is destroyed keeps the SQL functions from holding a
        // dead connection between tests.
        SQLDatenbankSetzen(nullptr);
        db_.reset();
    }
    // A window's engine over the two tables with their fields bound without controls.
    std::unique_ptr<TDatenfensterKern> Kern(data::Dataset& Kopf, data::Dataset& Zeilen)
    {
        // The engine keeps the addresses of the datasets and grids handed in. Tests therefore
        // declare their datasets before the engine, so that it is destroyed first.
        auto k = std::make_unique<TDatenfensterKern>();
        // The line table is registered first on purpose: the head is asked and locked first.
        k->TabelleHinzufuegen(u"dialog"_s, u"Dialog"_s, false, &Zeilen, &zeilenGrid_);
        k->TabelleHinzufuegen(u"KONTAKTE"_s, u"Kontakte"_s, true, &Kopf, &kopfGrid_);
        for (const char* f : {"KT_ID", "KT_Name", "KT_Ort"})
            FeldBindungHinzufuegen(k->Control_Count, k->FormRecArr, &Kopf, QString::fromLatin1(f));
        for (const char* f : {"DLG_Kontakt_ID", "DLG_Zeile", "DLG_Kurztext"})
            FeldBindungHinzufuegen(k->Control_Count, k->FormRecArr, &Zeilen, QString::fromLatin1(f));
        // Has to follow the bindings, since it works out from the filled slots which range belongs
        // to which table.
        k->ControlRecsZuordnen();
        return k;
    }

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ui::ScriptedDialogs> dialoge_;
    TGridZustand kopfGrid_, zeilenGrid_;
};

TEST_F(DatenfensterKernTest, TabellenMitGridQueryZustandUndControlRecs)
{
    data::Dataset kopf(&db_->connection()), zeilen(&db_->connection());
    kopf.setSql(uR"(SELECT * FROM KONTAKTE)"_s);
    kopf.open();
    auto k = Kern(kopf, zeilen);

    // Table names are found trimmed and without regard to case, and the registered "dialog" is
    // kept as "DIALOG".
    TDatenfensterTabelle* K = k->Tabelle(u"kontakte"_s);
    TDatenfensterTabelle* Z = k->Tabelle(u" Dialog"_s);
    ASSERT_TRUE(K && Z);
    EXPECT_EQ(k->KopfTabelle(), K);
    EXPECT_EQ(k->Tabellen(), (QList<TDatenfensterTabelle*>{K, Z}));
    EXPECT_EQ(Z->Tabelle, u"DIALOG"_s);
    EXPECT_EQ(K->FDQ, &kopf);
    EXPECT_EQ(kopfGrid_.AktuelleTabelle, u"KONTAKTE"_s);
    EXPECT_EQ(kopfGrid_.FDQ, &kopf);
    // A line table answers with its head; the head itself has none and answers with an empty name.
    EXPECT_EQ(k->KopfTabelleFuer(*Z), u"KONTAKTE"_s);
    EXPECT_EQ(k->KopfTabelleFuer(*K), QString());
    EXPECT_EQ(k->Zeilentabellen(), QStringList{u"DIALOG"_s});
    EXPECT_EQ(k->Tabelle(u"ARTIKEL"_s), nullptr);

    // Slot 0 stays empty; each table knows its slots.
    EXPECT_EQ(k->Control_Count, 6);
    EXPECT_TRUE(k->FormRecArr[0].FeldName.isEmpty());
    EXPECT_EQ(std::pair(K->ErsteControlRec, K->LetzteControlRec), std::pair(1, 3));
    EXPECT_EQ(std::pair(Z->ErsteControlRec, Z->LetzteControlRec), std::pair(4, 6));
    // The binding was given only the field name KT_Name; the caption comes from the data
    // dictionary.
    EXPECT_EQ(k->FormRecArr[2].AnzeigeName, u"Name"_s);
    EXPECT_TRUE(dialoge_->asked().isEmpty());
}

// The close question names the first table, head first, whose new or changed record holds
// changed values; an idle table's marks do not count.
TEST_F(DatenfensterKernTest, TabelleMitAenderungenFuerDieSchliessfrage)
{
    // Neither dataset is opened: the question is decided from the edit states and the form records
    // alone.
    data::Dataset kopf(&db_->connection()), zeilen(&db_->connection());
    auto k = Kern(kopf, zeilen);
    TDatenfensterTabelle* K = k->KopfTabelle();
    TDatenfensterTabelle* Z = k->Tabelle(u"DIALOG"_s);
    EXPECT_EQ(k->TabelleMitAenderungen(), nullptr);

    ControlRecWertSetzen(k->FormRecArr, u"DLG_Kurztext"_s, u"Rückruf"_s, true);
    EXPECT_EQ(k->TabelleMitAenderungen(), nullptr) << "the line table is idle";
    Z->AQ = AQ_Aendern;
    EXPECT_EQ(k->TabelleMitAenderungen(), Z);
    // None of the head's own fields was written here, yet in the new state it is named ahead of
    // the line table.
    K->AQ = AQ_Neu;
    EXPECT_EQ(k->TabelleMitAenderungen(), K) << "the head is asked first";
    // Searching is no editing state, so the head drops out and the line table, still changing, is
    // named again.
    K->AQ = AQ_Suchen;
    EXPECT_EQ(k->TabelleMitAenderungen(), Z);

    k->AlleZustaendeZuruecksetzen();
    EXPECT_EQ(K->AQ, AQ_ohneZiel);
    EXPECT_EQ(Z->AQ, AQ_ohneZiel);
    // With both tables idle this already follows from the states, whether or not the changed mark
    // is still set.
    EXPECT_EQ(k->TabelleMitAenderungen(), nullptr);

    QString t;
    TabelleZuEditCtrl(k->FormRecArr, u"nichts"_s, t);
    EXPECT_TRUE(t.isEmpty());
}

// Each window has its own engine: states, Shift flag, click guard and default-value routine.
TEST_F(DatenfensterKernTest, ZweiKerneTeilenNichts)
{
    data::Dataset kopf(&db_->connection()), zeilen(&db_->connection());
    auto a = Kern(kopf, zeilen);
    TDatenfensterKern b;
    // A table may be registered without a grid. Both engines use the same head dataset on purpose,
    // so that the states checked below can differ only through the engines themselves.
    b.TabelleHinzufuegen(u"KONTAKTE"_s, u"Kontakte"_s, true, &kopf, nullptr);
    a->KopfTabelle()->AQ = AQ_Neu;
    // The call returns a reference into the window state, so the assignment sets
    // Zustand.SucheMitShift.
    a->AlleZustaendeZeigen() = true;
    a->GridKlickSperre = true;
    int gerufen = 0;
    // Only assigned, never run here; it serves to show that the routine of b stays unset.
    a->StandardWerteProc = [&gerufen] { ++gerufen; };
    a->Zustand.LetzteSucheSQL = u"x"_s;
    a->ListenZustandSetzen(u"AL_Kontakte"_s, TListenZustand::Neu);
    EXPECT_EQ(a->ListenZustand(u" al_kontakte "_s), TListenZustand::Neu) << "by name, without case";
    EXPECT_EQ(a->ListenZustand(u"AL_Dialog"_s), TListenZustand::Ruhe) << "a list not set is at rest";
    EXPECT_EQ(b.ListenZustand(u"AL_Kontakte"_s), TListenZustand::Ruhe);
    EXPECT_EQ(b.KopfTabelle()->AQ, AQ_ohneZiel);
    EXPECT_FALSE(b.AlleZustaendeZeigen());
    EXPECT_TRUE(a->Zustand.SucheMitShift) << "the Shift flag is the window state's";
    EXPECT_FALSE(b.GridKlickSperre);
    EXPECT_FALSE(b.StandardWerteProc);
    EXPECT_TRUE(b.Zustand.LetzteSucheSQL.isEmpty());
    // No fields were bound in b, so only the empty slot 0 exists.
    EXPECT_EQ(b.FormRecArr.size(), 1);
}

// A window finds its engine as itself or as the first parent that carries one.
TEST(DatenfensterKern, KernDesFenstersUeberDieEltern)
{
    // The engine comes with the TKernTraeger base, while the search starts from a plain QObject
    // pointer and climbs the parents.
    struct Fenster : QObject, TKernTraeger {
    } f;
    QObject ohne;
    // Children made with new belong to their parent, which deletes them at the end of the test.
    auto* liste = new QObject(&f);
    auto* fremd = new QObject(&ohne);
    EXPECT_EQ(KernDesFensters(&f), &f.Kern());
    EXPECT_EQ(KernDesFensters(liste), &f.Kern());
    // The parent chain of fremd ends at ohne without meeting an engine; a null window is likewise
    // answered with null.
    EXPECT_EQ(KernDesFensters(fremd), nullptr);
    EXPECT_EQ(KernDesFensters(nullptr), nullptr);
}

} // namespace
} // namespace korv::test
