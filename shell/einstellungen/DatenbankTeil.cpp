/*
 * Wires the controls of the database page in two passes around the reading of the settings.
 * VorDemLesen connects labels, edits and buttons while the fields still hold their design content;
 * NachDemLesen then shows the data of the current connection and converts the hours that were read
 * into days. SicherungAufAnderemComputer is asked afresh at each use and decides whether the
 * backup folder can be checked or picked from this workstation. Clicks on the path labels arrive
 * through eventFilter and open the folder.
 */
#include "shell/einstellungen/DatenbankTeil.h"

#include "core/Benutzer.h"
#include "controls/ControlAdapter.h"
#include "controls/Komponenten.h"
#include "core/Meldungen.h"
#include "core/Pfade.h"
#include "core/TextVergleich.h"
#include "controls/Zeitdauer.h"
#include "database/connection/DBLib.h"
#include "database/connection/DatConn.h"
#include "platform/os/Shell.h"
#include "platform/ui/DialogService.h"
#include "shell/einstellungen/OrdnerPruefung.h"

#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Both @@ take the server name, so the argument list has to hold it twice.
const QString Empfehlung =
    u"Ihr Server ist der Arbeitsplatz @@. Dort befindet sich die Datenbank und der Datenbankserver. Optimal ist es "
    u"wenn der Sicherungsordner nicht nur physisch vom Speicherort der Datenbank getrennt ist, sondern auch große "
    u"Datenmengen schnell (also nicht über das Netzwerk) von dort kopierbar sind. Das kann man gut mit einem an den "
    u"Arbeitsplatz @@ angeschlossenen USB-Stick oder einer SSD-Festplatte erreichen."_s;

// The edits whose folder is checked as the user leaves them.
const QStringList OrdnerEdits{u"EdatensicherungExtern_Ordner"_s, u"E_OrdnerDokumente"_s, u"E_OrdnerDokumente_Extern"_s};

} // namespace

void TDatenbankTeil::VorDemLesen(QWidget* Fenster)
{
    Fenster_ = Fenster;
    for (const QString& n : {u"Ldaten_PfadIniDatei"_s, u"Ldaten_Pfad_aktuelleDB"_s})
        if (QWidget* l = WinControlNachName(n, Fenster)) {
            l->setCursor(Qt::PointingHandCursor);
            // A plain label has no clicked signal, so the release of the mouse button is caught in
            // eventFilter.
            l->installEventFilter(this);
        }
    // A typed folder is checked once the user leaves it; the backup folder of another computer
    // cannot be checked from here.
    for (const QString& n : OrdnerEdits)
        if (QLineEdit* e = Edit(n))
            BeimVerlassen(e, [this, e] {
                // Evaluated on leaving, not on connecting, so it follows the connection data of
                // that moment. The two document folders are checked in either case.
                if (!(TextGleich(e->objectName(), u"EdatensicherungExtern_Ordner"_s) && SicherungAufAnderemComputer()))
                    OrdnerPruefenOderAnlegen(ControlAdapterVon(e).Text(e));
            });
    if (auto* b = qobject_cast<QPushButton*>(WinControlNachName(u"BdasiOrdner"_s, Fenster)))
        connect(b, &QPushButton::clicked, this, [this] { BdasiOrdnerClick(); });
    if (auto* b = qobject_cast<QPushButton*>(WinControlNachName(u"B_OrdnerDokumente"_s, Fenster)))
        connect(b, &QPushButton::clicked, this,
                [this] { OrdnerDokumenteWaehlen(Control(u"E_OrdnerDokumente"_s), u"Bitte Ordner für Dokumente wählen"_s); });
    if (auto* b = qobject_cast<QPushButton*>(WinControlNachName(u"B_OrdnerDokumente_Extern"_s, Fenster)))
        connect(b, &QPushButton::clicked, this, [this] {
            OrdnerDokumenteWaehlen(Control(u"E_OrdnerDokumente_Extern"_s),
                                   u"Bitte externen Sicherungs-Ordner für Dokumente wählen"_s);
        });

    QLineEdit* Stunden = Edit(u"E_JuengsteDBaelterAlsStunden"_s);
    QLineEdit* Tage = Edit(u"E_JuengsteDBaelterAlsTage"_s);
    if (Stunden && Tage) {
        // The focus picks the direction, so the two handlers never answer each other. Typing hours
        // writes the days, whose own textChanged then returns at once because that edit has no
        // focus; typing days works the other way round. Hours written by the program also count as
        // the source.
        connect(Stunden, &QLineEdit::textChanged, this, [Stunden, Tage] {
            if (Tage->hasFocus())
                return;
            try {
                StundenEditZuTageEdit(Stunden, Tage, true);
            } catch (const std::exception&) {
                Tage->clear(); // no number of hours, no days
            }
        });
        connect(Tage, &QLineEdit::textChanged, this, [this, Stunden, Tage] {
            if (!Tage->hasFocus())
                return;
            try {
                TageEditZuStundenEdit(Tage, Stunden, true);
            } catch (const std::exception&) {
                // Days that cannot be converted leave this handler without clearing the hours. The
                // exception has to end here, as Qt does not support one leaving a slot.
                return;
            }
        });
    }
}

void TDatenbankTeil::NachDemLesen(QWidget* Fenster)
{
    const TVerbindungsDaten& V = VerbindungsDaten;
    ControlTextSetzen(Fenster, u"Ldaten_Pfad_aktuelleDB"_s,
                      DateiPfadBilden(V.DBOrdnerServer, V.DBDateiName, DatenbankTypKennung(V.DatenbankTyp), false));
    ControlTextSetzen(Fenster, u"Ldaten_Typ_aktuelleDB"_s, DatenbankTypName(V.DatenbankTyp));
    // A name of blanks counts as none; the server, path caption and recommendation labels then
    // stay as they are.
    if (!TextTrimmen(V.DBServerName).isEmpty()) {
        ControlTextSetzen(Fenster, u"Ldaten_Server_aktuelleDB"_s, V.DBServerName);
        ControlTextSetzen(Fenster, u"Ldaten_Pfad_aktuelleDB2"_s, u"Pfad (auf Server)"_s);
        ControlTextSetzen(Fenster, u"LdatensicherungExtern_Empfehlung"_s,
                          MeldungFuellen(Empfehlung, {V.DBServerName, V.DBServerName}));
    }
    QLineEdit* Stunden = Edit(u"E_JuengsteDBaelterAlsStunden"_s);
    QLineEdit* Tage = Edit(u"E_JuengsteDBaelterAlsTage"_s);
    // textChanged stays silent when the text read equals the one already in the edit, so the days
    // are worked out here once more, whatever has the focus. Empty hours leave the days alone.
    if (Stunden && Tage && !Stunden->text().isEmpty()) {
        try {
            StundenEditZuTageEdit(Stunden, Tage, true);
        } catch (const std::exception&) {
            Tage->clear();
        }
    }
}

// No server name, "localhost" and the loopback address mean this computer. Any other name is
// compared as text with the workstation's own name.
bool TDatenbankTeil::SicherungAufAnderemComputer() const
{
    const QString Server = TextTrimmen(VerbindungsDaten.DBServerName);
    if (Server.isEmpty() || TextGleich(Server, u"localhost"_s) || Server == u"127.0.0.1"_s)
        return false;
    return !TextGleich(Server, ArbeitsplatzName(0));
}

void TDatenbankTeil::BdasiOrdnerClick()
{
    // A folder dialog here would offer this workstation's folders, while the path has to hold on
    // the server. The edit stays open for typing.
    if (SicherungAufAnderemComputer()) {
        ui::DialogService::information(MeldungFuellen(
            u"Dieser Pfad muss \"Aus Sicht\" des Servers @@ angegeben werden und kann deshalb nur dort eingegeben "
            u"werden. Wenn Sie es trotzdem an diesem Arbeitsplatz festlegen möchten und den Pfad auf dem Server "
            u"kennen, verwenden Sie bitte das Eingabefeld."_s,
            {VerbindungsDaten.DBServerName}));
        return;
    }
    // The dialog starts at the folder now in the edit, unlike the document folders, which start at
    // the program's.
    if (QWidget* e = Control(u"EdatensicherungExtern_Ordner"_s))
        OrdnerWaehlenUndEintragen(e, u"Bitte externen Datenbank-Sicherungsordner wählen"_s,
                                  ControlAdapterVon(e).Text(e));
}

void TDatenbankTeil::OrdnerDokumenteWaehlen(QWidget* e, const QString& Titel)
{
    OrdnerWaehlenUndEintragen(e, Titel, ProgrammOrdner());
}

void TDatenbankTeil::PfadLabelOeffnen(const QString& Pfad)
{
    // Drops the last part of the path: "D:/Daten/Firma.ini" gives "D:/Daten". A folder that does
    // not exist as seen from here, such as one on the server, opens nothing.
    const QString Ordner = QFileInfo(TextTrimmen(Pfad)).absolutePath();
    if (!Ordner.isEmpty() && QFileInfo(Ordner).isDir())
        os::openFileOrUrl(Ordner);
}

bool TDatenbankTeil::eventFilter(QObject* Objekt, QEvent* Event)
{
    // Only the path labels are watched here.
    if (Event->type() == QEvent::MouseButtonRelease && ControltypVon(Objekt) == TControltyp::l) {
        auto* l = static_cast<QWidget*>(Objekt); // a control of a kind is a widget
        PfadLabelOeffnen(ControlAdapterVon(l).Text(l));
    }
    // The release is passed on even after the folder was opened, so the label still handles it as
    // usual.
    return QObject::eventFilter(Objekt, Event);
}

} // namespace korv
