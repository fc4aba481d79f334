// Two workstations importing the same old-generation file at the same moment over the server, for
// orders and for cases at once: each record is stored once with all its lines, whichever import
// wrote it, and an import of the file afterwards adds nothing. The imports are made to meet: each
// pauses after a record's duplicate test, where an unguarded test lets both write the record.
#include "core/Datenfelder.h"
#include "database/tests/auftraege_altimport_dateien.h"
#include "database/tests/query_rows.h"
#include "database/tests/sql_testschema.h"
#include "tests/support/Arbeitsplaetze.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QFile>

#include <array>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// The summed results of the imports of each kind ("auftraege" → imported, duplicates, failed)
// and every other line they printed.
struct TErgebnisse {
    QMap<QString, std::array<int, 3>> Summen;
    QStringList Sonstiges;
};

TErgebnisse Importieren(TestDatabase& db, const QList<std::pair<QString, QString>>& Laeufe, int PauseMs)
{
    Arbeitsplaetze P;
    for (const auto& [Art, Datei] : Laeufe)
        P.Starten(QStringLiteral(KORV_TESTKIND), {u"altimport"_s, db.params().database, db.params().password, Art, Datei,
                                                  QString::number(PauseMs)});
    TErgebnisse E;
    if (!P.AlleBereit())
        return E;
    P.Los();
    const QList<QStringList> Antworten = P.Beenden(120000);
    for (qsizetype i = 0; i < Antworten.size(); ++i)
        for (const QString& z : Antworten[i]) {
            if (z.startsWith(u"ERGEBNIS "_s)) {
                const QStringList w = z.split(u' ');
                std::array<int, 3>& s = E.Summen[Laeufe[i].first];
                for (int n = 0; n < 3; ++n)
                    s[size_t(n)] += w.value(n + 1).toInt();
            } else {
                E.Sonstiges << z;
            }
        }
    return E;
}

TEST(AltimportGleichzeitig, ZweiImporteEinerDateiSpeichernJedenSatzEinmal)
{
    if (!TestDatabase::serverAvailable())
        GTEST_SKIP() << "kein Firebird-Server für Client/Server-Tests eingerichtet";
    FeldRecordsErzeugen();
    TestDatabase db(TestDatabase::Mode::Server, u"altimport.fdb"_s);
    TabellenAnlegen(db, {u"AUFTRAG"_s, u"AUFTRAGARBEITEN"_s, u"AUFTRAGMATERIAL"_s, u"TAGESGESCHAEFT"_s,
                         u"LIEFERANT"_s, u"ARTIKEL"_s, u"UMSATZSTEUER"_s});
    db.exec(uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Prozent", "UST_Datum_Ab", "UST_Standard") VALUES ('Voll', 1900, 1, TRUE))"_s);

    // Twelve orders with two labour lines and one material line each, on two days, and twelve
    // cases; a second day lets the imports hold different days at once.
    constexpr int Anzahl = 12;
    QStringList Auftraege, Vorfaelle;
    for (int i = 0; i < Anzahl; ++i) {
        const QString Tag = i % 2 ? u"16.03.23"_s : u"15.03.23"_s;
        Auftraege << AuftragZeilen({{1, u"A-%1"_s.arg(i)},
                                    {10, u"Bremsen///[-30-]Bremse vorne///[-15-]Bremse hinten///"_s},
                                    {15, u"[-!Kette!-][-;19.90;-][-:1:-]///"_s},
                                    {17, Tag + u" Uwe"_s}});
        Vorfaelle << VorfallZeilen({{1, u"V-%1"_s.arg(i)}, {3, u"Teil %1"_s.arg(i)}, {10, Tag}});
    }
    const QString AuftragDatei = db.folder() + u"/Werkstatt.alt"_s;
    const QString VorfallDatei = db.folder() + u"/Tagesgeschaeft.alt"_s;
    // A record of each kind imported before, as a shop that has worked with the program has: the
    // first import makes what the database needs for keys and days, which a second import waits
    // for and would otherwise not meet the first one at all.
    const QString AuftragVorher = db.folder() + u"/Werkstatt.vorher"_s;
    const QString VorfallVorher = db.folder() + u"/Tagesgeschaeft.vorher"_s;
    for (const auto& [Datei, Zeilen] :
         {std::pair{AuftragDatei, Auftraege}, std::pair{VorfallDatei, Vorfaelle},
          std::pair{AuftragVorher, AuftragZeilen({{1, u"A-alt"_s}, {17, u"01.02.23 Uwe"_s}})},
          std::pair{VorfallVorher, VorfallZeilen({{1, u"V-alt"_s}, {3, u"Sattel"_s}, {10, u"01.02.23"_s}})}}) {
        QFile f(Datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AltDateiBytes(Zeilen));
    }
    TErgebnisse E = Importieren(db, {{u"auftraege"_s, AuftragVorher}, {u"vorfaelle"_s, VorfallVorher}}, 0);
    EXPECT_EQ(E.Summen[u"auftraege"_s], (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(E.Summen[u"vorfaelle"_s], (std::array<int, 3>{1, 0, 0}));
    db.exec(QStringList{u"DELETE FROM AUFTRAGARBEITEN"_s, u"DELETE FROM AUFTRAGMATERIAL"_s, u"DELETE FROM AUFTRAG"_s,
                        u"DELETE FROM TAGESGESCHAEFT"_s});

    E = Importieren(db,
                                {{u"auftraege"_s, AuftragDatei},
                                 {u"auftraege"_s, AuftragDatei},
                                 {u"vorfaelle"_s, VorfallDatei},
                                 {u"vorfaelle"_s, VorfallDatei}},
                                20);
    EXPECT_TRUE(E.Sonstiges.isEmpty()) << E.Sonstiges.join(u'\n').toStdString();
    // Each record written by one import and found by the other.
    EXPECT_EQ(E.Summen[u"auftraege"_s], (std::array<int, 3>{Anzahl, Anzahl, 0}));
    EXPECT_EQ(E.Summen[u"vorfaelle"_s], (std::array<int, 3>{Anzahl, Anzahl, 0}));
    const QString Einmal = u"%1|%1"_s.arg(Anzahl);
    EXPECT_EQ(queryRows(db.connection(), uR"(SELECT COUNT(*), COUNT(DISTINCT "WSA_EigeneAuftragsNr") FROM AUFTRAG)"_s),
              QStringList{Einmal});
    EXPECT_EQ(queryRows(db.connection(), uR"(SELECT COUNT(*), COUNT(DISTINCT "TG_ArtText_Eigen1") FROM TAGESGESCHAEFT)"_s),
              QStringList{Einmal});
    // Every order with its own lines, none with another's.
    EXPECT_EQ(queryRows(db.connection(), uR"(SELECT (SELECT COUNT(*) FROM AUFTRAGARBEITEN),
        (SELECT COUNT(*) FROM AUFTRAGMATERIAL), (SELECT COUNT(*) FROM AUFTRAG a WHERE
        (SELECT COUNT(*) FROM AUFTRAGARBEITEN w WHERE w."WSAA_AuftragID" = a."WSA_ID") <> 2) FROM RDB$DATABASE)"_s),
              QStringList{u"%1|%2|0"_s.arg(2 * Anzahl).arg(Anzahl)});

    // The same files once more: nothing is added.
    E = Importieren(db, {{u"auftraege"_s, AuftragDatei}, {u"vorfaelle"_s, VorfallDatei}}, 0);
    EXPECT_TRUE(E.Sonstiges.isEmpty()) << E.Sonstiges.join(u'\n').toStdString();
    EXPECT_EQ(E.Summen[u"auftraege"_s], (std::array<int, 3>{0, Anzahl, 0}));
    EXPECT_EQ(E.Summen[u"vorfaelle"_s], (std::array<int, 3>{0, Anzahl, 0}));
    EXPECT_EQ(queryRows(db.connection(), uR"(SELECT COUNT(*) FROM AUFTRAG)"_s), QStringList{QString::number(Anzahl)});
}

} // namespace
} // namespace korv::test
