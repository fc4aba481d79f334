// Two workstations entering new orders in their order windows at the same moment over the server:
// every order is saved, and the own numbers follow each other without a gap or a number twice,
// after the numbers an older program already gave.
#include "core/Datenfelder.h"
#include "core/Datum.h"
#include "database/business/Belegnummern.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/tests/query_rows.h"
#include "database/tests/schema_vorlage.h"
#include "tests/support/Arbeitsplaetze.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

TEST(BelegnummerServer, ZweiArbeitsplaetzeSpeichernAuftraegeMitNummernInFolge)
{
    if (!TestDatabase::serverAvailable())
        GTEST_SKIP() << "kein Firebird-Server für Client/Server-Tests eingerichtet";
    std::unique_ptr<TestDatabase> db = SchemaDatenbank(TestDatabase::Mode::Server, u"nummern.fdb"_s);
    const int Jahr = QDate::currentDate().year();
    {
        SQLDatenbankSetzen(&db->connection());
        FeldRecordsErzeugen();
        GlobConfRecordsErzeugen();
        db->exec(uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard")
            VALUES ('voll', 40000, 1900, TRUE))"_s);
        EXPECT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"Basis_WSA_StundensatzBetrag"_s, 60.0, Tdatentyp::r, false));
        for (const auto& [Key, Wert] : {std::pair{u"Basis_WSA_StundensatzUSTBezeichnung"_s, u"voll"_s},
                                        std::pair{u"Basis_WSA_Zustand"_s, u"angelegt"_s},
                                        std::pair{u"Basis_WSA_Zustand_Standard"_s, u"angelegt"_s},
                                        std::pair{u"Basis_Prioritaeten"_s, u"hoch\r\nniedrig"_s},
                                        std::pair{u"Basis_Prioritaet_Standard"_s, u"hoch"_s},
                                        std::pair{SchluesselAuftragsnrFormat, u"Jahr + Nr"_s}})
            EXPECT_TRUE(SQL_update_ConfigAll(u"Basis"_s, Key, Wert, Tdatentyp::s, false));
        SQLDatenbankSetzen(nullptr);
    }
    // An order an older program numbered: the new numbers go on after it.
    db->exec(uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_created_DT", "WSA_EigeneAuftragsNr") VALUES (1, %1, '%2-5'))"_s
                 .arg(DatumZuTagNummer(QDate::currentDate()))
                 .arg(Jahr));

    constexpr int JePlatz = 12;
    Arbeitsplaetze P;
    for (int i = 0; i < 2; ++i)
        P.Starten(QStringLiteral(KORV_DOKUMENTE_TESTKIND), {u"auftraege"_s, db->params().database, db->params().password,
                                                            QString::number(JePlatz), u"Platz%1"_s.arg(i)});
    // Both windows open before the first order, then both start at once.
    ASSERT_TRUE(P.AlleBereit());
    P.Los();
    QList<int> Nummern;
    QStringList Sonstiges;
    for (const QStringList& Antworten : P.Beenden())
        for (const QString& z : Antworten) {
            if (z.startsWith(u"NUMMER %1-"_s.arg(Jahr)))
                Nummern << z.section(u'-', 1).toInt();
            else
                Sonstiges << z;
        }
    EXPECT_TRUE(Sonstiges.isEmpty()) << Sonstiges.join(u'\n').toStdString();
    std::sort(Nummern.begin(), Nummern.end());
    QList<int> Erwartet;
    for (int n = 6; n < 6 + 2 * JePlatz; ++n)
        Erwartet << n;
    EXPECT_EQ(Nummern, Erwartet);
    // What the windows showed is what is stored.
    EXPECT_EQ(queryRows(db->connection(), uR"(SELECT COUNT(*), COUNT(DISTINCT "WSA_EigeneAuftragsNr"),
        COUNT(DISTINCT "WSA_Kunde_Name") FROM AUFTRAG WHERE "WSA_ID" <> 1)"_s),
              QStringList{u"%1|%1|%1"_s.arg(2 * JePlatz)});
}

} // namespace
} // namespace korv::test
