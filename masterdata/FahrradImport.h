// Rims, hubs and crank sets read from the files of the previous program generation, written into
// their catalogues. Each import runs in one transaction: an error or a cancel leaves the
// catalogue as it was. Records already in the catalogue (the same rim, hub or series) are left
// out, also when they appear twice in one file.
#pragma once

#include "core/FahrradAltdateien.h"

#include <QString>
#include <QStringList>

namespace korv {

struct TImportErgebnis {
    int Anzahl = 0;       // records written
    bool Abgebrochen = false;
    QString Fehler;       // not empty: nothing was written, this is why
};

// A rim is there when manufacturer, model and nominal size match.
TImportErgebnis FelgenEintragen(const QList<TFelgeAlt>& Felgen);

// A hub is there when manufacturer, model, L, FF and R match.
TImportErgebnis NabenEintragen(const QList<TNabeAlt>& Naben);
// The properties of the hubs that are not among the known ones, each once, in file order.
QStringList UnbekannteNabenEigenschaften(const QList<TNabeAlt>& Naben, const QStringList& Bekannte);

// A crank set is there when its series is; its chains, cassettes, axle lengths and chainrings
// become its lines numbered from 1. The cancel button of the progress display stops the import.
TImportErgebnis KurbelnEintragen(const QList<TKurbelAlt>& Kurbeln);

} // namespace korv
