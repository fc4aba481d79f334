/*
 * Fills the password edits of the four cooperation areas from the settings file after the window
 * has read its settings, and writes the passwords back when the window saves. Gelesen_ links the
 * two steps: it holds the values last read or saved and is what a save compares against. One
 * changed password is enough for all four to be written.
 */
#include "shell/einstellungen/KoopPasswortTeil.h"

#include "controls/Komponenten.h"
#include "core/Meldungen.h"
#include "database/business/Koopaustausch.h"
#include "database/connection/DatConn.h"
#include "platform/dialog/DialogService.h"
#include "platform/os/IniFile.h"

#include <QFileInfo>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

QString IniPfad()
{
    QString Pfad;
    EinstellungsdateiFinden(DatConnProgrammOrdner(), Pfad);
    return Pfad;
}

QLineEdit* PasswortEdit(QWidget* Fenster, int Bereich)
{
    return qobject_cast<QLineEdit*>(WinControlNachName(TKoopPasswortTeil::ControlName(Bereich), Fenster));
}

} // namespace

QString TKoopPasswortTeil::ControlName(int Bereich)
{
    // Areas 2 to 4 write their controls with a small "koop", as their settings do.
    return Bereich == 1 ? u"E_Verleih_Koop1_Passwort"_s
                        : u"E_Verleih_koop"_s + QString::number(Bereich) + u"_Passwort"_s;
}

void TKoopPasswortTeil::NachDemLesen(QWidget* Fenster)
{
    os::IniFile Ini;
    const QString Pfad = IniPfad();
    // A missing or unreadable file gives four empty passwords and no message at this point.
    const bool Da = QFileInfo::exists(Pfad) && Ini.load(Pfad);
    for (int b = 1; b <= 4; ++b) {
        Gelesen_[std::size_t(b - 1)] = Da ? Ini.value(KoopIniSektion, KoopIniSchluessel(b, u"Passwort"_s)) : QString();
        if (QLineEdit* e = PasswortEdit(Fenster, b)) {
            e->setEchoMode(QLineEdit::Password);
            e->setText(Gelesen_[std::size_t(b - 1)]);
            // The edit is bound to no shared setting: its typing marks the window changed here.
            QObject::connect(e, &QLineEdit::textEdited, e, [this] {
                if (Bearbeitet)
                    Bearbeitet();
            });
        }
    }
}

bool TKoopPasswortTeil::NachDemSpeichern(QWidget* Fenster)
{
    // Starting from the values read, an area whose edit is not in the window keeps its password.
    std::array<QString, 4> Neu = Gelesen_;
    for (int b = 1; b <= 4; ++b)
        if (QLineEdit* e = PasswortEdit(Fenster, b))
            Neu[std::size_t(b - 1)] = e->text();
    if (Neu == Gelesen_)
        return true;
    // The other sections of the file stay as they are.
    const QString Pfad = IniPfad();
    os::IniFile Ini;
    // A missing file is no error, the save then starts from an empty Ini. A file that exists but
    // does not load ends the save, since its other sections could not be carried over.
    if (QFileInfo::exists(Pfad) && !Ini.load(Pfad)) {
        ui::DialogService::error(
            MeldungMitWerten(u"Die FTP-Passwörter konnten nicht gespeichert werden: @@ ist nicht lesbar."_s, Pfad));
        return false;
    }
    for (int b = 1; b <= 4; ++b)
        Ini.setValue(KoopIniSektion, KoopIniSchluessel(b, u"Passwort"_s), Neu[std::size_t(b - 1)]);
    if (!Ini.save(Pfad)) {
        ui::DialogService::error(
            MeldungMitWerten(u"Die FTP-Passwörter konnten nicht in @@ gespeichert werden."_s, Pfad));
        return false;
    }
    // The baseline moves only after a successful save, so a failed one still counts as a change
    // next time.
    Gelesen_ = Neu;
    return true;
}

} // namespace korv
