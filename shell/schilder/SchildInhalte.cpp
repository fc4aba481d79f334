/*
 * Loads stored texts and pictures by key and hands them out as a string or bytes, or puts them
 * into a control or image. Both kinds are read through InhaltOderNichts, which turns a failed read
 * into a log line and nullopt. The two loading functions change their target after a successful
 * read.
 */
#include "shell/schilder/SchildInhalte.h"

#include "core/Feldnamen.h"
#include "core/Log.h"
#include "database/queries/Schildabfragen.h"
#include "platform/report/RtfReader.h"
#include "platform/report/PictureReader.h"

#include <QImage>
#include <QStringDecoder>
#include <QTextEdit>

#include <exception>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// A text or picture that cannot be read prints as none; the log keeps why.
std::optional<QByteArray> InhaltOderNichts(const QString& Feld, int ID,
                                           std::optional<QByteArray> (*Lesen)(int))
{
    try {
        return Lesen(ID);
    } catch (const std::exception& e) {
        // Exceptions not derived from std::exception pass through to the caller.
        LogZeileSchreiben(Feld + u" "_s + QString::number(ID) + u": "_s + QString::fromUtf8(e.what()), true, 1);
        return std::nullopt;
    }
}

} // namespace

std::optional<QString> GespeicherterText(int TXT_ID)
{
    const std::optional<QByteArray> b = InhaltOderNichts(feld::TXT_Text, TXT_ID, TextInhaltLesen);
    if (!b)
        return std::nullopt;
    auto utf8 = QStringDecoder(QStringDecoder::Utf8);
    QString Text = utf8.decode(*b);
    // The bytes carry no mark of their encoding, so UTF-8 is tried first. A single byte 0xE4 is
    // not valid UTF-8; the whole text is then decoded again as Latin-1, where it is "ä".
    if (utf8.hasError())
        Text = QString::fromLatin1(*b);
    return Text;
}

std::optional<QByteArray> GespeichertesBild(int BLD_ID)
{
    return InhaltOderNichts(feld::BLD_Bild, BLD_ID, BildInhaltLesen);
}

void TextAusDBLaden(int TXT_ID, QTextEdit* RichEdit)
{
    if (!RichEdit)
        return;
    const std::optional<QString> Text = GespeicherterText(TXT_ID);
    if (!Text)
        return;
    if (Text->trimmed().startsWith(u"{\\rtf"_s))
        report::readRtf(*Text, *RichEdit->document());
    else
        RichEdit->setPlainText(*Text);
}

void BildAusDBLaden(int BLD_ID, QImage& Bild)
{
    const std::optional<QByteArray> Bytes = GespeichertesBild(BLD_ID);
    if (!Bytes)
        return;
    // Read into a separate image, so a failed read cannot leave Bild half changed.
    QImage Neu;
    if (report::readPicture(*Bytes, Neu) == report::PictureRead::Ok)
        Bild = Neu;
}

} // namespace korv
