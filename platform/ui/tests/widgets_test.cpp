// The small widgets: check list box modes, buttoned edit keys, string grid rows, labelled edit,
// date/time picker with "?" and day numbers.
#include "platform/ui/ButtonedEdit.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/LabeledEdit.h"
#include "platform/ui/StringGrid.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

using namespace korv::ui;

TEST(CheckListBox, ModesAndBoldCheckedItems)
{
    struct Fall {
        const char* name;
        bool single;
        std::vector<int> anhaken;
        std::vector<bool> erwartet;
    };
    // In single choice each tick takes the mark from the one before, so the order counts: {2, 1,
    // 0} passes through items 2 and 1 and ends with only item 0 marked.
    const Fall faelle[] = {
        {"mehrfach", false, {0, 2}, {true, false, true}},
        {"einfach", true, {0, 2}, {false, false, true}},
        {"einfach, erneut das erste", true, {2, 1, 0}, {true, false, false}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CheckListBox box;
        box.setItems({"Rot", "Blau", "Gelb"});
        box.setSingleChoice(f.single);
        for (int i : f.anhaken)
            box.setChecked(i, true);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(box.isChecked(i), f.erwartet[i]) << i;
            EXPECT_EQ(box.item(i)->font().bold(), f.erwartet[i]) << i;
        }
        EXPECT_FALSE(box.isYesNo()); // three items are never a yes/no choice
    }
}

// Items 1 and 2 are both marked when the mode changes. The lower index keeps its mark, not the
// latest tick, so 1 stays while 2 loses both mark and bold font.
TEST(CheckListBox, SwitchingToSingleChoiceKeepsTheFirstCheckedItem)
{
    CheckListBox box;
    box.setItems({"a", "b", "c"});
    box.setChecked(1, true);
    box.setChecked(2, true);
    box.setSingleChoice(true);
    EXPECT_FALSE(box.isChecked(0));
    EXPECT_TRUE(box.isChecked(1));
    EXPECT_FALSE(box.isChecked(2));
    EXPECT_FALSE(box.item(2)->font().bold());
}

// Two items alone do not make a yes/no choice; single choice has to be switched on as well.
TEST(CheckListBox, YesNoMode)
{
    CheckListBox box;
    box.setItems({"ja", "nein"});
    EXPECT_FALSE(box.isYesNo());
    EXPECT_EQ(box.yesNo(), std::nullopt);
    box.setSingleChoice(true);
    ASSERT_TRUE(box.isYesNo());
    // A question not yet answered gives nullopt just like a box outside this mode, so isYesNo() is
    // what tells the two apart.
    EXPECT_EQ(box.yesNo(), std::nullopt);

    QSignalSpy spy(&box, &CheckListBox::checkChanged);
    box.setYesNo(true);
    EXPECT_EQ(box.yesNo(), std::optional<bool>(true));
    box.setChecked(1, true); // the user ticks "nein": "ja" loses its mark
    EXPECT_EQ(box.yesNo(), std::optional<bool>(false));
    EXPECT_FALSE(box.isChecked(0));
    box.setYesNo(std::nullopt);
    EXPECT_EQ(box.checkedCount(), 0);
    // A lower bound, because moving the mark from "ja" to "nein" changes two items and the number
    // of signals for that is left open.
    EXPECT_GE(spy.count(), 3);
}

TEST(ButtonedEdit, F11AndF12PressTheVisibleButtons)
{
    ButtonedEdit edit;
    QSignalSpy links(&edit, &ButtonedEdit::leftButtonClicked);
    QSignalSpy rechts(&edit, &ButtonedEdit::rightButtonClicked);

    struct Fall {
        bool linksSichtbar;
        bool rechtsSichtbar;
        Qt::Key taste;
        int links;
        int rechts;
    };
    // A key belongs to one button and does nothing while that one is hidden: F12 with only the
    // left button shown clicks neither, nor does F11 with only the right one shown.
    const Fall faelle[] = {
        {false, false, Qt::Key_F11, 0, 0}, {true, false, Qt::Key_F11, 1, 0},
        {true, false, Qt::Key_F12, 0, 0},  {true, true, Qt::Key_F12, 0, 1},
        {false, true, Qt::Key_F11, 0, 0},
    };
    for (const Fall& f : faelle) {
        // One edit serves all rows, so counts and visibilities of the row before must be replaced
        // before the key is pressed.
        links.clear();
        rechts.clear();
        edit.setLeftButtonVisible(f.linksSichtbar);
        edit.setRightButtonVisible(f.rechtsSichtbar);
        QTest::keyClick(&edit, f.taste);
        EXPECT_EQ(links.count(), f.links);
        EXPECT_EQ(rechts.count(), f.rechts);
    }
    // Other keys still type.
    QTest::keyClicks(&edit, "ab");
    EXPECT_EQ(edit.text(), "ab");
    // The last row left this button hidden and its spy at zero. The one click counted comes from
    // the action itself, which, unlike F11, works without the button being visible.
    edit.leftButton()->trigger();
    EXPECT_EQ(links.count(), 1);
}

namespace {
// Qt keeps a view's editing state protected, so it takes a derived grid to ask for it.
struct OffenerGrid : StringGrid {
    bool editing() const { return state() == EditingState; }
};
} // namespace

TEST(StringGrid, RowZeroIsTheTitleRowAndNotEditable)
{
    OffenerGrid grid;
    grid.setColumnCount(3);
    grid.setRowCount(3);
    EXPECT_EQ(grid.fixedRows(), 1);
    grid.setRowTexts(0, {"Priorität", "Aktiv", "Zeitraum"});
    grid.setRowTexts(1, {"1", "ja"});
    EXPECT_EQ(grid.rowTexts(1), QStringList({"1", "ja", ""}));
    EXPECT_EQ(grid.cell(0, 1), "Aktiv");
    EXPECT_EQ(grid.cell(7, 7), "");
    grid.setCell(7, 0, "außerhalb"); // outside the grid: nothing
    EXPECT_EQ(grid.rowCount(), 3);

    grid.show();
    // The title row refuses, then row 1 accepts the same call. The second half shows that the
    // refusal comes from the row and not from a grid that cannot edit at all.
    grid.editItem(grid.item(0, 0));
    EXPECT_FALSE(grid.editing());
    grid.editItem(grid.item(1, 0));
    EXPECT_TRUE(grid.editing());

    grid.clearRow(1);
    EXPECT_EQ(grid.rowTexts(1), QStringList({"", "", ""}));
    EXPECT_GT(grid.defaultRowHeight(), 0);
}

// The label is the edit's sibling, not its child, as it lies above the edit's own area. Qt
// therefore does not move, hide or delete it along with the edit; the edit has to do all three
// itself.
TEST(LabeledEdit, LabelFollowsTheEdit)
{
    QWidget fenster;
    auto* edit = new LabeledEdit(&fenster);
    edit->setLabelText("Name");
    edit->move(20, 50);
    ASSERT_NE(edit->label(), nullptr);
    EXPECT_EQ(edit->label()->parentWidget(), &fenster);
    fenster.show();
    EXPECT_TRUE(edit->label()->isVisible());
    // The label's bottom stays LabelSpacing above the edit: if height and spacing add up to 20, an
    // edit at y 50 has its label at y 30, and at y 80 it is at y 60.
    const int abstand = edit->label()->sizeHint().height() + LabeledEdit::LabelSpacing;
    EXPECT_EQ(edit->label()->pos(), QPoint(20, 50 - abstand));
    edit->move(40, 80);
    EXPECT_EQ(edit->label()->pos(), QPoint(40, 80 - abstand));
    edit->hide();
    EXPECT_FALSE(edit->label()->isVisible());
    delete edit; // takes its label along
    EXPECT_TRUE(fenster.findChildren<QLabel*>().isEmpty());
}

TEST(DateTimePicker, DayNumbersFormatsAndQuestionMark)
{
    // A day number counts days from 30.12.1899 with the time of day as its fraction, so 46370.5 is
    // noon on day 46370. The "?" row checks that the value stays although no date is shown.
    struct Fall {
        double tag;
        DateTimePicker::Kind art;
        const char* format;
        const char* text;
    };
    // 46370 = Monday 14.12.2026
    const Fall faelle[] = {
        {46370.0, DateTimePicker::Kind::Date, "ddd dd.MM.yyyy", "Mo 14.12.2026"},
        {46371.0, DateTimePicker::Kind::Date, "ddd dd.MM.yyyy", "Di 15.12.2026"},
        {46376.0, DateTimePicker::Kind::Date, "ddd dd.MM.yyyy", "So 20.12.2026"},
        {46370.0, DateTimePicker::Kind::Date, "?", "?"},
        {46370.5, DateTimePicker::Kind::Time, "hh:mm", "12:00"},
        {0.0, DateTimePicker::Kind::Date, "dd.MM.yyyy", "30.12.1899"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.format);
        DateTimePicker p(f.art);
        p.setValue(f.tag);
        p.setFormat(f.format);
        EXPECT_DOUBLE_EQ(p.value(), f.tag);
        EXPECT_EQ(p.shownText(), f.text);
    }
    // Switching from "?" back to a format shows the date again.
    DateTimePicker p;
    p.setValue(46370);
    p.setFormat("?");
    p.setFormat("dd.MM.yyyy");
    EXPECT_EQ(p.shownText(), "14.12.2026");
    EXPECT_EQ(DateTimePicker::toDayNumber(DateTimePicker::fromDayNumber(-1.25)), -1.25);
}

// The process runs in a zone with clock changes while the case runs; the zone is put back after.
class DateTimePickerInBerlin : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Whether TZ was set is kept apart from its value, because qgetenv gives an empty array
        // for a missing variable as well as for an empty one.
        m_hatteTZ = qEnvironmentVariableIsSet("TZ");
        m_alteTZ = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        tzset();
        // Without the zone's data the cases below would prove nothing.
        ASSERT_EQ(QDateTime(QDate(2026, 7, 1), QTime(12, 0)).offsetFromUtc(), 7200);
    }
    void TearDown() override
    {
        if (m_hatteTZ)
            qputenv("TZ", m_alteTZ);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool m_hatteTZ = false;
    QByteArray m_alteTZ;
};

// Day numbers are calendar values: the hour that the clocks skip or repeat, the first day and
// days before it survive the picker unchanged, whether set, shown or typed.
TEST_F(DateTimePickerInBerlin, DayNumbersSurviveClockChangesAndTyping)
{
    struct Fall {
        const char* name;
        QDate datum;
        QTime zeit;
    };
    const Fall faelle[] = {
        {"Uhr springt vor", QDate(2026, 3, 29), QTime(2, 30)},
        {"Uhr springt zurück", QDate(2026, 10, 25), QTime(2, 30)},
        {"Tag null", QDate(1899, 12, 30), QTime(0, 0)},
        {"negativer Tag", QDate(1899, 12, 28), QTime(18, 0)},
        {"vor der Zonenzeit", QDate(1850, 6, 1), QTime(0, 10)},
    };
    const QDate tagNull(1899, 12, 30);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The fraction runs forward from midnight before day zero too: 28.12.1899 18:00 is -2 +
        // 64800000 / 86400000 = -1.25.
        const double tag = double(tagNull.daysTo(f.datum)) + f.zeit.msecsSinceStartOfDay() / 86400000.0;
        const QString text = f.datum.toString("dd.MM.yyyy") + ' ' + f.zeit.toString("hh:mm");

        EXPECT_EQ(DateTimePicker::toDayNumber(DateTimePicker::fromDayNumber(tag)), tag);
        for (DateTimePicker::Kind art : {DateTimePicker::Kind::Date, DateTimePicker::Kind::Time}) {
            DateTimePicker p(art);
            p.setValue(tag);
            EXPECT_EQ(p.value(), tag);
            EXPECT_EQ(p.dateTime().date(), f.datum);
            EXPECT_EQ(p.dateTime().time(), f.zeit);
        }

        // Typed as its user does: tabbed into (the whole text is selected), digits only, the
        // field left with Enter.
        for (DateTimePicker::Kind art : {DateTimePicker::Kind::Date, DateTimePicker::Kind::Time}) {
            const bool datum = art == DateTimePicker::Kind::Date;
            const QString gezeigt = datum ? text : f.zeit.toString("hh:mm");
            QWidget fenster;
            // Gives the Tab key a field to come from; entering the picker by Tab is what selects
            // its whole text.
            auto* vorher = new QLineEdit(&fenster);
            auto* p = new DateTimePicker(art, &fenster);
            if (datum)
                p->setFormat("dd.MM.yyyy hh:mm");
            // The date picker starts on another day, so the result can only come from typing. The
            // time picker gets the right day at midnight, as typing changes only its time. That
            // needs floor: -1.25 starts at -2 and typing 18:00 adds 0.75, while cutting off the
            // fraction would start at -1 and end at -0.25.
            p->setValue(datum ? 46370.0 : std::floor(tag));
            fenster.show();
            QApplication::setActiveWindow(&fenster);
            vorher->setFocus();
            QTest::keyClick(vorher, Qt::Key_Tab);
            ASSERT_TRUE(p->hasFocus());
            // 29.03.2026 02:30 is typed as 290320260230, so the picker has to pass over the dots,
            // the blank and the colon by itself.
            QTest::keyClicks(p, QString(gezeigt).remove(QRegularExpression("[^0-9]")));
            QTest::keyClick(p, Qt::Key_Return);
            EXPECT_EQ(p->shownText(), gezeigt) << p->shownText().toStdString();
            EXPECT_EQ(p->value(), tag);
        }
    }
}
