#include "shell/datenfenster/Suche.h"

#include "core/Komponenten.h"
#include "core/ShellZuordnung.h"
#include "database/binding/BerechneteFelder.h"
#include "database/binding/Datensatzanzeige.h"
#include "platform/ui/ActionList.h"
#include "shell/datenfenster/Aktionsstatus.h"

#include <QLineEdit>
#include <QTabWidget>

namespace korv {

void suchen(QWidget* Form, TDatContRecArray& RecArr, TActionQuelle& AQ, ui::ActionList* AL,
            const QString& Tabelle, TSuchFilter& Suchfilter, QWidget* FocusControl,
            bool AuchIntegerFelder, bool ZeigeErsten)
{
    (void)Suchfilter, (void)AuchIntegerFelder, (void)ZeigeErsten;
    if (!FocusControl && Form)
        if (auto* pc = Form->findChild<QTabWidget*>())
            pc->setCurrentIndex(0);
    QLineEdit* schnell = SchnellsuchEdit(Form, Tabelle);
    const bool schnellsuche = schnell && !schnell->text().trimmed().isEmpty();
    if (schnellsuche || AQ == AQ_Suchen) {
        // The quick search and the search by the entered values belong to the search routines.
        return;
    }
    ControlsLeeren(Form, RecArr, QString(), nullptr, QString());
    IntCalcControlsLeeren(Form, IntCalcRegister(Form), QString());
    if (FocusControl)
        ControlAnzeigenUndFokussieren(FocusControl);
    ActionStatusSetzen(AL, AQ_Suchen);
    AQ = AQ_Suchen;
}

} // namespace korv
