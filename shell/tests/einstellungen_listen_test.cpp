// The value lists of the global settings window worked through their popup menu: fixed design
// entries, coloured entries, lengths, defaults and the combo boxes fed by lists, saved and read
// back from a real database.
#include "shell/tests/einstellungen_testfenster.h"

#include "core/Farben.h"

using namespace korv;
using namespace korv::test;
using namespace Qt::StringLiterals;

namespace {

// The tests follow a value list from the database into the window and back. Speichern with a name
// and a value stores a list as lines joined by CRLF, GlobaleConfigsLesen loads the settings, and
// Oeffnen fills the window from them. Menue then works a row through the popup menu, with the
// dialog answers queued beforehand, and the window's own Speichern writes the result that
// Gespeichert reads. An entry is text with optional font and background colours behind bars.
// Stored values must be in place before GlobaleConfigsLesen, and that before Oeffnen.
class EinstellungsListen : public EinstellungsTeileTest {};

const QString NichtLoeschbar = u"Der Eintrag \"ERLEDIGT\" kann nicht gelöscht werden"_s;

} // namespace

// An entry reads text|font|background, and missing parts come out empty. The colour part keeps its
// leading bar, so text and colour part joined give the entry again: "Bestellt" and "||65535" make
// "Bestellt||65535". An empty font colour therefore needs both bars, or the background would be
// read as the font.
TEST(ListenEintrag, TextAndColourParts)
{
    const struct {
        const char* eintrag;
        const char* text;
        const char* schrift;
        const char* hintergrund;
        const char* farbteil;
    } faelle[] = {
        {"Bestellt", "Bestellt", "", "", ""},
        {"Bestellt||65535", "Bestellt", "", "65535", "||65535"},
        {"Bestellt|255|65535", "Bestellt", "255", "65535", "|255|65535"},
        {"Bestellt|255", "Bestellt", "255", "", "|255"},
        {"|1|2", "", "1", "2", "|1|2"},
    };
    for (const auto& f : faelle) {
        const TListenEintrag e = ListenEintragZerlegen(QLatin1String(f.eintrag));
        EXPECT_EQ(e.Text, QLatin1String(f.text)) << f.eintrag;
        EXPECT_EQ(e.Schrift, QLatin1String(f.schrift)) << f.eintrag;
        EXPECT_EQ(e.Hintergrund, QLatin1String(f.hintergrund)) << f.eintrag;
        EXPECT_EQ(ListenEintragText(QLatin1String(f.eintrag)), QLatin1String(f.text)) << f.eintrag;
        EXPECT_EQ(ListenEintragFarbteil(QLatin1String(f.eintrag)), QLatin1String(f.farbteil)) << f.eintrag;
    }
}

TEST_F(EinstellungsListen, ProtectedAndColouredEntriesRoundTripThroughSaveAndRead)
{
    // Stored: a coloured state, one of the user's own, and the design's "ERLEDIGT", "Liegt
    // bereit" and "Zahlung offen" missing.
    Speichern(u"Basis_TG_Zustand"_s, u"angelegt\r\nBestellt|255|65535\r\nReklamation"_s);
    GlobaleConfigsLesen();
    auto* f = Oeffnen();
    auto* LB = f->C<QListWidget>("LB_TG_Zustand");
    // Stored entries keep their order and colours; the missing design entries are appended behind
    // them and not sorted in at their design position.
    EXPECT_EQ(Eintraege(LB), (QStringList{u"angelegt"_s, u"Bestellt|255|65535"_s, u"Reklamation"_s, u"ERLEDIGT"_s,
                                          u"Liegt bereit"_s, u"Zahlung offen"_s}));
    // The mail boxes offer the states without their colours, after an empty first item.
    EXPECT_EQ(Items(f->C<QComboBox>("Cob_TGMailBestellung_Zustand")),
              (QStringList{QString(), u"angelegt"_s, u"Bestellt"_s, u"Reklamation"_s, u"ERLEDIGT"_s,
                           u"Liegt bereit"_s, u"Zahlung offen"_s}));
    // This box has no empty first item, so "Bestellt" is at index 1 here but at index 2 in the
    // mail box above.
    EXPECT_EQ(Items(f->C<QComboBox>("CoB_WSAM_VorfallZustandTGbestellung")).value(1), u"Bestellt"_s);

    // The user's own entry takes a background colour through the colour buttons.
    Menue(LB, 2, "Farbe1");
    auto* Hg = f->C<QPushButton>("B_LB_FarbeHiGru");
    ASSERT_TRUE(Hg->isVisible());
    EXPECT_TRUE(f->C<QPushButton>("B_LB_FarbeSchrift")->isVisible());
    // The colour dialog's answer is arranged before the click, since the click opens the dialog
    // and returns only when it is done.
    FarbeWaehlenLassen(QColor(0x10, 0x20, 0x30));
    QTest::mouseClick(Hg, Qt::LeftButton);
    EXPECT_EQ(FarbdialogeGesehen, 1);
    EXPECT_FALSE(Hg->isVisible());
    // The colour number holds red in the lowest byte and blue in the highest, so red 0x10, green
    // 0x20 and blue 0x30 become 0x302010, which is 3153936 in the saved text below. The font part
    // stays empty, hence the two bars.
    EXPECT_EQ(LB->item(2)->text(), u"Reklamation||"_s + QString::number(0x302010));
    EXPECT_TRUE(f->EinstellungenWurdenBearbeitet);

    ASSERT_TRUE(f->Speichern());
    // The save also writes the design entries that were only added on opening, so the stored list
    // is complete afterwards.
    const QString Erwartet = u"angelegt\r\nBestellt|255|65535\r\nReklamation||3153936\r\nERLEDIGT\r\nLiegt bereit\r\nZahlung offen"_s;
    EXPECT_EQ(Gespeichert(u"Basis_TG_Zustand"_s), Erwartet);
    Schliessen();

    // No GlobaleConfigsLesen here: after a save the next window must show the new list without the
    // settings being loaded again.
    f = Oeffnen();
    EXPECT_EQ(Eintraege(f->C<QListWidget>("LB_TG_Zustand")).join(u"\r\n"_s), Erwartet);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u" | "_s).toStdString();
}

TEST_F(EinstellungsListen, ProtectedEntryIsRefusedOnDeleteAndChangeOwnEntryGoesAfterTheQuestion)
{
    Speichern(u"Basis_WSA_Zustand"_s, u"angelegt\r\nERLEDIGT\r\nOK abholbereit\r\n-Problem-\r\nWartet"_s);
    GlobaleConfigsLesen();
    auto* f = Oeffnen();
    auto* LB = f->C<QListWidget>("LB_WSA_Zustand");
    ASSERT_EQ(LB->count(), 5);

    Menue(LB, 1, "MI_PM_Loeschen");
    Menue(LB, 1, "MI_PM_Aendern");
    // Both attempts are refused with a message of their own and without a question. They must not
    // mark the window as edited.
    EXPECT_EQ(Meldungen(), (QStringList{NichtLoeschbar, u"Der Eintrag \"ERLEDIGT\" kann nicht geändert werden"_s}));
    EXPECT_EQ(LB->count(), 5);
    EXPECT_FALSE(f->EinstellungenWurdenBearbeitet);

    // The user's own entry: "Nein" keeps it, "Ja" deletes it.
    dialoge->clear();
    // The answers are used up in the order they are queued: the first delete gets "Nein" and
    // leaves row 4 in place, so the second can aim at the same row.
    dialoge->answer(ui::DialogButton::No).answer(ui::DialogButton::Yes);
    Menue(LB, 4, "MI_PM_Loeschen");
    EXPECT_EQ(LB->count(), 5);
    Menue(LB, 4, "MI_PM_Loeschen");
    EXPECT_EQ(Meldungen(), (QStringList{u"Eintrag \"Wartet\" löschen?"_s, u"Eintrag \"Wartet\" löschen?"_s}));
    ASSERT_EQ(dialoge->asked().size(), 2);
    // "Nein" is the default button, so a careless Enter does not delete the entry.
    EXPECT_EQ(dialoge->asked()[0].defaultButton, ui::DialogButton::No);
    EXPECT_EQ(Eintraege(LB), (QStringList{u"angelegt"_s, u"ERLEDIGT"_s, u"OK abholbereit"_s, u"-Problem-"_s}));
    EXPECT_TRUE(f->EinstellungenWurdenBearbeitet);
    ASSERT_TRUE(f->Speichern());
    EXPECT_EQ(Gespeichert(u"Basis_WSA_Zustand"_s), u"angelegt\r\nERLEDIGT\r\nOK abholbereit\r\n-Problem-"_s);
}

TEST_F(EinstellungsListen, RemovedDesignEntryComesBackButAnEmptiedListStaysEmpty)
{
    Speichern(u"Basis_WSA_Zustand"_s, u"angelegt\r\nERLEDIGT\r\n-Problem-"_s);
    Speichern(u"Basis_Laender"_s, u"Österreich\r\nSchweiz"_s);
    GlobaleConfigsLesen();
    auto* f = Oeffnen();
    // "OK abholbereit" was missing and comes back at the end, behind "-Problem-".
    EXPECT_EQ(Eintraege(f->C<QListWidget>("LB_WSA_Zustand")),
              (QStringList{u"angelegt"_s, u"ERLEDIGT"_s, u"-Problem-"_s, u"OK abholbereit"_s}));
    EXPECT_EQ(Eintraege(f->C<QListWidget>("LB_Land")), (QStringList{u"Österreich"_s, u"Schweiz"_s, u"Deutschland"_s}));
    // Compared by text, without case and colours: a coloured design entry is not added again.
    Schliessen();
    // The state is written straight to the database while no window is open, then loaded.
    // "ANGELEGT|1|2" counts as the design's "angelegt", so the list stays at four entries instead
    // of growing to five.
    Speichern(u"Basis_WSA_Zustand"_s, u"ANGELEGT|1|2\r\nERLEDIGT\r\nOK abholbereit\r\n-Problem-"_s);
    GlobaleConfigsLesen();
    f = Oeffnen();
    EXPECT_EQ(f->C<QListWidget>("LB_WSA_Zustand")->count(), 4);
    // The hub properties lie in a group inside a group: their design entries are ordinary ones.
    auto* Naben = f->C<QListWidget>("LB_WSSP_NabenEigenschaften");
    EXPECT_FALSE(f->Listen.EintragNichtLoeschbar(Naben, u"Dynamonabe"_s));
    EXPECT_TRUE(f->Listen.EintragNichtLoeschbar(f->C<QListWidget>("LB_Land"), u"Deutschland"_s));
    // The protection compares case exactly, unlike the filling of the list: "deutschland" in lower
    // case may be deleted although it would count as present.
    EXPECT_FALSE(f->Listen.EintragNichtLoeschbar(f->C<QListWidget>("LB_Land"), u"deutschland"_s));
    dialoge->answer(ui::DialogButton::Yes);
    // Row 0 is "Dynamonabe". It takes the ordinary path with a question and goes, where a
    // protected entry would be refused.
    Menue(Naben, 0, "MI_PM_Loeschen");
    EXPECT_EQ(Eintraege(Naben), (QStringList{u"Getriebenabe"_s, u"Hinterrad"_s}));
}

TEST_F(EinstellungsListen, AddingCutsToTheListLengthAndRefusesDuplicates)
{
    auto* f = Oeffnen();
    auto* LB = f->C<QListWidget>("LB_Mitarbeiter_Eigenschaften");
    const QString Lang = u"Fahrer mit Anhängerführerschein"_s + u" BE"_s; // 34 characters
    // Four answers for the four menu calls below: a text that is too long and has blanks around
    // it, a new one, the same in another case, and a cancel. The blanks are trimmed before the
    // length is taken, so the message speaks of 34 characters and not 37.
    dialoge->answerText(u"  "_s + Lang + u" "_s).answerText(u"Guide"_s).answerText(u"guide"_s).answer(ui::DialogAnswer::cancelled());
    Menue(LB, -1, "MI_PM_Hinzufuegen");
    Menue(LB, -1, "MI_PM_Hinzufuegen");
    Menue(LB, -1, "MI_PM_Hinzufuegen");
    Menue(LB, -1, "MI_PM_Hinzufuegen");
    // Four prompts, one for each call, with the two notices between them. A refused duplicate ends
    // the action and is not asked for again, and the cancel adds no message.
    EXPECT_EQ(Meldungen(),
              (QStringList{u"Bitte geben Sie den neuen Eintrag ein"_s,
                           u"Ihre 34 Zeichen lange Eingabe wird auf die hier maximal mögliche Länge von 30 Zeichen gekürzt."_s,
                           u"Bitte geben Sie den neuen Eintrag ein"_s, u"Bitte geben Sie den neuen Eintrag ein"_s,
                           u"Eintrag ist bereits vorhanden."_s, u"Bitte geben Sie den neuen Eintrag ein"_s}));
    // The cut text is the first 30 of the 34 characters, which drops the last "n" of the long word
    // and " BE".
    EXPECT_EQ(Eintraege(LB), (QStringList{Lang.left(30), u"Guide"_s}));
    // The combo box fed by the list offers the new properties at once and keeps its choice.
    auto* Box = f->C<QComboBox>("Cob_WSA_MABeigenschaftZustaendig");
    EXPECT_EQ(Items(Box), Eintraege(LB));

    // An entry that the design holds already, in another case, is refused too.
    dialoge->clear();
    dialoge->answerText(u"ANGELEGT"_s);
    Menue(f->C<QListWidget>("LB_Angebot_Zustand"), -1, "MI_PM_Hinzufuegen");
    // Message 0 is the prompt, so the refusal is at index 1. value gives an empty string when
    // there is none, and the check then fails without reading past the end.
    EXPECT_EQ(Meldungen().value(1), u"Eintrag ist bereits vorhanden."_s);
    EXPECT_EQ(f->C<QListWidget>("LB_Angebot_Zustand")->count(), 4);

    ASSERT_TRUE(f->Speichern());
    EXPECT_EQ(Gespeichert(u"Basis_Mitarbeiter_Eigenschaften"_s), Lang.left(30) + u"\r\nGuide"_s);
}

// Every combo box fed by a list offers a new entry of its list at once: the mails' state boxes
// after an empty first item, the employee property as it is, and the material order's drop-down
// with the text it shows kept.
TEST_F(EinstellungsListen, BoxesFedByAListOfferItsNewEntryAtOnce)
{
    auto* f = Oeffnen();
    auto* DropDown = f->C<QComboBox>("CoB_WSAM_VorfallZustandTGbestellung");
    // The page must be showing before the click and the keys, as a hidden edit cannot take the
    // focus.
    SeiteZeigen(DropDown);
    QTest::mouseClick(DropDown->lineEdit(), Qt::LeftButton);
    QTest::keyClicks(DropDown->lineEdit(), u"Liegt bereit"_s);
    // The first two rows add to the same list, so the second box must show "Neu A" as well as "Neu
    // B". LeerZuerst marks the boxes that start with an empty item.
    const struct {
        const char* Liste;
        const char* Eintrag;
        const char* Box;
        bool LeerZuerst;
    } Faelle[] = {
        {"LB_TG_Zustand", "Neu A", "Cob_TGMailBestellung_Zustand", true},
        {"LB_TG_Zustand", "Neu B", "CoB_WSAM_VorfallZustandTGbestellung", false},
        {"LB_WSA_Zustand", "Neu C", "Cob_WSA_MailAnKunde_ZustandNachSenden", true},
        {"LB_Mitarbeiter_Eigenschaften", "Neu D", "Cob_WSA_MABeigenschaftZustaendig", false},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Box);
        auto* LB = f->C<QListWidget>(c.Liste);
        dialoge->answerText(QString::fromUtf8(c.Eintrag));
        Menue(LB, -1, "MI_PM_Hinzufuegen");
        // Without this check the comparison below could pass with the new entry missing from both
        // the list and the box.
        ASSERT_TRUE(Eintraege(LB).contains(QString::fromUtf8(c.Eintrag)));
        QStringList Erwartet = Eintraege(LB);
        if (c.LeerZuerst)
            Erwartet.prepend(QString());
        EXPECT_EQ(Items(f->C<QComboBox>(c.Box)), Erwartet);
    }
    // One prompt for each row and nothing else, so no entry was refused or cut.
    EXPECT_EQ(Meldungen(), QStringList(std::size(Faelle), u"Bitte geben Sie den neuen Eintrag ein"_s));
    // The text typed before the loop must survive the refilling of this box, which happens when
    // its list changes.
    EXPECT_EQ(DropDown->currentText(), u"Liegt bereit"_s);
}

TEST_F(EinstellungsListen, ChangingKeepsTheColoursAndRefusesEmptyAndDuplicateTexts)
{
    Speichern(u"Basis_TG_Zustand"_s, u"angelegt\r\nBestellt\r\nERLEDIGT\r\nLiegt bereit\r\nZahlung offen\r\nAbholen|255|65535\r\nWarten"_s);
    GlobaleConfigsLesen();
    auto* f = Oeffnen();
    auto* LB = f->C<QListWidget>("LB_TG_Zustand");
    // In turn: a new text with blanks to trim, an empty text, and "warten", which differs only in
    // case from the entry "Warten" in the last row.
    dialoge->answerText(u" Abholung "_s).answerText(QString()).answerText(u"warten"_s);
    Menue(LB, 5, "MI_PM_Aendern");
    ASSERT_EQ(dialoge->asked().size(), 1);
    EXPECT_EQ(dialoge->asked()[0].text, u"Bitte ändern Sie den Eintrag"_s);
    // The dialog offers the bare text. The colours are not shown to the user and are put back
    // behind the new text: "Abholen|255|65535" becomes "Abholung|255|65535".
    EXPECT_EQ(dialoge->asked()[0].value, u"Abholen"_s);
    EXPECT_EQ(LB->item(5)->text(), u"Abholung|255|65535"_s);
    Menue(LB, 5, "MI_PM_Aendern");
    // An empty answer leaves the entry as it was.
    EXPECT_EQ(LB->item(5)->text(), u"Abholung|255|65535"_s);
    Menue(LB, 5, "MI_PM_Aendern");
    EXPECT_EQ(Meldungen().last(), u"Eintrag ist bereits vorhanden."_s);
    EXPECT_EQ(LB->item(5)->text(), u"Abholung|255|65535"_s);

    // Without a selection the change asks for one.
    dialoge->clear();
    // A list widget keeps its current row and its selection separately, so both are cleared.
    LB->setCurrentRow(-1);
    LB->clearSelection();
    Menue(LB, -1, "MI_PM_Aendern");
    EXPECT_EQ(Meldungen(), QStringList{u"Bitte wählen Sie einen Eintrag für die Änderung aus."_s});
}

TEST_F(EinstellungsListen, DefaultValueIsTheEntryTextAndGoesWithItsEntry)
{
    Speichern(u"Basis_TG_Zustand"_s, u"angelegt\r\nBestellt\r\nERLEDIGT\r\nLiegt bereit\r\nZahlung offen\r\nAbholen|255|65535"_s);
    GlobaleConfigsLesen();
    auto* f = Oeffnen();
    auto* LB = f->C<QListWidget>("LB_TG_Zustand");
    auto* E = f->C<QLineEdit>("E_Standard_TG_Zustand");
    Menue(LB, 5, "MI_PM_StandardWaehlen");
    // The default is held as bare text without colours, so deleting the entry has to compare by
    // text to notice that it is the default.
    EXPECT_EQ(E->text(), u"Abholen"_s);
    dialoge->answer(ui::DialogButton::Yes);
    Menue(LB, 5, "MI_PM_Loeschen");
    // The question names the default only because this entry is the default; "Ja" then empties the
    // default's edit together with the row.
    EXPECT_EQ(Meldungen(), QStringList{u"Eintrag \"Abholen\" löschen? (Standardwert wird ebenfalls entfernt)"_s});
    EXPECT_TRUE(E->text().isEmpty());
    Menue(LB, 1, "MI_PM_StandardWaehlen");
    ASSERT_TRUE(f->Speichern());
    EXPECT_EQ(Gespeichert(u"Basis_TG_Zustand_Standard"_s), u"Bestellt"_s);
    Menue(LB, 1, "MI_PM_StandardEntfernen");
    ASSERT_TRUE(f->Speichern());
    // A removed default is deleted from the database at the save, not stored as an empty value.
    EXPECT_FALSE(Vorhanden(u"Basis_TG_Zustand_Standard"_s));

    // An empty list has nothing to choose; a list without a selection asks for one.
    dialoge->clear();
    // Nothing is stored for this list, so it opens empty and the first attempt gets the message
    // about missing entries. After "eilig" is added and the current row is taken away, the second
    // attempt gets the message about the missing selection.
    auto* Prio = f->C<QListWidget>("LB_Prioritaeten");
    Menue(Prio, -1, "MI_PM_StandardWaehlen");
    dialoge->answerText(u"eilig"_s);
    Menue(Prio, -1, "MI_PM_Hinzufuegen");
    Prio->setCurrentRow(-1);
    Menue(Prio, -1, "MI_PM_StandardWaehlen");
    EXPECT_EQ(Meldungen(),
              (QStringList{u"Es sind keine Einträge vorhanden. Bitte fügen Sie dem Auswahlfeld zunächst Einträge hinzu."_s,
                           u"Bitte geben Sie den neuen Eintrag ein"_s,
                           u"Bitte wählen Sie im Auswahlfeld zunächst einen Eintrag  aus."_s}));
}

TEST_F(EinstellungsListen, MovedEntriesAreSavedInTheirNewOrder)
{
    Speichern(u"Basis_Laender"_s, u"Deutschland\r\nÖsterreich\r\nSchweiz"_s);
    GlobaleConfigsLesen();
    auto* f = Oeffnen();
    auto* LB = f->C<QListWidget>("LB_Land");
    // Starting from Deutschland, Österreich, Schweiz, the two upward moves bring Schweiz to the
    // top and Deutschland to row 1. The third does nothing, and the move down swaps Deutschland
    // with Österreich.
    Menue(LB, 2, "MI_PM_VerschiebenNachoben");
    Menue(LB, 1, "MI_PM_VerschiebenNachoben");
    Menue(LB, 0, "MI_PM_VerschiebenNachoben"); // already at the top
    Menue(LB, 1, "MI_PM_VerschiebenNachunten");
    EXPECT_EQ(Eintraege(LB), (QStringList{u"Schweiz"_s, u"Österreich"_s, u"Deutschland"_s}));
    ASSERT_TRUE(f->Speichern());
    EXPECT_EQ(Gespeichert(u"Basis_Laender"_s), u"Schweiz\r\nÖsterreich\r\nDeutschland"_s);
}

TEST_F(EinstellungsListen, ContactColourListTakesTheCustomerTypesAndOnlyItsColoursChange)
{
    Speichern(u"Basis_Kontakte_Kundentyp"_s, u"Stammkunde\r\nHändler\r\ninaktiv"_s);
    Speichern(u"Basis_Kontakte_Farben"_s, u"Händler|255|65535"_s);
    GlobaleConfigsLesen();
    auto* f = Oeffnen();
    auto* LB = f->C<QListWidget>("LB_KT_Farben");
    // The list is put together from the customer types and two fixed entries, in alphabetical
    // order, with the stored colours matched by text. The stored "inaktiv" and the fixed "Inaktiv"
    // make one entry, shown in the fixed spelling.
    EXPECT_EQ(Eintraege(LB), (QStringList{u"Händler|255|65535"_s, u"Inaktiv"_s, u"Nicht kontaktieren"_s, u"Stammkunde"_s}));
    // The entries follow the customer types, so the menu points that would add, remove, rename,
    // reorder or set a default are off here and only the colour stays on.
    for (const char* p : {"MI_PM_Hinzufuegen", "MI_PM_Loeschen", "MI_PM_Aendern", "MI_PM_StandardWaehlen",
                          "MI_PM_StandardEntfernen", "MI_PM_VerschiebenNachoben", "MI_PM_VerschiebenNachunten"})
        EXPECT_FALSE(MenuePunktAktiv(LB, p)) << p;
    EXPECT_TRUE(MenuePunktAktiv(LB, "Farbe1"));
    EXPECT_FALSE(MenuePunktAktiv(f->C<QListWidget>("LB_Land"), "Farbe1"));
    EXPECT_TRUE(MenuePunktAktiv(f->C<QListWidget>("LB_Land"), "MI_PM_Loeschen"));

    Menue(LB, 3, "Farbe1");
    // Blue is the highest byte, so pure blue becomes 255 * 65536 = 16711680. It goes into the font
    // part, and the empty background leaves a bar at the end.
    FarbeWaehlenLassen(QColor(0, 0, 255));
    QTest::mouseClick(f->C<QPushButton>("B_LB_FarbeSchrift"), Qt::LeftButton);
    EXPECT_EQ(LB->item(3)->text(), u"Stammkunde|16711680|"_s);
    // A cancelled dialog changes nothing and hides the buttons as well.
    Menue(LB, 3, "Farbe1");
    FarbeWaehlenLassen(std::nullopt);
    QTest::mouseClick(f->C<QPushButton>("B_LB_FarbeHiGru"), Qt::LeftButton);
    EXPECT_EQ(LB->item(3)->text(), u"Stammkunde|16711680|"_s);
    EXPECT_FALSE(f->C<QPushButton>("B_LB_FarbeHiGru")->isVisible());
    // The cancelled dialog counts too, which proves that the second click really opened one.
    EXPECT_EQ(FarbdialogeGesehen, 2);
}

TEST_F(EinstellungsListen, ColouredEntryIsDrawnInItsColours)
{
    Speichern(u"Basis_TG_Zustand"_s, u"angelegt\r\nBestellt||65535\r\nERLEDIGT|255|"_s);
    GlobaleConfigsLesen();
    auto* f = Oeffnen();
    auto* LB = f->C<QListWidget>("LB_TG_Zustand");
    // Without a current row no selection colour is painted over the entries' own colours.
    LB->setCurrentRow(-1);
    SeiteZeigen(LB);
    // The item rectangles are viewport coordinates and are used directly as image positions, which
    // needs one image pixel for each widget pixel. The background is read near the right edge,
    // where the short texts do not reach.
    const QImage Bild = LB->viewport()->grab().toImage();
    const QRect r1 = LB->visualItemRect(LB->item(1));
    const QRect r0 = LB->visualItemRect(LB->item(0));
    // "Bestellt": yellow background (65535 = red and green), text in the window's text colour.
    EXPECT_EQ(QColor(Bild.pixel(r1.right() - 2, r1.center().y())), FarbeAlsQColor(65535));
    EXPECT_EQ(QColor(Bild.pixel(r0.right() - 2, r0.center().y())), LB->palette().color(QPalette::Base));
    bool RoteSchrift = false;
    // The text is searched for one pixel of pure red (255), since the smoothed edges of the
    // letters are mixed with the background. The first 60 columns hold the start of the text.
    const QRect r2 = LB->visualItemRect(LB->item(2));
    for (int x = r2.left(); x < r2.left() + 60; ++x)
        for (int y = r2.top(); y <= r2.bottom(); ++y)
            RoteSchrift = RoteSchrift || QColor(Bild.pixel(x, y)) == QColor(255, 0, 0);
    EXPECT_TRUE(RoteSchrift);
    // The mail boxes offer "Bestellt" without its colours.
    EXPECT_TRUE(Items(f->C<QComboBox>("Cob_TGMailBestellung_Zustand")).contains(u"Bestellt"_s));
}

TEST_F(EinstellungsListen, ListsEditedWithoutTheWindowsRecorderAreWrittenAtTheSave)
{
    auto* f = Oeffnen();
    auto* LB = f->C<QListWidget>("LB_Prioritaeten");
    dialoge->answerText(u"dringend"_s);
    Menue(LB, -1, "MI_PM_Hinzufuegen");
    Menue(LB, 0, "MI_PM_StandardWaehlen");
    // Neither the new entry nor the default was typed into a control, so the menu actions
    // themselves must set the edited flag.
    EXPECT_TRUE(f->EinstellungenWurdenBearbeitet);
    ASSERT_TRUE(f->Speichern());
    // The list and its default are separate settings, and their names differ in more than the
    // ending: Prioritaeten for the list, Prioritaet for the default.
    EXPECT_EQ(Gespeichert(u"Basis_Prioritaeten"_s), u"dringend"_s);
    EXPECT_EQ(Gespeichert(u"Basis_Prioritaet_Standard"_s), u"dringend"_s);
    // The priority grid's choice takes the new priority after an empty first item.
    EXPECT_EQ(Items(f->C<QComboBox>("Cob_Prio_Text")), (QStringList{QString(), u"dringend"_s}));
}
