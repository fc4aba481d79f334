// The rules of price periods and of EAN-13 numbers as tables of cases, without a database or a
// window: a period in order, a period free of the stored ones of its head, and an EAN-13 that
// belongs to one article.
#include "database/business/ArtikelRegeln.h"
#include "database/business/Zeitraeume.h"

#include "core/Datum.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv {
namespace {

// Three tables of cases drive three rule functions, which take plain values and answer with
// Erlaubt and Meldung. Tag turns a calendar date into the day number the rules expect as a double,
// so a fraction added to it stands for a time of day. Each loop hands one case to its rule and
// compares both parts of the answer: a refusal must carry its exact message, a permission an empty
// one. SCOPED_TRACE names the case when a check fails.
double Tag(int j, int m, int t) { return DatumZuTagNummer(QDate(j, m, t)); }

// Head of the overlap message. The cases below hold only the text that follows it, so a case with
// "" expects a refusal that consists of this head alone, while nullptr expects permission.
const QString Ueberschneidung = u"Es gibt bereits Einträge mit Überschneidungs-Zeiträumen: \r\n"_s;

// The two values are compared with their time of day: a begin at noon on 1 March and an end at
// 0:00 of the same day are refused. An end below 1 counts as open, so 0.5 passes although it is
// smaller than the begin.
TEST(ZeitraumReihenfolgeRegel, EndeNichtVorDemBeginn)
{
    const QString Meldung = u"Das Enddatum kann nicht vor dem Startdatum liegen."_s;
    const struct {
        const char* Name;
        double Ab, Bis;
        bool Erlaubt;
    } Faelle[] = {
        {"Ende nach Beginn", Tag(2026, 3, 1), Tag(2026, 3, 31), true},
        {"ein Tag", Tag(2026, 3, 1), Tag(2026, 3, 1), true},
        {"Ende vor Beginn", Tag(2026, 3, 31), Tag(2026, 3, 1), false},
        {"Uhrzeit am selben Tag davor", Tag(2026, 3, 1) + 0.5, Tag(2026, 3, 1), false},
        {"offenes Ende", Tag(2026, 3, 1), 0, true},
        {"offenes Ende unter 1", Tag(2026, 3, 1), 0.5, true},
        {"ohne Beginn", 0, Tag(2026, 3, 1), true},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Name);
        const TRegelAntwort a = ZeitraumReihenfolgeRegel(f.Ab, f.Bis);
        EXPECT_EQ(a.Erlaubt, f.Erlaubt);
        EXPECT_EQ(a.Meldung, f.Erlaubt ? QString() : Meldung);
    }
}

TEST(ZeitraumUeberschneidungRegel, GespeicherteZeitraeumeDesKopfes)
{
    const TZeitraumZeile Januar{1, Tag(2026, 1, 1), Tag(2026, 1, 31)};
    const TZeitraumZeile AbMaerzOffen{2, Tag(2026, 3, 15), QVariant()};
    const TZeitraumZeile OhneAlles{3, QVariant(), QVariant()};
    // Same days as Januar but without a row number, so the rule cannot recognise it as the row
    // being edited and must test it even when an own row is given.
    const TZeitraumZeile OhneZeilenfeld{QVariant(), Tag(2026, 1, 1), Tag(2026, 1, 31)};
    const struct {
        const char* Name;
        double Von, Bis;
        // Row being edited, which must not collide with its own stored period. -1 stands for a new
        // row, and 0 is not taken as an own row either: the stored row 0 still blocks 10 to 20
        // January.
        int EigeneZeile;
        QList<TZeitraumZeile> Zeilen;
        const char* Meldung; // nullptr: allowed
    } Faelle[] = {
        {"keine Zeilen", Tag(2026, 1, 1), Tag(2026, 12, 31), -1, {}, nullptr},
        {"dazwischen", Tag(2026, 2, 1), Tag(2026, 2, 28), -1, {Januar, AbMaerzOffen}, nullptr},
        {"berührt das Ende", Tag(2026, 1, 31) + 0.75, Tag(2026, 2, 5), -1, {Januar},
         "Von 01.01.2026  Bis 31.01.2026"},
        {"berührt den Beginn", Tag(2025, 12, 1), Tag(2026, 1, 1), -1, {Januar}, "Von 01.01.2026  Bis 31.01.2026"},
        {"neu gegen offenes Ende", Tag(2026, 3, 1), Tag(2026, 3, 31), -1, {Januar, AbMaerzOffen},
         "Von 15.03.2026"},
        {"offen gegen offenes Ende", Tag(2027, 1, 1), 0, -1, {AbMaerzOffen}, "Von 15.03.2026"},
        {"ohne Beginn", 0, Tag(2026, 1, 1), -1, {Januar}, "Von 01.01.2026  Bis 31.01.2026"},
        {"eigene Zeile übersprungen", Tag(2026, 1, 10), Tag(2026, 1, 20), 1, {Januar}, nullptr},
        {"eigene Zeile 0 zählt nicht als eigene", Tag(2026, 1, 10), Tag(2026, 1, 20), 0,
         {{0, Tag(2026, 1, 1), Tag(2026, 1, 31)}}, "Von 01.01.2026  Bis 31.01.2026"},
        {"andere Zeile verschoben", Tag(2026, 1, 15), Tag(2026, 1, 20), 2, {Januar, AbMaerzOffen},
         "Von 01.01.2026  Bis 31.01.2026"},
        {"ohne Von und Bis belegt alles", Tag(2030, 1, 1), Tag(2030, 1, 2), -1, {OhneAlles}, ""},
        {"ohne Zeilenfeld nie übersprungen", Tag(2026, 1, 10), 0, 1, {OhneZeilenfeld},
         "Von 01.01.2026  Bis 31.01.2026"},
        {"die erste Überschneidung zählt", Tag(2026, 1, 1), 0, -1, {Januar, AbMaerzOffen},
         "Von 01.01.2026  Bis 31.01.2026"},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Name);
        // Bounds are inclusive by whole day here: a begin on 31 January at 18:00 (+ 0.75) still
        // collides with a period that ends on 31 January. The rows are tested in list order and
        // the first collision supplies the message.
        const TRegelAntwort a = ZeitraumUeberschneidungRegel(f.Von, f.Bis, f.EigeneZeile, f.Zeilen);
        EXPECT_EQ(a.Erlaubt, f.Meldung == nullptr);
        if (f.Meldung)
            EXPECT_EQ(a.Meldung.trimmed(), (Ueberschneidung + QString::fromUtf8(f.Meldung)).trimmed());
        else
            EXPECT_TRUE(a.Meldung.isEmpty());
    }
}

TEST(EANEindeutigRegel, EineEANGehoertEinemArtikel)
{
    const struct {
        const char* Name;
        const char* EAN;
        // Number of the article that already holds the EAN, 0 when there is none. A blank EAN is
        // allowed even with a holder, because there is no number to protect.
        int Inhaber;
        const char* Meldung; // nullptr: allowed
    } Faelle[] = {
        {"frei", "4000000000013", 0, nullptr},
        {"leer", "", 0, nullptr},
        {"leer trotz Inhaber", "   ", 12, nullptr},
        {"bei einem anderen Artikel", "4000000000013", 12,
         "Die EAN-13 4000000000013 ist bereits beim Artikel Nr. 12 eingetragen. Jede EAN-13 kann nur "
         "einem Artikel gehören."},
        {"getrimmt genannt", " 4000000000020 ", 7,
         "Die EAN-13 4000000000020 ist bereits beim Artikel Nr. 7 eingetragen. Jede EAN-13 kann nur "
         "einem Artikel gehören."},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Name);
        const TRegelAntwort a = EANEindeutigRegel(QString::fromUtf8(f.EAN), f.Inhaber);
        EXPECT_EQ(a.Erlaubt, f.Meldung == nullptr);
        EXPECT_EQ(a.Meldung.trimmed(), f.Meldung ? QString::fromUtf8(f.Meldung) : QString());
    }
}

} // namespace
} // namespace korv
