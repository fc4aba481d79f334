// Today's log file handed to the mail program for the maker's support, and the shared error
// report that logs a caught exception and offers that mail at once.
#pragma once

#include <QString>

#include <exception>
#include <functional>

class QObject;

namespace korv::data {
class DatasetModel;
} // namespace korv::data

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
// The same for the exception itself. A database error that says the file may be damaged is
// logged and always shown as that, never with the support mail: the maker cannot mend a file,
// the integrity check or the backup the message names can.
void FehlerBerichten(const QString& ort, FehlerOrt art, const std::exception& e, bool nurLogWennAus = false);

// When `e` is a database error that says the file may be damaged: logs it with `ort` and shows it
// (a message already shown within the last minute is not shown again: after such a finding the
// engine may fail every call, and each keystroke would bring it anew; the status bar says it
// then), and answers true. Any other exception: false, nothing done.
bool DatenbankSchadenMelden(const QString& ort, const std::exception& e);

// A list's failed fetch of more rows (the model keeps what it read and tells of it): reported by
// FehlerBerichten once the view's work is done (queued on `Kontext`); `Ort` names the list then.
void NachladefehlerBerichten(data::DatasetModel* Modell, QObject* Kontext, std::function<QString()> Ort);

// Runs work the user started (a click, a key, a scroll) so that no exception leaves it into the
// window system, which cannot pass one on (the program would abort): one that comes is reported
// by FehlerBerichten and the work ends there; the window stays as it is.
template <class Arbeit>
void OhneAbbruch(const QString& ort, Arbeit&& arbeit)
{
    try {
        arbeit();
    } catch (const std::exception& e) {
        FehlerBerichten(ort, FehlerOrt::Routine, e);
    }
}

} // namespace korv
