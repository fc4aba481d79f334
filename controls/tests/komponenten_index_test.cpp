// One walk over a window serving the lookups of an operation: inside a scope the lookups give
// what a walk of their own gives (names trimmed and without letter case, kinds, nested scopes),
// skip what was deleted meanwhile, and outside the scope every lookup walks the window again. A
// walk the window keeps answers the next operation as a fresh walk would, whatever changed
// between the two.
#include "controls/Komponenten.h"
#include "controls/KomponentenIndex.h"

#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace korv;

namespace {

struct Fenster {
    QWidget w;
    QWidget* seite = new QWidget(&w);
    QLineEdit* name = new QLineEdit(seite);
    QLineEdit* zweiterName = new QLineEdit(&w);
    QLineEdit* ort = new QLineEdit(seite);
    QTableView* grid = new QTableView(seite);
    QPushButton* knopf = new QPushButton(&w);
    Fenster()
    {
        seite->setObjectName(QStringLiteral("TS_Adresse"));
        name->setObjectName(QStringLiteral("E_Name"));
        zweiterName->setObjectName(QStringLiteral("e_name "));
        ort->setObjectName(QStringLiteral("E_Ort"));
        grid->setObjectName(QStringLiteral("DBG_Kontakte"));
        knopf->setObjectName(QStringLiteral("Bneu"));
    }
};

TEST(KomponentenIndex, LookupsInsideTheScopeAnswerAsTheirOwnWalk)
{
    Fenster f;
    const QStringList namen{u"E_Name"_qs, u" e_NAME"_qs, u"E_Ort"_qs, u"DBG_Kontakte"_qs, u"fehlt"_qs, u""_qs};
    QList<QList<QWidget*>> ohne;
    for (const QString& n : namen)
        ohne.append(ControlsMitNamen(&f.w, n));
    const QList<QTableView*> gridsOhne = KomponentenDerArt<QTableView>(&f.w);
    ASSERT_EQ(ohne[0], (QList<QWidget*>{f.name, f.zweiterName}));
    ASSERT_TRUE(ohne[5].isEmpty());

    const TKomponentenIndex Index(&f.w);
    ASSERT_EQ(TKomponentenIndex::Aktiv(&f.w), &Index);
    EXPECT_EQ(TKomponentenIndex::Aktiv(f.seite), nullptr);
    for (qsizetype i = 0; i < namen.size(); ++i)
        EXPECT_EQ(ControlsMitNamen(&f.w, namen[i]), ohne[i]) << namen[i].toStdString();
    EXPECT_EQ(KomponentenDerArt<QTableView>(&f.w), gridsOhne);
    EXPECT_EQ(WinControlNachName(u"e_ort"_qs, &f.w), f.ort);
    {
        // A scope for the same window inside it leaves the outer one in charge.
        const TKomponentenIndex Innen(&f.w);
        EXPECT_EQ(TKomponentenIndex::Aktiv(&f.w), &Index);
    }
    EXPECT_EQ(TKomponentenIndex::Aktiv(&f.w), &Index);
}

TEST(KomponentenIndex, DeletedComponentsAreSkippedAndTheScopeEnds)
{
    Fenster f;
    {
        const TKomponentenIndex Index(&f.w);
        EXPECT_EQ(ControlsMitNamen(&f.w, u"E_Name"_qs).size(), 2);
        delete f.zweiterName;
        delete f.grid;
        EXPECT_EQ(ControlsMitNamen(&f.w, u"E_Name"_qs), QList<QWidget*>{f.name});
        EXPECT_TRUE(KomponentenDerArt<QTableView>(&f.w).isEmpty());
        EXPECT_EQ(KomponenteNachName(u"DBG_Kontakte"_qs, &f.w), nullptr);
        for (QObject* o : KomponentenDes(&f.w))
            EXPECT_NE(o, nullptr);
    }
    EXPECT_EQ(TKomponentenIndex::Aktiv(&f.w), nullptr);
    // Outside a scope a component made later is found at once.
    auto* neu = new QLineEdit(&f.w);
    neu->setObjectName(QStringLiteral("E_Neu"));
    EXPECT_EQ(WinControlNachName(u"E_Neu"_qs, &f.w), neu);
}

// Everything the lookups answer for the window, walked afresh when no scope is active.
struct Antworten {
    QList<QList<QWidget*>> Namen;
    QList<QLineEdit*> Edits;
    QList<QTableView*> Grids;
    QList<QObject*> Alle;
    bool operator==(const Antworten&) const = default;
};

Antworten Fragen(const QWidget& w)
{
    Antworten a;
    for (const QString& n : {u"E_Name"_qs, u"E_Ort"_qs, u"E_Neu"_qs, u"E_Anders"_qs, u"DBG_Kontakte"_qs})
        a.Namen.append(ControlsMitNamen(&w, n));
    a.Edits = KomponentenDerArt<QLineEdit>(&w);
    a.Grids = KomponentenDerArt<QTableView>(&w);
    a.Alle = KomponentenDes(&w);
    return a;
}

TEST(KomponentenIndex, AKeptWalkAnswersTheNextOperationAsAFreshWalk)
{
    struct Fall {
        const char* Was;
        std::function<void(Fenster&)> Aendern;
    };
    const Fall Faelle[] = {
        {"nothing changed", [](Fenster&) {}},
        {"a component renamed", [](Fenster& f) { f.ort->setObjectName(u"E_Anders"_qs); }},
        {"a component renamed to a name already asked for",
         [](Fenster& f) { f.ort->setObjectName(u"E_Neu"_qs); }},
        {"a component added", [](Fenster& f) { (new QLineEdit(f.seite))->setObjectName(u"E_Neu"_qs); }},
        {"a component deleted", [](Fenster& f) { delete f.zweiterName; }},
        {"a component deleted and another made in its place",
         [](Fenster& f) {
             delete f.name;
             (new QLineEdit(f.seite))->setObjectName(u"E_Name"_qs);
         }},
        {"a component moved to another parent", [](Fenster& f) { f.zweiterName->setParent(f.seite); }},
        {"siblings reordered", [](Fenster& f) { f.name->raise(); }},
        {"a plain object added", [](Fenster& f) { (new QObject(f.grid))->setObjectName(u"E_Neu"_qs); }},
    };
    for (const Fall& c : Faelle) {
        SCOPED_TRACE(c.Was);
        Fenster f;
        TKomponentenBestand Bestand;
        {
            const TKomponentenIndex Index(&f.w, &Bestand);
            ASSERT_EQ(Fragen(f.w).Namen[0].size(), 2);
        }
        c.Aendern(f);
        const Antworten Frisch = Fragen(f.w);
        {
            const TKomponentenIndex Index(&f.w, &Bestand);
            ASSERT_EQ(TKomponentenIndex::Aktiv(&f.w), &Index);
            EXPECT_TRUE(Fragen(f.w) == Frisch);
            // A rename inside the operation is found under the new name at once.
            f.knopf->setObjectName(u"E_Ort"_qs);
            EXPECT_EQ(ControlsMitNamen(&f.w, u"E_Ort"_qs).contains(f.knopf), true);
            f.knopf->setObjectName(u"Bneu"_qs);
        }
        EXPECT_TRUE(Fragen(f.w) == Frisch);
    }
}

} // namespace
