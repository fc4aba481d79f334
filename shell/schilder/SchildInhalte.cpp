#include "shell/schilder/SchildInhalte.h"

#include "core/Log.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "platform/report/RtfReader.h"
#include "platform/report/PictureReader.h"

#include <QImage>
#include <QStringDecoder>
#include <QTextEdit>

#include <exception>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

std::optional<QByteArray> BlobLesen(const QString& KeyFeld, const QString& BlobFeld, int ID)
{
    try {
        TSQL_Select s;
        s.AddFeld(KeyFeld);
        s.AddFeld(BlobFeld);
        s.AddWhere(KeyFeld, ID, u"="_s);
        std::unique_ptr<data::Dataset> Q = SQLNeueAbfrage();
        s.SQLausgeben(Q.get());
        Q->open();
        if (Q->eof())
            return std::nullopt;
        const data::Field* f = Q->fieldByName(BlobFeld);
        if (!f || f->isNull())
            return std::nullopt;
        return f->asBytes();
    } catch (const std::exception& e) {
        // A text or picture that cannot be read prints as none; the log keeps why.
        LogZeileSchreiben(BlobFeld + u" "_s + QString::number(ID) + u": "_s + QString::fromUtf8(e.what()), true, 1);
        return std::nullopt;
    }
}

} // namespace

std::optional<QString> GespeicherterText(int TXT_ID)
{
    const std::optional<QByteArray> b = BlobLesen(u"TXT_ID"_s, u"TXT_Text"_s, TXT_ID);
    if (!b)
        return std::nullopt;
    auto utf8 = QStringDecoder(QStringDecoder::Utf8);
    QString Text = utf8.decode(*b);
    if (utf8.hasError())
        Text = QString::fromLatin1(*b);
    return Text;
}

std::optional<QByteArray> GespeichertesBild(int BLD_ID)
{
    return BlobLesen(u"BLD_ID"_s, u"BLD_Bild"_s, BLD_ID);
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
    QImage Neu;
    if (report::readPicture(*Bytes, Neu) == report::PictureRead::Ok)
        Bild = Neu;
}

} // namespace korv
