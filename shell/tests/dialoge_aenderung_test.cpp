// The change-merge dialog worked through its grid and buttons for a contacts window over the
// real schema: the rows it offers, "no changes" in its two forms, the values of "Eintragen"
// written into the contact it was opened for while another one is current, a failing write, and
// its refusals after that contact was deleted or changed by another workstation, or its window
// closed.
#include "shell/dialoge/Aenderung.h"
#include "controls/FensterRegister.h"
#include "shell/tests/dialoge_fixture.h"
#include "shell/tests/dialoge_kontaktfenster.h"

#include "database/sql/SQLeditor.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "platform/ui/ActionList.h"
#include "shell/datenfenster/DBGrid_plus.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class AenderungTest : public DialogeTest {
protected:
    void SetUp() override
    {
        DialogeTest::SetUp();
        Vorbereiten();
    }
    // Two contacts, both in the window's list, the first one shown.
    void Vorbereiten()
    {
        db().exec(u"DELETE FROM DIALOG"_s);
        db().exec(u"DELETE FROM KONTAKTE"_s);
        db().exec(uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_Vorname", "KT_Ort") VALUES (1, 'Meier', 'Hans', 'Kassel'))"_s);
        db().exec(uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_Vorname", "KT_Ort") VALUES (2, 'Schulz', 'Eva', 'Fulda'))"_s);
        f = TF_Kontakttest::Fensterzeigen(false);
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        // The test's clicks lie far apart: none counts as the second click of a double click.
        f->ui.DBG_Kontakte->SetUhr([] {
            static double Tag = 1e6;
            return Tag += 1;
        });
        TSQL_Select s;
        s.AddTable(u"KONTAKTE"_s);
        s.AddSort(u"KT_ID"_s);
        s.SQLausgeben(f->Kopf().FDQ);
        f->Kopf().FDQ->close();
        f->Kopf().FDQ->open();
        KontaktKlicken(1);
        ASSERT_EQ(f->ui.E_Name->text(), u"Meier"_s);
    }
    void TearDown() override
    {
        delete f.data();
        DialogeTest::TearDown();
    }

    // A click on the contact's row of the window's list, as its user makes it.
    void KontaktKlicken(int ID)
    {
        data::Dataset* q = f->Kopf().FDQ;
        const int Spalte = q->fieldByName(u"KT_ID"_s)->index();
        int Zeile = -1;
        for (int r = 0; r < q->recordCount() && Zeile < 0; ++r)
            if (q->value(r, Spalte).toInt() == ID)
                Zeile = r;
        ASSERT_GE(Zeile, 0) << ID;
        QTableView* g = f->ui.DBG_Kontakte;
        const QRect r = g->visualRect(g->model()->index(Zeile, 1));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
    static void ZelleKlicken(TFAenderung* d, int Zeile, int Spalte)
    {
        QTableView* g = Teil<ui::StringGrid>(d, "SGaenderung");
        const QRect r = g->visualRect(g->model()->index(Zeile, Spalte));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Types the text key by key, umlauts included.
    static void Tippen(QWidget* w, const QString& Text)
    {
        for (const QChar c : Text)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_A, QString(c), Qt::NoModifier);
    }
    static QList<QStringList> Zeilen(TFAenderung* d)
    {
        QList<QStringList> l;
        for (int z = 0; z < Teil<ui::StringGrid>(d, "SGaenderung")->rowCount(); ++z)
            l << Teil<ui::StringGrid>(d, "SGaenderung")->rowTexts(z);
        return l;
    }
    static QStringList Kontakt(int ID)
    {
        auto q = SQLAbfrageOeffnen(uR"(SELECT "KT_Name", "KT_Vorname", "KT_Ort" FROM KONTAKTE WHERE "KT_ID" = ?)"_s,
                                   {ID});
        if (q->isEmpty())
            return {};
        q->first();
        return {q->field(0)->asString(), q->field(1)->asString(), q->field(2)->asString()};
    }
    // The customer data a document window hands over.
    QList<TTransferRec> Uebergabe(const QList<QPair<QString, QString>>& Werte) const
    {
        QList<TTransferRec> l;
        for (const auto& [Feld, Wert] : Werte)
            l.append({nullptr, Feld, Wert});
        return l;
    }
    bool Abgleichen(const QList<TTransferRec>& t)
    {
        return TFAenderung::Fensterzeigen()->WerteEintragen(f, f->Kern().FormRecArr, t);
    }

    QPointer<TF_Kontakttest> f;
};

TEST_F(AenderungTest, OhneAbweichendenWertKeineAenderungen)
{
    f->ui.E_Ort->setFocus();
    EXPECT_FALSE(Abgleichen(Uebergabe({{u"KT_Name"_s, u"Meier"_s}, {u"kt_ort"_s, u"Kassel"_s}})));
    EXPECT_EQ(schritteGelaufen, 0);
    EXPECT_EQ(Meldungen(), QStringList{u"Es gab keine Änderungen."_s});
    EXPECT_EQ(FensterRegister::Offen<TFAenderung>(), nullptr);
    EXPECT_TRUE(HatFokus(f->ui.E_Ort));
    // Nothing handed over: nothing shown, nothing said.
    dialoge->clear();
    EXPECT_FALSE(Abgleichen({}));
    EXPECT_TRUE(Meldungen().isEmpty());
}

TEST_F(AenderungTest, BisherFuerJedeZeileGibtKeineAenderungen)
{
    Bedienen([&](QDialog* o) {
        auto* d = qobject_cast<TFAenderung*>(o);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), u"Änderung"_s);
        EXPECT_EQ(Zeilen(d), (QList<QStringList>{
                                 {u"Tab-Feld"_s, u"Feld"_s, u"Bisher"_s, u"Neu"_s, u"Eintragen"_s},
                                 {u"KT_Name"_s, u"Name"_s, u"Meier"_s, u"Maier"_s, u"Maier"_s},
                                 {u"KT_Ort"_s, u"Ort"_s, u"Kassel"_s, u"Berlin"_s, u"Berlin"_s},
                             }));
        EXPECT_TRUE(Teil<ui::StringGrid>(d, "SGaenderung")->isColumnHidden(0));
        EXPECT_EQ(Teil<ui::StringGrid>(d, "SGaenderung")->currentColumn(), 4);
        ZelleKlicken(d, 1, 2);
        ZelleKlicken(d, 2, 2);
        EXPECT_EQ(Teil<ui::StringGrid>(d, "SGaenderung")->cell(2, 4), u"Kassel"_s);
        Klicken(Teil<QPushButton>(d, "Bok"));
    });
    EXPECT_FALSE(Abgleichen(Uebergabe({{u"KT_Name"_s, u"Maier"_s}, {u"KT_Vorname"_s, u"Hans"_s},
                                       {u"KT_Ort"_s, u"Berlin"_s}})));
    EXPECT_EQ(schritteGelaufen, 1);
    EXPECT_EQ(Meldungen(), QStringList{u"Es gab keine Änderungen."_s});
    EXPECT_EQ(Kontakt(1), (QStringList{u"Meier"_s, u"Hans"_s, u"Kassel"_s}));
}

// The fault this dialog once had: it wrote into whatever row its window showed by the time "OK"
// was pressed. Here the list moves to the other contact while the dialog is open.
TEST_F(AenderungTest, EintragenSchreibtInDenKontaktFuerDenEsGeoeffnetWurde)
{
    Bedienen([&](QDialog* o) {
        auto* d = qobject_cast<TFAenderung*>(o);
        ASSERT_NE(d, nullptr);
        // Name: typed over; Ort: the stored value kept; Vorname: the handed-over one.
        ZelleKlicken(d, 3, 2);
        ZelleKlicken(d, 3, 3);
        ZelleKlicken(d, 2, 2);
        // A double click opens the cell of column "Eintragen" for typing.
        ui::StringGrid* g = Teil<ui::StringGrid>(d, "SGaenderung");
        const QRect r = g->visualRect(g->model()->index(1, 4));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
        auto* editor = g->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        Tippen(editor, u"Maier-Lüdenscheid"_s);
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor hands its text to the cell on the next turn of the event loop.
        QTest::qWait(0);
        EXPECT_EQ(Teil<ui::StringGrid>(d, "SGaenderung")->cell(1, 4), u"Maier-Lüdenscheid"_s);
        KontaktKlicken(2);
        ASSERT_EQ(f->ui.E_Name->text(), u"Schulz"_s);
        Klicken(Teil<QPushButton>(d, "Bok"));
    });
    EXPECT_TRUE(Abgleichen(Uebergabe({{u"KT_Name"_s, u"Maier"_s}, {u"KT_Ort"_s, u"Berlin"_s},
                                      {u"KT_Vorname"_s, u"Hannes"_s}})));
    EXPECT_EQ(schritteGelaufen, 1);
    EXPECT_TRUE(Meldungen().isEmpty());
    EXPECT_EQ(Kontakt(1), (QStringList{u"Maier-Lüdenscheid"_s, u"Hannes"_s, u"Kassel"_s}));
    EXPECT_EQ(Kontakt(2), (QStringList{u"Schulz"_s, u"Eva"_s, u"Fulda"_s}));
    // The window shows the written contact, idle, its list focused.
    EXPECT_EQ(f->ui.E_Name->text(), u"Maier-Lüdenscheid"_s);
    EXPECT_EQ(f->ui.E_Vorname->text(), u"Hannes"_s);
    EXPECT_EQ(f->Kopf().AQ, AQ_ohneZiel);
    EXPECT_EQ(f->ui.Bneu->text(), u"Neu"_s);
    EXPECT_TRUE(HatFokus(f->ui.DBG_Kontakte));
    EXPECT_EQ(FensterRegister::Offen<TFAenderung>(), nullptr);
}

TEST_F(AenderungTest, VerweigertWennDerKontaktInzwischenGeloeschtOderGeaendertWurde)
{
    const struct {
        const char* Fall;
        const char* Anweisung; // another workstation's write while the dialog is open
        QString Meldung;
        QStringList Danach;
    } faelle[] = {
        {"gelöscht", R"(DELETE FROM KONTAKTE WHERE "KT_ID" = 1)", AenderungMeldungGeloescht, {}},
        {"geändert", R"(UPDATE KONTAKTE SET "KT_Ort" = 'Hamburg' WHERE "KT_ID" = 1)",
         AenderungMeldungGeaendert, {u"Meier"_s, u"Hans"_s, u"Hamburg"_s}},
        {"nur Groß- und Kleinschreibung eines nicht gezeigten Feldes geändert",
         R"(UPDATE KONTAKTE SET "KT_Vorname" = 'HANS' WHERE "KT_ID" = 1)", AenderungMeldungGeaendert,
         {u"Meier"_s, u"HANS"_s, u"Kassel"_s}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        Vorbereiten();
        dialoge->clear();
        schritteGelaufen = 0;
        Bedienen([&](QDialog* o) {
            db().exec(QString::fromUtf8(fall.Anweisung));
            Klicken(Teil<QPushButton>(qobject_cast<TFAenderung*>(o), "Bok"));
        });
        EXPECT_FALSE(Abgleichen(Uebergabe({{u"KT_Name"_s, u"Maier"_s}})));
        EXPECT_EQ(schritteGelaufen, 1);
        EXPECT_EQ(Meldungen(), QStringList{fall.Meldung});
        EXPECT_EQ(Kontakt(1), fall.Danach);
        EXPECT_EQ(Kontakt(2), (QStringList{u"Schulz"_s, u"Eva"_s, u"Fulda"_s}));
    }
}

TEST_F(AenderungTest, GeschlossenesZielfensterWirdGenannt)
{
    Bedienen([&](QDialog* o) {
        f->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.isNull(); }, 1000));
        Klicken(Teil<QPushButton>(qobject_cast<TFAenderung*>(o), "Bok"));
    });
    EXPECT_FALSE(Abgleichen(Uebergabe({{u"KT_Name"_s, u"Maier"_s}})));
    EXPECT_EQ(Meldungen(), QStringList{u"Das Fenster Kontakttest wurde bereits geschlossen. Es können dort "
                                       u"jetzt  keine Änderungen eingetragen werden."_s});
    EXPECT_EQ(Kontakt(1), (QStringList{u"Meier"_s, u"Hans"_s, u"Kassel"_s}));
}

// A value the database cannot hold is refused with its reason; the dialog stays open with the
// user's choice, and cancelling then writes nothing.
TEST_F(AenderungTest, SchreibfehlerLaesstDenDialogOffen)
{
    Bedienen([&](QDialog* o) {
        auto* d = qobject_cast<TFAenderung*>(o);
        Klicken(Teil<QPushButton>(d, "Bok"));
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(dialoge->asked().size(), 1);
        EXPECT_EQ(dialoge->asked()[0].kind, ui::DialogKind::Error);
        EXPECT_EQ(Teil<ui::StringGrid>(d, "SGaenderung")->cell(1, 4), u"Meĉier"_s);
        QTest::keyClick(Teil<ui::StringGrid>(d, "SGaenderung"), Qt::Key_Escape);
    });
    f->ui.E_Vorname->setFocus();
    EXPECT_FALSE(Abgleichen(Uebergabe({{u"KT_Name"_s, u"Meĉier"_s}})));
    EXPECT_EQ(schritteGelaufen, 1);
    EXPECT_EQ(Kontakt(1), (QStringList{u"Meier"_s, u"Hans"_s, u"Kassel"_s}));
    EXPECT_TRUE(HatFokus(f->ui.E_Vorname));
}

} // namespace
} // namespace korv::test

namespace korv::test {
namespace {

// The write itself, against the stored row: what counts as "changed meanwhile" and what does not.
class AenderungSchreibenTest : public SchemaTest {
protected:
    void SetUp() override
    {
        SchemaTest::SetUp();
        Zuruecksetzen();
    }
    static void Zuruecksetzen()
    {
        db().exec(u"DELETE FROM DIALOG"_s);
        db().exec(u"DELETE FROM KONTAKTE"_s);
        db().exec(uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_Ort") VALUES (7, 'Meier', 'Kassel'))"_s);
    }
    static QString Name()
    {
        auto q = SQLAbfrageOeffnen(uR"(SELECT "KT_Name" FROM KONTAKTE WHERE "KT_ID" = 7)"_s);
        return q->isEmpty() ? u"-"_s : (q->first(), q->field(0)->asString());
    }
};

TEST_F(AenderungSchreibenTest, WasAlsInzwischenGeaendertZaehlt)
{
    const TAenderungZiel ziel{u"KONTAKTE"_s, {{u"KT_ID"_s, 7}}};
    const struct {
        const char* Fall;
        TAenderungZiel Ziel;
        const char* Dazwischen; // written after the row was read for the dialog
        QVariant GezeigtBisher;
        QString Neu;
        TAenderungErgebnis Ergebnis;
        QString NameDanach;
    } faelle[] = {
        {"nichts dazwischen, Apostroph im Wert", ziel, "", u"Meier"_s, u"O'Neill"_s,
         TAenderungErgebnis::Eingetragen, u"O'Neill"_s},
        {"nur der Änderungsstempel dazwischen", ziel,
         R"(UPDATE KONTAKTE SET "KT_LastChange_User" = 'anderer' WHERE "KT_ID" = 7)", u"Meier"_s,
         u"Maier"_s, TAenderungErgebnis::Eingetragen, u"Maier"_s},
        {"das Fenster zeigte einen älteren Wert", ziel, "", u"Meyer"_s, u"Maier"_s,
         TAenderungErgebnis::Geaendert, u"Meier"_s},
        {"ein anderes Feld dazwischen geändert", ziel,
         R"(UPDATE KONTAKTE SET "KT_PLZ" = '34117' WHERE "KT_ID" = 7)", u"Meier"_s, u"Maier"_s,
         TAenderungErgebnis::Geaendert, u"Meier"_s},
        {"ohne Schlüssel", TAenderungZiel{u"KONTAKTE"_s, {{u"KT_ID"_s, QVariant()}}}, "", u"Meier"_s,
         u"Maier"_s, TAenderungErgebnis::Geloescht, u"Meier"_s},
        {"anderer Schlüssel", TAenderungZiel{u"KONTAKTE"_s, {{u"KT_ID"_s, 8}}}, "", u"Meier"_s,
         u"Maier"_s, TAenderungErgebnis::Geloescht, u"Meier"_s},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Fall);
        Zuruecksetzen();
        const QVariantMap stand = AenderungZeileLesen(f.Ziel).value_or(QVariantMap());
        if (*f.Dazwischen)
            db().exec(QString::fromUtf8(f.Dazwischen));
        EXPECT_EQ(AenderungEintragen(f.Ziel, stand, {{u"KT_Name"_s, f.GezeigtBisher}}, {{u"KT_Name"_s, f.Neu}}),
                  f.Ergebnis);
        EXPECT_EQ(Name(), f.NameDanach);
    }
    EXPECT_TRUE(Meldungen().isEmpty());
}

// The rows of the dialog: one per handed-over entry and control record of its field whose values
// differ; an entry without a control record, an equal value and an empty field name give none.
TEST(AenderungZeilen, NurAbweichendeWerteDerGebundenenFelder)
{
    TDatContRecArray recs(4);
    recs[1].Tabelle = u"KONTAKTE"_s, recs[1].FeldName = u"KT_Name"_s, recs[1].Wert = u"Meier"_s;
    recs[2].Tabelle = u"KONTAKTE"_s, recs[2].FeldName = u"KT_Ort"_s, recs[2].Wert = QVariant();
    recs[3].Tabelle = u"KONTAKTE"_s, recs[3].FeldName = u"KT_ID"_s, recs[3].Wert = 7,
    recs[3].PrimaryKey = true;
    const QList<TTransferRec> t = {{nullptr, u"kt_name"_s, u" meier "_s}, {nullptr, u"KT_Ort"_s, u"Kassel"_s},
                                   {nullptr, u"KT_Merkmal1"_s, u"x"_s}, {nullptr, u"KT_Name"_s, u"Maier"_s}};
    const QList<TAenderungZeile> z = AenderungZeilenErmitteln(recs, t);
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[0].Feld, u"KT_Ort"_s);
    EXPECT_EQ(AenderungWertText(z[0].Bisher), QString());
    EXPECT_EQ(z[0].Neu, QVariant(u"Kassel"_s));
    EXPECT_EQ(z[1].Feld, u"KT_Name"_s);
    EXPECT_EQ(z[1].Bisher, QVariant(u"Meier"_s));
    const TAenderungZiel ziel = AenderungZielErmitteln(recs, u"KT_Ort"_s);
    EXPECT_EQ(ziel.Tabelle, u"KONTAKTE"_s);
    ASSERT_EQ(ziel.Schluessel.size(), 1);
    EXPECT_EQ(ziel.Schluessel[0].second, QVariant(7));
    EXPECT_TRUE(ziel.Gueltig());
    EXPECT_FALSE(AenderungZielErmitteln(recs, u"KT_Merkmal1"_s).Gueltig());
}

} // namespace
} // namespace korv::test
