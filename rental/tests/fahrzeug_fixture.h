// The base of the tests of the vehicle and trip windows: the whole schema, the German number
// format, and helpers that work the windows' date pickers, lists and pages as their user does.
#pragma once

#include "shell/tests/fenster_fixture.h"

#include "core/Zahlformat.h"
#include "database/tests/query_rows.h"
#include "platform/ui/DateTimePicker.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDate>
#include <QTabBar>
#include <QTabWidget>


namespace korv::test {

class FahrzeugFensterTest : public DatenfensterTest {
protected:
    void SetUp() override
    {
        DatenfensterTest::SetUp();
        ProzessFormatSetzen(DeutschesFormat());
    }
    static int Tag(const QDate& d) { return int(QDate(1899, 12, 30).daysTo(d)); }
    static int Heute() { return Tag(QDate::currentDate()); }
    static QString DatumText(int TagNr) { return QDate(1899, 12, 30).addDays(TagNr).toString(QStringLiteral("dd.MM.yyyy")); }
    static QStringList Zeilen(const QString& Sql) { return queryRows(db().connection(), Sql); }

    // Types the day into the picker as its user does: the picker focused, its text selected and
    // replaced key by key.
    static void DatumTippen(ui::DateTimePicker* p, int TagNr)
    {
        p->setFocus();
        QTest::keyClick(p, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(p, DatumText(TagNr));
        EXPECT_EQ(int(p->value()), TagNr) << p->objectName().toStdString();
    }
    // Chooses an item of a list as its user does with the keyboard: the list focused and opened,
    // Home, Down until the item is reached, Enter. Only the item chosen is a choice; the
    // window may refuse it.
    static void Waehlen(QComboBox* Box, const QString& Text)
    {
        const int i = Box->findText(Text, Qt::MatchFixedString);
        ASSERT_GE(i, 0) << Text.toStdString();
        Box->setFocus();
        Box->showPopup();
        QAbstractItemView* v = Box->view();
        ASSERT_TRUE(v->isVisible());
        QTest::keyClick(v, Qt::Key_Home);
        for (int n = 0; n < i; ++n)
            QTest::keyClick(v, Qt::Key_Down);
        QTest::keyClick(v, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_FALSE(v->isVisible());
    }

    // Clicks the page's tab.
    static void SeiteKlicken(QTabWidget* PC, QWidget* Seite)
    {
        QTabBar* Leiste = PC->tabBar();
        QTest::mouseClick(Leiste, Qt::LeftButton, {}, Leiste->tabRect(PC->indexOf(Seite)).center());
    }
};

} // namespace korv::test
