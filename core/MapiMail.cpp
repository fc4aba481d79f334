/*
 * Turns a list of name=value lines into a mail::Message, passes it to mail::handOff and folds the
 * outcome into one of the MAPI_ codes. MailPerMapiSenden reads each part of the mail through
 * MailBeschreibungWert, blocks the program's windows during the hand-off and takes its return
 * value from ErgebnisCode. A caller can pass that number to MapiFehlertext for a text to show. No
 * state is kept here between calls; the command comes from MailProgrammBefehl.
 */
#include "core/MapiMail.h"

#include "core/ShellDienste.h"
#include "platform/dialog/DialogService.h"
#include "platform/mail/MailHandOff.h"

namespace korv {

namespace {

// The outcome decides first; only CommandFailed leaves the first switch by its break, and then the
// command's exit code picks the result. An exit code without a case of its own becomes
// MAPI_E_FAILURE.
int ErgebnisCode(const mail::Result& r)
{
    switch (r.outcome) {
    case mail::Outcome::HandedOff:
        return MAPI_SUCCESS_SUCCESS;
    case mail::Outcome::CommandNotStarted:
        return MAPI_E_LOGIN_FAILURE;
    case mail::Outcome::AttachmentMissing:
        return MAPI_E_ATTACHMENT_NOT_FOUND;
    case mail::Outcome::AttachmentUnreadable:
        return MAPI_E_ATTACHMENT_OPEN_FAILURE;
    case mail::Outcome::CommandFailed:
        break;
    }
    switch (r.exitCode) {
    case mail::ExitFileMissing:
        return MAPI_E_ATTACHMENT_NOT_FOUND;
    case mail::ExitNoPermission:
        return MAPI_E_ATTACHMENT_OPEN_FAILURE;
    case mail::ExitToolMissing:
        return MAPI_E_LOGIN_FAILURE;
    default:
        return MAPI_E_FAILURE;
    }
}

} // namespace

QString MailBeschreibungWert(const QStringList& beschreibung, const QString& name)
{
    for (const QString& zeile : beschreibung) {
        // The first '=' ends the name, so "subject=a=b" yields "a=b". Neither side is trimmed: a
        // line "to1 =x" is not found as "to1".
        const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
        if (gleich < 0)
            continue;
        if (QStringView(zeile).left(gleich).compare(name, Qt::CaseInsensitive) == 0)
            return zeile.mid(gleich + 1);
    }
    return {};
}

int MailPerMapiSenden(QObject* besitzer, const QStringList& beschreibung)
{
    Q_UNUSED(besitzer);
    mail::Message mail;
    for (const char* name : {"to1", "to2"}) {
        const QString adresse = MailBeschreibungWert(beschreibung, QLatin1String(name));
        if (!adresse.isEmpty())
            mail.recipients << adresse;
    }
    // An absent line and an empty value both read as "", and either ends the numbering: with
    // attachment0 and attachment2 only the first is attached.
    for (int nr = 0;; ++nr) {
        const QString pfad = MailBeschreibungWert(beschreibung, QStringLiteral("attachment%1").arg(nr));
        if (pfad.isEmpty())
            break;
        mail.attachments << pfad;
    }
    mail.subject = MailBeschreibungWert(beschreibung, QStringLiteral("subject"));
    mail.body = MailBeschreibungWert(beschreibung, QStringLiteral("body"));

    // Declared outside the block so that the result outlives the lock handle, which is dropped
    // before the message below opens and waits for the user's answer.
    mail::Result ergebnis;
    {
        // The program's windows take no input while the mail program has the mail.
        const std::shared_ptr<void> gesperrt = Shell().FensterSperren();
        ergebnis = mail::handOff(mail, MailProgrammBefehl);
    }
    // Other failures reach the caller only as a code, among them a missing tool told by the exit
    // code, which shares MAPI_E_LOGIN_FAILURE with this case.
    if (ergebnis.outcome == mail::Outcome::CommandNotStarted)
        ui::DialogService::information(QStringLiteral("Fehler beim Versenden der E-Mail"));
    return ErgebnisCode(ergebnis);
}

void MapiFehlertext(int code, QString& text)
{
    switch (code) {
    case MAPI_USER_ABORT:
        text = QStringLiteral("The user canceled one of the dialog boxes!");
        break;
    case MAPI_E_FAILURE:
        text = QStringLiteral("One or more unspecified errors occurred!");
        break;
    case MAPI_E_LOGIN_FAILURE:
        text = QStringLiteral("There was no default logon, and the user failed to log on successfully when the "
                              "logon dialog box was displayed!");
        break;
    case MAPI_E_INSUFFICIENT_MEMORY:
        text = QStringLiteral("There was insufficient memory to proceed!");
        break;
    case MAPI_E_TOO_MANY_FILES:
        text = QStringLiteral("There were too many file attachments!");
        break;
    case MAPI_E_TOO_MANY_RECIPIENTS:
        text = QStringLiteral("There were too many recipients!");
        break;
    case MAPI_E_ATTACHMENT_NOT_FOUND:
        text = QStringLiteral("The specified attachment was not found!");
        break;
    case MAPI_E_ATTACHMENT_OPEN_FAILURE:
        text = QStringLiteral("The specified attachment could not be open!");
        break;
    case MAPI_E_UNKNOWN_RECIPIENT:
        text = QStringLiteral("A recipient did not appear in the address list!");
        break;
    case MAPI_E_BAD_RECIPTYPE:
        text = QStringLiteral("The type of a recipient was not MAPI_TO, MAPI_CC, or MAPI_BCC!");
        break;
    case MAPI_E_TEXT_TOO_LARGE:
        text = QStringLiteral("The text in the message was too large to sent!");
        break;
    case MAPI_E_AMBIGUOUS_RECIPIENT:
        text = QStringLiteral("A recipient matched more than one of the recipient descriptor structures and "
                              "MAPI_DIALOG was not set!");
        break;
    // The caller's text stays as it was, so a caller that shows it for such codes has to set it
    // beforehand.
    default:
        break;
    }
}

} // namespace korv
