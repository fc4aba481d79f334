// The daily log: one plain text file per day in the folder "Log" of the local data folder, a line
// per call, filtered by the user's log level. Writing it never stops the program.
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

namespace korv {

// The log level, the moment of the previous line and the log's clock are Programm().Log.

// The workstation's local data folder, set by the connection set-up; the log folder lies in it.
inline QString DatenOrdnerLokal;

// Appends "GLL: <GlobalLogLevel>  LBL: <level>   [<date> <time>  (<n:ss:zzz>) ]<text>" when the
// level passes the filter (dates and times in the process-wide format, ProzessFormat): GlobalLogLevel 0, level 0, or level >= GlobalLogLevel. An empty or
// blank folder selects today's default file; otherwise the file lies directly in that folder.
void LogZeileSchreiben(const QString& text, bool mitZeit, quint16 level, const QString& ordner = {});
// "# " + text at level 3 into the default file.
void LogFehlerSchreiben(const QString& text, bool mitZeit);

// The log folder: the local data folder + "/Log"; before the local data folder is known, the
// folder "Log" beside the program.
QString LogOrdner();
// Today's log file "Log<date>.txt", its folder created when missing; empty when no folder for it
// can be had.
QString LogDateiName(const QString& ordner = {});
// Opens today's log file in the desktop's viewer, or says that it does not exist.
void LogDateiAnsehen();

// The line as LogZeileSchreiben writes it (without line end), for the given clock reading.
QString LogZeileBilden(const QString& text, bool mitZeit, quint16 level, const QDateTime& jetzt);

} // namespace korv
