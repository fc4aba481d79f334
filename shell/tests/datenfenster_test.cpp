// A data window worked as its user works it, on real widgets over a database with the whole
// schema: the look of the actions and buttons in each edit state of the head and the line table,
// the locking of the other table, the state read back by other code, the show-by-ID refusal, the
// close question, the stored layout and two windows side by side.
#include "shell/tests/datenfenster_testfenster.h"
#include "controls/FensterRegister.h"
#include "shell/tests/schema_fixture.h"

#include "controls/Komponenten.h"
#include "controls/ShellZuordnung.h"
#include "controls/binding/FensterZustand.h"
#include "database/settings/Einstellungen.h"
#include "controls/einstellungen/Filterbuttons.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"
#include "platform/ui/ActionList.h"
#include "shell/datenfenster/Aktionsstatus.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// What each button code shows, written out as the users see it: caption, on or off, hint.
QString CodeText(int Code)
{
    static const char* const t[] = {
        "Abbrechen|aus|",
        "Abbrechen|an|Vorgang abbrechen",
        "Ändern|aus|",
        "Ändern|an|",
        "Speichern|an|",
        "Löschen|aus|",
        "Löschen|an|Datensatz löschen",
        "Neu|aus|",
        "Neu|an|Neuen Datensatz anlegen. Wenn Sie die SHIFT-Taste gedrückt halten, bleiben die "
        "aktuellen Daten in den Eingabefeldern erhalten.",
        "Speichern|an|Neuen Datensatz speichern",
        "Suche|aus|",
        "Suche|an|Eingabe der Suchkriterien ermöglichen",
        "Suche starten|an|Den Suchkriterien entsprechende Datensätze anzeigen",
    };
    return QString::fromUtf8(t[Code]);
}

QString Aussehen(const QAction* a)
{
    return a->text() + u"|"_s + (a->isEnabled() ? u"an"_s : u"aus"_s) + u"|"_s + ActionHint(a);
}

QString Aussehen(const QAbstractButton* b)
{
    return b->text() + u"|"_s + (b->isEnabled() ? u"an"_s : u"aus"_s) + u"|"_s + b->toolTip();
}

// The codes of one list by role: new, change, delete, cancel, search (-1: the list has no such
// action).
struct Codes {
    int Neu, Aendern, Loeschen, Abbrechen, Suchen;
};

class DatenfensterGrundTest : public SchemaTest {
protected:
    void SetUp() override
    {
        SchemaTest::SetUp();
        db().exec(u"DELETE FROM DIALOG"_s);
        db().exec(u"DELETE FROM KONTAKTE"_s);
        db().exec(uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_Ort") VALUES (1, 'Meier', 'Kassel'))"_s);
        db().exec(uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_Ort") VALUES (2, 'Schulz', 'Fulda'))"_s);
        db().exec(uR"(INSERT INTO DIALOG ("DLG_Kontakt_ID", "DLG_Zeile", "DLG_Kurztext") VALUES (1, 1, 'Anruf'))"_s);
        pausen = 0;
        ButtonAufblendenPauseSetzen([this] { ++pausen; });
    }
    void TearDown() override
    {
        ButtonAufblendenPauseSetzen({});
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TDatenfensterForm*>(w))
                delete w;
        EXPECT_EQ(dialoge->unforeseen(), 0);
        EXPECT_EQ(dialoge->pending(), 0);
        SchemaTest::TearDown();
    }

    TF_Testfenster* Oeffnen()
    {
        TF_Testfenster* f = TF_Testfenster::Fensterzeigen(false);
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        return f;
    }
    static void Klicken(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    static void Tippen(QLineEdit* e, const QString& Text)
    {
        e->setFocus();
        QTest::keyClicks(e, Text);
    }
    // The line list shows the lines of one contact, as the head's grid click leaves it.
    static void ZeilenZeigen(TF_Testfenster* f, int KontaktID)
    {
        TSQL_Select s;
        s.AddTable(u"DIALOG"_s);
        s.AddWhere(u"DLG_Kontakt_ID"_s, KontaktID, u"="_s);
        s.SQLausgeben(f->Zeilen().FDQ);
        f->Zeilen().FDQ->close();
        f->Zeilen().FDQ->open();
        // The head's grid click leaves the other lists showing what their rows allow.
        ActionStatusSetzen(f->AL(f->Kopf()), AQ_GridClick);
    }

    static void ErwarteListe(ui::ActionList* AL, const QList<QAction*>& Actions, const Codes& c,
                             const QString& Fall)
    {
        const int codes[] = {c.Neu, c.Aendern, c.Loeschen, c.Abbrechen, c.Suchen};
        ASSERT_EQ(AL->actions(), Actions) << Fall.toStdString();
        for (int i = 0; i < Actions.size(); ++i)
            EXPECT_EQ(Aussehen(Actions[i]), CodeText(codes[i]))
                << Fall.toStdString() << ": " << Actions[i]->objectName().toStdString();
    }
    static QList<QAction*> KopfActions(TF_Testfenster* f)
    {
        return {f->ui.A_Neu, f->ui.A_Aendern, f->ui.A_Loeschen, f->ui.A_Abbrechen, f->ui.A_Suchen};
    }
    static QList<QAction*> ZeilenActions(TF_Testfenster* f)
    {
        return {f->ui.A_neu_Dialog, f->ui.A_Aendern_Dialog, f->ui.A_Loeschen_Dialog,
                f->ui.A_Abbrechen_Dialog};
    }

    int pausen = 0;
};

// Each step is done through the window's buttons and edits; afterwards both lists show the codes
// of the step, the buttons mirror their actions, and the change button is shown only while a
// record is being changed, on the place of its list's new-record button.
TEST_F(DatenfensterGrundTest, JederZustandZeigtSeineButtonCodesAufActionsUndButtons)
{
    TF_Testfenster* f = Oeffnen();
    const auto& u = f->ui;
    const QRect neuPlatz = u.Bneu->geometry();
    const QRect zeilenNeuPlatz = u.BzeileNeu->geometry();
    const Codes ruheMitZeilen{8, 3, 6, 0, 11};
    const Codes ruheOhneZeilen{8, 2, 5, 0, 11};
    const Codes gesperrt{7, 2, 5, 0, 10};
    const Codes neu{9, 2, 5, 1, 10};
    const Codes aendern{7, 4, 5, 1, 10};
    const Codes suche{7, 2, 5, 1, 12};

    const struct {
        const char* Fall;
        std::function<void()> Schritt;
        Codes Kopf;
        Codes Zeilen;
        TActionQuelle KopfAQ, ZeilenAQ;
        bool AendernSichtbar, ZeilenAendernSichtbar;
        bool KopfGridFrei, ZeilenGridFrei;
    } faelle[] = {
        // The first contact's line is shown with it: the line list allows changing it.
        {"nach dem Öffnen", [] {}, ruheMitZeilen, ruheMitZeilen, AQ_ohneZiel, AQ_ohneZiel, false,
         false, true, true},
        // The line list shows the first contact's line: it is locked while the head is new.
        {"Neu", [&] { Klicken(u.Bneu); }, neu, gesperrt, AQ_Neu, AQ_ohneZiel, false, false, true,
         false},
        // Cancelling clicks the head's row in its focused grid: the line list follows it and
        // shows the contact's line, so while the head is edited the line grid is locked.
        {"Abbrechen nach Neu", [&] { Klicken(u.Babbrechen); }, ruheMitZeilen, ruheMitZeilen,
         AQ_ohneZiel, AQ_ohneZiel, false, false, true, true},
        {"Tippen in ein Feld des Kopfes", [&] { Tippen(u.E_Name, u"x"_s); }, aendern, gesperrt,
         AQ_Aendern, AQ_ohneZiel, true, false, false, false},
        {"Abbrechen nach Ändern", [&] { Klicken(u.Babbrechen); }, ruheMitZeilen, ruheMitZeilen,
         AQ_ohneZiel, AQ_ohneZiel, false, false, true, true},
        {"Suche", [&] { Klicken(u.Bsuchen); }, suche, gesperrt, AQ_Suchen, AQ_ohneZiel, false,
         false, false, false},
        {"Abbrechen nach Suche", [&] { Klicken(u.Babbrechen); }, ruheMitZeilen, ruheMitZeilen,
         AQ_ohneZiel, AQ_ohneZiel, false, false, true, true},
        // The second contact has no line: the line list follows it and is empty.
        {"Kontakt ohne Zeilen geklickt", [&] {
             const QModelIndex i = u.DBG_Kontakte->model()->index(1, 1);
             QTest::mouseClick(u.DBG_Kontakte->viewport(), Qt::LeftButton, {}, u.DBG_Kontakte->visualRect(i).center());
         },
         ruheMitZeilen, ruheOhneZeilen, AQ_ohneZiel, AQ_ohneZiel, false, false, true, true},
        {"Zeilen eines Kontakts gezeigt, Zeile ändern", [&] {
             ZeilenZeigen(f, 1);
             Tippen(u.E_Kurztext, u"x"_s);
         },
         {7, 2, 5, 0, 10}, {7, 4, 5, 1, -1}, AQ_ohneZiel, AQ_Aendern, false, true, false, false},
        {"Abbrechen der Zeile", [&] { Klicken(u.BzeileAbbrechen); }, ruheMitZeilen,
         {8, 3, 6, 0, -1}, AQ_ohneZiel, AQ_ohneZiel, false, false, true, true},
        {"neue Zeile", [&] { Klicken(u.BzeileNeu); }, gesperrt, {9, 2, 5, 1, -1}, AQ_ohneZiel,
         AQ_Neu, false, false, false, true},
    };
    // The Ändern button of the line list is its second action; its list has no search action.
    for (const auto& fall : faelle) {
        const QString name = QString::fromUtf8(fall.Fall);
        fall.Schritt();
        ErwarteListe(f->AL(f->Kopf()), KopfActions(f), fall.Kopf, name);
        const Codes& z = fall.Zeilen;
        ErwarteListe(f->AL(f->Zeilen()), ZeilenActions(f), {z.Neu, z.Aendern, z.Loeschen, z.Abbrechen, -1},
                     name);
        EXPECT_EQ(f->Kopf().AQ, fall.KopfAQ) << fall.Fall;
        EXPECT_EQ(f->Zeilen().AQ, fall.ZeilenAQ) << fall.Fall;
        for (const auto& [b, a] : {std::pair{u.Bneu, u.A_Neu}, {u.Baendern, u.A_Aendern},
                                    {u.Bloeschen, u.A_Loeschen}, {u.Bsuchen, u.A_Suchen},
                                    {u.Babbrechen, u.A_Abbrechen}, {u.BzeileNeu, u.A_neu_Dialog},
                                    {u.BzeileAendern, u.A_Aendern_Dialog}})
            EXPECT_EQ(Aussehen(b), Aussehen(a)) << fall.Fall << ": " << b->objectName().toStdString();
        EXPECT_EQ(u.Baendern->isVisible(), fall.AendernSichtbar) << fall.Fall;
        EXPECT_EQ(u.BzeileAendern->isVisible(), fall.ZeilenAendernSichtbar) << fall.Fall;
        if (fall.AendernSichtbar) {
            EXPECT_EQ(u.Baendern->geometry(), neuPlatz) << fall.Fall;
        }
        if (fall.ZeilenAendernSichtbar) {
            EXPECT_EQ(u.BzeileAendern->geometry(), zeilenNeuPlatz) << fall.Fall;
        }
        EXPECT_EQ(u.DBG_Kontakte->isEnabled(), fall.KopfGridFrei) << fall.Fall;
        EXPECT_EQ(u.DBG_Dialog->isEnabled(), fall.ZeilenGridFrei) << fall.Fall;
    }
    // While a new line is entered its grid ignores row clicks.
    EXPECT_TRUE(f->Zeilen().Grid->DS_NeuAnlegen_ImGang);
    EXPECT_TRUE(f->Zeilen().Grid->CellclickVerhindern);
    EXPECT_FALSE(f->Kopf().Grid->DS_NeuAnlegen_ImGang);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// A window over an empty table starts in search entry; cancelling leaves change and delete off.
TEST_F(DatenfensterGrundTest, LeereTabelleBeginntMitSucheUndErlaubtNurNeuUndSuche)
{
    db().exec(u"DELETE FROM DIALOG"_s);
    db().exec(u"DELETE FROM KONTAKTE"_s);
    TF_Testfenster* f = Oeffnen();
    EXPECT_EQ(f->Kopf().AQ, AQ_Suchen);
    EXPECT_EQ(f->ui.Bsuchen->text(), u"Suche starten"_s);
    EXPECT_TRUE(SuchmodusAktiv(f->AL(f->Kopf())));
    EXPECT_EQ(ActionListZustand(f->AL(f->Kopf())), 0);
    Klicken(f->ui.Babbrechen);
    ErwarteListe(f->AL(f->Kopf()), KopfActions(f), {8, 2, 5, 0, 11}, u"leer"_s);
    EXPECT_FALSE(SuchmodusAktiv(f->AL(f->Kopf())));
    EXPECT_EQ(ActionListZustand(f->AL(f->Kopf())), -1);
    // Without rows the change action tells the user that there is nothing to change.
    f->ui.A_Aendern->setEnabled(true);
    f->ui.A_Aendern->trigger();
    EXPECT_EQ(f->Kopf().AQ, AQ_ohneZiel);
    EXPECT_EQ(Meldungen(), QStringList{u"Nur angezeigte Datensätze können geändert werden."_s});
}

// While the head enters a record the line table is locked (codes 0, 2, 5, 7, 10); its grid stays
// usable only when it holds no rows.
TEST_F(DatenfensterGrundTest, ZeilentabelleGesperrtSolangeDerKopfBearbeitetWird)
{
    const struct {
        int KontaktID;
        bool GridFrei;
    } faelle[] = {{1, false}, {2, true}};
    for (const auto& fall : faelle) {
        TF_Testfenster* f = Oeffnen();
        ZeilenZeigen(f, fall.KontaktID);
        Klicken(f->ui.Bneu);
        ASSERT_EQ(f->Kopf().AQ, AQ_Neu);
        ErwarteListe(f->AL(f->Zeilen()), ZeilenActions(f), {7, 2, 5, 0, -1}, u"gesperrt"_s);
        EXPECT_EQ(f->ui.DBG_Dialog->isEnabled(), fall.GridFrei) << fall.KontaktID;
        EXPECT_EQ(GridGesperrt(f), !fall.GridFrei);
        // The locked line actions do nothing when run.
        QTest::mouseClick(f->ui.BzeileNeu, Qt::LeftButton);
        EXPECT_EQ(f->Zeilen().AQ, AQ_ohneZiel);
        Klicken(f->ui.Babbrechen);
        EXPECT_TRUE(f->ui.DBG_Dialog->isEnabled());
        EXPECT_FALSE(GridGesperrt(f));
        delete f;
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Running a list by a state without a word runs nothing; the states with a word run every
// enabled action whose name holds it.
TEST_F(DatenfensterGrundTest, ActionAusfuehrenNachZustand)
{
    TF_Testfenster* f = Oeffnen();
    ui::ActionList* AL = f->AL(f->Kopf());
    int gelaufen = 0;
    for (QAction* a : AL->actions())
        QObject::connect(a, &QAction::triggered, f, [&gelaufen] { ++gelaufen; });
    EXPECT_FALSE(ActionAusfuehren(AL, AQ_allesErlaubt));
    EXPECT_FALSE(ActionAusfuehren(AL, AQ_allesVerboten));
    EXPECT_FALSE(ActionAusfuehren(nullptr, AQ_Neu));
    EXPECT_EQ(gelaufen, 0);
    EXPECT_EQ(f->Kopf().AQ, AQ_ohneZiel);
    EXPECT_TRUE(ActionAusfuehren(AL, AQ_Neu));
    EXPECT_EQ(gelaufen, 1);
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    EXPECT_TRUE(ActionZeigtSpeichern(AL, TAktionsRolle::Neu));
    EXPECT_FALSE(ActionZeigtSpeichern(AL, TAktionsRolle::Aendern));
    EXPECT_EQ(ActionListZustand(AL), 1);
    EXPECT_EQ(ALmitSuchAction(f), AL);
    EXPECT_EQ(HauptGrid(f), f->ui.DBG_Kontakte);
    EXPECT_TRUE(Meldungen().isEmpty());
}

// The state read back by other windows: "Speichern" on a disabled button is unsaved work all the
// same, without a message; an enabled one is pointed out by its message and five flashes.
TEST_F(DatenfensterGrundTest, VorgangNochOffenUndButtonAufblenden)
{
    TF_Testfenster* f = Oeffnen();
    EXPECT_FALSE(VorgangNochOffen(f, true));
    Klicken(f->ui.Bneu);
    ASSERT_EQ(f->ui.Bneu->text(), u"Speichern"_s);

    f->ui.A_Neu->setEnabled(false);
    EXPECT_TRUE(VorgangNochOffen(f, true));
    EXPECT_FALSE(ButtonAufblenden(f, f->ui.A_Neu, true, true));
    EXPECT_TRUE(Meldungen().isEmpty());
    EXPECT_EQ(pausen, 0);

    f->ui.A_Neu->setEnabled(true);
    const QFont vorher = f->ui.Bneu->font();
    bool fettInErsterPause = false;
    ButtonAufblendenPauseSetzen([&] {
        if (++pausen == 1)
            fettInErsterPause = f->ui.Bneu->font().bold();
    });
    EXPECT_TRUE(ButtonAufblenden(f, f->ui.A_Neu, true, true));
    EXPECT_EQ(pausen, 10) << "five flashes of two halves";
    EXPECT_TRUE(fettInErsterPause);
    EXPECT_EQ(f->ui.Bneu->font(), vorher);
    EXPECT_EQ(Meldungen(), QStringList{u"Bitte speichern Sie zunächst Ihre Änderungen."_s});
    // A button that does not read "Speichern" is not pointed out.
    EXPECT_FALSE(ButtonAufblenden(f, f->ui.A_Suchen, true, true));
    EXPECT_EQ(Meldungen().size(), 1);

    EXPECT_TRUE(ButtonsAufblendenErlaubt());
    SQL_update_UserConfig(u"User_ButtonsNichtAufblenden"_s, true, Tdatentyp::b);
    EXPECT_FALSE(ButtonsAufblendenErlaubt());
}

// Another window asks to show a contact: refused with its message while the window holds unsaved
// input, which stays; shown otherwise. A key that is no number shows nothing.
TEST_F(DatenfensterGrundTest, AnzeigenNachIdAbgelehntSolangeSpeichernAnsteht)
{
    TF_Testfenster* f = Oeffnen();
    Klicken(f->ui.Bneu);
    Tippen(f->ui.E_Name, u"Neumann"_s);
    EXPECT_FALSE(TF_Testfenster::KontaktAnzeigen(u"2"_s));
    EXPECT_EQ(Meldungen(), QStringList{u"Der Datensatz im Fenster Testfenster kann nicht gezeigt "
                                       u"werden, da dort ein Vorgang noch abgeschlossen oder "
                                       u"gespeichert werden muss."_s});
    EXPECT_EQ(f->ui.E_Name->text(), u"Neumann"_s);
    EXPECT_EQ(f->ui.A_Neu->text(), u"Speichern"_s);
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    EXPECT_EQ(f->Kopf().FDQ->recordCount(), 2);

    Klicken(f->ui.Babbrechen);
    EXPECT_TRUE(TF_Testfenster::KontaktAnzeigen(u"2"_s));
    ASSERT_EQ(f->Kopf().FDQ->recordCount(), 1);
    EXPECT_EQ(f->Kopf().FDQ->fieldByName(u"KT_Name"_s)->asString(), u"Schulz"_s);
    EXPECT_FALSE(TF_Testfenster::KontaktAnzeigen(QString()));
    EXPECT_FALSE(TF_Testfenster::KontaktAnzeigen(u"2' OR 1=1 --"_s));
    EXPECT_EQ(f->Kopf().FDQ->recordCount(), 1);
    EXPECT_EQ(FensterRegister::Offen<TF_Testfenster>(), f) << "one instance";
    EXPECT_EQ(Meldungen().size(), 1);
}

// Closing asks about the first table with changed values, head first, and only about that one:
// here the line table, while the head is idle. "Nein" keeps the window and its input.
TEST_F(DatenfensterGrundTest, SchliessenFragtNachDerRichtigenTabelle)
{
    const QString frage = u"Sie haben Werte in den Bearbeitungsfeldern des Fensters  Testfenster  "
                          u"geändert. Möchten Sie die Änderungen wirklich verwerfen?"_s;
    QPointer<TF_Testfenster> f = Oeffnen();
    ZeilenZeigen(f, 1);
    // The line's text is shown: the new one replaces it.
    f->ui.E_Kurztext->setFocus();
    f->ui.E_Kurztext->selectAll();
    Tippen(f->ui.E_Kurztext, u"Rueckruf"_s);
    ASSERT_EQ(f->Zeilen().AQ, AQ_Aendern);
    ASSERT_EQ(f->Kopf().AQ, AQ_ohneZiel);
    EXPECT_EQ(f->Kern().TabelleMitAenderungen(), &f->Zeilen());

    dialoge->answer(ui::DialogButton::No);
    EXPECT_FALSE(f->close());
    EXPECT_EQ(Meldungen(), QStringList{frage});
    EXPECT_EQ(dialoge->asked().last().buttons, ui::DialogButton::Yes | ui::DialogButton::No);
    EXPECT_EQ(dialoge->asked().last().defaultButton, ui::DialogButton::No);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->ui.E_Kurztext->text(), u"Rueckruf"_s);

    dialoge->answer(ui::DialogButton::Yes);
    EXPECT_TRUE(f->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
    EXPECT_FALSE(FensterRegister::Offen<TF_Testfenster>());
    EXPECT_EQ(Meldungen(), (QStringList{frage, frage}));

    // Without changed values nothing is asked.
    f = Oeffnen();
    EXPECT_TRUE(f->close());
    EXPECT_EQ(Meldungen().size(), 2);
}

// The window's place and its grid's columns are written when it closes and read when the next
// window is created.
TEST_F(DatenfensterGrundTest, LayoutBeimSchliessenGeschriebenBeimErzeugenGelesen)
{
    TF_Testfenster* f = Oeffnen();
    f->setGeometry(40, 50, 520, 380);
    const QRect platz = f->geometry();
    f->ui.DBG_Kontakte->setColumnWidth(1, 123);
    ZeilenZeigen(f, 1);
    f->ui.DBG_Dialog->setColumnWidth(2, 77);
    EXPECT_TRUE(f->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    auto* neu = new TF_Testfenster();
    EXPECT_EQ(neu->size(), platz.size());
    EXPECT_EQ(neu->pos(), platz.topLeft());
    EXPECT_EQ(neu->ui.DBG_Kontakte->columnWidth(1), 123);
    // The line grid has its columns once its query is open, and takes its layout then.
    ZeilenZeigen(neu, 2);
    EXPECT_EQ(neu->ui.DBG_Dialog->columnWidth(2), 77);
    delete neu;
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Two open windows keep their own engine objects: tables, states, Shift flag and search state.
TEST_F(DatenfensterGrundTest, ZweiFensterTeilenKeinenZustand)
{
    auto* a = new TF_Testfenster();
    auto* b = new TF_Testfenster();
    a->show();
    b->show();
    Klicken(a->ui.Bneu);
    a->Kern().AlleZustaendeZeigen() = true;
    // Each window's first display sets its own guard: a's is turned against b's.
    const bool SperreB = b->Kern().GridKlickSperre;
    a->Kern().GridKlickSperre = !SperreB;
    EXPECT_EQ(a->Kopf().AQ, AQ_Neu);
    EXPECT_EQ(b->Kopf().AQ, AQ_ohneZiel);
    EXPECT_EQ(b->ui.A_Neu->text(), u"Neu"_s);
    EXPECT_FALSE(b->Kern().AlleZustaendeZeigen());
    EXPECT_EQ(b->Kern().GridKlickSperre, SperreB);
    EXPECT_EQ(DatenfensterZustandVon(a->ui.DBG_Kontakte), &a->Kern().Zustand);
    EXPECT_EQ(DatenfensterZustandVon(b->ui.E_Name), &b->Kern().Zustand);
    EXPECT_TRUE(DatenfensterZustandVon(a)->SucheMitShift);
    EXPECT_FALSE(DatenfensterZustandVon(b)->SucheMitShift);
    EXPECT_TRUE(VorgangNochOffen(a, false));
    EXPECT_FALSE(VorgangNochOffen(b, false));
    EXPECT_TRUE(Meldungen().isEmpty());
}

// A window's creation sets up its filter buttons from one reading of their settings; the reading
// ends at the window's first display or as soon as the event loop runs, so that a button set up
// afterwards (after the settings window saved) sees the settings as they are then.
TEST_F(DatenfensterGrundTest, FilterbuttonEinstellungenEinmalJeErzeugungGelesen)
{
    auto Hinweis = [this](const QString& Text) {
        db().exec(uR"(DELETE FROM CONFIGALL WHERE "CA_Key" = 'FBW_TF01_Hinweistext')"_s);
        db().exec(uR"(INSERT INTO CONFIGALL ("CA_Bereich", "CA_Key", "CA_Wert_S") VALUES ('Basis', 'FBW_TF01_Hinweistext', ')"_s
                  + Text + u"')"_s);
    };
    struct Fall {
        const char* Name;
        std::function<void(TF_Testfenster*)> Beenden;
    };
    const Fall Faelle[] = {
        {"erste Anzeige", [](TF_Testfenster* f) { f->Zeigen(false); }},
        {"Ereignisschleife", [](TF_Testfenster*) { QCoreApplication::processEvents(); }},
    };
    for (const Fall& fall : Faelle) {
        Hinweis(u"Vorher"_s);
        auto* f = new TF_Testfenster();
        auto* knopf = new QPushButton(f);
        knopf->setObjectName(u"BB_Filter_TF01"_s);
        FilterButton_Einstellen(knopf, true);
        EXPECT_EQ(knopf->toolTip(), u"Vorher"_s) << fall.Name;
        Hinweis(u"Nachher"_s);
        FilterButton_Einstellen(knopf, true);
        EXPECT_EQ(knopf->toolTip(), u"Vorher"_s) << fall.Name << ": one reading while the window is created";
        fall.Beenden(f);
        FilterButton_Einstellen(knopf, true);
        EXPECT_EQ(knopf->toolTip(), u"Nachher"_s) << fall.Name;
        delete f;
    }
    db().exec(uR"(DELETE FROM CONFIGALL WHERE "CA_Key" = 'FBW_TF01_Hinweistext')"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

} // namespace
} // namespace korv::test
