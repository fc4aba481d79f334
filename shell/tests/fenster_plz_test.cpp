// The postal codes window worked as its user works it: a code with a leading zero created, found
// by the quick search, changed and deleted; the state list over the state edit; the state names
// and abbreviations both ways; the window opened through the dispatcher.
#include "shell/tests/fenster_fixture.h"
#include "controls/FensterRegister.h"

#include "tests/support/TextAusgabe.h"
#include "core/Bundeslaender.h"
#include "database/connection/DatConn.h"
#include "database/tests/query_rows.h"
#include "platform/data/Dataset.h"
#include "platform/data/DatasetModel.h"
#include "platform/data/Field.h"
#include "shell/OffeneFenster.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/fenster/Postleitzahlen.h"
#include "shell/fenster/ShellFenster.h"
#include "tests/support/Bedienung.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QApplication>
#include <QPointer>
#include <QTest>

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class PostleitzahlenTest : public DatenfensterTest {
protected:
    void SetUp() override
    {
        DatenfensterTest::SetUp();
        db().exec(u"DELETE FROM POSTLEITZAHLEN"_s);
        db().exec({
            uR"(INSERT INTO POSTLEITZAHLEN ("PLZ_PLz", "PLZ_Ort", "PLZ_Bundesland") VALUES (34117, 'Kassel', 'HE'))"_s,
            uR"(INSERT INTO POSTLEITZAHLEN ("PLZ_PLz", "PLZ_Ort", "PLZ_Bundesland") VALUES (80331, 'München', 'BY'))"_s,
        });
    }
    static TF_Postleitzahlen* Oeffnen()
    {
        return Gezeigt(TF_Postleitzahlen::Fensterzeigen(false));
    }
    // The search text typed into the quick-search field and Enter pressed there.
    static void Schnellsuche(TF_Postleitzahlen* f, const QString& Text)
    {
        Tippen(f->ui.Eschnellsuche, Text);
        QTest::keyClick(f->ui.Eschnellsuche, Qt::Key_Return);
    }
    static QStringList Zeilen(const QString& Sql) { return queryRows(db().connection(), Sql); }
    static QStringList Gespeichert()
    {
        return Zeilen(uR"(SELECT "PLZ_PLz", "PLZ_Ort", "PLZ_Bundesland" FROM POSTLEITZAHLEN ORDER BY 1)"_s);
    }
    // What the grid shows in the code column of each row.
    static QStringList GridCodes(TF_Postleitzahlen* f)
    {
        data::DatasetModel* m = f->ui.DBG_Postleitzahlen->Modell();
        data::Dataset* q = f->Kopf().FDQ;
        q->fetchAll();
        const int Spalte = m->columnOf(q->fieldByName(u"PLZ_PLz"_s));
        QStringList t;
        for (int r = 0; r < m->rowCount(); ++r)
            t << m->data(m->index(r, Spalte), Qt::DisplayRole).toString();
        return t;
    }
    // Focuses the state edit; the state list opens over it.
    static void BundeslandBetreten(TF_Postleitzahlen* f)
    {
        f->ui.E_Bundesland->setFocus();
        QTRY_VERIFY(f->CobBundesland->isVisible());
    }
    // Picks a state in the opened list as a click on its line does.
    static void BundeslandWaehlen(TF_Postleitzahlen* f, const QString& Name)
    {
        QAbstractItemView* v = f->CobBundesland->view();
        const int i = f->CobBundesland->findText(Name);
        ASSERT_GE(i, 0);
        v->setCurrentIndex(f->CobBundesland->model()->index(i, 0));
        QTest::keyClick(v, Qt::Key_Return);
        QTRY_VERIFY(!f->CobBundesland->isVisible());
    }
};

TEST(Bundeslaender, NamenUndKuerzelInBeideRichtungen)
{
    const struct {
        const char* Name;
        const char* Kuerzel;
    } faelle[] = {
        {"Nordrhein-Westfalen", "NRW"}, {"Thüringen", "TH"},       {"Baden-Württemberg", "BW"},
        {"Brandenburg", "BB"},          {"Berlin", "BE"},           {"Bremen", "HB"},
        {"Hamburg", "HH"},              {"Mecklenburg-Vorpommern", "MV"},
        {"Niedersachsen", "NI"},        {"Rheinland-Pfalz", "RP"}, {"Schleswig-Holstein", "SH"},
        {"Saarland", "SL"},             {"Sachsen", "SN"},          {"Sachsen-Anhalt", "ST"},
        {"Hessen", "HE"},               {"Bayern", "BY"},
    };
    for (const auto& fall : faelle) {
        QString k, n;
        BundeslandZuKuerzel(QString::fromUtf8(fall.Name), k);
        EXPECT_EQ(k, QString::fromUtf8(fall.Kuerzel)) << fall.Name;
        KuerzelZuBundesland(QString::fromUtf8(fall.Kuerzel), n);
        EXPECT_EQ(n, QString::fromUtf8(fall.Name)) << fall.Kuerzel;
    }
    EXPECT_EQ(BundeslandNamen().size(), 16);
    QString t = u"x"_s;
    BundeslandZuKuerzel(u"  bayern "_s, t);
    EXPECT_EQ(t, u"BY"_s);
    KuerzelZuBundesland(u" nrw"_s, t);
    EXPECT_EQ(t, u"Nordrhein-Westfalen"_s);
    for (const QString& fremd : {u"Tirol"_s, QString(), u"Sachsen-"_s}) {
        t = u"x"_s;
        BundeslandZuKuerzel(fremd, t);
        EXPECT_EQ(t, QString()) << fremd.toStdString();
    }
    for (const QString& fremd : {u"XX"_s, QString(), u"N"_s}) {
        t = u"x"_s;
        KuerzelZuBundesland(fremd, t);
        EXPECT_EQ(t, QString()) << fremd.toStdString();
    }
}

// Widths and order the user dragged the column titles to stay from one search to the next.
TEST_F(PostleitzahlenTest, SpaltenBleibenWieGezogenUeberDieSucheHinweg)
{
    TF_Postleitzahlen* f = Oeffnen();
    Schnellsuche(f, u"34117"_s);
    QHeaderView* Kopfzeile = f->ui.DBG_Postleitzahlen->horizontalHeader();
    data::DatasetModel* m = f->ui.DBG_Postleitzahlen->Modell();
    const int Ort = m->columnOf(f->Kopf().FDQ->fieldByName(u"PLZ_Ort"_s));
    const int Code = m->columnOf(f->Kopf().FDQ->fieldByName(u"PLZ_PLz"_s));
    ASSERT_GE(Ort, 0);
    ASSERT_GE(Code, 0);
    Kopfzeile->resizeSection(Ort, 213);
    Kopfzeile->moveSection(Kopfzeile->visualIndex(Ort), 0);

    for (const QString& Suchtext : {u"80331"_s, u"gibt es nicht"_s, u"34117"_s}) {
        Schnellsuche(f, Suchtext);
        EXPECT_EQ(Kopfzeile->sectionSize(Ort), 213) << Suchtext.toStdString();
        EXPECT_EQ(Kopfzeile->visualIndex(Ort), 0) << Suchtext.toStdString();
        EXPECT_EQ(m->headerData(Code, Qt::Horizontal).toString(), f->Kopf().FDQ->fieldByName(u"PLZ_PLz"_s)->displayLabel());
    }
    EXPECT_EQ(f->ui.E_Ort->text(), u"Kassel"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// As on a new installation: the table is empty.
TEST_F(PostleitzahlenTest, OeffnetUeberDenDispatcherOhneMeldung)
{
    db().exec(u"DELETE FROM POSTLEITZAHLEN"_s);
    VerbindungsDaten.EinPlatzSystem = true;
    ShellFensterAnmelden();
    QWidget* Form = nullptr;
    EXPECT_TRUE(ProgFunc_Ausfuehren(QString(), u"Postleitzahlen"_s, &Form, true, false));
    VerbindungsDaten.EinPlatzSystem = false;
    ASSERT_TRUE(Form);
    EXPECT_EQ(Form, FensterRegister::Offen<TF_Postleitzahlen>());
    EXPECT_EQ(Form->windowTitle(), u"Postleitzahlen"_s);
    EXPECT_EQ(OffenesFenster(u"F_Postleitzahlen"_s), Form);
    EXPECT_EQ(GridCodes(FensterRegister::Offen<TF_Postleitzahlen>()), QStringList());
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    ProgFuncZielSetzen(u"Postleitzahlen"_s, {});
    ProgFuncZielSetzen(u"Umsatzsteuer"_s, {});
}

// The whole life of a code with a leading zero: typed with it, stored as a number, shown with
// its five digits in edit and grid, found by the quick search with and without the zero,
// changed, deleted.
TEST_F(PostleitzahlenTest, PostleitzahlAnlegenSuchenAendernLoeschen)
{
    TF_Postleitzahlen* f = Oeffnen();
    Klicken(f->ui.Bneu);
    ASSERT_EQ(f->Kopf().AQ, AQ_Neu);
    EXPECT_EQ(f->focusWidget(), f->ui.E_PLZ);
    Tippen(f->ui.E_PLZ, u"01067"_s);
    Tippen(f->ui.E_Ort, u"Dresden"_s);
    BundeslandBetreten(f);
    BundeslandWaehlen(f, u"Sachsen"_s);
    EXPECT_EQ(f->ui.E_Bundesland->text(), u"SN"_s);
    Klicken(f->ui.Bneu);
    EXPECT_EQ(f->Kopf().AQ, AQ_Abbrechen);
    EXPECT_EQ(Gespeichert(), (QStringList{u"1067|Dresden|SN"_s, u"34117|Kassel|HE"_s, u"80331|München|BY"_s}));
    EXPECT_EQ(f->ui.E_PLZ->text(), u"01067"_s);
    EXPECT_TRUE(GridCodes(f).contains(u"01067"_s));

    for (const QString& Suchtext : {u"01067"_s, u"1067"_s, u"dresden"_s}) {
        Schnellsuche(f, Suchtext);
        EXPECT_EQ(GridCodes(f), QStringList{u"01067"_s}) << Suchtext.toStdString();
        EXPECT_EQ(f->ui.E_PLZ->text(), u"01067"_s) << Suchtext.toStdString();
        EXPECT_EQ(f->ui.E_Ort->text(), u"Dresden"_s) << Suchtext.toStdString();
    }

    Tippen(f->ui.E_Ort, u"Dresden-Altstadt"_s);
    EXPECT_EQ(f->Kopf().AQ, AQ_Aendern);
    Klicken(f->ui.Baendern);
    EXPECT_NE(f->Kopf().AQ, AQ_Aendern);
    EXPECT_EQ(Zeilen(uR"(SELECT "PLZ_Ort" FROM POSTLEITZAHLEN WHERE "PLZ_PLz" = 1067)"_s),
              QStringList{u"Dresden-Altstadt"_s});
    EXPECT_EQ(f->ui.E_PLZ->text(), u"01067"_s);

    dialoge->answer(ui::DialogButton::Yes);
    Klicken(f->ui.Bloeschen);
    EXPECT_EQ(Gespeichert(), (QStringList{u"34117|Kassel|HE"_s, u"80331|München|BY"_s}));
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen().first().contains(u"\r\nPLZ = 01067\r\n"_s)) << Meldungen().first().toStdString();
}

// Code and place together are the table's key: a pair already listed is refused by the
// database, the refusal is shown and the input stays for correcting it; the same code with
// another place is a row of its own.
TEST_F(PostleitzahlenTest, VorhandenePostleitzahlWirdAbgelehnt)
{
    TF_Postleitzahlen* f = Oeffnen();
    Klicken(f->ui.Bneu);
    Tippen(f->ui.E_PLZ, u"34117"_s);
    Tippen(f->ui.E_Ort, u"Kassel"_s);
    ASSERT_EQ(f->Kopf().AQ, AQ_Neu);
    Klicken(f->ui.Bneu);
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen().first().startsWith(u"Der Datensatz kann nicht angelegt werden."_s))
        << Meldungen().first().toStdString();
    EXPECT_TRUE(Meldungen().first().contains(u"PRIMARY or UNIQUE KEY"_s, Qt::CaseInsensitive))
        << Meldungen().first().toStdString();
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    EXPECT_EQ(f->ui.E_PLZ->text(), u"34117"_s);
    EXPECT_EQ(Gespeichert(), (QStringList{u"34117|Kassel|HE"_s, u"80331|München|BY"_s}));

    Tippen(f->ui.E_Ort, u"Kassel-Mitte"_s);
    Klicken(f->ui.Bneu);
    EXPECT_EQ(f->Kopf().AQ, AQ_Abbrechen);
    EXPECT_EQ(Gespeichert(), (QStringList{u"34117|Kassel|HE"_s, u"34117|Kassel-Mitte|NULL"_s,
                                          u"80331|München|BY"_s}));
    EXPECT_EQ(f->ui.E_Ort->text(), u"Kassel-Mitte"_s);
}

// Ctrl+N pressed in a place that shows a stored record's value starts a record with that field
// empty: right after a save by keyboard, and on a row clicked in the list. What the user then
// types is the new place alone, and the record shown before stays as it was stored.
TEST_F(PostleitzahlenTest, StrgNImFeldBeginntOhneDenGezeigtenWert)
{
    TF_Postleitzahlen* f = Oeffnen();
    // Saved by Ctrl+N in the place itself; the list then shows Dresden.
    korv::test::Klicken(f->ui.Bneu);
    ASSERT_EQ(f->Kopf().AQ, AQ_Neu);
    korv::test::Tippen(u"01067"_s);
    korv::test::Klicken(f->ui.E_Ort);
    korv::test::Tippen(u"Dresden"_s);
    korv::test::Taste(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(f->Kopf().AQ, AQ_Abbrechen) << Meldungen().join(u'|').toStdString();

    const struct {
        const char* Fall;
        QString Zeile; // the code of the row clicked first; none: right after the save
        QString Gezeigt;
        QString Code;
        QString Ort;
    } Faelle[] = {
        {"gleich nach dem Speichern", QString(), u"Dresden"_s, u"04109"_s, u"Leipzig"_s},
        {"auf der geklickten Zeile", u"80331"_s, u"München"_s, u"80333"_s, u"Maxvorstadt"_s},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        if (!c.Zeile.isEmpty())
            korv::test::ZelleKlicken(f->ui.DBG_Postleitzahlen, GridCodes(f).indexOf(c.Zeile));
        korv::test::Klicken(f->ui.E_Ort);
        ASSERT_EQ(f->ui.E_Ort->text(), c.Gezeigt);
        korv::test::Taste(Qt::Key_N, Qt::ControlModifier);
        ASSERT_EQ(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
        EXPECT_EQ(f->ui.E_Ort->text(), QString());
        EXPECT_EQ(f->ui.E_PLZ->text(), QString());
        korv::test::Tippen(c.Ort);
        korv::test::Klicken(f->ui.E_PLZ);
        korv::test::Tippen(c.Code);
        korv::test::Taste(Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(f->Kopf().AQ, AQ_Abbrechen) << Meldungen().join(u'|').toStdString();
    }
    EXPECT_EQ(Gespeichert(), (QStringList{u"1067|Dresden|NULL"_s, u"4109|Leipzig|NULL"_s, u"34117|Kassel|HE"_s,
                                          u"80331|München|BY"_s, u"80333|Maxvorstadt|NULL"_s}));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

// In an empty list the first key typed into an edit starts the record and stays in it, with
// every key after it; Ctrl+N there then saves what was typed.
TEST_F(PostleitzahlenTest, ErsteTasteInDerLeerenListeBleibt)
{
    db().exec(u"DELETE FROM POSTLEITZAHLEN"_s);
    TF_Postleitzahlen* f = Oeffnen();
    // The empty list opens in search entry, which the user leaves first.
    korv::test::Klicken(f->ui.E_Ort);
    korv::test::Taste(Qt::Key_Escape);
    ASSERT_NE(f->Kopf().AQ, AQ_Suchen);
    korv::test::Klicken(f->ui.E_Ort);
    korv::test::Tippen(u"Fulda"_s);
    ASSERT_EQ(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(f->ui.E_Ort->text(), u"Fulda"_s);
    korv::test::Klicken(f->ui.E_PLZ);
    korv::test::Tippen(u"36037"_s);
    korv::test::Taste(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(f->Kopf().AQ, AQ_Abbrechen) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Gespeichert(), QStringList{u"36037|Fulda|NULL"_s});
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

// The window's main menu: the record actions, the program version, and the label items.
TEST_F(PostleitzahlenTest, Hauptmenue)
{
    TF_Postleitzahlen* f = Oeffnen();
    ASSERT_TRUE(f->Menue.MM);
    EXPECT_EQ(f->Menue.MM->objectName(), u"MM"_s);
    EXPECT_TRUE(f->Menue.Bearbeiten->actions().contains(f->ui.A_Neu));
    EXPECT_TRUE(f->Menue.Suchen->actions().contains(f->ui.A_Suchen));
    for (QAction* a : {f->Menue.MI_Vorschau_Schild, f->Menue.MI_Drucken_Schild, f->Menue.MI_DruckenMitWahl_Schild})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    f->Menue.Programmversion->trigger();
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen().first().startsWith(u"Programmversion"_s)) << Meldungen().first().toStdString();
    // The menu's new action is the window's own.
    f->ui.A_Neu->trigger();
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    Klicken(f->ui.Babbrechen);
}

// The state list: it opens on the state of the edit's abbreviation, with none selected for an
// unknown one; closed without a choice it leaves the edit as it was; a typed abbreviation
// selects its state in the list.
TEST_F(PostleitzahlenTest, BundeslandListeUeberDemFeld)
{
    TF_Postleitzahlen* f = Oeffnen();
    Schnellsuche(f, u"34117"_s);
    ASSERT_EQ(f->ui.E_PLZ->text(), u"34117"_s);
    EXPECT_FALSE(f->CobBundesland->isVisible());
    BundeslandBetreten(f);
    EXPECT_EQ(f->CobBundesland->currentText(), u"Hessen"_s);
    EXPECT_EQ(f->CobBundesland->geometry(), f->ui.E_Bundesland->geometry());
    EXPECT_EQ(f->CobBundesland->maxVisibleItems(), 20);
    EXPECT_EQ(f->CobBundesland->count(), 16);
    BundeslandWaehlen(f, u"Nordrhein-Westfalen"_s);
    EXPECT_EQ(f->ui.E_Bundesland->text(), u"NRW"_s);
    // The choice is an edit of the record: it starts the change and is saved with it.
    EXPECT_EQ(f->Kopf().AQ, AQ_Aendern);
    Klicken(f->ui.Baendern);
    EXPECT_EQ(Zeilen(uR"(SELECT "PLZ_Bundesland" FROM POSTLEITZAHLEN WHERE "PLZ_PLz" = 34117)"_s),
              QStringList{u"NRW"_s});

    // An abbreviation that is no state: the list opens with nothing selected, and closing it
    // without a choice keeps the edit.
    db().exec(uR"(UPDATE POSTLEITZAHLEN SET "PLZ_Bundesland" = 'XX' WHERE "PLZ_PLz" = 34117)"_s);
    Schnellsuche(f, u"34117"_s);
    ASSERT_EQ(f->ui.E_Bundesland->text(), u"XX"_s);
    BundeslandBetreten(f);
    EXPECT_EQ(f->CobBundesland->currentIndex(), -1);
    QTest::keyClick(f->CobBundesland->view(), Qt::Key_Escape);
    QTRY_VERIFY(!f->CobBundesland->isVisible());
    EXPECT_EQ(f->ui.E_Bundesland->text(), u"XX"_s);
    EXPECT_NE(f->Kopf().AQ, AQ_Aendern);

    // Typing an abbreviation selects its state.
    f->ui.E_Ort->setFocus();
    f->ui.E_Bundesland->setText(u"th"_s);
    EXPECT_EQ(f->CobBundesland->currentText(), u"Thüringen"_s);
    f->ui.E_Bundesland->setText(u"?"_s);
    EXPECT_EQ(f->CobBundesland->currentIndex(), -1);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Each key runs its action once: Esc cancels, Ctrl+N then starts one new record (and saves
// nothing), and every shortcut of the window's actions triggers its action exactly once.
TEST_F(PostleitzahlenTest, TastenLoesenIhreAktionEinmalAus)
{
    TF_Postleitzahlen* f = Oeffnen();
    korv::test::Klicken(f->ui.E_Ort);
    korv::test::Taste(Qt::Key_Escape);
    QSignalSpy Neu(f->ui.A_Neu, &QAction::triggered);
    korv::test::Taste(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Neu.size(), 1);
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    korv::test::Taste(Qt::Key_Escape);
    EXPECT_NE(f->Kopf().AQ, AQ_Neu);

    for (QAction* a : f->findChildren<QAction*>()) {
        if (a->shortcut().isEmpty() || !a->isEnabled() || a->shortcut()[0].key() == Qt::Key_F1)
            continue;
        SCOPED_TRACE(a->shortcut().toString().toStdString());
        QSignalSpy Ausgeloest(a, &QAction::triggered);
        korv::test::Klicken(f->ui.DBG_Postleitzahlen->viewport(), QPoint(5, 5));
        const QKeyCombination k = a->shortcut()[0];
        korv::test::Taste(k.key(), k.keyboardModifiers());
        EXPECT_EQ(Ausgeloest.size(), 1) << a->objectName().toStdString();
        korv::test::Taste(Qt::Key_Escape);
        dialoge->clear();
    }
}

} // namespace
} // namespace korv::test
