// The search action of a data window worked through its buttons and edits on a real database:
// which search a press runs in which state, the quick search over the text fields, the search by
// typed criteria, Shift for finished rows, the hit label, the stored last search, the refusal of
// the right to see, typed values that try to break out of their literal, and failing criteria.
#include "shell/tests/schema_fixture.h"
#include "core/Programm.h"
#include "shell/tests/suche_testfenster.h"

#include "core/Benutzerrechte.h"
#include "core/Datum.h"
#include "database/datenfenster/DatenfensterZustand.h"
#include "database/datenfenster/Suchablauf.h"
#include "platform/data/Dataset.h"
#include "platform/ui/ActionList.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "tests/support/Eintippen.h"
#include "tests/support/HostileValues.h"

#include <QApplication>
#include <QDateTime>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

TEST(SuchArt, ZustandUndSchnellsuchtextBestimmenDieSuche)
{
    const struct {
        TActionQuelle AQ;
        const char* Text;
        TSuchArt Art;
        TActionQuelle Danach;
    } faelle[] = {
        {AQ_ohneZiel, "meier", TSuchArt::Schnellsuche, AQ_ohneZiel},
        {AQ_Suchen, "meier", TSuchArt::Schnellsuche, AQ_ohneZiel},
        {AQ_Aendern, " meier ", TSuchArt::Schnellsuche, AQ_ohneZiel},
        {AQ_Suchen, "", TSuchArt::Kriteriensuche, AQ_ohneZiel},
        {AQ_Suchen, "  \t ", TSuchArt::Kriteriensuche, AQ_ohneZiel},
        {AQ_ohneZiel, "", TSuchArt::KriterienEingabe, AQ_Suchen},
        {AQ_ohneZiel, "   ", TSuchArt::KriterienEingabe, AQ_Suchen},
        {AQ_Neu, "", TSuchArt::KriterienEingabe, AQ_Suchen},
        {AQ_GridClick, "", TSuchArt::KriterienEingabe, AQ_Suchen},
    };
    for (const auto& f : faelle) {
        const TSuchArt art = SuchArtErmitteln(f.AQ, QString::fromUtf8(f.Text));
        EXPECT_EQ(art, f.Art) << f.AQ << " '" << f.Text << "'";
        EXPECT_EQ(ZustandNachSuche(art), f.Danach) << f.AQ << " '" << f.Text << "'";
    }
}

class SucheTest : public SchemaTest {
protected:
    void SetUp() override
    {
        SchemaTest::SetUp();
        db().exec(u"DELETE FROM AUFTRAGARBEITEN"_s);
        db().exec(u"DELETE FROM AUFTRAG"_s);
        const struct {
            int ID;
            const char *Aufgabe, *Zustand, *Kunde;
        } zeilen[] = {
            {1, "Bremsen", "offen", "Meier"},       {2, "Schaltung", "offen", "MEIER-Rad"},
            {3, "Rad", "offen", "Schulz"},          {4, "rad", "in Arbeit", "Huber"},
            {5, "RAD", "offen", "Huber"},           {6, "Fahrrad putzen", "offen", "Huber"},
            {7, "Rad", "ERLEDIGT", "Meier"},        {8, "Rad", "STORNIERT", "Meier"},
            {9, "Licht", "GEBUCHT", "meier"},       {10, "Kette", "offen", "Müller"},
        };
        for (const auto& z : zeilen)
            db().exec(QStringLiteral(R"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Aufgabe", "WSA_Zustand", "WSA_Kunde_Name", "WSA_ErledigenBis_DT") VALUES (%1, '%2', '%3', '%4', 46000))")
                          .arg(z.ID)
                          .arg(QString::fromUtf8(z.Aufgabe), QString::fromUtf8(z.Zustand), QString::fromUtf8(z.Kunde)));
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TDatenfensterForm*>(w))
                delete w;
        EXPECT_EQ(dialoge->unforeseen(), 0);
        EXPECT_EQ(dialoge->pending(), 0);
        SchemaTest::TearDown();
    }

    TF_Suchfenster* Oeffnen()
    {
        auto* f = new TF_Suchfenster();
        f->show();
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        return f;
    }
    static void Tippen(QLineEdit* e, const QString& Text)
    {
        e->setFocus();
        e->clear();
        TextEintippen(e, Text);
    }
    // A press of the search button, with Shift held or not.
    static void Suchen(TF_Suchfenster* f, bool Shift = false)
    {
        QTest::mouseClick(f->ui.Bsuchen, Qt::LeftButton, Shift ? Qt::ShiftModifier : Qt::NoModifier);
        if (Shift)
            QTest::keyRelease(f, Qt::Key_Shift);
    }
    static void Schnellsuche(TF_Suchfenster* f, const QString& Text, bool Shift = false)
    {
        Tippen(f->ui.Eschnellsuche, Text);
        Suchen(f, Shift);
    }
    // Criteria entry, the value typed into the edit, and the search.
    static void Kriteriensuche(TF_Suchfenster* f, QLineEdit* Feld, const QString& Wert, bool Shift = false)
    {
        Suchen(f);
        EXPECT_EQ(f->Kopf().AQ, AQ_Suchen);
        Tippen(Feld, Wert);
        Suchen(f, Shift);
    }
    // The keys of the rows the grid lists, sorted.
    static QList<int> IDs(TF_Suchfenster* f)
    {
        data::Dataset* q = f->Kopf().FDQ;
        QList<int> ids;
        if (!q->isOpen())
            return ids;
        q->fetchAll();
        const int feld = q->fieldByName(u"WSA_ID"_s)->index();
        for (int r = 0; r < q->recordCount(); ++r)
            ids << q->value(r, feld).toInt();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static QString Treffer(TF_Suchfenster* f) { return f->ui.L_Treffer->text(); }
    static const TDatenfensterZustand& Zustand(TF_Suchfenster* f) { return f->Kern().Zustand; }
};

// Each row: the state the window is brought into, the quick-search text, then a press of the
// search button; afterwards the state, the search button's caption and what the grid lists.
TEST_F(SucheTest, ZustandstabelleDerSuchtaste)
{
    const QList<int> ohneErledigte{1, 2, 3, 4, 5, 6, 10};
    const struct {
        const char* Fall;
        bool InEingabe;
        const char* Text;
        TActionQuelle Danach;
        const char* Knopf;
        QList<int> Zeilen;
        bool SchnelltextLeer;
    } faelle[] = {
        {"Ruhe, Schnellsuche", false, "meier", AQ_ohneZiel, "Suche", {1, 2}, true},
        {"Eingabe, Schnellsuche", true, "MEIER", AQ_ohneZiel, "Suche", {1, 2}, true},
        {"Eingabe, ohne Text: Suche nach Kriterien", true, "", AQ_ohneZiel, "Suche", ohneErledigte, true},
        {"Ruhe, ohne Text: Eingabe", false, "", AQ_Suchen, "Suche starten", {}, true},
        {"Ruhe, nur Leerzeichen: Eingabe", false, "   ", AQ_Suchen, "Suche starten", {}, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        TF_Suchfenster* f = Oeffnen();
        if (fall.InEingabe) {
            Suchen(f);
            ASSERT_EQ(f->Kopf().AQ, AQ_Suchen);
        }
        const QList<int> vorher = IDs(f);
        Schnellsuche(f, QString::fromUtf8(fall.Text));
        EXPECT_EQ(f->Kopf().AQ, fall.Danach);
        EXPECT_EQ(f->ui.Bsuchen->text(), QString::fromUtf8(fall.Knopf));
        EXPECT_EQ(f->ui.Eschnellsuche->text().isEmpty(), fall.SchnelltextLeer);
        if (fall.Danach == AQ_Suchen) {
            // Criteria entry: the controls are empty, the list is as it was and stays locked.
            EXPECT_EQ(IDs(f), vorher);
            EXPECT_TRUE(f->ui.E_Aufgabe->text().isEmpty());
            EXPECT_FALSE(f->ui.DBG_Auftrag->isEnabled());
        } else {
            EXPECT_EQ(IDs(f), fall.Zeilen);
            EXPECT_TRUE(f->ui.DBG_Auftrag->isEnabled());
            // The first hit is shown in the controls.
            f->Kopf().FDQ->first();
            EXPECT_EQ(f->ui.E_Aufgabe->text(), f->Kopf().FDQ->fieldByName(u"WSA_Aufgabe"_s)->asString());
        }
        delete f;
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

TEST_F(SucheTest, SchnellsucheFindetInJedemTextfeldOhneGrossKlein)
{
    TF_Suchfenster* f = Oeffnen();
    Schnellsuche(f, u"meier"_s);
    EXPECT_EQ(IDs(f), (QList<int>{1, 2}));
    EXPECT_EQ(Treffer(f), u" 2  Treffer"_s);
    // Finished, booked and cancelled rows only with Shift.
    Schnellsuche(f, u"meier"_s, true);
    EXPECT_EQ(IDs(f), (QList<int>{1, 2, 7, 8, 9}));
    EXPECT_EQ(Treffer(f), u" 5  Treffer"_s);
    // A text spanning the task and the state; the integer fields are searched too.
    Schnellsuche(f, u"kette offen"_s);
    EXPECT_EQ(IDs(f), QList<int>{10});
    Schnellsuche(f, u"46000"_s);
    EXPECT_EQ(IDs(f).size(), 7);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

TEST_F(SucheTest, KriteriumImTextfeldFindetEnthaltendeOhneGrossKlein)
{
    TF_Suchfenster* f = Oeffnen();
    Kriteriensuche(f, f->ui.E_Aufgabe, u"rad"_s);
    EXPECT_EQ(IDs(f), (QList<int>{3, 4, 5, 6}));
    EXPECT_EQ(f->Kopf().AQ, AQ_ohneZiel);
    EXPECT_EQ(f->ui.Bsuchen->text(), u"Suche"_s);
    EXPECT_EQ(Treffer(f), u" 4  Treffer"_s);
    // The typed criterion is gone; the controls show the first hit.
    f->Kopf().FDQ->first();
    EXPECT_EQ(f->ui.E_Aufgabe->text(), f->Kopf().FDQ->fieldByName(u"WSA_Aufgabe"_s)->asString());
    for (const TDatControlRec& r : f->Kern().FormRecArr)
        EXPECT_FALSE(r.WertGeaendert) << r.FeldName.toStdString();
    EXPECT_EQ(f->Kern().Suchfilter.FilterWerte.split(u"\r\n"_s).first(), u"rad"_s);

    // With Shift the finished ones too; other fields by equality.
    Kriteriensuche(f, f->ui.E_Aufgabe, u"rad"_s, true);
    EXPECT_EQ(IDs(f), (QList<int>{3, 4, 5, 6, 7, 8}));
    Kriteriensuche(f, f->ui.E_ID, u"7"_s, true);
    EXPECT_EQ(IDs(f), QList<int>{7});
    Kriteriensuche(f, f->ui.E_Zustand, u"arbeit"_s);
    EXPECT_EQ(IDs(f), QList<int>{4});
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Blanks are no criterion: the search lists what an empty control lists, finished rows left out.
TEST_F(SucheTest, KriteriumAusLeerzeichenIstKeinKriterium)
{
    TF_Suchfenster* f = Oeffnen();
    for (QLineEdit* e : {f->ui.E_Aufgabe, f->ui.E_Zustand}) {
        SCOPED_TRACE(e->objectName().toStdString());
        Kriteriensuche(f, e, u"   "_s);
        EXPECT_EQ(IDs(f), (QList<int>{1, 2, 3, 4, 5, 6, 10}));
        EXPECT_EQ(f->Kopf().AQ, AQ_ohneZiel);
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

TEST_F(SucheTest, GleichVieleTrefferWieEinBlockZeigtMindestens)
{
    const struct {
        int Block;
        const char* Text;
    } faelle[] = {{2, ">= 2  Treffer"}, {3, " 2  Treffer"}};
    for (const auto& fall : faelle) {
        TF_Suchfenster* f = Oeffnen();
        f->Kopf().FDQ->setFetchBlockSize(fall.Block);
        Schnellsuche(f, u"meier"_s);
        EXPECT_EQ(Treffer(f), QString::fromUtf8(fall.Text)) << fall.Block;
        Kriteriensuche(f, f->ui.E_KundeName, u"meier"_s);
        EXPECT_EQ(Treffer(f), QString::fromUtf8(fall.Text)) << fall.Block;
        delete f;
    }
}

// The statement that filled the grid and its moment become the window's last search; criteria
// entry keeps them, as the grid keeps its rows.
TEST_F(SucheTest, LetzteSucheIstDieAnweisungDieLief)
{
    TF_Suchfenster* f = Oeffnen();
    const auto jetzt = [] { return DatumZeitZuZeitwert(QDateTime::currentDateTime()); };
    const double vor1 = jetzt();
    Schnellsuche(f, u"meier"_s);
    const double nach1 = jetzt();
    EXPECT_EQ(Zustand(f).LetzteSucheSQL, f->Kopf().FDQ->sql());
    EXPECT_TRUE(Zustand(f).LetzteSucheSQL.startsWith(u"SELECT T.* FROM \"SUCHE_AUFTRAG\" S LEFT JOIN AUFTRAG T"_s))
        << Zustand(f).LetzteSucheSQL.toStdString();
    EXPECT_GE(Zustand(f).LetzterDTsuchenOrEdit, vor1);
    EXPECT_LE(Zustand(f).LetzterDTsuchenOrEdit, nach1);
    EXPECT_EQ(f->ui.DBG_Auftrag->LetzteSucheSQL(), Zustand(f).LetzteSucheSQL);

    const QString schnell = Zustand(f).LetzteSucheSQL;
    const double schnellZeit = Zustand(f).LetzterDTsuchenOrEdit;
    Suchen(f);
    EXPECT_EQ(Zustand(f).LetzteSucheSQL, schnell);
    EXPECT_EQ(Zustand(f).LetzterDTsuchenOrEdit, schnellZeit);

    Tippen(f->ui.E_Aufgabe, u"rad"_s);
    const double vor2 = jetzt();
    Suchen(f);
    EXPECT_EQ(Zustand(f).LetzteSucheSQL, f->Kopf().FDQ->sql());
    EXPECT_NE(Zustand(f).LetzteSucheSQL, schnell);
    EXPECT_TRUE(Zustand(f).LetzteSucheSQL.contains(u"UPPER('%rad%')"_s)) << Zustand(f).LetzteSucheSQL.toStdString();
    EXPECT_GE(Zustand(f).LetzterDTsuchenOrEdit, vor2);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Without the right to see, the search locks the window: its lists, and the table's actions with
// their buttons, stay off for as long as it is open.
TEST_F(SucheTest, OhneRechtZuSehenBleibtDasFensterGesperrt)
{
    TF_Suchfenster* f = Oeffnen();
    const QList<int> vorher = IDs(f);
    TUserRights r;
    r.Thema = u"Werkstattaufträge"_s;
    r.Sehen = u"0"_s;
    Programm().Rechte.UserRightsListe = {r};
    dialoge->answer(ui::DialogButton::Cancel);
    Schnellsuche(f, u"meier"_s);
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen()[0].startsWith(u"Sie haben keine ausreichenden Rechte für diese Funktion."_s))
        << Meldungen()[0].toStdString();

    const auto gesperrt = [f] {
        EXPECT_FALSE(f->ui.DBG_Auftrag->isEnabled());
        EXPECT_FALSE(f->ui.DBG_Auftragarbeiten->isEnabled());
        for (QAction* a : f->AL(f->Kopf())->actions())
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        for (QAbstractButton* b : {f->ui.Bneu, f->ui.Bsuchen, f->ui.Babbrechen, f->ui.Bloeschen})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    };
    gesperrt();
    EXPECT_EQ(IDs(f), vorher);
    EXPECT_TRUE(Zustand(f).LetzteSucheSQL.isEmpty());

    // Nothing the user can still do opens it again.
    QTest::mouseClick(f->ui.Bsuchen, Qt::LeftButton);
    QTest::mouseClick(f->ui.Babbrechen, Qt::LeftButton);
    QTest::keyClick(f->ui.Eschnellsuche, Qt::Key_Return);
    f->ui.A_Suchen->trigger();
    gesperrt();
    EXPECT_EQ(Meldungen().size(), 1);
}

// Typed values that try to end their literal early find exactly the rows that hold them, in the
// quick search and as a criterion, and change nothing.
TEST_F(SucheTest, FeindlicheWerteFindenGenauIhreZeilen)
{
    const QStringList& werte = HostileTexts;
    const int kontakte = db().connection().selectValue(u"SELECT COUNT(*) FROM KONTAKTE"_s).toInt();
    for (int i = 0; i < werte.size(); ++i) {
        data::Dataset q(&db().connection());
        q.setSql(uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Aufgabe", "WSA_Zustand", "WSA_Kunde_Name") VALUES (?, 'Feind', 'offen', ?))"_s);
        q.setParams({100 + i, werte[i]});
        q.execute();
    }
    const auto erwartet = [&werte](const QString& Text) {
        QList<int> ids;
        for (int i = 0; i < werte.size(); ++i)
            if (werte[i].toLower().contains(Text.toLower()))
                ids << 100 + i;
        return ids;
    };
    TF_Suchfenster* f = Oeffnen();
    for (const QString& w : werte) {
        SCOPED_TRACE(w.toStdString());
        Schnellsuche(f, w);
        EXPECT_EQ(IDs(f), erwartet(w)) << Zustand(f).LetzteSucheSQL.toStdString();
        Kriteriensuche(f, f->ui.E_KundeName, w);
        EXPECT_EQ(IDs(f), erwartet(w)) << Zustand(f).LetzteSucheSQL.toStdString();
    }
    EXPECT_EQ(db().connection().selectValue(u"SELECT COUNT(*) FROM AUFTRAG"_s).toInt(), 10 + werte.size());
    EXPECT_EQ(db().connection().selectValue(u"SELECT COUNT(*) FROM KONTAKTE"_s).toInt(), kontakte);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// A typed criterion is found in whatever case it is typed, also where Qt and the database would
// fold a letter differently ("ß") and beyond Latin-1 ("ł", "€").
TEST_F(SucheTest, KriteriumFindetJedeSchreibungOhneGrossKlein)
{
    for (int i = 0; i < CaseTexts.size(); ++i) {
        data::Dataset q(&db().connection());
        q.setSql(uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Aufgabe", "WSA_Zustand", "WSA_Kunde_Name") VALUES (?, 'Fall', 'offen', ?))"_s);
        q.setParams({200 + i, CaseTexts[i].stored});
        q.execute();
    }
    TF_Suchfenster* f = Oeffnen();
    for (int i = 0; i < CaseTexts.size(); ++i)
        for (const QString& t : CaseTexts[i].typed) {
            SCOPED_TRACE(t.toStdString());
            Kriteriensuche(f, f->ui.E_KundeName, t);
            EXPECT_EQ(IDs(f), QList<int>{200 + i}) << Zustand(f).LetzteSucheSQL.toStdString();
        }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// A criterion the database refuses is reported with its statement; the window stays in criteria
// entry with the typed value, and the last search and the hit label stay as they were.
TEST_F(SucheTest, FehlschlagendeKriteriensucheZeigtIhreMeldung)
{
    TF_Suchfenster* f = Oeffnen();
    Schnellsuche(f, u"meier"_s);
    const QString letzte = Zustand(f).LetzteSucheSQL;
    const QString treffer = Treffer(f);

    Kriteriensuche(f, f->ui.E_ErledigenBis, u"abc"_s);
    ASSERT_EQ(Meldungen().size(), 1);
    const QString m = dialoge->asked()[0].text;
    EXPECT_TRUE(m.startsWith(u"Die SQL Anweisung:\r\n Select * FROM AUFTRAG WHERE"_s)) << m.toStdString();
    EXPECT_TRUE(m.contains(u"'abc'"_s)) << m.toStdString();
    EXPECT_TRUE(m.contains(u" \r\n verursachte einen Fehler:\r\n"_s)) << m.toStdString();
    EXPECT_EQ(f->Kopf().AQ, AQ_Suchen);
    EXPECT_EQ(f->ui.Bsuchen->text(), u"Suche starten"_s);
    EXPECT_EQ(f->ui.E_ErledigenBis->text(), u"abc"_s);
    EXPECT_EQ(Treffer(f), treffer);
    EXPECT_EQ(Zustand(f).LetzteSucheSQL, letzte);

    // Corrected, the search runs.
    Tippen(f->ui.E_ErledigenBis, u"46000"_s);
    Suchen(f);
    EXPECT_EQ(Meldungen().size(), 1);
    EXPECT_EQ(f->Kopf().AQ, AQ_ohneZiel);
    EXPECT_EQ(IDs(f), (QList<int>{1, 2, 3, 4, 5, 6, 10}));
}

// A quick search whose statement the database refuses (a text longer than a literal may be)
// shows the statement and the error while the other lists are locked; afterwards every list is
// at rest and the text stays in the field for correcting it. A search that runs ends at rest as
// well.
TEST_F(SucheTest, FehlschlagendeSchnellsucheZeigtIhreMeldungBeiGesperrtenListen)
{
    TF_Suchfenster* f = Oeffnen();
    const QString letzte = Zustand(f).LetzteSucheSQL;
    bool ZeileWaehrendGesperrt = true;
    dialoge->whileAsked = [&](const ui::DialogQuestion&) {
        ZeileWaehrendGesperrt = !f->ui.A_neu_Auftragarbeiten->isEnabled() && !f->ui.BzeileNeu->isEnabled();
    };
    // The whole text arrives at once, as pasted or committed by an input method.
    f->ui.Eschnellsuche->setFocus();
    const QString lang(f->ui.Eschnellsuche->maxLength(), u'x');
    QTest::sendKeyEvent(QTest::Click, f->ui.Eschnellsuche, Qt::Key_unknown, lang, Qt::NoModifier);
    ASSERT_EQ(f->ui.Eschnellsuche->text().size(), lang.size());
    Suchen(f);
    ASSERT_EQ(Meldungen().size(), 1);
    const QString m = dialoge->asked()[0].text;
    EXPECT_TRUE(m.startsWith(u"Die SQL Anweisung:\r\n SELECT "_s)) << m.left(200).toStdString();
    EXPECT_TRUE(m.contains(u" \r\n verursachte einen Fehler:\r\n"_s)) << m.right(300).toStdString();
    EXPECT_TRUE(ZeileWaehrendGesperrt);
    EXPECT_EQ(f->Kopf().AQ, AQ_ohneZiel);
    EXPECT_EQ(f->ui.Bsuchen->text(), u"Suche"_s);
    EXPECT_TRUE(f->ui.A_neu_Auftragarbeiten->isEnabled());
    EXPECT_TRUE(f->ui.BzeileNeu->isEnabled());
    EXPECT_EQ(f->ui.Eschnellsuche->text(), lang);
    EXPECT_EQ(Zustand(f).LetzteSucheSQL, letzte);

    dialoge->whileAsked = nullptr;
    Schnellsuche(f, u"meier"_s);
    EXPECT_EQ(Meldungen().size(), 1);
    EXPECT_EQ(IDs(f), (QList<int>{1, 2}));
    EXPECT_EQ(f->Kopf().AQ, AQ_ohneZiel);
    EXPECT_EQ(f->ui.Bsuchen->text(), u"Suche"_s);
    EXPECT_TRUE(f->ui.A_neu_Auftragarbeiten->isEnabled());
    EXPECT_TRUE(f->ui.DBG_Auftrag->isEnabled());
}

// Cancelling criteria entry leaves a grid that still answers row clicks.
TEST_F(SucheTest, NachAbgebrochenerEingabeZeigtDerGridklickDieZeile)
{
    TF_Suchfenster* f = Oeffnen();
    Suchen(f);
    ASSERT_EQ(f->Kopf().AQ, AQ_Suchen);
    QTest::mouseClick(f->ui.Babbrechen, Qt::LeftButton);
    ASSERT_EQ(f->Kopf().AQ, AQ_ohneZiel);
    EXPECT_FALSE(f->Kopf().Grid->CellclickVerhindern);
    auto* g = f->ui.DBG_Auftrag;
    const QRect zelle = g->visualRect(g->model()->index(2, 1));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, zelle.center());
    EXPECT_EQ(f->Kopf().FDQ->recNo(), 3);
    EXPECT_EQ(f->ui.E_Aufgabe->text(), f->Kopf().FDQ->fieldByName(u"WSA_Aufgabe"_s)->asString());
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

} // namespace
} // namespace korv::test
