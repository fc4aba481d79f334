// The base of the tests of the rental's master-data windows: the whole schema, the rental tables
// emptied, the shell's progress display recorded (its cancel button pressed at a chosen step) and
// the helpers that choose an entry of a list as the user does.
#pragma once

#include "controls/FensterDienste.h"
#include "core/ShellDienste.h"
#include "rental/Mietfenster.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/dialoge/Suchergebnis.h"
#include "shell/tests/fenster_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>


namespace korv::test {

// The progress display of the main frame: records what it was told; its cancel button is
// pressed at the step AbbrechenBeiSchritt (0: never).
class MietstammShell : public FensterDienste {
public:
    QStringList Fortschritt;
    int Schritte = 0;
    int AbbrechenBeiSchritt = 0;
    void FortschrittStarten(int Maximum, int Schritt, bool MitAbbrechen) override
    {
        Fortschritt << QStringLiteral("Start %1 %2 %3").arg(Maximum).arg(Schritt).arg(MitAbbrechen);
        FortschrittAbbrechen = false;
    }
    void FortschrittSchritt(int Schrittweite, const QString& Text) override
    {
        Fortschritt << QStringLiteral("Schritt %1 %2").arg(Schrittweite).arg(Text);
        if (++Schritte == AbbrechenBeiSchritt)
            FortschrittAbbrechen = true;
    }
    void FortschrittBeenden() override { Fortschritt << QStringLiteral("Ende"); }
};

class MietstammFensterTest : public DatenfensterTest {
protected:
    static void SetUpTestSuite()
    {
        DatenfensterTest::SetUpTestSuite();
    }
    void SetUp() override
    {
        DatenfensterTest::SetUp();
        for (const char* t : {"ENTFERNUNG", "EINSATZLOGISTIK", "EINSATZSTELLENSTANDARD", "MIETPREISLINIENAUFPREISORT",
                              "MIETPREISLINIENDETAILS", "MIETOBJEKTSERNR", "MIETOBJEKTZUSATZOBJEKTE",
                              "MIETOBJEKTZUSATZPL", "MIETLINE", "MIETHEAD", "FAHRT", "MIETOBJEKT", "MIETPREISLINIEN",
                              "EINSATZSTELLEN"})
            db().exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        ShellDiensteSetzen(&Shell_);
    }
    void TearDown() override
    {
        ShellDiensteSetzen(nullptr);
        FortschrittAbbrechen = false;
        DatenfensterTest::TearDown();
    }

    // Chooses an entry of a list-style combo box as the user does: its list opened, the entry
    // clicked.
    static void Waehlen(QComboBox* Box, const QString& Text)
    {
        Box->setFocus();
        ASSERT_TRUE(EintragWaehlen(Box, Text)) << Text.toStdString();
        // The list's closing leaves no window active: the window takes the keys again.
        Box->window()->activateWindow();
        QApplication::processEvents();
    }
    // The window of the topic, opened through the dispatcher as the cockpit opens it.
    template <typename TFenster>
    TFenster* Oeffnen(const QString& Thema)
    {
        MietfensterAnmelden();
        QWidget* w = nullptr;
        EXPECT_TRUE(ProgFunc_Ausfuehren(QString(), Thema, &w, true, false));
        auto* f = qobject_cast<TFenster*>(w);
        EXPECT_NE(f, nullptr);
        if (f) {
            Gezeigt(f);
            EXPECT_EQ(f->windowTitle(), Thema);
        }
        return f;
    }
    // Clicks the tab of the page.
    static void SeiteKlicken(QTabWidget* PC, QWidget* Blatt)
    {
        QTabBar* b = PC->tabBar();
        QTest::mouseClick(b, Qt::LeftButton, {}, b->tabRect(PC->indexOf(Blatt)).center());
        ASSERT_EQ(PC->currentWidget(), Blatt);
    }
    // Types into the edit of an editable combo box.
    static void ComboTippen(QComboBox* Box, const QString& Text)
    {
        ASSERT_TRUE(Box->isEditable());
        Tippen(Box->lineEdit(), Text);
    }
    // Sets or clears a check box as the user does: focused, the space key.
    static void Haken(QAbstractButton* b, bool An)
    {
        if (b->isChecked() == An)
            return;
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
    }

    // Chooses in the lookup dialog that comes up next the row whose field holds the value: the
    // row clicked, then "Übernehmen". The dialog not coming up within two seconds fails the test.
    void ImLookupWaehlen(const QString& Feld, const QString& Wert, int Versuch = 0)
    {
        QTimer::singleShot(10, qApp, [this, Feld, Wert, Versuch] {
            auto* d = qobject_cast<TFsuchergebnis*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) {
                if (Versuch < 200)
                    ImLookupWaehlen(Feld, Wert, Versuch + 1);
                else
                    ADD_FAILURE() << "Der Suchdialog ist nicht erschienen.";
                return;
            }
            data::Dataset* q = d->FDQsuchergebnis;
            q->fetchAll();
            const int f = q->fieldByName(Feld)->index();
            int Zeile = -1;
            for (int r = 0; r < q->recordCount(); ++r)
                if (q->value(r, f).toString() == Wert)
                    Zeile = r;
            if (Zeile < 0) {
                ADD_FAILURE() << "Nicht im Suchdialog: " << Wert.toStdString();
                Klicken(d->Babbrechen());
                return;
            }
            TDBGrid_plus* g = d->DBGsuchergebnis();
            g->scrollTo(g->model()->index(Zeile, 0));
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(Zeile, 0)).center());
            Klicken(d->BallesUebernehmen());
        });
    }

    MietstammShell Shell_;
};

} // namespace korv::test
