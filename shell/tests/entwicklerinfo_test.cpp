// The developer information window: growing to fit its text within the work area and 1000
// pixels, the dictionary listings, the window hints, reuse of an open window.
#include "core/Datenfelder.h"
#include "controls/FensterRegister.h"
#include "tests/support/TextAusgabe.h"
#include "platform/ui/DialogService.h"
#include "shell/EntwicklerInfo.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

namespace korv::test {
namespace {

class InfoTest : public ::testing::Test {
protected:
    void SetUp() override { dialoge = std::make_unique<ui::ScriptedDialogs>(); }
    void TearDown() override
    {
        delete FensterRegister::Offen<TF_info>();
        dialoge.reset();
    }
    std::unique_ptr<ui::ScriptedDialogs> dialoge;
};

TEST_F(InfoTest, FensterWaechstMitDemText)
{
    const QRect ab = QGuiApplication::primaryScreen()->availableGeometry();
    struct Fall {
        const char* name;
        QString text;
        bool hoeher;
        bool breiter;
    };
    QStringList viele;
    for (int i = 0; i < 200; ++i)
        viele << QStringLiteral("Zeile %1").arg(i);
    const std::vector<Fall> faelle = {
        {"drei kurze Zeilen", QStringLiteral("a\r\nb\r\nc"), false, false},
        {"200 Zeilen", viele.join(QStringLiteral("\r\n")), true, false},
        {"eine sehr lange Zeile", QString(400, u'W'), false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        delete FensterRegister::Offen<TF_info>();
        TF_info::Fensterzeigen(f.text, QStringLiteral("Titel"), -1, -1, nullptr);
        ASSERT_TRUE(FensterRegister::Offen<TF_info>());
        const QSize vorher(450, 300);
        EXPECT_EQ(FensterRegister::Offen<TF_info>()->windowTitle(), QStringLiteral("Titel"));
        EXPECT_EQ(FensterRegister::Offen<TF_info>()->Minfo->toPlainText(), QString(f.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        EXPECT_EQ(FensterRegister::Offen<TF_info>()->height() > vorher.height(), f.hoeher);
        EXPECT_EQ(FensterRegister::Offen<TF_info>()->width() > vorher.width(), f.breiter);
        EXPECT_LE(FensterRegister::Offen<TF_info>()->frameGeometry().height(), ab.height());
        EXPECT_LE(FensterRegister::Offen<TF_info>()->frameGeometry().bottom(), ab.bottom());
        // Only as wide as 1000 pixels of text need.
        EXPECT_LE(FensterRegister::Offen<TF_info>()->Minfo->viewport()->width(), 1000 + 50);
    }
}

TEST_F(InfoTest, TabellenstrukturBehaeltDenTextUndZeigtDieKnoepfe)
{
    FeldRecordsErzeugen();
    TF_info::Fensterzeigen(QStringLiteral("vorher"), QString(), -1, -1, nullptr);
    TF_info* f = FensterRegister::Offen<TF_info>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Info"));
    EXPECT_TRUE(f->Bfeldrec->isHidden());
    TF_info::Fensterzeigen(QStringLiteral(" tabellenstruktur "), QString(), -1, -1, nullptr);
    EXPECT_EQ(FensterRegister::Offen<TF_info>(), f) << "an open window is reused";
    EXPECT_EQ(f->Minfo->toPlainText(), QStringLiteral("vorher"));
    EXPECT_FALSE(f->Bfeldrec->isHidden());
    EXPECT_FALSE(f->B_PK->isHidden());
    EXPECT_FALSE(f->B_FKs->isHidden());
    EXPECT_TRUE(f->B_Hints->isHidden());

    f->Bfeldrec->click();
    const QString feldRecs = f->Minfo->toPlainText();
    EXPECT_TRUE(feldRecs.startsWith(QStringLiteral("Feld-Records:\n\n\n(")));
    EXPECT_TRUE(feldRecs.contains(QStringLiteral("(MITARBEITER)  MAB_Kurzname  (Kurzname)")));
    f->B_PK->click();
    EXPECT_TRUE(f->Minfo->toPlainText().startsWith(QStringLiteral("Primary Keys, die vor dem Speichern")));
    EXPECT_TRUE(f->Minfo->toPlainText().contains(QStringLiteral("(MITARBEITER)  MAB_Kontakt_ID  (Kontakt ID)")));
    f->B_FKs->click();
    EXPECT_TRUE(f->Minfo->toPlainText().startsWith(QStringLiteral("Kind(PK) -> Eltern(FK)")));
    EXPECT_TRUE(f->Minfo->toPlainText().contains(QStringLiteral("MITARBEITER.MAB_Kontakt_ID -> ")));
    EXPECT_TRUE(f->Minfo->toPlainText().contains(QStringLiteral("Evtl. Probleme:")));
}

TEST_F(InfoTest, HinweiseEinesFensters)
{
    QWidget form;
    form.setObjectName(QStringLiteral("F_Test"));
    form.setWindowTitle(QStringLiteral("Testfenster"));
    auto* l = new QLabel(QStringLiteral("Name"), &form);
    l->setObjectName(QStringLiteral("L_Name"));
    l->setToolTip(QStringLiteral("Der Name"));
    auto* e = new QLineEdit(&form);
    e->setObjectName(QStringLiteral("E_Name"));
    e->setToolTip(QStringLiteral("Hier eingeben"));
    new QLineEdit(&form); // without a hint: not listed
    TF_info::Fensterzeigen(QString(), QString(), 800, 1000, &form);
    TF_info* f = FensterRegister::Offen<TF_info>();
    EXPECT_FALSE(f->B_Hints->isHidden());
    EXPECT_EQ(f->Minfo->toPlainText(),
              QStringLiteral("Form: F_Test / Testfenster\n\n--- Nur TLabel ---\n-1\tName: L_Name\t  caption: Name\t"
                             "  hint: -------- Der Name\n\n--- Andere Controls ---\n-1\tName: E_Name\t  hint: -------- "
                             "Hier eingeben\n"));
    // Without a window the button explains where to call it from.
    f->TestForm = nullptr;
    f->B_Hints->click();
    ASSERT_FALSE(dialoge->asked().isEmpty());
    EXPECT_EQ(dialoge->asked().last().text,
              QStringLiteral("Bitte rufen Sie diese Funktion aus dem jeweiligen Fenster mit dem Shortcuts Strg+H auf."));
}

} // namespace
} // namespace korv::test
