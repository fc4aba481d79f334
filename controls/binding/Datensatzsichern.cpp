// Saving a data window's record, shown.
#include "controls/binding/Datensatzsichern.h"

#include "controls/Komponenten.h"
#include "controls/binding/Datensatzanzeige.h"
#include "core/Log.h"
#include "core/ShellDienste.h"
#include "platform/dialog/DialogService.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace korv {

bool SpeicherErgebnisZeigen(QWidget* Fenster, const TSpeicherErgebnis& Ergebnis)
{
    for (const QString& h : Ergebnis.Hinweise)
        ui::DialogService::error(h);
    switch (Ergebnis.Ergebnis) {
    case TSpeicherErgebnis::Art::Gespeichert:
        StatusbarTextSetzen(QString(), 3);
        return true;
    case TSpeicherErgebnis::Art::AngabenFehlen:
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
    DatensatzInFormAnzeigen(Fenster, Recs, Query, Tabelle);
    return true;
}

} // namespace korv
