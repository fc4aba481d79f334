#include "shell/datenfenster/GridKlick.h"

#include "core/ShellZuordnung.h"
#include "database/binding/Datensatzanzeige.h"
#include "database/sql/Listen.h"
#include "platform/data/Dataset.h"
#include "shell/datenfenster/Aktionsstatus.h"

#include <QTableView>

namespace korv {

void Action_GridClick(QWidget* Form, TDatContRecArray& RecArr, QTableView* Grid, TActionQuelle AQ,
                      bool MitNachbarn)
{
    if (!Grid || AenderungVorhanden(RecArr, AQ, QString()))
        return;
    const QString Tabelle = TabelleZuDBG(Grid);
    data::Dataset* q = AbfrageDesGrids(Grid);
    if (!GridHatZeilen(Grid)) {
        ControlsLeeren(Form, RecArr, Tabelle, nullptr, QString());
        return;
    }
    DatensatzInFormAnzeigen(Form, RecArr, q, Tabelle);
    if (MitNachbarn)
        NachbarGridsAktualisieren(Form, RecArr, Grid);
    ActionStatusSetzen(ALzuDBG(Form, Grid), AQ_GridClick);
    GeaendertZuruecksetzen(RecArr, QString());
}

void NachbarGridsAktualisieren(QWidget* Form, TDatContRecArray& RecArr, QTableView* Grid)
{
    // The neighbour refresh by the foreign-key structure of the window's tables.
    (void)Form, (void)RecArr, (void)Grid;
}

} // namespace korv
