// The installation into a folder: what is copied, asked and told, and that an existing database
// is never replaced, whatever the user answers.
#include "setup/engine/tests/setup_fixture.h"

#include "setup/engine/Dateiliste.h"

#include <QDateTime>

namespace korv::test {
namespace {

using setup::TAntwort;

class Installation : public SetupTest {
protected:
    QString Ziel() const { return Heim + QStringLiteral("/Korvantis"); }

    setup::TInstallationsErgebnis Installieren(setup::TInstallationsAuftrag a, TAufzeichnung& r)
    {
        setup::TSetupLog log(SetupOrdner);
        setup::TInstallation inst(std::move(a), r, log);
        return inst.InstallationDurchfuehren();
    }

    static QString Frage(const QString& Datei, const QString& Erklaerung)
    {
        return QStringLiteral("Soll die vorhandene Datei  ") + Datei + QStringLiteral("  ersetzt werden ? \r") + Erklaerung;
    }
    QString DatenbankMeldung() const
    {
        return QStringLiteral("Vorsichtshalber wird die Datenbank \r") + Paket() + QStringLiteral("/Korvantis.fdb\rNICHT auf das "
               "Zielsystem kopiert, denn dort ist bereits die Datenbank \r") + Ziel() + QStringLiteral("/Korvantis.fdb\r "
               "vorhanden. \r\rFalls Sie die bestehende Datenbank wirklich überschreiben und damit \runwiederbringlich alle "
               "Daten darin verlieren möchten, \rlöschen (oder benennen sie um) Sie sie bitte \"per Hand\" \rund wiederholen "
               "den Update-Vorgang.");
    }
    QString ClientFrage() const
    {
        return QStringLiteral("Sie möchten die Firebird Client-Bibliothek \r") + Paket() + QStringLiteral("/libfbclient.so.2\r"
               "auf das Zielsystem kopieren, obwohl sie dort bereits vorhanden ist. \rDas ist normalerweise ok, in seltenen "
               "Fällen kann es jedoch sein,\rdass es sich um eine andere Version handelt und diese \rdann nicht mehr optimal "
               "mit dem Firebird Datenbankserver kooperiert. \r\rMöchten Sie die Datei trotzdem auf das Zielsystem kopieren?");
    }
};

TEST_F(Installation, NeueInstallationKopiertDasGanzePaket)
{
    PaketAnlegen();
    TAufzeichnung r;
    const auto e = Installieren(Auftrag(Ziel()), r);
    ASSERT_TRUE(e.Installiert);
    EXPECT_TRUE(e.ProgrammVorhanden);
    EXPECT_FALSE(e.ServerVorgesehen);
    EXPECT_TRUE(r.Meldungen.isEmpty()) << r.Meldungen.join(u'|').toStdString();
    EXPECT_TRUE(r.Fragen.isEmpty());
    for (const QString& d : QStringList{"KorvHelp.chm", "Korvantis", "KorvantisDBPruefung", "KorvantisSeitenleser", "KorvantisVersionsManager", "Korvantis.fdb",
                             "Korvantis.ini", "libfbclient.so.2", "firebird.msg", "libib_util.so", "intl/fbintl.conf",
                             "intl/libfbintl.so", "plugins/libEngine12.so", "plugins/.versteckt"})
        EXPECT_EQ(DateiInhalt(Ziel() + u'/' + d), DateiInhalt(Paket() + u'/' + d)) << d.toStdString();
    EXPECT_TRUE(QFileInfo(Ziel() + QStringLiteral("/udf")).isDir());
    // Sub-folders first, then the list in its order.
    ASSERT_EQ(r.KopiertZeilen.size(), 14);
    EXPECT_EQ(r.KopiertZeilen.first(), Paket() + QStringLiteral("/intl/fbintl.conf kopiert."));
    EXPECT_EQ(r.KopiertZeilen[4], Paket() + QStringLiteral("/KorvHelp.chm kopiert."));
    EXPECT_EQ(r.KopiertZeilen.last(), Paket() + QStringLiteral("/libib_util.so kopiert."));
    // No temporary copy is left behind.
    EXPECT_EQ(QDir(Ziel()).entryList({QStringLiteral("*.korv-neu")}, QDir::Files | QDir::Hidden).size(), 0);
}

// The user's answers to an installation over an earlier one: the database stays byte for byte
// under every answer, and so does the workstation's settings file, which is not even asked
// about; "Ja, alle" replaces every later file without asking.
TEST_F(Installation, VorhandeneDatenbankUndEinstellungenBleibenBeiJederAntwort)
{
    struct Fall {
        const char* name;
        std::deque<TAntwort> antworten;
        QStringList fragen;          // the files asked about, in order
        bool clientGefragt;          // the client library's own warning came
        QStringList ersetzt;         // existing files that were replaced
        bool datenbankMeldung;       // the database's message came
    };
    const QStringList alle = {"KorvHelp.chm", "Korvantis", "KorvantisVersionsManager", "Korvantis.ini", "libfbclient.so.2"};
    const QStringList ersetzbar = {"KorvHelp.chm", "Korvantis", "KorvantisVersionsManager", "libfbclient.so.2"};
    const Fall faelle[] = {
        {"Ja zu jeder Frage",
         {TAntwort::Ja, TAntwort::Ja, TAntwort::Ja, TAntwort::Ja, TAntwort::Ja, TAntwort::Ja},
         {"KorvHelp.chm", "Korvantis", "KorvantisVersionsManager", "Korvantis.fdb", "libfbclient.so.2"},
         true, ersetzbar, true},
        {"Ja, alle bei der ersten", {TAntwort::JaAlle, TAntwort::Ja}, {"KorvHelp.chm"}, true, ersetzbar, true},
        {"Nein, dann Ja, alle", {TAntwort::Nein, TAntwort::JaAlle, TAntwort::Abbrechen}, {"KorvHelp.chm", "Korvantis"}, true,
         {"Korvantis", "KorvantisVersionsManager"}, true},
        {"Nein zu jeder Frage",
         {TAntwort::Nein, TAntwort::Nein, TAntwort::Nein, TAntwort::Nein, TAntwort::Nein},
         {"KorvHelp.chm", "Korvantis", "KorvantisVersionsManager", "Korvantis.fdb", "libfbclient.so.2"},
         false, {}, false},
    };
    PaketAnlegen();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QDir(Ziel()).removeRecursively();
        AlteInstallation(Ziel());
        const QDateTime vorher = QFileInfo(Ziel() + QStringLiteral("/Korvantis.fdb")).lastModified();
        const QMap<QString, QByteArray> alt = [&] {
            QMap<QString, QByteArray> m;
            for (const QString& d : alle)
                m[d] = DateiInhalt(Ziel() + u'/' + d);
            return m;
        }();
        TAufzeichnung r;
        r.Antworten = f.antworten;
        const auto e = Installieren(Auftrag(Ziel()), r);
        ASSERT_TRUE(e.Installiert);
        EXPECT_EQ(r.Unvorhergesehen, 0);
        EXPECT_TRUE(r.Antworten.empty());

        QStringList erwartet;
        for (const QString& d : f.fragen)
            erwartet << Frage(d, setup::DateiErklaerung(d));
        if (f.clientGefragt)
            erwartet << ClientFrage();
        EXPECT_EQ(r.Fragen, erwartet);

        EXPECT_EQ(DateiInhalt(Ziel() + QStringLiteral("/Korvantis.fdb")), "Bestand: fünf Jahre Aufträge");
        EXPECT_EQ(QFileInfo(Ziel() + QStringLiteral("/Korvantis.fdb")).lastModified(), vorher);
        EXPECT_EQ(r.Meldungen, f.datenbankMeldung ? QStringList{DatenbankMeldung()} : QStringList{});
        for (const QString& d : alle)
            EXPECT_EQ(DateiInhalt(Ziel() + u'/' + d), f.ersetzt.contains(d) ? DateiInhalt(Paket() + u'/' + d) : alt[d])
                << d.toStdString();
        EXPECT_TRUE(r.KopiertZeilen.contains("Korvantis.ini ist vorhanden und bleibt unverändert (die Einstellungen dieses "
                                             "Arbeitsplatzes)."));
        EXPECT_TRUE(e.Vollstaendig()) << e.Fehlend.join(u',').toStdString();
    }
}

// A second installation answered "Ja, alle" keeps the workstation's settings file whole: the
// way to its database and the exchange's passwords, which exist nowhere else.
TEST_F(Installation, ZweiteInstallationBehaeltDieEinstellungenDesArbeitsplatzes)
{
    PaketAnlegen();
    AlteInstallation(Ziel());
    const QByteArray einstellungen = "[DB]\nServer Name=kasse\n\n[Kooperation]\nPasswort1=geheim-eins\nPasswort2=geheim-zwei\n";
    DateiSchreiben(Ziel() + QStringLiteral("/Korvantis.ini"), einstellungen);
    TAufzeichnung r;
    r.Antworten = {TAntwort::JaAlle, TAntwort::Ja};
    const auto e = Installieren(Auftrag(Ziel()), r);
    ASSERT_TRUE(e.Installiert);
    EXPECT_EQ(DateiInhalt(Ziel() + QStringLiteral("/Korvantis.ini")), einstellungen);
    EXPECT_EQ(DateiInhalt(Ziel() + QStringLiteral("/Korvantis")), DateiInhalt(Paket() + QStringLiteral("/Korvantis")));
    EXPECT_FALSE(r.Fragen.join(u'|').contains("Korvantis.ini"));
}

// A disk that fills up during the copy: every file that could not be written is told with its
// reason, the installation names what is missing and is not complete; what was there before
// stays whole.
TEST_F(Installation, VolleFestplatteIstEinFehlschlag)
{
    PaketAnlegen();
    // The database is the largest file of the package, more than either medium takes; the disk
    // holds everything else. Written before the medium exists, whose stand-in limits every file.
    DateiSchreiben(Paket() + QStringLiteral("/Korvantis.fdb"), QByteArray(16 << 20, 'd'));
    const QString ziel = Heim + QStringLiteral("/platte");
    KleinerDatentraeger platte(ziel);
    ASSERT_TRUE(platte.ok());
    TAufzeichnung r;
    const auto e = Installieren(Auftrag(ziel), r);
    ASSERT_TRUE(e.Installiert);
    EXPECT_TRUE(e.ProgrammVorhanden);
    EXPECT_FALSE(e.Vollstaendig());
    EXPECT_EQ(e.Fehlend, QStringList{"Korvantis.fdb"});
    ASSERT_EQ(r.Meldungen.size(), 2) << r.Meldungen.join(u'|').toStdString();
    EXPECT_TRUE(r.Meldungen[0].startsWith(QStringLiteral("Kopieren von  ") + Paket()
                                          + QStringLiteral("/Korvantis.fdb  nicht erfolgreich\r(")))
        << r.Meldungen[0].toStdString();
    EXPECT_EQ(r.Meldungen[1], "Dateien konnten nicht vollständig kopiert werden.\rEs fehlen:\rKorvantis.fdb");
    EXPECT_FALSE(QFileInfo::exists(ziel + QStringLiteral("/Korvantis.fdb")));
    EXPECT_EQ(QDir(ziel).entryList({QStringLiteral("*.korv-neu")}, QDir::Files | QDir::Hidden).size(), 0);
}

// Only program and help: the sub-folders and the help file, the program and its check, nothing
// of the database, the settings, the client library or the version manager.
TEST_F(Installation, NurUpdateKopiertProgrammUndHilfe)
{
    PaketAnlegen(false);
    EXPECT_TRUE(setup::UpdateModus(SetupOrdner));
    AlteInstallation(Ziel());
    const QStringList unberuehrt = {"Korvantis.fdb", "Korvantis.ini", "libfbclient.so.2", "KorvantisVersionsManager"};
    QMap<QString, QByteArray> alt;
    QMap<QString, QDateTime> zeit;
    for (const QString& d : unberuehrt) {
        alt[d] = DateiInhalt(Ziel() + u'/' + d);
        zeit[d] = QFileInfo(Ziel() + u'/' + d).lastModified();
    }
    TAufzeichnung r;
    r.Antworten = {TAntwort::JaAlle};
    auto a = Auftrag(Ziel());
    a.NurUpdate = true;
    a.ClientServer = true;
    const auto e = Installieren(a, r);
    ASSERT_TRUE(e.Installiert);
    EXPECT_FALSE(e.ServerVorgesehen);
    EXPECT_EQ(r.Fragen, QStringList{Frage("KorvHelp.chm", "(Hilfedatei)")});
    EXPECT_TRUE(r.Meldungen.isEmpty()) << r.Meldungen.join(u'|').toStdString();
    for (const QString& d : QStringList{"KorvHelp.chm", "Korvantis", "KorvantisDBPruefung", "KorvantisSeitenleser", "plugins/libEngine12.so",
                                        "intl/fbintl.conf"})
        EXPECT_EQ(DateiInhalt(Ziel() + u'/' + d), DateiInhalt(Paket() + u'/' + d)) << d.toStdString();
    for (const QString& d : unberuehrt) {
        EXPECT_EQ(DateiInhalt(Ziel() + u'/' + d), alt[d]) << d.toStdString();
        EXPECT_EQ(QFileInfo(Ziel() + u'/' + d).lastModified(), zeit[d]) << d.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(Ziel() + QStringLiteral("/firebird.msg")));
}

TEST_F(Installation, FehlendeDateienDesPaketsWerdenAmEndeGemeldet)
{
    PaketAnlegen();
    QFile::remove(Paket() + QStringLiteral("/firebird.msg"));
    TAufzeichnung r;
    auto a = Auftrag(Ziel());
    a.ClientServer = true;
    const auto e = Installieren(a, r);
    ASSERT_TRUE(e.Installiert);
    EXPECT_TRUE(e.ServerVorgesehen);
    EXPECT_EQ(r.Meldungen, (QStringList{Paket() + QStringLiteral("/firebird.msg  nicht gefunden !"),
                                        QStringLiteral("Dateien konnten nicht vollständig kopiert werden.\rDas Programm kann "
                                                       "aber idR trotzdem ausgeführt werden.")}));
    EXPECT_TRUE(QFileInfo::exists(Ziel() + QStringLiteral("/libib_util.so")));
    EXPECT_EQ(e.Fehlend, QStringList{"firebird.msg"});
    EXPECT_FALSE(e.Vollstaendig());
}

TEST_F(Installation, OhneProgrammImPaketIstDieInstallationNichtVollstaendig)
{
    PaketAnlegen();
    QFile::remove(Paket() + QStringLiteral("/Korvantis"));
    TAufzeichnung r;
    const auto e = Installieren(Auftrag(Ziel()), r);
    EXPECT_TRUE(e.Installiert);
    EXPECT_FALSE(e.ProgrammVorhanden);
}

// The log: one file a day named by the ISO date, in the setup's folder; the target folder or
// the user's state folder when the setup's folder cannot be written.
TEST_F(Installation, LogDateiNachDatumImBeschreibbarenOrdner)
{
    EXPECT_EQ(setup::TSetupLog::DateiName(QDate(2024, 5, 1)), "Log2024-05-01.txt");
    EXPECT_EQ(setup::TSetupLog::Zeile(QDateTime(QDate(2024, 5, 1), QTime(14, 5, 7, 23)), "Datei ist vorhanden: /x"),
              "2024-05-01 14:05:07  (5:07:023) Datei ist vorhanden: /x");

    PaketAnlegen();
    TAufzeichnung r;
    ASSERT_TRUE(Installieren(Auftrag(Ziel()), r).Installiert);
    const QString heute = setup::TSetupLog::DateiName(QDate::currentDate());
    const QString log = QString::fromUtf8(DateiInhalt(SetupOrdner + u'/' + heute));
    EXPECT_TRUE(log.contains(QStringLiteral("Datei ist nicht vorhanden: ") + Ziel() + QStringLiteral("/Korvantis\n")));
    EXPECT_TRUE(log.contains(QStringLiteral("Datei ist vorhanden: ") + Paket() + QStringLiteral("/KorvHelp.chm\n")));
    EXPECT_EQ(Modus(SetupOrdner + u'/' + heute), 0600u);

    // A package on a medium that cannot be written.
    QFile::remove(SetupOrdner + u'/' + heute);
    Unveraenderlich schutz(SetupOrdner);
    ASSERT_TRUE(schutz.ok());
    setup::TSetupLog nurLesen(SetupOrdner);
    EXPECT_EQ(nurLesen.Ordner(), Heim + QStringLiteral("/.local/state/Korvantis"));
    nurLesen.Schreiben(QStringLiteral("vor dem Ziel"));
    nurLesen.ZielordnerSetzen(Ziel());
    EXPECT_EQ(nurLesen.Ordner(), Ziel());
    nurLesen.Schreiben(QStringLiteral("im Ziel"));
    EXPECT_TRUE(DateiInhalt(Heim + QStringLiteral("/.local/state/Korvantis/") + heute).endsWith(") vor dem Ziel\n"));
    EXPECT_TRUE(DateiInhalt(Ziel() + u'/' + heute).endsWith(") im Ziel\n"));
    EXPECT_FALSE(QFileInfo::exists(SetupOrdner + u'/' + heute));
}

} // namespace
} // namespace korv::test
