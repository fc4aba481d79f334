/*
 * Writes a QTextDocument as RTF that the reader in this layer can load again. The body is built
 * first, block by block and run by run, and fonts and colours get their table numbers as they turn
 * up. Only then is the header written, because the tables stand before the text in the output but
 * are complete only after the last run. Text and font names pass through escapeText, which keeps
 * the output to 7-bit characters.
 */
#include "platform/report/RtfWriter.h"

#include "platform/report/CodePage.h"

#include <QColor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace korv::report {

namespace {

// Control words end in a blank, or a letter or digit after them would be read as part of the word.
QString escapeText(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += c;
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (u == QChar::LineSeparator || c == '\n') {
            out += "\\line ";
        } else if (u == 0x00A0) {
            out += "\\~";
        } else if (u >= 0x20 && u < 0x80) {
            out += c;
        } else if (u < 0x20) {
            // other control characters have no place in a stored text
        } else {
            unsigned char b = 0;
            if (toCp1252(c, b))
                out += QStringLiteral("\\'%1").arg(int(b), 2, 16, QChar('0'));
            else
                out += QStringLiteral("\\u%1?").arg(int(qint16(u)));
        }
    }
    return out;
}

QString familyOf(const QTextCharFormat& f, const QTextDocument& doc)
{
    const QStringList fams = f.fontFamilies().toStringList();
    if (!fams.isEmpty() && !fams.first().isEmpty())
        return fams.first();
    return doc.defaultFont().family();
}

double pointSizeOf(const QTextCharFormat& f, const QTextDocument& doc)
{
    if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0)
        return f.fontPointSize();
    // A default font sized in pixels reports -1 here, so 10 pt is used.
    const double d = doc.defaultFont().pointSizeF();
    return d > 0 ? d : 10.0;
}

} // namespace

QString writeRtf(const QTextDocument& doc)
{
    QStringList fonts;
    QList<QColor> colors;
    auto fontIndex = [&](const QString& fam) {
        qsizetype i = fonts.indexOf(fam);
        if (i < 0) {
            fonts << fam;
            i = fonts.size() - 1;
        }
        return int(i);
    };
    // Returns 1-based numbers, because entry 0 of the table is the automatic colour. Colours that
    // differ only in transparency share an entry.
    auto colorIndex = [&](const QColor& c) {
        if (!c.isValid())
            return 0;
        const QColor rgb = c.toRgb();
        for (qsizetype i = 0; i < colors.size(); ++i)
            if (colors[i].rgb() == rgb.rgb())
                return int(i + 1);
        colors << rgb;
        return int(colors.size());
    };

    // Registered first so that the default font gets number 0, which \deff0 refers to.
    fontIndex(doc.defaultFont().family());
    QString body;
    bool firstBlock = true;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (!firstBlock)
            body += "\\par\n";
        firstBlock = false;
        const QTextBlockFormat bf = block.blockFormat();
        // Every paragraph starts from a reset, so margins and spacing of zero can be left out
        // without inheriting those of the paragraph before.
        body += "\\pard";
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter)
            body += "\\qc";
        else if (a & Qt::AlignRight)
            body += "\\qr";
        else if (a & Qt::AlignJustify)
            body += "\\qj";
        else
            body += "\\ql";
        // Points to twips: 28.35 pt becomes \li567.
        if (bf.leftMargin() != 0)
            body += QStringLiteral("\\li%1").arg(qRound(bf.leftMargin() * 20));
        if (bf.rightMargin() != 0)
            body += QStringLiteral("\\ri%1").arg(qRound(bf.rightMargin() * 20));
        if (bf.textIndent() != 0)
            body += QStringLiteral("\\fi%1").arg(qRound(bf.textIndent() * 20));
        if (bf.topMargin() != 0)
            body += QStringLiteral("\\sb%1").arg(qRound(bf.topMargin() * 20));
        if (bf.bottomMargin() != 0)
            body += QStringLiteral("\\sa%1").arg(qRound(bf.bottomMargin() * 20));
        body += ' ';
        // There is no run to carry the format, so font and size stand outside a group. They cannot
        // leak into later text, since each run sets its own.
        if (block.begin() == block.end()) {
            // An empty line keeps its size.
            const QTextCharFormat cf = block.charFormat();
            body += QStringLiteral("\\f%1\\fs%2 ").arg(fontIndex(familyOf(cf, doc))).arg(qRound(pointSizeOf(cf, doc) * 2));
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid())
                continue;
            const QTextCharFormat cf = frag.charFormat();
            // Each run is a group of its own: its formatting ends at the brace, so styles are only
            // switched on and never off. Sizes are in half points, 10.5 pt giving \fs21.
            QString run = QStringLiteral("{\\f%1\\fs%2").arg(fontIndex(familyOf(cf, doc))).arg(qRound(pointSizeOf(cf, doc) * 2));
            if (cf.hasProperty(QTextFormat::ForegroundBrush) && cf.foreground().style() != Qt::NoBrush) {
                const int ci = colorIndex(cf.foreground().color());
                if (ci > 0)
                    run += QStringLiteral("\\cf%1").arg(ci);
            }
            // RTF knows only bold or not, so weights from DemiBold up are read back as Bold.
            if (cf.fontWeight() >= QFont::DemiBold)
                run += "\\b";
            if (cf.fontItalic())
                run += "\\i";
            if (cf.fontUnderline())
                run += "\\ul";
            if (cf.fontStrikeOut())
                run += "\\strike";
            run += ' ';
            run += escapeText(frag.text());
            run += '}';
            body += run;
        }
    }
    // The reader takes a paragraph mark at the very end as the end of the last line (as other
    // programs write it), not as the start of a new one; a text that ends in an empty line gives
    // that line a mark of its own, so it is not lost on the next read.
    if (doc.blockCount() > 1 && doc.lastBlock().text().isEmpty())
        body += "\\par\n";

    QString out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
    // Charset 0 makes the reader decode \'hh with the document's code page, the 1252 that
    // escapeText wrote.
    for (qsizetype i = 0; i < fonts.size(); ++i)
        out += QStringLiteral("{\\f%1\\fnil\\fcharset0 %2;}").arg(i).arg(escapeText(fonts[i]));
    // The lone semicolon is the empty entry 0, which keeps the numbers from colorIndex in step
    // with the table.
    out += "}\n{\\colortbl ;";
    for (const QColor& c : colors)
        out += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
    out += "}\n";
    out += body;
    out += "\n}";
    return out;
}

} // namespace korv::report
