// The upgrade as the first start meets it: a database without any table is set up without a
// copy of nothing and told once; an existing database is copied first, and when that copy fails
// the user decides whether the upgrade goes on; every statement is logged once. A version that
// cannot be read from a damaged settings table is damage: nothing is copied, asked or changed.
#include "database/tests/schema_fixture.h"
#include "core/Programm.h"

#include "core/Log.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QtEndian>

using namespace korv;
using korv::test::SchemaTest;
using ui::DialogButton;
using ui::ScriptedDialogs;

namespace {

QString HeutigesLog()
{
    QFile f(LogDateiName());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST_F(SchemaTest, NeueDatenbankOhneKopieUndOhneSicherungsordnerWarnung)
{
    // The program's own backup routine, no backup folder set: for an empty database it is not
    // called at all, so neither its warning nor a copy appears.
    DBupdateHooks.DatenbankKopieSichern = nullptr;
    ScriptedDialogs dialoge;
    EXPECT_EQ(upgrade(), QString());
    ASSERT_EQ(dialoge.asked().size(), 1);
    EXPECT_EQ(dialoge.asked()[0].text, QStringLiteral("Die Datenbank war leer und wurde neu eingerichtet."));
    EXPECT_EQ(dialoge.unforeseen(), 0);
    EXPECT_EQ(tabellen().size(), 68);
    EXPECT_EQ(DBVersionLesen(), QStringLiteral("2.0.0.0"));
    EXPECT_TRUE(QDir(db_->folder()).entryList({"*_Backup_*"}).isEmpty());
}

TEST_F(SchemaTest, BestehendeDatenbankWirdZuerstKopiert)
{
    exec({TabelleErzeugenSQL("FELGEN", "FELGEN"), "INSERT INTO FELGEN (\"FLG_ID\") VALUES (1)"});
    ScriptedDialogs dialoge;
    upgrade();
    EXPECT_EQ(kopien_, 1);
    // The success message is the main frame's (none here).
    ASSERT_EQ(dialoge.asked().size(), 2);
    EXPECT_EQ(dialoge.asked()[0].text, QStringLiteral("Ihre Datenbank wird jetzt aktualisiert. (Prüfung bei Programmstart)"));
    EXPECT_TRUE(dialoge.asked()[1].text.startsWith(QStringLiteral("Zunächst wird eine Kopie der bisherigen Datenbank angelegt.")));
    EXPECT_EQ(DBVersionLesen(), QStringLiteral("2.0.0.0"));
    EXPECT_EQ(rows("SELECT \"FLG_ID\" FROM FELGEN"), QStringList{"1"});
}

TEST_F(SchemaTest, MisslungeneKopieFragtObDasUpdateWeitergeht)
{
    const struct {
        const char* Fall;
        DialogButton Antwort;
        bool Weiter;
    } Faelle[] = {
        {"Nein: nichts wird geändert", DialogButton::No, false},
        {"Ja: das Update läuft ohne Kopie", DialogButton::Yes, true},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        TearDown();
        SetUp();
        DBupdateHooks.DatenbankKopieSichern = [] { return QStringLiteral("DB Kopie misslungen"); };
        exec({TabelleErzeugenSQL("CONFIGALL", "CONFIGALL")});
        setDbVersion("1.0.0.0");

        ScriptedDialogs dialoge;
        dialoge.answer(c.Antwort);
        // Declined, the answer tells the start that the database stays in its earlier layout.
        EXPECT_EQ(upgrade(), c.Weiter ? QString() : DBupdateNichtDurchgefuehrt);
        ASSERT_GE(dialoge.asked().size(), 3);
        const auto& Frage = dialoge.asked()[2];
        EXPECT_EQ(Frage.text, QStringLiteral("Die Kopie der Datenbank konnte nicht angelegt werden.\r\nSoll das Update "
                                             "der Datenbank trotzdem, ohne Kopie, durchgeführt werden?"));
        EXPECT_EQ(Frage.buttons, DialogButton::Yes | DialogButton::No);
        EXPECT_EQ(Frage.defaultButton, DialogButton::No);
        EXPECT_EQ(dialoge.asked().size(), 3);
        if (c.Weiter) {
            EXPECT_EQ(DBVersionLesen(), QStringLiteral("2.0.0.0"));
            EXPECT_EQ(tabellen().size(), 68);
        } else {
            EXPECT_EQ(DBVersionLesen(), QStringLiteral("1.0.0.0"));
            EXPECT_EQ(data::tableNames(conn()), QStringList{"CONFIGALL"});
        }
    }
}

TEST_F(SchemaTest, JedeAnweisungStehtEinmalImLog)
{
    Programm().Log.GlobalLogLevel = 0; // every line
    ScriptedDialogs dialoge;
    upgrade();
    const QString Log = HeutigesLog();
    ASSERT_FALSE(Log.isEmpty());
    static const QRegularExpression Create(QStringLiteral("CREATE TABLE \"([A-Z_0-9]+)\" \\([^\\r\\n]*;"));
    QMap<QString, int> Anzahl;
    for (auto it = Create.globalMatch(Log); it.hasNext();)
        ++Anzahl[it.next().captured(0)];
    EXPECT_EQ(Anzahl.size(), 68);
    for (auto it = Anzahl.cbegin(); it != Anzahl.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key().toStdString();
}

TEST_F(SchemaTest, UnlesbareVersionIstBeschaedigungUndKeinUpdate)
{
    exec({TabelleErzeugenSQL("CONFIGALL", "CONFIGALL")});
    setDbVersion("1.0.0.0");
    const QStringList Nummer = rows("SELECT RDB$RELATION_ID FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'CONFIGALL'");
    ASSERT_EQ(Nummer.size(), 1);
    conn().close();
    {
        // Every data page of the table (its relation number at byte 20) is given another page
        // type: the engine then refuses to read its rows, as it does a page a failed write left.
        constexpr qint64 Seite = 8192;
        QFile f(db_->filePath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray d = f.readAll();
        int getroffen = 0;
        for (qint64 nr = 0; nr < d.size() / Seite; ++nr) {
            char* p = d.data() + nr * Seite;
            if (p[0] == 5 && qFromLittleEndian<quint16>(p + 20) == Nummer[0].toUInt()) {
                p[0] = 7;
                ++getroffen;
            }
        }
        ASSERT_GE(getroffen, 1);
        f.seek(0);
        ASSERT_EQ(f.write(d), d.size());
    }
    conn().open();

    ScriptedDialogs dialoge;
    EXPECT_EQ(upgrade(), DBupdateDatenbankBeschaedigt);
    ASSERT_EQ(dialoge.asked().size(), 1);
    EXPECT_TRUE(dialoge.asked()[0].text.startsWith(
        QStringLiteral("Die Datenbank %1 ist beschädigt und kann nicht geöffnet werden.").arg(db_->filePath())))
        << dialoge.asked()[0].text.toStdString();
    EXPECT_TRUE(dialoge.asked()[0].text.contains(QStringLiteral("aus der letzten Sicherung wieder her")));
    EXPECT_EQ(dialoge.unforeseen(), 0);
    EXPECT_EQ(kopien_, 0);
    EXPECT_EQ(data::tableNames(conn()), QStringList{"CONFIGALL"});
}

} // namespace
