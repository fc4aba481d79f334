// The RTF reader and writer: stored rich texts keep their formatting and their German characters.
#include "platform/report/RtfReader.h"
#include "platform/report/RtfWriter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace korv::report;

namespace {

// The character format at the first occurrence of a word.
QTextCharFormat formatOf(const QTextDocument& doc, const QString& word)
{
    // A word that does not occur gives a null cursor and so a default format with no family, size
    // or colour set.
    QTextCursor c = doc.find(word);
    if (c.isNull())
        return {};
    QTextCursor at(const_cast<QTextDocument*>(&doc));
    // A cursor reports the format of the character before it. One step past the start it therefore
    // reads the word's first letter; at the start itself it would read the run in front, such as
    // the plain space before "Müller".
    at.setPosition(c.selectionStart() + 1);
    return at.charFormat();
}

} // namespace

TEST(Rtf, RoundTripKeepsTextFormatsAndUmlauts)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat plain;
    plain.setFontFamilies({"DejaVu Serif"});
    plain.setFontPointSize(11);
    // Each variant is a copy of the plain format, so a run differs from its neighbours just in
    // what is set on it here.
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat italic = plain;
    italic.setFontItalic(true);
    italic.setForeground(QColor(200, 0, 0));
    QTextCharFormat under = plain;
    under.setFontUnderline(true);
    under.setFontPointSize(14);
    c.insertText("Sehr geehrter Herr ", plain);
    c.insertText("Müller", bold);
    c.insertText(", Ihr Rad ist ", plain);
    c.insertText("fertig", italic);
    QTextBlockFormat centered;
    centered.setAlignment(Qt::AlignHCenter);
    // Starts the second paragraph; the centring belongs to it alone, and the first keeps its
    // default alignment.
    c.insertBlock(centered);
    // Braces and backslash are RTF syntax and have to be escaped to survive as text; the dash and
    // the euro sign lie outside Latin-1.
    c.insertText("Grüße aus Köln – 50 € {Anzahlung} \\ Straße", under);

    const QString rtf = writeRtf(doc);
    // Stored 7-bit clean, umlauts as code-page escapes, the rest as Unicode escapes.
    for (QChar ch : rtf)
        ASSERT_LT(ch.unicode(), 0x80) << rtf.toStdString();
    // ü is byte FC in Windows-1252, hence the escape \'fc in the middle of the name.
    EXPECT_TRUE(rtf.contains("M\\'fcller")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\'80")) << "euro sign in Windows-1252";

    QTextDocument back;
    QString err;
    // Stops the test on failure, since the checks below all look into the document read back.
    ASSERT_TRUE(readRtf(rtf, back, &err)) << err.toStdString();
    EXPECT_EQ(back.toPlainText(), doc.toPlainText());
    EXPECT_EQ(back.blockCount(), 2);

    const QTextCharFormat b = formatOf(back, "Müller");
    EXPECT_EQ(b.fontWeight(), QFont::Bold);
    // Bold must not bring italic with it, nor italic bold further down: each run's group has to
    // end before the next begins.
    EXPECT_FALSE(b.fontItalic());
    EXPECT_EQ(b.fontFamilies().toStringList().value(0), "DejaVu Serif");
    // RTF counts font sizes in half points, so 11 points travel as 22 and come back exact.
    EXPECT_DOUBLE_EQ(b.fontPointSize(), 11);
    const QTextCharFormat i = formatOf(back, "fertig");
    EXPECT_TRUE(i.fontItalic());
    EXPECT_NE(i.fontWeight(), QFont::Bold);
    EXPECT_EQ(i.foreground().color(), QColor(200, 0, 0));
    const QTextCharFormat u = formatOf(back, "Köln");
    EXPECT_TRUE(u.fontUnderline());
    EXPECT_DOUBLE_EQ(u.fontPointSize(), 14);
    EXPECT_EQ(formatOf(back, "geehrter").fontWeight(), QFont::Normal);
    EXPECT_TRUE(back.lastBlock().blockFormat().alignment() & Qt::AlignHCenter);
    // Looks for centring that leaked backwards into the first paragraph.
    EXPECT_FALSE(back.firstBlock().blockFormat().alignment() & Qt::AlignHCenter);

    // Written again, the text is the same RTF: nothing drifts with each save.
    EXPECT_EQ(writeRtf(back), rtf);
}

TEST(Rtf, ReadsTextsAsOtherProgramsStoreThem)
{
    struct Case {
        const char* what;
        const char* rtf;
        const char* plain;
    };
    const Case cases[] = {
        {"ANSI escapes", R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil\fcharset0 Arial;}}\viewkind4\uc1\pard\lang1031\f0\fs20 Gr\'fc\'dfe aus M\'fcnchen\par
})", "Grüße aus München"},
        {"unicode escapes with fallback", R"({\rtf1\ansi\uc1 Preis 12\u8364?\par})", "Preis 12€"},
        {"unicode escape, two fallback bytes", R"({\rtf1\ansi\uc2 a\u322\'b3\'b3b})", "ałb"},
        {"central-european font", R"({\rtf1\ansi\deff0{\fonttbl{\f0\fnil\fcharset238 Tahoma;}}\f0 \'b3\'f3d\'9f})", "łódź"},
        {"paragraphs and line breaks", R"({\rtf1 eins\par zwei\line drei\par})", "eins\nzwei\ndrei"}, // a line break shows as a new line in plain text
        {"ignored destinations", R"({\rtf1{\*\generator Msftedit 5.41;}{\info{\author X}}{\stylesheet{\s0 Normal;}}Text})", "Text"},
        {"escaped braces", R"({\rtf1 a\{b\}c\\d})", "a{b}c\\d"},
        {"plain text, not RTF", "Nur Text", "Nur Text"},
    };
    for (const Case& c : cases) {
        // A fresh document for each case, so no text or format carries over from the one before.
        QTextDocument doc;
        QString err;
        EXPECT_TRUE(readRtf(QString::fromUtf8(c.rtf), doc, &err)) << c.what;
        EXPECT_EQ(doc.toPlainText().toStdString(), std::string(c.plain)) << c.what;
    }
}

TEST(Rtf, BrokenTextIsShownAsFarAsReadableWithMessage)
{
    QTextDocument doc;
    QString err;
    // The inner group is closed but the outer one is not. The reader reports failure with a
    // message and still leaves the text it got in the document.
    EXPECT_FALSE(readRtf(R"({\rtf1\ansi {\b fett} und weiter)", doc, &err));
    EXPECT_TRUE(err.contains("beschädigt")) << err.toStdString();
    EXPECT_EQ(doc.toPlainText(), "fett und weiter");
}
