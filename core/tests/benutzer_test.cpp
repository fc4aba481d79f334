// The user and workstation names, developer mode and held modifier keys.
#include "core/Benutzer.h"
#include "platform/os/SystemInfo.h"

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

using namespace korv;

// The cases fix the order of the rule: the name is cut to max first and then stripped. "Büro
// Kasse-2 (alt)" with 5 is cut to "Büro " and loses its blank, giving "Büro"; stripping first
// would give "BüroK". A max of 0 or 1 cuts nothing, and a name with nothing left becomes
// "User_Unbekannt".
TEST(Benutzer, UserNameRule)
{
    struct Case {
        const char* anmeldung;
        int max;
        const char* name;
    } cases[] = {
        { "Büro Kasse-2 (alt)", 0, "BüroKasse-2alt" },
        { "Büro Kasse-2 (alt)", 30, "BüroKasse-2alt" },
        { "Büro Kasse-2 (alt)", 1, "BüroKasse-2alt" },
        { "Büro Kasse-2 (alt)", 5, "Büro" },
        { "werkstatt\\kasse/1_a", 0, "werkstatt\\kasse/1_a" },
        { "ÄÖÜäöü", 0, "ÄÖÜäöü" },
        { "Straße.Meister@laden", 0, "StraeMeisterladen" },
        { "é€ß @", 0, "User_Unbekannt" },
        { "", 30, "User_Unbekannt" },
        { "abcdefghijklmnopqrstuvwxyzABCDEFGHIJ", 30, "abcdefghijklmnopqrstuvwxyzABCD" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(BenutzerNameAus(QString::fromUtf8(c.anmeldung), c.max), QString::fromUtf8(c.name)) << c.anmeldung;
    // The login name of the machine running the test is not known beforehand, so the result is
    // compared with the rule applied to that name.
    EXPECT_EQ(WindowsUserName(30), BenutzerNameAus(os::loginName(), 30));
    EXPECT_LE(WindowsUserName(30).size(), 30);
}

// Here too 0 and 1 mean no limit, while 3 cuts "kasse1" to "kas".
TEST(Benutzer, WorkstationNameRule)
{
    struct Case {
        const char* computer;
        int max;
        const char* name;
    } cases[] = {
        { "kasse1", 0, "kasse1" },
        { "kasse1", 1, "kasse1" },
        { "kasse1", 3, "kas" },
        { "", 0, "WS_Unbekannt" },
        { "", 30, "WS_Unbekannt" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArbeitsplatzNameAus(c.computer, c.max), QString(c.name)) << c.computer;

    const QString hier = ArbeitsplatzName(0);
    EXPECT_EQ(hier, os::computerName());
    EXPECT_LE(hier.size(), os::kComputerNameMaxLength);

    // An empty or blank name counts as this workstation, and case and surrounding blanks are
    // ignored in the comparison.
    struct Anderer {
        QString name;
        bool anderer;
    } andere[] = {
        { "", false },
        { "   ", false },
        { hier, false },
        { "  " + hier.toUpper() + " ", false },
        { hier + "x", true },
        { "server-im-keller", true },
    };
    for (const Anderer& a : andere)
        EXPECT_EQ(AndererArbeitsplatz(a.name), a.anderer) << a.name.toStdString();
}

TEST(Benutzer, DeveloperMode)
{
    // A null array means the variable was unset and an empty one that it was set to nothing; the
    // last line needs the difference to restore the environment for later tests.
    const QByteArray vorher = qgetenv("KORVANTIS_ENTWICKLER");
    struct Case {
        const char* wert; // nullptr: unset
        bool aktiv;
    } cases[] = { { nullptr, false }, { "1", true }, { "0", false }, { "ja", false }, { "", false } };
    // Only "1" switches the mode on. Each round sets or unsets the variable itself, so no case
    // depends on the one before.
    for (const Case& c : cases) {
        if (c.wert)
            qputenv("KORVANTIS_ENTWICKLER", c.wert);
        else
            qunsetenv("KORVANTIS_ENTWICKLER");
        EXPECT_EQ(EntwicklungsumgebungAktiv(), c.aktiv) << (c.wert ? c.wert : "(unset)");
    }
    vorher.isNull() ? qunsetenv("KORVANTIS_ENTWICKLER") : qputenv("KORVANTIS_ENTWICKLER", vorher);
}

TEST(Benutzer, HeldModifierKeys)
{
    QWidget fenster;
    fenster.resize(100, 100);
    fenster.show();
    // The key events below go to the native window, which exists only once the widget has been
    // shown, so the test stops here if it does not appear.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QWindow* w = fenster.windowHandle();

    QTest::keyPress(w, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(TasteGedrueckt(VK_CONTROL));
    // The same held key must be found by its Windows code and by its Qt code.
    EXPECT_TRUE(TasteGedrueckt(Qt::Key_Control));
    EXPECT_FALSE(TasteGedrueckt(VK_SHIFT));
    EXPECT_FALSE(TasteGedrueckt(0x0D)); // Enter is no modifier: never reported held
    QTest::keyRelease(w, Qt::Key_Control, Qt::NoModifier);
    EXPECT_FALSE(TasteGedrueckt(VK_CONTROL));

    QTest::keyPress(w, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(TasteGedrueckt(VK_SHIFT));
    QTest::keyRelease(w, Qt::Key_Shift, Qt::NoModifier);
    EXPECT_FALSE(TasteGedrueckt(VK_SHIFT));
}
