// Test helper of the daily-business tests: a database with the cases, orders, articles, suppliers,
// contacts and texts of the dictionary, settings in memory and a fixed shop; rows written by field
// name with bound values.
#pragma once

#include "core/Datenfelder.h"
#include "core/EinstellungsZugriff.h"
#include "core/Programm.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/tests/sql_testschema.h"
#include "database/tests/umwandlung_fixture.h"
#include "platform/data/Connection.h"
#include "platform/data/Statement.h"

#include <gtest/gtest.h>

namespace korv::test {

// Gives each test a new database with empty tables and points the program's global state at it:
// the SQL layer, the settings, the clock, the user and the shop data. Derived fixtures call this
// SetUp first and then add rows through Einfuegen and settings through Setzen. TearDown undoes the
// globals before the database goes, so nothing leaks into the next test.
class TagesgeschaeftTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FeldRecordsErzeugen();
        db_ = std::make_unique<TestDatabase>();
        TabellenAnlegen(*db_, {QStringLiteral("TAGESGESCHAEFT"), QStringLiteral("AUFTRAG"),
                               QStringLiteral("AUFTRAGMATERIAL"), QStringLiteral("ARTIKEL"),
                               QStringLiteral("ARTIKELVK"), QStringLiteral("ARTIKELEK"),
                               QStringLiteral("LIEFERANT"), QStringLiteral("KONTAKTE"),
                               QStringLiteral("TEXTE"), QStringLiteral("UMSATZSTEUER"),
                               QStringLiteral("MITARBEITER")});
        SQLDatenbankSetzen(&db_->connection());
        EinstellungsZugriff::InstanzSetzen(&einstellungen_);
        // The clock stands still at day 46000, noon, so a stamp taken from it can be told apart
        // from stored values such as 45000.5.
        SQLUmgebung.Jetzt = [] { return 46000.5; };
        SQLUmgebung.Benutzer = [] { return QStringLiteral("theke"); };
        // The shop data belongs to the whole program, so it is kept here and put back in TearDown.
        firma_ = Programm().FirmenDaten;
        TFirmenDaten& f = Programm().FirmenDaten;
        f = {};
        f.Firma_Name1 = QStringLiteral("Radhaus Adler");
        f.Firma_Adresse1 = QStringLiteral("Hauptstr. 1");
        f.Firma_PLZ = QStringLiteral("79098");
        f.Firma_Ort = QStringLiteral("Freiburg");
    }
    void TearDown() override
    {
        Programm().FirmenDaten = firma_;
        SQLUmgebung = {};
        EinstellungsZugriff::InstanzSetzen(nullptr);
        // The SQL layer holds a plain pointer to the connection and must let go of it before db_
        // is destroyed.
        SQLDatenbankSetzen(nullptr);
        db_.reset();
    }

    void Einfuegen(const QString& Tabelle, const TFelder& Felder) { ZeileEinfuegen(*db_, Tabelle, Felder); }
    // The value of a field of one case.
    QVariant Wert(qint64 ID, const QString& Feld)
    {
        // A column name cannot be bound, so it is set into the text; the ID is bound.
        data::Statement s(db_->connection(),
                          QStringLiteral("SELECT \"%1\" FROM TAGESGESCHAEFT WHERE \"TG_ID\" = ?").arg(Feld));
        s.setValue(0, ID);
        s.openCursor();
        // A missing row yields an invalid QVariant, whose isNull() is true just as for a NULL
        // field.
        const QVariant v = s.fetch() ? s.value(0) : QVariant();
        s.closeCursor();
        return v;
    }
    int AnzahlFaelle()
    {
        return db_->connection().selectValue(QStringLiteral("SELECT COUNT(*) FROM TAGESGESCHAEFT")).toInt();
    }
    void Setzen(const QString& Key, const QString& Wert) { einstellungen_.Schreiben(BereichBasis, Key, Wert); }

    std::unique_ptr<TestDatabase> db_;
    EinstellungenImSpeicher einstellungen_;
    TFirmenDaten firma_;
};

} // namespace korv::test
