// Trees kept in BLOBDIV, emptying tables, row tests and the typed SELECT, on a real database and a
// real tree widget.
#include "core/Benutzerrechte.h"
#include "controls/Baeume.h"
#include "database/business/Baumspeicher.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/tests/sql_testschema.h"
#include "platform/data/Dataset.h"
#include "platform/dialog/DialogService.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace korv;
using korv::test::TestDatabase;

namespace {

// One database serves all tests of the suite through the static db_, so rows written by one test
// are still there for the next. Tests that count or look up contacts, suppliers or sites therefore
// delete the old rows first. BaumWirdGespeichertUndGeladen does not: it needs BLOBDIV untouched by
// the others.
class Baumspeicher : public ::testing::Test {
protected:
    // The functions under test get no connection as a parameter, so SQLDatenbankSetzen has to name
    // one before the first test runs.
    static void SetUpTestSuite()
    {
        FeldRecordsErzeugen();
        db_ = new TestDatabase();
        test::TabellenAnlegen(*db_, {"BLOBDIV", "KONTAKTE", "LIEFERANT", "EINSATZSTELLEN", "UMSATZSTEUER"});
        // This key is what makes emptying KONTAKTE fail while a supplier refers to a contact. It
        // also forces the tests to delete LIEFERANT before KONTAKTE.
        db_->exec(R"(ALTER TABLE LIEFERANT ADD CONSTRAINT FK_LFT_KT FOREIGN KEY ("LFT_Kontakt_ID") REFERENCES KONTAKTE ("KT_ID"))");
        SQLDatenbankSetzen(&db_->connection());
    }
    static void TearDownTestSuite()
    {
        // Taken back before the delete, or the stored pointer would outlive its connection.
        SQLDatenbankSetzen(nullptr);
        delete db_;
    }
    // Builds the tree from (level, text) pairs given in depth-first order. The list has to start
    // at level 0 and may go down by one level at a time, since Pfad[Ebene - 1] must already exist.
    // The tree owns the items.
    static QTreeWidget* Baum(QTreeWidget& w, const QList<QPair<int, QString>>& Knoten)
    {
        // Built through the text form's reader's opposite: explicit items.
        w.clear();
        QList<QTreeWidgetItem*> Pfad;
        for (const auto& [Ebene, Text] : Knoten) {
            auto* k = new QTreeWidgetItem(QStringList{Text});
            if (Ebene == 0)
                w.addTopLevelItem(k);
            else
                Pfad[Ebene - 1]->addChild(k);
            // Pfad keeps the newest node of each level. For A0, B1, C2, D0 it holds A, B, C after
            // the third node; D cuts it to nothing and becomes its only entry, so a following
            // level 1 would hang under D.
            Pfad.resize(Ebene);
            Pfad << k;
        }
        return &w;
    }
    static QStringList Zeilen(const QTreeWidget& w)
    {
        // The text ends with a line break, so a plain split would add an empty last entry.
        return QString::fromUtf8(BaumAlsText(w)).split("\r\n", Qt::SkipEmptyParts);
    }
    static TestDatabase* db_;
};
TestDatabase* Baumspeicher::db_ = nullptr;

} // namespace

TEST_F(Baumspeicher, BaumWirdGespeichertUndGeladen)
{
    QTreeWidget w;
    Baum(w, {{0, "Räder"}, {0, "Bremsen"}, {1, "Scheibe 'hydraulisch'"}});
    // The literal is split after \xA4 because the hex escape would otherwise swallow the letters
    // "de" that follow. The expected form is UTF-8, one tab per level and CR LF after each node.
    EXPECT_EQ(BaumAlsText(w), QByteArray("R\xC3\xA4" "der\r\nBremsen\r\n\tScheibe 'hydraulisch'\r\n"));

    ASSERT_EQ(db_->connection().selectValue("SELECT COUNT(*) FROM BLOBDIV").toInt(), 0);
    TreeViewInBlobDivSpeichern(w, BlobDivBaumWSAW);
    Baum(w, {{0, "A"}, {1, "B"}, {2, "C"}, {0, "D"}});
    TreeViewInBlobDivSpeichern(w, BlobDivBaumArtikelgruppen);
    EXPECT_EQ(db_->connection().selectValue("SELECT COUNT(*) FROM BLOBDIV").toInt(), 2);

    QTreeWidget geladen;
    TreeViewAusBlobDivLaden(geladen, BlobDivBaumWSAW);
    EXPECT_EQ(Zeilen(geladen), (QStringList{"Räder", "Bremsen", "\tScheibe 'hydraulisch'"}));
    // geladen still holds the first tree here, so the exact comparison also shows that loading
    // replaces the old nodes.
    TreeViewAusBlobDivLaden(geladen, BlobDivBaumArtikelgruppen);
    EXPECT_EQ(Zeilen(geladen), (QStringList{"A", "\tB", "\t\tC", "D"}));

    // Saving again overwrites the row.
    Baum(w, {{0, "Neu"}});
    TreeViewInBlobDivSpeichern(w, BlobDivBaumWSAW);
    EXPECT_EQ(db_->connection().selectValue("SELECT COUNT(*) FROM BLOBDIV").toInt(), 2);
    TreeViewAusBlobDivLaden(geladen, BlobDivBaumWSAW);
    EXPECT_EQ(Zeilen(geladen), QStringList{"Neu"});

    // A missing row empties the tree.
    TreeViewAusBlobDivLaden(geladen, 99);
    // The tree held "Neu" before this load, so a count of 0 means it was cleared and not just left
    // alone.
    EXPECT_EQ(geladen.topLevelItemCount(), 0);

    // A text indented too deep hangs under the deepest node there is.
    BaumAusText(geladen, "A\r\n\t\t\tB\r\n\r\n\tC\n");
    // B has three tabs but only A stands above it, so it lands on level 1. The blank line makes no
    // node, and C, ended by a bare LF, becomes B's sibling.
    EXPECT_EQ(Zeilen(geladen), (QStringList{"A", "\tB", "\tC"}));
}

TEST_F(Baumspeicher, TabelleLeerenUndZeilenTests)
{
    // The order follows the foreign key: suppliers are deleted before contacts, and contact 6 is
    // inserted before the supplier that refers to it.
    db_->exec({"DELETE FROM LIEFERANT", "DELETE FROM KONTAKTE", "DELETE FROM UMSATZSTEUER",
               R"(INSERT INTO KONTAKTE ("KT_ID","KT_Name") VALUES (5,'O''Neill'))",
               R"(INSERT INTO KONTAKTE ("KT_ID","KT_Name") VALUES (6,'Meier'))",
               R"(INSERT INTO LIEFERANT ("LFT_Kontakt_ID") VALUES (6))"});

    struct Fall {
        QString feld1;
        QVariant wert1;
        QString feld2;
        QVariant wert2;
        bool erwartet;
    };
    // An empty feld2 leaves only the first condition. The lower-case name must fail because the
    // comparison respects case. The text with the quotes must be compared as one value; as part of
    // the statement it would match every row.
    const std::vector<Fall> Faelle = {
        {"KT_ID", 5, "", SQLNull(), true},
        {"KT_ID", 7, "", SQLNull(), false},
        {"KT_Name", "O'Neill", "KT_ID", 5, true},
        {"KT_Name", "o'neill", "", {}, false},
        {"KT_Name", "x' OR '1'='1", "", {}, false},
        {"KT_ID", "kein Schlüssel", "", {}, false}, // the open fails: false, not an error
    };
    for (const Fall& f : Faelle)
        EXPECT_EQ(DatensatzVorhanden(f.feld1, f.wert1, f.feld2, f.wert2), f.erwartet)
            << f.feld1.toStdString() << "=" << f.wert1.toString().toStdString();
    EXPECT_TRUE(DatensatzVorhanden_1Feld("KT_Name", "Meier"));

    {
        ui::ScriptedDialogs Dialoge;
        // The table was already emptied above, so the message comes even when there is nothing to
        // delete.
        EXPECT_TRUE(TabelleLeeren("UMSATZSTEUER", nullptr, true, true));
        ASSERT_EQ(Dialoge.asked().size(), 1);
        EXPECT_TRUE(Dialoge.asked()[0].text.startsWith(
            "Die Tabelle  UMSATZSTEUER  wurde komplett geleert, es sind dort keine Datensätze mehr vorhanden."));
    }
    // A row that others refer to keeps the DELETE from running; nothing is lost.
    EXPECT_THROW(TabelleLeeren("KONTAKTE", nullptr, true, true), std::exception);
    // Only contact 6 is referred to, yet contact 5 stays as well: the DELETE fails as a whole.
    EXPECT_EQ(db_->connection().selectValue("SELECT COUNT(*) FROM KONTAKTE").toInt(), 2);

    data::Dataset Liste(&db_->connection());
    // Liste was given no SQL, so that it ends up open and empty is the work of TabelleLeeren.
    EXPECT_TRUE(TabelleLeeren("LIEFERANT", &Liste, false, true));
    EXPECT_TRUE(Liste.isOpen());
    EXPECT_TRUE(Liste.isEmpty());
}

TEST_F(Baumspeicher, HoechstensEinMarkierterDatensatz)
{
    db_->exec({"DELETE FROM EINSATZSTELLEN",
               R"(INSERT INTO EINSATZSTELLEN ("ES_ID","ES_Name","ES_Betriebssitz") VALUES (1,'Laden',TRUE))",
               R"(INSERT INTO EINSATZSTELLEN ("ES_ID","ES_Name","ES_Betriebssitz") VALUES (2,'Lager',FALSE))",
               R"(INSERT INTO EINSATZSTELLEN ("ES_ID","ES_Name") VALUES (3,'Hafen'))"});
    // One row is marked TRUE, so a limit of 0 is exceeded and a limit of 1 is kept. The column in
    // the last check is set in none of the rows and passes even with 0.
    EXPECT_FALSE(BoolFeldAnzahlHoechstens("EINSATZSTELLEN", "ES_Betriebssitz", {}, 0));
    EXPECT_TRUE(BoolFeldAnzahlHoechstens("EINSATZSTELLEN", "ES_Betriebssitz", {}, 1));
    EXPECT_TRUE(BoolFeldAnzahlHoechstens("EINSATZSTELLEN", "ES_StandardEinsatzstelle", {}, 0));
}

TEST_F(Baumspeicher, EingetippteAbfrage)
{
    db_->exec({"DELETE FROM LIEFERANT", "DELETE FROM KONTAKTE",
               R"(INSERT INTO KONTAKTE ("KT_ID","KT_Name") VALUES (1,'Meier'))"});
    const QString Passwort = StandardAdminPasswort;
    // antworten are given in the order the dialogs ask, password first. meldung is the start of
    // the message expected, empty when none may appear.
    struct Fall {
        const char* name;
        QList<ui::DialogAnswer> antworten;
        bool offen;
        QString meldung;
    };
    const std::vector<Fall> Faelle = {
        {"Leerzeichen vor Select",
         {ui::DialogAnswer::entered(Passwort), ui::DialogAnswer::entered(R"(  Select "KT_Name" FROM KONTAKTE)")},
         true, ""},
        {"update wird abgelehnt",
         {ui::DialogAnswer::entered(Passwort), ui::DialogAnswer::entered("update KONTAKTE set \"KT_Name\"='x'")},
         false, "Es sind nur SELECT-Abfragen erlaubt"},
        {"leere Eingabe", {ui::DialogAnswer::entered(Passwort), ui::DialogAnswer::entered("   ")}, false, ""},
        {"falsches Passwort", {ui::DialogAnswer::entered("falsch")}, false, "Das Passwort ist leider falsch."},
        {"fehlerhafte Abfrage",
         {ui::DialogAnswer::entered(Passwort), ui::DialogAnswer::entered("select * from GIBTESNICHT")},
         false, "Die SQL Anweisung:"},
    };
    for (const Fall& f : Faelle) {
        // A new dataset for each case, so that one opened by an earlier case cannot pass for a
        // result of this one.
        data::Dataset Liste(&db_->connection());
        ui::ScriptedDialogs Dialoge;
        for (const ui::DialogAnswer& a : f.antworten)
            Dialoge.answer(a);
        SQLAnweisungAusfuehren(Liste);
        EXPECT_EQ(Liste.isOpen(), f.offen) << f.name;
        if (f.offen) {
            EXPECT_EQ(Liste.fieldByName("KT_Name")->asString(), "Meier");
        }
        QString Gezeigt;
        // Prompts for input are recorded too, so they are skipped; of the real messages the last
        // one counts.
        for (const ui::DialogQuestion& q : Dialoge.asked())
            if (q.kind != ui::DialogKind::Input && q.kind != ui::DialogKind::Password)
                Gezeigt = q.text;
        // An empty meldung needs its own branch, because startsWith with an empty text is true for
        // whatever was shown.
        if (f.meldung.isEmpty())
            EXPECT_TRUE(Gezeigt.isEmpty()) << f.name << ": " << Gezeigt.toStdString();
        else
            EXPECT_TRUE(Gezeigt.startsWith(f.meldung)) << f.name << ": " << Gezeigt.toStdString();
        // No answer may be left over. For the update this means the text was really asked for and
        // then refused.
        EXPECT_EQ(Dialoge.pending(), 0) << f.name;
    }
    // Had the update case run, the name would now be "x".
    EXPECT_EQ(db_->connection().selectValue(R"(SELECT "KT_Name" FROM KONTAKTE)").toString(), "Meier");
}
