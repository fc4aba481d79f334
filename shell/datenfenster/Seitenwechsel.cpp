/*
 * Settles the open input of a table when the user leaves its page. Both pages are traced to a
 * table through their controls, and only a change to another table goes on to the save. Whether
 * that worked is read afterwards from the new and change actions: one still showing "Speichern"
 * brings the old page back.
 */
#include "shell/datenfenster/Seitenwechsel.h"

#include "controls/Komponenten.h"
#include "core/Log.h"
#include "controls/ShellZuordnung.h"
#include "core/TextVergleich.h"
#include "controls/binding/BindungsEreignisse.h"
#include "database/datenfenster/Datenfenster.h"
#include "platform/ui/ActionList.h"
#include "shell/datenfenster/Aktionsstatus.h"
#include "shell/datenfenster/Tastatur.h"

#include <QPointer>
#include <QTabWidget>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace korv {

QString TabelleDerSeite(const QWidget* Seite, const TDatContRecArray& RecArr)
{
    static const QStringList Klassen{u"korv::ui::ButtonedEdit"_s, u"korv::ui::LabeledEdit"_s,
                                     u"QComboBox"_s, u"QLineEdit"_s};
    const QWidget* erstes = ErstesEingabeControl(Seite, Klassen, true);
    if (!erstes)
        return {};
    QString tabelle;
    TabelleZuEditCtrl(RecArr, erstes->objectName(), tabelle);
    if (!tabelle.isEmpty())
        return tabelle;
    const QList<QTableView*> grids = GridsDesFensters(Seite);
    return grids.isEmpty() ? QString() : TabelleZuDBG(grids.first());
}

ui::ActionList* ButtonsAufblendenFallsNochNichtGespeichert(QWidget* Form, const TDatContRecArray& RecArr,
                                                           QTabWidget* PC, const TTabSeite& VorWechsel,
                                                           ui::ActionList* AL)
{
    if (!PC)
        return nullptr;
    QWidget* jetzt = PC->currentWidget();
    LogZeileSchreiben(u"ButtonsAufblendenFallsNochNichtGespeichert TS: "_s
                          + (jetzt ? jetzt->objectName() : QString()) + u"  Index: "_s
                          + QString::number(PC->currentIndex()),
                      true, 1);
    if (!VorWechsel.Seite)
        return nullptr;
    const QString verlassen = TabelleDerSeite(VorWechsel.Seite, RecArr);
    if (verlassen.isEmpty())
        return nullptr;
    const QString gezeigt = jetzt ? TabelleDerSeite(jetzt, RecArr) : QString();
    // A new page without a table gives an empty name, which differs from the page left, so the
    // input is closed then too.
    if (TextGleich(verlassen, gezeigt))
        return nullptr;
    // A list handed in is used as it is, without a check that it belongs to the table being left.
    if (!AL)
        AL = ALzuTabelle(Form, verlassen);
    if (!AL)
        return nullptr;
    // Guarded pointers, because the save below could destroy an action. One of the two may be null
    // from here on, so ActionZeigtSpeichern has to accept null.
    QPointer<QAction> neu = ActionMitRolle(AL, TAktionsRolle::Neu);
    QPointer<QAction> aendern = ActionMitRolle(AL, TAktionsRolle::Aendern);
    if (!neu && !aendern)
        return AL;
    OffeneBearbeitungAbschliessen(AL);
    if (ActionZeigtSpeichern(neu) || ActionZeigtSpeichern(aendern)) {
        // The save did not go through (a required value is missing, the database refused it):
        // back to the input, and the buttons show where it waits.
        if (VorWechsel.Seite && PC->indexOf(VorWechsel.Seite) >= 0)
            PC->setCurrentWidget(VorWechsel.Seite);
        if (neu)
            ButtonAufblenden(Form, neu, true, false);
        if (aendern)
            ButtonAufblenden(Form, aendern, true, false);
    }
    // Returned after a failed save as well, so the result does not tell whether the input was
    // stored.
    return AL;
}

} // namespace korv
