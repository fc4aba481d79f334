// The setup wizard on the offscreen screen, worked as its user works it: mouse clicks and keys
// on its real widgets, questions and folder choice answered through the dialog script, the
// computer's commands (package manager, service manager) played by stand-ins.
#pragma once

#include "platform/ui/DialogService.h"
#include "setup/engine/tests/setup_fixture.h"
#include "setup/wizard/Aufgaben.h"
#include "setup/wizard/Beenden.h"
#include "setup/wizard/Installieren.h"
#include "setup/wizard/Lizenz.h"
#include "setup/wizard/Ordnerwahl.h"
#include "setup/wizard/SetupAssistent.h"
#include "setup/wizard/Willkommen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace korv::test {

class AssistentTest : public SetupTest {
protected:
    void SetUp() override
    {
        SetupTest::SetUp();
        // The package manager knows no server unless a test says so; the service does not run.
        ServerPaket("");
        DienstZustand("inactive");
        Befehl(QStringLiteral("apt-cache"), "cat \"" + QFile::encodeName(Wurzel) + "/policy.txt\"\n");
        Befehl(QStringLiteral("systemctl"), "s=$(cat \"" + QFile::encodeName(Wurzel) + "/dienst.txt\")\necho \"$s\"\n"
                                            "[ \"$s\" = active ]\n");
        dialoge = std::make_unique<ui::ScriptedDialogs>();
    }
    void TearDown() override
    {
        if (w) {
            w->hide();
            w.reset();
        }
        if (dialoge) {
            EXPECT_EQ(dialoge->unforeseen(), 0);
            EXPECT_EQ(dialoge->pending(), 0);
        }
        dialoge.reset();
        SetupTest::TearDown();
    }

    // What "apt-cache policy" says of the server package ("" = unknown).
    void ServerPaket(const QByteArray& Kandidat)
    {
        DateiSchreiben(Wurzel + QStringLiteral("/policy.txt"),
                       Kandidat.isEmpty() ? QByteArray()
                                          : "firebird3.0-server:\n  Installed: (none)\n  Candidate: " + Kandidat + "\n");
    }
    void DienstZustand(const QByteArray& Zustand) { DateiSchreiben(Wurzel + QStringLiteral("/dienst.txt"), Zustand + "\n"); }

    void Oeffnen()
    {
        w = std::make_unique<setup::TFsetup>(SetupOrdner);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        spy = std::make_unique<QSignalSpy>(w.get(), &QDialog::finished);
    }

    QAbstractButton* Knopf(const char* Name) const
    {
        auto* b = w->findChild<QAbstractButton*>(QLatin1String(Name));
        EXPECT_NE(b, nullptr) << Name;
        return b;
    }
    // A click on a button as the user makes it; a button that cannot be clicked fails the test.
    void Klicken(QAbstractButton* b)
    {
        ASSERT_TRUE(b);
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }
    void Klicken(const char* Name) { Klicken(Knopf(Name)); }
    // A click on the mark of a check box or radio button.
    void Ankreuzen(QAbstractButton* b)
    {
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    int Seite() const { return w->currentId(); }

    // From the welcome page to the folder page: "weiter", the licence accepted, "weiter".
    void ZurOrdnerseite()
    {
        Klicken("Bweiter");
        Ankreuzen(w->Lizenz->RBakzeptieren);
        Klicken("Bweiter");
        ASSERT_EQ(Seite(), setup::TFsetup::SeiteOrdner);
    }
    // On to the install page with the folder offered, without shortcuts.
    void ZurInstallseite()
    {
        ZurOrdnerseite();
        Klicken("Bweiter");
        Ankreuzen(w->Aufgaben->CBdesktopIcon);
        Ankreuzen(w->Aufgaben->CBstartmenueEintrag);
        Klicken("Bweiter");
        ASSERT_EQ(Seite(), setup::TFsetup::SeiteInstallieren);
    }

    // The messages shown so far, in order.
    QStringList Gezeigt() const
    {
        QStringList l;
        for (const ui::DialogQuestion& q : dialoge->asked())
            l << q.text;
        return l;
    }

    std::unique_ptr<ui::ScriptedDialogs> dialoge;
    std::unique_ptr<setup::TFsetup> w;
    std::unique_ptr<QSignalSpy> spy;
};

} // namespace korv::test
