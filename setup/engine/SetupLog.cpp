/*
 * Appends timestamped lines to a daily log file and picks the folder that holds it. Each write
 * works out the current path from the chosen folder and the day, and opens a new descriptor only
 * when that path differs from the open one. The folder choice is cached until a new target folder
 * is set; the cached members are mutable so that logging works on a const object.
 */
#include "setup/engine/SetupLog.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korv::setup {

namespace {

bool beschreibbarerOrdner(const QString& Ordner)
{
    if (Ordner.isEmpty())
        return false;
    const QByteArray pfad = QFile::encodeName(Ordner);
    struct stat st {};
    // access also reports a read-only file system, which the permission bits alone would not show.
    return ::stat(pfad.constData(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(pfad.constData(), W_OK) == 0;
}

// $XDG_STATE_HOME/Korvantis, else ~/.local/state/Korvantis.
QString zustandsOrdner()
{
    QString basis = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset, empty or relative value fails this test and gives way to the home folder.
    if (!basis.startsWith(u'/'))
        basis = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(basis) + QStringLiteral("/Korvantis");
}

} // namespace

TSetupLog::TSetupLog(QString SetupOrdner)
    : setupOrdner_(std::move(SetupOrdner))
{
}

TSetupLog::~TSetupLog()
{
    Schliessen();
}

void TSetupLog::Schliessen() const
{
    if (fd_ >= 0)
        ::close(fd_);
    // Resetting both makes a second call harmless and forces the next line to open its file again.
    fd_ = -1;
    offen_.clear();
}

void TSetupLog::ZielordnerSetzen(const QString& Zielordner)
{
    zielordner_ = Zielordner;
    // Only the choice is dropped; the open file is closed by the next line if its path changes.
    ordner_.clear();
}

QString TSetupLog::Ordner() const
{
    if (ordner_.isEmpty()) {
        if (beschreibbarerOrdner(setupOrdner_))
            ordner_ = QDir::cleanPath(setupOrdner_);
        else if (beschreibbarerOrdner(zielordner_))
            ordner_ = QDir::cleanPath(zielordner_);
        else
            ordner_ = zustandsOrdner();
    }
    return ordner_;
}

QString TSetupLog::DateiName(const QDate& Tag)
{
    return QStringLiteral("Log") + Tag.toString(Qt::ISODate) + QStringLiteral(".txt");
}

QString TSetupLog::Zeile(const QDateTime& Zeitpunkt, const QString& Text)
{
    const QTime t = Zeitpunkt.time();
    // At 14:05:09.042 this gives "5:09:042": only the minutes go without a leading zero.
    const QString kurz = QStringLiteral("%1:%2:%3")
                             .arg(t.minute())
                             .arg(t.second(), 2, 10, QLatin1Char('0'))
                             .arg(t.msec(), 3, 10, QLatin1Char('0'));
    return Zeitpunkt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QStringLiteral("  (") + kurz
           + QStringLiteral(") ") + Text;
}

void TSetupLog::Schreiben(const QString& Text) const
{
    const QDateTime jetzt = QDateTime::currentDateTime();
    const QString pfad = Ordner() + u'/' + DateiName(jetzt.date());
    if (pfad != offen_) {
        Schliessen();
        if (!QDir().mkpath(Ordner()))
            return;
        // The log names the user's folders and files: readable by its owner only.
        fd_ = ::open(QFile::encodeName(pfad).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0)
            return;
        offen_ = pfad;
    }
    const QByteArray zeile = Zeile(jetzt, Text).toUtf8() + '\n';
    qsizetype geschrieben = 0;
    // write may take only part of the line, so the loop goes on from the first byte not yet
    // written.
    while (geschrieben < zeile.size()) {
        const ssize_t n = ::write(fd_, zeile.constData() + geschrieben, size_t(zeile.size() - geschrieben));
        if (n <= 0) {
            // Next time the file is opened afresh (a removed or full file).
            Schliessen();
            return;
        }
        geschrieben += n;
    }
}

} // namespace korv::setup
