// Combo boxes and check lists filled from table fields and from the user's settings lists, with
// the fixed choices and the rule that "GEBUCHT" is offered only when the shop allows it.
#include "controls/tests/bind_fixture.h"

#include "controls/einstellungen/EinstellungsListen.h"

using namespace korv;
using namespace korv::test;

namespace {

using BindListen = BindTest;

// Returns the items in list order with blanks and duplicates kept, so the comparisons below also
// check order and blank entries.
QStringList Eintraege(const QComboBox& b)
{
    QStringList l;
    for (int i = 0; i < b.count(); ++i)
        l << b.itemText(i);
    return l;
}

TEST_F(BindListen, FieldValuesFillDistinctNonBlankItems)
{
    // Rows 1 to 4 share the town and differ in the customer type: 'a' and 'A' differ only in case,
    // and row 4 is blank. Row 5 carries a comma in the value and an apostrophe in the condition
    // field.
    exec({"INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Kundentyp\", \"KT_Ort\") VALUES (1, 'B', 'Jena')",
          "INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Kundentyp\", \"KT_Ort\") VALUES (2, 'a', 'Jena')",
          "INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Kundentyp\", \"KT_Ort\") VALUES (3, 'A', 'Jena')",
          "INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Kundentyp\", \"KT_Ort\") VALUES (4, '', 'Jena')",
          "INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Kundentyp\", \"KT_Ort\") VALUES (5, 'Verein, e.V.', 'O''Neill')",
          "INSERT INTO BILDER (\"BLD_ID\", \"BLD_Bereich\", \"BLD_Bezeichnung\", \"Bilder_Version\") "
          "VALUES (1, 'Logo', 'Kopf', 2)"});
    QComboBox Frei;
    Frei.setEditable(true);
    Frei.setEditText("alt");
    ListControlFuellen_1Bedingung(&Frei, "KT_Kundentyp", "Jena", "KT_Ort", "=", false);
    // Of B, a, A and blank, the blank row is skipped and 'A' falls to the earlier 'a', since
    // duplicates are compared without regard to case and the first spelling stays. The leading
    // item with one space belongs to the editable style; the old text 'alt' is gone.
    EXPECT_EQ(Eintraege(Frei), (QStringList{" ", "B", "a"}));
    EXPECT_EQ(Frei.currentText(), "");

    QComboBox Liste; // list style: no blank item, but one first on request
    ListControlFuellen_1Bedingung(&Liste, "KT_Kundentyp", "Jena", "KT_Ort", "=", true);
    EXPECT_EQ(Eintraege(Liste), (QStringList{"", "B", "a"}));

    // A condition value with an apostrophe finds exactly its row; commas survive in items.
    ui::CheckListBox Check;
    Check.setItems({"vorher"});
    ListControlFuellen_1Bedingung(&Check, "KT_Kundentyp", "O'Neill", "KT_Ort", "=", false);
    // The earlier item 'vorher' is replaced, and the value is not split at its comma.
    EXPECT_EQ(Check.items(), QStringList{"Verein, e.V."});

    QComboBox Bilder;
    ComboBoxFuellen_3Felder(&Bilder, "BLD_Bereich", "BLD_Bezeichnung", "Bilder_Version", " | ", {}, {}, {});
    EXPECT_EQ(Eintraege(Bilder), QStringList{"Logo | Kopf | 2"});

    QComboBox Alle;
    // Unlike the filling above, this one keeps the blank value. The last argument decides about
    // case: with true both 'a' and 'A' stay, with false the later 'A' is dropped. The second call
    // replaces the list and does not add to it.
    ComboBoxMitFeldwertenFuellen(&Alle, "KONTAKTE", "KT_Kundentyp", true);
    EXPECT_EQ(Eintraege(Alle), (QStringList{"B", "a", "A", "", "Verein, e.V."}));
    ComboBoxMitFeldwertenFuellen(&Alle, "KONTAKTE", "KT_Kundentyp", false);
    EXPECT_EQ(Eintraege(Alle), (QStringList{"B", "a", "", "Verein, e.V."}));
}

TEST_F(BindListen, SettingsListsMergeCutAndKeepGebuchtOut)
{
    einstellungen_.Schreiben("Basis", "Basis_Artikel_Einheiten", "B\r\nC");
    einstellungen_.Schreiben("Basis", "Basis_WSA_Zustand", "offen|1\r\nGEBUCHT|2\r\nfertig|3");

    QComboBox Box;
    Box.addItems({"A", "B"});
    ListeAusEinstellungFuellen(&Box, "Basis", "Basis_Artikel_Einheiten", true, false, false);
    // With the first flag set, the lines of the setting come first and old items follow if they
    // are not yet there: B and C from the setting, then A; the old B is not repeated.
    EXPECT_EQ(Eintraege(Box), (QStringList{"B", "C", "A"}));
    EXPECT_EQ(Box.maxVisibleItems(), 10);

    ListeAusEinstellungFuellen(&Box, "Basis", "Basis_Artikel_Einheiten", false, true, false);
    // Without merging, the old A disappears; the second flag puts a blank item in front.
    EXPECT_EQ(Eintraege(Box), (QStringList{"", "B", "C"}));

    // Without the setting "Basis_ZustandGEBUCHTnichtAnbieten", GEBUCHT is never offered.
    ListeAusEinstellungFuellen(&Box, "Basis", "Basis_WSA_Zustand", false, false, true);
    // The third flag cuts each line at the bar, so 'offen|1' becomes 'offen'. The line for GEBUCHT
    // disappears entirely and leaves no blank entry.
    EXPECT_EQ(Eintraege(Box), (QStringList{"offen", "fertig"}));
    // The setting is phrased as a negative, so 'false' is the value that lets GEBUCHT in. It then
    // appears at its place in the list, not at the end.
    einstellungen_.Schreiben("Basis", "Basis_ZustandGEBUCHTnichtAnbieten", "false");
    ListeAusEinstellungFuellen(&Box, "Basis", "Basis_WSA_Zustand", false, false, true);
    EXPECT_EQ(Eintraege(Box), (QStringList{"offen", "GEBUCHT", "fertig"}));

    // A missing setting gives no lines; a control of another kind is left alone.
    ListeAusEinstellungFuellen(&Box, "Basis", "Basis_Fehlt", false, false, false);
    // The box held three items before the call, so a missing setting empties a combo box instead
    // of leaving the old choices.
    EXPECT_TRUE(Eintraege(Box).isEmpty());
    ui::CheckListBox Check;
    Check.setItems({"x"});
    ListeAusEinstellungFuellen(&Check, "Basis", "Basis_Artikel_Einheiten", false, false, false);
    EXPECT_EQ(Check.items(), QStringList{"x"});
}

TEST_F(BindListen, FixedChoicesOfTheInvoiceStateAndArea)
{
    const struct {
        const char* Einstellung; // nullptr: missing
        QStringList Erwartet;
    } Faelle[] = {
        {nullptr, {"Storniert"}},
        {"true", {"Storniert"}},
        {"false", {"GEBUCHT", "Storniert"}},
    };
    for (const auto& c : Faelle) {
        // The settings outlive one pass of the loop, so they are emptied first; otherwise the
        // value of one case could reach the next.
        einstellungen_.Leeren();
        if (c.Einstellung)
            einstellungen_.Schreiben("Basis", "Basis_ZustandGEBUCHTnichtAnbieten", c.Einstellung);
        QComboBox Box;
        // The field name comes once with spaces and in lower case and once as usual. Both calls on
        // one box together must still give each choice a single time.
        FesteAuswahlwerteEintragen(&Box, " drh_zustand ");
        FesteAuswahlwerteEintragen(&Box, "DRH_Zustand");
        EXPECT_EQ(Eintraege(Box), c.Erwartet) << (c.Einstellung ? c.Einstellung : "fehlt");
    }
    ui::CheckListBox Bereiche;
    Bereiche.setItems({"verkauf"});
    FesteAuswahlwerteEintragen(&Bereiche, "DRH_Bereich");
    // The existing 'verkauf' stays as it was written and no second spelling of it is added; the
    // other three areas follow it.
    EXPECT_EQ(Bereiche.items(), (QStringList{"verkauf", "Vermietung", "Auftrag", "Dienstleistung"}));
    QLineEdit Edit;
    FesteAuswahlwerteEintragen(&Edit, "DRH_Bereich"); // nothing to fill
}

TEST_F(BindListen, LabelsStylesDefaultsAndCheckListsFromSettings)
{
    einstellungen_.Schreiben("Basis", "Basis_Verleih_Mietobjekt_Detail1_Bez", "Rahmenhöhe");
    // Spaces around the lines and the repeated 'leicht' are there on purpose: the check list must
    // end up with two trimmed items.
    einstellungen_.Schreiben("Basis", "Basis_Artikel_Eigenschaften", "  leicht\r\nfaltbar\r\nleicht  ");
    einstellungen_.Schreiben("Basis", "Basis_Kundentyp_Frei", "true");
    einstellungen_.Schreiben("Basis", "Basis_Kundentyp_Vorgabe", "Verein");

    QWidget w;
    auto* L1 = new QLabel("Detail 1", &w);
    auto* L2 = new QLabel("Detail 2", &w);
    auto* C2 = new QComboBox(&w);
    // Children of a window that is not shown are never visible, so without this call the two
    // visibility checks below would pass for nothing.
    w.show();
    LabelAusEinstellung(L1, "Basis", "Basis_Verleih_Mietobjekt_Detail1_Bez", nullptr);
    // No caption was written for the second detail, so the label is hidden together with the
    // control passed along with it. The first call passes nullptr because it has no such
    // companion.
    LabelAusEinstellung(L2, "Basis", "Basis_Verleih_Mietobjekt_Detail2_Bez", C2);
    EXPECT_EQ(L1->text(), "Rahmenhöhe");
    EXPECT_FALSE(L2->isVisible());
    EXPECT_FALSE(C2->isVisible());

    ui::CheckListBox Eigenschaften;
    Eigenschaften.setItems({"alt"});
    CheckListeAusEinstellungFuellen(&Eigenschaften, "Basis", "Basis_Artikel_Eigenschaften", false);
    EXPECT_EQ(Eigenschaften.items(), (QStringList{"leicht", "faltbar"}));

    KontaktFenster f(&conn());
    f.Oeffnen();
    ComboBoxStilNachEinstellung(f.Cob_Kundentyp, "Basis", "Basis_Kundentyp_Frei");
    EXPECT_TRUE(f.Cob_Kundentyp->isEditable());
    // The preset is tried on a list-style box, which can show only text that is among its items;
    // 'Verein' is one of them.
    f.Cob_Kundentyp->setEditable(false);
    ComboBoxVorgabeAusEinstellung(f.Cob_Kundentyp, "Basis", "Basis_Kundentyp_Vorgabe", f.Recs);
    EXPECT_EQ(f.Cob_Kundentyp->currentText(), "Verein");
    // The preset must reach the record as a change and not just the display, otherwise saving
    // would miss it.
    EXPECT_EQ(f.Wert("KT_Kundentyp"), QVariant("Verein"));
    EXPECT_TRUE(FeldGeaendert(f.Recs, "KT_Kundentyp"));
    // The list was empty: the preset started a new record.
    EXPECT_EQ(f.A_Neu->text(), "Speichern");
}

} // namespace
