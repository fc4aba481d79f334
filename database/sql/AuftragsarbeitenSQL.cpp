// The statements of the labour-line rules and the head and material rules.
#include "database/sql/AuftragsarbeitenSQL.h"

#include "core/Feldnamen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"

using namespace Qt::StringLiterals;

namespace korv::AuftragsarbeitenSQL {

namespace {

// Common builder for the simple reads here. The type of Werte picks the condition: a QVariantList
// gives "in", any other valid value gives "=", and an invalid one leaves the condition out, so all
// rows are read. An empty Sort1 means no sorting.
QString Auswahl(const QString& Tabelle, const QStringList& Felder, const QString& Schluessel, const QVariant& Werte,
                const QString& Sort1, const QString& Sort2 = {})
{
    TSQL_Select s;
    s.AddTable(Tabelle);
    for (const QString& f : Felder)
        s.AddFeld(f);
    if (Werte.isValid())
        s.AddWhere(Schluessel, Werte, Werte.typeId() == QMetaType::QVariantList ? u"in"_s : u"="_s);
    if (!Sort1.isEmpty())
        s.AddSort(Sort1, Sort2);
    return s.SQLausgeben();
}

// No list and an empty list must stay apart: the first becomes an invalid QVariant, which Auswahl
// reads as "no condition", the second a valid list that still restricts.
QVariant Liste(const std::optional<QList<qint64>>& IDs)
{
    if (!IDs)
        return {};
    QVariantList l;
    for (qint64 id : *IDs)
        l << id;
    return l;
}

} // namespace

// Pairs each table with its column prefix. Orders and quotes share the column endings, so the
// functions below serve both by joining prefix and ending: "Zeile" becomes "WSAA_Zeile" or
// "ANGA_Zeile".
TArbeitenTabellen Tabellen(bool Auftrag)
{
    return Auftrag ? TArbeitenTabellen{tabelle::AUFTRAG, u"WSA_"_s, tabelle::AUFTRAGARBEITEN, u"WSAA_"_s}
                   : TArbeitenTabellen{tabelle::ANGEBOT, u"ANG_"_s, tabelle::ANGEBOTARBEITEN, u"ANGA_"_s};
}

// KopfID must come from the head table of the same T. The link column ends in "AuftragID" for
// quotes as well, where it holds the quote's key.
QString ArbeitszeilenLesen(const TArbeitenTabellen& T, qint64 KopfID)
{
    QStringList f;
    for (const char* n : {"Zeile", "Text", "Sekunden", "Hebesatz", "Festpreis", "Ebene1", "Ebene2", "Ebene3"})
        f << T.ZeilenP + QLatin1String(n);
    return Auswahl(T.Zeilen, f, T.ZeilenP + u"AuftragID"_s, KopfID, T.ZeilenP + u"Zeile"_s);
}

QString KopfBauartLesen(const TArbeitenTabellen& T, qint64 KopfID)
{
    return Auswahl(T.Kopf, {T.KopfP + u"Objekt_Bauart1"_s, T.KopfP + u"Objekt_Bauart2"_s}, T.KopfP + u"ID"_s, KopfID,
                   {});
}

QString KatalogArbeitenLesen(const std::optional<QStringList>& Texte)
{
    QVariant w;
    if (Texte) {
        // The texts are copied into a QVariantList because Auswahl tests for exactly that type; a
        // QStringList stored directly would be compared with "=". Without Texte, w stays invalid
        // and the whole catalogue is read.
        QVariantList l;
        for (const QString& t : *Texte)
            l << t;
        w = l;
    }
    return Auswahl(tabelle::WSAW,
                   {feld::WSAW_ID, feld::WSAW_Text, feld::WSAW_Sekunden, feld::WSAW_Hebesatz, feld::WSAW_Festpreis,
                    feld::WSAW_ZeigenVerbergenBauarten, feld::WSAW_ZeigenOderVerbergen},
                   feld::WSAW_Text, w, feld::WSAW_ID);
}

QString KatalogArbeitenDesBelegs(const TArbeitenTabellen& T, qint64 KopfID)
{
    // The join goes by the text of the work, so a work entered on several lines of the document
    // would come back several times; DISTINCT reduces it to one row. The columns are the same
    // seven, in the same order, as in KatalogArbeitenLesen.
    TSQL_Select s;
    s.DistinctSetzen();
    s.AddTable(T.Zeilen);
    s.AddJoin(T.ZeilenP + u"Text"_s, feld::WSAW_Text);
    for (const char* f : {"WSAW_ID", "WSAW_Text", "WSAW_Sekunden", "WSAW_Hebesatz", "WSAW_Festpreis",
                          "WSAW_ZeigenVerbergenBauarten", "WSAW_ZeigenOderVerbergen"})
        s.AddFeld(QLatin1String(f));
    s.AddWhere(T.ZeilenP + u"AuftragID"_s, KopfID, u"="_s);
    s.AddSort(feld::WSAW_ID);
    return s.SQLausgeben();
}

QString KatalogEnthaltenInLesen(const std::optional<QList<qint64>>& IDs)
{
    // Sorting by key and then by line keeps the entries of one work together and in their own
    // order.
    return Auswahl(tabelle::WSAWENTHALTENIN, {feld::WSAWEI_ID, feld::WSAWEI_Text}, feld::WSAWEI_ID, Liste(IDs),
                   feld::WSAWEI_ID, feld::WSAWEI_Zeile);
}

QString KatalogZusatzLesen(const std::optional<QList<qint64>>& IDs)
{
    return Auswahl(tabelle::WSAWZUSA,
                   {feld::WSAWZA_ID, feld::WSAWZA_Text, feld::WSAWZA_TextInBauart, feld::WSAWZA_TextNichtInBauart},
                   feld::WSAWZA_ID, Liste(IDs), feld::WSAWZA_ID, feld::WSAWZA_Zeile);
}

QString KostenSchreiben(const TArbeitenTabellen& T)
{
    // Binding order is seconds, fixed price, document key, line number. The last two together pick
    // the line, since line numbers repeat from document to document.
    return u"UPDATE "_s + SQLTabelle(T.Zeilen) + u" SET "_s + SQLBezeichner(T.ZeilenP + u"Sekunden"_s) + u" = ?, "_s
           + SQLBezeichner(T.ZeilenP + u"Festpreis"_s) + u" = ? WHERE "_s + SQLBezeichner(T.ZeilenP + u"AuftragID"_s)
           + u" = ? AND "_s + SQLBezeichner(T.ZeilenP + u"Zeile"_s) + u" = ?"_s;
}

QString ArbeitEinfuegen(const TArbeitenTabellen& T)
{
    // The nine markers below are written out by hand, so a field added to or taken from this list
    // needs the same change there. Values are bound in the order of this list.
    QStringList Felder;
    for (const char* f :
         {"AuftragID", "Zeile", "Text", "Sekunden", "Hebesatz", "Festpreis", "Ebene1", "Ebene2", "Ebene3"})
        Felder << SQLBezeichner(T.ZeilenP + QLatin1String(f));
    return u"INSERT INTO "_s + SQLTabelle(T.Zeilen) + u" ("_s + Felder.join(u", "_s)
           + u") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s;
}

QString AuftragVerweiseLesen(qint64 AuftragID)
{
    return Auswahl(tabelle::AUFTRAG, {feld::WSA_AngebotsID, feld::WSA_RechnungsID}, feld::WSA_ID, AuftragID, {});
}

QString RechnungZustandLesen(qint64 RechnungID)
{
    return Auswahl(tabelle::DEBRECHHEAD, {feld::DRH_Zustand}, feld::DRH_ID, RechnungID, {});
}

QString VorfaelleNachHerkunftID(qint64 AuftragID)
{
    TSQL_Select s;
    s.AddTable(tabelle::TAGESGESCHAEFT);
    s.AddFeld(feld::TG_ID);
    s.AddWhere(feld::TG_HerkunftID, AuftragID, u"="_s);
    // The origin key alone is not enough, because records of other areas can carry the same
    // number. Both area names count as the order's origin.
    s.AddWhereOder(feld::TG_HerkunftBereich, u"Auftrag"_s, u"="_s, feld::TG_HerkunftBereich, u"Werkstatt"_s, u"="_s);
    s.AddSort(feld::TG_ID);
    return s.SQLausgeben();
}

QString MaterialArtikelLesen(qint64 ArtikelID)
{
    // The key selects a single article, so no sort is given.
    return Auswahl(tabelle::ARTIKEL,
                   {feld::ART_ID, feld::ART_OriginalNr, feld::ART_Bezeichnung1, feld::ART_Bezeichnung2,
                    feld::ART_Bezeichnung3, feld::ART_EigeneNr, feld::ART_Hersteller},
                   feld::ART_ID, ArtikelID, {});
}

} // namespace korv::AuftragsarbeitenSQL
