// The rental period of an order in statements.
#include "database/sql/MietzeitraumSQL.h"

#include "core/Feldnamen.h"
#include "database/sql/SQLWerte.h"

using namespace Qt::StringLiterals;

namespace korv::MietzeitraumSQL {

namespace {

QString F(const QString& Feld) { return SQLBezeichner(Feld); }
QString W(qint64 Zahl) { return WertQuoten(QString::number(Zahl)); }

} // namespace

QString ZielTag()
{
    return u"MAXVALUE("_s + F(feld::MIH_Start_Datum_Zahl) + u", COALESCE("_s + F(feld::MIH_Ziel_Datum_Zahl) + u", "_s
        + F(feld::MIH_Start_Datum_Zahl) + u"))"_s;
}

QString Mietdauer()
{
    return ZielTag() + u" - "_s + F(feld::MIH_Start_Datum_Zahl);
}

QString TeiltTagMit(int Von, int Bis)
{
    // The longest rental: the first row of the duration's descending index (the inner query's
    // fields name its own MIETHEAD, not the outer one's); an empty table gives 0. A quoted day
    // takes part in arithmetic only once cast.
    const QString Laengste = u"COALESCE((SELECT FIRST 1 "_s + Mietdauer() + u" FROM MIETHEAD ORDER BY "_s
        + Mietdauer() + u" DESC), 0)"_s;
    const QString Start = F(feld::MIH_Start_Datum_Zahl);
    return Start + u" <= "_s + W(Bis) + u" AND "_s + Start + u" >= CAST("_s + W(Von) + u" AS INTEGER) - "_s + Laengste + u" AND "_s
        + ZielTag() + u" >= "_s + W(Von);
}

} // namespace korv::MietzeitraumSQL
