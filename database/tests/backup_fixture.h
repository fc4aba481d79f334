// Shared set-up of the backup tests: a real database as the program's live database (embedded or
// on the loopback server), its folder as database folder, settings in memory, scripted dialogs,
// a fixed clock and a log folder of the test's own.
#pragma once

#include "core/EinstellungsZugriff.h"
#include "core/Log.h"
#include "database/connection/DatConn.h"
#include "database/connection/Datensicherung.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/Connection.h"
#include "platform/dialog/DialogService.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TextAusgabe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace korv::test {

class BackupTest : public ::testing::TestWithParam<TestDatabase::Mode> {
protected:
    void SetUp() override
    {
        if (GetParam() == TestDatabase::Mode::Server && !TestDatabase::serverAvailable())
            GTEST_SKIP() << "KORVANTIS_TEST_SERVER nicht gesetzt";
        db = std::make_unique<TestDatabase>(GetParam(), QStringLiteral("Korvantis.fdb"));
        db->exec({QStringLiteral("CREATE TABLE RAD (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(40), "
                                 "PREIS DOUBLE PRECISION, NOTIZ BLOB SUB_TYPE TEXT, AKTIV BOOLEAN, TAG INTEGER)"),
                  QStringLiteral("CREATE TABLE TEIL (NR INTEGER NOT NULL, RAD_ID INTEGER NOT NULL, "
                                 "BEZ VARCHAR(30), PRIMARY KEY (NR, RAD_ID))")});
        db->exec({QStringLiteral("INSERT INTO RAD VALUES (1, 'Müller & Söhne – €', 1299.99, 'Rahmen ł ß\nzweite Zeile', "
                                 "TRUE, 46000)"),
                  QStringLiteral("INSERT INTO RAD VALUES (2, 'O''Neill', NULL, NULL, FALSE, NULL)"),
                  QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 2000) DO BEGIN "
                                 "INSERT INTO TEIL VALUES (:I, MOD(:I, 2) + 1, 'Teil ' || :I); I = I + 1; END END")});
        DatConnGlobaleZuruecksetzen();
        VerbindungsDaten.DBOrdnerServer = db->folder();
        VerbindungsDaten.DBDateiName = QStringLiteral("Korvantis");
        SQLDatenbankSetzen(&db->connection());
        EinstellungsZugriff::InstanzSetzen(&einstellungen);
        altesLogOrdner_ = DatenOrdnerLokal;
        DatenOrdnerLokal = logOrdner.path();
        SicherungUmgebung.Uhr = [this] { return uhr; };
        SicherungUmgebung.PauseMs = 0;
        dialoge = std::make_unique<ui::ScriptedDialogs>();
    }
    void TearDown() override
    {
        dialoge.reset();
        SicherungUmgebung.Uhr = nullptr;
        SicherungUmgebung.PauseMs = 500;
        EinstellungsZugriff::InstanzSetzen(nullptr);
        SQLDatenbankSetzen(nullptr);
        DatConnGlobaleZuruecksetzen();
        DatenOrdnerLokal = altesLogOrdner_;
        db.reset();
    }

    bool server() const { return GetParam() == TestDatabase::Mode::Server; }

    void Setzen(const QString& schluessel, const QString& wert) { einstellungen.Schreiben(BereichBasis, schluessel, wert); }
    std::optional<QString> Wert(const QString& schluessel) const { return einstellungen.Lesen(BereichBasis, schluessel); }

    // A folder the server may write into as well (the test folders are open to every user).
    QString NeuerOrdner(const QString& name)
    {
        const QString p = db->folder() + u'/' + name;
        QDir().mkpath(p);
        QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                     | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                     | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
        return p;
    }

    data::ConnectionParams ParameterFuer(const QString& datei) const
    {
        if (server())
            return TestDatabase::serverParams(datei);
        data::ConnectionParams p;
        p.database = datei;
        return p;
    }

    // Every row of both tables as one text each, in key order.
    static QStringList Inhalt(data::Connection& c)
    {
        return {c.selectValue(QStringLiteral(
                     "SELECT COUNT(*) || ':' || LIST(ID || '|' || COALESCE(NAME, '~') || '|' || COALESCE(PREIS, '~') || '|' "
                     "|| COALESCE(NOTIZ, '~') || '|' || COALESCE(AKTIV, '~') || '|' || COALESCE(TAG, '~'), ';') "
                     "FROM (SELECT * FROM RAD ORDER BY ID)")).toString(),
                c.selectValue(QStringLiteral("SELECT COUNT(*) || ':' || LIST(NR || '|' || RAD_ID || '|' || BEZ, ';') "
                                             "FROM (SELECT * FROM TEIL ORDER BY NR, RAD_ID)")).toString()};
    }

    // The texts of every message and question, in order, without the blanks that the message
    // templates leave at line ends.
    QStringList Texte() const
    {
        static const QRegularExpression endBlanks(QStringLiteral(" +(\r\n|$)"));
        QStringList t;
        for (const auto& q : dialoge->asked())
            t << QString(q.text).replace(endBlanks, QStringLiteral("\\1"));
        return t;
    }

    // Files whose names begin so, in the folder.
    static QStringList Dateien(const QString& ordner, const QString& muster = QStringLiteral("*"))
    {
        return QDir(ordner).entryList({muster}, QDir::Files | QDir::Hidden, QDir::Name);
    }

    // A server cleans up after a failed restore in its own time.
    void AufServerWarten(const QString& datei) const
    {
        for (int i = 0; i < 50 && server() && QFileInfo::exists(datei); ++i)
            QThread::msleep(100);
    }

    std::unique_ptr<TestDatabase> db;
    EinstellungenImSpeicher einstellungen;
    TempDir logOrdner;
    std::unique_ptr<ui::ScriptedDialogs> dialoge;
    QDateTime uhr = QDateTime(QDate(2026, 12, 24), QTime(9, 15, 2));

private:
    QString altesLogOrdner_;
};

} // namespace korv::test
