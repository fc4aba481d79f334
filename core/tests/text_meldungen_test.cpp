// Filling of message templates: placeholders, "#" as no value, left-over values, quotes.
#include "core/Meldungen.h"

#include <gtest/gtest.h>

using namespace korv;

namespace {

// One case of the table. All four slots go to the function in order, so an unused one must hold
// "#". An empty text counts as a real value: appended to "ab" it gives one blank, where "#" gives
// two.
struct VorlageFall {
    const char* name;
    QString vorlage;
    QString werte[4];
    bool anfuehrung;
    QString erwartet;
};

} // namespace

TEST(TextMeldungen, FuelltVorlagenNachDerRegel)
{
    // Each "#" adds two blanks at the end, so three of them make six. The cases with two real
    // values spell out their four blanks, and the one with four real values has none.
    const QString sechs(6, QLatin1Char(' '));
    // Values go in one after the other, each at the first placeholder of the text as it then
    // stands: "X @@ Y" first becomes "X a@@b Y", and the "@@" brought in by that value takes "c".
    // A value that finds no placeholder is appended after one blank.
    const VorlageFall faelle[] = {
        {"blanks around the placeholder stay, three '#' append six blanks",
         "Programmfunktion  @@  wurde nicht gefunden", {"Artikel", "#", "#", "#"}, false,
         "Programmfunktion  Artikel  wurde nicht gefunden" + sechs},
        {"no placeholder: the value follows after a blank",
         "Speichern fehlgeschlagen", {"Platte voll", "#", "#", "#"}, false,
         "Speichern fehlgeschlagen Platte voll" + sechs},
        {"statement and error text, the error at the very end",
         "Die SQL Anweisung:\r\n @@ \r\n verursachte einen Fehler:\r\n@@", {"SELECT 1", "Fehler 42", "#", "#"}, false,
         "Die SQL Anweisung:\r\n SELECT 1 \r\n verursachte einen Fehler:\r\nFehler 42    "},
        {"a value of blanks leaves nothing at its placeholder",
         "a @@ b", {"   ", "#", "#", "#"}, false, "a  b" + sechs},
        {"a value of blanks left over is appended as it stands",
         "ab", {"   ", "#", "#", "#"}, false, "ab    " + sechs},
        {"an empty value left over adds one blank",
         "ab", {"", "#", "#", "#"}, false, "ab " + sechs},
        {"a value holding the placeholder receives the next value",
         "X @@ Y", {"a@@b", "c", "#", "#"}, false, "X acb Y    "},
        {"quotes around real values",
         "Möchten Sie @@ jetzt ausführen?", {"Import Artikeldaten aus Datei", "#", "#", "#"}, true,
         "Möchten Sie \"Import Artikeldaten aus Datei\" jetzt ausführen?" + sechs},
        {"an empty value is not quoted",
         "Datei @@ fehlt", {"", "#", "#", "#"}, true, "Datei  fehlt" + sechs},
        {"a quoted value left over keeps its quotes",
         "Nicht gefunden:", {"Kunden", "#", "#", "#"}, true, "Nicht gefunden: \"Kunden\"" + sechs},
        {"four values, four placeholders",
         "@@-@@-@@-@@", {"1", "2", "3", "4"}, false, "1-2-3-4"},
    };
    for (const auto& f : faelle) {
        // In the quoting variant only real, non-empty values get quotes; the blanks for "#" stay
        // bare.
        const QString ist = f.anfuehrung
                                ? MeldungMitWertenInAnfuehrungszeichen(f.vorlage, f.werte[0], f.werte[1], f.werte[2],
                                                                       f.werte[3])
                                : MeldungMitWerten(f.vorlage, f.werte[0], f.werte[1], f.werte[2], f.werte[3]);
        EXPECT_EQ(ist, f.erwartet) << f.name;
    }
}

TEST(TextMeldungen, EigenerPlatzhalterUndLeererPlatzhalter)
{
    // A placeholder of the caller's own replaces "@@", which then stays in the text like any other
    // characters.
    EXPECT_EQ(MeldungMitPlatzhaltern("%%", "a %% b @@", "1", "#", "#", "#", false), "a 1 b @@      ");
    // A placeholder that is empty after trimming means "@@".
    EXPECT_EQ(MeldungMitPlatzhaltern("  ", "a @@ b", "1", "2", "#", "#", false), "a 1 b 2    ");
    EXPECT_EQ(MeldungMitPlatzhaltern("", "@@", "x", "#", "#", "#", false), "x      ");
}
