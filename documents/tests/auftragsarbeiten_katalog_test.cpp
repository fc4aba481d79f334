// The catalogue's rules on the labour lines of orders and quotes, worked through the labour page:
// works added by a double click on their node in the catalogue tree and deleted from the labour
// list; after each step the stored lines, the list and its sum of seconds.
#include "documents/tests/auftragsarbeiten_fixture.h"

#include <utility>
#include <vector>

namespace korv::test {
namespace {

class AuftragsarbeitenKatalog : public ArbeitsseiteTest {};

// One step of the user: a work added from the tree ('+') or its line deleted ('-').
struct Schritt {
    char Aktion;
    const char* Text;
    // The document's lines afterwards: line|text|seconds|fixed price|levels 1-3.
    QStringList Danach;
};

// A case on an order or a quote whose bicycle has the two construction types.
struct Fall {
    const char* Name;
    bool Auftrag;
    std::pair<const char*, const char*> Bauarten;
    std::vector<Schritt> Schritte;
};

// The levels of every work of the group "Laufräder".
QString Z(int n, const char* Text, const char* Sek, const char* Fest)
{
    return u"%1|%2|%3|%4|Werkstatt|Laufräder|NULL"_s.arg(n).arg(QString::fromUtf8(Text), QLatin1String(Sek),
                                                                QLatin1String(Fest));
}

TEST_F(AuftragsarbeitenKatalog, RegelnNachSpeichernUndLoeschen)
{
    const Fall Faelle[] = {
        {"A in B: A zuerst, dann B, dann B gelöscht", true, {"City", "Tandem"}, {
             {'+', "Schlauch wechseln", {Z(1, "Schlauch wechseln", "600", "NULL")}},
             // A loses its time when B comes; its empty fixed price stays empty. Neither
             // additional work of B fits a city tandem.
             {'+', "Laufrad zentrieren",
              {Z(1, "Schlauch wechseln", "0", "NULL"), Z(2, "Laufrad zentrieren", "1200", "NULL")}},
             {'-', "Laufrad zentrieren", {Z(1, "Schlauch wechseln", "600", "NULL")}},
         }},
        {"A in B: B zuerst, dann A, dann B gelöscht", true, {"City", "Tandem"}, {
             {'+', "Laufrad zentrieren", {Z(1, "Laufrad zentrieren", "1200", "NULL")}},
             // The new line of A costs nothing: no time, fixed price 0.
             {'+', "Schlauch wechseln",
              {Z(1, "Laufrad zentrieren", "1200", "NULL"), Z(2, "Schlauch wechseln", "0", "0")}},
             // A costs again without B: its time, and the catalogue's empty fixed price instead of
             // the 0 that kept it free.
             {'-', "Laufrad zentrieren", {Z(2, "Schlauch wechseln", "600", "NULL")}},
         }},
        {"Zusatzarbeiten, die zur Bauart passen", true, {"Rennrad Carbon", ""}, {
             {'+', "Laufrad zentrieren",
              {Z(1, "Laufrad zentrieren", "1200", "NULL"), Z(2, "Speichen prüfen", "300", "NULL"),
               Z(3, "Felgenband prüfen", "NULL", "4.5")}},
         }},
        {"Angebot: eine Zusatzarbeit in, eine nicht in der Bauart", false, {"Tandem", "Rennrad"}, {
             {'+', "Laufrad zentrieren",
              {Z(1, "Laufrad zentrieren", "1200", "NULL"), Z(2, "Speichen prüfen", "300", "NULL")}},
         }},
        {"Angebot: A in B, B zuerst, dann B gelöscht", false, {"City", ""}, {
             {'+', "Laufrad zentrieren",
              {Z(1, "Laufrad zentrieren", "1200", "NULL"), Z(2, "Felgenband prüfen", "NULL", "4.5")}},
             {'+', "Schlauch wechseln",
              {Z(1, "Laufrad zentrieren", "1200", "NULL"), Z(2, "Felgenband prüfen", "NULL", "4.5"),
               Z(3, "Schlauch wechseln", "0", "0")}},
             {'-', "Laufrad zentrieren",
              {Z(2, "Felgenband prüfen", "NULL", "4.5"), Z(3, "Schlauch wechseln", "600", "NULL")}},
         }},
    };
    // Every document is in the lists from the start; each case works on its own.
    int ID = 0;
    for (const Fall& c : Faelle) {
        ++ID;
        Beleg(c.Auftrag, ID, u"Kunde %1"_s.arg(ID), QString::fromUtf8(c.Bauarten.first), QString::fromUtf8(c.Bauarten.second));
    }
    Beleg(true, 99, u"Anderer"_s, {});
    Beleg(false, 99, u"Anderer"_s, {});

    ID = 0;
    for (const Fall& c : Faelle) {
        SCOPED_TRACE(c.Name);
        ++ID;
        TWerkstattbelegFenster* f = Oeffnen(c.Auftrag, u"Kunde %1"_s.arg(ID), u"Anderer"_s);
        const TWerkstattbelegNamen& N = f->Namen();
        int n = 0;
        for (const Schritt& s : c.Schritte) {
            SCOPED_TRACE(++n);
            const QString Text = QString::fromUtf8(s.Text);
            const qsizetype Vorher = Meldungen().size();
            if (s.Aktion == '+')
                Hinzufuegen(f, Text);
            else
                Loeschen(f, Text);
            EXPECT_EQ(Zeilen(c.Auftrag, ID).join(u'\n').toStdString(), s.Danach.join(u'\n').toStdString());
            // The list shows the lines as stored (in its own order), its sum their seconds.
            data::Dataset* q = f->Kern().Tabelle(N.Arbeiten)->FDQ;
            q->fetchAll();
            QStringList Liste;
            qint64 Summe = 0;
            for (int r = 0; r < q->recordCount(); ++r) {
                Liste << q->value(r, q->fieldByName(N.ArbeitenPraefix + u"Text"_s)->index()).toString();
                Summe += q->value(r, q->fieldByName(N.ArbeitenPraefix + u"Sekunden"_s)->index()).toLongLong();
            }
            QStringList Gespeichert;
            for (const QString& z : s.Danach)
                Gespeichert << z.section(u'|', 1, 1);
            Liste.sort();
            Gespeichert.sort();
            EXPECT_EQ(Liste.join(u", "_s).toStdString(), Gespeichert.join(u", "_s).toStdString());
            EXPECT_EQ(Edit(f, u"Total_Sekunden"_s)->text().toStdString(), QString::number(Summe).toStdString());
            const QStringList Neu = Meldungen().mid(Vorher);
            if (s.Aktion == '+') {
                EXPECT_TRUE(Neu.isEmpty()) << Neu.join(u"\n"_s).toStdString();
            } else {
                ASSERT_EQ(Neu.size(), 1);
                EXPECT_TRUE(Neu.first().startsWith(u"Möchten Sie den Datensatz"_s)) << Neu.first().toStdString();
                EXPECT_TRUE(Neu.first().contains(Text)) << Neu.first().toStdString();
                EXPECT_TRUE(Neu.first().endsWith(u"wirklich löschen?"_s)) << Neu.first().toStdString();
            }
        }
    }
}

} // namespace
} // namespace korv::test
