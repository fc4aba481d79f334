// Reading and writing the global settings table in any layout the upgrade converts. The columns of
// an earlier layout are no fields of the dictionary, so the builders cannot name them; the
// statements here name them as the table spells them, every value through the one renderer.
#include "database/settings/FruehererAufbau.h"

#include "core/Feldnamen.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "platform/data/Connection.h"
#include "platform/data/Metadata.h"
#include "platform/data/Statement.h"

namespace korv {

using namespace Qt::StringLiterals;

namespace {

const QString Tabelle = tabelle::CONFIGALL;

// The columns of CONFIGALL as the table spells them; none without the table.
QStringList Spalten(data::Connection& c)
{
    QStringList l;
    for (const data::ColumnInfo& s : data::tableColumns(c, Tabelle))
        l << s.name;
    return l;
}

// "<key> = '<Key>' AND <area> = '<Bereich>'" with the columns as the table spells them; without
// an area, the key alone.
QString ZeileBedingung(const QString& KeySpalte, const QString& Key, const QString& BereichSpalte,
                       const QString& Bereich)
{
    QString Bedingung = SQLBezeichner(KeySpalte) + u" = "_s + WertQuoten(Key);
    if (!Bereich.isEmpty())
        Bedingung += u" AND "_s + SQLBezeichner(BereichSpalte) + u" = "_s + WertQuoten(Bereich);
    return Bedingung;
}

} // namespace

std::optional<QString> GlobalerTextJedenAufbaus(const QString& Bereich, const QString& Key)
{
    data::Connection& c = SQLVerbindungOffen();
    const QStringList Vorhanden = Spalten(c);
    const QString KeySpalte = SpalteJedenAufbaus(Tabelle, feld::CA_Key, Vorhanden);
    const QString BereichSpalte = SpalteJedenAufbaus(Tabelle, feld::CA_Bereich, Vorhanden);
    const QString WertSpalte = SpalteJedenAufbaus(Tabelle, feld::CA_Wert_S, Vorhanden);
    if (KeySpalte.isEmpty() || BereichSpalte.isEmpty() || WertSpalte.isEmpty())
        return std::nullopt;
    data::Statement s(c, u"SELECT "_s + SQLBezeichner(WertSpalte) + u" FROM "_s + Tabelle + u" WHERE "_s
                             + ZeileBedingung(KeySpalte, Key, BereichSpalte, Bereich) + u";"_s);
    s.openCursor();
    if (!s.fetch())
        return std::nullopt;
    const QVariant Wert = s.value(0);
    s.closeCursor();
    return Wert.isNull() ? QString() : Wert.toString();
}

bool GlobalenWertSchreibenFruehererAufbau(const QString& Bereich, const QString& Key, const QString& Feld,
                                          const QVariant& Wert)
{
    data::Connection& c = SQLVerbindungOffen();
    const QStringList Vorhanden = Spalten(c);
    const QString KeySpalte = SpalteJedenAufbaus(Tabelle, feld::CA_Key, Vorhanden);
    const QString BereichSpalte = SpalteJedenAufbaus(Tabelle, feld::CA_Bereich, Vorhanden);
    const QString WertSpalte = SpalteJedenAufbaus(Tabelle, Feld, Vorhanden);
    if (KeySpalte.isEmpty() || BereichSpalte.isEmpty() || WertSpalte.isEmpty()
        || KeySpalte.compare(feld::CA_Key, Qt::CaseInsensitive) == 0)
        return false;
    c.execute(u"UPDATE OR INSERT INTO "_s + Tabelle + u" ("_s
              + SQLBezeichnerListe({BereichSpalte, KeySpalte, WertSpalte}) + u") VALUES ("_s + WertQuoten(Bereich)
              + u", "_s + WertQuoten(Key) + u", "_s + SQLWertText(Feld, Wert, u"="_s) + u") MATCHING ("_s
              + SQLBezeichnerListe({BereichSpalte, KeySpalte}) + u");"_s);
    return true;
}

} // namespace korv
