// Hands a prepared mail (recipients, subject, text, attachments) to the user's mail program, and
// turns the hand-off's result code into the English text that callers show.
#pragma once

#include <QString>
#include <QStringList>

class QObject;

namespace korv {

// Result codes of a hand-off; 0 is success, the others keep the numbers of the mail standard
// that callers and stored texts know.
inline constexpr int MAPI_SUCCESS_SUCCESS = 0;
inline constexpr int MAPI_USER_ABORT = 1;
inline constexpr int MAPI_E_FAILURE = 2;
inline constexpr int MAPI_E_LOGIN_FAILURE = 3;
inline constexpr int MAPI_E_INSUFFICIENT_MEMORY = 5;
inline constexpr int MAPI_E_TOO_MANY_FILES = 9;
inline constexpr int MAPI_E_TOO_MANY_RECIPIENTS = 10;
inline constexpr int MAPI_E_ATTACHMENT_NOT_FOUND = 11;
inline constexpr int MAPI_E_ATTACHMENT_OPEN_FAILURE = 12;
inline constexpr int MAPI_E_UNKNOWN_RECIPIENT = 14;
inline constexpr int MAPI_E_BAD_RECIPTYPE = 15;
inline constexpr int MAPI_E_TEXT_TOO_LARGE = 18;
inline constexpr int MAPI_E_AMBIGUOUS_RECIPIENT = 21;

// The mail program to use when KORVANTIS_MAIL_COMMAND is not set (empty: xdg-email). It is not
// read from the shared database on purpose: a value there would let anyone who can write the
// database choose what another workstation runs.
inline const QString MailProgrammBefehl;

// The value of a name=value line of a mail description ("to1", "subject", "attachment0" …);
// names compare without case, the first line with the name counts, a missing name gives "".
QString MailBeschreibungWert(const QStringList& beschreibung, const QString& name);

// Hands the mail described by the name=value lines ("to1", "to2", "subject", "body",
// "attachment0", "attachment1" … numbered without gaps) to the mail program. The program's
// windows are disabled while the mail program has it. Returns 0 when the mail program took it,
// otherwise the code of the failure; a mail program that cannot be started is also reported to
// the user ("Fehler beim Versenden der E-Mail").
int MailPerMapiSenden(QObject* besitzer, const QStringList& beschreibung);

// Sets text to the English text of a failure code; leaves it unchanged for 0 and unknown codes.
void MapiFehlertext(int code, QString& text);

} // namespace korv
