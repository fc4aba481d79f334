#include "core/Log.h"

#include "core/Datum.h"
#include "core/Pfade.h"
#include "core/TextVergleich.h"
#include "core/Zahlformat.h"
#include "platform/os/Shell.h"
#include "platform/ui/DialogService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <cstdlib>

namespace korv {

namespace {

// The log holds statements with customers' data and who did what: it is the user's alone. No server
// or other program of ours reads it (the support mail attaches it as the user).
constexpr QFileDevice::Permissions privat = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions offen = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
    | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

QDateTime jetzt()
{
    return LogUhr ? LogUhr() : QDateTime::currentDateTime();
}

QString datumText(const QDate& d)
{
    return d.toString(ProzessFormat.KurzesDatumsformat);
}

QString zeitText(const QTime& t)
{
    const QChar sep = ProzessFormat.Zeittrenner;
    return t.toString(QStringLiteral("hh")) + sep + t.toString(QStringLiteral("mm")) + sep
        + t.toString(QStringLiteral("ss"));
}

// The gap since the previous line as "n:ss:zzz": minutes below the hour, so a gap of an hour and
// more shows only its remainder, as a clock would.
QString abstandText(double tage)
{
    const long long ms = std::llabs(std::llround(tage * 86400000.0));
    const QChar sep = ProzessFormat.Zeittrenner;
    return QString::number((ms / 60000) % 60) + sep + QStringLiteral("%1").arg((ms / 1000) % 60, 2, 10, QChar(u'0'))
        + sep + QStringLiteral("%1").arg(ms % 1000, 3, 10, QChar(u'0'));
}

} // namespace

QString LogZeileBilden(const QString& text, bool mitZeit, quint16 level, const QDateTime& zeit)
{
    QString zeile = QStringLiteral("GLL: ") + QString::number(GlobalLogLevel) + QStringLiteral("  LBL: ")
        + QString::number(level) + QStringLiteral("   ");
    if (mitZeit)
        zeile += datumText(zeit.date()) + u' ' + zeitText(zeit.time()) + QStringLiteral("  (")
            + abstandText(DatumZeitZuZeitwert(zeit) - LetzteLogZeit) + QStringLiteral(") ");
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
    // A date format with "/" would otherwise reach into sub-folders.
    QString datum = datumText(jetzt().date());
    datum.replace(u'/', u'-');
    return ordnerTeil + QStringLiteral("/Log") + datum + QStringLiteral(".txt");
}

void LogZeileSchreiben(const QString& text, bool mitZeit, quint16 level, const QString& ordner)
{
    if (!(GlobalLogLevel == 0 || level == 0 || level >= GlobalLogLevel))
        return;
    try {
        const QString datei = LogDateiName(ordner);
        if (TextLeer(datei))
            return;
        QFile f(datei);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append, privat))
            return;
        // A file of an earlier version, written readable by everyone, is closed now.
        if (f.permissions() & offen)
            f.setPermissions(privat);
        const QByteArray zeile = (LogZeileBilden(text, mitZeit, level, jetzt()) + QStringLiteral("\r\n")).toUtf8();
        const bool geschrieben = f.write(zeile) == zeile.size() && f.flush();
        f.close();
        if (!geschrieben)
            return;
        LetzteLogZeit = DatumZeitZuZeitwert(jetzt());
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
