// The dispatcher of program functions and its table.
#include "shell/ProgFuncAusfuehren.h"
#include "controls/binding/ControlBindung.h"

#include "core/Benutzer.h"
#include "core/Benutzerrechte.h"
#include "core/Log.h"
#include "core/ShellDienste.h"
#include "core/SupportMail.h"
#include "core/TextVergleich.h"
#include "database/schema/DBupdate.h"
#include "database/connection/DatConn.h"
#include "database/connection/Datensicherung.h"
#include "database/connection/Integritaet.h"
#include "database/settings/ProgrammInfo.h"
#include "database/queries/Startabfragen.h"
#include "platform/ui/DialogService.h"
#include "shell/Cockpit.h"
#include "shell/EntwicklerInfo.h"
#include "shell/LogAnsicht.h"
#include "shell/OffeneFenster.h"
#include "shell/ShellEinstellungen.h"
#include "shell/VersionsAenderungen.h"

#include <QApplication>
#include <QHash>
#include <QThread>

namespace korv {

namespace {

// Runs a program function named by chapter and topic. The topic is looked up in a fixed table; the
// row found decides whether a built-in system routine runs or a window opener that was registered
// for the topic beforehand through ProgFuncZielSetzen. Rights and, for the rights window, the
// administrator password are checked between lookup and call. ProgFuncAusfuehrbar uses the same
// lookup without running or logging anything, so both agree on which topics are known.
void Log1ProgFuncAusfuehren(const QString& t) { LogZeileSchreiben(t, true, 1); }

using PF = ProgFuncArt;

// The first matching row wins. Group names stand in lower case because the chapter is lowered
// before it is compared, and the rows of a group stay together because the lookup logs at each
// change of group. An empty group matches whatever the chapter is. A new system row also needs its
// branch in SystemAusfuehren, or it counts as done without doing anything.
const QList<TProgFuncZeile> g_tabelle = {
    // System
    {"system", "Datenbank aktualisieren", PF::System, false, {}, "a"},
    {"system", "Datenbank-Integrität", PF::System, false, {}, {}},
    {"system", "Datenbank sichern", PF::System, false, {}, {}},
    {"system", "Datenbank mit Backup wiederherstellen", PF::System, false, {}, "a"},
    {"system", "Tabellenstruktur", PF::System, false, {}, {}},
    {"system", "DB Verbindung trennen", PF::System, false, {}, {}},
    {"system", "Vergleich_FDQ_FeldRec", PF::System, false, {}, {}},
    {"system", "Hilfe", PF::System, false, {}, {}},
    {"system", "Version", PF::System, false, {}, {}},
    {"system", "Versions-Änderungen", PF::System, false, {}, {}},
    {"system", "Log-Datei an Support", PF::System, false, {}, {}},
    {"system", "Log-Datei ansehen Strg+L", PF::System, false, {}, {}},
    // Einstellungen
    {"einstellungen", "Globale Einstellungen", PF::Fenster, false, {}, {}},
    {"einstellungen", "Benutzer-Einstellungen", PF::Fenster, false, {}, {}},
    {"einstellungen", "Benutzer-Rechte", PF::Fenster, false, "FBenutzerRechte", {}},
    // Auftragswesen
    {"auftragswesen", "Debitoren-Rechnungen", PF::Fenster, true, "FDebRech", {}},
    {"auftragswesen", "Angebote", PF::Fenster, true, "F_Angebot", {}},
    {"auftragswesen", "Aufträge", PF::Fenster, true, "F_Auftrag", {}},
    {"auftragswesen", "Kasse", PF::Fenster, true, "FKasse", {}},
    // any chapter (the master data)
    {"", "Artikelgruppen", PF::Fenster, true, "F_Artikelgruppen", {}},
    {"", "Artikel", PF::Fenster, true, "F_Artikel", {}},
    {"", "Bilder", PF::Fenster, false, "FBilder", {}},
    {"", "Texte", PF::Fenster, true, "FTexte", {}},
    {"", "Kontakte", PF::Fenster, true, "Fkontakte", {}},
    {"", "Fahrzeuge", PF::Fenster, true, "FFahrzeug", {}},
    {"", "Mitarbeiter", PF::Fenster, true, "F_Mitarbeiter", {}},
    {"", "Arbeitswerte", PF::Fenster, true, "F_WerkstattAW", {}},
    {"", "Objekte", PF::Fenster, true, "F_WSobjekte", {}},
    {"", "Postleitzahlen", PF::Fenster, true, "F_Postleitzahlen", {}},
    {"", "Umsatzsteuer", PF::Fenster, true, "FUST", {}},
    {"", "Einsatzstellen", PF::Fenster, true, "Feinsatzstellen", {}},
    {"", "Mietobjekte", PF::Fenster, true, "FMietobjekt", {}},
    {"", "Mietpreislinien", PF::Fenster, true, "Fmietpreislinien", {}},
    // Verwaltung
    {"verwaltung", "Tagesgeschäft", PF::Fenster, true, "FTagesgeschaeft", {}},
    {"verwaltung", "Kontaktaufnahme", PF::Fenster, true, "Fkontakte", {}},
    {"verwaltung", "Schilder/Etiketten", PF::Fenster, false, "F_Preisschild", {}},
    {"verwaltung", "Arbeitszeit-Planung", PF::Fenster, true, "F_Zeitplanung", {}},
    {"verwaltung", "Betriebsfahrten", PF::Fenster, true, "FFahrt", {}},
    // Vermietung
    {"vermietung", "Mietauftrag", PF::Fenster, true, "Fmiethead", {}},
    {"vermietung", "Mietkalender", PF::Fenster, false, "F_Mietkalender", {}},
    {"vermietung", "Miet-Termine senden", PF::Fenster, false, {}, "a"},
    {"vermietung", "Miet-Termine der Partner", PF::Fenster, false, {}, {}},
    // Werkstatt
    {"werkstatt", "Speichenlängen", PF::Fenster, true, "F_Speichenlaenge", {}},
    {"werkstatt", "Tacho-Maßzahl", PF::Fenster, false, {}, {}},
    {"werkstatt", "Kettenlänge", PF::Fenster, false, {}, {}},
    {"werkstatt", "Kettentrieb-Kompatibilität", PF::Fenster, false, "F_KettenKomp", {}},
};

// Created at the first call, so openers can be registered at any time, even while other static
// objects are still being set up.
QHash<QString, TFensterZeigen>& ziele()
{
    static QHash<QString, TFensterZeigen> z;
    return z;
}

// Whether a system row's routine is part of the program. The help pages are not there yet, so
// "Hilfe" answers as an unknown function.
bool SystemZielVorhanden(const QString& t)
{
    return t != u"Hilfe";
}

// Compares with the topic as the table spells it, so a changed text in a system row has to be
// changed here as well.
void SystemAusfuehren(const QString& t)
{
    QString ergebnis;
    if (t == u"Datenbank aktualisieren") {
        Log1ProgFuncAusfuehren(QStringLiteral("ProgFunc_Ausfuehren 3.1"));
        Shell().OffeneFensterSchliessen(false);
        Log1ProgFuncAusfuehren(QStringLiteral("ProgFunc_Ausfuehren 3.2"));
        DatenbankAktualisieren(DBupdateModusBenutzer, true, ergebnis);
        return;
    }
    Log1ProgFuncAusfuehren(QStringLiteral("ProgFunc_Ausfuehren 4"));
    if (t == u"Datenbank-Integrität") {
        DatenbankIntegritaetPruefen(ergebnis);
        StatusbarTextSetzen(ergebnis, 3);
    } else if (t == u"Datenbank sichern") {
        DatenbankKopieSichern(true, false, ergebnis);
        StatusbarTextSetzen(ergebnis, 3);
    } else if (t == u"Datenbank mit Backup wiederherstellen") {
        DatenbankAusSicherungWiederherstellen(ergebnis);
        StatusbarTextSetzen(ergebnis, 3);
    } else if (t == u"Tabellenstruktur") {
        // The text is a keyword here: MeldungAusgeben answers it with the dictionary buttons
        // instead of showing it.
        TF_info::Fensterzeigen(QStringLiteral("Tabellenstruktur"), QString(), -1, -1, nullptr);
    } else if (t == u"DB Verbindung trennen") {
        DatenbankVerbindungTrennen();
    } else if (t == u"Vergleich_FDQ_FeldRec") {
        Vergleich_FDQ_FeldRec();
    } else if (t == u"Version") {
        ui::DialogService::information(ProgrammInfoText());
    } else if (t == u"Versions-Änderungen") {
        TF_VersionsAenderungen::Fensterzeigen(false);
    } else if (t == u"Log-Datei an Support") {
        LogDateiAnSupportSenden(true);
    } else if (t == u"Log-Datei ansehen Strg+L") {
        LogDateiZeigen();
    }
}

// The administrator password before the rights window; false when it is wrong or not given.
// Asked in developer mode as well: that mode is a setting any user can make, not a right.
bool AdminPasswortAbfragen()
{
    const auto eingabe = ui::DialogService::password(QStringLiteral("Caption"),
                                                     QStringLiteral("Bitte geben Sie das Passwort ein"));
    return AdminPasswortPruefen(eingabe.value_or(QString()), QStringLiteral("Admin"));
}

// Looks at once, then up to 31 more times, sleeping ProgFuncWartePauseMs before each further look;
// nullptr when the window has not appeared by then. The sleep blocks the calling thread, so
// processEvents is what lets a queued creation of the window go on. Other pending events are
// handled there too, so callers must expect state to change during the wait.
QWidget* FensterAbwarten(const QString& name)
{
    QWidget* w = OffenesFenster(name);
    for (int i = 0; !w && i < 31; ++i) {
        QThread::msleep(static_cast<unsigned long>(ProgFuncWartePauseMs));
        QApplication::processEvents();
        w = OffenesFenster(name);
    }
    return w;
}

} // namespace

const QList<TProgFuncZeile>& ProgFuncTabelle()
{
    return g_tabelle;
}

// A later call for the same topic replaces the opener, and an empty function removes it, so the
// map never holds an empty one. The topic has to be spelled as in the table, since the dispatcher
// reads the map with the row's text.
void ProgFuncZielSetzen(const QString& Thema, TFensterZeigen Zeigen)
{
    if (Zeigen)
        ziele().insert(Thema, std::move(Zeigen));
    else
        ziele().remove(Thema);
}

// Looks only at the registered openers and takes the topic literally, with no bracket cut off;
// system rows are judged by ZielVorhanden instead.
bool ProgFuncZielVorhanden(const QString& Thema)
{
    return ziele().contains(Thema);
}

namespace {

// Cuts at the first "(": in "Mietauftrag (Vermietung)" it stands at index 12, which leaves 12
// characters, and dropping the blank leaves the 11 of the topic. A text without a bracket comes
// back unchanged, trailing blanks included.
QString ThemaOhneKlammer(const QString& Thema)
{
    QString thema = Thema;
    const int klammer = thema.indexOf(u'(');
    if (klammer >= 0) {
        // "Mietauftrag (Vermietung)", as the recent list writes it, must still find "Mietauftrag":
        // the blanks before the "(" go with it.
        thema.truncate(klammer);
        // The test for empty comes first because back() must not be called on an empty string, as
        // a topic starting with "(" would leave.
        while (!thema.isEmpty() && thema.back() == u' ')
            thema.chop(1);
    }
    return thema;
}

// The dispatcher's row for chapter and topic, in dispatch order; nullptr when none matches.
const TProgFuncZeile* ProgFuncZeileSuchen(const QString& Kapitel, const QString& Thema, bool MitLog)
{
    // Only the chapter is trimmed and lowered; the topic must match the table in upper and lower
    // case.
    const QString kapitel = Kapitel.trimmed().toLower();
    const QString thema = ThemaOhneKlammer(Thema);
    if (MitLog)
        Log1ProgFuncAusfuehren(QStringLiteral("ProgFunc_Ausfuehren 3"));
    bool werkstattBetreten = false;
    // "-" is no group's name, so the first row already counts as a change of group.
    QString letzteGruppe = QStringLiteral("-");
    for (const TProgFuncZeile& z : g_tabelle) {
        // Stands before the chapter test, so passing a group is logged even when its rows are
        // skipped: "verwaltung" with "Kontaktaufnahme" logs 3, 5 and 6 before the row is found.
        if (MitLog && z.Gruppe != letzteGruppe) {
            letzteGruppe = z.Gruppe;
            if (z.Gruppe == u"einstellungen")
                Log1ProgFuncAusfuehren(QStringLiteral("ProgFunc_Ausfuehren 5"));
            else if (z.Gruppe == u"auftragswesen")
                Log1ProgFuncAusfuehren(QStringLiteral("ProgFunc_Ausfuehren 6"));
        }
        // Chapter "vermietung" with "Kontakte" finds the row of the empty group, while "werkstatt"
        // with "Kasse" finds nothing, because that row belongs to "auftragswesen".
        const bool betreten = z.Gruppe.isEmpty() || kapitel.isEmpty() || kapitel == z.Gruppe;
        if (!betreten)
            continue;
        if (z.Gruppe == u"werkstatt")
            werkstattBetreten = true;
        if (z.Thema == thema)
            return &z;
    }
    // Reached only without a match, so an unknown topic in chapter "werkstatt" logs 3, 5, 6 and 5
    // again.
    if (MitLog && werkstattBetreten)
        Log1ProgFuncAusfuehren(QStringLiteral("ProgFunc_Ausfuehren 5"));
    return nullptr;
}

// System rows have their routines built in, window rows depend on a registered opener.
bool ZielVorhanden(const TProgFuncZeile& z)
{
    return z.Art == ProgFuncArt::System ? SystemZielVorhanden(z.Thema) : ziele().contains(z.Thema);
}

} // namespace

// Rights are not asked here: a topic the user may not run still gives true, and the refusal comes
// in ProgFunc_Ausfuehren.
bool ProgFuncAusfuehrbar(const QString& Kapitel, const QString& Thema)
{
    if (TextGleich(Thema, QStringLiteral("cockpit")))
        return true;
    const TProgFuncZeile* z = ProgFuncZeileSuchen(Kapitel, Thema, false);
    return z && ZielVorhanden(*z);
}

// False means that the topic is unknown or has no target. True means that the call was dealt with,
// which includes a refused right, a failed password check and an opener whose exception was
// reported.
bool ProgFunc_Ausfuehren(const QString& Kapitel, const QString& Thema, QWidget** Form,
                         bool FormZurueckgeben, bool FormImHintergrund)
{
    // Cleared first, so the caller finds nullptr on every path that delivers no window.
    if (Form)
        *Form = nullptr;
    Log1ProgFuncAusfuehren(QStringLiteral("ProgFunc_Ausfuehren 1"));

    // The cockpit has no row in the table and is handled before the lookup; calling it again
    // toggles its visibility.
    if (TextGleich(Thema, QStringLiteral("cockpit"))) {
        TFcockpit* c = TFcockpit::ErzeugenWennNoetig();
        CockpitSichtbarSetzen(!c->isVisible());
        return true;
    }

    Log1ProgFuncAusfuehren(QStringLiteral("ProgFunc_Ausfuehren 2"));
    const TProgFuncZeile* zeile = ProgFuncZeileSuchen(Kapitel, Thema, true);
    if (!zeile)
        return false;
    const TProgFuncZeile& z = *zeile;
    // A topic whose routine is not part of this program yet answers as an unknown one.
    if (!ZielVorhanden(z))
        return false;

    // Rows with an empty right skip the check, which also keeps at(0) off an empty string.
    if (!z.Recht.isEmpty() && !Benutzerrechte_OK(z.Thema, z.Recht.at(0), false))
        return true;
    if (z.Art == ProgFuncArt::System) {
        SystemAusfuehren(z.Thema);
        return true;
    }
    // Tests the row's topic, not the caller's text, so a spelling with a bracket behind it asks
    // for the password too.
    if (z.Thema == u"Benutzer-Rechte" && !AdminPasswortAbfragen())
        return true;
    // A window that cannot be made (a table its database lacks, a connection gone) is reported
    // like any other error; the program goes on with the windows it has.
    try {
        // ZielVorhanden has confirmed the entry, so value() does not fall back to an empty
        // function. The opener gets true only if the row allows the background and the caller
        // wants it.
        ziele().value(z.Thema)(z.Hintergrund && FormImHintergrund);
    } catch (const std::exception& e) {
        FehlerBerichten(QStringLiteral("ProgFunc_Ausfuehren ") + z.Thema, FehlerOrt::Routine, e);
        return true;
    }
    // Rows without a window name, such as "Globale Einstellungen", leave *Form at nullptr even
    // though their opener ran.
    if (FormZurueckgeben && !z.Fenstername.isEmpty() && Form)
        *Form = FensterAbwarten(z.Fenstername);
    return true;
}

} // namespace korv
