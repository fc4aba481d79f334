// The list of cases, its quick search, and the bulk state change with the reload of the changed
// cases, on a real database: booked cases are left and counted, and the changed cases are shown
// again exactly, however many there are.
#include "database/business/Zustandswechsel.h"
#include "database/queries/TagesgeschaeftAbfragen.h"
#include "database/tests/tagesgeschaeft_fixture.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "platform/data/Transaction.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Fills TAGESGESCHAEFT with known cases, runs the bulk change, the reload and the list statements
// on them, and compares the keys that come back. FaelleAnlegen derives the state from the case
// number, so the tests can work out which cases are booked. Schluessel reduces a result to its
// TG_ID values in row order, which means the comparisons check sorting as well as content. Lists
// and searches are built as statements first and opened through SQLAbfrageOeffnen.
class TagesgeschaeftZustand : public TagesgeschaeftTest {
protected:
    // Cases 1 to n; every 1000th is booked.
    void FaelleAnlegen(int n)
    {
        // One transaction spans the whole loop, so 30000 cases do not cost 30000 commits.
        data::Transaction T(db_->connection());
        // TG_ZustandsWechsel starts at 1.5, a value no test writes later, so a changed stamp can
        // be recognised.
        data::Statement s(db_->connection(),
                          uR"(INSERT INTO TAGESGESCHAEFT ("TG_ID", "TG_Zustand", "TG_Typ", "TG_ZustandsWechsel") VALUES (?, ?, 'Bestellung', 1.5))"_s);
        for (int id = 1; id <= n; ++id) {
            s.setValue(0, id);
            // With 30000 cases, 30 are booked (1000, 2000 and so on). With the 20 cases of the
            // reload test, none are.
            s.setValue(1, id % 1000 == 0 ? u"GEBUCHT"_s : u"bestellen"_s);
            s.run();
        }
        T.commit();
    }
    // Starts from the first row wherever the dataset stands and leaves it at the end. Whoever
    // reads on afterwards must call first() again.
    static QList<qint64> Schluessel(data::Dataset& q)
    {
        QList<qint64> ids;
        for (q.first(); !q.eof(); q.next())
            ids << q.fieldByName(u"TG_ID"_s)->asLargeInt();
        return ids;
    }
};

TEST_F(TagesgeschaeftZustand, ManyCasesChangeAndAreShownAgainExactly)
{
    constexpr int n = 30000;
    FaelleAnlegen(n);
    // Two of every three cases are shown, from the last to the first as the window collects them.
    QList<qint64> Angezeigt;
    // Leaves out the multiples of 3, so 20000 of the 30000 cases are shown.
    for (int id = n; id >= 1; --id)
        if (id % 3 != 0)
            Angezeigt << id;
    // Of the 30 booked cases, the 10 multiples of 3000 are not shown, which leaves 20. The change
    // must therefore report 19980 changed and 20 left alone.
    const int Gebucht = static_cast<int>(std::count_if(Angezeigt.begin(), Angezeigt.end(),
                                                       [](qint64 id) { return id % 1000 == 0; }));
    // Without a booked case among those shown, the checks on skipping and on the message would
    // pass without testing anything.
    ASSERT_GT(Gebucht, 0);
    const TZustandswechselErgebnis r =
        ZustandWechseln(TZustandswechselZiel::Tagesgeschaeft, Angezeigt, u"Bestellt"_s, 46000.25);
    EXPECT_EQ(r.Geaendert, Angezeigt.size() - Gebucht);
    EXPECT_EQ(r.GebuchtBelassen, Gebucht);
    EXPECT_EQ(r.Meldung(), QString::number(Gebucht) + u" gebuchte Datensätze wurden nicht verändert."_s);

    const TTGNeuLaden Anweisung = TGNeuLadenAnweisung(Angezeigt);
    // 20000 keys written into the statement would need far more than 1000 characters, so this
    // fails as soon as the text grows with the number of cases.
    EXPECT_LT(Anweisung.Anweisung.SQL.size(), 1000);
    const std::unique_ptr<data::Dataset> q = TGNeuLaden(Angezeigt);
    QList<qint64> Erwartet = Angezeigt;
    // The keys were passed from last to first, but the reload returns them in ascending order.
    std::sort(Erwartet.begin(), Erwartet.end());
    EXPECT_EQ(Schluessel(*q), Erwartet);
    // The booked cases are reloaded too, but must count in neither sum. Both have to come to
    // 19980.
    int Bestellt = 0, Gestempelt = 0;
    for (q->first(); !q->eof(); q->next()) {
        Bestellt += q->fieldByName(u"TG_Zustand"_s)->asString() == u"Bestellt"_s;
        // Comparing for equality works because 46000.25 has an exact binary representation.
        Gestempelt += q->fieldByName(u"TG_ZustandsWechsel"_s)->asFloat() == 46000.25;
    }
    EXPECT_EQ(Bestellt, r.Geaendert);
    EXPECT_EQ(Gestempelt, r.Geaendert);
    // The cases not shown kept their state.
    EXPECT_EQ(Wert(3, u"TG_Zustand"_s).toString(), u"bestellen"_s);
    // Case 1000 was shown (1000 % 3 is 1), but it is booked and so was passed over.
    EXPECT_EQ(Wert(1000, u"TG_Zustand"_s).toString(), u"GEBUCHT"_s);
}

TEST_F(TagesgeschaeftZustand, ReloadOfFewCasesAndOfNone)
{
    FaelleAnlegen(20);
    struct Fall {
        const char* Name;
        QList<qint64> IDs, Erwartet;
    };
    QList<qint64> Grenze, GrenzeSortiert;
    // Gives 1500 keys but only the values 1 to 20, each 75 times: 1500 becomes 1, 1499 becomes 20.
    for (qint64 id = 1500; id >= 1; --id)
        Grenze << id % 20 + 1;
    // No keys must still give a dataset, just one without rows. Unknown keys drop out silently,
    // and a key passed several times returns its case once.
    const Fall Faelle[] = {
        {"drei", {7, 2, 15}, {2, 7, 15}},
        {"keiner", {}, {}},
        {"unbekannte Schlüssel", {99, 3}, {3}},
        {"1.500 Werte, doppelte", Grenze, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        const std::unique_ptr<data::Dataset> q = TGNeuLaden(f.IDs);
        EXPECT_EQ(Schluessel(*q), f.Erwartet);
    }
}

TEST_F(TagesgeschaeftZustand, FirstListAndQuickSearch)
{
    // A nullptr is stored as NULL. Case 4 has no type and case 5 no state, and both must still
    // appear in the list.
    const struct {
        int ID;
        const char* Zustand;
        const char* Typ;
        const char* Name;
    } Faelle[] = {{1, "angelegt", "Bestellung", "O'Brien"}, {2, "ERLEDIGT", "Bestellung", "Meier"},
                  {3, "Bestellt", "Rückruf", "Obermann"}, {4, "Bestellt", nullptr, "Schulz"},
                  {5, nullptr, "Bestellung", "Müller"}};
    for (const auto& f : Faelle)
        Einfuegen(u"TAGESGESCHAEFT"_s, {{u"TG_ID"_s, f.ID},
                                        {u"TG_Zustand"_s, f.Zustand ? QVariant(QString::fromUtf8(f.Zustand)) : QVariant()},
                                        {u"TG_Typ"_s, f.Typ ? QVariant(QString::fromUtf8(f.Typ)) : QVariant()},
                                        {u"TG_Kunde_Name"_s, QString::fromUtf8(f.Name)}});
    struct Liste {
        QStringList Ausgelassen;
        QList<qint64> IDs;
    };
    // Case 2 is missing throughout because it is ERLEDIGT. " Rückruf " matches despite its blanks.
    // Case 4 survives even when both types are left out, which a plain NOT IN would not give, as
    // it drops rows with NULL.
    for (const Liste& l : {Liste{{}, {1, 3, 4, 5}}, Liste{{u" Rückruf "_s, u""_s}, {1, 4, 5}},
                           Liste{{u"Bestellung"_s, u"Rückruf"_s}, {4}}}) {
        SCOPED_TRACE(l.Ausgelassen.join(u'|').toStdString());
        const std::unique_ptr<data::Dataset> q = SQLAbfrageOeffnen(TGListeAnweisung(l.Ausgelassen));
        q->fetchAll();
        EXPECT_EQ(Schluessel(*q), l.IDs);
    }
    // Called without types, TGListeAnweisung takes them from this setting. The line end must not
    // become part of the type, so the result equals the second list above.
    Setzen(u"Basis_TG_TypenZunaechstNichtZeigen"_s, u"Rückruf\r\n"_s);
    const std::unique_ptr<data::Dataset> q = SQLAbfrageOeffnen(TGListeAnweisung());
    q->fetchAll();
    EXPECT_EQ(Schluessel(*q), (QList<qint64>{1, 4, 5}));

    struct Suche {
        QString Text;
        QList<qint64> IDs;
    };
    // The search ignores case, for umlauts too, and also finds the finished case 2. "%" finds
    // nothing, so it is taken as a plain character and not as a wildcard.
    for (const Suche& s : {Suche{u"o'br"_s, {1}}, Suche{u"MÜLL"_s, {5}}, Suche{u"er"_s, {2, 3, 5}},
                           Suche{u"%"_s, {}}}) {
        SCOPED_TRACE(s.Text.toStdString());
        const std::unique_ptr<data::Dataset> t = SQLAbfrageOeffnen(TGSchnellsucheAnweisung(s.Text));
        t->fetchAll();
        EXPECT_EQ(Schluessel(*t), s.IDs);
    }
}


TEST_F(TagesgeschaeftZustand, CasesShownForOtherWindowsAndPerEmployee)
{
    const struct {
        int ID;
        const char* Zustand;
        const char* Zustaendig;
        const char* Herkunft;
        int HerkunftID;
    } Faelle[] = {{1, "angelegt", "UW", "Auftrag", 30},   {2, "Bestellt", nullptr, "Werkstatt", 30},
                  {3, "ERLEDIGT", nullptr, "Auftrag", 31}, {4, "Bestellt", "UW", "Rechnung", 30},
                  {5, "ERLEDIGT", "UW", nullptr, 0},       {6, nullptr, "AB", nullptr, 0}};
    for (const auto& f : Faelle)
        Einfuegen(u"TAGESGESCHAEFT"_s,
                  {{u"TG_ID"_s, f.ID}, {u"TG_Zustand"_s, f.Zustand ? QVariant(QString::fromLatin1(f.Zustand)) : QVariant()},
                   {u"TG_MitarbeiterZustaendig"_s, f.Zustaendig ? QVariant(QString::fromLatin1(f.Zustaendig)) : QVariant()},
                   {u"TG_HerkunftBereich"_s, f.Herkunft ? QVariant(QString::fromLatin1(f.Herkunft)) : QVariant()},
                   {u"TG_HerkunftID"_s, f.HerkunftID}});
    // Ties F5 to UW and F6 to AB. F9 stays without an employee for the last row below.
    Einfuegen(u"MITARBEITER"_s, {{u"MAB_Kontakt_ID"_s, 1}, {u"MAB_Kurzname"_s, u"UW"_s}, {u"MAB_Kurzwahl"_s, u"F5"_s}});
    Einfuegen(u"MITARBEITER"_s, {{u"MAB_Kontakt_ID"_s, 2}, {u"MAB_Kurzname"_s, u"AB"_s}, {u"MAB_Kurzwahl"_s, u"F6"_s}});

    struct Fall {
        const char* Name;
        std::optional<SQLAnweisung> Anweisung;
        QList<qint64> IDs;
    };
    // Cases 3 and 5 are ERLEDIGT, so 3 is missing from the list without a responsible employee and
    // 5 from that of F5. Case 6 has no state and counts as open. A key that belongs to nobody
    // shows the open cases of everyone.
    const Fall Listen[] = {
        {"ein Fall", TGVorfallAnweisung(u" 4 "_s), {4}},
        {"Fall 0", TGVorfallAnweisung(u"0"_s), {}},
        {"leer", TGVorfallAnweisung({}), {}},
        {"negativ", TGVorfallAnweisung(u"-4"_s), {}},
        {"keine Zahl", TGVorfallAnweisung(u"4a"_s), {}},
        {"Auftrag, auch unter Werkstatt", TGHerkunftAnweisung(u"Auftrag"_s, u"30"_s), {1, 2}},
        {"Rechnung", TGHerkunftAnweisung(u"Rechnung"_s, u"30"_s), {4}},
        {"ohne Herkunft", TGHerkunftAnweisung({}, u"30"_s), {}},
        {"ohne Nummer", TGHerkunftAnweisung(u"Auftrag"_s, u"x"_s), {}},
        {"ohne Zuständigen", TGOhneZustaendigenAnweisung(), {2}},
        {"F5", TGKurzwahlAnweisung(u"F5"_s), {1, 4}},
        {"F6, ohne Zustand", TGKurzwahlAnweisung(u"F6"_s), {6}},
        {"F9 hat niemand", TGKurzwahlAnweisung(u"F9"_s), {1, 2, 4, 6}},
    };
    for (const Fall& f : Listen) {
        SCOPED_TRACE(f.Name);
        QList<qint64> IDs;
        // A missing statement and one that finds nothing both end as an empty list here. The two
        // checks after the loop tell them apart.
        if (f.Anweisung) {
            const std::unique_ptr<data::Dataset> q = SQLAbfrageOeffnen(*f.Anweisung);
            q->fetchAll();
            IDs = Schluessel(*q);
        }
        EXPECT_EQ(IDs, f.IDs);
    }
    // Texts that cannot name a case select nothing at all, rather than some list.
    EXPECT_FALSE(TGVorfallAnweisung(u"-4"_s).has_value());
    EXPECT_FALSE(TGHerkunftAnweisung(u"Auftrag"_s, {}).has_value());
}

} // namespace
} // namespace korv::test
