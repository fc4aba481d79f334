// The labour-item catalogue's pair of files and the previous generation's tree notation: the
// lines file as written, every kind of mismatch refused with its message before anything is
// written, a catalogue carried through the files into an emptied database unchanged, a failing
// replacement leaving the catalogue as it was, and an old tree file (Windows-1252) read.
#include "masterdata/tests/arbeitswerte_fixture.h"

#include "database/business/ArbeitswerteDatei.h"
#include "database/business/ArbeitswerteKatalog.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

using ArbeitswerteDatei = ArbeitswerteTest;

QStringList Zeilen(const QByteArray& Datei)
{
    QStringList z = QString::fromUtf8(Datei).split(u"\r\n"_s);
    EXPECT_EQ(z.takeLast(), QString()); // the last line ends with CR LF as well
    return z;
}

const QStringList KopfAlle = {
    u"7"_s, u"WSAW_ID"_s, u"WSAW_Text"_s, u"WSAW_Sekunden"_s, u"WSAW_Hebesatz"_s, u"WSAW_Festpreis"_s,
    u"WSAW_ZeigenVerbergenBauarten"_s, u"WSAW_ZeigenOderVerbergen"_s,
    u"[@-Zusatzarbeit-@]"_s, u"5"_s, u"WSAWZA_ID"_s, u"WSAWZA_Zeile"_s, u"WSAWZA_Text"_s,
    u"WSAWZA_TextInBauart"_s, u"WSAWZA_TextNichtInBauart"_s,
    u"[@-Enthalten in Arbeit-@]"_s, u"3"_s, u"WSAWEI_ID"_s, u"WSAWEI_Zeile"_s, u"WSAWEI_Text"_s,
    u"[@-Fragen-@]"_s, u"8"_s, u"WSAWFR_ID"_s, u"WSAWFR_Zeile"_s, u"WSAWFR_Text"_s,
    u"WSAWFR_TextInArbeiten"_s, u"WSAWFR_TextNichtInArbeiten"_s, u"WSAWFR_TextInBauart"_s,
    u"WSAWFR_TextNichtInBauart"_s, u"WSAWFR_TextNichtInMaterial"_s};

// Two works, one additional work on the first: signature, count, the four headers, then each
// work with its three markers, counts and rows. Numbers carry a decimal comma.
TEST_F(ArbeitswerteDatei, ExportSchreibtKopfUndJeArbeitIhreZeilen)
{
    Beispielkatalog();
    db().exec(u"DELETE FROM WSAWFRAGE"_s);
    db().exec(u"DELETE FROM WSAWENTHALTENIN"_s);
    db().exec(u"DELETE FROM WSAW WHERE \"WSAW_ID\" = 9"_s);
    QStringList Erwartet = {u"Korvantis Arbeitswerte"_s, u"2"_s};
    Erwartet << KopfAlle;
    Erwartet << QStringList{u"4"_s, u"Kette wechseln"_s, u"900"_s, QString(), u"19,99"_s, u"Rennrad"_s, u"Zeigen"_s,
                            u"[@-Zusatzarbeit-@]"_s, u"1"_s,
                            u"4"_s, u"1"_s, u"Kette reinigen (O'Neill-Öl)"_s, QString(), u"Laufrad"_s,
                            u"[@-Enthalten in Arbeit-@]"_s, u"0"_s, u"[@-Fragen-@]"_s, u"0"_s,
                            u"7"_s, u"Kette reinigen (O'Neill-Öl)"_s, u"300"_s, u"120"_s, QString(), QString(), u"Verbergen"_s,
                            u"[@-Zusatzarbeit-@]"_s, u"0"_s, u"[@-Enthalten in Arbeit-@]"_s, u"0"_s,
                            u"[@-Fragen-@]"_s, u"0"_s};
    EXPECT_EQ(Zeilen(AWZeilenSchreiben(ArbeitswerteLesen())), Erwartet);

    Leeren();
    QStringList Leer = {u"Korvantis Arbeitswerte"_s, u"0"_s};
    Leer << KopfAlle;
    EXPECT_EQ(Zeilen(AWZeilenSchreiben(ArbeitswerteLesen())), Leer);
}

// The catalogue written to the pair of files and read back into an emptied database gives the
// same rows, keys, line numbers, prices (0.1 and 19.99 exactly) and tree.
TEST_F(ArbeitswerteDatei, ExportUndImportGebenDenselbenKatalog)
{
    Beispielkatalog();
    const QStringList Vorher = Stand();
    QTemporaryDir Ordner;
    QTreeWidget Baum;
    TreeViewAusBlobDivLaden(Baum, BlobDivBaumWSAW);
    QString Fehler;
    ASSERT_TRUE(ArbeitswerteDateienSchreiben(Ordner.path(), ArbeitswerteLesen(), Baum, Fehler)) << Fehler.toStdString();
    EXPECT_FALSE(QFile(Ordner.filePath(AWDateiZeilen)).permissions().testAnyFlags(QFile::ReadOther | QFile::ReadGroup));
    Leeren();
    ASSERT_NE(Stand(), Vorher);

    QFile z(Ordner.filePath(AWDateiZeilen));
    QFile b(Ordner.filePath(AWDateiBaum));
    ASSERT_TRUE(z.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    TAWKatalog K;
    const auto f = AWZeilenLesen(z.readAll(), K);
    ASSERT_FALSE(f) << f->Meldung().toStdString();
    QTreeWidget Gelesen;
    BaumAusText(Gelesen, AWTextAlsUtf8(b.readAll()));
    ASSERT_TRUE(ArbeitswerteErsetzen(K, Gelesen, Fehler)) << Fehler.toStdString();
    EXPECT_EQ(Stand(), Vorher);
    EXPECT_EQ(queryRows(db().connection(), u"SELECT \"WSAW_Festpreis\" FROM WSAW WHERE \"WSAW_Festpreis\" IN (19.99, 0.1) ORDER BY 1"_s),
              (QStringList{u"0.1"_s, u"19.99"_s}));
}

// A replacement that fails part-way (two works with one key) leaves every table and the tree
// as they were, and says why.
TEST_F(ArbeitswerteDatei, ScheiterndesErsetzenLaesstDenKatalogStehen)
{
    Beispielkatalog();
    const QStringList Vorher = Stand();
    TAWKatalog K = TAWKatalog::MitAllenFeldern();
    for (const char* Text : {"Eins", "Zwei"}) {
        TAWArbeit a;
        a.Werte = K.LeereZeile(AW_Arbeiten);
        K.WertSetzen(AW_Arbeiten, a.Werte, u"WSAW_ID"_s, u"1"_s);
        K.WertSetzen(AW_Arbeiten, a.Werte, u"WSAW_Text"_s, QString::fromLatin1(Text));
        K.Arbeiten << a;
    }
    QTreeWidget Baum;
    BaumAusText(Baum, "Eins\r\nZwei\r\n");
    QString Fehler;
    EXPECT_FALSE(ArbeitswerteErsetzen(K, Baum, Fehler));
    EXPECT_TRUE(Fehler.contains(u"PRIMARY or UNIQUE KEY"_s, Qt::CaseInsensitive)) << Fehler.toStdString();
    EXPECT_EQ(Stand(), Vorher);
}

// Every kind of mismatch is found before anything is written, and named with the table, what
// was expected and what the line held.
TEST_F(ArbeitswerteDatei, NichtPassendeZeilendateiWirdMitIhrerMeldungAbgelehnt)
{
    QStringList Gut = {u"Korvantis Arbeitswerte"_s, u"1"_s};
    Gut << KopfAlle;
    Gut << QStringList{u"4"_s, u"Kette"_s, u"900"_s, QString(), u"19,99"_s, QString(), u"Zeigen"_s,
                       u"[@-Zusatzarbeit-@]"_s, u"0"_s, u"[@-Enthalten in Arbeit-@]"_s, u"0"_s,
                       u"[@-Fragen-@]"_s, u"1"_s, u"4"_s, u"1"_s, u"Frage?"_s, QString(), QString(),
                       QString(), QString(), QString()};
    TAWKatalog K;
    ASSERT_FALSE(AWZeilenLesen((Gut.join(u"\r\n"_s) + u"\r\n"_s).toUtf8(), K));
    ASSERT_EQ(K.Arbeiten.size(), 1);

    const qsizetype Werte = 2 + KopfAlle.size();
    struct Fall {
        const char* Name;
        std::function<void(QStringList&)> Aendern;
        QString Meldung;
    };
    const QString Anfang = u"Die Arbeitswerte konnten nicht vollständig gelesen werden. Nicht passende Angaben:\r\n"_s;
    const std::vector<Fall> Faelle = {
        {"Signatur", [](QStringList& z) { z[0] = u"Korvantis Artikel"_s; },
         Anfang + u"Überschrift () \r\nErwartet: Korvantis Arbeitswerte\r\nGefunden: Korvantis Artikel"_s},
        {"Anzahl", [](QStringList& z) { z[1] = u"zwei"_s; },
         Anfang + u"Anzahl der Datensätze konnte nicht ermittelt werden () \r\nErwartet: \r\nGefunden: zwei"_s},
        {"Feld fehlt", [](QStringList& z) { z[4] = u"WSAW_Farbe"_s; },
         Anfang + u"Feld nicht gefunden (Arbeitswerte) \r\nErwartet: \r\nGefunden: WSAW_Farbe"_s},
        {"Feldanzahl", [](QStringList& z) { z[2 + 9] = u"fünf"_s; },
         Anfang + u"Anzahl Feldnamen (Zusatzarbeiten) \r\nErwartet: 5\r\nGefunden: fünf"_s},
        {"Marke im Kopf", [](QStringList& z) { z[2 + 15] = u"[@-Enthalten-@]"_s; },
         Anfang + u"Überschrift (Enthalten in Arbeiten) \r\nErwartet: [@-Enthalten in Arbeit-@]\r\nGefunden: [@-Enthalten-@]"_s},
        {"Marke im Datensatz", [Werte](QStringList& z) { z[Werte + 7] = u"[@-Fragen-@]"_s; },
         Anfang + u"Testfeld in Datei () \r\nErwartet: [@-Zusatzarbeit-@]\r\nGefunden: [@-Fragen-@]"_s},
        {"Zeilenanzahl", [Werte](QStringList& z) { z[Werte + 12] = u"-1"_s; },
         Anfang + u"Anzahl der Datensätze konnte nicht ermittelt werden () \r\nErwartet: \r\nGefunden: -1"_s},
        {"Ganzzahl", [Werte](QStringList& z) { z[Werte + 2] = u"15 min"_s; },
         Anfang + u"Ungültiger Wert (Arbeitswerte) \r\nErwartet: WSAW_Sekunden\r\nGefunden: 15 min"_s},
        {"Zahl mit Punkt und Komma", [Werte](QStringList& z) { z[Werte + 4] = u"1.019,99"_s; },
         Anfang + u"Ungültiger Wert (Arbeitswerte) \r\nErwartet: WSAW_Festpreis\r\nGefunden: 1.019,99"_s},
        {"Wahrheitswert", [Werte](QStringList& z) { z[Werte + 6] = u"Ja"_s; },
         Anfang + u"Ungültiger Wert (Arbeitswerte) \r\nErwartet: WSAW_ZeigenOderVerbergen\r\nGefunden: Ja"_s},
        {"abgeschnitten", [](QStringList& z) { z.removeLast(); z.removeLast(); },
         Anfang + u"Unerwartetes Dateiende (Fragen) \r\nErwartet: WSAWFR_TextNichtInBauart\r\nGefunden: "_s},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        QStringList z = Gut;
        f.Aendern(z);
        const auto Fehler = AWZeilenLesen((z.join(u"\r\n"_s) + u"\r\n"_s).toUtf8(), K);
        ASSERT_TRUE(Fehler);
        EXPECT_EQ(Fehler->Meldung(), f.Meldung);
    }
}

// A file of the previous generation's notation, in Windows-1252: timed works get their seconds
// and plain texts, a second node of the same work stays a node without a row and its question
// goes to the first, questions, additional and contained-in works become rows of their parent's
// work, dropped notes vanish, and the last node counts like every other.
TEST_F(ArbeitswerteDatei, AlterBaumWirdZuArbeitenUndZeilen)
{
    QFile f(QStringLiteral(KORV_TESTDATEN) + u"/arbeitswerte/KQWSBaum_alt"_s);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QTreeWidget Baum;
    BaumAusText(Baum, AWTextAlsUtf8(f.readAll()));
    TAWKatalog K;
    TAWAltLog Log;
    ASSERT_TRUE(AWAltenBaumUmwandeln(Baum, K, Log));
    QString Fehler;
    ASSERT_TRUE(ArbeitswerteErsetzen(K, Baum, Fehler)) << Fehler.toStdString();

    EXPECT_EQ(queryRows(db().connection(), u"SELECT \"WSAW_ID\", \"WSAW_Text\", \"WSAW_Sekunden\" FROM WSAW ORDER BY 1"_s),
              (QStringList{u"1|Bremse|NULL"_s, u"2|Laufrad zentrieren|NULL"_s, u"3|Bremse einstellen|1800"_s,
                           u"4|Inspektion|3600"_s, u"5|Schaltung|0"_s}));
    EXPECT_EQ(queryRows(db().connection(), u"SELECT * FROM WSAWFRAGE ORDER BY 1, 2"_s),
              (QStringList{u"3|1| Beläge abgenutzt?|NULL|NULL|NULL|NULL|NULL"_s,
                           u"3|2| Hebel lose?|NULL|NULL|NULL|NULL|NULL"_s}));
    EXPECT_EQ(queryRows(db().connection(), u"SELECT * FROM WSAWZUSA ORDER BY 1, 2"_s),
              (QStringList{u"3|1|Laufrad zentrieren|NULL|Laufrad"_s}));
    EXPECT_EQ(queryRows(db().connection(), u"SELECT * FROM WSAWENTHALTENIN ORDER BY 1, 2"_s),
              (QStringList{u"3|1|Inspektion"_s}));
    EXPECT_EQ(GespeicherterBaum(),
              QByteArray("Bremse\r\n\tBremse einstellen\r\n\t[-45-] Bremse einstellen\r\nInspektion\r\n"
                         "\tSchaltung\r\nLaufrad zentrieren\r\n"));
    EXPECT_TRUE(Log.Fehler.contains(u"Fehler beim Berechnen der Minutenzeit (x) aus: [-x-] Schaltung"_s))
        << Log.Fehler.join(u'|').toStdString();

    // A timed work whose plain text is taken already gets "#" appended.
    QTreeWidget Doppelt;
    BaumAusText(Doppelt, "Kette\r\n[-10-] Kette (FP: 9,90)\r\n");
    ASSERT_TRUE(AWAltenBaumUmwandeln(Doppelt, K, Log));
    EXPECT_EQ(BaumAlsText(Doppelt), QByteArray("Kette\r\nKette#\r\n"));
    QTreeWidget Leer;
    EXPECT_FALSE(AWAltenBaumUmwandeln(Leer, K, Log));
}

} // namespace
} // namespace korv::test
