#include "database/business/KontaktListen.h"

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
    s.AddTable(u"KONTAKTE"_s);
    s.AddJoin(u"KT_ID"_s, Schluessel);
    // A Boolean condition on false also takes the rows without a value.
    s.AddWhere(u"KT_inaktiv"_s, false, u"="_s);
    return s.SQLausgeben();
}

} // namespace

QString AllePartnerSQL() { return AktiveMit(u"PTN_Kontakt_ID"_s); }
QString AlleLieferantenSQL() { return AktiveMit(u"LFT_Kontakt_ID"_s); }

QString BeschaeftigteSQL(qint64 KT_ID)
{
    TSQL_Select s;
    s.AddTable(u"KONTAKTE"_s);
    s.AddWhere(u"KT_Job_KontaktID"_s, KT_ID, u"="_s);
    s.AddWhere(u"KT_inaktiv"_s, false, u"="_s);
    return s.SQLausgeben();
}

QString OhneMerkmalSQL(int Merkmal)
{
    TSQL_Select s;
    s.AddTable(u"KONTAKTE"_s);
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
    s.AddTable(u"KONTAKTE"_s);
    s.AddWhere(u"KT_ID"_s, Werte, u"in"_s);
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
    u.AddTable(u"KONTAKTE"_s);
    u.AddSet(u"KT_Land"_s, Land);
    u.AddWhere(u"KT_ID"_s, KT_ID, u"="_s);
    SQLAusfuehrenAufFDQs1(u.SQLausgeben());
}

} // namespace korv
