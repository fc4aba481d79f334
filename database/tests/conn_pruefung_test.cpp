// A damaged database file at start: pages of a real database overwritten with garbage or with a
// pattern the engine cannot cope with. The file is checked in a process of its own, so an engine
// that reports damage, loops for ever or crashes there only ends the start with the German
// message; the program's own engine never touches the file.
#include "database/tests/conn_fixture.h"

#include "platform/data/DbError.h"
#include "platform/data/FileCheck.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtEndian>

#include <cstring>
#include <functional>

using namespace korv;
using korv::test::ConnTest;
using korv::test::KeinServerPort;

namespace {

constexpr qint64 SeitenGroesse = 8192;
// Page 3 of a new database is the pointer page of the table that lists every table's pages.
constexpr qint64 ZeigerSeite = 3;
constexpr quint8 SeitentypZeiger = 4;

class ConnPruefung : public ConnTest {
protected:
    void SetUp() override
    {
        ConnTest::SetUp();
        VerbindungsDaten.FirebirdServerPort = KeinServerPort;
    }
    QString Datei() const { return ordner() + "/Korvantis.fdb"; }

    // A small real database: one table with rows and its index.
    void GesundeDatenbank()
    {
        DatenbankAnlegen(Datei(), false);
        data::Connection c;
        data::ConnectionParams p;
        p.database = Datei();
        c.setParams(p);
        c.open();
        c.execute("CREATE TABLE KUNDE (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(40))");
        for (int i = 1; i <= 200; ++i)
            c.execute(QStringLiteral("INSERT INTO KUNDE VALUES (%1, 'Kunde %1')").arg(i));
    }
    QByteArray Lesen()
    {
        QFile f(Datei());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    void Schreiben(const QByteArray& inhalt)
    {
        QFile f(Datei());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(inhalt), inhalt.size());
    }
};

TEST_F(ConnPruefung, BeschaedigteDateiEndetMitMeldungOhneZuHaengen)
{
    enum class Art { Fehler, Zeitlimit };
    struct Fall {
        const char* name;
        std::function<void(QByteArray&)> beschaedigen;
        Art art;
        const char* engineText; // part of the engine's message shown after ours
    };
    const auto seite = [](QByteArray& d, qint64 nr) { return d.data() + nr * SeitenGroesse; };
    const std::vector<Fall> faelle = {
        {"Kopfseite voller Zufallsbytes",
         [&](QByteArray& d) {
             QRandomGenerator zufall(4711);
             for (qint64 i = 0; i < SeitenGroesse; ++i)
                 seite(d, 0)[i] = char(zufall.bounded(256));
         },
         Art::Fehler, "not a valid database"},
        {"Zeigerseite voller Nullen", [&](QByteArray& d) { std::memset(seite(d, ZeigerSeite), 0, SeitenGroesse); },
         Art::Fehler, "wrong page type"},
        {"Kopfseite nennt eine Transaktion ohne Seite",
         [&](QByteArray& d) { qToLittleEndian<qint32>(2000000000, seite(d, 0) + 36); }, Art::Fehler,
         "consistency check"},
        // The pointer page names itself as its successor: the engine walks the chain for ever.
        {"Zeigerseite zeigt auf sich selbst",
         [&](QByteArray& d) { qToLittleEndian<quint32>(quint32(ZeigerSeite), seite(d, ZeigerSeite) + 20); },
         Art::Zeitlimit, ""},
    };
    const int grenze = 5000;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        QFile::remove(Datei());
        GesundeDatenbank();
        QByteArray inhalt = Lesen();
        ASSERT_GT(inhalt.size(), (ZeigerSeite + 1) * SeitenGroesse);
        ASSERT_EQ(quint8(inhalt.at(ZeigerSeite * SeitenGroesse)), SeitentypZeiger);
        f.beschaedigen(inhalt);
        Schreiben(inhalt);

        DatConnStart s = Start();
        s.PruefZeitMs = grenze;
        Einrichten(s);
        ASSERT_TRUE(VerbindungsDaten.IniDatenAusreichend);
        QElapsedTimer uhr;
        uhr.start();
        EXPECT_FALSE(MitDB_Verbinden());
        // The limit ended the check; generous room for a loaded machine, but no hang.
        EXPECT_LT(uhr.elapsed(), grenze + 60000);
        EXPECT_FALSE(FDatConn->FDConn->isConnected());

        const QStringList m = Meldungen();
        ASSERT_EQ(m.size(), 1) << m.join("\n----\n").toStdString();
        const QString grund = f.art == Art::Zeitlimit
            ? QStringLiteral("Das Öffnen wurde nach 5 Sekunden abgebrochen, weil die Datenbank-Engine nicht mehr antwortete.")
            : QStringLiteral("Die Datenbank-Engine meldet beschädigte Daten.");
        const QString erwartet = "Die Datenbank " + Datei() + " ist beschädigt und kann nicht geöffnet werden.\r\n" + grund
            + "\r\n\r\nBitte lassen Sie die Integrität der Datenbank-Datei prüfen und reparieren (Firebird: gfix "
              "-validate -full) oder stellen Sie die Datenbank aus der letzten Sicherung wieder her.\r\n"
              "Das Programm muss deshalb nun beendet werden.";
        EXPECT_TRUE(m[0].startsWith(erwartet)) << m[0].toStdString();
        // The engine's English text only after the German explanation.
        if (f.art == Art::Fehler) {
            EXPECT_TRUE(m[0].contains("\r\n\r\nMeldung der Datenbank-Engine:\r\n") && m[0].contains(f.engineText))
                << m[0].toStdString();
        }
        EXPECT_EQ(dialoge->asked()[0].kind, ui::DialogKind::Information);
    }

    // This process's engine never opened a damaged file: it still opens a sound one at once.
    TearDown();
    SetUp();
    QFile::remove(Datei());
    GesundeDatenbank();
    Einrichten();
    ASSERT_TRUE(MitDB_Verbinden()) << Meldungen().join("|").toStdString();
    EXPECT_EQ(FDatConn->FDConn->selectValue("SELECT COUNT(*) FROM KUNDE").toInt(), 200);
}

// Where the checking program cannot be started, the file is opened unchecked (and that is
// logged) rather than refusing a sound database.
TEST_F(ConnPruefung, OhnePruefprogrammWirdDieDateiUngeprueftGeoeffnet)
{
    GesundeDatenbank();
    DatConnStart s = Start();
    s.PruefProgramm = ordner() + "/gibt-es-nicht";
    Einrichten(s);
    ASSERT_TRUE(MitDB_Verbinden()) << Meldungen().join("|").toStdString();
    EXPECT_TRUE(Meldungen().isEmpty());
}

TEST(ConnPruefprogramm, WirdNebenDemProgrammGefunden)
{
    // No set-up: the program folder is the running executable's, which holds no checker in a
    // test build; a checker beside the main program of a set-up is found there.
    korv::test::TempDir dir;
    const QString pruefer = dir.filePath(QString::fromLatin1(data::kFileCheckProgram));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORV_PRUEFPROGRAMM), pruefer));
    DatConnStart s;
    s.ProgrammPfad = dir.filePath("Korvantis");
    ui::ScriptedDialogs dialoge;
    DatConnErzeugen(s);
    EXPECT_EQ(PruefProgrammFinden(), pruefer);
    DatConnFreigeben();
    DatConnGlobaleZuruecksetzen();
}

} // namespace
