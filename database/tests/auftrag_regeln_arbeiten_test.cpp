// The catalogue rules of labour lines on a real database, as a user's sequence of saved and
// deleted lines: a work contained in another costs nothing while that work is a line, and costs
// again (its catalogue seconds and fixed price) once it is gone; additional works are added only
// when they fit the bicycle and are no line yet, with the catalogue's values and their levels in
// the tree; a free text keeps its 0 s; quotes follow the same rules on their own tables.
#include "database/business/Baumspeicher.h"
#include "database/queries/AuftragsarbeitenAbfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/tests/query_rows.h"
#include "database/tests/suite_datenbank.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// The catalogue: "Schlauch wechseln" (600 s) is contained in "Laufrad zentrieren", whose additional
// works are "Speichen prüfen" (only for a racing bike) and "Felgenband prüfen" (not for a tandem);
// "Bremse einstellen" (fixed 12,50) is contained in "Inspektion" (fixed 49,00).
const QStringList KatalogZeilen = {
    uR"(INSERT INTO WSAW ("WSAW_ID", "WSAW_Text", "WSAW_Sekunden") VALUES (1, 'Schlauch wechseln', 600))"_s,
    uR"(INSERT INTO WSAW ("WSAW_ID", "WSAW_Text", "WSAW_Sekunden") VALUES (2, 'Laufrad zentrieren', 1200))"_s,
    uR"(INSERT INTO WSAW ("WSAW_ID", "WSAW_Text", "WSAW_Sekunden", "WSAW_Hebesatz") VALUES (3, 'Speichen prüfen', 300, 150))"_s,
    uR"(INSERT INTO WSAW ("WSAW_ID", "WSAW_Text", "WSAW_Festpreis") VALUES (4, 'Felgenband prüfen', 4.5))"_s,
    uR"(INSERT INTO WSAW ("WSAW_ID", "WSAW_Text", "WSAW_Festpreis") VALUES (5, 'Bremse einstellen', 12.5))"_s,
    uR"(INSERT INTO WSAW ("WSAW_ID", "WSAW_Text", "WSAW_Festpreis") VALUES (6, 'Inspektion', 49))"_s,
    uR"(INSERT INTO WSAWENTHALTENIN ("WSAWEI_ID", "WSAWEI_Zeile", "WSAWEI_Text") VALUES (1, 1, 'Laufrad zentrieren'))"_s,
    uR"(INSERT INTO WSAWENTHALTENIN ("WSAWEI_ID", "WSAWEI_Zeile", "WSAWEI_Text") VALUES (5, 1, 'Inspektion'))"_s,
    uR"(INSERT INTO WSAWZUSA ("WSAWZA_ID", "WSAWZA_Zeile", "WSAWZA_Text", "WSAWZA_TextInBauart") VALUES (2, 1, 'Speichen prüfen', 'rennrad'))"_s,
    uR"(INSERT INTO WSAWZUSA ("WSAWZA_ID", "WSAWZA_Zeile", "WSAWZA_Text", "WSAWZA_TextNichtInBauart") VALUES (2, 2, 'Felgenband prüfen', 'Tandem'))"_s,
};

class AuftragRegelnArbeiten : public SuiteDatenbankTest<AuftragRegelnArbeiten> {
public:
    static QStringList Tabellen() { return {u"AUFTRAG"_s, u"AUFTRAGARBEITEN"_s, u"ANGEBOT"_s, u"ANGEBOTARBEITEN"_s, u"WSAW"_s,
                                                u"WSAWZUSA"_s, u"WSAWENTHALTENIN"_s, u"BLOBDIV"_s}; }
    static QStringList Zeilen() { return KatalogZeilen; }
    static void Fuellen()
    {
        // The levels of the additional works: "Speichen prüfen" three levels down, deeper than
        // the three a line keeps; "Felgenband prüfen" one level down.
        TTextBaum Baum;
        TBaumKnoten* Laufraeder = Baum.Hinzufuegen(u"Laufräder"_s);
        Laufraeder->Hinzufuegen(u"Hinterrad"_s)->Hinzufuegen(u"Speichen"_s)->Hinzufuegen(u"Extra"_s)
            ->Hinzufuegen(u"Speichen prüfen"_s);
        Laufraeder->Hinzufuegen(u"Felgenband prüfen"_s);
        Baum.Hinzufuegen(u"Bremsen"_s)->Hinzufuegen(u"Bremse einstellen"_s);
        TreeViewInBlobDivSpeichern(Baum, BlobDivBaumWSAW);
    }
};

// One step of the user: a line saved (with the seconds and fixed price entered) or deleted.
struct Schritt {
    char Aktion; // '+' saved, '-' deleted
    const char* Text;
    const char* Sekunden;  // SQL literal
    const char* Festpreis; // SQL literal
    // The document's lines afterwards: line|text|seconds|fixed price|surcharge|levels 1-3.
    QStringList Danach;
};

struct Fall {
    const char* Name;
    bool Auftrag;
    const char* Bauart1;
    const char* Bauart2;
    std::vector<Schritt> Schritte;
};

QString Zeile(int n, const char* Text, const char* Sek, const char* Fest, const char* Hebe = "NULL",
              const char* Ebenen = "NULL|NULL|NULL")
{
    return u"%1|%2|%3|%4|%5|%6"_s.arg(n).arg(QString::fromUtf8(Text), QLatin1String(Sek), QLatin1String(Fest),
                                         QLatin1String(Hebe), QString::fromUtf8(Ebenen));
}

TEST_F(AuftragRegelnArbeiten, GespeicherteUndGeloeschteZeilen)
{
    const Fall Faelle[] = {
        {"A in B: A zuerst, dann B, dann B gelöscht", true, "Tandem", "", {
             {'+', "Schlauch wechseln", "600", "NULL", {Zeile(1, "Schlauch wechseln", "600", "NULL")}},
             // Rule 4: A loses its seconds; its empty fixed price stays empty.
             {'+', "Laufrad zentrieren", "1200", "NULL",
              {Zeile(1, "Schlauch wechseln", "0", "NULL"), Zeile(2, "Laufrad zentrieren", "1200", "NULL")}},
             // Rule 3: A gets its 600 s back.
             {'-', "Laufrad zentrieren", "", "", {Zeile(1, "Schlauch wechseln", "600", "NULL")}},
         }},
        {"A in B: B zuerst, dann A, dann B gelöscht", true, "Tandem", "", {
             {'+', "Laufrad zentrieren", "1200", "NULL", {Zeile(1, "Laufrad zentrieren", "1200", "NULL")}},
             // Rule 1: the new line of A costs nothing.
             {'+', "Schlauch wechseln", "600", "NULL",
              {Zeile(1, "Laufrad zentrieren", "1200", "NULL"), Zeile(2, "Schlauch wechseln", "0", "0")}},
             // A costs again: its seconds, and the catalogue's empty fixed price instead of the 0
             // the first rule left.
             {'-', "Laufrad zentrieren", "", "", {Zeile(2, "Schlauch wechseln", "600", "NULL")}},
         }},
        {"Zusatzarbeiten, die zur Bauart passen", true, "Rennrad Carbon", "", {
             {'+', "Laufrad zentrieren", "1200", "NULL",
              {Zeile(1, "Laufrad zentrieren", "1200", "NULL"),
               Zeile(2, "Speichen prüfen", "300", "NULL", "150", "Laufräder|Hinterrad|Speichen"),
               Zeile(3, "Felgenband prüfen", "NULL", "4.5", "NULL", "Laufräder|NULL|NULL")}},
         }},
        {"Zusatzarbeiten, die nicht zur Bauart passen", true, "City", "Tandem", {
             {'+', "Laufrad zentrieren", "1200", "NULL", {Zeile(1, "Laufrad zentrieren", "1200", "NULL")}},
         }},
        {"Zusatzarbeit schon vorhanden", true, "", "rennrad", {
             {'+', "Speichen prüfen", "200", "NULL", {Zeile(1, "Speichen prüfen", "200", "NULL")}},
             {'+', "Laufrad zentrieren", "1200", "NULL",
              {Zeile(1, "Speichen prüfen", "200", "NULL"), Zeile(2, "Laufrad zentrieren", "1200", "NULL"),
               Zeile(3, "Felgenband prüfen", "NULL", "4.5", "NULL", "Laufräder|NULL|NULL")}},
         }},
        {"Freier Text bleibt bei 0 s", true, "", "", {
             {'+', "Lenkerband wickeln", "0", "NULL", {Zeile(1, "Lenkerband wickeln", "0", "NULL")}},
             {'+', "Klingel montieren", "0", "0",
              {Zeile(1, "Lenkerband wickeln", "0", "NULL"), Zeile(2, "Klingel montieren", "0", "0")}},
         }},
        {"Festpreis: in Inspektion enthalten und wieder frei", true, "", "", {
             // A catalogue work saved without costs and contained in nothing gets its price.
             {'+', "Bremse einstellen", "0", "0", {Zeile(1, "Bremse einstellen", "0", "12.5")}},
             {'+', "Inspektion", "0", "49",
              {Zeile(1, "Bremse einstellen", "0", "0"), Zeile(2, "Inspektion", "0", "49")}},
             {'-', "Inspektion", "", "", {Zeile(1, "Bremse einstellen", "0", "12.5")}},
         }},
        {"Angebot: dieselben Regeln", false, "Tandem", "", {
             {'+', "Schlauch wechseln", "600", "NULL", {Zeile(1, "Schlauch wechseln", "600", "NULL")}},
             {'+', "Laufrad zentrieren", "1200", "NULL",
              {Zeile(1, "Schlauch wechseln", "0", "NULL"), Zeile(2, "Laufrad zentrieren", "1200", "NULL")}},
             {'-', "Laufrad zentrieren", "", "", {Zeile(1, "Schlauch wechseln", "600", "NULL")}},
         }},
    };
    data::Connection& c = db_->connection();
    int ID = 100;
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        ++ID;
        const QString K = f.Auftrag ? u"AUFTRAG"_s : u"ANGEBOT"_s;
        const QString KP = f.Auftrag ? u"WSA_"_s : u"ANG_"_s;
        const QString T = f.Auftrag ? u"AUFTRAGARBEITEN"_s : u"ANGEBOTARBEITEN"_s;
        const QString P = f.Auftrag ? u"WSAA_"_s : u"ANGA_"_s;
        const TBelegArt Art = f.Auftrag ? TBelegArt::Auftrag : TBelegArt::Angebot;
        db_->exec(u"INSERT INTO %1 (\"%2ID\", \"%2Objekt_Bauart1\", \"%2Objekt_Bauart2\") VALUES (%3, '%4', '%5')"_s
                      .arg(K, KP).arg(ID).arg(QString::fromUtf8(f.Bauart1), QString::fromUtf8(f.Bauart2)));
        // A line of another document with the container keeps the rules from crossing over.
        db_->exec(u"INSERT INTO %1 (\"%2AuftragID\", \"%2Zeile\", \"%2Text\", \"%2Sekunden\") "
                  u"VALUES (%3, 1, 'Laufrad zentrieren', 1200)"_s.arg(T, P).arg(ID + 1000));
        int n = 0;
        for (const Schritt& s : f.Schritte) {
            ++n;
            SCOPED_TRACE(n);
            const QString Text = QString::fromUtf8(s.Text);
            TArbeitsregelLauf Lauf;
            if (s.Aktion == '+') {
                const QStringList Max = queryRows(
                    c, u"SELECT COALESCE(MAX(\"%1Zeile\"), 0) + 1 FROM %2 WHERE \"%1AuftragID\" = %3"_s.arg(P, T).arg(ID));
                db_->exec(u"INSERT INTO %1 (\"%2AuftragID\", \"%2Zeile\", \"%2Text\", \"%2Sekunden\", \"%2Festpreis\") "
                          u"VALUES (%3, %4, '%5', %6, %7)"_s.arg(T, P).arg(ID).arg(Max.at(0), Text,
                                                                                    QLatin1String(s.Sekunden),
                                                                                    QLatin1String(s.Festpreis)));
                Lauf = ArbeitsregelnAusfuehren(Art, ID, TArbeitsAnlass::Gespeichert, Text, Max.at(0).toLongLong());
            } else {
                db_->exec(u"DELETE FROM %1 WHERE \"%2AuftragID\" = %3 AND \"%2Text\" = '%4'"_s.arg(T, P).arg(ID).arg(Text));
                Lauf = ArbeitsregelnAusfuehren(Art, ID, TArbeitsAnlass::Geloescht);
            }
            EXPECT_EQ(queryRows(c, u"SELECT \"%1Zeile\", \"%1Text\", \"%1Sekunden\", \"%1Festpreis\", \"%1Hebesatz\", "
                                   u"\"%1Ebene1\", \"%1Ebene2\", \"%1Ebene3\" FROM %2 WHERE \"%1AuftragID\" = %3 "
                                   u"ORDER BY 1"_s.arg(P, T).arg(ID))
                          .join(u'\n')
                          .toStdString(),
                      s.Danach.join(u'\n').toStdString());
            // The other document is never touched.
            EXPECT_EQ(queryRows(c, u"SELECT \"%1Sekunden\" FROM %2 WHERE \"%1AuftragID\" = %3"_s.arg(P, T).arg(ID + 1000)),
                      QStringList{u"1200"_s});
            // The head and the lines are read once, the catalogue items of the job and of the
            // added works in three statements each, the tree once; then one write per change.
            EXPECT_LE(Lauf.Anweisungen, 9 + int(Lauf.Ergebnis.Aenderungen.size() + Lauf.Ergebnis.NeueZeilen.size()));
        }
    }
}

TEST_F(AuftragRegelnArbeiten, KatalogMitAllenZeilen)
{
    const TArbeitsKatalog K = ArbeitsKatalogLesen();
    EXPECT_EQ(K.Groesse(), 6);
    ASSERT_TRUE(K.Finden(u" Schlauch wechseln "_s));
    EXPECT_EQ(K.Finden(u"Schlauch wechseln"_s)->EnthaltenIn, QStringList{u"Laufrad zentrieren"_s});
    ASSERT_EQ(K.Finden(u"Laufrad zentrieren"_s)->Zusatz.size(), 2);
    EXPECT_EQ(K.Finden(u"Laufrad zentrieren"_s)->Zusatz.at(1).TextNichtInBauart, u"Tandem"_s);
    EXPECT_FALSE(K.Finden(u"schlauch wechseln"_s));
}

} // namespace
} // namespace korv::test
