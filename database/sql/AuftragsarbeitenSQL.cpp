// The statements of the labour-line rules and the head and material rules.
#include "database/sql/AuftragsarbeitenSQL.h"

#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"

using namespace Qt::StringLiterals;

namespace korv::AuftragsarbeitenSQL {

namespace {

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

TArbeitenTabellen Tabellen(bool Auftrag)
{
    return Auftrag ? TArbeitenTabellen{u"AUFTRAG"_s, u"WSA_"_s, u"AUFTRAGARBEITEN"_s, u"WSAA_"_s}
                   : TArbeitenTabellen{u"ANGEBOT"_s, u"ANG_"_s, u"ANGEBOTARBEITEN"_s, u"ANGA_"_s};
}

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
        QVariantList l;
        for (const QString& t : *Texte)
            l << t;
        w = l;
    }
    return Auswahl(u"WSAW"_s,
                   {u"WSAW_ID"_s, u"WSAW_Text"_s, u"WSAW_Sekunden"_s, u"WSAW_Hebesatz"_s, u"WSAW_Festpreis"_s,
                    u"WSAW_ZeigenVerbergenBauarten"_s, u"WSAW_ZeigenOderVerbergen"_s},
                   u"WSAW_Text"_s, w, u"WSAW_ID"_s);
}

QString KatalogArbeitenDesBelegs(const TArbeitenTabellen& T, qint64 KopfID)
{
    TSQL_Select s;
    s.DistinctSetzen();
    s.AddTable(T.Zeilen);
    s.AddJoin(T.ZeilenP + u"Text"_s, u"WSAW_Text"_s);
    for (const char* f : {"WSAW_ID", "WSAW_Text", "WSAW_Sekunden", "WSAW_Hebesatz", "WSAW_Festpreis",
                          "WSAW_ZeigenVerbergenBauarten", "WSAW_ZeigenOderVerbergen"})
        s.AddFeld(QLatin1String(f));
    s.AddWhere(T.ZeilenP + u"AuftragID"_s, KopfID, u"="_s);
    s.AddSort(u"WSAW_ID"_s);
    return s.SQLausgeben();
}

QString KatalogEnthaltenInLesen(const std::optional<QList<qint64>>& IDs)
{
    return Auswahl(u"WSAWENTHALTENIN"_s, {u"WSAWEI_ID"_s, u"WSAWEI_Text"_s}, u"WSAWEI_ID"_s, Liste(IDs),
                   u"WSAWEI_ID"_s, u"WSAWEI_Zeile"_s);
}

QString KatalogZusatzLesen(const std::optional<QList<qint64>>& IDs)
{
    return Auswahl(u"WSAWZUSA"_s,
                   {u"WSAWZA_ID"_s, u"WSAWZA_Text"_s, u"WSAWZA_TextInBauart"_s, u"WSAWZA_TextNichtInBauart"_s},
                   u"WSAWZA_ID"_s, Liste(IDs), u"WSAWZA_ID"_s, u"WSAWZA_Zeile"_s);
}

QString KostenSchreiben(const TArbeitenTabellen& T)
{
    return u"UPDATE "_s + SQLTabelle(T.Zeilen) + u" SET "_s + SQLBezeichner(T.ZeilenP + u"Sekunden"_s) + u" = ?, "_s
           + SQLBezeichner(T.ZeilenP + u"Festpreis"_s) + u" = ? WHERE "_s + SQLBezeichner(T.ZeilenP + u"AuftragID"_s)
           + u" = ? AND "_s + SQLBezeichner(T.ZeilenP + u"Zeile"_s) + u" = ?"_s;
}

QString ArbeitEinfuegen(const TArbeitenTabellen& T)
{
    QStringList Felder;
    for (const char* f :
         {"AuftragID", "Zeile", "Text", "Sekunden", "Hebesatz", "Festpreis", "Ebene1", "Ebene2", "Ebene3"})
        Felder << SQLBezeichner(T.ZeilenP + QLatin1String(f));
    return u"INSERT INTO "_s + SQLTabelle(T.Zeilen) + u" ("_s + Felder.join(u", "_s)
           + u") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s;
}

QString AuftragVerweiseLesen(qint64 AuftragID)
{
    return Auswahl(u"AUFTRAG"_s, {u"WSA_AngebotsID"_s, u"WSA_RechnungsID"_s}, u"WSA_ID"_s, AuftragID, {});
}

QString RechnungZustandLesen(qint64 RechnungID)
{
    return Auswahl(u"DEBRECHHEAD"_s, {u"DRH_Zustand"_s}, u"DRH_ID"_s, RechnungID, {});
}

QString VorfaelleNachHerkunftID(qint64 AuftragID)
{
    TSQL_Select s;
    s.AddTable(u"TAGESGESCHAEFT"_s);
    s.AddFeld(u"TG_ID"_s);
    s.AddWhere(u"TG_HerkunftID"_s, AuftragID, u"="_s);
    s.AddWhereOder(u"TG_HerkunftBereich"_s, u"Auftrag"_s, u"="_s, u"TG_HerkunftBereich"_s, u"Werkstatt"_s, u"="_s);
    s.AddSort(u"TG_ID"_s);
    return s.SQLausgeben();
}

QString MaterialArtikelLesen(qint64 ArtikelID)
{
    return Auswahl(u"ARTIKEL"_s,
                   {u"ART_ID"_s, u"ART_OriginalNr"_s, u"ART_Bezeichnung1"_s, u"ART_Bezeichnung2"_s,
                    u"ART_Bezeichnung3"_s, u"ART_EigeneNr"_s, u"ART_Hersteller"_s},
                   u"ART_ID"_s, ArtikelID, {});
}

} // namespace korv::AuftragsarbeitenSQL
