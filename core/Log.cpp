#include "core/Log.h"
#include "core/Programm.h"

#include "core/Datum.h"
#include "core/Pfade.h"
#include "core/TextVergleich.h"
#include "core/Zahlformat.h"
#include "platform/os/Shell.h"
#include "platform/dialog/DialogService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include <sys/stat.h>

namespace korv {

namespace {

// The log holds statements with customers' data and who did what: it is the user's alone. No server
// or other program of ours reads it (the support mail attaches it as the user).
constexpr QFileDevice::Permissions privat = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions offen = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
    | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

QDateTime jetzt()
{
    return Programm().Log.LogUhr ? Programm().Log.LogUhr() : QDateTime::currentDateTime();
}

QString datumText(const QDate& d)
{
    return d.toString(Programm().Formate.ProzessFormat.KurzesDatumsformat);
}

QString zeitText(const QTime& t)
{
    const QChar sep = Programm().Formate.ProzessFormat.Zeittrenner;
    return t.toString(QStringLiteral("hh")) + sep + t.toString(QStringLiteral("mm")) + sep
        + t.toString(QStringLiteral("ss"));
}

// The date as the log file's name holds it.
QString DateiDatum(const QDate& tag)
{
    // A date format with "/" would otherwise reach into sub-folders.
    QString datum = datumText(tag);
    datum.replace(u'/', u'-');
    return datum;
}

// The gap since the previous line as "n:ss:zzz": minutes below the hour, so a gap of an hour and
// more shows only its remainder, as a clock would.
QString abstandText(double tage)
{
    const long long ms = std::llabs(std::llround(tage * 86400000.0));
    const QChar sep = Programm().Formate.ProzessFormat.Zeittrenner;
    return QString::number((ms / 60000) % 60) + sep + QStringLiteral("%1").arg((ms / 1000) % 60, 2, 10, QChar(u'0'))
        + sep + QStringLiteral("%1").arg(ms % 1000, 3, 10, QChar(u'0'));
}

} // namespace

QString LogZeileBilden(const QString& text, bool mitZeit, quint16 level, const QDateTime& zeit)
{
    QString zeile = QStringLiteral("GLL: ") + QString::number(Programm().Log.GlobalLogLevel) + QStringLiteral("  LBL: ")
        + QString::number(level) + QStringLiteral("   ");
    if (mitZeit)
        zeile += datumText(zeit.date()) + u' ' + zeitText(zeit.time()) + QStringLiteral("  (")
            + abstandText(DatumZeitZuZeitwert(zeit) - Programm().Log.LetzteLogZeit) + QStringLiteral(") ");
    return zeile + text;
}

QString LogOrdner()
{
    if (TextLeer(DatenOrdnerLokal))
        return ProgrammOrdner() + QStringLiteral("Log");
    return OhneEndBackslash(DatenOrdnerLokal) + QStringLiteral("/Log");
}

QString LogDateiName(const QString& ordner)
{
    QString ordnerTeil = TextLeer(ordner) ? LogOrdner() : OhneEndBackslash(ordner);
    if (!ordnerTeil.isEmpty() && !QFileInfo(ordnerTeil).isDir() && QDir().mkpath(ordnerTeil))
        QFile::setPermissions(ordnerTeil, privat | QFileDevice::ExeOwner);
    // A folder that cannot be made (no rights, a file in the way) falls back to an existing
    // "Log" folder beside the program, which is not created here.
    if (ordnerTeil.isEmpty() || !QFileInfo(ordnerTeil).isDir())
        ordnerTeil = ProgrammOrdner() + QStringLiteral("Log");
    if (!QFileInfo(ordnerTeil).isDir())
        return {};
    return ordnerTeil + QStringLiteral("/Log") + DateiDatum(jetzt().date()) + QStringLiteral(".txt");
}

namespace {

// The file the previous line went to, kept open so that a line costs one write. It is let go
// when the day or the folder changes, and when the name no longer leads to the open file (removed,
// or replaced by another process of the program): the next line then opens the file anew, as a
// line of its own would. Opened for appending, so lines of several processes still interleave.
struct OffeneLogDatei {
    std::mutex sperre;
    // The folder as asked for: the caller's, or the local data folder's (empty before it is known).
    QString ordner;
    QString datenOrdner;
    QString datum;
    QString pfad;
    QFile datei;
    dev_t geraet = 0;
    ino_t knoten = 0;

    void schliessen()
    {
        datei.close();
        pfad.clear();
    }

    // Whether the open file is still the one its name leads to.
    bool nochDa() const
    {
        struct stat st {};
        return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 && st.st_dev == geraet && st.st_ino == knoten;
    }

    bool oeffnen(const QString& name)
    {
        datei.setFileName(name);
        // Unbuffered: a line reaches the file with one write, whole, at its end.
        if (!datei.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered, privat))
            return false;
        struct stat st {};
        if (::fstat(datei.handle(), &st) != 0) {
            datei.close();
            return false;
        }
        // A file of an earlier version, written readable by everyone, is closed now.
        if (datei.permissions() & offen)
            datei.setPermissions(privat);
        geraet = st.st_dev;
        knoten = st.st_ino;
        pfad = name;
        return true;
    }
};

OffeneLogDatei& Offen()
{
    static OffeneLogDatei* offeneDatei = new OffeneLogDatei; // never destroyed: lines may come during exit
    return *offeneDatei;
}

} // namespace

void LogZeileSchreiben(const QString& text, bool mitZeit, quint16 level, const QString& ordner)
{
    if (!(Programm().Log.GlobalLogLevel == 0 || level == 0 || level >= Programm().Log.GlobalLogLevel))
        return;
    try {
        OffeneLogDatei& d = Offen();
        const std::lock_guard<std::mutex> lock(d.sperre);
        // One clock reading per line: each costs a look at the time zone.
        const QDateTime zeit = jetzt();
        const QString datum = DateiDatum(zeit.date());
        if (d.datei.isOpen()
            && (d.ordner != ordner || d.datenOrdner != DatenOrdnerLokal || d.datum != datum || !d.nochDa()))
            d.schliessen();
        if (!d.datei.isOpen()) {
            const QString datei = LogDateiName(ordner);
            if (TextLeer(datei) || !d.oeffnen(datei))
                return;
            d.ordner = ordner;
            d.datenOrdner = DatenOrdnerLokal;
            d.datum = datum;
        }
        const QByteArray zeile = (LogZeileBilden(text, mitZeit, level, zeit) + QStringLiteral("\r\n")).toUtf8();
        if (d.datei.write(zeile) != zeile.size()) {
            // A full disk or a lost folder: the next line tries afresh.
            d.schliessen();
            return;
        }
        Programm().Log.LetzteLogZeit = DatumZeitZuZeitwert(zeit);
    } catch (...) {
        // Logging never stops the program.
    }
}

void LogFehlerSchreiben(const QString& text, bool mitZeit)
{
    LogZeileSchreiben(QStringLiteral("# ") + text, mitZeit, 3, QString());
}

void LogDateiAnsehen()
{
    const QString datei = LogDateiName(QString());
    if (!datei.isEmpty() && QFileInfo(datei).isFile())
        os::openFileOrUrl(datei);
    else
        ui::DialogService::information(QStringLiteral("Datei existiert nicht: ") + datei);
}

} // namespace korv
