// The report layout page of the global settings window: the head sizes kept within the page,
// pictures and texts chosen by name with their IDs kept beside, a layout copied from another
// document kind, and the preview that saves first and then shows the stored layout.
#include "shell/tests/einstellungen_fixture.h"

#include "platform/print/ReportPreview.h"
#include "shell/einstellungen/LayoutTeil.h"
#include "shell/fenster/ShellFenster.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

namespace korv::test {
namespace {

// These tests drive the layout page of the settings window as a user would. They open it with
// Oeffnen, type or choose in named controls, save with Bspeichern and read the stored values back
// with Gespeichert. The fixture seeds one text, which the choices offer and the import copies. The
// controls are found by name, where a middle part such as DebRech, Verleih or Werkstatt selects
// the document kind. Where a test opens the window a second time, it calls GlobaleConfigsLesen
// first, so that the window starts from the saved state.
class EinstellungenLayout : public EinstellungenBasis {
protected:
    void SetUp() override
    {
        EinstellungenBasis::SetUp();
        ShellFensterAnmelden();
        // The table is emptied first because the tests count on exactly one text: a choice must
        // hold two items, this text and "[leer]". The doubled quote in the insert is SQL escaping,
        // so the stored name is "Kopf O'Neill".
        db().exec(uR"(DELETE FROM "TEXTE")"_s);
        db().exec(uR"(INSERT INTO "TEXTE" ("TXT_ID", "TXT_Bereich", "TXT_Bezeichnung", "TXT_Version", "TXT_Text") )"
                  uR"(VALUES (41, 'Layout', 'Kopf O''Neill', '1', '{\rtf1 Radhaus Nord}'))"_s);
    }
    void TearDown() override
    {
        // The preview is a top-level window of its own and outlives the test that opened it, so it
        // is deleted here before the base tears down. topLevelWidgets returns a list of its own,
        // so deleting a widget does not disturb the loop.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"LayoutVorschau"_s)
                delete w;
        db().exec(uR"(DELETE FROM "TEXTE")"_s);
        EinstellungenBasis::TearDown();
    }
    // Reaches items below the current one only: for an item at or above it the count is zero or
    // negative and no key is pressed. From no choice (-1) to item 0 takes one press, from item 0
    // to item 1 one more. The count is fixed before the first press, so a choice that resets
    // itself to -1 on "[leer]" does not cause further presses.
    static void Waehlen(QComboBox* c, const QString& Text)
    {
        Anklicken(c); // shows its pages; the click opens the list, which the keys do not need
        c->hidePopup();
        c->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(HatFokus(c));
        const int Ziel = c->findText(Text);
        ASSERT_GE(Ziel, 0) << Text.toStdString();
        // As many presses as the item lies below the current one (a choice may reset itself).
        for (int n = Ziel - std::max(c->currentIndex(), -1); n > 0; --n)
            QTest::keyClick(c, Qt::Key_Down);
    }
};

// The three widths of an expected row add up to 180. The changed width is limited to 0 to 180
// first and wins over its partner. A partner that no longer fits falls to 0 and is not cut to the
// rest: 120 and 80 make 200, so the partner becomes 0 and the right part gets 60.
TEST(LayoutRegeln, HeadWidthsAndHeightsStayWithinThePage)
{
    const struct {
        int geaendert, partner;
        TKopfBreiten erwartet;
    } faelle[] = {
        {60, 80, {60, 80, 40}},   {-5, 80, {0, 80, 100}},  {200, 30, {180, 0, 0}},
        {120, 80, {120, 0, 60}},  {100, 250, {100, 0, 80}}, {0, 0, {0, 0, 180}},
    };
    for (const auto& f : faelle) {
        const TKopfBreiten k = KopfBreitenRegel(f.geaendert, f.partner);
        EXPECT_EQ(k.Geaendert, f.erwartet.Geaendert) << f.geaendert << "/" << f.partner;
        EXPECT_EQ(k.Partner, f.erwartet.Partner) << f.geaendert << "/" << f.partner;
        EXPECT_EQ(k.Rechts, f.erwartet.Rechts) << f.geaendert << "/" << f.partner;
    }
    // The upper head height is held between 0 and 33; values inside pass unchanged.
    EXPECT_EQ(KopfObenHoeheRegel(-1), 0);
    EXPECT_EQ(KopfObenHoeheRegel(20), 20);
    EXPECT_EQ(KopfObenHoeheRegel(40), 33);
}

TEST_F(EinstellungenLayout, TypedSizesFollowTheRulesAndAreSaved)
{
    TFEin_Basis* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    Tippen(u"E_Layout_DebRech_Kopf_Logo_Breite"_s, u"80"_s);
    Tippen(u"E_Layout_DebRech_Kopf_Text_links_Breite"_s, u"150"_s);
    // The width typed last wins: 150 and the earlier 80 exceed 180, so the logo falls to 0 and the
    // right text keeps 180 - 150 = 30.
    EXPECT_EQ(Control<QLineEdit>(u"E_Layout_DebRech_Kopf_Logo_Breite"_s)->text(), u"0"_s);
    EXPECT_EQ(Control<QLabel>(u"L_Layout_DebRech_Kopf_Text_rechts_Breite"_s)->text(), u"30"_s);
    Tippen(u"E_Layout_DebRech_Kopf_oben_Hoehe"_s, u"40"_s);
    EXPECT_EQ(Control<QLineEdit>(u"E_Layout_DebRech_Kopf_oben_Hoehe"_s)->text(), u"33"_s);
    EXPECT_EQ(Control<QLineEdit>(u"E_Layout_DebRech_Kopf_unten_Hoehe"_s)->text(), u"0"_s);
    QTest::mouseClick(f->Bspeichern, Qt::LeftButton);
    ASSERT_TRUE(Geschlossen()) << Meldungen().join(u'\n').toStdString();
    // What is stored are the corrected values, not the typed ones: 0 for the logo although 80 was
    // typed, and 33 for the height although 40 was typed.
    EXPECT_EQ(Gespeichert(u"Layout_DebRech_Kopf_Text_links_Breite"_s, "CA_Wert_I").toInt(), 150);
    EXPECT_EQ(Gespeichert(u"Layout_DebRech_Kopf_Logo_Breite"_s, "CA_Wert_I").toInt(), 0);
    EXPECT_EQ(Gespeichert(u"Layout_DebRech_Kopf_oben_Hoehe"_s, "CA_Wert_I").toInt(), 33);
    EXPECT_EQ(Gespeichert(u"Layout_DebRech_Kopf_unten_Hoehe"_s, "CA_Wert_I").toInt(), 0);
}

TEST_F(EinstellungenLayout, AChosenTextIsShownItsIdKeptAndEmptyGivesMinusOne)
{
    TFEin_Basis* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    auto* c = Control<QComboBox>(u"Cob_Layout_Text_Werkstatt_Kopf_links"_s);
    // One seeded text plus "[leer]", which stands last here. The label is built from area, name
    // and version, joined by " | ".
    ASSERT_EQ(c->count(), 2);
    EXPECT_EQ(c->itemText(0), u"Layout | Kopf O'Neill | 1"_s);
    EXPECT_EQ(c->itemText(1), u"[leer]"_s);
    EXPECT_EQ(Control<QComboBox>(u"Cob_TG_MailTextAnKunde_VorArtikeln"_s)->itemText(0), u"Layout | Kopf O'Neill | 1"_s);
    Waehlen(c, u"Layout | Kopf O'Neill | 1"_s);
    EXPECT_EQ(Control<QLineEdit>(u"EID_Layout_Text_Werkstatt_Kopf_links"_s)->text(), u"41"_s);
    EXPECT_TRUE(Control<QTextEdit>(u"RE_Layout"_s)->toPlainText().contains(u"Radhaus Nord"_s));
    // The left text gets its minimum width when it has none.
    EXPECT_EQ(Control<QLineEdit>(u"E_Layout_Werkstatt_Kopf_Text_links_Breite"_s)->text(), u"12"_s);
    QTest::mouseClick(f->Bspeichern, Qt::LeftButton);
    ASSERT_TRUE(Geschlossen()) << Meldungen().join(u'\n').toStdString();
    // A choice is saved as two settings: the text's ID as a number under the plain name, and the
    // label shown to the user under the same name with _ConfAnzeige.
    EXPECT_EQ(Gespeichert(u"Layout_Text_Werkstatt_Kopf_links"_s, "CA_Wert_I").toInt(), 41);
    EXPECT_EQ(Gespeichert(u"Layout_Text_Werkstatt_Kopf_links_ConfAnzeige"_s).toString(), u"Layout | Kopf O'Neill | 1"_s);

    GlobaleConfigsLesen();
    f = Oeffnen();
    // The box must be looked up again, since the old pointer belongs to the window closed by the
    // save.
    c = Control<QComboBox>(u"Cob_Layout_Text_Werkstatt_Kopf_links"_s);
    EXPECT_EQ(c->currentText(), u"Layout | Kopf O'Neill | 1"_s);
    Waehlen(c, u"[leer]"_s);
    // "[leer]" is a command rather than a value: the box ends with no choice and the ID field
    // beside it holds -1.
    EXPECT_EQ(c->currentIndex(), -1);
    EXPECT_EQ(Control<QLineEdit>(u"EID_Layout_Text_Werkstatt_Kopf_links"_s)->text(), u"-1"_s);
}

TEST_F(EinstellungenLayout, ALayoutIsCopiedFromAnotherDocumentKind)
{
    TFEin_Basis* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    // These rental values are typed but not saved before the import, so the copy has to take what
    // the window holds at that moment.
    Tippen(u"E_Layout_Verleih_Kopf_oben_Hoehe"_s, u"25"_s);
    Tippen(u"E_Layout_Verleih_Unterzeile_Hoehe"_s, u"14"_s);
    Waehlen(Control<QComboBox>(u"Cob_Layout_Text_Verleih_Unterzeile"_s), u"Layout | Kopf O'Neill | 1"_s);
    Anklicken(Control(u"B_LayoutImport_DebRech"_s));
    QApplication::processEvents(); // the group shown only now is laid out
    auto* Liste = Control<QListWidget>(u"LB_LayoutImport"_s);
    ASSERT_TRUE(Control(u"GB_LayoutImport"_s)->isVisible());
    ASSERT_EQ(Liste->count(), 3);
    EXPECT_EQ(Liste->item(0)->text(), u"Vermietung"_s);
    EXPECT_EQ(Liste->item(2)->text(), u"Tagesgeschäft"_s);

    // Without a choice nothing happens.
    Anklicken(Control(u"B_Layout_ImportStarten"_s));
    // The start button hides the group even when nothing was selected, which is why the import
    // button is clicked again below.
    EXPECT_EQ(Meldungen(), QStringList{u"Nichts ausgewählt"_s});
    EXPECT_FALSE(Control(u"GB_LayoutImport"_s)->isVisible());

    dialoge->clear();
    Anklicken(Control(u"B_LayoutImport_DebRech"_s));
    QApplication::processEvents();
    Liste->setCurrentRow(0);
    // The answer is queued before the click, because the question is asked and answered while the
    // click is being handled.
    dialoge->answer(ui::DialogButton::Yes);
    Anklicken(Control(u"B_Layout_ImportStarten"_s));
    EXPECT_EQ(Meldungen(), QStringList{u"Möchten Sie den Import der Layout-Einstellungen von Vermietung nach "
                                       u"Debitoren-Rechnung jetzt starten?"_s});
    EXPECT_EQ(Control<QLineEdit>(u"E_Layout_DebRech_Kopf_oben_Hoehe"_s)->text(), u"25"_s);
    EXPECT_EQ(Control<QLineEdit>(u"E_Layout_DebRech_Unterzeile_Hoehe"_s)->text(), u"14"_s);
    EXPECT_EQ(Control<QComboBox>(u"Cob_Layout_Text_DebRech_Unterzeile"_s)->currentText(), u"Layout | Kopf O'Neill | 1"_s);
    // The import has to carry the ID along with the label; the save below takes the number 41 from
    // it.
    EXPECT_EQ(Control<QLineEdit>(u"EID_Layout_Text_DebRech_Unterzeile"_s)->text(), u"41"_s);
    QTest::mouseClick(f->Bspeichern, Qt::LeftButton);
    ASSERT_TRUE(Geschlossen()) << Meldungen().join(u'\n').toStdString();
    EXPECT_EQ(Gespeichert(u"Layout_DebRech_Kopf_oben_Hoehe"_s, "CA_Wert_I").toInt(), 25);
    EXPECT_EQ(Gespeichert(u"Layout_Text_DebRech_Unterzeile"_s, "CA_Wert_I").toInt(), 41);
    // The copied choice is recorded as well, although the user never chose it in its own box.
    EXPECT_EQ(Gespeichert(u"Layout_Text_DebRech_Unterzeile_ConfAnzeige"_s).toString(), u"Layout | Kopf O'Neill | 1"_s);
}

TEST_F(EinstellungenLayout, ThePreviewSavesFirstKeepsTheWindowOpenAndShowsTheStoredLayout)
{
    TFEin_Basis* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    Anklicken(Control(u"E_Layout_Verleih_Kopf_oben_Hoehe"_s));
    Tippen(u"E_Layout_Verleih_Kopf_oben_Hoehe"_s, u"22"_s);
    Anklicken(Control(u"B_LayoutVorschau"_s));
    // The preview saves without asking, leaves the window open and clears the edited flag. The
    // value is checked in the database because the preview shows the stored layout.
    EXPECT_TRUE(dialoge->asked().isEmpty()) << Meldungen().join(u'\n').toStdString();
    EXPECT_FALSE(Geschlossen());
    EXPECT_FALSE(f->EinstellungenWurdenBearbeitet);
    EXPECT_EQ(Gespeichert(u"Layout_Verleih_Kopf_oben_Hoehe"_s, "CA_Wert_I").toInt(), 22);
    report::ReportPreview* Vorschau = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"LayoutVorschau"_s && w->isVisible())
            Vorschau = qobject_cast<report::ReportPreview*>(w);
    ASSERT_NE(Vorschau, nullptr);
    EXPECT_EQ(Vorschau->windowTitle(), u"Vorschau Vermietung"_s);
    EXPECT_GE(Vorschau->pageCount(), 1);

    // The page of various texts has no preview.
    auto* Dok = f->findChild<QTabWidget*>(u"PC_Dokumente"_s);
    // The page is reached as the last tab, so a tab added behind the various texts would break
    // this check.
    Dok->setCurrentIndex(Dok->count() - 1);
    EXPECT_FALSE(Control(u"B_LayoutVorschau"_s)->isVisible());
}

} // namespace
} // namespace korv::test
