// The tree of texts: moves and removals, nodes taken out of view and put back, the search forms
// of the captions, and nodes that stay where they are while the tree grows.
#include "core/TextBaum.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// The tree in one line: each node's text, its children in brackets.
QString Form(const TBaumKnoten& k)
{
    QStringList Teile;
    for (const TBaumKnoten* c = k.ErstesKind(); c; c = c->Naechster())
        Teile << c->Text() + (c->Anzahl() ? u"("_s + Form(*c) + u")"_s : QString());
    return Teile.join(u',');
}

QString Form(const TTextBaum& b)
{
    return Form(b.Wurzel());
}

// Schaltung(Nabe,Kette(Schaltwerk,Kassette)),Motor,Reifen(Vorne,Hinten)
void Aufbauen(TTextBaum& b)
{
    TBaumKnoten* s = b.Hinzufuegen(u"Schaltung"_s);
    s->Hinzufuegen(u"Nabe"_s);
    TBaumKnoten* k = s->Hinzufuegen(u"Kette"_s);
    k->Hinzufuegen(u"Schaltwerk"_s);
    k->Hinzufuegen(u"Kassette"_s);
    b.Hinzufuegen(u"Motor"_s);
    TBaumKnoten* r = b.Hinzufuegen(u"Reifen"_s);
    r->Hinzufuegen(u"Vorne"_s);
    r->Hinzufuegen(u"Hinten"_s);
}

const QString Anfang = u"Schaltung(Nabe,Kette(Schaltwerk,Kassette)),Motor,Reifen(Vorne,Hinten)"_s;

// The node of a text.
TBaumKnoten* N(TTextBaum& b, const QString& Text)
{
    for (TBaumKnoten* k : b.AlleKnoten())
        if (k->Text() == Text)
            return k;
    return nullptr;
}

TEST(TextBaum, VerschiebenUndEntfernen)
{
    TTextBaum Fremd;
    TBaumKnoten* FremderKnoten = Fremd.Hinzufuegen(u"Fremd"_s);
    struct Fall {
        const char* Was;
        std::function<bool(TTextBaum&)> Tun; // whether the step did something
        QString Danach;
    };
    const Fall Faelle[] = {
        {"an den Anfang der Wurzel", [](TTextBaum& b) { return b.Wurzel().Einfuegen(0, N(b, u"Reifen"_s)); },
         u"Reifen(Vorne,Hinten),Schaltung(Nabe,Kette(Schaltwerk,Kassette)),Motor"_s},
        {"hinter das Ende geklemmt", [](TTextBaum& b) { return N(b, u"Kette"_s)->Einfuegen(99, N(b, u"Motor"_s)); },
         u"Schaltung(Nabe,Kette(Schaltwerk,Kassette,Motor)),Reifen(Vorne,Hinten)"_s},
        {"vor die Stelle gezählt ohne sich selbst",
         [](TTextBaum& b) { return b.Wurzel().Einfuegen(2, N(b, u"Schaltung"_s)); },
         u"Motor,Reifen(Vorne,Hinten),Schaltung(Nabe,Kette(Schaltwerk,Kassette))"_s},
        {"negativ an den Anfang", [](TTextBaum& b) { return N(b, u"Kette"_s)->Einfuegen(-3, N(b, u"Kassette"_s)); },
         u"Schaltung(Nabe,Kette(Kassette,Schaltwerk)),Motor,Reifen(Vorne,Hinten)"_s},
        {"das einzige Kind fort", [](TTextBaum& b) { return N(b, u"Motor"_s)->Einfuegen(0, N(b, u"Nabe"_s)); },
         u"Schaltung(Kette(Schaltwerk,Kassette)),Motor(Nabe),Reifen(Vorne,Hinten)"_s},
        // Refused: the tree stays as it was.
        {"unter sich selbst", [](TTextBaum& b) { return N(b, u"Kette"_s)->Einfuegen(0, N(b, u"Kette"_s)); }, Anfang},
        {"unter das eigene Kind",
         [](TTextBaum& b) { return N(b, u"Schaltwerk"_s)->Einfuegen(0, N(b, u"Schaltung"_s)); }, Anfang},
        {"die Wurzel", [](TTextBaum& b) { return N(b, u"Motor"_s)->Einfuegen(0, &b.Wurzel()); }, Anfang},
        {"aus einem anderen Baum",
         [FremderKnoten](TTextBaum& b) { return N(b, u"Motor"_s)->Einfuegen(0, FremderKnoten); }, Anfang},
        {"nichts", [](TTextBaum& b) { return N(b, u"Motor"_s)->Einfuegen(0, nullptr); }, Anfang},
        // Removing.
        {"ein Kind mit allem darunter", [](TTextBaum& b) {
             N(b, u"Schaltung"_s)->Entfernen(N(b, u"Kette"_s));
             return true;
         },
         u"Schaltung(Nabe),Motor,Reifen(Vorne,Hinten)"_s},
        {"keines seiner Kinder", [](TTextBaum& b) {
             N(b, u"Schaltung"_s)->Entfernen(N(b, u"Vorne"_s));
             return false;
         },
         Anfang},
        {"über den Baum", [](TTextBaum& b) {
             TTextBaum::Entfernen(N(b, u"Hinten"_s));
             TTextBaum::Entfernen(N(b, u"Schaltung"_s));
             return true;
         },
         u"Motor,Reifen(Vorne)"_s},
        {"alle Kinder eines Knotens", [](TTextBaum& b) {
             N(b, u"Kette"_s)->Leeren();
             return true;
         },
         u"Schaltung(Nabe,Kette),Motor,Reifen(Vorne,Hinten)"_s},
        {"ein Kind nach einem entfernten", [](TTextBaum& b) {
             TTextBaum::Entfernen(N(b, u"Motor"_s));
             return b.Hinzufuegen(u"Rahmen"_s) != nullptr;
         },
         u"Schaltung(Nabe,Kette(Schaltwerk,Kassette)),Reifen(Vorne,Hinten),Rahmen"_s},
    };
    for (const Fall& f : Faelle) {
        TTextBaum b;
        Aufbauen(b);
        const bool Getan = f.Tun(b);
        EXPECT_EQ(Form(b), f.Danach) << f.Was;
        EXPECT_EQ(Getan, f.Danach != Anfang) << f.Was;
        // The counts and places follow the links.
        for (const TBaumKnoten* k : b.AlleKnoten()) {
            ASSERT_TRUE(k->Eltern()) << f.Was;
            EXPECT_EQ(k->Eltern()->Kind(k->Eltern()->Position(k)), k) << f.Was;
            int n = 0;
            for (const TBaumKnoten* c = k->ErstesKind(); c; c = c->Naechster())
                ++n;
            EXPECT_EQ(k->Anzahl(), n) << f.Was;
        }
    }
    TTextBaum b;
    Aufbauen(b);
    EXPECT_EQ(b.Knoten(3), nullptr);
    EXPECT_EQ(b.Knoten(-1), nullptr);
    EXPECT_EQ(b.Wurzel().Position(N(b, u"Nabe"_s)), -1);
    EXPECT_EQ(N(b, u"Schaltung"_s)->Umfang(), 5);
    EXPECT_EQ(b.Wurzel().Eltern(), nullptr);
}

TEST(TextBaum, AusblendenUndWiederEinblenden)
{
    struct Fall {
        const char* Was;
        QStringList Aus; // taken out of view in this order
        QString Sichtbar;
    };
    const Fall Faelle[] = {
        {"das erste, mittlere und letzte Kind", {u"Schaltung"_s, u"Motor"_s, u"Hinten"_s}, u"Reifen(Vorne)"_s},
        {"von hinten nach vorn", {u"Reifen"_s, u"Motor"_s, u"Kassette"_s}, u"Schaltung(Nabe,Kette(Schaltwerk))"_s},
        {"alle Kinder eines Knotens", {u"Schaltwerk"_s, u"Kassette"_s},
         u"Schaltung(Nabe,Kette),Motor,Reifen(Vorne,Hinten)"_s},
        {"ein Kind, dann seine Eltern", {u"Schaltwerk"_s, u"Kette"_s}, u"Schaltung(Nabe),Motor,Reifen(Vorne,Hinten)"_s},
        {"die Eltern, dann ihr Kind", {u"Kette"_s, u"Kassette"_s}, u"Schaltung(Nabe),Motor,Reifen(Vorne,Hinten)"_s},
        {"zweimal derselbe", {u"Motor"_s, u"Motor"_s}, u"Schaltung(Nabe,Kette(Schaltwerk,Kassette)),Reifen(Vorne,Hinten)"_s},
        {"alle oben", {u"Motor"_s, u"Schaltung"_s, u"Reifen"_s}, QString()},
    };
    for (const Fall& f : Faelle) {
        TTextBaum b;
        Aufbauen(b);
        QList<TBaumKnoten*> Aus;
        for (const QString& t : f.Aus)
            Aus << N(b, t);
        for (TBaumKnoten* k : Aus)
            b.Ausblenden(k);
        EXPECT_EQ(Form(b), f.Sichtbar) << f.Was;
        EXPECT_EQ(b.AlleKnoten().size(), f.Sichtbar.isEmpty() ? 0 : f.Sichtbar.count(u',') + f.Sichtbar.count(u'(') + 1)
            << f.Was;
        b.AlleEinblenden();
        EXPECT_EQ(Form(b), Anfang) << f.Was;
        // Once more on the same tree: the same view, and back again.
        for (TBaumKnoten* k : Aus)
            b.Ausblenden(k);
        EXPECT_EQ(Form(b), f.Sichtbar) << f.Was;
        b.AlleEinblenden();
        EXPECT_EQ(Form(b), Anfang) << f.Was;
    }

    // A node added while others are out of view: all come back at their places.
    TTextBaum b;
    Aufbauen(b);
    b.Ausblenden(N(b, u"Hinten"_s));
    N(b, u"Reifen"_s)->Hinzufuegen(u"Schlauch"_s);
    b.AlleEinblenden();
    EXPECT_EQ(Form(b), u"Schaltung(Nabe,Kette(Schaltwerk,Kassette)),Motor,Reifen(Vorne,Hinten,Schlauch)"_s);

    // Removing makes what is out of view removed for good, and a node out of view is removed
    // once only.
    TBaumKnoten* Motor = N(b, u"Motor"_s);
    b.Ausblenden(Motor);
    TTextBaum::Entfernen(Motor);
    TTextBaum::Entfernen(N(b, u"Nabe"_s));
    b.AlleEinblenden();
    EXPECT_EQ(Form(b), u"Schaltung(Kette(Schaltwerk,Kassette)),Reifen(Vorne,Hinten,Schlauch)"_s);
    EXPECT_EQ(b.Anzahl(), 2);

    // Emptying the tree forgets what was out of view; the tree fills again from the start.
    b.Ausblenden(b.Knoten(0));
    b.Leeren();
    b.AlleEinblenden();
    EXPECT_EQ(Form(b), QString());
    Aufbauen(b);
    EXPECT_EQ(Form(b), Anfang);
}

TEST(TextBaum, Suchform)
{
    struct Fall {
        QString Text, Form;
    };
    const Fall Faelle[] = {
        {u"  Kette wechseln \t"_s, u"kette wechseln"_s},
        {u"MOTOR PRÜFEN"_s, u"motor prüfen"_s},
        {u"\r\nÄußeres\n"_s, u"äußeres"_s},     // simple folding keeps ß and the length
        {u"ΣΑΚΟΣ"_s, u"σακοσ"_s},
        {u"\U00010400x"_s, u"\U00010428x"_s},   // a supplementary letter folds as one
        {QString(QChar(0xD801)) + u"A"_s, QString(QChar(0xD801)) + u"a"_s}, // a lone surrogate stays
        {u"   "_s, QString()},
        {QString(), QString()},
    };
    for (const Fall& f : Faelle) {
        EXPECT_EQ(TextSuchform(f.Text), f.Form) << f.Text.toStdString();
        TTextBaum b;
        TBaumKnoten* k = b.Hinzufuegen(u"vorher"_s);
        b.Hinzufuegen(u"Nachbar"_s);
        k->TextSetzen(f.Text);
        EXPECT_EQ(k->Text(), f.Text);
        EXPECT_EQ(k->Suchform().toString(), f.Form) << f.Text.toStdString();
        EXPECT_EQ(b.Knoten(1)->Suchform().toString(), u"nachbar"_s);
    }
}

TEST(TextBaum, KnotenBleibenWoSieSindWaehrendDerBaumWaechst)
{
    // Enough nodes for many blocks of the store; the first ones are held all the while.
    TTextBaum b;
    TBaumKnoten* Erste = b.Hinzufuegen(u"Gruppe 0"_s);
    TBaumKnoten* Gruppe = Erste;
    for (int i = 0; i < 20000; ++i) {
        if (i % 100 == 99)
            Gruppe = b.Hinzufuegen(u"Gruppe %1"_s.arg(i / 100 + 1));
        Gruppe->Hinzufuegen(u"Arbeit %1"_s.arg(i));
    }
    EXPECT_EQ(Erste->Text(), u"Gruppe 0"_s);
    EXPECT_EQ(Erste->Anzahl(), 99);
    EXPECT_EQ(Erste->Kind(98)->Text(), u"Arbeit 98"_s);
    EXPECT_EQ(b.Anzahl(), 201);
    const QList<TBaumKnoten*> Alle = b.AlleKnoten();
    ASSERT_EQ(Alle.size(), 20201);
    EXPECT_EQ(Alle.last()->Text(), u"Arbeit 19999"_s);
    EXPECT_EQ(Alle.last()->Suchform().toString(), u"arbeit 19999"_s);
    EXPECT_EQ(Alle.last()->Eltern(), b.Knoten(200));

    // A moved tree keeps its nodes and their parent.
    TTextBaum Verschoben = std::move(b);
    EXPECT_EQ(Verschoben.Knoten(0), Erste);
    EXPECT_EQ(Erste->Eltern(), &Verschoben.Wurzel());
    EXPECT_EQ(Verschoben.AlleKnoten().size(), 20201);

    // Emptied and filled again, the store's room is used anew.
    Verschoben.Leeren();
    EXPECT_EQ(Verschoben.Anzahl(), 0);
    TBaumKnoten* Neu = Verschoben.Hinzufuegen(u"Neu"_s);
    EXPECT_EQ(Neu->Anzahl(), 0);
    EXPECT_EQ(Neu->Suchform().toString(), u"neu"_s);
    EXPECT_EQ(Form(Verschoben), u"Neu"_s);
}

TEST(TextBaum, VerweiseGeltenFuerIhreQuelle)
{
    TTextBaum b;
    Aufbauen(b);
    auto Quelle = std::make_shared<const char>('a');
    EXPECT_FALSE(b.VerweiseFuer(Quelle));
    EXPECT_FALSE(b.VerweiseFuer(nullptr));
    b.VerweiseNeuFuer(Quelle);
    EXPECT_TRUE(b.VerweiseFuer(Quelle));
    for (TBaumKnoten* k : b.AlleKnoten()) {
        EXPECT_EQ(k->Verweis(), -1);
        k->VerweisSetzen(7);
    }
    // A new text forgets the node's number; a move keeps it.
    N(b, u"Motor"_s)->TextSetzen(u"Antrieb"_s);
    EXPECT_EQ(N(b, u"Antrieb"_s)->Verweis(), -1);
    EXPECT_EQ(b.Wurzel().Einfuegen(0, N(b, u"Kette"_s))->Verweis(), 7);
    EXPECT_EQ(N(b, u"Reifen"_s)->Hinzufuegen(u"Ventil"_s)->Verweis(), -1);

    // Another source, and one in place of a source that is gone, find nothing valid; a new
    // start forgets every number.
    auto Andere = std::make_shared<const char>('b');
    EXPECT_FALSE(b.VerweiseFuer(Andere));
    Quelle.reset();
    auto Spaeter = std::make_shared<const char>('a');
    EXPECT_FALSE(b.VerweiseFuer(Spaeter));
    b.VerweiseNeuFuer(Spaeter);
    EXPECT_TRUE(b.VerweiseFuer(Spaeter));
    for (const TBaumKnoten* k : b.AlleKnoten())
        EXPECT_EQ(k->Verweis(), -1) << k->Text().toStdString();
}

} // namespace
} // namespace korv::test
