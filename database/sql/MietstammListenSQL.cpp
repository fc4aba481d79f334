#include "database/sql/MietstammListenSQL.h"

#include "database/sql/SQLWerte.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace korv::MietstammListenSQL {

QString AktivePreislinien()
{
    const QString Inaktiv = SQLBezeichner(u"MPL_inaktiv"_s);
    return u"SELECT "_s + SQLBezeichner(u"MPL_Text"_s) + u" FROM "_s + SQLTabelle(u"MIETPREISLINIEN"_s) + u" WHERE "_s
        + Inaktiv + u" IS NULL OR "_s + Inaktiv + u" = FALSE ORDER BY "_s + SQLBezeichner(u"MPL_Text"_s);
}

QString Gruppen()
{
    return u"SELECT "_s + SQLBezeichnerListe({u"MIO_ID"_s, u"MIO_Bezeichnung"_s}) + u" FROM "_s
        + SQLTabelle(u"MIETOBJEKT"_s) + u" WHERE "_s + SQLBezeichner(u"MIO_Gruppe"_s) + u" = TRUE ORDER BY "_s
        + SQLBezeichner(u"MIO_Bezeichnung"_s) + u", "_s + SQLBezeichner(u"MIO_ID"_s);
}

QString UStBezeichnungen()
{
    return u"SELECT DISTINCT "_s + SQLBezeichner(u"UST_Bezeichnung"_s) + u" FROM "_s + SQLTabelle(u"UMSATZSTEUER"_s)
        + u" WHERE "_s + SQLBezeichner(u"UST_Datum_Ab"_s) + u" <= ? ORDER BY "_s + SQLBezeichner(u"UST_Bezeichnung"_s);
}

} // namespace korv::MietstammListenSQL
