// Test fixture of the settings store: a fresh database with the three settings tables made from
// the dictionary, the SQL layer on it, the bindings built and the settings store in the seam.
#pragma once

#include "core/Benutzer.h"
#include "core/Programm.h"
#include "core/EinstellungsZugriff.h"
#include "core/Programmwerte.h"
#include "core/Log.h"
#include "core/Zahlformat.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/EinstellungsSpeicher.h"
#include "database/sql/SQLAbfragen.h"
#include "database/settings/Zustandsfarben.h"
#include "database/tests/sql_testschema.h"
#include "platform/dialog/DialogService.h"

#include <gtest/gtest.h>

namespace korv::test {

class EinstellungsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FeldRecordsErzeugen();
        db_ = std::make_unique<TestDatabase>();
        TabellenAnlegen(*db_, {QStringLiteral("CONFIGALL"), QStringLiteral("CONFIGUSER"), QStringLiteral("CONFIGPRINTER")});
        SQLDatenbankSetzen(&db_->connection());
        DatenOrdnerLokal = log_.path();
        Programm().Log.GlobalLogLevel = 0;
        Programm().Anzeige.ControlbarDarfVerdecktWerden = Programm().Anzeige.CockpitDarfVerdecktWerden = Programm().Anzeige.FormRandUnsichtbar = Programm().Anzeige.CockpitRechts = false;
        Zustandsfarben().PrioFarbenListe.clear();
        GlobConfRecordsErzeugen();
        EinstellungsSpeicherEinsetzen();
    }
    void TearDown() override
    {
        EinstellungsZugriff::InstanzSetzen(nullptr);
        SQLDatenbankSetzen(nullptr);
        GlobConfRec.clear();
        Zustandsfarben().PrioFarbenListe.clear();
        Programm().Log.GlobalLogLevel = 0;
        ProzessFormatSetzen(DeutschesFormat());
        db_.reset();
    }

    // A value straight from the table, NULL as an invalid QVariant.
    QVariant Zelle(const QString& sql) { return db_->connection().selectValue(sql); }
    QVariant CA(const QString& Spalte, const QString& Key, const QString& Bereich = QStringLiteral("Basis"))
    {
        return Zelle(QStringLiteral("SELECT \"%1\" FROM CONFIGALL WHERE \"CA_Key\"='%2' AND \"CA_Bereich\"='%3'")
                         .arg(Spalte, Key, Bereich));
    }
    int Zeilen(const QString& Tabelle)
    {
        return Zelle(QStringLiteral("SELECT COUNT(*) FROM ") + Tabelle).toInt();
    }

    std::unique_ptr<TestDatabase> db_;
    TempDir log_;
    ui::ScriptedDialogs dialoge_;
    const QString ich_ = WindowsUserName(30);
    const QString hier_ = ArbeitsplatzName(30);
};

} // namespace korv::test
