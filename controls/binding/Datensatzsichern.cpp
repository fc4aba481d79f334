// Saving a data window's record, shown.
#include "controls/binding/Datensatzsichern.h"

#include "controls/ControlAdapter.h"
#include "controls/Komponenten.h"
#include "controls/binding/Datensatzanzeige.h"
#include "controls/einstellungen/EinstellungsWerte.h"
#include "core/TextVergleich.h"
#include "database/datenfenster/Datenfenster.h"
#include "database/settings/EinstellLib.h"
#include "core/Log.h"
#include "core/ShellDienste.h"
#include "platform/dialog/DialogService.h"

#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// A required value chosen from a list of a setting cannot be given while that list is empty:
// the user is asked to fill the setting, and the settings window opens on it. True when such a
// list was found (asked, whatever the answer).
bool LeereEinstellungslisteAnbieten(QWidget* Fenster, const TSpeicherErgebnis& Ergebnis)
{
    // The window's bindings and setting lists come from its Kern. Without one the answer is false,
    // and the caller shows its ordinary message.
    const TDatenfensterKern* Kern = KernDesFensters(Fenster);
    if (!Kern)
        return false;
    for (const QString& Feld : Ergebnis.FehlendeFelder) {
        QString Ctrl;
        QString Titel;
        // Leads from the missing field to a control name. The first binding of the field that has
        // a control wins; if there is none, Ctrl stays empty and the loop over the lists passes
        // over everything for this field.
        for (const TDatControlRec& r : Kern->FormRecArr)
            if (!r.FeldName.isEmpty() && TextGleich(r.FeldName, Feld) && !r.EditCtrl.isEmpty()) {
                Ctrl = r.EditCtrl;
                Titel = r.AnzeigeName;
                break;
            }
        for (const TListenBeschreibung& l : Kern->Einstellungslisten) {
            if (Ctrl.isEmpty() || !TextGleich(l.Control, Ctrl))
                continue;
            QWidget* Liste = WinControlNachName(Ctrl, Fenster);
            if (!Liste)
                continue;
            const QStringList Eintraege = ControlAdapterVon(Liste).Eintraege(Liste);
            // all_of is also true for no entries at all, so a list without entries and one with
            // only blank entries both count as empty. A single entry with text means that the user
            // can choose, and the ordinary message fits.
            if (!std::all_of(Eintraege.cbegin(), Eintraege.cend(), [](const QString& e) { return TextLeer(e); }))
                continue;
            // A negative index means that the setting was not found, and a setting without a
            // control name gives the settings window nothing to open on. Both cases move on to the
            // next list.
            const int i = EinRecIndex(l.Bereich, l.Schluessel);
            if (i < 0 || GlobConfRec[i].Control.isEmpty())
                continue;
            LogZeileSchreiben(u"Einstellungsliste leer: "_s + l.Schluessel, true, 1);
            FehlendeEinstellungAbfragen(GlobConfRec[i].Control, Titel, Fenster ? Fenster->windowTitle() : QString(),
                                        false, true, true);
            // Ends at the first empty list, so the user is led to one setting per save attempt
            // even if several are empty.
            return true;
        }
    }
    return false;
}

} // namespace

bool SpeicherErgebnisZeigen(QWidget* Fenster, const TSpeicherErgebnis& Ergebnis)
{
    // These are shown whatever the outcome was, and before it, so a successful save can bring
    // messages too.
    for (const QString& h : Ergebnis.Hinweise)
        ui::DialogService::error(h);
    switch (Ergebnis.Ergebnis) {
    case TSpeicherErgebnis::Art::Gespeichert:
        // Clears the same status field that a refusal writes to, so the text of an earlier refusal
        // does not outlive a successful save.
        StatusbarTextSetzen(QString(), 3);
        return true;
    case TSpeicherErgebnis::Art::AngabenFehlen:
        // Once the empty setting was offered, the message about missing values and the focusing of
        // the control are left out.
        if (LeereEinstellungslisteAnbieten(Fenster, Ergebnis))
            return false;
        ui::DialogService::warning(Ergebnis.Meldung);
        LogZeileSchreiben(QString::number(Ergebnis.Modus == 0 ? 2 : 1)
                              + u" ControlName_AngabeFehlt:"_s + Ergebnis.ErstesCtrl,
                          false, 1);
        // The page that holds the field comes to the front.
        ControlFokussieren(Ergebnis.ErstesCtrl, Fenster, true);
        return false;
    case TSpeicherErgebnis::Art::Abgelehnt:
        ui::DialogService::error(Ergebnis.Meldung);
        StatusbarTextSetzen(Ergebnis.Statuszeile, 3);
        return false;
    }
    // Reached only by a value outside the three cases; it counts as not saved.
    return false;
}

bool NeuenDatensatzSpeichern(QWidget* Fenster, TDatContRecArray& Recs, const QString& Tabelle,
                             data::Dataset* Query, const QString& KopfTabelle,
                             const TNeuerDatensatzSchritt& Schritt)
{
    const TSpeicherErgebnis e = NeuSpeichern(Recs, Tabelle, Query, KopfTabelle,
                                             Fenster ? Fenster->objectName() : QString(), Schritt);
    if (!SpeicherErgebnisZeigen(Fenster, e))
        return false;
    // Showing the row also overwrites the bindings' values with those of the dataset. It must
    // therefore stay behind the refusal's return, or the typed values would be lost.
    DatensatzInFormAnzeigen(Fenster, Recs, Query, Tabelle);
    return true;
}

bool GeaendertenDatensatzSpeichern(QWidget* Fenster, TDatContRecArray& Recs,
                                   const QString& Tabelle, data::Dataset* Query,
                                   const TAenderungsSchritt& Schritt)
{
    const TSpeicherErgebnis e = AenderungSpeichern(Recs, Tabelle, Query,
                                                   Fenster ? Fenster->objectName() : QString(), Schritt);
    if (!SpeicherErgebnisZeigen(Fenster, e))
        return false;
    // Limited to the bindings of this table unless the name is blank, so controls of another table
    // in the same window keep what they show.
    DatensatzInFormAnzeigen(Fenster, Recs, Query, Tabelle);
    return true;
}

} // namespace korv
