/*
 * Checks a rate about to be saved against the stored standard rates and returns an answer with a
 * German message when it refuses. A rate without the standard mark passes at once; the first
 * foreign standard rate found ends the search.
 */
#include "database/business/UStRegeln.h"

#include "core/Feldnamen.h"
#include "core/Meldungen.h"
#include "database/sql/Datenfeldabfragen.h"

using namespace Qt::StringLiterals;

namespace korv {

TRegelAntwort UStStandardRegel(bool Standard, bool Inaktiv,
                               const std::optional<TUStSatzSchluessel>& Eigener,
                               const QList<TUStSatzSchluessel>& Standardsaetze)
{
    if (!Standard)
        return {};
    // An inactive rate cannot be the one most articles are sold at, new or changed.
    if (Inaktiv)
        return {false, u"Der Standard-Datensatz darf nicht inaktiv sein."_s};
    for (const TUStSatzSchluessel& s : Standardsaetze) {
        // Name and first day both have to match. Changing "A" from day 100 is refused while "A"
        // from day 200 carries the mark.
        if (Eigener && s == *Eigener)
            continue;
        return {false, MeldungMitWerten(u"Es darf maximal EINEN Datensatz geben mit der Eigenschaft: "
                                        u"Ist @@.\r\nBitte entfernen Sie diesen Wert also zunächst "
                                        u"aus den anderen Datensätzen.\r\n@@"_s,
                                        AnzeigeNameZuFeld(feld::UST_Standard))};
    }
    return {};
}

} // namespace korv
