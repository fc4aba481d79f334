// Today's log file handed to the mail program for the maker's support, and the shared error
// report that logs a caught exception and offers that mail at once.
#pragma once

#include <QString>

namespace korv {

// The setting that makes the error report offer the support mail.
inline const QString SchluesselAutoFehlerLogMail = QStringLiteral("Basis_AutoFehlerLogMail");

// Hands today's log file to the mail program with the prepared subject and body; ausCockpit
// tells whether the user chose it (true) or a caught exception led here (false).
void LogDateiAnSupportSenden(bool ausCockpit);

// The body of that mail.
QString SupportMailText(bool ausCockpit);

// How the error report names where the exception was caught.
enum class FehlerOrt {
    Routine, // a routine's name: "<name> Exception: \r\n<message>"
    Schritt, // a step text: "<step>  Exception: \r\n<message>"
};

// Logs the exception with a time stamp and, when "Basis_AutoFehlerLogMail" is on, offers the
// support mail (OK / Abbrechen); otherwise shows the error, or with nurLogWennAus only logs it.
void FehlerBerichten(const QString& ort, FehlerOrt art, const QString& meldung, bool nurLogWennAus = false);

} // namespace korv
