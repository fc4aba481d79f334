// Texts of controls: their empty test and the text routines applied to an edit.
#include "controls/ControlTexte.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace korv;

TEST(TextVergleich, EditLeerLiestDenTextEchterControls)
{
    // Blanks and tabs alone count as empty; one other character among blanks is enough to count as
    // filled.
    QLineEdit edit;
    edit.setText(" \t ");
    EXPECT_TRUE(EditLeer(&edit));
    edit.setText(" x ");
    EXPECT_TRUE(EditNichtLeer(&edit));

    QComboBox combo;
    combo.setEditable(true);
    combo.setEditText("  ");
    EXPECT_TRUE(EditLeer(&combo));
    // The item's text replaces the typed blanks in the edit field, so the box is no longer empty.
    combo.addItem("Rennrad");
    combo.setCurrentIndex(0);
    EXPECT_FALSE(EditLeer(&combo));

    QPlainTextEdit memo;
    // Line breaks count as blank too.
    memo.setPlainText("\n\n");
    EXPECT_TRUE(EditLeer(&memo));

    QLabel label("Text");
    EXPECT_TRUE(EditLeer(&label)); // no edit, no text
}

TEST(TextRoutinen, ErsterBuchstabeGrossImEdit)
{
    QLineEdit edit;
    edit.setText("auf dem Berg");
    EditErsterBuchstabeGross(&edit, false);
    EXPECT_EQ(edit.text(), "Auf dem Berg");
    // Inner blanks go as well as outer ones: all three here.
    edit.setText(" 12 34 ");
    LeerzeichenEntfernenImEdit(&edit);
    EXPECT_EQ(edit.text(), "1234");
}
