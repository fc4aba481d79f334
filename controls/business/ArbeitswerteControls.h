// The labour-item tree of the previous program generation in a tree widget: turned into the
// catalogue as database/business/ArbeitswerteDatei.h does it on a tree of texts, with the widget
// showing the tree as it is afterwards; and the catalogue stored or written with the tree the
// widget shows.
#pragma once

#include "database/business/ArbeitswerteDatei.h"
#include "database/business/ArbeitswerteKatalog.h"

class QTreeWidget;

namespace korv {

bool AWAltenBaumUmwandeln(QTreeWidget& Baum, TAWKatalog& Katalog, TAWAltLog& Log);
// The catalogue with the tree the widget shows.
bool ArbeitswerteErsetzen(const TAWKatalog& Katalog, const QTreeWidget& Baum, QString& Fehler);
bool ArbeitswerteDateienSchreiben(const QString& Ordner, const TAWKatalog& Katalog,
                                  const QTreeWidget& Baum, QString& Fehler);

} // namespace korv
