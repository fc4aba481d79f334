#include "database/sql/Gleichzeitigkeit.h"

#include "database/sql/SQLAbfragen.h"
#include "platform/data/DbError.h"
#include "platform/data/FbClient.h"
#include "platform/data/Statement.h"

using namespace Qt::StringLiterals;

namespace korv {

void BeiGleichzeitigkeitWiederholen(const std::function<void()>& Schreiben, bool MitSchluessel, int Versuche)
{
    for (int Versuch = 1;; ++Versuch) {
        try {
            Schreiben();
            return;
        } catch (const data::DbError& e) {
            // The integrity class of SQLSTATE: a key taken.
            const bool Wiederholbar = data::isConcurrentChange(e) || (MitSchluessel && e.sqlState().startsWith(u"23"_s));
            if (Versuch >= Versuche || !Wiederholbar)
                throw;
        }
    }
}

void ZeileSperren(const QString& SQL, const QVariantList& Werte)
{
    data::Statement s(SQLVerbindungOffen(), SQL);
    BeiGleichzeitigkeitWiederholen([&] {
        for (int i = 0; i < Werte.size(); ++i)
            s.setValue(i, Werte[i]);
        s.openCursor();
        s.fetch();
        s.closeCursor();
    });
}

} // namespace korv
