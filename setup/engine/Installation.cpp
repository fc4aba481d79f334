#include "setup/engine/Installation.h"

#include "platform/os/FileCopy.h"
#include "platform/os/FileSystem.h"
#include "setup/engine/Dateiliste.h"
#include "setup/engine/SetupPaket.h"
#include "setup/engine/Verknuepfungen.h"
#include "setup/engine/Zielordner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <sys/stat.h>

namespace korv::setup {

namespace {

const QString RechteFehler = QStringLiteral("Beim Einstellen der Ordnerberechtigungen ist folgender Fehler aufgetreten:\r");

bool istOrdner(const QString& Pfad)
{
    struct stat st {};
    return ::stat(QFile::encodeName(Pfad).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

QString dateiName(const QString& Pfad)
{
    return QFileInfo(Pfad).fileName();
}

// The names of the files (and links to files) in a folder, hidden ones included, in name order;
// read from the folder's entries without asking each file.
QStringList DateienIn(const QString& Ordner)
{
    QStringList namen;
    DIR* d = ::opendir(QFile::encodeName(Ordner).constData());
    if (!d)
        return namen;
    while (const dirent* e = ::readdir(d)) {
        unsigned char typ = e->d_type;
        if (typ == DT_UNKNOWN || typ == DT_LNK) {
            struct stat st {};
            typ = ::fstatat(::dirfd(d), e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if (typ == DT_REG)
            namen << QFile::decodeName(e->d_name);
    }
    ::closedir(d);
    namen.sort();
    return namen;
}

} // namespace

TInstallation::TInstallation(TInstallationsAuftrag Auftrag, TSetupRueckmeldung& Rueckmeldung, TSetupLog& Log)
    : auftrag_(std::move(Auftrag))
    , rueckmeldung_(Rueckmeldung)
    , log_(Log)
{
}

bool TInstallation::DateiVorhanden(const QString& Pfad) const
{
    // A dangling link still occupies the name: it counts as there.
    struct stat st {};
    const bool da = ::lstat(QFile::encodeName(Pfad).constData(), &st) == 0;
    log_.Schreiben((da ? QStringLiteral("Datei ist vorhanden: ") : QStringLiteral("Datei ist nicht vorhanden: ")) + Pfad);
    return da;
}

TInstallationsErgebnis TInstallation::InstallationDurchfuehren()
{
    ergebnis_ = {};
    alleErsetzen_ = false;
    quelleFehlt_ = false;
    kopieFehlgeschlagen_ = false;
    rueckmeldung_.Fortschritt(3);
    const QString eingabe = auftrag_.Zielordner.trimmed();
    // A relative path would depend on the folder the setup was started from: refused even when
    // such a folder exists there.
    if (!eingabe.startsWith(u'/')) {
        rueckmeldung_.Meldung(ZielordnerAblehnung(eingabe));
        return ergebnis_;
    }
    ziel_ = QDir::cleanPath(eingabe);
    ergebnis_.Zielordner = ziel_;
    log_.ZielordnerSetzen(ziel_);
    rechteMeldungen_ = !DateiVorhanden(ziel_ + u'/' + HauptprogrammName);
    art_ = InstallationsArtErmitteln(ziel_);
    ergebnis_.Art = art_;

    if (!istOrdner(ziel_)) {
        const QString ablehnung = ZielordnerAblehnung(ziel_);
        if (!ablehnung.isEmpty()) {
            rueckmeldung_.Meldung(ablehnung);
            return ergebnis_;
        }
        rueckmeldung_.Fortschritt(3);
        const QString vorhanden = os::nearestExistingPath(ziel_);
        if (!QDir().mkpath(ziel_) || !istOrdner(ziel_)) {
            rueckmeldung_.Meldung(OrdnerNichtErstelltMeldung(ziel_));
            return ergebnis_;
        }
        // Folders made on the way to the target are the installation's too: a parent that others
        // may write would let them move the installation aside.
        for (QString o = QFileInfo(ziel_).path(); o.size() > vorhanden.size() && o.startsWith(vorhanden);
             o = QFileInfo(o).path())
            OrdnerRechteSetzen(o, art_);
        OrdnerberechtigungenSetzen(ziel_);
        rueckmeldung_.Fortschritt(3);
        rueckmeldung_.Fortschritt(3);
    } else {
        OrdnerberechtigungenSetzen(ziel_);
    }
    DateienInstallieren();
    rueckmeldung_.Fortschritt(3);
    VerknuepfungenErstellen();
    rueckmeldung_.Fortschritt(3);
    ergebnis_.Installiert = true;
    return ergebnis_;
}

void TInstallation::OrdnerberechtigungenSetzen(const QString& Ordner)
{
    // An update of an existing installation keeps quiet about rights: they were set before, and
    // files of other members of a sharing group cannot be changed by this user.
    if (!istOrdner(Ordner)) {
        if (rechteMeldungen_)
            rueckmeldung_.Meldung(RechteFehler + QStringLiteral("Verzeichnis \"") + Ordner + QStringLiteral("\" nicht gefunden!"));
        return;
    }
    const QString fehler = OrdnerRechteSetzen(Ordner, art_);
    if (!fehler.isEmpty() && rechteMeldungen_)
        rueckmeldung_.Meldung(RechteFehler + QStringLiteral("Fehler beim Setzen der Berechtigung auf  \"") + Ordner
                              + QStringLiteral("\" !") + QStringLiteral("\r")
                              + QStringLiteral("Wahrscheinlich fehlt Ihnen die Berechtigung zum Ändern\rTrotzdem kann "
                                               "Korvantis unter bestimmten Benutzern funktionieren"));
}

void TInstallation::DateienInstallieren()
{
    if (ziel_.isEmpty())
        ziel_ = QDir::cleanPath(auftrag_.Zielordner.trimmed());
    const QList<TInstallDatei> liste = DateilisteErstellen(auftrag_.NurUpdate);
    ergebnis_.ServerVorgesehen = !auftrag_.NurUpdate && auftrag_.ClientServer;
    UnterordnerKopieren();
    const QString paket = QDir::cleanPath(auftrag_.PaketOrdner);
    for (const TInstallDatei& d : liste) {
        const QString quelle = paket + u'/' + d.Name;
        const QString ziel = ziel_ + u'/' + d.Name;
        if (!DateiVorhanden(ziel)) {
            DateiKopieren(quelle, ziel);
            continue;
        }
        // The workstation's settings file holds what this workstation alone knows (the way to
        // its database, the exchange's passwords): an existing one is never replaced.
        if (d.Name == IniDateiName) {
            rueckmeldung_.Kopiert(IniDateiName + QStringLiteral(" ist vorhanden und bleibt unverändert (die Einstellungen "
                                                                "dieses Arbeitsplatzes)."));
            continue;
        }
        if (!alleErsetzen_) {
            const TAntwort antwort = rueckmeldung_.Frage(QStringLiteral("Soll die vorhandene Datei  ") + d.Name
                                                             + QStringLiteral("  ersetzt werden ? ") + QStringLiteral("\r")
                                                             + DateiErklaerung(d.Name),
                                                         {TAntwort::Ja, TAntwort::Nein, TAntwort::JaAlle}, TAntwort::Nein);
            if (antwort == TAntwort::JaAlle)
                alleErsetzen_ = true;
            else if (antwort != TAntwort::Ja)
                continue;
        }
        DateiKopieren(quelle, ziel);
    }
    rueckmeldung_.FortschrittSetzen(100);
    if (kopieFehlgeschlagen_)
        rueckmeldung_.Meldung(QStringLiteral("Dateien konnten nicht vollständig kopiert werden.\rEs fehlen:\r")
                              + ergebnis_.Fehlend.join(u'\r'));
    else if (quelleFehlt_)
        rueckmeldung_.Meldung(QStringLiteral("Dateien konnten nicht vollständig kopiert werden.\rDas Programm kann aber idR "
                                             "trotzdem ausgeführt werden."));
    ergebnis_.ProgrammVorhanden = QFileInfo(ziel_ + u'/' + HauptprogrammName).isFile();
}

void TInstallation::UnterordnerKopieren()
{
    const QString paket = QDir::cleanPath(auftrag_.PaketOrdner);
    for (const QString& unter : PaketUnterordner) {
        const QString ziel = ziel_ + u'/' + unter;
        if (!istOrdner(ziel)) {
            QDir().mkdir(ziel);
            // The new folder is the installation's like its parent; an existing one was set
            // before.
            OrdnerRechteSetzen(ziel, art_);
        }
        // The files as the folder lists them: their existence needs no test of its own.
        const QString quelle = paket + u'/' + unter;
        for (const QString& datei : DateienIn(quelle)) {
            Schritt();
            Kopieren(quelle + u'/' + datei, ziel + u'/' + datei);
        }
    }
}

bool TInstallation::DateiKopieren(const QString& Quelle, const QString& Ziel)
{
    Schritt();
    if (!DateiVorhanden(Quelle)) {
        rueckmeldung_.Meldung(Quelle + QStringLiteral("  nicht gefunden !"));
        quelleFehlt_ = true;
        Fehlt(Ziel);
        return false;
    }
    return Kopieren(Quelle, Ziel);
}

void TInstallation::Fehlt(const QString& Ziel)
{
    const QString name = Ziel.startsWith(ziel_ + u'/') ? Ziel.mid(ziel_.size() + 1) : Ziel;
    if (!ergebnis_.Fehlend.contains(name))
        ergebnis_.Fehlend << name;
}

void TInstallation::Schritt()
{
    rueckmeldung_.Fortschritt(3);
    // The window stays alive; asking for its events after every small file would cost more than
    // the copy itself.
    if (!ereignisUhr_.isValid() || ereignisUhr_.hasExpired(20)) {
        QCoreApplication::processEvents();
        ereignisUhr_.start();
    }
}

bool TInstallation::Kopieren(const QString& Quelle, const QString& Ziel)
{
    const QString name = dateiName(Ziel);
    const bool datenbank = name.endsWith(QLatin1String(".fdb"), Qt::CaseInsensitive);
    const bool client = name == ClientBibliothekName && dateiName(Quelle) == ClientBibliothekName;
    // The listed files' targets were tested (and logged) just before; this test guards the
    // database whatever the caller asked, and the copy below never replaces one either.
    struct stat st {};
    if ((datenbank || client) && ::lstat(QFile::encodeName(Ziel).constData(), &st) == 0) {
        // A database is never overwritten, whatever was answered before: it holds the shop's data.
        if (datenbank) {
            rueckmeldung_.Meldung(QStringLiteral("Vorsichtshalber wird die Datenbank \r") + Quelle + QStringLiteral("\r")
                                  + QStringLiteral("NICHT auf das Zielsystem kopiert, denn dort ist bereits die Datenbank ")
                                  + QStringLiteral("\r") + Ziel + QStringLiteral("\r") + QStringLiteral(" vorhanden. ")
                                  + QStringLiteral("\r") + QStringLiteral("\r")
                                  + QStringLiteral("Falls Sie die bestehende Datenbank wirklich überschreiben und damit ")
                                  + QStringLiteral("\r")
                                  + QStringLiteral("unwiederbringlich alle Daten darin verlieren möchten, ")
                                  + QStringLiteral("\r") + QStringLiteral("löschen (oder benennen sie um) Sie sie bitte \"per Hand\" ")
                                  + QStringLiteral("\r") + QStringLiteral("und wiederholen den Update-Vorgang."));
            return false;
        }
        if (client) {
            const TAntwort antwort = rueckmeldung_.Frage(
                QStringLiteral("Sie möchten die Firebird Client-Bibliothek \r") + Quelle + QStringLiteral("\r")
                    + QStringLiteral("auf das Zielsystem kopieren, obwohl sie dort bereits vorhanden ist. ")
                    + QStringLiteral("\r") + QStringLiteral("Das ist normalerweise ok, in seltenen Fällen kann es jedoch sein,")
                    + QStringLiteral("\r") + QStringLiteral("dass es sich um eine andere Version handelt und diese ")
                    + QStringLiteral("\r")
                    + QStringLiteral("dann nicht mehr optimal mit dem Firebird Datenbankserver kooperiert. ")
                    + QStringLiteral("\r") + QStringLiteral("\r")
                    + QStringLiteral("Möchten Sie die Datei trotzdem auf das Zielsystem kopieren?"),
                {TAntwort::Ja, TAntwort::Abbrechen}, TAntwort::Abbrechen);
            if (antwort != TAntwort::Ja)
                return false;
        }
    }
    const os::CopyModes modi{DateiModus(name, false, art_), DateiModus(name, true, art_)};
    const QString fehler =
        os::copyFileReplacing(Quelle, Ziel, modi, art_.Gemeinsam ? std::optional<gid_t>(art_.Gruppe) : std::nullopt,
                              datenbank ? os::ExistingFile::Keep : os::ExistingFile::Replace);
    if (!fehler.isEmpty()) {
        // The reason tells a full disk from a missing right.
        rueckmeldung_.Meldung(QStringLiteral("Kopieren von  ") + Quelle + QStringLiteral("  nicht erfolgreich") + QStringLiteral("\r")
                              + QStringLiteral("(") + fehler + QStringLiteral(")"));
        kopieFehlgeschlagen_ = true;
        // A file of that name from before stays as it was, but it is not the package's.
        Fehlt(Ziel);
        return false;
    }
    rueckmeldung_.Kopiert(Quelle + QStringLiteral(" kopiert."));
    return true;
}

void TInstallation::VerknuepfungenErstellen()
{
    if (auftrag_.DesktopIcon) {
        const QString fehler = DesktopIconErstellen(ziel_);
        if (!fehler.isEmpty())
            rueckmeldung_.Meldung(fehler);
    }
    if (auftrag_.StartmenueEintrag) {
        const QString fehler = StartmenueEintragErstellen(ziel_, art_.Gemeinsam);
        if (!fehler.isEmpty())
            rueckmeldung_.Meldung(fehler);
    }
}

} // namespace korv::setup
