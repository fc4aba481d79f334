// Every window a new user can open from the cockpit, opened as the user opens it (a double-click
// in the function tree) on a screen of 1600 × 1000 points: each lies inside the work area, shows
// every caption whole, keeps its controls apart on every page of its page controls, and opens
// without any message. Each fault names the window and the widgets.
#include "masterdata/tests/erster_tag_fixture.h"
#include "controls/FensterRegister.h"

#include "core/Benutzerrechte.h"
#include "tests/support/Fensterpruefung.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTabWidget>
#include <QTreeWidget>

#include <functional>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

TEST_F(ErsterTagTest, JedesFensterAusDemCockpitPasstAufDenBildschirm)
{
    QScreen* Schirm = QGuiApplication::primaryScreen();
    ASSERT_TRUE(Schirm);
    ASSERT_GE(Schirm->availableGeometry().width(), 1600) << "Der Test braucht den Bildschirm der Testumgebung";
    NeuStarten();

    QStringList Fehler;
    int Fenster = 0;
    const auto Sichtbar = [] {
        QList<QWidget*> l;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && t->windowType() != Qt::Popup && t->windowType() != Qt::ToolTip)
                l << t;
        return l;
    };
    for (const TProgFuncZeile& z : ProgFuncTabelle()) {
        if (z.Art != ProgFuncArt::Fenster || !ProgFuncZielVorhanden(z.Thema))
            continue;
        // Only what the cockpit offers is reached from it.
        if (FensterRegister::Offen<TFcockpit>()->TV->findItems(z.Thema, Qt::MatchExactly | Qt::MatchRecursive).size() != 1)
            continue;
        SCOPED_TRACE(z.Thema.toStdString());
        dialoge->clear();
        const bool MitPasswort = z.Thema == u"Benutzer-Rechte"_s;
        if (MitPasswort)
            dialoge->answerText(StandardAdminPasswort);
        const QList<QWidget*> Vorher = Sichtbar();
        ImCockpitDoppelklicken(FensterRegister::Offen<TFcockpit>(), z.Thema);
        QApplication::processEvents();
        QList<QPointer<QWidget>> Neu;
        for (QWidget* t : Sichtbar())
            if (!Vorher.contains(t))
                Neu << t;
        if (Neu.isEmpty()) {
            Fehler << z.Thema + u": kein Fenster geöffnet"_s;
            continue;
        }
        for (const QPointer<QWidget>& w : Neu) {
            ++Fenster;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
            // The place is checked once more after the window system framed the window.
            QTest::qWait(200);
            for (const QString& f : FehlerAufAllenSeiten(w))
                Fehler << z.Thema + u": "_s + f;
        }
        const int Fragen = MitPasswort ? 1 : 0;
        if (dialoge->asked().size() != Fragen)
            for (const auto& q : dialoge->asked())
                if (q.kind != ui::DialogKind::Password)
                    Fehler << z.Thema + u": Meldung \""_s + q.text + u"\""_s;
        for (const QPointer<QWidget>& w : Neu)
            delete w.data();
        QApplication::processEvents();
    }
    EXPECT_GE(Fenster, 15);
    EXPECT_TRUE(Fehler.isEmpty()) << Fehler.join(u'\n').toStdString();
}

} // namespace
} // namespace korv::test
