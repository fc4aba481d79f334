// The old labour-item tree in a tree widget.
#include "controls/business/ArbeitswerteControls.h"

#include "controls/Baeume.h"

#include <QTreeWidget>

namespace korv {

bool AWAltenBaumUmwandeln(QTreeWidget& Baum, TAWKatalog& Katalog, TAWAltLog& Log)
{
    // The conversion runs on a separate text tree, so the widget keeps its items when it fails. As
    // t is a TTextBaum, the call below picks the overload for text trees and does not recurse.
    TTextBaum t = BaumAusWidget(Baum);
    const bool Ok = AWAltenBaumUmwandeln(t, Katalog, Log);
    if (Ok)
        BaumInWidget(t, Baum);
    return Ok;
}

bool ArbeitswerteErsetzen(const TAWKatalog& Katalog, const QTreeWidget& Baum, QString& Fehler)
{
    // The extracted text tree selects the overload that does the storing.
    return ArbeitswerteErsetzen(Katalog, BaumAusWidget(Baum), Fehler);
}

bool ArbeitswerteDateienSchreiben(const QString& Ordner, const TAWKatalog& Katalog,
                                  const QTreeWidget& Baum, QString& Fehler)
{
    return ArbeitswerteDateienSchreiben(Ordner, Katalog, BaumAusWidget(Baum), Fehler);
}

} // namespace korv
