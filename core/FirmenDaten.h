// The shop's company record, taken from the global company settings whenever they are read;
// the first name line is the shop name of the main frame's caption and of mail subjects.
#pragma once

#include <QString>

namespace korv {

struct TFirmenDaten {
    QString Firma_Name1;
    QString Firma_Name2;
    QString Firma_Name3;
    QString Firma_Adresse1;
    QString Firma_Adresse2;
    QString Firma_PLZ;
    QString Firma_Ort;
};

// The program's one record is Programm().FirmenDaten.

} // namespace korv
