// The setup's own log: one file a day, "Log" + the ISO date + ".txt", each line the date and time,
// the time again as minutes, seconds and milliseconds in brackets, and the text. It lies in the
// setup program's folder; where that cannot be written (a package on a read-only medium), in the
// target folder once it is known, else in the user's state folder. Each line reaches the file
// when it is written (no buffer), so a crash loses none; the file stays open while its day and
// folder stay the same.
#pragma once

#include <QDateTime>
#include <QString>

namespace korv::setup {

class TSetupLog {
public:
    explicit TSetupLog(QString SetupOrdner);
    ~TSetupLog();
    TSetupLog(const TSetupLog&) = delete;
    TSetupLog& operator=(const TSetupLog&) = delete;

    // The installation's target folder: the log's place when the setup's own folder is read-only.
    void ZielordnerSetzen(const QString& Zielordner);

    // Appends a line; errors are ignored.
    void Schreiben(const QString& Text) const;

    // The folder that takes the next line.
    QString Ordner() const;

    static QString DateiName(const QDate& Tag);
    static QString Zeile(const QDateTime& Zeitpunkt, const QString& Text);

private:
    void Schliessen() const;

    QString setupOrdner_;
    QString zielordner_;
    mutable QString ordner_; // the folder decided on, empty until the next line
    mutable QString offen_;  // the file open in fd_
    mutable int fd_ = -1;
};

} // namespace korv::setup
