/*
 * Adds document information to a finished PDF in memory as an incremental update: the existing
 * bytes stay, and a new information object, a cross-reference section for it and a new trailer are
 * appended. Size, root and the previous table's offset come from the last trailer, and the old
 * creation date is carried over if found. The array is changed only in the last step, so a failure
 * leaves it untouched.
 */
#include "platform/report/PdfProperties.h"

#include <QRegularExpression>

namespace korv::report {

namespace {

// A text string of the document information: UTF-16BE with byte-order mark, written in hex so no
// character needs escaping.
QByteArray pdfText(const QString& s)
{
    // Each UTF-16 unit becomes four hex digits, so "A" is written as 0041 and a surrogate pair as
    // two groups.
    QByteArray out = "<FEFF";
    for (QChar c : s)
        out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    out += ">";
    return out;
}

} // namespace

bool addPdfProperties(QByteArray& pdf, const QString& title, const QString& author, const QString& subject,
                      QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // Earlier updates leave their own trailers in the file; the last one is in force.
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const qsizetype startAt = pdf.lastIndexOf("startxref");
    if (!pdf.startsWith("%PDF-") || trailerAt < 0 || startAt < trailerAt)
        return fail(QStringLiteral("kein lesbarer Dateiabschluss"));
    const QString trailer = QString::fromLatin1(pdf.mid(trailerAt, startAt - trailerAt));
    const auto size = QRegularExpression("/Size\\s+(\\d+)").match(trailer);
    const auto root = QRegularExpression("/Root\\s+(\\d+\\s+\\d+\\s+R)").match(trailer);
    const auto prev = QRegularExpression("startxref\\s+(\\d+)").match(QString::fromLatin1(pdf.mid(startAt)));
    if (!size.hasMatch() || !root.hasMatch() || !prev.hasMatch())
        return fail(QStringLiteral("kein lesbarer Dateiabschluss"));

    // The creation date of the old information stays.
    QByteArray created;
    const auto info = QRegularExpression("/Info\\s+(\\d+)\\s+0\\s+R").match(trailer);
    if (info.hasMatch()) {
        // The leading line break keeps a search for object 2 from stopping at object 12.
        const QByteArray head = "\n" + info.captured(1).toLatin1() + " 0 obj";
        const qsizetype at = pdf.indexOf(head);
        const qsizetype end = at >= 0 ? pdf.indexOf("endobj", at) : -1;
        if (at >= 0 && end > at) {
            const auto cd = QRegularExpression("/CreationDate\\s*(\\([^)]*\\))").match(QString::fromLatin1(pdf.mid(at, end - at)));
            if (cd.hasMatch())
                created = "/CreationDate " + cd.captured(1).toLatin1() + " ";
        }
    }

    // /Size is one more than the highest object number, so it is the next free one: with /Size 12
    // the new object is 12 and the new size 13.
    const int number = size.captured(1).toInt();
    QByteArray update;
    if (!pdf.endsWith('\n'))
        update += '\n';
    // Offsets count from the start of the file, so the line break that may have been added has to
    // be included.
    const qsizetype objectAt = pdf.size() + update.size();
    update += QByteArray::number(number) + " 0 obj\n<< /Title " + pdfText(title) + " /Author " + pdfText(author)
        + " /Subject " + pdfText(subject) + " /Creator " + pdfText("Korvantis") + " /Producer " + pdfText("Korvantis")
        + " " + created + ">>\nendobj\n";
    const qsizetype xrefAt = pdf.size() + update.size();
    // A cross-reference entry must be exactly 20 bytes, hence the ten-digit offset and the blank
    // before the line break. /Prev links to the older table, through which the other objects are
    // still found.
    update += "xref\n" + QByteArray::number(number) + " 1\n" + QByteArray::number(objectAt).rightJustified(10, '0')
        + " 00000 n \ntrailer\n<< /Size " + QByteArray::number(number + 1) + " /Root " + root.captured(1).toLatin1()
        + " /Info " + QByteArray::number(number) + " 0 R /Prev " + prev.captured(1).toLatin1() + " >>\nstartxref\n"
        + QByteArray::number(xrefAt) + "\n%%EOF\n";
    pdf += update;
    return true;
}

} // namespace korv::report
