// The tree moves as values: each case from the same tree of texts, the move the rule gives and the
// tree after carrying it out.
#include "database/business/Baumspeicher.h"
#include "database/business/Baumzuege.h"

#include <gtest/gtest.h>

#include <functional>

using namespace korv;

namespace {

// Each tab is one level, and a path counts from 0 at each level: {0} is A, {0, 1} is A2, {0, 1, 0}
// is A21 and {2, 0} is C1.
const QByteArray Start = "A\r\n\tA1\r\n\tA2\r\n\t\tA21\r\nB\r\nC\r\n\tC1\r\n";

TTextBaum Baum(const QByteArray& Text)
{
    TTextBaum b;
    BaumAusText(b, Text);
    return b;
}

} // namespace

TEST(Baumzuege, JederZugAusDemselbenBaum)
{
    struct Fall {
        const char* Name;
        // The rule gets the tree as const and just describes a move; ZugAusfuehren carries it out
        // later.
        std::function<std::optional<TBaumZug>(const TTextBaum&)> Zug;
        QByteArray Ergebnis; // empty: no move
    };
    // In these cases up means in front of the node on the previous line, and down means behind the
    // node on the next line. A21 has B on its next line and so lands at the top between B and C;
    // A2 has its own child there, which gives no move. Dropping makes the node the last child of
    // the target, or the last at the top without a target.
    const std::vector<Fall> Faelle = {
        {"A2 nach oben", [](const TTextBaum& b) { return ZugNachOben(b, {0, 1}); },
         "A\r\n\tA2\r\n\t\tA21\r\n\tA1\r\nB\r\nC\r\n\tC1\r\n"},
        {"A1 als erstes Kind vor die Eltern", [](const TTextBaum& b) { return ZugNachOben(b, {0, 0}); },
         "A1\r\nA\r\n\tA2\r\n\t\tA21\r\nB\r\nC\r\n\tC1\r\n"},
        {"A21 tief als erstes Kind vor A2", [](const TTextBaum& b) { return ZugNachOben(b, {0, 1, 0}); },
         "A\r\n\tA1\r\n\tA21\r\n\tA2\r\nB\r\nC\r\n\tC1\r\n"},
        {"erster Knoten nicht nach oben", [](const TTextBaum& b) { return ZugNachOben(b, {0}); }, {}},
        {"A1 nach unten hinter A2", [](const TTextBaum& b) { return ZugNachUnten(b, {0, 0}); },
         "A\r\n\tA2\r\n\t\tA21\r\n\tA1\r\nB\r\nC\r\n\tC1\r\n"},
        {"A21 als letztes nach unten hinter B", [](const TTextBaum& b) { return ZugNachUnten(b, {0, 1, 0}); },
         "A\r\n\tA1\r\n\tA2\r\nB\r\nA21\r\nC\r\n\tC1\r\n"},
        {"A2 mit Kind nicht unter sich", [](const TTextBaum& b) { return ZugNachUnten(b, {0, 1}); }, {}},
        {"letzter Knoten nicht nach unten", [](const TTextBaum& b) { return ZugNachUnten(b, {2, 0}); }, {}},
        {"auf einen Knoten als letztes Kind", [](const TTextBaum& b) { return ZugAblegen(b, {1}, TBaumPfad{0}); },
         "A\r\n\tA1\r\n\tA2\r\n\t\tA21\r\n\tB\r\nC\r\n\tC1\r\n"},
        {"auf die eigenen Eltern: ans Ende", [](const TTextBaum& b) { return ZugAblegen(b, {0, 0}, TBaumPfad{0}); },
         "A\r\n\tA2\r\n\t\tA21\r\n\tA1\r\nB\r\nC\r\n\tC1\r\n"},
        {"auf keinen Knoten: letzter oben", [](const TTextBaum& b) { return ZugAblegen(b, {0, 1}, std::nullopt); },
         "A\r\n\tA1\r\nB\r\nC\r\n\tC1\r\nA2\r\n\tA21\r\n"},
        {"oberer Knoten auf keinen: ans Ende", [](const TTextBaum& b) { return ZugAblegen(b, {0}, std::nullopt); },
         "B\r\nC\r\n\tC1\r\nA\r\n\tA1\r\n\tA2\r\n\t\tA21\r\n"},
        {"auf ein eigenes Enkelkind", [](const TTextBaum& b) { return ZugAblegen(b, {0}, TBaumPfad{0, 1, 0}); }, {}},
        {"auf sich selbst", [](const TTextBaum& b) { return ZugAblegen(b, {1}, TBaumPfad{1}); }, {}},
        {"Pfad ohne Knoten", [](const TTextBaum& b) { return ZugAblegen(b, {7}, TBaumPfad{0}); }, {}},
        {"Ziel ohne Knoten", [](const TTextBaum& b) { return ZugAblegen(b, {1}, TBaumPfad{0, 9}); }, {}},
        {"leerer Pfad", [](const TTextBaum& b) { return ZugNachUnten(b, {}); }, {}},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        // The tree is built anew for each case because the move changes it.
        TTextBaum b = Baum(Start);
        const std::optional<TBaumZug> z = f.Zug(b);
        // An empty expected text stands for no move. The assertion also keeps the code below from
        // reading a move that is not there.
        ASSERT_EQ(z.has_value(), !f.Ergebnis.isEmpty());
        if (!z)
            continue;
        // The node must be looked up before the move, since afterwards its old path may lead
        // elsewhere: once A2 has moved up, {0, 1} is A1.
        const TBaumKnoten* Vorher = KnotenAnPfad(b, z->Von);
        const TBaumKnoten* Bewegt = ZugAusfuehren(b, *z);
        EXPECT_EQ(Bewegt, Vorher) << "the node itself moves, with what hangs below it";
        EXPECT_EQ(BaumAlsText(b), f.Ergebnis);
        // The path worked out from the moved node must lead back to that same node, so its link
        // upwards and the child lists agree after the move.
        EXPECT_EQ(KnotenAnPfad(b, PfadVon(*Bewegt)), Bewegt);
    }
}

// A move handed in from elsewhere that would put a node below itself is refused, the tree unchanged.
TEST(Baumzuege, ZugUnterSichSelbstWirdNichtAusgefuehrt)
{
    TTextBaum b = Baum(Start);
    // A would go below A2, its own descendant; the next line puts A2 below itself, and the third
    // names a node {5} that the tree does not have. Each is answered with a null pointer.
    EXPECT_EQ(ZugAusfuehren(b, TBaumZug{{0}, {0, 1}, 0}), nullptr);
    EXPECT_EQ(ZugAusfuehren(b, TBaumZug{{0, 1}, {0, 1}, 0}), nullptr);
    EXPECT_EQ(ZugAusfuehren(b, TBaumZug{{5}, {}, 0}), nullptr);
    EXPECT_EQ(BaumAlsText(b), Start);
}
