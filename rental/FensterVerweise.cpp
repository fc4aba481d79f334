/*
 * Opens a window through the program-function dispatcher and has it show one record by its key.
 * The dispatcher hands back the window, then either the window's own named method or the data
 * window's shared lookup finds the record.
 */
#include "rental/FensterVerweise.h"

#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "platform/ui/DialogService.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/datenfenster/DatenfensterForm.h"

#include <QMetaObject>

using namespace Qt::StringLiterals;

namespace korv {

bool DatensatzImFensterZeigen(const TFensterVerweis& Verweis, const QString& ID)
{
    const QString Schluessel = TextTrimmen(ID);
    if (Schluessel.isEmpty())
        return false;
    QWidget* Fenster = nullptr;
    if (!ProgFunc_Ausfuehren(Verweis.Kapitel, Verweis.Thema, &Fenster, true, false)) {
        ui::DialogService::information(MeldungMitWerten(u"Programmfunktion  @@  wurde nicht gefunden"_s, Verweis.Thema));
        return false;
    }
    // The function ran but gave no window (a right refused, a window that could not be set up):
    // it has said why itself.
    if (!Fenster)
        return false;
    // invokeMethod returns false when the window has no matching invokable; that case is logged
    // and falls through to the shared lookup. A method that ran decides alone through Gezeigt,
    // even with false.
    if (!Verweis.Methode.isEmpty()) {
        bool Gezeigt = false;
        if (QMetaObject::invokeMethod(Fenster, Verweis.Methode.toLatin1().constData(), Q_RETURN_ARG(bool, Gezeigt),
                                      Q_ARG(QString, Schluessel)))
            return Gezeigt;
        LogZeileSchreiben(u"DatensatzImFensterZeigen: "_s + Verweis.Thema + u" kennt "_s + Verweis.Methode + u" nicht"_s,
                          true, 0);
    }
    auto* Datenfenster = qobject_cast<TDatenfensterForm*>(Fenster);
    return Datenfenster && Datenfenster->DatensatzMitIdZeigen(Schluessel);
}

} // namespace korv
