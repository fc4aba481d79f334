// One embedded database with the whole schema for a test suite, set as the SQL layer's
// connection; the dialogs are scripted and the user settings (CONFIGUSER) emptied per test.
#pragma once

#include "core/Benutzerrechte.h"
#include "core/Programm.h"
#include "core/Datenfelder.h"
#include "core/ProgFuncs.h"
#include "core/Versionen.h"
#include "database/schema/DBupdate.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/ui/DialogService.h"
#include "shell/ShellEinstellungen.h"
#include "database/tests/schema_vorlage.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

namespace korv::test {

class SchemaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_NO_THROW(datenbank() = SchemaDatenbank());
        SQLDatenbankSetzen(&datenbank()->connection());
        FeldRecordsErzeugen();
        ProgFuncRecordsErzeugen();
        // The schema of this program version: a frame's first display finds nothing to upgrade.
        ASSERT_TRUE(DBVersionSchreiben(ProgrammVersion()));
    }
    static void TearDownTestSuite()
    {
        SQLDatenbankSetzen(nullptr);
        datenbank().reset();
    }
    void SetUp() override
    {
        SQLDatenbankSetzen(&datenbank()->connection());
        UserEinstellungenLeeren();
        Programm().Rechte.UserRightsListe.clear();
        Programm().Rechte.BenutzerrechteUnbekannt = false;
        dialoge = std::make_unique<ui::ScriptedDialogs>();
    }
    void TearDown() override
    {
        Programm().Rechte.UserRightsListe.clear();
        dialoge.reset();
    }
    static TestDatabase& db() { return *datenbank(); }
    // Forgets every user setting: the next window starts as on a new workstation.
    static void UserEinstellungenLeeren() { db().exec(QStringLiteral(R"(DELETE FROM "CONFIGUSER")")); }
    QStringList Meldungen() const
    {
        QStringList t;
        for (const auto& q : dialoge->asked())
            t << q.text.trimmed();
        return t;
    }

    std::unique_ptr<ui::ScriptedDialogs> dialoge;

private:
    static std::unique_ptr<TestDatabase>& datenbank()
    {
        static std::unique_ptr<TestDatabase> d;
        return d;
    }
};

} // namespace korv::test
