// The label designer's rules without its window: the standard formats, the half-page margin
// check, the field position check with its width and height shrink, the chapter of a chosen
// topic and the barcode field's contradictions.
#include "shell/schilder/SchildRegeln.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// The format lookup ignores case and surrounding blanks, and gives no value for an empty or
// unknown name.
TEST(SchildRegeln, StandardformateUndSeitenpruefung)
{
    EXPECT_EQ(SchildStandardformat(u"a5"_s)->Hoehe, 210);
    EXPECT_EQ(SchildStandardformat(u" A5 "_s)->Breite, 148);
    EXPECT_EQ(SchildStandardformat(u"A4"_s)->Hoehe, 297);
    EXPECT_EQ(SchildStandardformat(u"A6"_s)->Breite, 105);
    EXPECT_FALSE(SchildStandardformat(QString()));
    EXPECT_FALSE(SchildStandardformat(u"Letter"_s));

    struct Fall {
        const char* Name;
        int Hoehe, Breite, Links, Rechts, Oben, Unten;
        const char* Seite; // "" = fine
        const char* Fokus;
    };
    // Two opposite margins may take up half of their side. Of a width of 105, 26 + 26 = 52 passes
    // and 30 + 30 = 60 does not. The focus goes to the larger margin, and to the right or bottom
    // one when both are equal. If both sides fail, the width is reported; a label of size 0
    // without margins passes.
    const Fall Faelle[] = {
        {"Hälfte genau", 148, 105, 26, 26, 0, 0, "", ""},
        {"30 + 30 auf 105", 148, 105, 30, 30, 0, 0, "Breite", "E_PS_RandRechts"},
        {"links größer", 148, 105, 50, 10, 0, 0, "Breite", "E_PS_RandLinks"},
        {"oben größer", 100, 100, 0, 0, 40, 20, "Höhe", "E_PS_RandOben"},
        {"unten größer oder gleich", 100, 100, 0, 0, 30, 30, "Höhe", "E_PS_RandUnten"},
        {"Breite vor Höhe", 10, 10, 9, 9, 9, 9, "Breite", "E_PS_RandRechts"},
        {"leer", 0, 0, 0, 0, 0, 0, "", ""},
    };
    for (const Fall& f : Faelle) {
        const auto p = SeitePruefen(f.Hoehe, f.Breite, f.Links, f.Rechts, f.Oben, f.Unten);
        if (!*f.Seite) {
            EXPECT_FALSE(p) << f.Name;
            continue;
        }
        // Ends the test here if there is no result, because the next lines dereference it.
        ASSERT_TRUE(p) << f.Name;
        EXPECT_EQ(p->Seite, QString::fromUtf8(f.Seite)) << f.Name;
        EXPECT_EQ(p->FokusControl, QString::fromUtf8(f.Fokus)) << f.Name;
    }
}

// A field at 70 with width 30 ends at 100, beyond the 90. Leaving the width or left input cuts it
// to 90 - 70 = 20, while leaving the top input only reports it. At 95 no width would remain, so
// there is a message instead. In the last case the height input was left: 45 + 10 passes 50 and is
// cut to 5, but the width, ending at 95, is only reported.
TEST(SchildRegeln, FeldpruefungKuerztOderMeldet)
{
    struct Fall {
        const char* Name;
        int Oben, Links, Hoehe, Breite;
        TFeldEdit Verlassen;
        int NeueBreite, NeueHoehe; // -1: unchanged
        int Meldungen;
    };
    // Usable area 90 x 50.
    const Fall Faelle[] = {
        {"Breite verlassen: gekürzt", 0, 70, 10, 30, TFeldEdit::Breite, 20, -1, 0},
        {"Links verlassen: gekürzt", 0, 70, 10, 30, TFeldEdit::Links, 20, -1, 0},
        {"Oben verlassen: Meldung, Breite bleibt", 0, 70, 10, 30, TFeldEdit::Oben, -1, -1, 1},
        {"ganz außerhalb: Meldung", 0, 95, 10, 30, TFeldEdit::Breite, -1, -1, 1},
        {"passt genau", 40, 60, 10, 30, TFeldEdit::Breite, -1, -1, 0},
        {"Höhe verlassen: gekürzt", 45, 0, 10, 10, TFeldEdit::Hoehe, -1, 5, 0},
        {"beide Seiten außerhalb", 45, 85, 10, 10, TFeldEdit::Hoehe, -1, 5, 1},
    };
    for (const Fall& f : Faelle) {
        const TFeldPruefung p = FeldPruefen(90, 50, f.Oben, f.Links, f.Hoehe, f.Breite, f.Verlassen);
        // An empty optional becomes -1, the table's mark for an unchanged value.
        EXPECT_EQ(p.NeueBreite.value_or(-1), f.NeueBreite) << f.Name;
        EXPECT_EQ(p.NeueHoehe.value_or(-1), f.NeueHoehe) << f.Name;
        EXPECT_EQ(p.Meldungen.size(), f.Meldungen) << f.Name;
    }
    // The table only counts messages; this pins the wording for the width.
    EXPECT_EQ(FeldPruefen(90, 50, 0, 70, 10, 30, TFeldEdit::Oben).Meldungen,
              QStringList{u"Das Feld ist (zumindest teilweise) außerhalb der sichtbaren Breite."_s});
}

TEST(SchildRegeln, KapitelUndThemaAusDerFunktionsliste)
{
    const QStringList l = {u"----- Stammdaten"_s, u"Kontakte"_s, u"Postleitzahlen"_s, u"----- Auftragswesen"_s,
                           u"Angebote"_s, u"Aufträge"_s};
    // Index 5 belongs to the heading at 3, and index 2 below to the one at 0: the nearest heading
    // above counts, given without its dashes.
    const auto a = KapitelUndThema(l, 5);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Kapitel, u"Auftragswesen"_s);
    EXPECT_EQ(a->Thema, u"Aufträge"_s);
    EXPECT_EQ(KapitelUndThema(l, 2)->Kapitel, u"Stammdaten"_s);
    EXPECT_FALSE(KapitelUndThema(l, 3)); // a heading
    // One past the last of the six entries.
    EXPECT_FALSE(KapitelUndThema(l, 6));
    // An entry with no heading above it has no chapter, so there is no result.
    EXPECT_FALSE(KapitelUndThema({u"Ohne Kapitel"_s}, 0));
}

// A barcode field needs exactly one table field and a barcode type. No field and several fields
// have messages of their own, and an empty string means there is nothing to object to.
TEST(SchildRegeln, BarcodeWidersprueche)
{
    const QString Barcode = u"Barcode"_s;
    EXPECT_EQ(BarcodeWiderspruch(Barcode, {}, u"EAN-13"_s), u"Bitte legen Sie das Tabellenfeld fest in dem der Barcode-Wert steht."_s);
    EXPECT_EQ(BarcodeWiderspruch(Barcode, {u"a|A"_s, u"b|B"_s}, u"EAN-13"_s), u"Bitte wählen Sie GENAU EIN Tabellenfeld aus."_s);
    EXPECT_EQ(BarcodeWiderspruch(Barcode, {u"a|A"_s}, QString()), u"Bitte wählen Sie den Barcode-Typ aus"_s);
    EXPECT_EQ(BarcodeWiderspruch(Barcode, {u"a|A"_s}, u"Code 39"_s), QString());
    // The same missing field and type are accepted here, because the rules apply to barcode fields
    // only.
    EXPECT_EQ(BarcodeWiderspruch(u"Text aus Tabellenfeld"_s, {}, QString()), QString());
}

} // namespace
} // namespace korv::test
