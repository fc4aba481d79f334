// Test fixture of the report layout and the PDF copies: a fresh database with the whole schema,
// the SQL layer on it and the setting bindings built. Settings are stored in CONFIGALL and read
// back the way the program reads them at start-up, which also fills the company record.
#pragma once

#include "core/Datenfelder.h"
#include "core/Programm.h"
#include "core/FirmenDaten.h"
#include "core/Log.h"
#include "database/schema/DBupdate.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/dialog/DialogService.h"
#include "database/tests/schema_vorlage.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace korv::test {

class ReportDatenbankTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FeldRecordsErzeugen();
        ASSERT_NO_THROW(db_ = SchemaDatenbank());
        SQLDatenbankSetzen(&db_->connection());
        DatenOrdnerLokal = db_->folder();
        GlobConfRecordsErzeugen();
        Programm().FirmenDaten = {};
    }
    void TearDown() override
    {
        Programm().FirmenDaten = {};
        GlobConfRec.clear();
        SQLDatenbankSetzen(nullptr);
        DatenOrdnerLokal.clear();
        db_.reset();
    }

    // Stores global settings (area "Basis") in the type of their binding, then reads all global
    // settings as the start-up does.
    void Einstellen(std::initializer_list<std::pair<const char*, QString>> Werte)
    {
        for (const auto& [Key, Wert] : Werte) {
            const int i = EinRecIndex(QStringLiteral("Basis"), QString::fromUtf8(Key));
            ASSERT_GE(i, 0) << Key;
            ASSERT_TRUE(SQL_update_ConfigAll(QStringLiteral("Basis"), QString::fromUtf8(Key), Wert,
                                             GlobConfRec[i].WertTyp, false))
                << Key;
        }
        GlobaleConfigsLesen();
    }

    std::unique_ptr<TestDatabase> db_;
    ui::ScriptedDialogs dialogs_;
};

} // namespace korv::test
