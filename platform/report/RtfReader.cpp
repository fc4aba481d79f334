/*
 * Turns RTF source into a QTextDocument in one pass over the characters. Reader::run splits the
 * source into braces, control words, control symbols and plain text; controlWord changes the
 * current State, and addText sends text to the destination that State names. Text waits in two
 * buffers: bytes_ for \'hh values not yet decoded, then text_ for characters not yet in the
 * document. The order matters: bytes_ must be emptied before other text is added or the font
 * changes, and text_ before the character format changes. An opening brace saves the State and the
 * closing one restores it, so formatting ends with its group.
 */
#include "platform/report/RtfReader.h"

#include "platform/report/CodePage.h"

#include <QColor>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

namespace korv::report {

namespace {

// Control characters other than tab and line ends have no place in a stored text, and the writer
// leaves them out; read into the document they would show where the saved text has nothing.
QString withoutControls(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r')
            out += c;
    return out;
}

// Where addText sends text. A nested group starts with its parent's destination, so groups inside
// a skipped group are skipped too.
enum class Dest { Text, FontTable, ColorTable, Skip };

// Settings that a group inherits and gives up at its end. Font and colour tables, code page and
// default font sit in Reader instead, because they must outlive the group that defines them.
struct State {
    Dest dest = Dest::Text;
    bool bold = false, italic = false, underline = false, strike = false;
    // -1: no font chosen, so defaultFont_ applies.
    int font = -1;
    int halfPoints = 0; // 0: not set
    int color = 0;      // 0: automatic
    int ucSkip = 1;
    Qt::Alignment align = Qt::AlignLeft;
    int leftIndent = 0, firstIndent = 0, rightIndent = 0, spaceBefore = 0, spaceAfter = 0; // twips
};

struct FontEntry {
    QString name;
    int charset = 1;
};

class Reader {
public:
    Reader(const QString& rtf, QTextDocument& doc)
        : src_(rtf), doc_(doc), cursor_(&doc)
    {
    }

    // Call once per Reader: the document is cleared, but the tables, the stack and the buffers are
    // not.
    bool run(QString* error);

private:
    void flushBytes();
    void addText(const QString& t);
    void flushText();
    void endParagraph();
    void applyBlockFormat();
    QTextCharFormat charFormat() const;
    QTextBlockFormat blockFormat() const;
    void controlWord(const QString& word, bool hasParam, int param);
    int codePage() const;

    // Only a reference, so the source string must outlive the Reader.
    const QString& src_;
    QTextDocument& doc_;
    QTextCursor cursor_;
    std::vector<State> stack_;
    State st_;
    QHash<int, FontEntry> fonts_;
    std::vector<QColor> colors_;
    // The colour entry being read; colorSeen_ tells an entry with control words from an empty one.
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorSeen_ = false;
    int fontNum_ = 0;
    QString fontName_;
    int ansiCodePage_ = 1252;
    int defaultFont_ = 0;
    QByteArray bytes_;
    QString text_;
    int skipChars_ = 0;
    bool pendingIgnorable_ = false;
    // True while no text has followed the last paragraph mark; run() needs it to drop the empty
    // block left at the end.
    bool lastWasPar_ = false;
};

// The font's charset decides the code page. Charset 0, an unlisted font or a charset without a
// code page falls back to the document's \ansicpg, which is 1252 until the source says otherwise.
int Reader::codePage() const
{
    const int f = st_.font >= 0 ? st_.font : defaultFont_;
    if (fonts_.contains(f)) {
        const int cp = codePageOfCharset(fonts_.value(f).charset);
        if (cp > 0 && fonts_.value(f).charset != 0)
            return cp;
    }
    return ansiCodePage_;
}

// Decodes the collected \'hh values in one go, since in some code pages two bytes make one
// character. It must run while the font they were written in is still current, because codePage()
// looks at st_.
void Reader::flushBytes()
{
    if (bytes_.isEmpty())
        return;
    const QString decoded = decodeCodePage(bytes_, codePage());
    bytes_.clear();
    addText(decoded);
}

void Reader::addText(const QString& t)
{
    switch (st_.dest) {
    case Dest::Text:
        text_ += withoutControls(t);
        lastWasPar_ = false;
        break;
    case Dest::FontTable:
        for (QChar c : t) {
            if (c == ';') {
                // Read, change and insert again, so that a charset already stored by \fcharset
                // survives. The name is collected in fontName_ because escapes can split it into
                // several calls.
                FontEntry e = fonts_.value(fontNum_);
                e.name = fontName_.trimmed();
                fonts_.insert(fontNum_, e);
                fontName_.clear();
            } else {
                fontName_ += c;
            }
        }
        break;
    case Dest::ColorTable:
        for (QChar c : t)
            if (c == ';') {
                // An entry without control words becomes an invalid colour, which stands for
                // automatic. "{\colortbl ;\red255\green0\blue0;}" gives an invalid entry 0 and red
                // as entry 1, so \cf1 finds red.
                colors_.push_back(colorSeen_ ? QColor(red_, green_, blue_) : QColor());
                red_ = green_ = blue_ = 0;
                colorSeen_ = false;
            }
        break;
    case Dest::Skip:
        break;
    }
}

QTextCharFormat Reader::charFormat() const
{
    QTextCharFormat f;
    f.setFontWeight(st_.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(st_.italic);
    f.setFontUnderline(st_.underline);
    f.setFontStrikeOut(st_.strike);
    const int font = st_.font >= 0 ? st_.font : defaultFont_;
    if (fonts_.contains(font) && !fonts_.value(font).name.isEmpty())
        f.setFontFamilies({fonts_.value(font).name});
    // RTF counts half points: \fs21 becomes 10.5 pt.
    if (st_.halfPoints > 0)
        f.setFontPointSize(st_.halfPoints / 2.0);
    // Index 0, an index beyond the table and an automatic entry all leave the foreground unset.
    if (st_.color > 0 && size_t(st_.color) < colors_.size() && colors_[size_t(st_.color)].isValid())
        f.setForeground(colors_[size_t(st_.color)]);
    return f;
}

QTextBlockFormat Reader::blockFormat() const
{
    QTextBlockFormat b;
    b.setAlignment(st_.align);
    // Twips to points; the document lays out in points on every device.
    if (st_.leftIndent)
        b.setLeftMargin(st_.leftIndent / 20.0);
    if (st_.rightIndent)
        b.setRightMargin(st_.rightIndent / 20.0);
    if (st_.firstIndent)
        b.setTextIndent(st_.firstIndent / 20.0);
    if (st_.spaceBefore)
        b.setTopMargin(st_.spaceBefore / 20.0);
    if (st_.spaceAfter)
        b.setBottomMargin(st_.spaceAfter / 20.0);
    return b;
}

// Inserts the pending run with the format that held while it was collected, so callers must flush
// before they change st_.
void Reader::flushText()
{
    flushBytes();
    if (text_.isEmpty())
        return;
    applyBlockFormat();
    cursor_.insertText(text_, charFormat());
    text_.clear();
}

void Reader::applyBlockFormat()
{
    cursor_.setBlockFormat(blockFormat());
}

// The block format is applied again here because flushText skips it when no text is pending, and
// because alignment or indents may have changed since the last run. The new block starts with the
// same settings: in RTF they last until \pard.
void Reader::endParagraph()
{
    flushText();
    applyBlockFormat();
    // An empty paragraph keeps the size of its font, as the stored text shows it.
    cursor_.setBlockCharFormat(charFormat());
    cursor_.insertBlock(blockFormat(), charFormat());
    lastWasPar_ = true;
}

void Reader::controlWord(const QString& w, bool hasParam, int param)
{
    // For on/off words a missing number means on: \b gives 1, \b0 gives 0. The other words use
    // param, which is 0 when no number was given.
    const int p = hasParam ? param : 1;
    // Inside the font table \f names the entry being defined and does not select a font, so these
    // words must not reach the formatting code below.
    if (st_.dest == Dest::FontTable) {
        if (w == "f")
            fontNum_ = param;
        else if (w == "fcharset") {
            FontEntry e = fonts_.value(fontNum_);
            e.charset = param;
            fonts_.insert(fontNum_, e);
        }
        return;
    }
    if (st_.dest == Dest::ColorTable) {
        colorSeen_ = true;
        if (w == "red")
            red_ = param;
        else if (w == "green")
            green_ = param;
        else if (w == "blue")
            blue_ = param;
        return;
    }
    if (w == "fonttbl") {
        st_.dest = Dest::FontTable;
        return;
    }
    if (w == "colortbl") {
        st_.dest = Dest::ColorTable;
        return;
    }
    static const QStringList skipped = {"stylesheet", "info", "pict", "object", "header", "footer", "headerl",
                                        "headerr", "footerl", "footerr", "footnote", "fldinst", "themedata",
                                        "colorschememapping", "latentstyles", "listtable", "listoverridetable",
                                        "rsidtbl", "generator", "xmlnstbl", "datastore", "filetbl", "revtbl"};
    if (skipped.contains(w)) {
        // Text from before the skipped part must go into the document while the destination is
        // still Text.
        flushText();
        st_.dest = Dest::Skip;
        return;
    }
    // Without this, a \par or \b inside a skipped group would change the visible document.
    if (st_.dest == Dest::Skip)
        return;
    if (pendingIgnorable_) {
        // {\*\unknown ...}: a destination this reader does not know; its text is dropped.
        pendingIgnorable_ = false;
        flushText();
        st_.dest = Dest::Skip;
        return;
    }

    // Character formatting ends the current run first.
    auto setChar = [&](auto fn) {
        flushText();
        fn();
    };
    if (w == "par" || w == "sect" || w == "page") {
        endParagraph();
    } else if (w == "line") {
        // Decodes earlier bytes first, or the break would land before them. The line separator
        // keeps both lines in one paragraph.
        flushBytes();
        addText(QString(QChar(QChar::LineSeparator)));
    } else if (w == "tab") {
        flushBytes();
        addText("\t");
    } else if (w == "emdash" || w == "endash") {
        flushBytes();
        addText(QString(QChar(w == "emdash" ? 0x2014 : 0x2013)));
    } else if (w == "lquote" || w == "rquote") {
        flushBytes();
        addText(QString(QChar(w == "lquote" ? 0x2018 : 0x2019)));
    } else if (w == "ldblquote" || w == "rdblquote") {
        flushBytes();
        addText(QString(QChar(w == "ldblquote" ? 0x201C : 0x201D)));
    } else if (w == "bullet") {
        flushBytes();
        addText(QString(QChar(0x2022)));
    } else if (w == "u") {
        flushBytes();
        int code = param;
        if (code < 0)
            code += 65536;
        addText(QString(QChar(char16_t(code))));
        skipChars_ = st_.ucSkip;
    } else if (w == "uc") {
        st_.ucSkip = std::max(0, param);
    } else if (w == "ansicpg") {
        ansiCodePage_ = param;
    } else if (w == "deff") {
        defaultFont_ = param;
    } else if (w == "b") {
        setChar([&] { st_.bold = p != 0; });
    } else if (w == "i") {
        setChar([&] { st_.italic = p != 0; });
    } else if (w == "ul") {
        setChar([&] { st_.underline = p != 0; });
    } else if (w == "ulnone") {
        setChar([&] { st_.underline = false; });
    } else if (w == "strike") {
        setChar([&] { st_.strike = p != 0; });
    } else if (w == "f") {
        setChar([&] { st_.font = param; });
    } else if (w == "fs") {
        setChar([&] { st_.halfPoints = param; });
    } else if (w == "cf") {
        setChar([&] { st_.color = param; });
    } else if (w == "plain") {
        setChar([&] {
            st_.bold = st_.italic = st_.underline = st_.strike = false;
            st_.font = -1;
            st_.halfPoints = 0;
            st_.color = 0;
        });
    } else if (w == "pard") {
        flushText();
        st_.align = Qt::AlignLeft;
        st_.leftIndent = st_.rightIndent = st_.firstIndent = st_.spaceBefore = st_.spaceAfter = 0;
    } else if (w == "ql") {
        // Alignment, indents and spacing need no flush: they belong to the whole paragraph and are
        // applied at its mark.
        st_.align = Qt::AlignLeft;
    } else if (w == "qc") {
        st_.align = Qt::AlignHCenter;
    } else if (w == "qr") {
        st_.align = Qt::AlignRight;
    } else if (w == "qj") {
        st_.align = Qt::AlignJustify;
    } else if (w == "li") {
        st_.leftIndent = param;
    } else if (w == "ri") {
        st_.rightIndent = param;
    } else if (w == "fi") {
        st_.firstIndent = param;
    } else if (w == "sb") {
        st_.spaceBefore = param;
    } else if (w == "sa") {
        st_.spaceAfter = param;
    }
    // Every other word (\lang, \viewkind, \nowidctlpar ...) changes nothing we show.
}

bool Reader::run(QString* error)
{
    doc_.clear();
    cursor_ = QTextCursor(&doc_);
    const qsizetype n = src_.size();
    int depth = 0;
    bool unbalanced = false;
    for (qsizetype i = 0; i < n;) {
        const QChar c = src_.at(i);
        if (c == '{') {
            // Bytes are decoded with the outer font. text_ may keep waiting, since the group
            // starts with the same format.
            flushBytes();
            stack_.push_back(st_);
            ++depth;
            ++i;
            continue;
        }
        if (c == '}') {
            flushText();
            // A closing brace too many is noted and passed over, so the rest of the text is still
            // read.
            if (stack_.empty()) {
                unbalanced = true;
                ++i;
                continue;
            }
            // Keeps the name of a font entry that closes without its semicolon.
            if (st_.dest == Dest::FontTable && !fontName_.trimmed().isEmpty()) {
                FontEntry e = fonts_.value(fontNum_);
                e.name = fontName_.trimmed();
                fonts_.insert(fontNum_, e);
            }
            fontName_.clear();
            st_ = stack_.back();
            stack_.pop_back();
            --depth;
            pendingIgnorable_ = false;
            ++i;
            continue;
        }
        if (c == '\\') {
            if (i + 1 >= n)
                break;
            const QChar d = src_.at(i + 1);
            if (d.isLetter() && d.unicode() < 0x80) {
                qsizetype j = i + 1;
                while (j < n && src_.at(j).unicode() < 0x80 && src_.at(j).isLetter())
                    ++j;
                const QString word = src_.mid(i + 1, j - i - 1);
                bool hasParam = false;
                int param = 0;
                qsizetype k = j;
                if (k < n && (src_.at(k) == '-' || src_.at(k).isDigit())) {
                    qsizetype m = k + 1;
                    while (m < n && src_.at(m).isDigit())
                        ++m;
                    // A number too large for int leaves hasParam false and param 0, as if none had
                    // been written.
                    param = src_.mid(k, m - k).toInt(&hasParam);
                    k = m;
                }
                if (k < n && src_.at(k) == ' ')
                    ++k; // the delimiting blank belongs to the word
                i = k;
                // \bin is followed by that many raw characters, which may include braces and
                // backslashes; they must be jumped over before the scan sees them.
                if (word == "bin") {
                    i += std::max(0, param);
                    continue;
                }
                if (skipChars_ > 0 && word != "u") {
                    --skipChars_; // a control word stands in for one skipped character
                    continue;
                }
                controlWord(word, hasParam, param);
                continue;
            }
            if (d == '\'') {
                // Both hex digits must be there; a source cut off inside the escape ends the scan.
                if (i + 3 < n) {
                    bool ok = false;
                    const int byte = src_.mid(i + 2, 2).toInt(&ok, 16);
                    i += 4;
                    if (skipChars_ > 0) {
                        --skipChars_;
                        continue;
                    }
                    if (ok && st_.dest != Dest::Skip)
                        bytes_.append(char(byte));
                    continue;
                }
                break;
            }
            i += 2;
            if (d == '*') {
                // Does not count as a fallback character; the control word that follows decides
                // what happens to the group.
                pendingIgnorable_ = true;
                continue;
            }
            if (skipChars_ > 0) {
                --skipChars_;
                continue;
            }
            flushBytes();
            if (d == '\\' || d == '{' || d == '}')
                addText(QString(d));
            else if (d == '~')
                addText(QString(QChar(0x00A0)));
            else if (d == '_')
                addText(QString(QChar(0x2011)));
            else if (d == '\n' || d == '\r')
                endParagraph(); // "\" before a line end is a paragraph mark
            continue;
        }
        // Bare line ends only lay out the source. They add no text and use up no fallback
        // character.
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (skipChars_ > 0) {
            --skipChars_;
            ++i;
            continue;
        }
        flushBytes();
        // Plain text runs until the next special character.
        qsizetype j = i;
        while (j < n && src_.at(j) != '\\' && src_.at(j) != '{' && src_.at(j) != '}' && src_.at(j) != '\r'
               && src_.at(j) != '\n')
            ++j;
        addText(src_.mid(i, j - i));
        i = j;
    }
    // Text after the last closing brace, or in a group never closed, is still waiting here.
    flushText();
    // The paragraph mark that ends the last paragraph opens no further line.
    if (lastWasPar_ && doc_.blockCount() > 1 && doc_.lastBlock().text().isEmpty()) {
        QTextCursor c(&doc_);
        c.movePosition(QTextCursor::End);
        c.deletePreviousChar();
    }
    if (depth != 0 || unbalanced) {
        if (error)
            *error = QStringLiteral("Der formatierte Text ist beschädigt (Klammern nicht ausgeglichen); er wird gezeigt, soweit er lesbar ist.");
        return false;
    }
    return true;
}

} // namespace

// Leading white space is tolerated, but the check is for the opening only; the rest may still be
// damaged.
bool looksLikeRtf(const QString& text)
{
    return text.trimmed().startsWith(QStringLiteral("{\\rtf"));
}

// Plain text cannot fail, so error is set only when the braces do not balance.
bool readRtf(const QString& rtf, QTextDocument& doc, QString* error)
{
    if (!looksLikeRtf(rtf)) {
        doc.setPlainText(withoutControls(rtf));
        return true;
    }
    Reader r(rtf, doc);
    return r.run(error);
}

// The result of readRtf is ignored on purpose of use: damaged RTF yields whatever text could be
// read.
QString rtfToPlainText(const QString& rtf)
{
    QTextDocument doc;
    readRtf(rtf, doc);
    return doc.toPlainText();
}

} // namespace korv::report
