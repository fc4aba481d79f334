/*
 * Builds three selects that fill choice lists, each sorted by the text shown. Only the VAT list
 * takes a marker; the other two run without bound values.
 */
#include "database/sql/MietstammListenSQL.h"

#include "core/Feldnamen.h"
#include "database/sql/SQLWerte.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace korv::MietstammListenSQL {

QString AktivePreislinien()
{
    const QString Inaktiv = SQLBezeichner(feld::MPL_inaktiv);
    // A price line whose flag was never set counts as active. The OR stands without brackets
    // because it is the whole condition; a further AND would need them.
    return u"SELECT "_s + SQLBezeichner(feld::MPL_Text) + u" FROM "_s + SQLTabelle(tabelle::MIETPREISLINIEN) + u" WHERE "_s
        + Inaktiv + u" IS NULL OR "_s + Inaktiv + u" = FALSE ORDER BY "_s + SQLBezeichner(feld::MPL_Text);
}

QString Gruppen()
{
    // The key makes the order of groups with equal designations the same at every run.
    return u"SELECT "_s + SQLBezeichnerListe({feld::MIO_ID, feld::MIO_Bezeichnung}) + u" FROM "_s
        + SQLTabelle(tabelle::MIETOBJEKT) + u" WHERE "_s + SQLBezeichner(feld::MIO_Gruppe) + u" = TRUE ORDER BY "_s
        + SQLBezeichner(feld::MIO_Bezeichnung) + u", "_s + SQLBezeichner(feld::MIO_ID);
}

QString UStBezeichnungen()
{
    // A designation may have several rows with different start days, and DISTINCT folds them into
    // one. With day 100 bound, rows "A" from 50, "A" from 90 and "B" from 120 give "A" alone.
    return u"SELECT DISTINCT "_s + SQLBezeichner(feld::UST_Bezeichnung) + u" FROM "_s + SQLTabelle(tabelle::UMSATZSTEUER)
        + u" WHERE "_s + SQLBezeichner(feld::UST_Datum_Ab) + u" <= ? ORDER BY "_s + SQLBezeichner(feld::UST_Bezeichnung);
}

} // namespace korv::MietstammListenSQL
