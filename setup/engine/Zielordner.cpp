/*
 * Judges a folder picked for the installation and words the messages for a refusal. The checks
 * share no state, so the caller decides their order. Some only look at the path, the free space or
 * the owner, while the write test and the rename test try the real operation on disk. For a folder
 * that does not exist yet, the owner check and the write test use its nearest existing parent.
 */
#include "setup/engine/Zielordner.h"

#include "platform/os/FileSystem.h"
#include "setup/engine/SetupPaket.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace korv::setup {

namespace {

// The first user account of the system's user list; below it are system accounts.
constexpr uid_t ErsterBenutzer = 1000;

bool unter(const QString& Pfad, const QString& Ordner)
{
    // The added "/" keeps "/usrdata" from counting as part of "/usr", while "/usr" itself and
    // "/usr/share" do count.
    return Pfad == Ordner || Pfad.startsWith(Ordner + u'/');
}

} // namespace

QString StandardZielordner()
{
    return QDir::cleanPath(QDir::homePath()) + QStringLiteral("/Korvantis");
}

QChar VerbotenesZeichen(const QString& Ordner)
{
    static const QString verboten = QStringLiteral(":*?\"<>");
    QChar letztes;
    // There is no early exit, so the last hit wins: "/a:b*c" gives "*". The "/" is not in the list
    // because whole paths are passed in.
    for (QChar c : Ordner)
        if (verboten.contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7f)
            letztes = c;
    return letztes;
}

QString ZielordnerAblehnung(const QString& Ordner)
{
    if (!Ordner.startsWith(u'/'))
        return QStringLiteral("Der Pfad des Installationsverzeichnisses muss vollständig angegeben werden und mit \"/\" "
                              "beginnen !");
    const qint64 frei = os::availableBytes(Ordner);
    // Must come before the size check, which would also catch zero and negative results and give a
    // different reason.
    if (frei <= 0)
        return QStringLiteral("das Laufwerk ist ungültig");
    if (frei < MindestPlatzBytes)
        return QStringLiteral("Der Platz auf dem Datenträger reicht für die Installation leider nicht aus!");
    const QChar zeichen = VerbotenesZeichen(Ordner);
    if (!zeichen.isNull())
        return QStringLiteral("Das Zeichen  ") + zeichen + QStringLiteral("  darf in Verzeichnisnamen nicht verwendet werden !");
    return {};
}

QString OrdnerNichtErstelltMeldung(const QString& Ordner)
{
    return QStringLiteral("Das Verzeichnis konnte nicht erstellt werden .       ") + QStringLiteral("Ist das Laufwerk  ")
           + os::mountPointOf(Ordner)
           + QStringLiteral("  evtl. schreibgeschützt , z.B. weil es ein CD-ROM-Laufwerk ist ?  ")
           + QStringLiteral(" Versuchen Sie es noch einmal");
}

bool SystemOrdner(const QString& Ordner)
{
    if (!Ordner.startsWith(u'/'))
        return false;
    // The comparison below is by text, so ".." must be resolved first: "/home/../usr" becomes
    // "/usr".
    const QString pfad = QDir::cleanPath(Ordner);
    static const QStringList system = {
        QStringLiteral("/usr"), QStringLiteral("/opt"),  QStringLiteral("/bin"),  QStringLiteral("/sbin"),
        QStringLiteral("/lib"), QStringLiteral("/lib64"), QStringLiteral("/etc"), QStringLiteral("/var"),
        QStringLiteral("/boot"),
    };
    for (const QString& s : system)
        if (unter(pfad, s))
            return true;
    struct stat st {};
    const QString vorhanden = os::nearestExistingPath(pfad);
    if (::stat(QFile::encodeName(vorhanden).constData(), &st) != 0)
        return false;
    // For a process of user 1000, a folder of uid 0 counts as a system folder, one of uid 1001
    // does not. A process running as root gets false here for root's folders, but the list above
    // still applies to it.
    return st.st_uid != ::geteuid() && st.st_uid < ErsterBenutzer;
}

QString SystemOrdnerFrage(const QString& Ordner, const QString& BisherigerOrdner)
{
    QString text = QStringLiteral("Der Ordner ") + Ordner
                   + QStringLiteral(" ist keine gute Wahl, da dort -was für den Betrieb von Korvantis notwendig ist- oft "
                                    "keine Dateien geschrieben/geändert werden können.");
    // The previous folder is offered only if it is not a system folder itself; otherwise keeping
    // it would lead to the same problem.
    if (!BisherigerOrdner.trimmed().isEmpty() && !SystemOrdner(BisherigerOrdner))
        text += QStringLiteral("\rMöchten Sie das bisherige Verzeichnis ") + BisherigerOrdner + QStringLiteral(" beibehalten?");
    else
        text += QStringLiteral("\rWir empfehlen, ein anderes Verzeichnis zu wählen.");
    return text;
}

bool SchreibtestOrdner(const QString& Ordner)
{
    const QString ordner = QDir::cleanPath(Ordner);
    if (QFileInfo(ordner).isDir()) {
        const QString pfad = ordner + QStringLiteral("/InstTest");
        {
            // The inner block closes the file, and so flushes it, before the existence check.
            QFile datei(pfad);
            if (datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
                datei.write("1234");
        }
        return QFileInfo::exists(pfad);
    }
    // A folder still to be made is made in its nearest existing parent: the test is there, and
    // leaves nothing behind in a folder that is not the installation's.
    const QString eltern = os::nearestExistingPath(ordner);
    // The nearest existing path can be a plain file, in which nothing can be created.
    if (eltern.isEmpty() || !QFileInfo(eltern).isDir())
        return false;
    QFile probe(eltern + QStringLiteral("/.KorvantisInstTest"));
    const bool geschrieben = probe.open(QIODevice::WriteOnly | QIODevice::Truncate) && probe.write("1234") == 4;
    probe.close();
    // Runs after a failed write too, so that no partial trial file stays behind.
    probe.remove();
    return geschrieben;
}

QString SchreibtestMeldung(const QString& Ordner)
{
    return QStringLiteral("Leider können Sie im Verzeichnis\r") + Ordner + QStringLiteral("\r")
           + QStringLiteral("keine Dateien anlegen. Ihnen fehlen die Schreibrechte. Bitte melden Sie sich als "
                            "Administrator an.")
           + QStringLiteral("\r") + QStringLiteral("Bitte wählen Sie ein anderes Verzeichnis.");
}

bool DateiAenderbar(const QString& Ordner, QString& DateiName)
{
    DateiName.clear();
    const QDir dir(Ordner);
    // Sorted by name, so that the choice among several settings files does not depend on the order
    // in which the file system lists them.
    const QStringList treffer = dir.entryList({QStringLiteral("K*.ini")}, QDir::Files | QDir::Hidden | QDir::System,
                                              QDir::Name);
    if (treffer.isEmpty())
        return true;
    DateiName = treffer.first();
    const QByteArray alt = QFile::encodeName(dir.filePath(DateiName));
    const QByteArray neu = alt + "temp";
    // The trial name must not take another file's place.
    struct stat st {};
    // lstat also sees a dangling link, which stat would miss and rename would silently replace.
    if (::lstat(neu.constData(), &st) == 0)
        return false;
    // Renaming needs write access to the folder rather than to the file. DateiName stays set on
    // this return, for the refusal message.
    if (::rename(alt.constData(), neu.constData()) != 0)
        return false;
    return ::rename(neu.constData(), alt.constData()) == 0;
}

QString NichtAenderbarMeldung(const QString& Ordner, const QString& DateiName)
{
    QString text = QStringLiteral("Im Ordner ") + Ordner + QStringLiteral(" sind bereits Dateien (z.B. ") + DateiName
                   + QStringLiteral(") enthalten die (mit Ihren Rechten) nicht änderbar sind. ");
    // The main program's presence tells an existing installation, where an administrator can go
    // on, from other files, where a new folder is the way out.
    if (QFileInfo::exists(QDir::cleanPath(Ordner) + u'/' + HauptprogrammName))
        text += QStringLiteral("Da in dem gewählten Ordner offensichtlich bereits Korvantis installiert ist, ")
                + QStringLiteral("sollten Sie sich als Administrator anmelden um die Installation durchführen zu können. ");
    else
        text += QStringLiteral("Bitte erstellen Sie einen neuen (leeren ) Ordner, in dem Sie Korvantis installieren können.");
    return text;
}

} // namespace korv::setup
