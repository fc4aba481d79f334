// The program as a new user starts it: a new database, every window announced to the
// dispatcher, the cockpit on screen; windows opened from the cockpit by a double-click.
#pragma once

#include "shell/tests/start_fixture.h"
#include "controls/FensterRegister.h"

#include "shell/tests/cockpit_klick.h"

#include "database/tests/query_rows.h"
#include "masterdata/StammdatenFenster.h"
#include "shell/Cockpit.h"
#include "shell/Rahmen.h"
#include "shell/OffeneFenster.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/datenfenster/DatenfensterForm.h"
#include "shell/einstellungen/EinstellungenBasis.h"
#include "shell/fenster/ShellFenster.h"
#include "tests/support/Bedienung.h"

#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

namespace korv::test {

class ErsterTagTest : public StartTest {
protected:
    void TearDown() override
    {
        // Every window the test opened goes; the frame and the cockpit go with the start.
        QList<QPointer<QWidget>> Offen;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!w->parentWidget() && w->isVisible() && w != FensterRegister::Offen<TFcockpit>() && w != FensterRegister::Offen<TFrahmen>())
                Offen << w;
        for (const QPointer<QWidget>& w : Offen)
            delete w.data();
        for (const TProgFuncZeile& z : ProgFuncTabelle())
            ProgFuncZielSetzen(z.Thema, {});
        TFEin_Basis::TeilErzeugerLeeren();
        StartTest::TearDown();
    }
    // The program started as on a new installation: an empty database, the cockpit on screen,
    // and the one message of the first start answered.
    void NeuStarten()
    {
        ShellFensterAnmelden();
        StammdatenFensterAnmelden();
        Ini(ordner());
        LeereDatenbank();
        ASSERT_EQ(start.Starten(*qApp, Verbindung()), StartOk) << Meldungen().join(u'|').toStdString();
        RahmenZeigen();
        ASSERT_TRUE(CockpitSichtbar());
        dialoge->clear();
    }
    template <typename T>
    T* AusDemCockpit(const QString& Thema, const QString& Fenster)
    {
        ImCockpitDoppelklicken(FensterRegister::Offen<TFcockpit>(), Thema);
        QApplication::processEvents();
        auto* f = qobject_cast<T*>(OffenesFenster(Fenster));
        EXPECT_NE(f, nullptr) << Fenster.toStdString();
        if (f) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        }
        return f;
    }
    QStringList Zeilen(const QString& Sql) const { return queryRows(*FDatConn->FDConn, Sql); }
    // A tab of the page control, clicked on its tab.
    static void ReiterKlicken(QTabWidget* PC, QWidget* Seite)
    {
        QTabBar* Leiste = PC->tabBar();
        Klicken(Leiste, Leiste->tabRect(PC->indexOf(Seite)).center());
        ASSERT_EQ(PC->currentWidget(), Seite);
    }
};

} // namespace korv::test
