// Duration edits in seconds, minutes and hours kept in step, on real edits.
#include "core/WertFehler.h"
#include "controls/Zeitdauer.h"

#include <QLineEdit>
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
