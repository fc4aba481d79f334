// The duplicate search of contacts: the hash search gives the same keys in the same order as a
// plain walk that compares every row with every value remembered before it; the four searches
// of the contacts window list the known pairs of a small database; a search without result
// leaves the list as it was; a result longer than the database takes in one key list is listed
// whole.
#include "masterdata/tests/kontakte_fixture.h"

#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "core/Zahlen.h"
#include "database/business/KontaktDoubletten.h"
#include "database/sql/SQLeditor.h"

#include <QAction>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// ---------------------------------------------------------------------------------------------
// The walks as the searches were first written: linear lists of first occurrences.

struct TErster {
    // Key of the row where the values A and B were first met; each later match is paired with this
    // key.
    qint64 ID;
    QString A;
    QString B;
};

// Werte gives the pairs of values a row is searched by, none when the row does not count. A value
// that matches is reported and not remembered again, so each pair names the first row that had it:
// equal rows 4, 5 and 6 give 4, 5, 4, 6 and not 5, 6. The result keeps these repeats, because the
// comparison with the hash search covers order and number of keys too.
QList<qint64> LinearPaare(const QList<TDoublettenZeile>& Zeilen,
                          const std::function<QList<QPair<QString, QString>>(const TDoublettenZeile&)>& Werte)
{
    QList<TErster> Erste;
    QList<qint64> IDs;
    for (const TDoublettenZeile& z : Zeilen)
        for (const auto& [a, b] : Werte(z)) {
            // Values are remembered as soon as they are read, so the second value of a row can
            // match its own first one and the row is then paired with itself.
            bool gefunden = false;
            for (const TErster& e : std::as_const(Erste))
                if (TextGleich(e.A, a) && TextGleich(e.B, b)) {
                    IDs << e.ID << z.ID;
                    gefunden = true;
                    break;
                }
            if (!gefunden)
                Erste << TErster{z.ID, a, b};
        }
    return IDs;
}

// The private and the job number go into one list of first occurrences, so one contact's job
// number can match another's private number. The private number comes first, which decides the
// order of the keys within a row.
QList<qint64> LinearFestnetz(const QList<TDoublettenZeile>& Zeilen)
{
    return LinearPaare(Zeilen, [](const TDoublettenZeile& z) {
        QList<QPair<QString, QString>> w;
        // Digits alone are compared: 0351 / 12-34 and 035112 34 are the same number. An entry
        // without digits, such as a bare word, yields no value; otherwise all such entries would
        // match one another.
        for (const QString& n : {z.Festnetz, z.JobFestnetz})
            if (const QString d = TextTrimmen(ZiffernFiltern(n, true, false)); !d.isEmpty())
                w.append({d, QString()});
        return w;
    });
}

// Teil selects the member compared beside the street, so one walk serves the postcode and the
// place.
QList<qint64> LinearPaar(const QList<TDoublettenZeile>& Zeilen, QString TDoublettenZeile::*Teil)
{
    return LinearPaare(Zeilen, [Teil](const TDoublettenZeile& z) {
        QList<QPair<QString, QString>> w;
        // Both parts must be filled. Two contacts in the same town without a street are no
        // duplicates, nor are two with the same street and no postcode.
        if (!TextLeer(z.*Teil) && !TextLeer(z.Adresse1))
            w.append({z.*Teil, z.Adresse1});
        return w;
    });
}

// Works in two passes: the first collects every address that occurs more than once, the second
// picks the contacts that carry one and sorts out head offices and their branches. The passes
// cannot be merged, because a row near the top may be a duplicate of one further down.
TMailDoubletten LinearMail(const QList<TDoublettenZeile>& Zeilen)
{
    TMailDoubletten E;
    QStringList Gesehen;
    for (const TDoublettenZeile& z : Zeilen)
        for (const QString& a : {z.EMail, z.JobEMail}) {
            // Without this, all contacts lacking an address would count as duplicates of each
            // other.
            if (TextLeer(a))
                continue;
            bool da = false;
            for (const QString& g : std::as_const(Gesehen))
                da = da || TextGleich(g, a);
            if (!da) {
                Gesehen << a;
                continue;
            }
            // An address met a third time is a repeat again but must be listed once. The list is
            // therefore in the order of the second occurrences, not the first.
            bool schon = false;
            for (const QString& d : std::as_const(E.Adressen))
                schon = schon || d == TextTrimmen(a).toUpper();
            if (!schon)
                E.Adressen << TextTrimmen(a).toUpper();
        }
    auto Gross = [](QString s) {
        while (s.endsWith(u' '))
            s.chop(1);
        return s.toUpper();
    };
    for (const TDoublettenZeile& z : Zeilen) {
        // Inactive contacts are left out here and not in the first pass: an active contact that
        // shares its address with an inactive one is still found.
        if (z.inaktiv || (!E.Adressen.contains(Gross(z.EMail)) && !E.Adressen.contains(Gross(z.JobEMail))))
            continue;
        // Entered before the decision below, so Gefunden holds the hidden and the shown contacts
        // together, in row order.
        E.Gefunden << z.ID;
        bool weg = false;
        // A contact that any row names as its head office is hidden, whether or not the addresses
        // of the two agree.
        for (const TDoublettenZeile& y : Zeilen)
            weg = weg || y.JobKontaktID == z.ID;
        // A branch is hidden when its private address equals either address of its head office;
        // its own job address plays no part. If the addresses differ, the branch stays visible.
        if (!weg && z.JobKontaktID != 0) {
            QVariant m, j;
            for (const TDoublettenZeile& y : Zeilen)
                if (y.ID == z.JobKontaktID) {
                    m = y.EMail;
                    j = y.JobEMail;
                }
            weg = VariantGleich(z.EMail, m) || VariantGleich(z.EMail, j);
        }
        (weg ? E.Ausgeblendet : E.Angezeigt) << z.ID;
    }
    return E;
}

// Rows drawn from few values, so that every kind of coincidence occurs: case, blanks, empty
// parts, separators in numbers, self-duplicates, missing and existing head offices.
QList<TDoublettenZeile> ZufallsZeilen(int Anzahl, unsigned Saat)
{
    // The generator's sequence is fixed by the C++ standard, and the remainder is used instead of
    // a library distribution, whose results may differ between implementations. A seed thus gives
    // the same rows everywhere, and a failing case can be repeated.
    std::mt19937 g(Saat);
    auto Wahl = [&g](const QStringList& l) { return l.at(int(g() % unsigned(l.size()))); };
    const QStringList Mails = {u""_s, u"a@x.de"_s, u"A@X.DE"_s, u" a@x.de "_s, u"b@y.de"_s, u"o'neill@rad.de"_s,
                               u"c@z.de"_s, u"   "_s, u"Ärger@x.de"_s};
    // Three of the spellings reduce to 03511234, and x has no digit at all.
    const QStringList Nummern = {u""_s, u"0351 12-34"_s, u"0351/1234"_s, u"03511234"_s, u"040 5"_s, u"x"_s, u"+49 40-5"_s};
    const QStringList PLZ = {u""_s, u"01067"_s, u" 01067"_s, u"20095"_s};
    const QStringList Orte = {u""_s, u"Dresden"_s, u"DRESDEN "_s, u"Hamburg"_s};
    const QStringList Strassen = {u""_s, u"Hauptstr. 1"_s, u"hauptstr. 1 "_s, u"O'Neill-Weg 3"_s, u" "_s};
    QList<TDoublettenZeile> Z;
    for (int i = 1; i <= Anzahl; ++i) {
        TDoublettenZeile z;
        // Keys run 3, 6, 9 and so on, so that a key cannot be mistaken for a row's position.
        z.ID = i * 3;
        z.EMail = Wahl(Mails);
        z.JobEMail = Wahl(Mails);
        z.Festnetz = Wahl(Nummern);
        z.JobFestnetz = Wahl(Nummern);
        z.PLZ = Wahl(PLZ);
        z.Ort = Wahl(Orte);
        z.Adresse1 = Wahl(Strassen);
        z.inaktiv = g() % 5 == 0;
        // About a third of the rows draw a head office. With 5 rows the keys are 3 to 15 and the
        // draw gives multiples of 3 from 0 to 27: 0 means none, 18 and above name a contact that
        // does not exist, and a row may also name itself.
        z.JobKontaktID = g() % 3 == 0 ? qint64(g() % unsigned(Anzahl + 5)) * 3 : 0;
        Z << z;
    }
    return Z;
}

TEST(KontaktDoubletten, GleicheSchluesselInGleicherFolgeWieDerLineareLauf)
{
    for (unsigned Saat : {1u, 7u, 42u, 2026u}) {
        // The small sizes cover no row, a single row that can match just itself, and one possible
        // pair; the large ones make nearly every value repeat.
        for (int Anzahl : {0, 1, 2, 5, 60, 400}) {
            const QList<TDoublettenZeile> Z = ZufallsZeilen(Anzahl, Saat);
            const std::string fall = "Saat " + std::to_string(Saat) + ", " + std::to_string(Anzahl) + " Zeilen";
            EXPECT_EQ(FestnetzDoubletten(Z), LinearFestnetz(Z)) << fall;
            EXPECT_EQ(PLZAdresseDoubletten(Z), LinearPaar(Z, &TDoublettenZeile::PLZ)) << fall;
            EXPECT_EQ(OrtAdresseDoubletten(Z), LinearPaar(Z, &TDoublettenZeile::Ort)) << fall;
            const TMailDoubletten m = MailDoubletten(Z);
            const TMailDoubletten l = LinearMail(Z);
            EXPECT_EQ(m.Adressen, l.Adressen) << fall;
            EXPECT_EQ(m.Gefunden, l.Gefunden) << fall;
            EXPECT_EQ(m.Ausgeblendet, l.Ausgeblendet) << fall;
            EXPECT_EQ(m.Angezeigt, l.Angezeigt) << fall;
        }
    }
}

// The rules one by one, each row of the table a case with the keys it must give.
TEST(KontaktDoubletten, Regeln)
{
    auto Z = [](qint64 id, QString fn, QString jfn, QString plz, QString ort, QString adr) {
        TDoublettenZeile z;
        z.ID = id;
        z.Festnetz = fn;
        z.JobFestnetz = jfn;
        z.PLZ = plz;
        z.Ort = ort;
        z.Adresse1 = adr;
        return z;
    };
    // Each case states the result of all three searches, so it also fails when a search it is not
    // about finds something.
    struct Fall {
        const char* Name;
        QList<TDoublettenZeile> Zeilen;
        QList<qint64> Festnetz, PLZ, Ort;
    };
    // In the case of the common pot, row 1 brings 03515 as job number, row 2 matches it once and
    // row 3 with both its numbers, hence 1, 2, 1, 3, 1, 3. In the last case postcode and street
    // joined would both read "01067 Weg"; a search that glued its parts into one key without a
    // separator would report a false pair.
    const Fall Faelle[] = {
        {"nur Ziffern zählen", {Z(1, u"0351 / 12-34"_s, {}, {}, {}, {}), Z(2, u"035112 34"_s, {}, {}, {}, {})}, {1, 2}, {}, {}},
        {"privat und Job aus einem Topf",
         {Z(1, {}, u"0351 5"_s, {}, {}, {}), Z(2, u"03515"_s, {}, {}, {}, {}), Z(3, u"0351-5"_s, u"0351 5"_s, {}, {}, {})},
         {1, 2, 1, 3, 1, 3},
         {},
         {}},
        {"Nummer ohne Ziffer zählt nicht", {Z(1, u"privat"_s, {}, {}, {}, {}), Z(2, u"PRIVAT"_s, {}, {}, {}, {})}, {}, {}, {}},
        {"drei mit gleicher PLZ und Straße",
         {Z(4, {}, {}, u"01067"_s, {}, u"Hauptstr. 1"_s), Z(5, {}, {}, u" 01067"_s, {}, u"HAUPTSTR. 1"_s),
          Z(6, {}, {}, u"01067 "_s, {}, u"hauptstr. 1"_s)},
         {},
         {4, 5, 4, 6},
         {}},
        {"leere Straße oder leere PLZ zählt nicht",
         {Z(1, {}, {}, u"01067"_s, u"Dresden"_s, {}), Z(2, {}, {}, u"01067"_s, u"Dresden"_s, u" "_s),
          Z(3, {}, {}, {}, u"Dresden"_s, u"Weg 1"_s), Z(4, {}, {}, u"   "_s, u"dresden"_s, u"weg 1"_s)},
         {},
         {},
         {3, 4}},
        {"Teile bleiben getrennt",
         {Z(1, {}, {}, u"0106"_s, u"Ab"_s, u"7 Weg"_s), Z(2, {}, {}, u"01067"_s, u"A"_s, u" Weg"_s)},
         {},
         {},
         {}},
    };
    for (const Fall& f : Faelle) {
        EXPECT_EQ(FestnetzDoubletten(f.Zeilen), f.Festnetz) << f.Name;
        EXPECT_EQ(PLZAdresseDoubletten(f.Zeilen), f.PLZ) << f.Name;
        EXPECT_EQ(OrtAdresseDoubletten(f.Zeilen), f.Ort) << f.Name;
    }
}

TEST(KontaktDoubletten, MailAusblendenUndInaktive)
{
    auto M = [](qint64 id, QString m, QString jm, bool inaktiv = false, qint64 job = 0) {
        TDoublettenZeile z;
        z.ID = id;
        z.EMail = m;
        z.JobEMail = jm;
        z.inaktiv = inaktiv;
        z.JobKontaktID = job;
        return z;
    };
    // Row 3 is its own duplicate, 4 is inactive, 6 is the head office of 7, 9 belongs to 10 with
    // another address, and 11 names a head office that is not there.
    const QList<TDoublettenZeile> Z = {
        M(1, u"a@x.de"_s, {}),          M(2, {}, u"A@X.de"_s),          M(3, u"same@y.de"_s, u"SAME@y.de"_s),
        M(4, u"b@z.de"_s, {}, true),    M(5, u"b@z.de"_s, {}),          M(6, u"h@f.de"_s, {}),
        M(7, u"H@F.de"_s, {}, false, 6), M(8, u"c@c.de"_s, {}),          M(9, u"c@c.de"_s, {}, false, 10),
        M(10, u"other@o.de"_s, {}),     M(11, {}, u"c@c.de"_s, false, 99),
    };
    const TMailDoubletten m = MailDoubletten(Z);
    EXPECT_EQ(m.Adressen, (QStringList{u"A@X.DE"_s, u"SAME@Y.DE"_s, u"B@Z.DE"_s, u"H@F.DE"_s, u"C@C.DE"_s}));
    // 4 is missing because it is inactive, 10 because nobody shares its address.
    EXPECT_EQ(m.Gefunden, (QList<qint64>{1, 2, 3, 5, 6, 7, 8, 9, 11}));
    // 6 is a head office, 7 its branch with the head office's address; 11's head office is
    // missing, so its empty private address equals the missing one's.
    EXPECT_EQ(m.Ausgeblendet, (QList<qint64>{6, 7, 11}));
    EXPECT_EQ(m.Angezeigt, (QList<qint64>{1, 2, 3, 5, 8, 9}));
    // Repeated keys are dropped and the first occurrence keeps its place, without sorting.
    EXPECT_EQ(EindeutigeIDs({4, 5, 4, 6, 5}), (QList<qint64>{4, 5, 6}));
}

// ---------------------------------------------------------------------------------------------
// Through the window

class KontakteDoublettenTest : public KontakteTest {
protected:
    // One row for the table. A null pointer, a Job of 0 and inaktiv false are all written as NULL,
    // so the searches also meet empty columns.
    struct Kontakt {
        int ID;
        const char* EMail;
        const char* JobEMail;
        bool inaktiv;
        int Job;
        const char* Festnetz;
        const char* JobFestnetz;
        const char* PLZ;
        const char* Ort;
        const char* Adresse1;
    };
    static QString Lit(const char* s)
    {
        // Quotes inside the text are doubled, so O'Neill-Platz 1 becomes 'O''Neill-Platz 1' and
        // does not end the literal early.
        return s ? u"'"_s + QString::fromUtf8(s).replace(u"'"_s, u"''"_s) + u"'"_s : u"NULL"_s;
    }
    static void Eintragen(const QList<Kontakt>& K)
    {
        // The first arg fills both places of %1, the key and the name K1, K2 and so on. The second
        // call fills %2 to %10 in one go, so its texts must stay in the order of the columns.
        for (const Kontakt& k : K)
            db().exec(uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_EMail", "KT_Job_EMail", "KT_inaktiv",
                          "KT_Job_KontaktID", "KT_Festnetz", "KT_Job_Festnetz", "KT_PLZ", "KT_Ort", "KT_Adresse1",
                          "KT_created_DT") VALUES (%1, 'K%1', %2, %3, %4, %5, %6, %7, %8, %9, %10,
                          CURRENT_DATE - DATE '1899-12-30'))"_s
                          .arg(k.ID)
                          .arg(Lit(k.EMail), Lit(k.JobEMail), k.inaktiv ? u"TRUE"_s : u"NULL"_s,
                               k.Job ? QString::number(k.Job) : u"NULL"_s, Lit(k.Festnetz), Lit(k.JobFestnetz),
                               Lit(k.PLZ), Lit(k.Ort), Lit(k.Adresse1)));
    }
    static QList<int> ListenIDs(TFkontakte* f)
    {
        data::Dataset* q = f->Kontakte().FDQ;
        // Everything is loaded before the rows are counted, so that the loop covers the whole list
        // and not a first portion of it.
        q->fetchAll();
        QList<int> ids;
        const int i = q->fieldByName(u"KT_ID"_s)->index();
        for (int r = 0; r < q->recordCount(); ++r)
            ids << q->value(r, i).toInt();
        return ids;
    }
    static void Ausloesen(TFkontakte* f, const char* Name)
    {
        QAction* a = K<QAction>(f, QString::fromLatin1(Name));
        ASSERT_TRUE(a);
        // Triggering a disabled action does nothing, and the test would then compare the old list;
        // the check names the menu item instead.
        ASSERT_TRUE(a->isEnabled()) << Name;
        a->trigger();
    }
    // 1700 contacts; 2k-1 and 2k share a postcode and street.
    static void ParweiseKontakte()
    {
        // The shift halves i + 1: 1 and 2 give 00001, 3 and 4 give 00002, 1699 and 1700 give
        // 00850. The street is the same everywhere, so the postcode alone separates the pairs.
        db().exec(uR"(EXECUTE BLOCK AS DECLARE i INTEGER = 1; BEGIN
                        WHILE (i <= 1700) DO BEGIN
                          INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_PLZ", "KT_Adresse1", "KT_created_DT")
                            VALUES (:i, 'K', LPAD(BIN_SHR(:i + 1, 1), 5, '0'), 'Weg 1', 40000);
                          i = i + 1;
                        END END)"_s);
    }
};

TEST_F(KontakteDoublettenTest, DieVierSuchenListenDieBekanntenPaare)
{
    // 6 and 7 share postcode and town but not the house number, so they are a pair for the mail
    // search and for no other. 4 is inactive, which keeps it out of the mail list but not out of
    // the postcode list.
    Eintragen({
        {1, "a@x.de", nullptr, false, 0, "0351 / 12-34", nullptr, "01067", "Dresden", "Hauptstr. 1"},
        {2, nullptr, "A@X.de", false, 0, nullptr, "035112 34", "01067", "dresden ", " hauptstr. 1"},
        {3, "same@y.de", "same@y.de", false, 0, "0351 777", nullptr, "01069", "Dresden", "Nebenweg 2"},
        {4, "b@z.de", nullptr, true, 0, nullptr, nullptr, "01069", nullptr, "nebenweg 2"},
        {5, "b@z.de", nullptr, false, 0, nullptr, nullptr, nullptr, "DRESDEN", "Nebenweg 2"},
        {6, "h@f.de", nullptr, false, 0, nullptr, nullptr, "04109", "Leipzig", "O'Neill-Platz 1"},
        {7, "h@f.de", nullptr, false, 6, nullptr, nullptr, "04109", "Leipzig", "O'Neill-Platz 2"},
        {8, "c@c.de", nullptr, false, 0, "0341 5", nullptr, nullptr, nullptr, nullptr},
        {9, "c@c.de", nullptr, false, 10, nullptr, "0341-5", nullptr, nullptr, nullptr},
        {10, "other@o.de", nullptr, false, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    });
    TFkontakte* f = Oeffnen();
    struct Suche {
        const char* Menue;
        QList<int> Liste; // in the list's order
        QString Treffer;
    };
    // Mail: 6 heads 7, 7 shares its address, 4 is inactive; sorted by the private address (none
    // first, then by key). Landline: (1,2) and (8,9) by digits, sorted by the private number and
    // the key. Postcode and place: (1,2), (3,4) resp. (1,2), (3,5), sorted by the two parts.
    const Suche Suchen[] = {
        {"MI_Doubletten_Mail", {2, 1, 5, 8, 9, 3}, u"6 Treffer"_s},
        {"MI_Doubletten_Festnetz", {2, 9, 8, 1}, u" 4  Treffer"_s},
        {"MI_Doubletten_PLZAdresse", {2, 1, 3, 4}, u" 4  Treffer"_s},
        {"MI_Doubletten_OrtAdresse", {5, 1, 3, 2}, u" 4  Treffer"_s},
    };
    // All four searches run in the same window one after the other. Each must replace the result
    // before it: 3 and 4 are in the postcode list although the landline list had neither.
    for (const Suche& s : Suchen) {
        Ausloesen(f, s.Menue);
        EXPECT_EQ(ListenIDs(f), s.Liste) << s.Menue;
        EXPECT_EQ(K<QLabel>(f, u"L_Treffer"_s)->text(), s.Treffer) << s.Menue;
        EXPECT_TRUE(Meldungen().isEmpty()) << s.Menue << Meldungen().join(u"\n"_s).toStdString();
    }
}

TEST_F(KontakteDoublettenTest, OhneTrefferBleibtDieListe)
{
    Eintragen({
        {1, "a@x.de", "b@x.de", false, 0, "0351 1", "0351 2", "01067", "Dresden", "Weg 1"},
        {2, "c@x.de", nullptr, false, 0, "0351 3", nullptr, "01067", "Dresden", "Weg 2"},
        {3, "a@x.de", nullptr, true, 1, nullptr, nullptr, nullptr, nullptr, nullptr},
    });
    TFkontakte* f = Oeffnen();
    // The statement is kept besides the rows, so a search that swapped it for another one with the
    // same rows would be noticed.
    const QString sql = f->Kontakte().FDQ->sql();
    const QList<int> vorher = ListenIDs(f);
    ASSERT_EQ(vorher.size(), 3);
    // The mail search finds a@x.de twice, but only at an inactive contact and its head office:
    // nothing to list either.
    for (const char* m : {"MI_Doubletten_Mail", "MI_Doubletten_Festnetz", "MI_Doubletten_PLZAdresse",
                          "MI_Doubletten_OrtAdresse"}) {
        // Messages of the previous search are removed, so exactly one is expected from each.
        dialoge->clear();
        Ausloesen(f, m);
        EXPECT_EQ(Meldungen(), QStringList{u"Es wurden keine passenden Datensätze gefunden."_s}) << m;
        EXPECT_EQ(f->Kontakte().FDQ->sql(), sql) << m;
        EXPECT_EQ(ListenIDs(f), vorher) << m;
    }
}

// More keys than one list of the database may hold: the statement splits them, all are listed.
TEST_F(KontakteDoublettenTest, LangeErgebnislisteWirdGanzGezeigt)
{
    ParweiseKontakte();
    TFkontakte* f = Oeffnen();
    Ausloesen(f, "MI_Doubletten_PLZAdresse");
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    // Contacts 2k-1 and 2k share a postcode: every one of the 1700 is a duplicate.
    QList<int> ids = ListenIDs(f);
    ASSERT_EQ(ids.size(), 1700);
    // The order of the list is not the subject here. Sorted, the keys must run from 1 to 1700
    // without gap or repeat, which also shows that no contact is listed twice.
    std::sort(ids.begin(), ids.end());
    for (int i = 0; i < ids.size(); ++i)
        ASSERT_EQ(ids.at(i), i + 1);
}

// The split key lists mean what one list would mean, kept in and left out alike.
TEST_F(KontakteDoublettenTest, LangeSchluessellisteImSelectBuilder)
{
    ParweiseKontakte();
    struct Fall {
        int Bis;
        const char* Operator;
        int Anzahl;
    };
    // 1500 and 1501 lie on either side of a full list, and 3100 keys need more than two of that
    // size. As 1700 contacts exist, 3100 keys find 1700, and leaving out 1501 leaves 199. Parts of
    // a "not in" must all hold: if one were enough, each contact would pass, since it is absent
    // from at least one part.
    for (const Fall& c : {Fall{1500, "in", 1500}, Fall{1501, "in", 1501}, Fall{3100, "in", 1700},
                          Fall{1501, "not in", 199}, Fall{3100, "not in", 0}}) {
        QVariantList ids;
        for (int i = 1; i <= c.Bis; ++i)
            ids << i;
        TSQL_Select s;
        s.AddTable(u"KONTAKTE"_s);
        s.Aufgabe_SelectCountFeld(u"Anzahl"_s);
        s.AddWhere(u"KT_ID"_s, ids, QString::fromLatin1(c.Operator));
        // The statement is run and its count compared, so the test does not depend on how the
        // builder words the split.
        EXPECT_EQ(Zeilen(s.SQLausgeben()), QStringList{QString::number(c.Anzahl)}) << c.Operator << " " << c.Bis;
    }
}

} // namespace
} // namespace korv::test
