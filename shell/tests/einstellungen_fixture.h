// The global settings window on a database with the whole schema: the shell it talks to, and a
// fixture that opens the window and works its controls as a user does.
#pragma once

#include "shell/tests/schema_fixture.h"
#include "controls/FensterRegister.h"
#include "controls/FensterDienste.h"

#include "controls/Komponenten.h"
#include "core/ShellDienste.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "database/settings/EinstellungsSpeicher.h"
#include "controls/einstellungen/EinstellungsWerte.h"
#include "platform/ui/StringGrid.h"
#include "shell/dialoge/Suchergebnis.h"
#include "shell/einstellungen/EinstellungenBasis.h"

#include <QApplication>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace korv::test {

using namespace Qt::StringLiterals;

// The shell as the main frame offers it to the settings store and the window.
class EinstellungsShell : public FensterDienste {
public:
    int TimerEingestellt = 0;
    // Progress calls are kept as text in the order they arrive, so a test can compare a whole run
    // at once.
    QStringList Fortschritt;
    void EinBasisFensterZeigen() override { TFEin_Basis::Fensterzeigen(); }
    QWidget* EinBasisFenster() const override { return FensterRegister::Offen<TFEin_Basis>(); }
    ui::StringGrid* EinBasisPrioFarbenGrid() const override
    {
        // Null when no settings window is open, and also when the open one has no grid of that
        // name.
        QWidget* f = EinBasisFenster();
        return f ? f->findChild<ui::StringGrid*>(u"SG_PrioFarben"_s) : nullptr;
    }
    void TimerFuerFDQaktualisierungEinstellen() override { ++TimerEingestellt; }
    void FortschrittStarten(int Maximum, int Schritt, bool MitAbbrechen) override
    {
        Fortschritt << u"Start %1 %2 %3"_s.arg(Maximum).arg(Schritt).arg(MitAbbrechen);
    }
    void FortschrittSchritt(int Schrittweite, const QString& Text) override
    {
        Fortschritt << u"Schritt %1 %2"_s.arg(Schrittweite).arg(Text);
    }
    void FortschrittBeenden() override { Fortschritt << u"Ende"_s; }
};

// Base for tests of the global settings window. A derived fixture calls SetUp here first and
// TearDown here last, and registers its window parts in between, before Oeffnen builds the window.
class EinstellungenBasis : public SchemaTest {
protected:
    void SetUp() override
    {
        SchemaTest::SetUp();
        db().exec(uR"(DELETE FROM "CONFIGALL")"_s);
        GlobConfRecordsErzeugen();
        EinstellungsSpeicherEinsetzen();
        GlobaleConfigsLesen();
        // The shell is a member of this fixture, so TearDown has to withdraw the pointer before
        // the object goes.
        ShellDiensteSetzen(&shell);
        ControlBlinkenPauseMs = 0;
        HilfeKontextZeigen = [this](int id) { hilfe << id; };
    }
    void TearDown() override
    {
        // The window goes first, while the shell, the store and the records it works with are
        // still in place.
        if (FensterRegister::Offen<TFEin_Basis>()) {
            FensterRegister::Offen<TFEin_Basis>()->EinstellungenWurdenBearbeitet = false;
            delete FensterRegister::Offen<TFEin_Basis>();
        }
        // The registered part makers belong to the class and not to one window, so they would
        // otherwise carry over into the next test.
        TFEin_Basis::TeilErzeugerLeeren();
        HilfeKontextZeigen = nullptr;
        ShellDiensteSetzen(nullptr);
        EinstellungsZugriff::InstanzSetzen(nullptr);
        GlobConfRec.clear();
        SchemaTest::TearDown();
    }

    TFEin_Basis* Oeffnen()
    {
        TFEin_Basis::Fensterzeigen();
        // Fensterzeigen returns nothing, so the window is taken from the register; null means it
        // did not open, and callers check for that.
        TFEin_Basis* f = FensterRegister::Offen<TFEin_Basis>();
        if (f) {
            QApplication::setActiveWindow(f);
            EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        }
        return f;
    }
    // The window has gone once its deferred deletion ran.
    static bool Geschlossen()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !FensterRegister::Offen<TFEin_Basis>();
    }

    static QWidget* Control(const QString& Name) { return WinControlNachName(Name, FensterRegister::Offen<TFEin_Basis>()); }
    template <typename T>
    static T* Control(const QString& Name)
    {
        // Null for an unknown name as well as for a control of another type.
        return qobject_cast<T*>(Control(Name));
    }

    // The captions of the shown page and, where it has one, of its shown sub-page.
    static QString GezeigteSeiten()
    {
        // Page and sub-page are joined by a slash; without tabs inside the page, its caption
        // stands alone.
        QTabWidget* pc = FensterRegister::Offen<TFEin_Basis>()->PC_Ein_Basis;
        QString t = pc->tabText(pc->currentIndex());
        if (auto* unter = pc->currentWidget()->findChild<QTabWidget*>())
            t += u'/' + unter->tabText(unter->currentIndex());
        return t;
    }

    // Clicks the tabs of every page that holds the control, outermost first, then the control.
    static void Anklicken(QWidget* c)
    {
        QList<std::pair<QTabWidget*, int>> Reiter;
        // A tab widget keeps its pages in an inner stacked widget, so w is a page exactly when its
        // parent is such a stack inside a tab widget. Prepending turns the walk upwards round: for
        // a control on sub-page 1 of page 2 the outer tab 2 is clicked first, then the inner tab
        // 1, which is out of reach until then.
        for (QWidget* w = c; w && !w->isWindow(); w = w->parentWidget())
            if (auto* s = qobject_cast<QStackedWidget*>(w->parentWidget()))
                if (auto* pc = qobject_cast<QTabWidget*>(s->parentWidget()))
                    Reiter.prepend({pc, pc->indexOf(w)});
        for (auto [pc, i] : Reiter)
            QTest::mouseClick(pc->tabBar(), Qt::LeftButton, {}, pc->tabBar()->tabRect(i).center());
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    }
    static void Tippen(const QString& Name, const QString& Text)
    {
        auto* e = Control<QLineEdit>(Name);
        ASSERT_NE(e, nullptr) << Name.toStdString();
        Anklicken(e);
        ASSERT_TRUE(e->hasFocus()) << Name.toStdString();
        // Selecting everything makes the typed text replace the old value instead of adding to it.
        e->selectAll();
        QTest::keyClicks(e, Text);
    }
    static bool HatFokus(QWidget* w)
    {
        return QTest::qWaitFor([w] { return QApplication::focusWidget() == w; }, 1000);
    }
    static void Taste(Qt::Key k)
    {
        // Keys go where a real keyboard would send them: to the focused control, or to the window
        // if nothing has the focus.
        QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : FensterRegister::Offen<TFEin_Basis>();
        QTest::keyClick(ziel, k);
    }

    QVariant Gespeichert(const QString& Key, const char* Spalte = "CA_Wert_S")
    {
        // Reads the row straight from the table and not through the settings store, so it shows
        // what was really written. Both placeholders are filled in one pass, so a percent sign in
        // the key cannot be taken for another one.
        return db().connection().selectValue(
            u"SELECT \"%1\" FROM CONFIGALL WHERE \"CA_Key\"='%2' AND \"CA_Bereich\"='Basis'"_s.arg(
                QLatin1String(Spalte), Key));
    }

    EinstellungsShell shell;
    QList<int> hilfe;
};

} // namespace korv::test
