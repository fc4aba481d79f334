// Test helper of the conversion and bulk-change tests, and of the rental invoice, trip and fuel
// log tests, which choose their own tables: a database with tables of the dictionary, fixed clock
// and user, settings in memory, and rows written and read by field name.
#pragma once

#include "core/Datenfelder.h"
#include "core/Datum.h"
#include "core/EinstellungsZugriff.h"
#include "database/business/Belegnummern.h"
#include "database/datenfenster/Datensatzschreiben.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/tests/sql_testschema.h"
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/Statement.h"

#include <QDate>
#include <gtest/gtest.h>

namespace korv::test {

using TFelder = QList<QPair<QString, QVariant>>;

// One row written by field name with bound values.
inline void ZeileEinfuegen(TestDatabase& db, const QString& Tabelle, const TFelder& Felder)
{
    QStringList Namen, Marken;
    for (const auto& f : Felder) {
        Namen << QStringLiteral("\"%1\"").arg(f.first);
        Marken << QStringLiteral("?");
    }
    data::Statement s(db.connection(), QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                           .arg(Tabelle, Namen.join(u','), Marken.join(u',')));
    for (int i = 0; i < Felder.size(); ++i)
        s.setValue(i, Felder[i].second);
    s.execute();
}

// Embedded, unless a test over both ways of reaching the database chooses the server.
class UmwandlungTest : public ::testing::Test {
protected:
    virtual TestDatabase::Mode Modus() const { return TestDatabase::Mode::Embedded; }
    // The tables the tests of a fixture work on.
    virtual QStringList Tabellen() const
    {
        return {QStringLiteral("ANGEBOT"),        QStringLiteral("ANGEBOTARBEITEN"), QStringLiteral("ANGEBOTMATERIAL"),
                QStringLiteral("AUFTRAG"),        QStringLiteral("AUFTRAGARBEITEN"), QStringLiteral("AUFTRAGMATERIAL"),
                QStringLiteral("DEBRECHHEAD"),    QStringLiteral("DEBRECHLINE"),     QStringLiteral("DEBRECHARBEITEN"),
                QStringLiteral("ARTIKEL"),        QStringLiteral("TAGESGESCHAEFT")};
    }
    void SetUp() override
    {
        if (Modus() == TestDatabase::Mode::Server && !TestDatabase::serverAvailable())
            GTEST_SKIP() << "KORVANTIS_TEST_SERVER nicht gesetzt";
        FeldRecordsErzeugen();
        db_ = std::make_unique<TestDatabase>(Modus());
        TabellenAnlegen(*db_, Tabellen());
        SQLDatenbankSetzen(&db_->connection());
        EinstellungsZugriff::InstanzSetzen(&einstellungen_);
        Heute = DatumZuTagNummer(QDate(2026, 5, 10));
        const double Jetzt = Heute + 0.4;
        SQLUmgebung.Jetzt = [Jetzt] { return Jetzt; };
        SQLUmgebung.Benutzer = [] { return QStringLiteral("werkstatt"); };
    }
    void TearDown() override
    {
        NachSchluesselVergabeHook = nullptr;
        SQLUmgebung = {};
        EinstellungsZugriff::InstanzSetzen(nullptr);
        SQLDatenbankSetzen(nullptr);
        db_.reset();
    }

    void Einfuegen(const QString& Tabelle, const TFelder& Felder) { ZeileEinfuegen(*db_, Tabelle, Felder); }
    // The value of a field of the one row that the condition selects.
    QVariant Wert(const QString& Tabelle, const QString& Feld, const QString& Bedingung)
    {
        return db_->connection().selectValue(
            QStringLiteral("SELECT \"%1\" FROM %2 WHERE %3").arg(Feld, Tabelle, Bedingung));
    }
    int Anzahl(const QString& Tabelle, const QString& Bedingung = QStringLiteral("1 = 1"))
    {
        return db_->connection()
            .selectValue(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(Tabelle, Bedingung))
            .toInt();
    }
    void Format(const QString& Schluessel, const QString& Wert)
    {
        einstellungen_.Schreiben(BereichBasis, Schluessel, Wert);
    }

    std::unique_ptr<TestDatabase> db_;
    EinstellungenImSpeicher einstellungen_;
    int Heute = 0;
};

} // namespace korv::test
