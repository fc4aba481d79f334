// Eight workstations entering invoices and quotes in their windows at the same moment over the
// server: every document is saved with its own number, no number twice and none left out, and no
// workstation is told anything. The change mark every save writes for its window is the row all of
// them meet at; it must never turn a saved document into a message that nothing was saved.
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

TEST(AenderungsmarkeServer, AchtArbeitsplaetzeSpeichernBelegeOhneMeldungUndOhneLuecke)
{
    if (!TestDatabase::serverAvailable())
        GTEST_SKIP() << "kein Firebird-Server für Client/Server-Tests eingerichtet";
    std::unique_ptr<TestDatabase> db = SchemaDatenbank(TestDatabase::Mode::Server, u"marken.fdb"_s);
    {
        SQLDatenbankSetzen(&db->connection());
        FeldRecordsErzeugen();
        GlobConfRecordsErzeugen();
        db->exec(uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard")
            VALUES ('voll', 40000, 1900, TRUE))"_s);
        EXPECT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"Basis_WSA_StundensatzBetrag"_s, 60.0, Tdatentyp::r, false));
        for (const auto& [Key, Wert] : {std::pair{u"Basis_WSA_StundensatzUSTBezeichnung"_s, u"voll"_s},
                                        std::pair{u"Basis_Angebot_Zustand"_s, u"angelegt"_s},
                                        std::pair{u"Basis_Angebot_Zustand_Standard"_s, u"angelegt"_s},
                                        std::pair{u"Basis_DebRech_Zustand_Standard"_s, u"angelegt"_s},
                                        std::pair{u"Basis_DebRech_FormShowDSvorHeute"_s, u"alle"_s},
                                        std::pair{u"Basis_Prioritaeten"_s, u"hoch\r\nniedrig"_s},
                                        std::pair{u"Basis_Prioritaet_Standard"_s, u"hoch"_s},
                                        std::pair{SchluesselAngebotsnrFormat, u"Jahr + Nr"_s},
                                        std::pair{SchluesselRGnrFormat, u"Jahr + Nr"_s}})
            EXPECT_TRUE(SQL_update_ConfigAll(u"Basis"_s, Key, Wert, Tdatentyp::s, false));
        SQLDatenbankSetzen(nullptr);
    }

    // A few documents each are enough: all eight start on the same signal, and every save writes
    // the one change mark of its window.
    constexpr int JePlatz = 10;
    constexpr int Plaetze = 8;
    Arbeitsplaetze P;
    for (int i = 0; i < Plaetze; ++i)
        P.Starten(QStringLiteral(KORV_DOKUMENTE_TESTKIND), {u"belege"_s, db->params().database, db->params().password,
                                                            QString::number(JePlatz), u"Platz%1"_s.arg(i)});
    ASSERT_TRUE(P.AlleBereit());
    P.Los();
    const QString Jahr = QString::number(QDate::currentDate().year()) + u"-"_s;
    QList<int> Rechnungen, Angebote;
    QStringList Sonstiges;
    for (const QStringList& Antworten : P.Beenden())
        for (const QString& z : Antworten) {
            if (z.startsWith(u"RECHNUNG "_s + Jahr))
                Rechnungen << z.mid(9 + Jahr.size()).toInt();
            else if (z.startsWith(u"ANGEBOT "_s + Jahr))
                Angebote << z.mid(8 + Jahr.size()).toInt();
            else
                Sonstiges << z;
        }
    EXPECT_TRUE(Sonstiges.isEmpty()) << Sonstiges.join(u'\n').toStdString();
    QList<int> Erwartet;
    for (int n = 1; n <= Plaetze * JePlatz; ++n)
        Erwartet << n;
    std::sort(Rechnungen.begin(), Rechnungen.end());
    std::sort(Angebote.begin(), Angebote.end());
    EXPECT_EQ(Rechnungen, Erwartet);
    EXPECT_EQ(Angebote, Erwartet);
    // What the windows showed is what is stored, each document once.
    const QString Anzahl = u"%1|%1|%1"_s.arg(Plaetze * JePlatz);
    EXPECT_EQ(queryRows(db->connection(), uR"(SELECT COUNT(*), COUNT(DISTINCT "DRH_EigeneRgNr"),
        COUNT(DISTINCT "DRH_Kunde_Name2") FROM DEBRECHHEAD)"_s),
              QStringList{Anzahl});
    EXPECT_EQ(queryRows(db->connection(), uR"(SELECT COUNT(*), COUNT(DISTINCT "ANG_EigeneNr"),
        COUNT(DISTINCT "ANG_Kunde_Name") FROM ANGEBOT)"_s),
              QStringList{Anzahl});
    // Each window's change mark is there for the other workstations.
    EXPECT_EQ(queryRows(db->connection(), uR"(SELECT "CLC_Fenster" FROM CONFIGLASTCHANGE ORDER BY 1)"_s),
              (QStringList{u"FDebRech"_s, u"F_Angebot"_s}));
}

} // namespace
} // namespace korv::test
