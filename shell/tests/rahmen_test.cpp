// The main frame on real widgets: the status bar's progress protocol and panels, the tool bar's
// buttons and menu handlers, the shutdown order and the swap of a downloaded version manager.
#include "core/Komponenten.h"
#include "core/ProgFuncs.h"
#include "core/tests/datenfelder_qstring_printer.h"
#include "core/ShellDienste.h"
#include "platform/ui/DialogService.h"
#include "shell/Cockpit.h"
#include "shell/OffeneFenster.h"
#include "shell/Rahmen.h"
#include "shell/ShellAnschluesse.h"
#include "shell/Statusleiste.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace korv::test {
namespace {

class RahmenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ShellUserConfigImSpeicherLeeren();
        // The cockpit is not part of these tests.
        ShellUserConfigSchreiben(QStringLiteral("User_Cockpit_zuletzt_Sichtbar"), false, Tdatentyp::b);
        ProgFuncRecordsErzeugen();
        dialoge = std::make_unique<ui::ScriptedDialogs>();
        rahmen = new TFrahmen();
    }
    void TearDown() override
    {
        delete rahmen.data();
        delete Fcockpit.data();
        dialoge.reset();
    }
    QStringList Beschriftungen() const
    {
        QStringList l;
        for (QToolButton* b : rahmen->ToolButtons())
            l << (b->property("tag").toInt() < 1 ? QString::number(b->property("tag").toInt()) : b->text());
        return l;
    }
    QPointer<TFrahmen> rahmen;
    std::unique_ptr<ui::ScriptedDialogs> dialoge;
};

TEST(StatusbarOhneRahmen, RoutinenTunNichtsUndWerfenNicht)
{
    ASSERT_FALSE(Frahmen);
    FortschrittAbbrechen = true;
    FortschrittStarten(10, 1, true);
    FortschrittSchritt(1, QStringLiteral("x"));
    FortschrittBeenden();
    StatusbarTextSetzen(QStringLiteral("x"), 3);
    EXPECT_TRUE(FortschrittAbbrechen) << "without the frame the flag is left alone";
    EXPECT_EQ(Shell().Rahmen(), nullptr);
}

TEST_F(RahmenTest, FortschrittLaeuftUmUndPanelsNachIndex)
{
    ASSERT_EQ(Shell().Rahmen(), rahmen.data());
    TStatusleiste* sb = rahmen->StatusBar;
    FortschrittAbbrechen = true;
    FortschrittStarten(10, 1, true);
    EXPECT_FALSE(FortschrittAbbrechen);
    EXPECT_FALSE(sb->PB1()->isHidden());
    EXPECT_FALSE(sb->B_STB_abbrechen()->isHidden());
    QList<int> positionen;
    for (int i = 0; i < 11; ++i) {
        FortschrittSchritt(0, QString());
        positionen << sb->PB1()->value();
    }
    EXPECT_EQ(positionen, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));

    struct Fall {
        int index;
        int panel;
    };
    for (const Fall f : {Fall{0, 0}, Fall{1, 1}, Fall{3, 3}, Fall{7, 1}, Fall{-1, 1}, Fall{4, 1}}) {
        const QString text = QStringLiteral("Text %1").arg(f.index);
        StatusbarTextSetzen(text, f.index);
        EXPECT_EQ(sb->PanelText(f.panel), text) << f.index;
    }
    FortschrittSchritt(2, QStringLiteral("Zeile 5"));
    EXPECT_EQ(sb->PanelText(3), QStringLiteral("Zeile 5"));
    FortschrittSchritt(0, QString());
    EXPECT_EQ(sb->PanelText(3), QStringLiteral("Zeile 5")) << "an empty text leaves panel 3";

    // Cancel: the flag is set, button and bar go; ending afterwards is harmless.
    sb->B_STB_abbrechen()->click();
    EXPECT_TRUE(FortschrittAbbrechen);
    EXPECT_TRUE(sb->B_STB_abbrechen()->isHidden());
    EXPECT_TRUE(sb->PB1()->isHidden());
    FortschrittBeenden();
    EXPECT_TRUE(FortschrittAbbrechen) << "only FortschrittStarten resets the flag";
    EXPECT_EQ(sb->PanelText(3), QString());

    // Without cancel button the bar alone is shown.
    FortschrittStarten(5, 1, false);
    EXPECT_TRUE(sb->B_STB_abbrechen()->isHidden());
    EXPECT_TRUE(Shell().FortschrittSichtbar());
    FortschrittBeenden();
}

TEST_F(RahmenTest, SchliessenWaehrendLangerArbeitBrichtNurAb)
{
    rahmen->show();
    FortschrittStarten(100, 1, true);
    EXPECT_FALSE(rahmen->close());
    EXPECT_TRUE(FortschrittAbbrechen);
    EXPECT_TRUE(rahmen->isVisible());
    EXPECT_TRUE(dialoge->asked().isEmpty()) << "no exit question while an operation runs: "
                                            << dialoge->asked().value(0).text.toStdString();
}

TEST_F(RahmenTest, NeinBeimBeendenLaesstDenRahmenOhneFensterOffen)
{
    rahmen->show();
    QPointer<QWidget> artikel = new QWidget(nullptr, Qt::Window);
    artikel->setObjectName(QStringLiteral("F_Artikel"));
    artikel->setAttribute(Qt::WA_DeleteOnClose);
    artikel->show();
    QPointer<QWidget> angebot = new QWidget(nullptr, Qt::Window); // not in the frame's list
    angebot->setObjectName(QStringLiteral("F_Angebot"));
    angebot->show();
    dialoge->answer(ui::DialogButton::No);
    EXPECT_FALSE(rahmen->close());
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(artikel);
    EXPECT_TRUE(angebot && angebot->isVisible());
    ASSERT_EQ(dialoge->asked().size(), 1);
    EXPECT_EQ(dialoge->asked()[0].text.trimmed(), QStringLiteral("Möchten Sie  Korvantis  wirklich beenden?"));
    EXPECT_TRUE(rahmen->isVisible());
    EXPECT_EQ(ShellUserConfigLesen(QStringLiteral("User_Cockpit_zuletzt_Sichtbar"), Tdatentyp::b)->toBool(), false);
    delete angebot.data();

    // Yes closes; a due backup that sends the user away refuses the close.
    ShellAnschluesse.DatenbankKopieSichern = [](bool, bool, QString& e) { e = QStringLiteral("abbrechen"); };
    dialoge->answer(ui::DialogButton::Yes);
    EXPECT_FALSE(rahmen->close());
    ShellAnschluesse.DatenbankKopieSichern = {};
    dialoge->answer(ui::DialogButton::Yes);
    EXPECT_TRUE(rahmen->close());
}

TEST_F(RahmenTest, ToolButtonsStandardHinzufuegenTrennerEntfernen)
{
    rahmen->ToolButtonsEinlesen();
    EXPECT_EQ(Beschriftungen(), QStringList({"Tagesgeschäft", "Aufträge", "Mietauftrag", "Globale Einstellungen", "Cockpit"}));

    rahmen->PM_Toolbar_AddButton(QStringLiteral("Auftrags&wesen|Aufträge"));
    EXPECT_EQ(dialoge->asked().last().text, QStringLiteral("Dieser Button ist bereits vorhanden."));
    rahmen->PM_Toolbar_AddButton(QStringLiteral("Stammdaten|Artikel"));
    rahmen->PM_Toolbar_AddButton(QStringLiteral("ohne Strich"));
    rahmen->PM_Toolbar_AddSpacer();
    rahmen->PM_Toolbar_AddSpacer();
    EXPECT_EQ(Beschriftungen(), QStringList({"Tagesgeschäft", "Aufträge", "Mietauftrag", "Globale Einstellungen",
                                             "Cockpit", "Stammdaten|Artikel", "-1", "-2"}));

    rahmen->show();
    QApplication::processEvents();
    auto mitte = [&](int i) { return rahmen->ToolButtons().at(i)->geometry().center(); };
    dialoge->clear();
    rahmen->Buttonentfernen(mitte(4)); // Cockpit cannot be deleted
    ASSERT_EQ(dialoge->asked().size(), 1);
    EXPECT_EQ(dialoge->asked()[0].text.trimmed(), QStringLiteral("Der Button  Cockpit  kann nicht gelöscht werden."));
    dialoge->clear();
    dialoge->answer(ui::DialogButton::Yes);
    rahmen->Buttonentfernen(mitte(6));
    EXPECT_EQ(dialoge->asked()[0].text.trimmed(),
              QStringLiteral("Möchten Sie den Button  (Trenner)  wirklich entfernen (Sie können ihn jederzeit wieder hinzufügen)?"));
    dialoge->answer(ui::DialogButton::Cancel);
    rahmen->Buttonentfernen(mitte(0));
    QApplication::processEvents();
    EXPECT_EQ(Beschriftungen(), QStringList({"Tagesgeschäft", "Aufträge", "Mietauftrag", "Globale Einstellungen",
                                             "Cockpit", "Stammdaten|Artikel", "-2"}));
    // The next reading brings removed default buttons back.
    rahmen->ToolButtonsEinlesen();
    EXPECT_EQ(Beschriftungen().size(), 5);
}

TEST_F(RahmenTest, UpdateErfolgUndDasMenueDerWerkzeugleiste)
{
    rahmen->UpdateErfolgMelden(false);
    EXPECT_TRUE(dialoge->asked().isEmpty());
    rahmen->UpdateErfolgMelden(true);
    ASSERT_EQ(dialoge->asked().size(), 1);
    EXPECT_EQ(dialoge->asked()[0].text, QStringLiteral("Das Update der Datenbank war erfolgreich."));
    EXPECT_EQ(rahmen->StatusBar->PanelText(3), QStringLiteral("Das Update der Datenbank war erfolgreich."));

    std::unique_ptr<QMenu> m(rahmen->PM_ToolbarPopup(QPoint(5, 5)));
    QStringList oben;
    for (QAction* a : m->actions())
        oben << a->text();
    EXPECT_EQ(oben.mid(0, 5), QStringList({"Trenner hinzufügen", "Button oder Trenner entfernen",
                                           "Button oder Trenner verschieben", "", "Button hinzufügen. Verfügbar:"}));
    EXPECT_EQ(oben.at(5), QStringLiteral("System"));
    EXPECT_EQ(rahmen->MousePoint_PM, QPoint(5, 5));
}

TEST_F(RahmenTest, ButtonAufblendenNurFuerEinenFreigegebenenButton)
{
    ControlBlinkenPauseMs = 1;
    QWidget fenster;
    auto* aktion = new QAction(QStringLiteral("Speichern"), &fenster);
    auto* knopf = new QToolButton(&fenster);
    knopf->setDefaultAction(aktion);
    auto* ohneKnopf = new QAction(QStringLiteral("Speichern"), &fenster);
    ShellUserConfigSchreiben(QStringLiteral("User_ButtonsNichtAufblenden"), true, Tdatentyp::b);
    EXPECT_TRUE(Shell().ButtonAufblenden(&fenster, aktion, true));
    ASSERT_EQ(dialoge->asked().size(), 1);
    EXPECT_EQ(dialoge->asked()[0].text, QStringLiteral("Bitte speichern Sie zunächst Ihre Änderungen."));
    EXPECT_TRUE(Shell().ButtonAufblenden(&fenster, aktion, false));
    EXPECT_EQ(dialoge->asked().size(), 1);
    EXPECT_FALSE(Shell().ButtonAufblenden(&fenster, ohneKnopf, true));
    knopf->setEnabled(false);
    EXPECT_FALSE(Shell().ButtonAufblenden(&fenster, aktion, true));
    EXPECT_EQ(dialoge->asked().size(), 1);
    ControlBlinkenPauseMs = 200;
}

TEST(VersionsManager, TauschNurMitTempDatei)
{
    TempDir dir;
    const QString prog = dir.filePath(QStringLiteral("KorvantisVersionsManager"));
    auto schreiben = [](const QString& p, const QByteArray& inhalt) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    };
    auto lesen = [](const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    schreiben(prog, "alt");
    VersionsManagerTauschen(dir.path() + QStringLiteral("/"));
    EXPECT_EQ(lesen(prog), QByteArray("alt"));
    schreiben(prog + QStringLiteral("_Temp"), "neu");
    VersionsManagerTauschen(dir.path());
    EXPECT_EQ(lesen(prog), QByteArray("neu"));
    EXPECT_FALSE(QFile::exists(prog + QStringLiteral("_Temp")));
    EXPECT_TRUE(QFileInfo(prog).isExecutable());
}

} // namespace
} // namespace korv::test
