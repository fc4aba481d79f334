// The statements that fill the lists of the rental's master-data windows: the price lines on
// offer, the object groups and the VAT rates in force; with "?" markers, the columns in the order
// named.
#pragma once

#include <QString>

namespace korv::MietstammListenSQL {

// MPL_Text of every price line that is not inactive, by name.
QString AktivePreislinien();
// MIO_ID, MIO_Bezeichnung of every object group, by designation.
QString Gruppen();
// UST_Bezeichnung of every VAT rate in force from a day on or before ? (a day number), each
// once, by designation.
QString UStBezeichnungen();

} // namespace korv::MietstammListenSQL
