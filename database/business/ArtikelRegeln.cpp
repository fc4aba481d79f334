/*
 * Turns a typed EAN-13 and the number of its other holder into an answer with a finished message,
 * without database access, so the holder must be looked up first.
 */
#include "database/business/ArtikelRegeln.h"

#include "core/Meldungen.h"
#include "core/TextVergleich.h"

using namespace Qt::StringLiterals;

namespace korv {

TRegelAntwort EANEindeutigRegel(const QString& EAN, int Inhaber)
{
    const QString Text = TextTrimmen(EAN);
    if (Text.isEmpty() || Inhaber == 0)
        return {};
    return {false, MeldungMitWerten(u"Die EAN-13 @@ ist bereits beim Artikel Nr. @@ eingetragen. Jede "
                                    u"EAN-13 kann nur einem Artikel gehören."_s,
                                    Text, QString::number(Inhaber))};
}

} // namespace korv
