// A small rental database for the logistics, add-on and calendar tests: the rental tables made
// from the dictionary, and helpers that write rows as the windows would have stored them.
#pragma once

#include "core/Datenfelder.h"
#include "database/sql/SQLAbfragen.h"
#include "database/tests/sql_testschema.h"
#include "platform/data/Dataset.h"

#include <gtest/gtest.h>

#include <memory>

namespace korv::test {

// Gives a test suite its own rental database and the helpers that fill it. The suite setup builds
// the field records, opens the database and creates the tables; the suite teardown destroys it.
// Around each test the SQL layer's current connection is set to this database and then back to
// null, while the row helpers go straight to the connection through Schreiben and so also work
// during suite setup. Rows stay until something deletes them, so tests of one suite share data and
// need distinct order numbers or a call of Leeren.
class MietFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The field records must exist before TabellenAnlegen runs, because the tables are created
        // from them.
        FeldRecordsErzeugen();
        db() = std::make_unique<TestDatabase>();
        TabellenAnlegen(*db(), {QStringLiteral("MIETOBJEKT"), QStringLiteral("MIETOBJEKTSERNR"),
                                QStringLiteral("MIETHEAD"), QStringLiteral("MIETLINE"),
                                QStringLiteral("MIETOBJEKTZUSATZOBJEKTE"), QStringLiteral("MIETOBJEKTZUSATZPL"),
                                QStringLiteral("EINSATZSTELLEN"), QStringLiteral("EINSATZLOGISTIK"),
                                QStringLiteral("EINSATZSTELLENSTANDARD")});
    }
    static void TearDownTestSuite() { db().reset(); }
    void SetUp() override { SQLDatenbankSetzen(&db()->connection()); }
    // Runs before the suite teardown, so the SQL layer holds no pointer to the connection once the
    // database is destroyed.
    void TearDown() override { SQLDatenbankSetzen(nullptr); }
    static std::unique_ptr<TestDatabase>& db()
    {
        // One instance serves all suites derived from this class. That works because suites in a
        // process run one after another, and each creates the database at its start and releases
        // it at its end.
        static std::unique_ptr<TestDatabase> instance;
        return instance;
    }

    // One statement with bound values.
    static void Schreiben(const QString& SQL, const QVariantList& Werte)
    {
        data::Dataset q(&db()->connection());
        q.setSql(SQL);
        // The values are positional: the first belongs to the first question mark, so a list must
        // keep the column order of its statement.
        q.setParams(Werte);
        q.execute();
    }

    // Filled by brace lists, so the member order is part of the interface; the members with
    // defaults stand last and can be left off.
    struct Objekt {
        int ID;
        int Gruppe; // 0: none
        bool IstGruppe;
        const char* Bezeichnung;
        const char* Kurz;
        int Anzahl;
        int Platz = 0;
        const char* Preislinie = "";
        bool Inaktiv = false;
    };
    static void Objekte(std::initializer_list<Objekt> Liste)
    {
        // A group of 0 is written as NULL, not as 0: {11, 10, ...} stores parent 10, {20, 0, ...}
        // stores none.
        for (const Objekt& o : Liste)
            Schreiben(QStringLiteral("INSERT INTO MIETOBJEKT (\"MIO_ID\", \"MIO_In_GruppeID\", \"MIO_Gruppe\", "
                                     "\"MIO_Bezeichnung\", \"MIO_Kurztext\", \"MIO_Anzahl\", \"MIO_Platzverbrauch\", "
                                     "\"MIO_Preislinie\", \"MIO_inaktiv\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {o.ID, o.Gruppe > 0 ? QVariant(o.Gruppe) : QVariant(), o.IstGruppe, QString::fromUtf8(o.Bezeichnung),
                       QString::fromUtf8(o.Kurz), o.Anzahl, o.Platz, QString::fromUtf8(o.Preislinie), o.Inaktiv});
    }

    struct Kopf {
        int ID;
        int Start;
        int Ziel;
        const char* Zustand = "offen";
        const char* Bereich = "";
        const char* StartOrt = "";
        const char* ZielOrt = "";
        // With 0 the start day is stored instead, so a case gives this only when creation and
        // rental day must differ. A fraction is the time of day.
        double Angelegt = 0;
        // Stays an empty value unless a test agrees a number of loads, which keeps "nothing
        // agreed" apart from a number.
        QVariant Vereinbart = {};
        const char* Standardtour = "";
    };
    static void Auftrag(const Kopf& k)
    {
        Schreiben(QStringLiteral("INSERT INTO MIETHEAD (\"MIH_ID\", \"MIH_Start_Datum_Zahl\", \"MIH_Ziel_Datum_Zahl\", "
                                 "\"MIH_Zustand\", \"MIH_Bereich\", \"MIH_Start_Ort\", \"MIH_Ziel_Ort\", "
                                 "\"MIH_created_DT\", \"MIH_Anzahl_Fuhren_vereinbart\", \"MIH_Standardtour\") "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {k.ID, k.Start, k.Ziel, QString::fromUtf8(k.Zustand), QString::fromUtf8(k.Bereich),
                   QString::fromUtf8(k.StartOrt), QString::fromUtf8(k.ZielOrt), k.Angelegt > 0 ? k.Angelegt : k.Start,
                   k.Vereinbart, QString::fromUtf8(k.Standardtour)});
    }
    // Leaves MIL_ZusatzObjektMengen unset; filling that column is the work of the add-on rules.
    static void Zeile(int Auftrag, int Zeile, int Objekt, int Anzahl, const char* Preislinie = "")
    {
        Schreiben(QStringLiteral("INSERT INTO MIETLINE (\"MIL_Head_ID\", \"MIL_Zeile\", \"MIL_Objekt_ID\", "
                                 "\"MIL_Anzahl\", \"MIL_Preislinie_Text\") VALUES (?, ?, ?, ?, ?)"),
                  {Auftrag, Zeile, Objekt, Anzahl, QString::fromUtf8(Preislinie)});
    }
    // Table names cannot be bound as values, so they are joined into the statement; pass fixed
    // names only.
    static void Leeren(const QStringList& Tabellen)
    {
        for (const QString& t : Tabellen)
            db()->exec(QStringLiteral("DELETE FROM ") + t);
    }
};

} // namespace korv::test
