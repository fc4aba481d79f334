/*
 * Builds the select texts for the fixed views of the contact list and carries out the change of
 * country. The selection functions only return SQL and leave running it to the caller; LandSetzen
 * is the one function here that executes a statement. LandAendern works on rows already loaded and
 * leaves out contacts that have the country, so that the one update per key in LandSetzen touches
 * only rows that change.
 */
#include "database/business/KontaktListen.h"

#include "core/Feldnamen.h"
#include "core/TextVergleich.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"

#include <QVariantList>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

QString AktiveMit(const QString& Schluessel)
{
    TSQL_Select s;
    s.AddTable(tabelle::KONTAKTE);
    s.AddJoin(feld::KT_ID, Schluessel);
    // A Boolean condition on false also takes the rows without a value.
    s.AddWhere(feld::KT_inaktiv, false, u"="_s);
    return s.SQLausgeben();
}

} // namespace

QString AllePartnerSQL() { return AktiveMit(feld::PTN_Kontakt_ID); }
QString AlleLieferantenSQL() { return AktiveMit(feld::LFT_Kontakt_ID); }

QString BeschaeftigteSQL(qint64 KT_ID)
{
    TSQL_Select s;
    s.AddTable(tabelle::KONTAKTE);
    s.AddWhere(feld::KT_Job_KontaktID, KT_ID, u"="_s);
    s.AddWhere(feld::KT_inaktiv, false, u"="_s);
    return s.SQLausgeben();
}

QString OhneMerkmalSQL(int Merkmal)
{
    TSQL_Select s;
    s.AddTable(tabelle::KONTAKTE);
    // The field name is put together from the number: 4 gives KT_Merkmal4. The number must
    // therefore be one for which the table has such a column.
    s.AddWhere(u"KT_Merkmal"_s + QString::number(Merkmal), SQLNull(), u"IS"_s);
    return s.SQLausgeben();
}

QString KontakteNachIDsSQL(const QList<qint64>& IDs, const QString& Sort1, const QString& Sort2)
{
    QVariantList Werte;
    Werte.reserve(IDs.size());
    for (qint64 id : IDs)
        Werte << id;
    TSQL_Select s;
    s.AddTable(tabelle::KONTAKTE);
    s.AddWhere(feld::KT_ID, Werte, u"in"_s);
    s.AddSort(Sort1, Sort2);
    return s.SQLausgeben();
}

QList<qint64> LandAendern(const QList<TLandZeile>& Zeilen, const QString& NeuesLand)
{
    QList<qint64> IDs;
    for (const TLandZeile& z : Zeilen)
        if (TextUngleich(z.Land, NeuesLand))
            IDs << z.ID;
    return IDs;
}

void LandSetzen(qint64 KT_ID, const QString& Land)
{
    TSQL_Update u;
    u.AddTable(tabelle::KONTAKTE);
    u.AddSet(feld::KT_Land, Land);
    u.AddWhere(feld::KT_ID, KT_ID, u"="_s);
    SQLAusfuehrenAufFDQs1(u.SQLausgeben());
}

} // namespace korv
