/*
 * Builds the statement texts of the lists; keys and employees are left as "?" for the caller to
 * bind, in the order in which they stand.
 */
#include "database/sql/BeleglistenSQL.h"

#include "core/Feldnamen.h"
#include "database/sql/SQLWerte.h"

using namespace Qt::StringLiterals;

namespace korv::BeleglistenSQL {

QString Offene(const QString& Tabelle, const QString& Praefix, bool MitZustaendigem, bool OhneZustaendigen)
{
    const QString Zustand = SQLBezeichner(Praefix + u"Zustand"_s);
    const QString Zustaendig = SQLBezeichner(Praefix + u"MitarbeiterZustaendig"_s);
    QString s = u"SELECT * FROM "_s + SQLTabelle(Tabelle) + u" WHERE "_s + Zustand + u" <> 'ERLEDIGT' AND "_s + Zustand
                + u" <> 'GEBUCHT'"_s;
    // MitZustaendigem wins when both flags are set. Only this branch adds a "?", so the caller
    // binds one value here and none otherwise.
    if (MitZustaendigem)
        s += u" AND "_s + Zustaendig + u" = ?"_s;
    else if (OhneZustaendigen)
        s += u" AND "_s + Zustaendig + u" IS NULL"_s;
    return s + u" ORDER BY "_s + SQLBezeichner(Praefix + u"ID"_s);
}

QString MitAufgabe()
{
    return u"SELECT * FROM "_s + SQLTabelle(tabelle::AUFTRAG) + u" WHERE "_s + SQLBezeichner(feld::WSA_Aufgabe)
           + u" > '' ORDER BY "_s + SQLBezeichner(feld::WSA_ID);
}

QString AuftraegeImBereich()
{
    const QString ID = SQLBezeichner(feld::WSA_ID);
    // BETWEEN includes both ends and needs the lower key first: 10 and 20 give both edge orders
    // too, 20 and 10 give no row.
    return u"SELECT * FROM "_s + SQLTabelle(tabelle::AUFTRAG) + u" WHERE "_s + ID + u" BETWEEN ? AND ? ORDER BY "_s + ID;
}

} // namespace korv::BeleglistenSQL
