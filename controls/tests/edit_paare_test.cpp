// Edit pairs side by side on the customer panel: laid out as the panel is resized, for wide,
// narrow and too narrow panels, and a pair the form lacks reported while the others still follow.
#include "controls/EditPaare.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace korv;
using namespace Qt::StringLiterals;

namespace {

// The customer panel of a document window, its ten edits at their design places.
struct TKundenpanel {
    QWidget Fenster;
    QWidget* Panel = nullptr;
    TKundenpanel()
    {
        Fenster.resize(700, 300);
        Panel = new QWidget(&Fenster);
        Panel->setObjectName(u"P_Kunde"_s);
        Panel->setGeometry(0, 0, 400, 300);
        int y = 10;
        for (const TEditPaar& p : KundenEditPaare().Paare) {
            auto* a = new QLineEdit(Panel);
            a->setObjectName(p.Erstes);
            a->setGeometry(124, y, 100, 21);
            auto* b = new QLineEdit(Panel);
            b->setObjectName(p.Zweites);
            b->setGeometry(230, y, 100, 21);
            y += 25;
        }
    }
    QLineEdit* E(const QString& Name) const { return Panel->findChild<QLineEdit*>(Name); }
};

} // namespace

TEST(EditPaare, FolgenDerBreiteDesPanels)
{
    TKundenpanel k;
    EXPECT_TRUE(EditPaareEinrichten(&k.Fenster, KundenEditPaare()).isEmpty());
    k.Fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&k.Fenster));

    // W = panel width - 6; the first edit takes (W - 124 - 0.5) x 50 % cut to a whole number,
    // at least 107 (names) or 171 (mail, addresses); the second ends at W.
    const struct {
        int Panelbreite;
        QString Erstes;
        QString Zweites;
        int BreiteErstes;
        int BreiteZweites;
    } Faelle[] = {
        {500, u"E_KontaktVorname"_s, u"E_Kontaktname"_s, 184, 185},
        {500, u"E_KontaktMail"_s, u"E_KontaktMailJob"_s, 184, 185},
        {501, u"E_KontaktRgName1"_s, u"E_KontaktRgName2"_s, 185, 185},
        {360, u"E_KontaktVorname"_s, u"E_Kontaktname"_s, 114, 115},
        {360, u"E_KontaktAdresse1"_s, u"E_KontaktAdresse2"_s, 171, 58},
        {360, u"E_KontaktRgAdresse1"_s, u"E_KontaktRgAdresse2"_s, 171, 58},
        {300, u"E_KontaktRgName1"_s, u"E_KontaktRgName2"_s, 107, 62},
        // Too narrow for the minimum: the second edit shrinks to nothing, never below.
        {280, u"E_KontaktMail"_s, u"E_KontaktMailJob"_s, 171, 0},
    };
    for (const auto& f : Faelle) {
        k.Panel->resize(f.Panelbreite, k.Panel->height());
        const QLineEdit* a = k.E(f.Erstes);
        const QLineEdit* b = k.E(f.Zweites);
        const std::string Fall = std::to_string(f.Panelbreite) + " " + f.Erstes.toStdString();
        EXPECT_EQ(a->x(), 124) << Fall;
        EXPECT_EQ(a->width(), f.BreiteErstes) << Fall;
        EXPECT_EQ(b->x(), 124 + f.BreiteErstes + 1) << Fall;
        EXPECT_EQ(b->width(), f.BreiteZweites) << Fall;
        EXPECT_TRUE(a->isVisible()) << Fall;
        EXPECT_TRUE(b->isVisible()) << Fall;
        if (f.BreiteZweites > 0) {
            EXPECT_EQ(b->geometry().right() + 1, f.Panelbreite - 6) << Fall;
        }
    }
}

TEST(EditPaare, FehlendeEditsWerdenGenanntDieAnderenAngeordnet)
{
    TKundenpanel k;
    delete k.E(u"E_KontaktMailJob"_s);
    // The first edit of a pair keeps its own left.
    k.E(u"E_KontaktAdresse1"_s)->move(130, 60);
    TEditPaareBeschreibung b = KundenEditPaare();
    b.Paare.append({u"E_Gibtsnicht"_s, u"E_KontaktMail"_s, 50});
    EXPECT_EQ(EditPaareEinrichten(&k.Fenster, b), (QStringList{u"Edit E_KontaktMailJob"_s, u"Edit E_Gibtsnicht"_s}));
    // Laid out at once, before any resize.
    EXPECT_EQ(k.E(u"E_KontaktVorname"_s)->width(), 134);
    EXPECT_EQ(k.E(u"E_KontaktMail"_s)->width(), 100) << "its pair is incomplete: left as designed";
    EXPECT_EQ(k.E(u"E_KontaktAdresse1"_s)->width(), 171);
    EXPECT_EQ(k.E(u"E_KontaktAdresse2"_s)->x(), 130 + 171 + 1);

    b.Panel = u"P_Fehlt"_s;
    EXPECT_EQ(EditPaareEinrichten(&k.Fenster, b), QStringList{u"Panel P_Fehlt"_s});
}
