// The register of open windows on real offscreen widgets: windows come and go the way a user
// opens and closes them, and one destroyed without closing leaves no entry behind.
#include "controls/FensterRegister.h"

#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace korv;

namespace {

// Each test starts and ends with no window of the kinds it uses.
class FensterRegisterTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // One at a time: deleting a window may take others with it.
        while (!FensterRegister::Alle().isEmpty())
            delete FensterRegister::Alle().constFirst();
    }
};

QDialog* NeuerDialog()
{
    auto* d = new QDialog();
    d->setAttribute(Qt::WA_DeleteOnClose);
    return d;
}

} // namespace

TEST_F(FensterRegisterTest, OpenFindAndCloseByKind)
{
    EXPECT_EQ(FensterRegister::Offen<QDialog>(), nullptr);

    int erzeugt = 0;
    auto oeffnen = [&] {
        return FensterRegister::OffenOderNeu<QDialog>([&] { ++erzeugt; return NeuerDialog(); });
    };
    QDialog* d = oeffnen();
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    // Opening again brings the same window, and a window of another kind is not it.
    EXPECT_EQ(oeffnen(), d);
    EXPECT_EQ(erzeugt, 1);
    EXPECT_EQ(FensterRegister::Offen<QDialog>(), d);
    EXPECT_EQ(FensterRegister::Offen<QMainWindow>(), nullptr);
    EXPECT_EQ(FensterRegister::Offen<QWidget>(), nullptr);
    EXPECT_EQ(FensterRegister::Alle(), QList<QWidget*>{d});

    // The user closes it (Escape); the window deletes itself and its entry goes with it.
    QPointer<QDialog> wache(d);
    QTest::keyClick(d, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wache.isNull(); }, 5000));
    EXPECT_EQ(FensterRegister::Offen<QDialog>(), nullptr);
    EXPECT_TRUE(FensterRegister::Alle().isEmpty());

    // The next opening makes a new window.
    QDialog* neu = oeffnen();
    EXPECT_EQ(erzeugt, 2);
    EXPECT_EQ(FensterRegister::Offen<QDialog>(), neu);
}

TEST_F(FensterRegisterTest, WindowsOpenMoreThanOnceAreFoundByKey)
{
    struct Fall {
        QString schluessel;
        bool neu;
    };
    // Opened in this order: a key seen before brings its window, a new key opens another one;
    // the empty key is a key of its own.
    const Fall faelle[] = {
        {"10001", true}, {"10002", true}, {"10001", false}, {"", true}, {"10002", false}, {"", false},
    };
    QMap<QString, QMainWindow*> fenster;
    for (const Fall& f : faelle) {
        bool erzeugt = false;
        QMainWindow* w = FensterRegister::OffenOderNeu<QMainWindow>(
            [&] { erzeugt = true; return new QMainWindow(); }, f.schluessel);
        EXPECT_EQ(erzeugt, f.neu) << f.schluessel.toStdString();
        if (f.neu)
            fenster.insert(f.schluessel, w);
        EXPECT_EQ(w, fenster.value(f.schluessel)) << f.schluessel.toStdString();
    }
    EXPECT_EQ(FensterRegister::Alle().size(), 3);
    EXPECT_EQ(FensterRegister::Offen<QMainWindow>("10003"), nullptr);
    // The same key under another kind is not the window.
    EXPECT_EQ(FensterRegister::Offen<QDialog>("10001"), nullptr);

    // Closing one of them leaves the others where they are.
    delete fenster.take("10001");
    EXPECT_EQ(FensterRegister::Offen<QMainWindow>("10001"), nullptr);
    EXPECT_EQ(FensterRegister::Offen<QMainWindow>("10002"), fenster.value("10002"));
    EXPECT_EQ(FensterRegister::Offen<QMainWindow>(), fenster.value(""));
    EXPECT_EQ(FensterRegister::Alle().size(), 2);
}

TEST_F(FensterRegisterTest, DestroyedWithoutClosingLeavesNoEntry)
{
    // A window that is never shown or closed, destroyed with its parent.
    auto eltern = std::make_unique<QWidget>();
    auto* kind = new QDialog(eltern.get());
    FensterRegister::Anmelden(kind, typeid(QDialog));
    EXPECT_EQ(FensterRegister::Offen<QDialog>(), kind);
    eltern.reset();
    EXPECT_EQ(FensterRegister::Offen<QDialog>(), nullptr);
    EXPECT_TRUE(FensterRegister::Alle().isEmpty());

    // A window deleted later through the event loop stays found until it is really gone.
    QDialog* spaet = FensterRegister::OffenOderNeu<QDialog>();
    QPointer<QDialog> wache(spaet);
    spaet->deleteLater();
    EXPECT_EQ(FensterRegister::Offen<QDialog>(), spaet);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wache.isNull(); }, 5000));
    EXPECT_EQ(FensterRegister::Offen<QDialog>(), nullptr);

    // A window taken out by hand is no longer found, and its later end disturbs nothing.
    auto* w = FensterRegister::OffenOderNeu<QDialog>();
    FensterRegister::Abmelden(w);
    EXPECT_EQ(FensterRegister::Offen<QDialog>(), nullptr);
    QDialog* zweiter = FensterRegister::OffenOderNeu<QDialog>();
    EXPECT_NE(zweiter, nullptr);
    delete w;
    EXPECT_EQ(FensterRegister::Offen<QDialog>(), zweiter);

    // Entering a window again moves it to its new key instead of listing it twice.
    FensterRegister::Anmelden(zweiter, typeid(QDialog), "K2");
    EXPECT_EQ(FensterRegister::Offen<QDialog>(), nullptr);
    EXPECT_EQ(FensterRegister::Offen<QDialog>("K2"), zweiter);
    EXPECT_EQ(FensterRegister::Alle().size(), 1);
}
