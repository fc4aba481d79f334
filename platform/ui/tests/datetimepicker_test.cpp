// The date field as a person works it: dates typed the German way, Up and Down on the part under
// the cursor, the question mark of a missing date replaced by typing, and the calendar pop-up
// opened at the field's date (or today) with the day picked by mouse or keyboard as the value.
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/DateTimeText.h"
#include "tests/support/Bedienung.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace korv::ui;
using namespace korv::test;

namespace {

const QDate kTagNull(1899, 12, 30);

double Tag(const QDate& d)
{
    return double(kTagNull.daysTo(d));
}

TEST(DatumText, WieManInDeutschlandTippt)
{
    const QDate heute(2026, 5, 20);
    struct Fall {
        const char* text;
        bool datum, zeit;
        QDate erwartet; // invalid: no date
        QTime uhr;      // invalid: no time
        bool gelesen;
        bool leer;
    };
    const Fall faelle[] = {
        {"01.12.2027", true, false, QDate(2027, 12, 1), {}, true, false},
        {"1.12.27", true, false, QDate(2027, 12, 1), {}, true, false},
        {"011227", true, false, QDate(2027, 12, 1), {}, true, false},
        {"01122027", true, false, QDate(2027, 12, 1), {}, true, false},
        {"1.12.", true, false, QDate(2026, 12, 1), {}, true, false},
        {"1.12", true, false, QDate(2026, 12, 1), {}, true, false},
        {"0112", true, false, QDate(2026, 12, 1), {}, true, false},
        {"12.5.75", true, false, QDate(1975, 5, 12), {}, true, false},
        {"12.5.45", true, false, QDate(2045, 5, 12), {}, true, false},
        {"Mo 14.12.2026", true, false, QDate(2026, 12, 14), {}, true, false},
        {"Di., 1-2-2027", true, false, QDate(2027, 2, 1), {}, true, false},
        {" 3/4/2028 ", true, false, QDate(2028, 4, 3), {}, true, false},
        {"?", true, false, {}, {}, true, true},
        {"", true, false, {}, {}, true, true},
        {"31.02.2027", true, false, {}, {}, false, false},
        {"1.12.2", true, false, {}, {}, false, false},
        {"1.13.2027", true, false, {}, {}, false, false},
        {"0112202", true, false, {}, {}, false, false},
        {"8:30", false, true, {}, QTime(8, 30), true, false},
        {"0830", false, true, {}, QTime(8, 30), true, false},
        {"830", false, true, {}, QTime(8, 30), true, false},
        {"8", false, true, {}, QTime(8, 0), true, false},
        {"24:00", false, true, {}, {}, false, false},
        {"7:60", false, true, {}, {}, false, false},
        {"01.12.2027 8:30", true, true, QDate(2027, 12, 1), QTime(8, 30), true, false},
        {"011220270830", true, true, QDate(2027, 12, 1), QTime(8, 30), true, false},
        {"01.12.2027", true, true, QDate(2027, 12, 1), {}, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const auto r = readTypedDateTime(QString::fromUtf8(f.text), f.datum, f.zeit, heute);
        ASSERT_EQ(r.has_value(), f.gelesen);
        if (!r)
            continue;
        EXPECT_EQ(r->empty, f.leer);
        EXPECT_EQ(r->date.value_or(QDate()), f.erwartet);
        EXPECT_EQ(r->time.value_or(QTime()), f.uhr);
    }
    EXPECT_EQ(fullYear(27, heute), 2027);
    EXPECT_EQ(fullYear(46, heute), 1946);
    EXPECT_EQ(fullYear(5, QDate(2090, 1, 1)), 2105);
}

// A window with a field before the date field, so that the date field is reached by Tab.
class Datumsfeld : public ::testing::Test {
protected:
    void SetUp() override
    {
        fenster.resize(400, 200);
        vorher = new QLineEdit(&fenster);
        vorher->setGeometry(10, 10, 150, 24);
        feld = new DateTimePicker(DateTimePicker::Kind::Date, &fenster);
        feld->setGeometry(10, 50, 160, 24);
        feld->setFormat("ddd dd.MM.yyyy");
        nachher = new QLineEdit(&fenster);
        nachher->setGeometry(10, 90, 150, 24);
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    }
    void TearDown() override { EXPECT_EQ(OffenesPopup(), nullptr); }
    void Hineintabben()
    {
        Klicken(vorher);
        Taste(Qt::Key_Tab);
        ASSERT_TRUE(feld->hasFocus());
    }
    QWidget fenster;
    QLineEdit* vorher = nullptr;
    DateTimePicker* feld = nullptr;
    QLineEdit* nachher = nullptr;
};

TEST_F(Datumsfeld, GetippteDatenWerdenGenommen)
{
    for (const char* text : {"01.12.2027", "1.12.27", "011227"}) {
        SCOPED_TRACE(text);
        feld->setValue(Tag(QDate(2026, 1, 5)));
        QSignalSpy vomBenutzer(feld, &DateTimePicker::valueEdited);
        Hineintabben();
        Tippen(QString::fromLatin1(text));
        // The value follows the text while it is typed, before the field is left.
        EXPECT_EQ(feld->value(), Tag(QDate(2027, 12, 1)));
        EXPECT_FALSE(vomBenutzer.isEmpty());
        Taste(Qt::Key_Tab);
        EXPECT_TRUE(nachher->hasFocus());
        EXPECT_EQ(feld->shownText(), "Mi 01.12.2027");
        EXPECT_EQ(feld->value(), Tag(QDate(2027, 12, 1)));
    }
    // A text that is no date leaves the value as it was and shows it again.
    Hineintabben();
    Tippen("31.02.2027");
    Taste(Qt::Key_Tab);
    EXPECT_EQ(feld->shownText(), "Mi 01.12.2027");
}

TEST_F(Datumsfeld, FragezeichenWirdDurchTippenErsetzt)
{
    feld->setValue(0);
    feld->setFormat("?");
    EXPECT_EQ(feld->shownText(), "?");
    // Clicked into rather than tabbed: the cursor stands beside the question mark.
    Klicken(feld->findChild<QLineEdit*>(), QPoint(4, 12));
    ASSERT_TRUE(feld->hasFocus());
    Tippen("1.12.27");
    EXPECT_EQ(feld->value(), Tag(QDate(2027, 12, 1)));
    Taste(Qt::Key_Return);
    EXPECT_EQ(feld->shownText(), "Mi 01.12.2027");
    EXPECT_FALSE(feld->showsQuestionMark());

    // Emptied by the user, the field has no date and shows the question mark again.
    Hineintabben();
    Taste(Qt::Key_Backspace);
    EXPECT_EQ(feld->value(), 0.0);
    Taste(Qt::Key_Tab);
    EXPECT_EQ(feld->shownText(), "?");
}

TEST_F(Datumsfeld, AufUndAbAendernDenTeilUnterDemCursor)
{
    feld->setValue(Tag(QDate(2026, 12, 31)));
    Hineintabben();
    auto* edit = feld->findChild<QLineEdit*>();
    ASSERT_EQ(edit->text(), "Do 31.12.2026");
    struct Schritt {
        int cursor;
        int taste;
        QDate erwartet;
    };
    const Schritt schritte[] = {
        {0, Qt::Key_Up, QDate(2027, 1, 1)},     // on the weekday: the day
        {4, Qt::Key_Down, QDate(2026, 12, 31)}, // in the day
        {7, Qt::Key_Down, QDate(2026, 11, 30)}, // in the month
        {12, Qt::Key_Up, QDate(2027, 11, 30)},  // in the year
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.cursor);
        Taste(Qt::Key_Home);
        for (int i = 0; i < s.cursor; ++i)
            Taste(Qt::Key_Right);
        Taste(s.taste);
        EXPECT_EQ(feld->dateTime().date(), s.erwartet);
    }
    // The caret stays in the part it changed.
    Taste(Qt::Key_Up);
    EXPECT_EQ(feld->dateTime().date(), QDate(2028, 11, 30));

    // On a missing date the first step brings today.
    feld->setValue(0);
    feld->setFormat("?");
    Hineintabben();
    Taste(Qt::Key_Down);
    EXPECT_EQ(feld->dateTime().date(), QDate::currentDate());
    EXPECT_FALSE(feld->showsQuestionMark());
}

TEST_F(Datumsfeld, KalenderOeffnetAmDatumUndNimmtDenGewaehltenTag)
{
    // With a date: the pop-up opens on it; a click on another day is the value.
    feld->setValue(Tag(QDate(2027, 12, 1)));
    Hineintabben();
    Taste(Qt::Key_F4);
    QCalendarWidget* k = OffenerKalender();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->selectedDate(), QDate(2027, 12, 1));
    QSignalSpy vomBenutzer(feld, &DateTimePicker::valueEdited);
    KalenderTagKlicken(k, QDate(2027, 12, 18));
    EXPECT_EQ(OffenesPopup(), nullptr);
    EXPECT_EQ(feld->value(), Tag(QDate(2027, 12, 18)));
    EXPECT_EQ(vomBenutzer.size(), 1);
    EXPECT_TRUE(feld->hasFocus());
    EXPECT_EQ(feld->shownText(), "Sa 18.12.2027");

    // Without a date: the pop-up opens on today; the keyboard picks the next day.
    feld->setValue(0);
    feld->setFormat("?");
    Klicken(feld, QPoint(feld->width() - 6, feld->height() / 2)); // the button of the field
    k = OffenerKalender();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->selectedDate(), QDate::currentDate());
    Taste(Qt::Key_Right);
    Taste(Qt::Key_Return);
    EXPECT_EQ(OffenesPopup(), nullptr);
    EXPECT_EQ(feld->value(), Tag(QDate::currentDate().addDays(1)));
    EXPECT_FALSE(feld->showsQuestionMark());

    // Esc closes the pop-up and leaves the value.
    Taste(Qt::Key_Down, Qt::AltModifier);
    ASSERT_NE(OffenerKalender(), nullptr);
    Taste(Qt::Key_Right);
    Taste(Qt::Key_Escape);
    EXPECT_EQ(OffenesPopup(), nullptr);
    EXPECT_EQ(feld->value(), Tag(QDate::currentDate().addDays(1)));
}

} // namespace
