// Writing the previous generation's orders and cases into a real database, embedded and over the
// server: each record whole or not at all, duplicates left out so that a second run adds exactly
// what the first one missed, values bound as they are, the value rule, keys from the sequences,
// the article link of material lines, cancel and the summary.
#include "database/business/AuftraegeAltImportSchreiben.h"
#include "database/business/UStPreise.h"
#include "database/tests/auftraege_altimport_dateien.h"
#include "database/tests/engine_fixture.h"
#include "database/tests/query_rows.h"
#include "tests/support/TextAusgabe.h"

#include <QBuffer>

using namespace Qt::StringLiterals;

namespace korv {
namespace {

using test::AltDateiBytes;
using test::AuftragZeilen;
using test::queryRows;
using test::VorfallZeilen;

// Feeds order and case files built in memory to the import, then checks its counters, its messages
// and the stored rows. The fixture sets up a database with two VAT names and a supplier before a
// test and closes it afterwards; static helpers wrap the bytes in a buffer and run the import, and
// a query helper returns rows as text. Several tests import the same bytes again, so the rows left
// by the first run decide what the second counts as a duplicate. Orders take their labour VAT
// name, its percent and the gross hourly rate from the constant below; cases are imported without
// such values.
const TAuftragAltVorgaben Vorgaben{u"Voll"_s, 19.0, 59.5};

class AuftraegeAltSchreiben : public test::EngineDatenbankTest {
protected:
    void SetUp() override
    {
        // UST_Prozent holds hundredths of a percent: 1900 and 700 are the 19.0 and 7.0 the
        // labour-rate test expects. 'Voll' is the one name marked as standard, and without such a
        // mark the import refuses to start. Supplier 40 is there to be found by its short name. If
        // the database cannot be set up in this mode, the test is skipped and not failed.
        if (!DatenbankAnlegen({u"AUFTRAG"_s, u"AUFTRAGARBEITEN"_s, u"AUFTRAGMATERIAL"_s, u"TAGESGESCHAEFT"_s,
                               u"LIEFERANT"_s, u"ARTIKEL"_s, u"UMSATZSTEUER"_s},
                              {uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Prozent", "UST_Datum_Ab", "UST_Standard") VALUES ('Voll', 1900, 1, TRUE))"_s,
                               uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Prozent", "UST_Datum_Ab", "UST_Standard") VALUES ('Halb', 700, 1, FALSE))"_s,
                               uR"(INSERT INTO LIEFERANT ("LFT_Kontakt_ID", "LFT_Kurzname") VALUES (40, 'Velo GmbH'))"_s}))
            GTEST_SKIP() << "kein Server";
    }
    // GoogleTest calls this after a skip in SetUp too, so closing also has to work when no
    // database was created.
    void TearDown() override { DatenbankSchliessen(); }

    // A row comes back as one string, its columns joined by '|' and NULL written out, so an
    // expected row has to follow the column order of its SELECT.
    QStringList Zeilen(const QString& SQL) { return queryRows(db_->connection(), SQL); }

    // The bytes are taken by value because QBuffer works on a non-const array that it does not
    // own; the parameter outlives the buffer. Each call starts a new buffer at the first byte, so
    // a second call with the same file is a complete second run.
    static TAltImportErgebnis Vorfaelle(QByteArray Bytes, const TAltImportRueckmeldung& R = {})
    {
        QBuffer b(&Bytes);
        b.open(QIODevice::ReadOnly);
        return VorfaelleAltImportieren(b, R);
    }
    static TAltImportErgebnis Auftraege(QByteArray Bytes, const TAltImportRueckmeldung& R = {})
    {
        QBuffer b(&Bytes);
        b.open(QIODevice::ReadOnly);
        return AuftraegeAltImportieren(b, Vorgaben, R);
    }
};

// Gives a failed assertion the reasons behind a wrong count. The abort text is put in first even
// when it is empty, so with failed records alone the output begins with the separator.
std::string Fehlertext(const TAltImportErgebnis& e)
{
    QStringList t{e.Abbruch};
    for (const TAltSatzFehler& f : e.Fehler)
        t << u"%1: %2"_s.arg(f.Nummer).arg(f.Grund);
    return t.join(u" | "_s).toStdString();
}

TEST_P(AuftraegeAltSchreiben, TwoIdenticalCasesImportOneAndARerunNone)
{
    // Records one and two are equal, the third differs in field 10, the date. The second is
    // therefore a duplicate of a record from the same run, and the third a case of its own: 2
    // imported, 1 duplicate. In the rerun all three find a stored match.
    const QByteArray Datei = AltDateiBytes(VorfallZeilen({{8, u"Anna Meier"_s}}) + VorfallZeilen({{8, u"Anna Meier"_s}})
                                           + VorfallZeilen({{8, u"Anna Meier"_s}, {10, u"16.03.23"_s}}));
    TAltImportErgebnis e = Vorfaelle(Datei);
    EXPECT_EQ(e.Importiert, 2) << Fehlertext(e);
    EXPECT_EQ(e.Doppelt, 1);
    EXPECT_EQ(e.Fehlerhaft, 0);
    EXPECT_EQ(e.Zusammenfassung(u"Vorfälle"_s), u"Es wurden 2 Vorfälle importiert.\n1 waren bereits vorhanden."_s);

    e = Vorfaelle(Datei);
    EXPECT_EQ(e.Importiert, 0);
    EXPECT_EQ(e.Doppelt, 3);
    // The customer's name of the file is found inside the stored one, without regard to case.
    e = Vorfaelle(AltDateiBytes(VorfallZeilen({{8, u"MEIER"_s}})));
    EXPECT_EQ(e.Doppelt, 1);
    // The containment works one way: "Meier-Schulz" is not part of the stored "Anna Meier", so
    // this becomes the third row, whereas the shorter "MEIER" above was a duplicate.
    e = Vorfaelle(AltDateiBytes(VorfallZeilen({{8, u"Meier-Schulz"_s}})));
    EXPECT_EQ(e.Importiert, 1);
    EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM TAGESGESCHAEFT"_s), QStringList{u"3"_s});
}

TEST_P(AuftraegeAltSchreiben, ACaseIsStoredByTheValueRule)
{
    // 119 letters plus " rest" make 124 characters, of which 119 are stored: the text is
    // shortened, and no blank is left at its end.
    const QString Lang = QString(119, u'k') + u" rest"_s;
    // The first record fills many columns from few fields: field 9 packs prices, deposit, receipt,
    // employee and text between paired marks, and @@@ stands for a line break. The name in field 8
    // ends before "n-]"; its quotes and SQL words must arrive as plain text, which they do only if
    // the value is bound and not pasted into the statement. The second record has a supplier that
    // is not in the table and a price with a decimal comma.
    const QByteArray Datei = AltDateiBytes(
        VorfallZeilen({{1, u"  17 "_s},
                       {2, u"Erledigt"_s},
                       {3, Lang},
                       {4, u"2.5"_s},
                       {6, u"Velo GmbH"_s},
                       {8, u"O'Neill -- x'; DROP TABLE TAGESGESCHAEFT; --n-] Rest"_s},
                       {9, u"[-v12.50v-][-€8.10€-][-.5.-][-,Q-1,-][-mUwem-][-b[-aFrau a-][-rAnnar-]Bitte anrufen@@@danke b-]"_s},
                       {12, u"intern@@@zwei"_s}})
        + VorfallZeilen({{3, u"Schlauch"_s}, {6, u"Unbekannt KG"_s}, {9, u"[-v12,50v-]"_s}}));
    const TAltImportErgebnis e = Vorfaelle(Datei);
    ASSERT_EQ(e.Importiert, 2) << Fehlertext(e);
    // The number is appended as the line holds it; only the whole value is trimmed.
    EXPECT_EQ(e.ProblemZahl, 1);
    // Supplier "Velo GmbH" becomes the key 40 with no extra text, while "Unbekannt KG" leaves the
    // key NULL and keeps its name in TG_ArtText_Eigen2. The price "12,50" ends up as NULL without
    // costing the record, unlike a material quantity with a comma, which makes a whole order fail.
    // Title and first name are copied to their own columns and still stay in the official text
    // with their marks.
    EXPECT_EQ(Zeilen(uR"(SELECT "TG_ArtText_Eigen3", "TG_Bereich", "TG_Zustand", CHAR_LENGTH("TG_ArtText_Eigen1"), "TG_Menge",
                     "TG_LieferantID", "TG_ArtText_Eigen2", "TG_Kunde_Name", "TG_VK1_Grund", "TG_EK1_Grund", "TG_Anzahlung",
                     "TG_Anzahlungsbeleg", "TG_MitarbeiterZustaendig", "TG_Kunde_Anrede", "TG_Kunde_Vorname", "TG_TextOffiziell",
                     "TG_TextIntern", "TG_Kunde_Mobil", "TG_Typ", "TG_created_DT" FROM TAGESGESCHAEFT ORDER BY "TG_ID")"_s),
              (QStringList{u"Eigene Vorfall-Nr:   17|?|ERLEDIGT|119|2.5|40|NULL|O'Neill -- x'; DROP TABLE TAGESGESCHAEFT; --|12.5|8.1|5|Q-1|Uwe|Frau|Anna|[-aFrau a-][-rAnnar-]Bitte anrufen  \r\ndanke|intern  \r\nzwei|NULL|NULL|45000"_s,
                           u"Eigene Vorfall-Nr: V-1|Bestellung|angelegt|8|1|NULL|Lieferant: Unbekannt KG|Meier|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|45000"_s}));
}

TEST_P(AuftraegeAltSchreiben, AnOrderWithItsLinesAndTheArticleLinkOfMaterial)
{
    db_->exec({uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_Bezeichnung1") VALUES (17, ' kette '))"_s,
               uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_Bezeichnung1") VALUES (18, 'Bremse'))"_s,
               uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_Bezeichnung1", "ART_Eigenschaften") VALUES (19, 'Diverses', 'Sammelartikel'))"_s,
               uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_EigeneAuftragsNr", "WSA_created_DT") VALUES (500, 'ALT', 40000))"_s});
    // Pieces end with "///". In field 10 "Bremsen" carries no minutes and becomes the heading of
    // the work after it; "[-x-]Schaltung" has no number and "Rest" no end mark, so neither yields
    // a row. In field 15 a piece holds article key, name, quantity and price, each between its own
    // marks, and parts that are left out become NULL.
    const QByteArray Datei = AltDateiBytes(AuftragZeilen(
        {{1, u"A-1"_s},
         {10, u"Bremsen///[-30-]Bremse vorne einstellen///[-x-]Schaltung///Rest"_s},
         {14, u"0711 1[-vAnnav-][-t-t-]"_s},
         {15, u"[-,17,-][-!Kette!-][-:2:-][-;19.90;-]///[-,18,-][-!Kette!-][-:1:-]///[-,19,-][-!Kette!-]///"
               u"[-,20,-][-!Kette!-]///[-!Freitext!-][-.Bestellt.-]///"_s},
         {18, u"45001.5"_s}}));
    const TAltImportErgebnis e = Auftraege(Datei);
    ASSERT_EQ(e.Importiert, 1) << Fehlertext(e);
    // The key comes from the sequence, beyond the largest stored one.
    EXPECT_EQ(Zeilen(uR"(SELECT "WSA_ID", "WSA_EigeneAuftragsNr", "WSA_Bereich", "WSA_Zustand", "WSA_Kunde_Anrede",
                     "WSA_Kunde_Name", "WSA_Kunde_Vorname", "WSA_TerminNichtFestVereinbart", "WSA_created_DT", "WSA_Annehmer",
                     "WSA_LastChange_DT", "WSA_Arbeiten_UStBezeichnung", "WSA_Arbeiten_UStProzent", "WSA_BasisStundenlohnBrutto",
                     "WSA_ErledigenBis_DT" FROM AUFTRAG WHERE "WSA_ID" <> 500)"_s),
              QStringList{u"501|A-1|Kunden-Auftrag|angelegt|Herr|Meier|Anna|true|45000|Uwe|45001|Voll|19|59.5|NULL"_s});
    // The file gives minutes and the table holds seconds: 30 x 60 = 1800. The one stored work is
    // numbered 1, although the heading came before it in the field.
    EXPECT_EQ(Zeilen(uR"(SELECT "WSAA_AuftragID", "WSAA_Zeile", "WSAA_Ebene1", "WSAA_Text", "WSAA_Sekunden" FROM AUFTRAGARBEITEN)"_s),
              QStringList{u"501|1|Bremsen|Bremse vorne einstellen|1800"_s});
    // Article 17 by its name (trimmed, without case), 19 as a collective article; 18 bears
    // another name and 20 does not exist.
    EXPECT_EQ(Zeilen(uR"(SELECT "WSAM_Zeile", "WSAM_ArtikelID", "WSAM_Text1", "WSAM_Menge", "WSAM_Brutto_1Einheit",
                     "WSAM_Verfuegbarkeit", "WSAM_USt_Bezeichnung", "WSAM_USt_USt_ProzentZahl" FROM AUFTRAGMATERIAL
                     WHERE "WSAM_AuftragID" = 501 ORDER BY "WSAM_Zeile")"_s),
              (QStringList{u"1|17|Kette|2|19.9|NULL|Voll|19"_s, u"2|NULL|Kette|1|NULL|NULL|Voll|19"_s,
                           u"3|19|Kette|NULL|NULL|NULL|Voll|19"_s, u"4|NULL|Kette|NULL|NULL|NULL|Voll|19"_s,
                           u"5|NULL|Freitext|NULL|NULL|Bestellt|Voll|19"_s}));
}

// A database fault at the fifth material line of the second order: that order leaves no head and
// no line, the others are imported; once the fault is gone the next run imports it once.
TEST_P(AuftraegeAltSchreiben, AnOrderWhoseFifthMaterialLineFailsLeavesNothingAndTheRerunImportsItOnce)
{
    // The fault lives in the database while the table SPERRE holds a row.
    db_->exec({u"CREATE TABLE SPERRE (X INTEGER)"_s, u"INSERT INTO SPERRE VALUES (1)"_s,
               u"CREATE EXCEPTION E_ALTIMPORT_TEST 'Zeile 5 abgelehnt'"_s,
               uR"(CREATE TRIGGER T_ALTIMPORT_TEST FOR AUFTRAGMATERIAL BEFORE INSERT AS BEGIN
                   IF (NEW."WSAM_Zeile" = 5 AND EXISTS (SELECT 1 FROM SPERRE)) THEN EXCEPTION E_ALTIMPORT_TEST; END)"_s});
    // Six pieces, so the failing fifth has four lines before it and one after it. The order also
    // has a work line, which must vanish together with its head and the first four material lines.
    const QString Material = u"[-!Kette!-]///[-!Ritzel!-]///[-!Zug!-]///[-!Griff!-]///[-!Fehler!-]///[-!Sattel!-]///"_s;
    const QByteArray Datei = AltDateiBytes(AuftragZeilen({{1, u"A-1"_s}, {15, u"[-!Kette!-]///"_s}})
                                           + AuftragZeilen({{1, u"A-2"_s}, {10, u"[-10-]Putzen///"_s}, {15, Material}})
                                           + AuftragZeilen({{1, u"A-3"_s}}));
    TAltImportErgebnis e = Auftraege(Datei);
    EXPECT_EQ(e.Importiert, 2);
    EXPECT_EQ(e.Fehlerhaft, 1);
    ASSERT_EQ(e.Fehler.size(), 1);
    EXPECT_EQ(e.Fehler[0].Nummer, 2);
    // A record takes 23 lines, so the second one starts at 23 + 1 = 24. The error names this first
    // line of the record and not the line of field 15, where the material stands.
    EXPECT_EQ(e.Fehler[0].Zeile, 24);
    EXPECT_TRUE(e.Fehler[0].Grund.contains(u"Zeile 5 abgelehnt"_s)) << Fehlertext(e);
    EXPECT_TRUE(e.Zusammenfassung(u"Aufträge"_s).endsWith(u"1 konnten nicht importiert werden."_s));
    EXPECT_EQ(Zeilen(uR"(SELECT "WSA_EigeneAuftragsNr" FROM AUFTRAG ORDER BY "WSA_ID")"_s),
              (QStringList{u"A-1"_s, u"A-3"_s}));
    EXPECT_EQ(Zeilen(uR"(SELECT COUNT(*) FROM AUFTRAGMATERIAL)"_s), QStringList{u"1"_s});
    EXPECT_EQ(Zeilen(uR"(SELECT COUNT(*) FROM AUFTRAGARBEITEN)"_s), QStringList{u"0"_s});

    // Emptying SPERRE turns the fault off while the trigger stays in place, because its condition
    // then finds no row. A-1 and A-3 are now duplicates and A-2 is imported with all six material
    // lines; A-3 has none, so the join below does not list it.
    db_->exec(u"DELETE FROM SPERRE"_s);
    e = Auftraege(Datei);
    EXPECT_EQ(e.Importiert, 1) << Fehlertext(e);
    EXPECT_EQ(e.Doppelt, 2);
    EXPECT_EQ(e.Fehlerhaft, 0);
    EXPECT_EQ(Zeilen(uR"(SELECT A."WSA_EigeneAuftragsNr", COUNT(*) FROM AUFTRAG A JOIN AUFTRAGMATERIAL M
                     ON M."WSAM_AuftragID" = A."WSA_ID" GROUP BY A."WSA_EigeneAuftragsNr" ORDER BY 1)"_s),
              (QStringList{u"A-1|1"_s, u"A-2|6"_s}));
    EXPECT_EQ(Zeilen(uR"(SELECT COUNT(*) FROM AUFTRAGARBEITEN)"_s), QStringList{u"1"_s});
    EXPECT_EQ(Auftraege(Datei).Importiert, 0);
}

TEST_P(AuftraegeAltSchreiben, AnOrderAlreadyThereImportsNoneOfItsLines)
{
    // 45000 is 15.03.2023, the day of the file's order; the same number on another day is another order.
    db_->exec({uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_EigeneAuftragsNr", "WSA_created_DT") VALUES (1, 'A-1', 45000.75))"_s,
               uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_EigeneAuftragsNr", "WSA_created_DT") VALUES (2, 'A-2', 44999))"_s});
    // The blank after "A-1" must not hide the match, nor the stored time .75, since the day 45000
    // is what counts. A-2 was stored for 44999, so the file's order is new and gets key 3. The
    // single work line belongs to the duplicate, which is why AUFTRAGARBEITEN stays empty.
    const QByteArray Datei = AltDateiBytes(AuftragZeilen({{1, u"A-1 "_s}, {10, u"[-10-]Putzen///"_s}, {15, u"[-!Kette!-]///"_s}})
                                           + AuftragZeilen({{1, u"A-2"_s}, {15, u"[-!Kette!-]///"_s}}));
    const TAltImportErgebnis e = Auftraege(Datei);
    EXPECT_EQ(e.Doppelt, 1);
    EXPECT_EQ(e.Importiert, 1);
    EXPECT_EQ(Zeilen(uR"(SELECT "WSAM_AuftragID" FROM AUFTRAGMATERIAL)"_s), QStringList{u"3"_s});
    EXPECT_EQ(Zeilen(uR"(SELECT COUNT(*) FROM AUFTRAGARBEITEN)"_s), QStringList{u"0"_s});
}

TEST_P(AuftraegeAltSchreiben, UnreadableRecordsAreListedAndTheRunGoesOn)
{
    const QByteArray Datei = AltDateiBytes(AuftragZeilen({{1, u"A-1"_s}}) + AuftragZeilen({{1, u"A-2"_s}, {17, u"gestern Uwe"_s}})
                                           + AuftragZeilen({{1, u"A-3"_s}, {15, u"[-!Kette!-][-:2,5:-]///"_s}})
                                           + AuftragZeilen({{1, u"A-4"_s}}));
    const TAltImportErgebnis e = Auftraege(Datei);
    EXPECT_EQ(e.Importiert, 2);
    EXPECT_EQ(e.Fehlerhaft, 2);
    ASSERT_EQ(e.Fehler.size(), 2);
    EXPECT_EQ(e.Fehler[0].Nummer, 2);
    EXPECT_EQ(e.Fehler[0].Grund, u"Zeile 40: \"gestern \" ist kein Datum"_s);
    EXPECT_EQ(e.Fehler[1].Nummer, 3);
    EXPECT_EQ(e.Fehler[1].Grund, u"Material 1: die Menge \"2,5\" ist keine Zahl"_s);
    EXPECT_EQ(Zeilen(uR"(SELECT "WSA_EigeneAuftragsNr" FROM AUFTRAG ORDER BY "WSA_ID")"_s), (QStringList{u"A-1"_s, u"A-4"_s}));
}

TEST_P(AuftraegeAltSchreiben, ACancelKeepsTheRecordsWrittenAndSaysHowMany)
{
    // The second record is no order: a step of the progress all the same.
    QByteArray Datei = AltDateiBytes(AuftragZeilen({{1, u"A-1"_s}}) + AuftragZeilen({{17, u"gestern"_s}}));
    for (int i = 2; i <= 5; ++i)
        Datei += AltDateiBytes(AuftragZeilen({{1, u"A-%1"_s.arg(i)}}));
    QStringList Schritte;
    TAltImportRueckmeldung R;
    // Both callbacks capture Schritte by reference, so the list has to outlive the import. The
    // cancel answer depends on the steps already reported: it turns true after the third, when
    // that record is already stored.
    R.Fortschritt = [&](int Nummer, const QString& Text) { Schritte << QString::number(Nummer) + u' ' + Text; };
    R.Abbrechen = [&] { return Schritte.size() == 3; };
    const TAltImportErgebnis e = Auftraege(Datei, R);
    EXPECT_TRUE(e.Abgebrochen);
    EXPECT_EQ(e.Importiert, 2);
    // The number counts the records of the file, while the text names the new key and the order
    // number. The failed record reports an empty text and uses up no key, so A-2 is step 3 but
    // order 2.
    EXPECT_EQ(Schritte, (QStringList{u"1 Auftrag 1 / A-1"_s, u"2 "_s, u"3 Auftrag 2 / A-2"_s}));
    EXPECT_EQ(e.Zusammenfassung(u"Aufträge"_s),
              u"Vorgang vom Benutzer abgebrochen\nEs wurden 2 Aufträge importiert.\n1 konnten nicht importiert werden."_s);
    EXPECT_EQ(Zeilen(uR"(SELECT COUNT(*) FROM AUFTRAG)"_s), QStringList{u"2"_s});

    // The next run imports the rest.
    const TAltImportErgebnis Rest = Auftraege(Datei);
    // A-3 to A-5 are new, A-1 and A-2 are duplicates, and the unreadable record fails again
    // because nothing of it was stored.
    EXPECT_EQ(Rest.Importiert, 3);
    EXPECT_EQ(Rest.Doppelt, 2);
    EXPECT_EQ(Rest.Fehlerhaft, 1);
}

TEST_P(AuftraegeAltSchreiben, WithoutAStandardVatRateNothingIsRead)
{
    db_->exec(uR"(UPDATE UMSATZSTEUER SET "UST_Standard" = FALSE)"_s);
    struct Fall {
        bool Auftraege;
        QString Was;
    };
    for (const Fall& f : {Fall{true, u"Aufträge"_s}, Fall{false, u"Tagesgeschäfts-Vorfälle"_s}}) {
        const TAltImportErgebnis e =
            f.Auftraege ? Auftraege(AltDateiBytes(AuftragZeilen())) : Vorfaelle(AltDateiBytes(VorfallZeilen()));
        // The blanks are doubled around the name in the expected message, so the text has to match
        // exactly. Orders are refused even though their own VAT values are passed in complete.
        EXPECT_EQ(e.Abbruch.toStdString(), (u"Die  "_s + f.Was
                                 + u"  können erst importiert werden, wenn Sie einen Umsatzsteuersatz (Cockpit -> "
                                   u"Stammdaten -> Umsatzsteuer) als \"Standard\" markiert haben."_s).toStdString());
        EXPECT_EQ(e.Importiert + e.Doppelt + e.Fehlerhaft, 0);
        EXPECT_EQ(AltImportOhneStandardUSt(f.Was), e.Abbruch);
    }
    EXPECT_EQ(Zeilen(uR"(SELECT (SELECT COUNT(*) FROM AUFTRAG) + (SELECT COUNT(*) FROM TAGESGESCHAEFT) FROM RDB$DATABASE)"_s),
              QStringList{u"0"_s});
}

// The labour rate of the settings with today's percent of its VAT name; a name without a rate
// valid today is refused with its message.
TEST_P(AuftraegeAltSchreiben, TheLabourRateOfTheSettings)
{
    // A second rate for 'Halb', 5 percent from day 99999, which lies in the year 2173. Choosing
    // the newest row instead of the one valid today would give 40 x 1.05 = 42, not 40 x 1.07 =
    // 42.8.
    db_->exec(uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Prozent", "UST_Datum_Ab") VALUES ('Halb', 500, 99999))"_s);
    const struct {
        TStundensatzEinstellungen E;
        QString USt;
        double Prozent, Brutto;
    } Faelle[] = {
        {{u" Voll "_s, u"50,00 €"_s, true}, u"Voll"_s, 19.0, 59.5},
        {{u"Voll"_s, u"50"_s, false}, u"Voll"_s, 19.0, 50.0},
        // The rate of today, not the one that comes later.
        {{u"Halb"_s, u"40"_s, true}, u"Halb"_s, 7.0, 42.8},
    };
    for (const auto& f : Faelle) {
        const TAuftragAltVorgaben V = AuftragAltVorgabenLesen(f.E);
        EXPECT_EQ(V.ArbeitenUSt, f.USt);
        EXPECT_DOUBLE_EQ(V.ArbeitenProzent, f.Prozent);
        EXPECT_DOUBLE_EQ(V.StundensatzBrutto, f.Brutto);
    }
    try {
        // Reaching the line after this call means that nothing was thrown, so that line reports
        // the failure. An exception of another type is not caught here and fails the test as well.
        AuftragAltVorgabenLesen({u"Unbekannt"_s, u"50"_s, true});
        ADD_FAILURE() << "kein Fehler";
    } catch (const UStFehler& f) {
        EXPECT_TRUE(f.meldung().startsWith(u"Für die Umsatzsteuer \"Unbekannt\" ist am "_s)) << f.meldung().toStdString();
    }
}

// The TEST_P bodies run through this instantiation, once for each mode that allModes returns.
INSTANTIATE_TEST_SUITE_P(Modi, AuftraegeAltSchreiben, ::testing::ValuesIn(test::allModes()), test::ModusName);

} // namespace
} // namespace korv
