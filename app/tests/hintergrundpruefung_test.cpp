// After a start that did not follow a clean close, every table is checked in the background, in a
// process of its own on a copy of the file, while the user works: the program as a process, with a
// user at its keyboard, on a database whose invoice table (which the start does not read) has a
// damaged page. The user is warned before opening the invoices, the program ends cleanly, leaves
// the file thawed and unstamped; on a healthy file no word is said and the close stamps it.
#include "app/tests/programm_fixture.h"

#include "database/tests/query_rows.h"
#include "tests/support/Seitenschaden.h"

#include <QProcess>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class Hintergrundpruefung : public ProgrammTest {
protected:
    QString Stempel() const { return ordner() + u"/lokal/Datenbankpruefung.txt"_s; }

    // The note a program leaves when it opens the file and does not close it cleanly.
    void UnsauberBeendetVermerken()
    {
        ASSERT_TRUE(QDir().mkpath(ordner() + u"/lokal"_s));
        QFile f(Stempel());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((u"Datei="_s + datenbank() + u"\nGeoeffnet="_s
                 + QDateTime::currentDateTimeUtc().addSecs(-60).toString(Qt::ISODateWithMs) + u'\n').toUtf8());
    }

    // The stamp of a clean close that found the file healthy (not the note of an opened file).
    bool Gestempelt() const
    {
        QFile f(Stempel());
        return f.open(QIODevice::ReadOnly) && f.readAll().contains("KopfHash=");
    }

    // The user waits for the background check, then opens the invoices and closes the program.
    ProzessLauf Arbeiten()
    {
        QFile::remove(programmOrdner + u"/Korvantis"_s);
        EXPECT_TRUE(Verknuepfen(QStringLiteral(KORV_BEDIENTES_PROGRAMM), programmOrdner + u"/Korvantis"_s));
        auto p = Programm(ordner(), 0, QString());
        p->setArguments({u"--nach-pruefung"_s, u"Debitoren-Rechnungen"_s});
        return Laufen(*p, 120000);
    }

    static qsizetype Zeile(const QStringList& ausgabe, const QString& anfang)
    {
        for (qsizetype i = 0; i < ausgabe.size(); ++i)
            if (ausgabe.at(i).startsWith(anfang))
                return i;
        return -1;
    }
};

TEST_F(Hintergrundpruefung, NachUnsauberemBeendenWarntSieVorDemBeschaedigtenFensterUndStempeltNicht)
{
    SchemaDesProgramms();
    Ausfuehren({uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard")
                    VALUES ('voll', 40000, 1900, TRUE))"_s,
                u"EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 600) DO BEGIN "
                uR"(INSERT INTO DEBRECHHEAD ("DRH_ID", "DRH_Zustand", "DRH_Rechnungsdatum", "DRH_Kunde_Name2") )"
                u"VALUES (:I, 'angelegt', 45000 + :I, 'Kunde ' || :I); I = I + 1; END END"_s});

    // A healthy file after an unclean close: checked in the background without a word, and the
    // clean close stamps it.
    UnsauberBeendetVermerken();
    ProzessLauf l = Arbeiten();
    ASSERT_TRUE(l.beendet) << l.ausgabe.join(u'\n').toStdString();
    EXPECT_EQ(l.code, 0) << l.fehlerkanal.right(3000).toStdString();
    EXPECT_EQ(Zeile(l.ausgabe, u"DIALOG Die Prüfung aller Tabellen"_s), -1) << l.ausgabe.join(u'\n').toStdString();
    EXPECT_EQ(l.ausgabe.last(), u"ENDE 0"_s) << l.ausgabe.join(u'\n').toStdString();
    EXPECT_TRUE(Gestempelt());

    // A page of the invoices damaged, then an unclean close.
    {
        data::Connection c;
        data::ConnectionParams par;
        par.database = datenbank();
        c.setParams(par);
        QByteArray inhalt = DateiLesen(datenbank());
        c.open();
        const qint64 seite = DatenseiteDerZeile(c, inhalt, u"DEBRECHHEAD"_s, u"\"DRH_ID\" = 300"_s);
        c.close();
        ASSERT_GT(seite, 0);
        SeiteUeberschreiben(inhalt, seite, false);
        ASSERT_TRUE(DateiSchreiben(datenbank(), inhalt));
    }
    UnsauberBeendetVermerken();
    l = Arbeiten();
    ASSERT_TRUE(l.beendet) << l.ausgabe.join(u'\n').toStdString();
    EXPECT_EQ(l.code, 0) << l.fehlerkanal.right(3000).toStdString();
    // The warning came before the user opened the invoices, and named what to do.
    const qsizetype warnung = Zeile(l.ausgabe, u"DIALOG Die Prüfung aller Tabellen im Hintergrund hat gezeigt: die Datenbank "_s);
    ASSERT_GE(warnung, 0) << l.ausgabe.join(u'\n').toStdString();
    EXPECT_TRUE(l.ausgabe.at(warnung).contains(u"ist möglicherweise beschädigt."_s));
    EXPECT_TRUE(l.ausgabe.at(warnung).contains(u"Integrität der Datenbank-Datei prüfen"_s));
    EXPECT_TRUE(l.ausgabe.at(warnung).contains(u"aus der letzten Sicherung wieder her"_s));
    // Then the user opened the invoices (the window may meet the damage or not open at all).
    qsizetype geoeffnet = Zeile(l.ausgabe, u"NEU Debitoren-Rechnungen"_s);
    if (geoeffnet < 0)
        geoeffnet = Zeile(l.ausgabe, u"FEHLER kein Fenster: Debitoren-Rechnungen"_s);
    ASSERT_GE(geoeffnet, 0) << l.ausgabe.join(u'\n').toStdString();
    EXPECT_LT(warnung, geoeffnet);
    EXPECT_EQ(Zeile(l.ausgabe, u"UNBEKANNT"_s), -1) << l.ausgabe.join(u'\n').toStdString();
    EXPECT_EQ(l.ausgabe.last(), u"ENDE 0"_s) << l.ausgabe.join(u'\n').toStdString();

    // The file is thawed and free, its copy gone, and it is not stamped healthy.
    EXPECT_FALSE(QFileInfo::exists(ordner() + u"/lokal/Pruefkopie.fdb"_s));
    EXPECT_FALSE(QFileInfo::exists(datenbank() + u".delta"_s));
    EXPECT_FALSE(Gestempelt());
    data::Connection c;
    data::ConnectionParams par;
    par.database = datenbank();
    c.setParams(par);
    ASSERT_NO_THROW(c.open());
    EXPECT_EQ(queryRows(c, u"SELECT MON$BACKUP_STATE FROM MON$DATABASE"_s), QStringList {u"0"_s});
}

} // namespace
} // namespace korv::test
