/*
 * Puts a database file into a temporary folder, new or copied from a template, and holds one
 * connection to it. The constructor settles path and parameters first, then makes the file, then
 * connects, since each step needs the one before. Server mode takes its host from the environment.
 */
#include "tests/support/TestDatabase.h"

#include "platform/data/DbError.h"
#include "tests/support/DatenbankVorlage.h"

#include <QFile>
#include <QRegularExpression>

namespace korv::test {

TestDatabase::TestDatabase(Mode mode, const QString& fileName, const QString& vorlage)
    : mode_(mode)
{
    if (!dir_.isValid())
        throw korv::data::DbError(QStringLiteral("Kein temporärer Ordner für die Testdatenbank."));
    file_ = dir_.filePath(fileName);
    if (mode == Mode::Server)
        params_ = serverParams(file_);
    else
        params_.database = file_;
    if (vorlage.isEmpty()) {
        korv::data::Connection::createDatabase(params_);
    } else {
        // The copy is made at file level, before this object's connection opens the file.
        if (!VorlageKopieren(vorlage, file_))
            throw korv::data::DbError(QStringLiteral("Die Vorlage %1 kann nicht kopiert werden.").arg(vorlage));
    }
    connection_ = std::make_unique<korv::data::Connection>();
    connection_->setParams(params_);
    connection_->open();
}

TestDatabase::~TestDatabase()
{
    // Destroys the connection before dir_ removes the folder holding its file.
    connection_.reset();
}

void TestDatabase::exec(const QString& sql)
{
    connection_->execute(sql);
}

void TestDatabase::exec(const QStringList& statements)
{
    for (const QString& s : statements)
        exec(s);
}

QString TestDatabase::serverHost()
{
    return qEnvironmentVariable("KORVANTIS_TEST_SERVER").trimmed();
}

QString TestDatabase::serverPassword()
{
    const QString fromEnv = qEnvironmentVariable("KORVANTIS_TEST_SERVER_PASSWORD");
    // A variable set to an empty text counts as unset.
    if (!fromEnv.isEmpty())
        return fromEnv;
    QFile f(QStringLiteral("/etc/firebird/3.0/SYSDBA.password"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Quotes are optional: ISC_PASSWORD="abc" and ISC_PASSWORD=abc both capture abc. A line
    // starting with # does not match.
    static const QRegularExpression line(QStringLiteral("^\\s*ISC_PASSWORD\\s*=\\s*\"?([^\"\\s]*)\"?"));
    while (!f.atEnd()) {
        const auto m = line.match(QString::fromUtf8(f.readLine()));
        if (m.hasMatch())
            return m.captured(1);
    }
    // Empty makes serverAvailable() false.
    return {};
}

bool TestDatabase::serverAvailable()
{
    return !serverHost().isEmpty() && !serverPassword().isEmpty();
}

korv::data::ConnectionParams TestDatabase::serverParams(const QString& file)
{
    korv::data::ConnectionParams p;
    // Host db1 and file /tmp/a.fdb give db1:/tmp/a.fdb.
    p.database = serverHost() + ":" + file;
    p.user = QStringLiteral("SYSDBA");
    p.password = serverPassword();
    return p;
}

} // namespace korv::test
