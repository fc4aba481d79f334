// The record actions worked as their user works them, on real widgets over a database with the
// whole schema: new (fresh, as a copy, a line of a head, one row per head), change, delete with
// the reference listing and the line rows, cancel, the rights, the answer to an asking window,
// the change mark for the other workstations, and saves that fail or collide with another
// workstation keeping what the user typed.
#include "shell/tests/aktionen_testfenster.h"
#include "core/Programm.h"
#include "shell/tests/schema_fixture.h"

#include "core/Benutzer.h"
#include "core/Benutzerrechte.h"
#include "core/Programmwerte.h"
#include "database/datenfenster/Datensatzschreiben.h"
#include "database/settings/EinstellLib.h"
#include "database/sql/SQLeditor.h"
#include "database/tests/query_rows.h"
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "platform/ui/ActionList.h"
#include "shell/datenfenster/Aktionsstatus.h"

#include <QApplication>
#include <QDate>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

const QString RechteFrage = u"Sie haben keine ausreichenden Rechte für diese Funktion."_s;

class AktionenTest : public SchemaTest {
protected:
    void SetUp() override
    {
        SchemaTest::SetUp();
        for (const char* t : {"DIALOG", "LIEFERANT", "KONTAKTAUFNAHME", "ANGEBOT", "KONTAKTE",
                              "CONFIGLASTCHANGE"})
            db().exec(u"DELETE FROM "_s + QString::fromLatin1(t));
        db().exec({
            uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_Ort") VALUES (7, 'Meier', 'Kassel'))"_s,
            uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_Vorname", "KT_Ort", "KT_LastChange_User",
                "KT_LastChange_DT") VALUES (8, 'Schulz', 'Anna', 'Fulda', 'alt', 44000.5))"_s,
            uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_Vorname") VALUES (9, 'Berger', 'Eva'))"_s,
            uR"(INSERT INTO DIALOG ("DLG_Kontakt_ID", "DLG_Zeile", "DLG_Kurztext", "DLG_KommMittel",
                "DLG_Datum_Zahl") VALUES (7, 1, 'Anruf', 'Telefon', 44900))"_s,
            uR"(INSERT INTO DIALOG ("DLG_Kontakt_ID", "DLG_Zeile", "DLG_Kurztext", "DLG_KommMittel",
                "DLG_Datum_Zahl") VALUES (7, 2, 'Angebot', 'Mail', 44901))"_s,
            uR"(INSERT INTO LIEFERANT ("LFT_Kontakt_ID", "LFT_Kurzname") VALUES (7, 'MEI'))"_s,
            uR"(INSERT INTO LIEFERANT ("LFT_Kontakt_ID", "LFT_Kurzname") VALUES (9, 'BER'))"_s,
        });
        NeuAlsKopie = false;
        TransferListe.clear();
        TransferAntwort = {};
    }
    void TearDown() override
    {
        NachSchluesselVergabeHook = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TDatenfensterForm*>(w))
                delete w;
        EXPECT_EQ(dialoge->unforeseen(), 0);
        EXPECT_EQ(dialoge->pending(), 0);
        NeuAlsKopie = false;
        TransferListe.clear();
        TransferAntwort = {};
        SchemaTest::TearDown();
    }

    static TF_Aktionstest* Oeffnen()
    {
        auto* f = new TF_Aktionstest();
        f->show();
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        return f;
    }
    static void Klicken(QAbstractButton* b, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::mouseClick(b, Qt::LeftButton, m);
    }
    static void Tippen(QLineEdit* e, const QString& Text)
    {
        e->setFocus();
        TextEintippen(e, Text);
    }
    static void Ersetzen(QLineEdit* e, const QString& Text)
    {
        e->setFocus();
        e->selectAll();
        if (Text.isEmpty())
            QTest::keyClick(e, Qt::Key_Backspace);
        TextEintippen(e, Text);
    }
    // Clicks the grid's row that shows the key, as the user picks a row.
    static void ZeileWaehlen(TDBGrid_plus* Grid, const QString& Feld, int Schluessel)
    {
        data::Dataset* q = Grid->FDQ();
        ASSERT_TRUE(q && q->isOpen());
        q->fetchAll();
        int Zeile = -1;
        for (int r = 0; r < q->recordCount(); ++r)
            if (q->value(r, q->fieldByName(Feld)->index()).toInt() == Schluessel)
                Zeile = r;
        ASSERT_GE(Zeile, 0) << Schluessel;
        const QRect Rechteck = Grid->visualRect(Grid->model()->index(Zeile, 0));
        QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, Rechteck.center());
        ASSERT_EQ(q->recNo(), Zeile + 1);
    }
    static void KontaktWaehlen(TF_Aktionstest* f, int ID)
    {
        ZeileWaehlen(f->Kontakte.Grid, u"KT_ID"_s, ID);
    }
    // The line lists show the rows of one contact, as the head's row click leaves them.
    static void ZeilenZeigen(TF_Aktionstest* f, TDatenfensterTabelle& T, const QString& Feld,
                             int KontaktID)
    {
        TSQL_Select s;
        s.AddTable(T.Tabelle);
        if (KontaktID > 0)
            s.AddWhere(Feld, KontaktID, u"="_s);
        s.SQLausgeben(T.FDQ);
        T.FDQ->close();
        T.FDQ->open();
        ActionStatusSetzen(f->AL(f->Kopf()), AQ_GridClick);
    }
    static QStringList Zeilen(const QString& Sql) { return queryRows(db().connection(), Sql); }
    static QString Aenderungsmarke()
    {
        const QStringList z = Zeilen(uR"(SELECT "CLC_Arbeitsplatz" FROM CONFIGLASTCHANGE
                                         WHERE "CLC_Fenster" = 'TF_Aktionstest')"_s);
        return z.value(0);
    }
};

// A fresh record: the controls start empty with the focus on the first field; saving writes the
// row with a new key and the creation stamps, shows it as the list's current row, returns the
// list to idle and leaves the change mark of this workstation.
TEST_F(AktionenTest, NeuerDatensatzWirdGespeichertUndAlsAktuelleZeileGezeigt)
{
    TF_Aktionstest* f = Oeffnen();
    KontaktWaehlen(f, 8);
    ASSERT_EQ(f->E_Name->text(), u"Schulz"_s);
    Klicken(f->Kontakte.BNeu);
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    EXPECT_EQ(f->Kontakte.BNeu->text(), u"Speichern"_s);
    EXPECT_EQ(f->E_Name->text(), QString());
    EXPECT_EQ(f->E_Vorname->text(), QString());
    EXPECT_EQ(f->focusWidget(), f->E_Name);

    Tippen(f->E_Name, u"Neumann"_s);
    Tippen(f->E_Ort, u"Hofgeismar"_s);
    Klicken(f->Kontakte.BNeu);
    EXPECT_EQ(f->Kopf().AQ, AQ_Abbrechen);
    EXPECT_EQ(f->Kontakte.BNeu->text(), u"Neu"_s);
    const QStringList z = Zeilen(uR"(SELECT "KT_ID", "KT_Ort", "KT_created_User" IS NOT NULL,
        "KT_created_DT" IS NOT NULL FROM KONTAKTE WHERE "KT_Name" = 'Neumann')"_s);
    ASSERT_EQ(z.size(), 1);
    const QStringList w = z.first().split(u'|');
    EXPECT_GT(w[0].toInt(), 9);
    EXPECT_EQ(w.mid(1), (QStringList{u"Hofgeismar"_s, u"true"_s, u"true"_s}));
    EXPECT_EQ(f->Kopf().FDQ->fieldByName(u"KT_ID"_s)->asString(), w[0]);
    EXPECT_EQ(f->E_Name->text(), u"Neumann"_s);
    EXPECT_EQ(Aenderungsmarke(), ArbeitsplatzName(0));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// A window fills its lists while it is created; a box that takes its first item then has changed
// its text, but no user has typed: no new record starts, and choosing an item later is the edit
// that starts the change of the shown contact.
TEST_F(AktionenTest, ListenFuellenIstKeineEingabe)
{
    auto* f = new TF_Aktionstest(true);
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    ASSERT_EQ(f->Cob_Anrede->count(), 2);
    EXPECT_EQ(f->NeuAusgefuehrt, 0);
    EXPECT_NE(f->Kopf().AQ, AQ_Neu);
    EXPECT_EQ(f->Kontakte.BNeu->text(), u"Neu"_s);

    KontaktWaehlen(f, 7);
    f->Cob_Anrede->setFocus();
    f->Cob_Anrede->setCurrentIndex(0);
    QTest::keyClick(f->Cob_Anrede, Qt::Key_Down);
    ASSERT_EQ(f->Cob_Anrede->currentText(), u"Frau"_s);
    EXPECT_EQ(f->Kopf().AQ, AQ_Aendern);
    Klicken(f->Kontakte.BAendern);
    EXPECT_EQ(Zeilen(uR"(SELECT "KT_Anrede" FROM KONTAKTE WHERE "KT_ID" = 7)"_s),
              QStringList{u"Frau"_s});
    EXPECT_EQ(f->NeuAusgefuehrt, 0);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// A copy, by Shift or by the copy flag of a menu item: every shown value stays but the table's own
// key and the last-change values; saving writes them again under a new key, the original stays.
TEST_F(AktionenTest, KopieBehaeltWerteOhneSchluesselUndLetzteAenderung)
{
    const struct {
        const char* Fall;
        bool Shift;
        bool Flag;
    } faelle[] = {{"Shift", true, false}, {"NeuAlsKopie", false, true}};
    for (const auto& fall : faelle) {
        TF_Aktionstest* f = Oeffnen();
        KontaktWaehlen(f, 8);
        ASSERT_EQ(f->E_LetzteAenderungVon->text(), u"alt"_s) << fall.Fall;
        NeuAlsKopie = fall.Flag;
        Klicken(f->Kontakte.BNeu, fall.Shift ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_FALSE(NeuAlsKopie) << fall.Fall;
        EXPECT_EQ(f->Kopf().AQ, AQ_Neu) << fall.Fall;
        EXPECT_EQ(f->E_Name->text(), u"Schulz"_s) << fall.Fall;
        EXPECT_EQ(f->E_Vorname->text(), u"Anna"_s) << fall.Fall;
        EXPECT_EQ(f->E_LetzteAenderungVon->text(), QString()) << fall.Fall;
        Klicken(f->Kontakte.BNeu);
        EXPECT_EQ(f->Kopf().AQ, AQ_Abbrechen) << fall.Fall;
        EXPECT_EQ(Zeilen(uR"(SELECT "KT_Vorname", "KT_Ort", "KT_LastChange_User", "KT_LastChange_DT",
            "KT_created_DT" IS NOT NULL FROM KONTAKTE WHERE "KT_Name" = 'Schulz' AND "KT_ID" <> 8)"_s),
                  QStringList{u"Anna|Fulda|NULL|NULL|true"_s})
            << fall.Fall;
        EXPECT_EQ(Zeilen(uR"(SELECT "KT_LastChange_User" FROM KONTAKTE WHERE "KT_ID" = 8)"_s),
                  QStringList{u"alt"_s});
        db().exec(uR"(DELETE FROM KONTAKTE WHERE "KT_Name" = 'Schulz' AND "KT_ID" <> 8)"_s);
        delete f;
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Changing starts with the first typed character. Saving writes the values with the last-change
// stamps and returns to idle; a missing required value or a value the database refuses keeps the
// change open with everything typed, and the row unchanged.
TEST_F(AktionenTest, AendernSpeichertOderBehaeltDieEingabe)
{
    const struct {
        const char* Fall;
        QString Name;
        QString Meldung; // start of the message, empty: none
        TActionQuelle Danach;
        QString Gespeichert;
    } faelle[] = {
        {"gespeichert", u"Meier"_s, {}, AQ_ohneZiel, u"Meier|Kassel Nord|true"_s},
        {"Pflichtfeld leer", QString(), u"Es fehlen notwendige Angaben:\r\nName"_s, AQ_Aendern,
         u"Meier|Kassel|false"_s},
        {"von der Datenbank abgelehnt", u"Meierĉ"_s, u"Cannot transliterate"_s, AQ_Aendern,
         u"Meier|Kassel|false"_s},
    };
    for (const auto& fall : faelle) {
        TF_Aktionstest* f = Oeffnen();
        KontaktWaehlen(f, 7);
        Tippen(f->E_Ort, u" Nord"_s);
        ASSERT_EQ(f->Kopf().AQ, AQ_Aendern) << fall.Fall;
        EXPECT_EQ(f->Kontakte.BAendern->text(), u"Speichern"_s);
        Ersetzen(f->E_Name, fall.Name);
        dialoge->clear();
        Klicken(f->Kontakte.BAendern);
        EXPECT_EQ(f->Kopf().AQ, fall.Danach) << fall.Fall;
        EXPECT_EQ(Zeilen(uR"(SELECT "KT_Name", "KT_Ort", "KT_LastChange_User" IS NOT NULL FROM KONTAKTE
                            WHERE "KT_ID" = 7)"_s),
                  QStringList{fall.Gespeichert})
            << fall.Fall;
        EXPECT_EQ(f->E_Ort->text(), u"Kassel Nord"_s) << fall.Fall;
        if (fall.Meldung.isEmpty()) {
            EXPECT_TRUE(Meldungen().isEmpty()) << fall.Fall << Meldungen().join(u"\n"_s).toStdString();
            EXPECT_EQ(f->Kontakte.BAendern->isVisible(), false) << fall.Fall;
            EXPECT_EQ(Aenderungsmarke(), ArbeitsplatzName(0)) << fall.Fall;
        } else {
            ASSERT_EQ(Meldungen().size(), 1) << fall.Fall << Meldungen().join(u"\n"_s).toStdString();
            EXPECT_TRUE(Meldungen().first().contains(fall.Meldung)) << Meldungen().first().toStdString();
            EXPECT_EQ(f->E_Name->text(), fall.Name) << fall.Fall;
            EXPECT_EQ(f->Kontakte.BAendern->text(), u"Speichern"_s) << fall.Fall;
            EXPECT_EQ(Aenderungsmarke(), QString()) << fall.Fall;
        }
        db().exec(uR"(UPDATE KONTAKTE SET "KT_Ort" = 'Kassel', "KT_LastChange_User" = NULL
                      WHERE "KT_ID" = 7)"_s);
        db().exec(u"DELETE FROM CONFIGLASTCHANGE"_s);
        delete f;
    }
}

// A new line takes its head's key and the next line number of that head; the window's default
// values are filled in when the entry starts.
TEST_F(AktionenTest, NeueZeileBekommtKopfschluesselUndNaechsteZeilennummer)
{
    const struct {
        int Kopf;
        int Zeile;
    } faelle[] = {{7, 3}, {8, 1}};
    for (const auto& fall : faelle) {
        TF_Aktionstest* f = Oeffnen();
        KontaktWaehlen(f, fall.Kopf);
        ZeilenZeigen(f, f->Zeilen(), u"DLG_Kontakt_ID"_s, fall.Kopf);
        Klicken(f->Dialog.BNeu);
        ASSERT_EQ(f->Zeilen().AQ, AQ_Neu) << fall.Kopf;
        EXPECT_EQ(f->E_Datum->text(), u"45000"_s);
        EXPECT_EQ(f->focusWidget(), f->E_Kurztext);
        Tippen(f->E_Kurztext, u"Rückruf"_s);
        Tippen(f->E_KommMittel, u"Telefon"_s);
        Klicken(f->Dialog.BNeu);
        EXPECT_EQ(f->Zeilen().AQ, AQ_Abbrechen) << fall.Kopf;
        EXPECT_EQ(Zeilen(uR"(SELECT "DLG_Kontakt_ID", "DLG_Zeile", "DLG_Datum_Zahl",
            "DLG_created_User" IS NOT NULL FROM DIALOG WHERE "DLG_Kurztext" = 'Rückruf')"_s),
                  QStringList{u"%1|%2|45000|true"_s.arg(fall.Kopf).arg(fall.Zeile)});
        EXPECT_EQ(f->Zeilen().FDQ->fieldByName(u"DLG_Zeile"_s)->asInteger(), fall.Zeile);
        db().exec(uR"(DELETE FROM DIALOG WHERE "DLG_Kurztext" = 'Rückruf')"_s);
        delete f;
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Without a head row there is nothing a line could belong to.
TEST_F(AktionenTest, NeueZeileOhneKopfZeileWirdAbgelehnt)
{
    db().exec({u"DELETE FROM DIALOG"_s, u"DELETE FROM LIEFERANT"_s, u"DELETE FROM KONTAKTE"_s});
    TF_Aktionstest* f = Oeffnen();
    ASSERT_EQ(f->Kopf().AQ, AQ_Suchen);
    Klicken(f->Kontakte.BAbbrechen);
    ZeilenZeigen(f, f->Zeilen(), u"DLG_Kontakt_ID"_s, 1);
    ASSERT_TRUE(f->Dialog.Neu->isEnabled());
    Klicken(f->Dialog.BNeu);
    EXPECT_EQ(f->Zeilen().AQ, AQ_ohneZiel);
    EXPECT_EQ(f->Dialog.BNeu->text(), u"Neu"_s);
    EXPECT_EQ(Meldungen(), QStringList{u"Bitte wählen Sie zunächst einen Kopf-Datensatz, für den "
                                       u"diese Zeile angelegt werden soll."_s});
}

// A table whose only key is its head's key holds one row per head: a second is refused, with the
// message that fits what the list shows; without a row the new one takes the head's key.
TEST_F(AktionenTest, HoechstensEineZeileProKopf)
{
    const struct {
        int Kopf;
        int Gezeigt; // contact whose supplier rows are listed; 0: all
        QString Meldung;
    } faelle[] = {
        {7, 7, u"Pro Datensatz der Tabelle KONTAKTE ist maximal ein Datensatz in der Tabelle "
               u"LIEFERANT möglich."_s},
        {7, 0, u"Bitte wählen Sie zunächst den Datensatz der Tabelle KONTAKTE aus für den der neue "
               u"Datensatz der Tabelle LIEFERANT eingetragen werden soll."_s},
        {8, 8, {}},
    };
    for (const auto& fall : faelle) {
        TF_Aktionstest* f = Oeffnen();
        KontaktWaehlen(f, fall.Kopf);
        ZeilenZeigen(f, f->Lieferanten(), u"LFT_Kontakt_ID"_s, fall.Gezeigt);
        dialoge->clear();
        Klicken(f->Lieferant.BNeu);
        if (!fall.Meldung.isEmpty()) {
            EXPECT_EQ(Meldungen(), QStringList{fall.Meldung});
            EXPECT_EQ(f->Lieferanten().AQ, AQ_ohneZiel);
        } else {
            ASSERT_EQ(f->Lieferanten().AQ, AQ_Neu);
            Tippen(f->E_Kurzname, u"SCH"_s);
            Klicken(f->Lieferant.BNeu);
            EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
            EXPECT_EQ(Zeilen(uR"(SELECT "LFT_Kontakt_ID" FROM LIEFERANT WHERE "LFT_Kurzname" = 'SCH')"_s),
                      QStringList{u"8"_s});
        }
        delete f;
    }
}

// A save with a required value missing keeps the new entry with every typed value and puts the
// focus on the missing field; nothing is written.
TEST_F(AktionenTest, FehlendePflichtangabeBehaeltNeueEingabe)
{
    TF_Aktionstest* f = Oeffnen();
    Klicken(f->Kontakte.BNeu);
    Tippen(f->E_Vorname, u"Jonas"_s);
    Tippen(f->E_Ort, u"Melsungen"_s);
    Klicken(f->Kontakte.BNeu);
    EXPECT_EQ(Meldungen(), QStringList{u"Es fehlen notwendige Angaben:\r\nName"_s});
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    EXPECT_EQ(f->Kontakte.BNeu->text(), u"Speichern"_s);
    EXPECT_EQ(f->E_Vorname->text(), u"Jonas"_s);
    EXPECT_EQ(f->E_Ort->text(), u"Melsungen"_s);
    EXPECT_EQ(f->focusWidget(), f->E_Name);
    EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM KONTAKTE"_s), QStringList{u"3"_s});
    EXPECT_EQ(Aenderungsmarke(), QString());
}

// Another window asks for a new contact and hands over a value. A save the database refuses keeps
// the entry and hands no key back; the save that works answers with the new row's key and gives
// the asking window the focus.
TEST_F(AktionenTest, AntwortAnDasFragendeFensterNurNachGelungenemSpeichern)
{
    auto* Fragend = new QWidget();
    Fragend->setObjectName(u"Fragend"_s);
    Fragend->show();
    TF_Aktionstest* f = Oeffnen();
    TransferListe = {{Fragend, u"KT_Ort"_s, u"Warburg"_s}};
    Klicken(f->Kontakte.BNeu);
    EXPECT_TRUE(TransferListe.isEmpty());
    EXPECT_EQ(f->E_Ort->text(), u"Warburg"_s);
    EXPECT_EQ(TransferAntwort.Sender.data(), Fragend);
    EXPECT_EQ(TransferAntwort.Tabelle, u"KONTAKTE"_s);

    Tippen(f->E_Name, u"Müllerĉ"_s);
    Klicken(f->Kontakte.BNeu);
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen().first().startsWith(u"Der Datensatz kann nicht angelegt werden.\r\n("_s))
        << Meldungen().first().toStdString();
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    EXPECT_EQ(f->Kontakte.BNeu->text(), u"Speichern"_s);
    EXPECT_EQ(f->E_Name->text(), u"Müllerĉ"_s);
    EXPECT_EQ(f->E_Ort->text(), u"Warburg"_s);
    EXPECT_FALSE(TransferAntwort.Wert.isValid());
    EXPECT_EQ(Zeilen(uR"(SELECT COUNT(*) FROM KONTAKTE WHERE "KT_Ort" = 'Warburg')"_s), QStringList{u"0"_s});

    Ersetzen(f->E_Name, u"Müller"_s);
    Klicken(f->Kontakte.BNeu);
    EXPECT_EQ(Meldungen().size(), 1);
    const QStringList id = Zeilen(uR"(SELECT "KT_ID" FROM KONTAKTE WHERE "KT_Ort" = 'Warburg')"_s);
    ASSERT_EQ(id.size(), 1);
    EXPECT_EQ(TransferAntwort.Sender.data(), Fragend);
    EXPECT_EQ(TransferAntwort.Tabelle, u"KONTAKTE"_s);
    EXPECT_EQ(TransferAntwort.Wert.toString(), id.first());
    EXPECT_TRUE(QTest::qWaitForWindowActive(Fragend));
    delete Fragend;
}

// The answer belongs to the table that was asked for: a line saved while the asking window waits
// for a contact hands it no key.
TEST_F(AktionenTest, AntwortNurFuerDieGefragteTabelle)
{
    auto* Fragend = new QWidget();
    Fragend->show();
    TF_Aktionstest* f = Oeffnen();
    KontaktWaehlen(f, 7);
    TransferListe = {{Fragend, u"KT_Ort"_s, u"Warburg"_s}};
    Klicken(f->Kontakte.BNeu);
    ASSERT_EQ(TransferAntwort.Tabelle, u"KONTAKTE"_s);
    Klicken(f->Kontakte.BAbbrechen);
    KontaktWaehlen(f, 7);
    ZeilenZeigen(f, f->Zeilen(), u"DLG_Kontakt_ID"_s, 7);
    Klicken(f->Dialog.BNeu);
    Tippen(f->E_Kurztext, u"Notiz"_s);
    Tippen(f->E_KommMittel, u"Brief"_s);
    Klicken(f->Dialog.BNeu);
    ASSERT_EQ(Zeilen(uR"(SELECT "DLG_Zeile" FROM DIALOG WHERE "DLG_Kurztext" = 'Notiz')"_s), QStringList{u"3"_s});
    EXPECT_FALSE(TransferAntwort.Wert.isValid());
    EXPECT_EQ(TransferAntwort.Tabelle, u"KONTAKTE"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    delete Fragend;
}

// A contact that other tables still refer to is not deleted: the listing names per table the
// number of rows, the table, the field, the first row's leading values and what they point to.
TEST_F(AktionenTest, VerweiseVerhindernLoeschenUndWerdenAufgelistet)
{
    db().exec({
        uR"(INSERT INTO ANGEBOT ("ANG_ID", "ANG_EigeneNr", "ANG_Zustand", "ANG_Kunde_ID")
            VALUES (5, 'A-17', 'OFFEN', 9))"_s,
        uR"(INSERT INTO ANGEBOT ("ANG_ID", "ANG_EigeneNr", "ANG_Zustand", "ANG_Kunde_ID")
            VALUES (6, 'A-18', 'OFFEN', 9))"_s,
        uR"(INSERT INTO KONTAKTAUFNAHME ("KTA_KTID", "KTA_Zeile", "KTA_Datum", "KTA_Text1")
            VALUES (9, 1, 45000.75, 'Rad abholen'))"_s,
    });
    TF_Aktionstest* f = Oeffnen();
    KontaktWaehlen(f, 9);
    Klicken(f->Kontakte.BLoeschen);

    const QString Angebote = u"2 Datensätze in \r\nFenster: Angebote (Feld: Nr)\r\n\r\n1. Datensatz:\r\n"
                             u"ID = 5\r\nEigene Angebots-Nr = A-17\r\nZustand = OFFEN\r\n\r\n"_s;
    const QString Kontaktaufnahme =
        u"1 Datensätze in \r\nFenster: Kontakte, Register:Kontaktaufnahme (Feld: Kontakt ID)\r\n\r\n"
        u"1. Datensatz:\r\nKontakt ID = 9 [verweist auf: Fenster: Kontakte, ID=9, Anrede=, "
        u"Vorname=Eva, Name=Berger, Eigene Nr=]\r\nZeile = 1\r\nDatum = "_s
        + QDate(2023, 3, 15).toString(u"dd.MM.yyyy"_s) + u"\r\n\r\n"_s;
    // The tables follow the order of the dictionary.
    int PosAngebot = 0, PosAufnahme = 0;
    for (int n = 1; n <= FeldRecAnzahl; ++n) {
        if (FeldRecs[n].FeldName == u"ANG_Kunde_ID"_s)
            PosAngebot = n;
        if (FeldRecs[n].FeldName == u"KTA_KTID"_s)
            PosAufnahme = n;
    }
    const QString Liste = PosAngebot < PosAufnahme ? Angebote + Kontaktaufnahme : Kontaktaufnahme + Angebote;
    EXPECT_EQ(Meldungen(), QStringList{(u"Datensatz kann nicht gelöscht werden, da es in anderen "
                                        u"Tabellen noch auf ihn verweisende Datensätze gibt:  \r\n\r\n"_s
                                        + Liste)
                                           .trimmed()});
    EXPECT_EQ(Zeilen(uR"(SELECT "KT_Name" FROM KONTAKTE WHERE "KT_ID" = 9)"_s), QStringList{u"Berger"_s});
    EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM LIEFERANT"_s), QStringList{u"2"_s});
    EXPECT_EQ(Aenderungsmarke(), QString());
}

// Deleting asks first, naming the row by the grid's columns as the list shows them (eight at
// most, each cut to 100 characters; a moment as date and time); a contact with rows only in its line tables is asked about with its table and goes
// together with those rows.
TEST_F(AktionenTest, LoeschenFragtUndNimmtDieZeilenMit)
{
    db().exec(uR"(UPDATE KONTAKTE SET "KT_Festnetz" = '0561 12345', "KT_Mobil" = '0170 98765',
        "KT_Info" = ')"_s + QString(120, u'x') + uR"(' WHERE "KT_ID" = 8)"_s);
    const struct {
        int ID;
        ui::DialogButton Antwort;
        QString Frage;
        QString KontakteDanach, DialogDanach, LieferantDanach;
    } faelle[] = {
        {8, ui::DialogButton::No,
         u"Möchten Sie den Datensatz\r\n\r\nID = 8\r\nVorname = Anna\r\nName = Schulz\r\n"
         u"Festnetz = 0561 12345\r\nMobil = 0170 98765\r\nOrt = Fulda\r\nInfo = "_s
             + QString(93, u'x') + u"...\r\nZuletzt geändert = 18.06.2020 12:00:00\r\n\r\n\r\nwirklich löschen?"_s,
         u"7,8,9"_s, u"7/1,7/2"_s, u"7,9"_s},
        {8, ui::DialogButton::Yes, {}, u"7,9"_s, u"7/1,7/2"_s, u"7,9"_s},
        {7, ui::DialogButton::No,
         u"Möchten Sie den Datensatz der Tabelle  KONTAKTE\r\n\r\nID = 7\r\nName = Meier\r\n"
         u"Ort = Kassel\r\n\r\ninklusive der untergeordneten Datensätze wirklich löschen?"_s,
         u"7,9"_s, u"7/1,7/2"_s, u"7,9"_s},
        {7, ui::DialogButton::Yes, {}, u"9"_s, QString(), u"9"_s},
    };
    for (const auto& fall : faelle) {
        TF_Aktionstest* f = Oeffnen();
        KontaktWaehlen(f, fall.ID);
        dialoge->clear();
        dialoge->answer(fall.Antwort);
        Klicken(f->Kontakte.BLoeschen);
        ASSERT_EQ(Meldungen().size(), 1) << fall.ID;
        if (!fall.Frage.isEmpty()) {
            EXPECT_EQ(Meldungen().first(), fall.Frage);
        }
        EXPECT_EQ(dialoge->asked().first().defaultButton, ui::DialogButton::No);
        auto Liste = [](const QString& Sql) { return Zeilen(Sql).join(u","_s); };
        EXPECT_EQ(Liste(uR"(SELECT "KT_ID" FROM KONTAKTE ORDER BY 1)"_s), fall.KontakteDanach) << fall.ID;
        EXPECT_EQ(Liste(uR"(SELECT "DLG_Kontakt_ID" || '/' || "DLG_Zeile" FROM DIALOG ORDER BY 1)"_s),
                  fall.DialogDanach);
        EXPECT_EQ(Liste(uR"(SELECT "LFT_Kontakt_ID" FROM LIEFERANT ORDER BY 1)"_s), fall.LieferantDanach);
        const bool Geloescht = fall.Antwort == ui::DialogButton::Yes;
        EXPECT_EQ(Aenderungsmarke(), Geloescht ? ArbeitsplatzName(0) : QString()) << fall.ID;
        if (Geloescht) {
            // The list's next row is shown; the deleted one is nowhere.
            EXPECT_NE(f->E_Name->text(), fall.ID == 7 ? u"Meier"_s : u"Schulz"_s);
            EXPECT_EQ(f->E_Name->text(), f->Kopf().FDQ->fieldByName(u"KT_Name"_s)->asString());
        }
        db().exec(u"DELETE FROM CONFIGLASTCHANGE"_s);
        delete f;
    }
}

// A failure while deleting a contact with its lines deletes nothing: the lines, the supplier row
// and the contact stay together, and the user reads which statement failed.
TEST_F(AktionenTest, FehlschlagBeimLoeschenMitZeilenLoeschtNichts)
{
    const struct {
        const char* Tabelle;
        QString MeldungAnfang;
    } faelle[] = {
        {"DIALOG", u"Die SQL Anweisung:\r\n  DELETE FROM DIALOG WHERE"_s},
        {"KONTAKTE", u"Die SQL-Anweisung konnte nicht ausgeführt werden."_s},
    };
    db().exec(u"CREATE EXCEPTION E_AKTIONSTEST 'Löschen gesperrt'"_s);
    for (const auto& fall : faelle) {
        const QString Trigger = u"T_AKTIONSTEST_"_s + QString::fromLatin1(fall.Tabelle);
        db().exec(u"CREATE TRIGGER "_s + Trigger + u" FOR "_s + QString::fromLatin1(fall.Tabelle)
                  + u" BEFORE DELETE AS BEGIN EXCEPTION E_AKTIONSTEST; END"_s);
        TF_Aktionstest* f = Oeffnen();
        KontaktWaehlen(f, 7);
        dialoge->clear();
        dialoge->answer(ui::DialogButton::Yes);
        Klicken(f->Kontakte.BLoeschen);
        db().exec(u"DROP TRIGGER "_s + Trigger);
        ASSERT_EQ(Meldungen().size(), 2) << fall.Tabelle;
        EXPECT_TRUE(Meldungen()[1].startsWith(fall.MeldungAnfang))
            << Meldungen()[1].toStdString();
        EXPECT_TRUE(Meldungen()[1].contains(u"Löschen gesperrt"_s)) << Meldungen()[1].toStdString();
        EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM DIALOG"_s), QStringList{u"2"_s}) << fall.Tabelle;
        EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM LIEFERANT"_s), QStringList{u"2"_s}) << fall.Tabelle;
        EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM KONTAKTE"_s), QStringList{u"3"_s}) << fall.Tabelle;
        EXPECT_EQ(f->Kopf().FDQ->recordCount(), 3) << fall.Tabelle;
        EXPECT_EQ(Aenderungsmarke(), QString());
        delete f;
    }
    db().exec(u"DROP EXCEPTION E_AKTIONSTEST"_s);
}

// Cancelling asks only when the user wants to be asked and a value was changed; "Nein" keeps the
// entry as it is.
TEST_F(AktionenTest, AbbrechenFragtNurBeiGeaendertenWerten)
{
    const struct {
        const char* Fall;
        bool Nachfragen;
        bool Tippen;
        ui::DialogButton Antwort; // None: no question expected
        TActionQuelle Danach;
        QString Ort;
    } faelle[] = {
        {"gefragt, Nein", true, true, ui::DialogButton::No, AQ_Aendern, u"Kassel!"_s},
        {"gefragt, Ja", true, true, ui::DialogButton::Yes, AQ_ohneZiel, u"Kassel"_s},
        {"nichts geändert", true, false, ui::DialogButton::None, AQ_ohneZiel, u"Kassel"_s},
        {"nicht gewünscht", false, true, ui::DialogButton::None, AQ_ohneZiel, u"Kassel"_s},
    };
    for (const auto& fall : faelle) {
        if (EinRecIndex(BereichAktuellerBenutzer, u"User_BeiAbbrechenNachfragen"_s) < 0)
            GlobConfRecordsErzeugen();
        EinRecWertSetzen(BereichAktuellerBenutzer, u"User_BeiAbbrechenNachfragen"_s,
                         fall.Nachfragen ? u"true"_s : u"false"_s);
        TF_Aktionstest* f = Oeffnen();
        KontaktWaehlen(f, 7);
        if (fall.Tippen)
            Tippen(f->E_Ort, u"!"_s);
        else
            Klicken(f->Kontakte.BNeu);
        dialoge->clear();
        if (fall.Antwort != ui::DialogButton::None)
            dialoge->answer(fall.Antwort);
        Klicken(f->Kontakte.BAbbrechen);
        const QStringList Erwartet = fall.Antwort == ui::DialogButton::None
            ? QStringList()
            : QStringList{u"Sie haben Werte in den Bearbeitungsfeldern geändert. Möchten Sie die "
                          u"Änderungen wirklich verwerfen?"_s};
        EXPECT_EQ(Meldungen(), Erwartet) << fall.Fall;
        EXPECT_EQ(f->Kopf().AQ, fall.Danach) << fall.Fall;
        EXPECT_EQ(f->E_Ort->text(), fall.Ort) << fall.Fall;
        delete f;
    }
    EinRecWertSetzen(BereichAktuellerBenutzer, u"User_BeiAbbrechenNachfragen"_s, QVariant());
}

// Cancelling a changed line shows that line's stored values again at once, also when the same
// row was clicked a moment before.
TEST_F(AktionenTest, AbbrechenEinerZeileZeigtIhreGespeichertenWerte)
{
    TF_Aktionstest* f = Oeffnen();
    KontaktWaehlen(f, 7);
    ZeilenZeigen(f, f->Zeilen(), u"DLG_Kontakt_ID"_s, 7);
    ZeileWaehlen(f->Dialog.Grid, u"DLG_Zeile"_s, 2);
    ASSERT_EQ(f->E_Kurztext->text(), u"Angebot"_s);
    Tippen(f->E_Kurztext, u" neu"_s);
    ASSERT_EQ(f->Zeilen().AQ, AQ_Aendern);
    Klicken(f->Dialog.BAbbrechen);
    EXPECT_EQ(f->Zeilen().AQ, AQ_ohneZiel);
    EXPECT_EQ(f->E_Kurztext->text(), u"Angebot"_s);
    EXPECT_EQ(f->E_KommMittel->text(), u"Mail"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Without the right to add, change or delete, the action asks for the administrator password;
// declined, nothing happens and typed characters give way to the stored values.
TEST_F(AktionenTest, FehlendeRechteVerweigernDieAktion)
{
    const struct {
        const char* Fall;
        std::function<void(TF_Aktionstest*)> Schritt;
    } faelle[] = {
        {"n", [](TF_Aktionstest* f) { Klicken(f->Kontakte.BNeu); }},
        {"a", [](TF_Aktionstest* f) { Tippen(f->E_Ort, u"x"_s); }},
        {"l", [](TF_Aktionstest* f) { Klicken(f->Kontakte.BLoeschen); }},
    };
    // Seeing and booking allowed; adding, changing and deleting not.
    Programm().Rechte.UserRightsListe = {TUserRights{u"Aktionstest"_s, true, false, false, true, false}};
    for (const auto& fall : faelle) {
        TF_Aktionstest* f = Oeffnen();
        KontaktWaehlen(f, 7);
        dialoge->clear();
        dialoge->answer(ui::DialogButton::Cancel);
        fall.Schritt(f);
        ASSERT_EQ(Meldungen().size(), 1) << fall.Fall;
        EXPECT_TRUE(Meldungen().first().startsWith(RechteFrage)) << fall.Fall;
        EXPECT_EQ(f->Kopf().AQ, AQ_ohneZiel) << fall.Fall;
        EXPECT_EQ(f->Kontakte.BNeu->text(), u"Neu"_s) << fall.Fall;
        EXPECT_EQ(f->E_Ort->text(), u"Kassel"_s) << fall.Fall;
        EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM KONTAKTE"_s), QStringList{u"3"_s}) << fall.Fall;
        delete f;
    }
}

} // namespace
} // namespace korv::test
