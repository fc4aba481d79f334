// The main program's start-up sequence.
#include "shell/Startablauf.h"
#include "core/Programm.h"
#include "controls/FensterRegister.h"

#include "core/Benutzer.h"
#include "core/Benutzerrechte.h"
#include "core/Datenfelder.h"
#include "controls/Fenster.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/Pfade.h"
#include "core/TextVergleich.h"
#include "core/ProgFuncs.h"
#include "core/Versionen.h"
#include "database/connection/DBLib.h"
#include "database/connection/Datensicherung.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "database/settings/EinstellungsSpeicher.h"
#include "database/connection/Integritaet.h"
#include "controls/fenster/Layouts.h"
#include "database/settings/PrioFarben.h"
#include "database/settings/ProgrammInfo.h"
#include "database/connection/UpdatePruefung.h"
#include "database/queries/Startabfragen.h"
#include "database/schema/DBupdate.h"
#include "database/schema/Konvertierung.h"
#include "platform/report/CodePage.h"
#include "platform/ui/DialogService.h"
#include "shell/BeendenSignale.h"
#include "shell/Cockpit.h"
#include "shell/FensterPlatz.h"
#include "shell/Rahmen.h"
#include "shell/ShellEinstellungen.h"
#include "shell/Startbild.h"

#include <QApplication>
#include <QProcess>
#include <QLabel>
#include <QProgressBar>
#include <QSaveFile>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>
#include <unistd.h>

namespace korv {

namespace {

void LogStartablauf(const QString& t, quint16 level = 3) { LogZeileSchreiben(t, true, level); }

void Schritt(const QString& t)
{
    if (TFStartbild* s = FensterRegister::Offen<TFStartbild>())
        s->Schritt(t);
}

QByteArray Cp1252(const QString& t)
{
    QByteArray b;
    for (QChar c : t) {
        unsigned char byte = '?';
        report::toCp1252(c, byte);
        b.append(char(byte));
    }
    return b;
}

// A start whose engine did not answer within the limit: the database counts as damaged.
int DatenbankAntwortetNicht(int GrenzeMs)
{
    const QString text = DatenbankBeschaedigtText(VerbindungsDaten.DatenbankDatei, GrundKeineAntwort(GrenzeMs));
    LogFehlerSchreiben(QStringLiteral("Datenbank antwortet nicht"), true);
    ui::DialogService::error(text);
    return StartDatenbankBeschaedigt;
}

// Runs on the watchdog's thread when an engine call has not come back even after it was
// cancelled: the thread that shows windows is stuck inside the engine, so a new process of the
// program shows the message, and this one ends at once (its engine cannot be shut down in order).
[[noreturn]] void HaengendeDatenbankBeenden(int GrenzeMs)
{
    const QString text = DatenbankBeschaedigtText(VerbindungsDaten.DatenbankDatei, GrundKeineAntwort(GrenzeMs));
    LogFehlerSchreiben(QStringLiteral("Datenbank antwortet nicht, Programm beendet"), true);
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {QString::fromLatin1(MeldungArgument), text});
    ::_exit(StartDatenbankBeschaedigt);
}

// True (and the reason logged) when a stop signal arrived: the start-up then ends at once.
bool Beendet(int& Code)
{
    const int signal = BeendenSignal();
    if (signal == 0)
        return false;
    LogZeileSchreiben(QStringLiteral("Start beendet durch Signal ") + QString::number(signal), true, 1);
    Code = 128 + signal;
    return true;
}

} // namespace

bool KorvVersManSchreiben(const QString& ProgrammOrdner, const QString& Firmenname, const QString& Version)
{
    const QString titel = RahmenTitel(Firmenname);
    const QString name = titel.mid(QStringLiteral("Korvantis - ").size());
    QSaveFile f(MitEndBackslash(ProgrammOrdner) + KorvVersManDatei);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(QByteArray("\r\n\r\n") + Cp1252(name) + "\r\n" + Cp1252(Version) + "\r\n");
    return f.commit();
}

QString FirmennameAusDatenbank(std::optional<bool> TabelleVorhanden)
{
    try {
        return FirmennameLesen(TabelleVorhanden);
    } catch (const std::exception& e) {
        LogFehlerSchreiben(QStringLiteral("Firmenname lesen: ") + QString::fromUtf8(e.what()), true);
        return {};
    }
}

TStartablauf::~TStartablauf()
{
    Freigeben();
}

void TStartablauf::Freigeben()
{
    delete FensterRegister::Offen<TFStartbild>();
    delete FensterRegister::Offen<TFcockpit>();
    delete FensterRegister::Offen<TFrahmen>();
    DatenbankPruefungBeenden();
    // Before the connection goes: the file is thawed by the program that froze it.
    HintergrundPruefungBeenden();
    DBLibFreigeben();
    // The file the embedded engine had open, closed in order after the loop ended (or after a
    // measured start that stopped once connected).
    const QString datei = (schleifeBeendet_ || angehalten_) ? OffeneEmbeddedDatei() : QString();
    const QString lokal = DatenOrdnerLokal;
    DatConnFreigeben();
    if (!datei.isEmpty())
        DatenbankSauberGeschlossen(datei, lokal);
    schleifeBeendet_ = false;
}

int TStartablauf::Starten(QApplication& App, const DatConnStart& Verbindung)
{
    int code = StartOk;
    Einrichten(App, Verbindung);
    StartbildZeigen();
    RahmenErzeugen();
    if ((code = VerbindungEinrichten(Verbindung)) != StartOk)
        return code;
    SpeicherErzeugen();
    if ((code = Verbinden()) != StartOk || angehalten_)
        return code;
    // The global settings read before the schema check also give the priority colours after it,
    // unless the check changed them.
    const TGlobaleEinstellungenLesung EineLesung;
    if ((code = DatenbankStandLesen()) != StartOk)
        return code;
    if ((code = DatenbankPruefen()) != StartOk)
        return code;
    {
        // No engine call of the reading steps and the cockpit's may hang the start on a damaged page.
        const TStartZeitgrenze grenze;
        if ((code = EinstellungenLesen(grenze)) != StartOk)
            return code;
        if ((code = CockpitErzeugen(grenze)) != StartOk)
            return code;
    }
    return BenutzerPruefen();
}

// The application, its dialogs and signal handlers, and the check of the database file, which
// starts at once.
void TStartablauf::Einrichten(QApplication& App, const DatConnStart& Verbindung)
{
    QApplication::setApplicationName(QStringLiteral("Korvantis"));
    // No display name: the window system would append it to every title, and the main window's
    // title already begins with the program's name.
    ui::loadGermanTranslations(&App);
    FensterPlatzUeberwachen(App);
    ui::installWidgetDialogs();
    Programm().Start.DatenbankOhneSchema = false;
    angehalten_ = false;
    schemaGeaendert_ = false;
    // A stop signal during the start (a logout while a question is open) ends the start in order.
    BeendenSignaleEinrichten();
    // The time limits of the engine calls wait while the user is asked something.
    ui::DialogService::setAskingHook(ZeitgrenzenWaehrendFrage);
    // The check of the database file that the settings file names runs in a process of its own
    // while the start does its own work, from the first moment on; connecting waits for its verdict.
    DatenbankPruefungStarten(Verbindung);
}

void TStartablauf::StartbildZeigen()
{
    auto* splash = new TFStartbild();
    splash->PB->setRange(0, 25);
    splash->PB->setValue(0);
    splash->Lprogress->setText(QStringLiteral("Initialisierung"));
    Programm().Start.StartbildProtokoll = QStringList{QStringLiteral("Initialisierung")};
    splash->show();
    splash->repaint();
    QApplication::processEvents();
}

void TStartablauf::RahmenErzeugen()
{
    LogStartablauf(QStringLiteral("Vor Erstellung Controlbar"));
    Schritt(QStringLiteral("Controlbar..."));
    auto* rahmen = new TFrahmen();
    rahmen->MitUpdatePruefung = MitUpdatePruefung;
    LogStartablauf(QStringLiteral("Nach Erstellung Controlbar FRahmen"));
}

// The connection's set-up from the settings file; a fatal problem ends the start.
int TStartablauf::VerbindungEinrichten(const DatConnStart& Verbindung)
{
    Schritt(QStringLiteral("DB-Verbindung..."));
    LogStartablauf(QStringLiteral("Vor Erstellung DatConn"));
    DatConnErzeugen(Verbindung);
    Schritt(QStringLiteral("Info..."));
    LogStartablauf(QStringLiteral("Nach Erstellung DatConn"));
    int code = StartOk;
    if (Beendet(code))
        return code;
    if (!VerbindungsDaten.IniDatenAusreichend) {
        ui::DialogService::information(QStringLiteral("Nicht ausreichende Ini-Daten"), QStringLiteral(" "));
        return StartIniDatenUnzureichend;
    }
    // The set-up may have chosen another file (or a server) than the settings file named ahead.
    DatenbankPruefungStarten();
    return StartOk;
}

// The database library, the data dictionary, the program functions and the setting bindings.
void TStartablauf::SpeicherErzeugen()
{
    Schritt(QStringLiteral("DB-Library..."));
    DBLibErzeugen();
    Schritt(QStringLiteral("Feldrecords erzeugen"));
    FeldRecordsErzeugen();
    Schritt(QStringLiteral("Prog-Func-Records erzeugen"));
    ProgFuncRecordsErzeugen();
    Schritt(QStringLiteral("Glob-Conf-Records erzeugen"));
    GlobConfRecordsErzeugen();
}

int TStartablauf::Verbinden()
{
    LogStartablauf(QStringLiteral("Vor MitDB_Verbinden"));
    const bool verbunden = MitDB_Verbinden();
    // The database client installs handlers of its own when it connects.
    BeendenSignaleEinrichten();
    int code = StartOk;
    if (Beendet(code))
        return code;
    if (!verbunden)
        return StartKeineVerbindung;
    // For measuring the start: it stops here.
    angehalten_ = NachVerbindungAnhalten;
    return StartOk;
}

// The information file for the version manager, and the global settings, which the copy made
// before an upgrade reads (its folder, whether to ask first). The database may still be in an
// earlier layout here: these reads find its columns under their earlier names.
int TStartablauf::DatenbankStandLesen()
{
    // No engine call may hang the start on a damaged page.
    const TStartZeitgrenze grenze;
    // The settings table is looked up once; the company name for the version manager needs the
    // same answer (only a failed lookup is tried again there).
    std::optional<bool> TabelleVorhanden;
    try {
        TabelleVorhanden = EinstellungstabelleVorhanden();
        Programm().Start.DatenbankOhneSchema = !*TabelleVorhanden;
    } catch (const std::exception& e) {
        LogFehlerSchreiben(QStringLiteral("Tabellen prüfen: ") + QString::fromUtf8(e.what()), true);
    }
    if (!KorvVersManSchreiben(DatConnProgrammOrdner(), FirmennameAusDatenbank(TabelleVorhanden), ProgrammVersion()))
        LogFehlerSchreiben(QStringLiteral("Datei ") + KorvVersManDatei + QStringLiteral(" nicht geschrieben"), true);
    LogStartablauf(QStringLiteral("Nach MitDB_Verbinden"));
    EinstellungsSpeicherEinsetzen();
    if (!Programm().Start.DatenbankOhneSchema)
        GlobaleConfigsLesen();
    if (grenze.Abgelaufen())
        return DatenbankAntwortetNicht(grenze.GrenzeMs());
    return StartOk;
}

// Before the first window shows anything of the database: a database newer than the program, a
// damaged one or one whose upgrade the user declined ends the start; an older one is copied and
// upgraded now (the upgrade is work, not a hanging engine: the start's time limit does not count it).
int TStartablauf::DatenbankPruefen()
{
    Schritt(QStringLiteral("Datenbank prüfen..."));
    QString ergebnis;
    DatenbankBeimStartPruefen(ergebnis);
    int code = StartOk;
    if (Beendet(code))
        return code;
    if (TextGleich(ergebnis, QStringLiteral("-1"))) {
        ui::DialogService::information(ProgrammZuAltMeldung());
        return StartDatenbankNeuer;
    }
    if (ergebnis == DBupdateDatenbankBeschaedigt)
        return StartDatenbankBeschaedigt;
    if (ergebnis == DBupdateNichtDurchgefuehrt) {
        LogFehlerSchreiben(QStringLiteral("Datenbank nicht aktualisiert, Programm beendet"), true);
        ui::DialogService::error(MeldungDatenbankNichtAktualisiert);
        return StartDatenbankNichtAktualisiert;
    }
    // Any other answer but that of equal versions: the upgrade ran, whether or not it completed.
    schemaGeaendert_ = ergebnis.isEmpty();
    if (schemaGeaendert_) {
        try {
            Programm().Start.DatenbankOhneSchema = !EinstellungstabelleVorhanden();
        } catch (const std::exception& e) {
            LogFehlerSchreiben(QStringLiteral("Tabellen prüfen: ") + QString::fromUtf8(e.what()), true);
        }
    }
    return StartOk;
}

// Tool buttons, global and user settings: the database now has this program's layout (or the
// user was told that its upgrade failed) and is read as such.
int TStartablauf::EinstellungenLesen(const TStartZeitgrenze& grenze)
{
    Schritt(QStringLiteral("Tool-Buttons lesen"));
    FensterRegister::Offen<TFrahmen>()->ToolButtonsEinlesen();

    Schritt(QStringLiteral("Globale Einstellungen lesen"));
    LogStartablauf(QStringLiteral("Vor Configs/Einstellungen lesen"));
    if (!Programm().Start.DatenbankOhneSchema) {
        if (schemaGeaendert_)
            GlobaleConfigsLesen();
        PrioFarbenLesen();
    }
    if (grenze.Abgelaufen())
        return DatenbankAntwortetNicht(grenze.GrenzeMs());
    Schritt(QStringLiteral("Benutzer-Einstellungen User"));
    if (!Programm().Start.DatenbankOhneSchema)
        AlleConfigsLesen(false);
    int code = StartOk;
    if (Beendet(code))
        return code;
    if (grenze.Abgelaufen())
        return DatenbankAntwortetNicht(grenze.GrenzeMs());
    return StartOk;
}

// The cockpit reads the user's rights only from a database that has its schema.
int TStartablauf::CockpitErzeugen(const TStartZeitgrenze& grenze)
{
    Schritt(QStringLiteral("Cockpit..."));
    LogStartablauf(QStringLiteral("Nach Configs/Einstellungen lesen"));
    if (Programm().Start.DatenbankOhneSchema)
        Programm().Rechte.UserRightsListe.clear();
    new TFcockpit();
    if (grenze.Abgelaufen())
        return DatenbankAntwortetNicht(grenze.GrenzeMs());
    delete FensterRegister::Offen<TFStartbild>();
    return StartOk;
}

// A database without settings has no list of approved users, so everybody is approved.
int TStartablauf::BenutzerPruefen()
{
    int code = StartOk;
    if (!Programm().Start.DatenbankOhneSchema && !BenutzerGenehmigt()) {
        const QString frage = MeldungMitWerten(
            QStringLiteral("Der User  @@  ist (\"Globale Einstellungen\") nicht genehmigt worden. Möchten Sie sich durch "
                           "Eingabe des Administrator-Passwortes trotzdem anmelden?"),
            WindowsUserName(0));
        if (ui::DialogService::ask(frage, ui::DialogButton::Yes | ui::DialogButton::Cancel, ui::DialogKind::Warning)
            != ui::DialogButton::Yes) {
            if (Beendet(code))
                return code;
            LogFehlerSchreiben(QStringLiteral("User nicht genehmigt"), true);
            return StartNichtGenehmigt;
        }
        const auto passwort = ui::DialogService::password(
            QStringLiteral("Bitte geben Sie das bisherige Administrator-Passwort ein."), QString());
        if (Beendet(code))
            return code;
        if (!AdminPasswortPruefen(passwort.value_or(QString()), QStringLiteral("Admin"))) {
            LogFehlerSchreiben(QStringLiteral("Passwort falsch"), true);
            return StartNichtGenehmigt;
        }
    }
    if (Beendet(code))
        return code;
    return StartOk;
}

void TStartablauf::RahmenZeigen(QApplication& App)
{
    (void)App;
    LogStartablauf(QStringLiteral("Kurz Vor Application.run"));
    TFrahmen* rahmen = FensterRegister::Offen<TFrahmen>();
    rahmen->show();
    rahmen->raise();
    rahmen->activateWindow();
    LogStartablauf(QStringLiteral("Application.MainForm: ") + rahmen->objectName(), 1);
    LogStartablauf(QStringLiteral("Direkt Vor Application.run"));
}

int TStartablauf::Ausfuehren(QApplication& App)
{
    BeendenSignaleEinrichten();
    // A stop signal that came during the start would be lost once the loop begins.
    if (const int signal = BeendenSignal())
        return 128 + signal;
    RahmenZeigen(App);
    QApplication::setQuitOnLastWindowClosed(false);
    TFrahmen* rahmen = FensterRegister::Offen<TFrahmen>();
    QObject::connect(rahmen, &QObject::destroyed, &App, [] { QApplication::quit(); });
    rahmen->setAttribute(Qt::WA_DeleteOnClose);
    // After an unclean close every table is checked beside the user's work, from the first turn
    // of the loop on.
    QTimer::singleShot(0, &App, [] { HintergrundPruefungStarten(); });
    const int code = App.exec();
    schleifeBeendet_ = true;
    return code;
}

int TStartablauf::BisCockpitAusfuehren(QApplication& App)
{
    RahmenZeigen(App);
    // Queued after the first display's checks.
    QTimer::singleShot(0, &App, [] { QApplication::exit(CockpitSichtbar() ? 0 : 5); });
    const int code = App.exec();
    schleifeBeendet_ = true;
    return code;
}

bool MeldungZeigen()
{
    const QStringList argumente = QCoreApplication::arguments();
    if (argumente.size() != 3 || argumente.at(1) != QLatin1String(MeldungArgument))
        return false;
    ui::DialogService::error(argumente.at(2));
    return true;
}

int KorvantisAusfuehren(QApplication& App)
{
    int code = StartOk;
    {
        TStartablauf start;
        start.MitUpdatePruefung = true;
        const QString messung = qEnvironmentVariable(StartMessungVariable);
        start.NachVerbindungAnhalten = messung == u"verbunden";
        DatConnStart verbindung;
        bool zahl = false;
        const int grenze = qEnvironmentVariable(PruefZeitVariable).toInt(&zahl);
        if (zahl && grenze > 0)
            verbindung.PruefZeitMs = grenze;
        HaengendeDatenbankBehandeln(HaengendeDatenbankBeenden);
        code = start.Starten(App, verbindung);
        if (code == StartOk && start.Angehalten())
            return 0;
        if (code == StartOk && messung == u"cockpit")
            return start.BisCockpitAusfuehren(App);
        if (code == StartOk)
            code = start.Ausfuehren(App);
    }
    return code;
}

} // namespace korv
