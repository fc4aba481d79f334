// Two workstations ordering the same material line of an order in daily business at the same
// moment over the server, and an order and a tie of a saved case to another line at the same
// moment: each line gets one case. Each workstation pauses after its look-up for the line's case,
// where an unguarded look-up lets both write.
#include "core/Datenfelder.h"
#include "database/tests/query_rows.h"
#include "database/tests/sql_testschema.h"
#include "tests/support/Arbeitsplaetze.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>


using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

TEST(MaterialbestellungGleichzeitig, JedeMaterialzeileBekommtEinenVorfall)
{
    if (!TestDatabase::serverAvailable())
        GTEST_SKIP() << "kein Firebird-Server für Client/Server-Tests eingerichtet";
    FeldRecordsErzeugen();
    TestDatabase db(TestDatabase::Mode::Server, u"material.fdb"_s);
    TabellenAnlegen(db, {u"AUFTRAG"_s, u"AUFTRAGMATERIAL"_s, u"TAGESGESCHAEFT"_s, u"ARTIKEL"_s, u"ARTIKELVK"_s,
                         u"ARTIKELEK"_s, u"LIEFERANT"_s, u"UMSATZSTEUER"_s});
    db.exec(QStringList{
        uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard") VALUES ('Voll', 40000, 19, TRUE))"_s,
        uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Kunde_Name") VALUES (30, 'Meier'))"_s,
        uR"(INSERT INTO AUFTRAGMATERIAL ("WSAM_AuftragID", "WSAM_Zeile", "WSAM_Text1", "WSAM_Menge", "WSAM_Brutto_1Einheit")
            VALUES (30, 1, 'Kette', 1, 19.9))"_s,
        uR"(INSERT INTO AUFTRAGMATERIAL ("WSAM_AuftragID", "WSAM_Zeile", "WSAM_Text1", "WSAM_Menge", "WSAM_Brutto_1Einheit")
            VALUES (30, 2, 'Speiche', 4, 1.2))"_s,
        // A saved case without origin, which a workstation ties to line 2.
        uR"(INSERT INTO TAGESGESCHAEFT ("TG_ID", "TG_Bereich", "TG_Typ", "TG_ArtText_Eigen1") VALUES (500, 'Werkstatt', 'Bestellung', 'Speiche'))"_s});

    const QList<QStringList> Arbeit{{u"30"_s, u"1"_s, u"300"_s},
                                    {u"30"_s, u"1"_s, u"300"_s},
                                    {u"30"_s, u"2"_s, u"300"_s},
                                    {u"30"_s, u"2"_s, u"300"_s, u"500"_s}};
    Arbeitsplaetze P;
    for (const QStringList& w : Arbeit)
        P.Starten(QStringLiteral(KORV_TESTKIND), QStringList{u"material"_s, db.params().database, db.params().password} + w);
    ASSERT_TRUE(P.AlleBereit());
    P.Los();
    QStringList Antworten;
    for (const QStringList& a : P.Beenden())
        Antworten << a.join(u' ');
    // Line 1: one workstation orders, the other is shown the first one's case.
    const QStringList Zeile1 = queryRows(db.connection(), uR"(SELECT "TG_ID" FROM TAGESGESCHAEFT
        WHERE "TG_HerkunftBereich" = 'Auftrag' AND "TG_HerkunftID" = 30 AND "TG_HerkunftZeile" = 1)"_s);
    ASSERT_EQ(Zeile1.size(), 1);
    QStringList Zeile1Antworten = Antworten.mid(0, 2);
    Zeile1Antworten.sort();
    EXPECT_EQ(Zeile1Antworten, (QStringList{u"BESTELLT "_s + Zeile1[0], u"VORHANDEN "_s + Zeile1[0]}));
    // Line 2: the order or the tie, whichever held the line first; the other is refused.
    const QStringList Zeile2 = queryRows(db.connection(), uR"(SELECT "TG_ID" FROM TAGESGESCHAEFT
        WHERE "TG_HerkunftBereich" = 'Auftrag' AND "TG_HerkunftID" = 30 AND "TG_HerkunftZeile" = 2)"_s);
    ASSERT_EQ(Zeile2.size(), 1) << Antworten.join(u" | "_s).toStdString();
    const bool Zugeordnet = Zeile2[0] == u"500"_s;
    if (Zugeordnet)
        EXPECT_EQ(Antworten.mid(2), (QStringList{u"VORHANDEN 500"_s, u"ZUGEORDNET"_s}));
    else
        EXPECT_EQ(Antworten.mid(2), (QStringList{u"BESTELLT "_s + Zeile2[0], u"NICHT ZUGEORDNET"_s}));
    // No case was written beside them.
    EXPECT_EQ(queryRows(db.connection(), u"SELECT COUNT(*) FROM TAGESGESCHAEFT"_s),
              QStringList{Zugeordnet ? u"2"_s : u"3"_s});
}

} // namespace
} // namespace korv::test
