// Two workstations booking the last free bike for the same day over the server, each in its own
// rental order: both have chosen the bike and the quantity (the free quantity showed one, so no
// question came), then both save at the same moment. With "Verfügbarkeit beachten" on one line is
// saved and the other refused with the message; with it off both are saved, as the free quantity
// is only advice then.
#include "core/Datenfelder.h"
#include "core/Datum.h"
#include "core/Meldungen.h"
#include "database/queries/MietlogistikZusatzAbfragen.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/tests/query_rows.h"
#include "database/tests/schema_vorlage.h"
#include "tests/support/Arbeitsplaetze.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

TEST(MietbuchungServer, LetztesFreiesObjektWirdMitPruefungNurEinmalGebucht)
{
    if (!TestDatabase::serverAvailable())
        GTEST_SKIP() << "kein Firebird-Server für Client/Server-Tests eingerichtet";
    std::unique_ptr<TestDatabase> db = SchemaDatenbank(TestDatabase::Mode::Server, u"miete.fdb"_s);
    const int Morgen = DatumZuTagNummer(QDate::currentDate()) + 1;
    // Two bikes, one of them rented tomorrow by order 106: one is free for orders 110 and 111.
    db->exec(QStringList{
        uR"(INSERT INTO MIETPREISLINIEN ("MPL_Text", "MPL_Festpreis") VALUES ('Tagesrad', FALSE))"_s,
        uR"(INSERT INTO MIETPREISLINIENDETAILS ("MPLdetails_Text", "MPLdetails_Zeile", "MPLdetails_AbDatum", "MPLdetails_Einheit", "MPLdetails_ab_Einheit", "MPLdetails_Preis")
            VALUES ('Tagesrad', 1, %1, 'Tag', 1, 15))"_s.arg(Morgen - 400),
        uR"(INSERT INTO MIETOBJEKT ("MIO_ID", "MIO_Bezeichnung", "MIO_Kurztext", "MIO_Anzahl", "MIO_Preislinie")
            VALUES (1, 'Trekkingrad', 'TR', 2, 'Tagesrad'))"_s,
        uR"(INSERT INTO MIETHEAD ("MIH_ID", "MIH_Zustand", "MIH_Tour_Typ", "MIH_Start_Datum_Zahl", "MIH_Ziel_Datum_Zahl", "MIH_Kunde_Name")
            VALUES (106, 'angelegt', 'Auftrag', %1, %1, 'Fink'))"_s.arg(Morgen),
        uR"(INSERT INTO MIETHEAD ("MIH_ID", "MIH_Zustand", "MIH_Tour_Typ", "MIH_Start_Datum_Zahl", "MIH_Ziel_Datum_Zahl", "MIH_Kunde_Name")
            VALUES (110, 'angelegt', 'Auftrag', %1, %1, 'Gerber'))"_s.arg(Morgen),
        uR"(INSERT INTO MIETHEAD ("MIH_ID", "MIH_Zustand", "MIH_Tour_Typ", "MIH_Start_Datum_Zahl", "MIH_Ziel_Datum_Zahl", "MIH_Kunde_Name")
            VALUES (111, 'angelegt', 'Auftrag', %1, %1, 'Hahn'))"_s.arg(Morgen),
        uR"(INSERT INTO MIETLINE ("MIL_Head_ID", "MIL_Zeile", "MIL_Objekt_ID", "MIL_Anzahl", "MIL_Preislinie_Text") VALUES (106, 1, 1, 1, 'Tagesrad'))"_s});

    auto Einstellen = [&](bool Beachten) {
        SQLDatenbankSetzen(&db->connection());
        FeldRecordsErzeugen();
        GlobConfRecordsErzeugen();
        for (const auto& [Key, Wert] :
             {std::pair{u"Basis_Verleih_TourTypen"_s, u"(Anfrage)\r\nAuftrag"_s},
              std::pair{u"Basis_Verleih_TourZustand"_s, u"angelegt\r\nbestätigt\r\nGEBUCHT\r\nERLEDIGT\r\nSTORNIERT"_s},
              std::pair{u"Firma_AbkuerzungIntern"_s, u"RV"_s}, std::pair{u"Basis_WSA_DSabHeute"_s, u"2 Wochen"_s}})
            EXPECT_TRUE(SQL_update_ConfigAll(u"Basis"_s, Key, Wert, Tdatentyp::s, false));
        EXPECT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"Basis_Verleih_Verfuegbarkeit_Beachten"_s, Beachten, Tdatentyp::b, false));
        SQLDatenbankSetzen(nullptr);
    };
    const QString Abgelehnt = u"MELDUNG Der Datensatz kann nicht angelegt werden. ("_s
        + MeldungFuellen(MeldungInzwischenGebucht, {u"1"_s, u"0"_s}) + u")"_s;
    const struct {
        bool Beachten;
        QStringList Antworten; // of both workstations, sorted
        const char* Gebucht;   // bikes booked tomorrow by 110 and 111
    } Faelle[] = {
        {true, {u"ABGELEHNT"_s, u"GESPEICHERT"_s, Abgelehnt}, "1"},
        {false, {u"GESPEICHERT"_s, u"GESPEICHERT"_s}, "2"},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Beachten ? "mit Prüfung" : "ohne Prüfung");
        db->exec(u"DELETE FROM MIETLINE WHERE \"MIL_Head_ID\" IN (110, 111)"_s);
        Einstellen(Fall.Beachten);
        Arbeitsplaetze P;
        for (int i = 0; i < 2; ++i)
            P.Starten(QStringLiteral(KORV_MIETE_TESTKIND), {u"zeile"_s, db->params().database, db->params().password,
                                                            QString::number(110 + i), u"Trekkingrad"_s, u"1"_s});
        // Both lines entered (the free quantity checked) before either is saved.
        ASSERT_TRUE(P.AlleBereit());
        P.Los();
        QStringList Antworten;
        for (const QStringList& a : P.Beenden())
            Antworten << a;
        Antworten.sort();
        EXPECT_EQ(Antworten, Fall.Antworten);
        EXPECT_EQ(queryRows(db->connection(), uR"(SELECT COALESCE(SUM("MIL_Anzahl"), 0) FROM MIETLINE
            WHERE "MIL_Head_ID" IN (110, 111) AND "MIL_Objekt_ID" = 1)"_s),
                  QStringList{QString::fromLatin1(Fall.Gebucht)});
    }
}

} // namespace
} // namespace korv::test
