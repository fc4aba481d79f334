/*
 * Builds statement texts and runs none of them. The two document and catalogue reads are assembled
 * step by step with TSQL_Select, while the article search is handed to the shared quick-search
 * builder and comes back as an SQLAnweisung.
 */
#include "database/sql/AuftragsmaterialSQL.h"

#include "core/Feldnamen.h"
#include "database/sql/SQLeditor.h"
#include "database/sql/Schnellsuche.h"

using namespace Qt::StringLiterals;

namespace korv::AuftragsmaterialSQL {

QString MaterialTexteLesen(bool Auftrag, qint64 KopfID)
{
    // Prefix and table hang on the same flag and must stay a pair: true gives WSAM_Text1,
    // WSAM_AuftragID and WSAM_Zeile, false the ANGM_ names. The quote's lines also name their head
    // in a field ending in AuftragID.
    const QString P = Auftrag ? u"WSAM_"_s : u"ANGM_"_s;
    TSQL_Select s;
    s.AddTable(Auftrag ? tabelle::AUFTRAGMATERIAL : tabelle::ANGEBOTMATERIAL);
    s.AddFeld(P + u"Text1"_s);
    s.AddWhere(P + u"AuftragID"_s, KopfID, u"="_s);
    s.AddSort(P + u"Zeile"_s);
    return s.SQLausgeben();
}

QString KatalogFragenLesen(const QList<qint64>& IDs)
{
    TSQL_Select s;
    s.AddTable(tabelle::WSAWFRAGE);
    for (const char* f : {"WSAWFR_ID", "WSAWFR_Text", "WSAWFR_TextInArbeiten", "WSAWFR_TextNichtInArbeiten",
                          "WSAWFR_TextInBauart", "WSAWFR_TextNichtInBauart", "WSAWFR_TextNichtInMaterial"})
        s.AddFeld(QLatin1String(f));
    QVariantList l;
    for (qint64 id : IDs)
        l << id;
    s.AddWhere(feld::WSAWFR_ID, l, u"in"_s);
    s.AddSort(feld::WSAWFR_ID, feld::WSAWFR_Zeile);
    return s.SQLausgeben();
}

SQLAnweisung ArtikelSchnellsuche(const QString& Suchtext)
{
    return SchnellsucheAnweisung_Tabelle(tabelle::ARTIKEL, Suchtext,
                                         {feld::ART_ID, feld::ART_EigeneNr, feld::ART_Bezeichnung1, feld::ART_Bezeichnung2,
                                          feld::ART_Bezeichnung3, feld::ART_Hersteller, feld::ART_OriginalNr},
                                         feld::ART_Bezeichnung1, feld::ART_Bezeichnung2, feld::ART_ID, true);
}

} // namespace korv::AuftragsmaterialSQL
