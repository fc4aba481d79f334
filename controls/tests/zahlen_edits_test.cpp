// Numbers in real edits: reading, key filters while typing, money texts.
#include "core/WertFehler.h"
#include "controls/ZahlenEdits.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace korv;
using namespace Qt::StringLiterals;

TEST(ZahlenEdits, EditLesen)
{
    // One field serves every case, so each setText has to replace the whole text of the case
    // before.
    QLineEdit edit;
    struct Fall {
        QString text;
        int ganz;
        double betrag;
    };
    // The whole-number reading drops the decimals and the sign, so "-3,5" gives 3, while the
    // decimal reading gives -3.5. Letters in front and the euro sign behind are skipped, and a
    // text without digits reads as 0.
    const Fall faelle[] = {
        {"12,7", 12, 12.7}, {"-3,5", 3, -3.5}, {"", 0, 0}, {"abc12", 12, 12}, {"12,50 €", 12, 12.5}, {"-", 0, 0},
    };
    for (const auto& f : faelle) {
        edit.setText(f.text);
        EXPECT_EQ(EditZuInteger(&edit), f.ganz) << f.text.toStdString();
        EXPECT_DOUBLE_EQ(EditZuFloat(&edit), f.betrag) << f.text.toStdString();
    }
    // 99999999999 is above 2147483647, the largest int of 32 bits, and must throw instead of
    // wrapping round.
    edit.setText("99999999999");
    EXPECT_THROW(EditZuInteger(&edit), KonvertierungsFehler);
}

TEST(ZahlenEdits, TastenPruefungen)
{
    struct Fall {
        QChar taste;
        bool minus;
        bool angenommen;
    };
    // QChar(8) is the backspace, which a filter has to let through or typed text could not be
    // corrected.
    const Fall ganz[] = {
        {'5', false, true}, {QChar(8), false, true}, {'-', true, true}, {'-', false, false},
        {'a', true, false}, {',', true, false},
    };
    for (const auto& f : ganz) {
        QChar taste = f.taste;
        // The filter takes the key by reference and sets it to QChar(0) to refuse it, so it gets a
        // copy and f.taste stays for the comparison. It works without an edit: key and minus flag
        // decide alone.
        TasteNurGanzzahl(nullptr, taste, f.minus);
        EXPECT_EQ(taste == f.taste, f.angenommen) << int(f.taste.unicode());
        if (!f.angenommen) {
            EXPECT_EQ(taste, QChar(0));
        }
    }

    QLineEdit edit;
    struct DezimalFall {
        QString text;
        int cursor;
        QChar taste;
        bool minus;
        bool angenommen;
    };
    // Here the text and the cursor count too: a second comma is refused, and a minus passes only
    // at position 0 of a text that has none yet.
    const DezimalFall dezimal[] = {
        {"", 0, ',', false, true},     {"", 0, '.', false, false},    {"1,5", 3, ',', false, false},
        {"12", 0, '-', true, true},    {"12", 2, '-', true, false},   {"-12", 0, '-', true, false},
        {"12", 0, '-', false, false},  {"1,5", 3, '7', false, true},  {"1,5", 3, QChar(8), false, true},
        {"1", 1, 'e', true, false},
    };
    for (const auto& f : dezimal) {
        edit.setText(f.text);
        // setText moves the cursor to the end, so the position has to be set after it.
        edit.setCursorPosition(f.cursor);
        QChar taste = f.taste;
        TasteNurDezimalzahl(&edit, taste, f.minus);
        EXPECT_EQ(taste == f.taste, f.angenommen) << f.text.toStdString() << " + " << int(f.taste.unicode());
    }
}

TEST(ZahlenEdits, TastenfilterWirktBeimTippen)
{
    QLineEdit edit;
    TastenfilterSetzen(&edit, TasteNurDezimalzahl, true);
    // The point, the second comma, the letter and the minus at the end are dropped, which leaves 1
    // 2 , 3 4.
    QTest::keyClicks(&edit, "1.2,3,4a-");
    EXPECT_EQ(edit.text(), "12,34");
    edit.setCursorPosition(0);
    QTest::keyClick(&edit, '-');
    EXPECT_EQ(edit.text(), "-12,34");
    // After the minus the cursor stands at 1, so the backspace removes just that minus.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "12,34");

    QLineEdit ganz;
    TastenfilterSetzen(&ganz, TasteNurGanzzahl, false);
    QTest::keyClicks(&ganz, "4x2,-1");
    EXPECT_EQ(ganz.text(), "421");
}

// A number field entered by a click takes what is typed instead of the number it shows: the user
// clicks into "0,00" behind its digits and types a price. A selection made by dragging stays; a
// second click places the cursor; the comma and the minus are judged without the selected part.
TEST(ZahlenEdits, KlickInsZahlenfeldErsetztDieZahl)
{
    QWidget Fenster;
    auto* Davor = new QLineEdit(&Fenster);
    auto* Preis = new QLineEdit(&Fenster);
    Preis->move(0, 40);
    TastenfilterSetzen(Preis, TasteNurDezimalzahl, true);
    Fenster.show();
    Fenster.activateWindow();
    // Keyboard focus needs an active window, and the click cases depend on the field really
    // gaining focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Fenster));
    const QPoint HinterDerZahl(Preis->width() - 8, Preis->height() / 2);
    const struct {
        const char* Fall;
        QString Getippt;
        QString Ergebnis;
    } Faelle[] = {{"Preis", u"8,50"_s, u"8,50"_s}, {"Gutschrift", u"-3"_s, u"-3"_s}, {"Komma zuerst", u",5"_s, u",5"_s}};
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        // Focus goes elsewhere first, so that the click below enters the field anew in each case.
        Davor->setFocus();
        Preis->setText(u"0,00"_s);
        QTest::mouseClick(Preis, Qt::LeftButton, {}, HinterDerZahl);
        ASSERT_TRUE(Preis->hasFocus());
        // Were the old number kept, "8,50" typed behind "0,00" would end as "0,00850", its comma
        // refused as the second one.
        QTest::keyClicks(Preis, c.Getippt);
        EXPECT_EQ(Preis->text(), c.Ergebnis);
    }

    // Inside the field, a click places the cursor as usual.
    Preis->setText(u"12,00"_s);
    // The field still has the focus from the last case, so this click does not count as entering.
    QTest::mouseClick(Preis, Qt::LeftButton, {}, QPoint(2, Preis->height() / 2));
    EXPECT_FALSE(Preis->hasSelectedText());
    QTest::keyClick(Preis, '3');
    EXPECT_EQ(Preis->text(), u"312,00"_s);

    // A part dragged over on entering stays what the user chose.
    Davor->setFocus();
    Preis->setText(u"12,00"_s);
    const QPoint Mitte(Preis->fontMetrics().horizontalAdvance(u"12"_s) + 3, Preis->height() / 2);
    QTest::mousePress(Preis, Qt::LeftButton, {}, QPoint(1, Preis->height() / 2));
    // The event names no button of its own but reports the left one as held, which QLineEdit needs
    // to extend a selection.
    QMouseEvent Ziehen(QEvent::MouseMove, Mitte, Preis->mapToGlobal(Mitte), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(Preis, &Ziehen);
    QTest::mouseRelease(Preis, Qt::LeftButton, {}, Mitte);
    EXPECT_EQ(Preis->selectedText(), u"12"_s);
}

TEST(ZahlenEdits, BetraegeInEdits)
{
    QLineEdit edit;
    struct Fall {
        QVariant wert;
        QString text;
    };
    // An empty value is written as zero, a text with a decimal point is read as a number, and
    // amounts get two decimals without thousands points.
    const Fall faelle[] = {
        {12.5, "12,50 €"},
        {QVariant(), "0,00 €"},
        {1234567.891, "1234567,89 €"},
        {0.1 + 0.2 - 0.3, "0,00 €"}, // no exponent form that would read as 5,55
        {QStringLiteral("12.5"), "12,50 €"},
        {-4, "-4,00 €"},
    };
    for (const auto& f : faelle) {
        BetragInEditSchreiben(&edit, f.wert);
        EXPECT_EQ(edit.text(), f.text) << f.wert.toString().toStdString();
    }
    // Points typed between thousands are dropped and the missing decimal is filled up.
    edit.setText("1.234.567,8");
    EditBetragFormatieren(&edit);
    EXPECT_EQ(edit.text(), "1234567,80 €");

    QLabel label("Preis");
    // The error has to name the widget, hence the object name.
    label.setObjectName("lblPreis");
    try {
        EditBetragFormatieren(&label);
        FAIL() << "a label was formatted";
    } catch (const TypFehler& f) {
        EXPECT_TRUE(f.meldung().contains("lblPreis"));
    }
    EXPECT_EQ(label.text(), "Preis");
}
