/*
 * Each function returns the default answer when nothing stands against the value, and otherwise a
 * refusal with its message. Blank supplier numbers and label names pass even when a holder is
 * reported; a short name is refused on the flag alone, without a test for blank.
 */
#include "database/business/DuplikatRegeln.h"

#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "database/business/KontaktRegeln.h"

using namespace Qt::StringLiterals;

namespace korv {

TRegelAntwort KurznameEindeutigRegel(const QString& Kurzname, bool AndererHatIhn)
{
    if (!AndererHatIhn)
        return {};
    return {false, DuplikatMeldung(Kurzname)};
}

TRegelAntwort LieferantenNrEindeutigRegel(const QString& Nummer, const std::optional<QString>& Inhaber)
{
    if (TextLeer(Nummer) || !Inhaber)
        return {};
    return {false, DuplikatMeldung(LieferantenNrDuplikatText(Nummer, *Inhaber))};
}

TRegelAntwort PreisschildNameEindeutigRegel(const QString& Name, bool AndererHatIhn)
{
    const QString Text = Name.trimmed();
    if (Text.isEmpty() || !AndererHatIhn)
        return {};
    return {false, MeldungMitWerten(u"Es ist bereits ein Datensatz vorhanden mit:  @@."_s, u"Name = "_s + Text)};
}

} // namespace korv
