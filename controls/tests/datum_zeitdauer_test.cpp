// Duration edits in seconds, minutes and hours kept in step, on real edits.
#include "core/WertFehler.h"
#include "controls/Zeitdauer.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace korv;

namespace {

struct Dauer {
    QWidget fenster;
    QLineEdit* sekunden = new QLineEdit(&fenster);
    QLineEdit* minuten = new QLineEdit(&fenster);
    QLineEdit* stunden = new QLineEdit(&fenster);
    QLineEdit* anzeige = new QLineEdit(&fenster);

    QStringList tippen(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        ZeitdauerEditsAbgleichen(edit, sekunden, minuten, stunden, anzeige, false);
        return {sekunden->text(), minuten->text(), stunden->text(), anzeige->text()};
    }
};

} // namespace

TEST(DatumZeitdauer, EditsImGleichschritt)
{
    Dauer d;
    struct Fall {
        const char* edit;
        QString text;
        QStringList erwartet; // seconds, minutes, hours, display
    };
    const Fall faelle[] = {
        {"s", "5400", {"5400", "90", "1,50", "01:30:00"}},
        {"s", "100", {"100", "1,67", "0,03", "00:01:40"}},  // minutes rounded to two decimals, as a labour line counts them
        {"s", "abc", {"abc", "", "0,00", "00:00:00"}},       // no whole number: minutes emptied
        {"m", "1,5", {"90", "1,5", "0,03", "00:01:30"}},
        {"m", "1.5,3", {"", "1.5,3", "", "00:00:00"}},      // no number: targets emptied
        {"h", "1,5", {"5400", "90,00", "1,5", "01:30:00"}},
        {"h", "100", {"360000", "6000,00", "100", "100:00:00"}}, // hours not limited to 24
        {"h", "1.5,3", {"0", "", "1.5,3", "00:00:00"}},
    };
    for (const auto& f : faelle) {
        QLineEdit* edit = f.edit[0] == 's' ? d.sekunden : f.edit[0] == 'm' ? d.minuten : d.stunden;
        EXPECT_EQ(d.tippen(edit, f.text), f.erwartet) << f.edit << " " << f.text.toStdString();
    }

    // Any other sender shows a duration of 0.
    ZeitdauerEditsAbgleichen(&d.fenster, d.sekunden, d.minuten, d.stunden, d.anzeige, false);
    EXPECT_EQ(d.anzeige->text(), "00:00:00");
}

TEST(DatumZeitdauer, NurMitFokusIgnoriertEditsOhneFokus)
{
    Dauer d;
    d.sekunden->setText("5400");
    d.minuten->setText("alt");
    ZeitdauerEditsAbgleichen(d.sekunden, d.sekunden, d.minuten, d.stunden, d.anzeige, true);
    EXPECT_EQ(d.minuten->text(), "alt");
    EXPECT_EQ(d.anzeige->text(), "");
}

TEST(DatumZeitdauer, TageUndStunden)
{
    QLineEdit quelle, ziel;
    struct Fall {
        bool tageZuStunden;
        QString text;
        bool ganz;
        QString erwartet;
    };
    const Fall faelle[] = {
        {true, "1,5", false, "36,00"}, {true, "1,5", true, "36"},     {true, "", false, "0,00"},
        {false, "36", false, "1,50"},  {false, "12", true, "0"},      {false, "36", true, "2"},
        {false, "1", false, "0,04"},
    };
    for (const auto& f : faelle) {
        quelle.setText(f.text);
        if (f.tageZuStunden)
            TageEditZuStundenEdit(&quelle, &ziel, f.ganz);
        else
            StundenEditZuTageEdit(&quelle, &ziel, f.ganz);
        EXPECT_EQ(ziel.text(), f.erwartet) << f.text.toStdString();
    }
    // A source that is no number reaches the caller; the target keeps its value.
    quelle.setText("1.5,3");
    ziel.setText("48");
    EXPECT_THROW(TageEditZuStundenEdit(&quelle, &ziel, true), KonvertierungsFehler);
    EXPECT_EQ(ziel.text(), "48");
}

namespace {

// The three duration edits of a labour line wired as its page wires them: typing minutes or hours
// (with the focus) fills the seconds, a changed seconds edit fills the others unless the user is
// typing in minutes or hours.
struct Arbeitsdauer {
    QWidget fenster;
    QLineEdit* sekunden = new QLineEdit(&fenster);
    QLineEdit* minuten = new QLineEdit(&fenster);
    QLineEdit* stunden = new QLineEdit(&fenster);
    QLineEdit* anzeige = new QLineEdit(&fenster);

    Arbeitsdauer()
    {
        int y = 0;
        for (QLineEdit* e : {sekunden, minuten, stunden, anzeige})
            e->move(0, y += 30);
        anzeige->setReadOnly(true);
        QObject::connect(sekunden, &QLineEdit::textChanged, [this] {
            if (!minuten->hasFocus() && !stunden->hasFocus())
                ZeitdauerEditsAbgleichen(sekunden, sekunden, minuten, stunden, anzeige, false);
        });
        for (QLineEdit* e : {minuten, stunden})
            QObject::connect(e, &QLineEdit::textChanged,
                             [this, e] { ZeitdauerEditsAbgleichen(e, sekunden, minuten, stunden, anzeige, true); });
        fenster.resize(200, 160);
        fenster.show();
        fenster.activateWindow();
    }

    // Clicks into the edit, selects its text and types over it, as a user does.
    QStringList tippen(QLineEdit* edit, const QString& text)
    {
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        return {sekunden->text(), minuten->text(), stunden->text(), anzeige->text()};
    }
};

} // namespace

TEST(DatumZeitdauer, ArbeitsdauerGetippt)
{
    Arbeitsdauer d;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d.fenster));
    struct Fall {
        char edit;
        QString text;
        QStringList erwartet; // seconds, minutes, hours, display
    };
    const Fall faelle[] = {
        {'s', "3599", {"3599", "59,98", "1,00", "00:59:59"}}, // minutes and hours rounded to cents
        {'s', "90", {"90", "1,5", "0,03", "00:01:30"}},
        {'m', "1,5", {"90", "1,5", "0,03", "00:01:30"}},      // free-text minutes
        {'m', "59,98", {"3598", "59,98", "1,00", "00:59:58"}}, // whole seconds of the minutes
        {'m', "125", {"7500", "125", "2,08", "02:05:00"}},
        {'h', "1,5", {"5400", "90,00", "1,5", "01:30:00"}},
        {'h', "26", {"93600", "1560,00", "26", "26:00:00"}},   // a day and more in hours
        {'s', "86399", {"86399", "1439,98", "24,00", "23:59:59"}},
    };
    for (const auto& f : faelle) {
        QLineEdit* edit = f.edit == 's' ? d.sekunden : f.edit == 'm' ? d.minuten : d.stunden;
        EXPECT_EQ(d.tippen(edit, f.text), f.erwartet) << f.edit << " " << f.text.toStdString();
    }
}
