/*
 * Joins the German explanation with Firebird's message once for what() and once for message(), and
 * gives back the fitting text for whatever exception a caller caught.
 */
#include "platform/data/DbError.h"

namespace korv::data {

namespace {
QString joined(const QString& text, const QString& fb)
{
    if (fb.isEmpty())
        return text;
    if (text.isEmpty())
        return fb;
    return text + "\n" + fb;
}
} // namespace

// The text is joined twice because the base class is built before full_; what() then holds it as
// UTF-8, which errorMessage relies on.
DbError::DbError(const QString& text, const QString& firebirdMessage, const QString& sqlState, long gdsCode,
                 bool damaged)
    : std::runtime_error(joined(text, firebirdMessage).toStdString())
    , text_(text)
    , fbMessage_(firebirdMessage)
    , sqlState_(sqlState)
    , gdsCode_(gdsCode)
    , damaged_(damaged)
    , full_(joined(text, firebirdMessage))
{
}

QString damageAdvice()
{
    return QStringLiteral("Bitte lassen Sie die Integrität der Datenbank-Datei prüfen und reparieren "
                          "(Firebird: gfix -validate -full) oder stellen Sie die Datenbank aus der letzten Sicherung "
                          "wieder her.");
}

QString errorMessage(const std::exception& e)
{
    if (const auto* d = dynamic_cast<const DbError*>(&e))
        return d->message();
    return QString::fromUtf8(e.what());
}

} // namespace korv::data
