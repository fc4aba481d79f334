// A small global settings window for the tests of its parts: the page control with the pages,
// group boxes and named controls that the value lists, the priority rules and the filter-button
// editor look for, and the moments at which a window calls its parts (build, save), on a
// database with the whole schema. Plus a document-like window with filter buttons.
#pragma once

#include "tests/support/Eintippen.h"

#include "core/ShellDienste.h"
#include "database/settings/Zustandsfarben.h"
#include "controls/FensterDienste.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "database/settings/EinstellungsSpeicher.h"
#include "controls/einstellungen/EinstellungsWerte.h"
#include "controls/einstellungen/Filterbuttons.h"
#include "database/settings/PrioFarben.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/StringGrid.h"
#include "shell/einstellungen/FilterbuttonTeil.h"
#include "shell/einstellungen/PrioFarbenTeil.h"
#include "shell/einstellungen/WertelistenTeil.h"
#include "shell/tests/schema_fixture.h"
#include "tests/support/TextAusgabe.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <ostream>

namespace korv::test {

// The window: pages as the real one names them, only the controls the parts need.
class TEinstellungsTestfenster : public QWidget {
public:
    TEinstellungsTestfenster()
    {
        setWindowTitle(QStringLiteral("Globale Einstellungen"));
        setAttribute(Qt::WA_DeleteOnClose, false);
        auto* l = new QVBoxLayout(this);
        PC = new QTabWidget(this);
        PC->setObjectName(QStringLiteral("PC_Ein_Basis"));
        l->addWidget(PC);

        QWidget* Allgemein = Seite(PC, "TSallgemein", "Allgemein");
        QGroupBox* g = Gruppe(Allgemein, "GB_Laender", "Länder");
        Liste(g, "LB_Land", {"Deutschland"});
        Neu<QCheckBox>(g, "CB_Land_Beliebig");
        // A list of the window's own that holds no setting.
        Liste(Gruppe(Allgemein, "GB_LayoutImport", "Layout importieren von"), "LB_LayoutImport", {"Werkstatt"})
            ->setProperty("tag", 1);

        QWidget* Auftragswesen = Seite(PC, "TS_Auftragswesen", "Auftragswesen");
        QTabWidget* PCA = Unterseiten(Auftragswesen, "PC_Auftragswesen");
        g = Gruppe(Seite(PCA, "TS_Angebot", "Angebote"), "GB_Angebot_Zustand", "Zustand");
        Liste(g, "LB_Angebot_Zustand", {"angelegt", "ERLEDIGT", "OK abholbereit", "-Problem-"});
        Standard(g, "E_Standard_Angebot_Zustand");
        Neu<QCheckBox>(g, "CB_Angebot_Zustand_Beliebig");
        QWidget* Auftraege = Seite(PCA, "TS_Auftrag", "Aufträge");
        g = Gruppe(Auftraege, "GB_WSA_Zustand", "Zustand (Farbe möglich)");
        Liste(g, "LB_WSA_Zustand", {"angelegt", "ERLEDIGT", "OK abholbereit", "-Problem-"});
        Standard(g, "E_Standard_WSA_Zustand");
        g = Gruppe(Auftraege, "GB_WSA_Mail", "Mail");
        Neu<QComboBox>(g, "Cob_WSA_MailAnKunde_ZustandNachSenden");
        Neu<QPushButton>(g, "B_WSA_Prio")->setText(QStringLiteral("Einstellungen"));

        QWidget* Stammdaten = Seite(PC, "TS_Stammdaten", "Stammdaten");
        QTabWidget* PCS = Unterseiten(Stammdaten, "PC_Stammdaten");
        QWidget* Artikel = Seite(PCS, "TS_Artikel", "Artikel");
        FilterGruppe(Artikel, "AR");
        QWidget* Kontakte = Seite(PCS, "TS_Kontakte", "Kontakte");
        g = Gruppe(Kontakte, "GB_Kundentyp", "Kundentyp");
        Liste(g, "LB_Kundentyp", {});
        g = Gruppe(Kontakte, "GB_KT_Farben", "Farben:");
        Liste(g, "LB_KT_Farben", {});
        QWidget* Mitarbeiter = Seite(PCS, "TS_Mitarbeiter", "Mitarbeiter");
        g = Gruppe(Mitarbeiter, "GB_Mitarbeiter_Eigenschaften", "Eigenschaften");
        Liste(g, "LB_Mitarbeiter_Eigenschaften", {});
        Neu<QComboBox>(Gruppe(Auftraege, "GB_WSA_MA", "Zuständig"), "Cob_WSA_MABeigenschaftZustaendig");

        QWidget* Verwaltung = Seite(PC, "TS_Verwaltung", "Verwaltung");
        QTabWidget* PCV = Unterseiten(Verwaltung, "PC_Verwaltung");
        Seite(PCV, "TS_Fahrt", "Betriebsfahrten");
        QWidget* TG = Seite(PCV, "TSTagesgeschaeft", "Tagesgeschäft");
        g = Gruppe(TG, "GB_TG_Zustand", "Zustand (Farbe möglich)");
        Liste(g, "LB_TG_Zustand", {"angelegt", "Bestellt", "ERLEDIGT", "Liegt bereit", "Zahlung offen"});
        Standard(g, "E_Standard_TG_Zustand");
        Neu<QComboBox>(g, "Cob_TGMailBestellung_Zustand");
        auto* dd = Neu<QComboBox>(g, "CoB_WSAM_VorfallZustandTGbestellung");
        dd->setEditable(true);
        dd->setProperty("tag", 1);
        g = Gruppe(TG, "GB_Prioritaet", "Prioritäten");
        Liste(g, "LB_Prioritaeten", {});
        Standard(g, "E_Standard_Prioritaet");
        Grid = Neu<ui::StringGrid>(g, "SG_PrioFarben");
        Grid->setMinimumHeight(160);
        for (const char* n : {"Cob_Prio_Text", "Cob_Prio_MitOderOhneVorfallAufwand", "Cob_Prio_Zeiteinheit"}) {
            // The choice boxes lie over the grid's cells, outside the layout.
            auto* c = new QComboBox(g);
            c->setObjectName(QLatin1String(n));
            c->setProperty("tag", 1);
        }
        Neu<QPushButton>(g, "B_Prio_Schrift")->setText(QStringLiteral("Schrift"));
        Neu<QPushButton>(g, "B_Prio_Hintergrund")->setText(QStringLiteral("Hintergrund"));
        Neu<ui::CheckListBox>(g, "CLB_TG_ZuMarkierendeFelder");
        FilterGruppe(TG, "TG");

        QWidget* Werkstatt = Seite(PC, "TS_Werkstatt", "Werkstatt");
        g = Gruppe(Werkstatt, "GB_Speichenlaenge", "Speichenlänge");
        QGroupBox* innen = Gruppe(g, "GB_WSSP_NabenEigenschaften", "Naben Eigenschaften");
        Liste(innen, "LB_WSSP_NabenEigenschaften", {"Dynamonabe", "Getriebenabe", "Hinterrad"});

        for (TEinstellungsTeil* t : Teile())
            t->Bearbeitet = [this] { EinstellungenWurdenBearbeitet = true; };
        resize(1094, 700);
    }

    QList<TEinstellungsTeil*> Teile() { return {&Listen, &Prio, &Filter}; }

    // The build as the window runs it: parts, stored values, parts again.
    void Aufbauen()
    {
        for (TEinstellungsTeil* t : Teile())
            t->VorDemLesen(this);
        FormControlsAusEinstellungenSetzen(this);
        for (TEinstellungsTeil* t : Teile())
            t->NachDemLesen(this);
        EinstellungenWurdenBearbeitet = false;
    }

    // "Speichern": the parts add their values, the changes are written, the parts write the rest
    // and the settings in memory are read again.
    bool Speichern()
    {
        for (TEinstellungsTeil* t : Teile())
            t->VorDemSpeichern(this, EinRecArr);
        if (!GeaenderteEinstellungenSpeichern(EinRecArr))
            return false;
        bool ok = true;
        for (TEinstellungsTeil* t : Teile())
            ok = t->NachDemSpeichern(this) && ok;
        GlobaleConfigsLesen();
        PrioFarbenLesen();
        if (ok)
            EinstellungenWurdenBearbeitet = false;
        return ok;
    }

    template <typename T>
    T* C(const char* Name) const
    {
        T* t = findChild<T*>(QLatin1String(Name));
        EXPECT_NE(t, nullptr) << Name;
        return t;
    }

    QTabWidget* PC = nullptr;
    ui::StringGrid* Grid = nullptr;
    TWertelistenTeil Listen;
    TPrioFarbenTeil Prio;
    TFilterbuttonTeil Filter;
    TEinRecArr EinRecArr;
    bool EinstellungenWurdenBearbeitet = false;

private:
    template <typename W>
    static W* Neu(QWidget* Eltern, const char* Name)
    {
        auto* w = new W(Eltern);
        w->setObjectName(QLatin1String(Name));
        if (Eltern->layout())
            Eltern->layout()->addWidget(w);
        return w;
    }
    static QWidget* Seite(QTabWidget* PC, const char* Name, const char* Caption)
    {
        auto* s = new QWidget;
        s->setObjectName(QLatin1String(Name));
        new QVBoxLayout(s);
        PC->addTab(s, QString::fromUtf8(Caption));
        return s;
    }
    static QTabWidget* Unterseiten(QWidget* Seite, const char* Name) { return Neu<QTabWidget>(Seite, Name); }
    static QGroupBox* Gruppe(QWidget* Eltern, const char* Name, const char* Caption)
    {
        auto* g = Neu<QGroupBox>(Eltern, Name);
        g->setTitle(QString::fromUtf8(Caption));
        new QVBoxLayout(g);
        return g;
    }
    static QListWidget* Liste(QWidget* Eltern, const char* Name, const QStringList& Design)
    {
        auto* lb = Neu<QListWidget>(Eltern, Name);
        lb->addItems(Design);
        lb->setMinimumHeight(200);
        return lb;
    }
    static void Standard(QWidget* Eltern, const char* Name) { Neu<QLineEdit>(Eltern, Name)->setReadOnly(true); }
    // The filter-button group of a code; its controls are no bound settings.
    static void FilterGruppe(QWidget* Seite, const QString& Code)
    {
        auto n = [&Code](const char* Vorlage) { return QString::fromLatin1(Vorlage).replace(QStringLiteral("TG"), Code); };
        auto* g = new QGroupBox(QStringLiteral("Filter-Buttons"), Seite);
        g->setObjectName(n("GB_TG_Filterbuttons"));
        auto* l = new QVBoxLayout(g);
        Seite->layout()->addWidget(g);
        auto add = [&](QWidget* w, const QString& Name) {
            w->setObjectName(Name);
            w->setProperty("tag", 1);
            l->addWidget(w);
        };
        add(new QComboBox(g), n("Cob_TG_FilterButton_Nr"));
        add(new ui::StringGrid(g), n("SG_TG_Filterbuttons"));
        add(new QCheckBox(QStringLiteral("sichtbar"), g), n("CB_TG_Filterbuttons_sichtbar"));
        add(new QComboBox(g), n("Cob_TG_Filterbuttons_UserFilter"));
        add(new QComboBox(g), n("Cob_TG_Filterbuttons_Sort1"));
        add(new QComboBox(g), n("Cob_TG_Filterbuttons_Sort2"));
        add(new QPushButton(QStringLiteral("Bild"), g), n("B_TG_FilterButton_Bildindex"));
        add(new QLabel(g), n("Im_TG_FilterButton_Bildindex"));
        add(new QComboBox(g), n("Cob_TG_Filterbuttons_Feld"));
        add(new QComboBox(g), n("Cob_TG_Filterbuttons_Wert"));
    }
};

// A window built like a document window: ten filter buttons of its code, set up from the stored
// values when it is created.
class TFilterTestfenster : public QWidget {
public:
    TFilterTestfenster(const QString& Caption, const QString& Code)
    {
        setWindowTitle(Caption);
        auto* l = new QVBoxLayout(this);
        for (int i = 1; i <= 10; ++i) {
            auto* b = new QPushButton(QString::number(i), this);
            b->setObjectName(QStringLiteral("BB_Filter_") + Code + QString::asprintf("%02d", i));
            l->addWidget(b);
            FilterButton_Einstellen(b, true);
        }
    }
    QPushButton* Knopf(int Nr) const
    {
        return findChild<QPushButton*>(QStringLiteral("BB_Filter_") + Code() + QString::asprintf("%02d", Nr));
    }
    QString Code() const { return findChildren<QPushButton*>().first()->objectName().mid(10, 2); }
};

class EinstellungsTeileShell : public FensterDienste {
public:
    QPointer<TEinstellungsTestfenster> Fenster;
    ui::StringGrid* EinBasisPrioFarbenGrid() const override { return Fenster ? Fenster->Grid : nullptr; }
};

class EinstellungsTeileTest : public SchemaTest {
protected:
    void SetUp() override
    {
        SchemaTest::SetUp();
        db().exec(QStringLiteral(R"(DELETE FROM "CONFIGALL")"));
        GlobConfRecordsErzeugen();
        EinstellungsSpeicherEinsetzen();
        GlobaleConfigsLesen();
        Zustandsfarben().PrioFarbenListe.clear();
        ShellDiensteSetzen(&Shell_);
    }
    void TearDown() override
    {
        Fenster_.reset();
        ShellDiensteSetzen(nullptr);
        EXPECT_EQ(dialoge->unforeseen(), 0) << Meldungen().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(dialoge->pending(), 0);
        Zustandsfarben().PrioFarbenListe.clear();
        GlobConfRec.clear();
        EinstellungsZugriff::InstanzSetzen(nullptr);
        SchemaTest::TearDown();
    }

    // A fresh window, built from the stored settings and shown.
    TEinstellungsTestfenster* Oeffnen()
    {
        Fenster_ = std::make_unique<TEinstellungsTestfenster>();
        Shell_.Fenster = Fenster_.get();
        Fenster_->Aufbauen();
        Fenster_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Fenster_.get()));
        return Fenster_.get();
    }
    void Schliessen()
    {
        Fenster_.reset();
    }

    // A stored global setting as text (empty when the row is missing).
    QString Gespeichert(const QString& Key)
    {
        return db().connection()
            .selectValue(QStringLiteral(R"(SELECT "CA_Wert_S" FROM "CONFIGALL" WHERE "CA_Bereich"='Basis' AND "CA_Key"='%1')")
                             .arg(Key))
            .toString();
    }
    bool Vorhanden(const QString& Key)
    {
        return db().connection()
                   .selectValue(QStringLiteral(R"(SELECT COUNT(*) FROM "CONFIGALL" WHERE "CA_Bereich"='Basis' AND "CA_Key"='%1')")
                                    .arg(Key))
                   .toInt()
               > 0;
    }
    void Speichern(const QString& Key, const QString& Wert)
    {
        ASSERT_TRUE(SQL_update_ConfigAll(QStringLiteral("Basis"), Key, Wert, Tdatentyp::s, false));
    }

    static QStringList Eintraege(const QListWidget* LB)
    {
        QStringList l;
        for (int i = 0; i < LB->count(); ++i)
            l << LB->item(i)->text();
        return l;
    }
    static QStringList Items(const QComboBox* Box)
    {
        QStringList l;
        for (int i = 0; i < Box->count(); ++i)
            l << Box->itemText(i);
        return l;
    }

    // Right-click on an entry of a list box (selecting it as a press does) and a click on the
    // menu item of the popup it opens.
    void Menue(QListWidget* LB, int Zeile, const char* Punkt)
    {
        SeiteZeigen(LB);
        // Below the last entry: a press there selects nothing.
        QPoint p(5, LB->viewport()->height() - 5);
        if (Zeile >= 0) {
            p = LB->visualItemRect(LB->item(Zeile)).center();
            QTest::mouseClick(LB->viewport(), Qt::LeftButton, {}, p);
        }
        QTest::mousePress(LB->viewport(), Qt::RightButton, {}, p);
        QContextMenuEvent e(QContextMenuEvent::Mouse, p, LB->viewport()->mapToGlobal(p));
        QApplication::sendEvent(LB->viewport(), &e);
        QTest::mouseRelease(LB->viewport(), Qt::RightButton, {}, p);
        auto* M = Fenster_->findChild<QMenu*>(QStringLiteral("PM_Listbox"));
        ASSERT_NE(M, nullptr);
        ASSERT_TRUE(M->isVisible());
        QAction* a = M->findChild<QAction*>(QLatin1String(Punkt));
        ASSERT_NE(a, nullptr) << Punkt;
        if (!a->isEnabled()) {
            M->hide();
            GTEST_FAIL() << Punkt << " ist gesperrt";
        }
        QTest::mouseClick(M, Qt::LeftButton, {}, M->actionGeometry(a).center());
        QApplication::processEvents();
    }
    // Whether the menu item is enabled for the list box (the menu is opened and closed again).
    bool MenuePunktAktiv(QListWidget* LB, const char* Punkt)
    {
        SeiteZeigen(LB);
        const QPoint p(5, LB->viewport()->height() - 5);
        QTest::mousePress(LB->viewport(), Qt::RightButton, {}, p);
        QContextMenuEvent e(QContextMenuEvent::Mouse, p, LB->viewport()->mapToGlobal(p));
        QApplication::sendEvent(LB->viewport(), &e);
        QTest::mouseRelease(LB->viewport(), Qt::RightButton, {}, p);
        auto* M = Fenster_->findChild<QMenu*>(QStringLiteral("PM_Listbox"));
        const bool aktiv = M->findChild<QAction*>(QLatin1String(Punkt))->isEnabled();
        M->hide();
        return aktiv;
    }

    // Makes every page on the way from the control up to the window the current one, as the
    // user's clicks on the tabs do.
    static void SeiteZeigen(QWidget* c)
    {
        for (QWidget* w = c; w && !w->isWindow(); w = w->parentWidget())
            if (auto* PC = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                if (PC->indexOf(w) >= 0)
                    PC->setCurrentWidget(w);
        QApplication::processEvents();
    }

    // Answers the next colour dialog with the colour (or cancels it without one).
    void FarbeWaehlenLassen(std::optional<QColor> Farbe)
    {
        QTimer::singleShot(0, qApp, [this, Farbe] { FarbdialogBedienen(Farbe, 0); });
    }
    void FarbdialogBedienen(std::optional<QColor> Farbe, int Versuch)
    {
        auto* D = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!D) {
            if (Versuch < 200)
                QTimer::singleShot(10, qApp, [this, Farbe, Versuch] { FarbdialogBedienen(Farbe, Versuch + 1); });
            else
                ADD_FAILURE() << "kein Farbdialog";
            return;
        }
        ++FarbdialogeGesehen;
        if (Farbe) {
            D->setCurrentColor(*Farbe);
            D->accept();
        } else {
            D->reject();
        }
    }

    // Chooses an item of a list-style combo box as the user does: its list opened, the item
    // clicked.
    static void Waehlen(QComboBox* Box, const QString& Text)
    {
        ASSERT_TRUE(EintragWaehlen(Box, Text)) << Text.toStdString();
    }

    int FarbdialogeGesehen = 0;
    EinstellungsTeileShell Shell_;
    std::unique_ptr<TEinstellungsTestfenster> Fenster_;
};

} // namespace korv::test
