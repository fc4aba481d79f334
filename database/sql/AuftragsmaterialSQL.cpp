#include "database/sql/AuftragsmaterialSQL.h"

#include "database/sql/SQLeditor.h"
#include "database/sql/Schnellsuche.h"

using namespace Qt::StringLiterals;

namespace korv::AuftragsmaterialSQL {

QString MaterialTexteLesen(bool Auftrag, qint64 KopfID)
{
    const QString P = Auftrag ? u"WSAM_"_s : u"ANGM_"_s;
    TSQL_Select s;
    s.AddTable(Auftrag ? u"AUFTRAGMATERIAL"_s : u"ANGEBOTMATERIAL"_s);
    s.AddFeld(P + u"Text1"_s);
    s.AddWhere(P + u"AuftragID"_s, KopfID, u"="_s);
    s.AddSort(P + u"Zeile"_s);
    return s.SQLausgeben();
}

QString KatalogFragenLesen(const QList<qint64>& IDs)
{
    TSQL_Select s;
    s.AddTable(u"WSAWFRAGE"_s);
    for (const char* f : {"WSAWFR_ID", "WSAWFR_Text", "WSAWFR_TextInArbeiten", "WSAWFR_TextNichtInArbeiten",
                          "WSAWFR_TextInBauart", "WSAWFR_TextNichtInBauart", "WSAWFR_TextNichtInMaterial"})
        s.AddFeld(QLatin1String(f));
    QVariantList l;
    for (qint64 id : IDs)
        l << id;
    s.AddWhere(u"WSAWFR_ID"_s, l, u"in"_s);
    s.AddSort(u"WSAWFR_ID"_s, u"WSAWFR_Zeile"_s);
    return s.SQLausgeben();
}

SQLAnweisung ArtikelSchnellsuche(const QString& Suchtext)
{
    return SchnellsucheAnweisung_Tabelle(u"ARTIKEL"_s, Suchtext,
                                         {u"ART_ID"_s, u"ART_EigeneNr"_s, u"ART_Bezeichnung1"_s, u"ART_Bezeichnung2"_s,
                                          u"ART_Bezeichnung3"_s, u"ART_Hersteller"_s, u"ART_OriginalNr"_s},
                                         u"ART_Bezeichnung1"_s, u"ART_Bezeichnung2"_s, u"ART_ID"_s, true);
}

} // namespace korv::AuftragsmaterialSQL
