// The rules of the article window as functions of values: an EAN-13 belongs to one article.
#pragma once

#include "database/business/Regelantwort.h"

#include <QString>

namespace korv {

// The EAN-13 typed for an article (trimmed) against the other article that already holds it
// (Inhaber, 0 when none does, as EANInhaber answers): an empty text or no other holder is
// allowed; otherwise refused with the holder's number.
TRegelAntwort EANEindeutigRegel(const QString& EAN, int Inhaber);

} // namespace korv
