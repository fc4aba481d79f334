/*
 * Builds small SELECT statements with TSQL_Select and copies their rows into plain values, so that
 * no dataset leaves these functions. The layout lookups share two helpers, one searching by area,
 * name and version, the other by key; the text and picture variants differ in their field names
 * and in the flag that picks string or bytes. A caption is translated into a field name before it
 * gets into a statement.
 */
#include "database/queries/Einstellungsabfragen.h"

#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/TextVergleich.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The first row of the table whose fields Bereich, Bezeichnung and Version hold those values.
std::optional<TLayoutEintrag> LayoutEintragSuchen(const QString& InhaltFeld, const QString& IDFeld,
                                                  const QStringList& Suchfelder, const QStringList& Werte,
                                                  bool Bytes)
{
    std::unique_ptr<data::Dataset> q = SQLNeueAbfrage();
    TSQL_Select s;
    s.AddFeld(InhaltFeld);
    s.AddFeld(IDFeld);
    // Suchfelder and Werte run in parallel: Werte[i] is compared with Suchfelder[i], so both lists
    // need the same length and order.
    for (qsizetype i = 0; i < Suchfelder.size(); ++i)
        s.AddWhere(Suchfelder[i], Werte[i], u"="_s);
    s.SQLausgeben(q.get());
    q->open();
    if (q->eof())
        return std::nullopt;
    auto* Inhalt = q->fieldByName(InhaltFeld);
    TLayoutEintrag e{q->fieldByName(IDFeld)->asString(), {}};
    // A null column leaves the content invalid but still gives an entry with its ID, so a caller
    // can tell "found but without content" from "not found".
    if (!Inhalt->isNull())
        e.Inhalt = Bytes ? QVariant(Inhalt->asBytes()) : QVariant(Inhalt->asString());
    return e;
}

QVariant InhaltZurID(const QString& Tabelle, const QString& Feld, const QString& IDFeld, int ID, bool Bytes)
{
    std::unique_ptr<data::Dataset> q = SQLNeueAbfrage();
    TSQL_Select s;
    s.AddTable(Tabelle);
    s.AddFeld(Feld);
    s.AddWhere(IDFeld, ID, u"="_s);
    s.SQLausgeben(q.get());
    q->open();
    // A missing row and a null content end in the same invalid QVariant; a caller that must tell
    // them apart cannot do it with this result.
    if (q->eof() || q->fieldByName(Feld)->isNull())
        return {};
    return Bytes ? QVariant(q->fieldByName(Feld)->asBytes()) : QVariant(q->fieldByName(Feld)->asString());
}

} // namespace

std::optional<TLayoutEintrag> LayoutTextSuchen(const QString& Bereich, const QString& Bezeichnung,
                                               const QString& Version)
{
    return LayoutEintragSuchen(feld::TXT_Text, feld::TXT_ID,
                               {feld::TXT_Bereich, feld::TXT_Bezeichnung, feld::TXT_Version},
                               {Bereich, Bezeichnung, Version}, false);
}

std::optional<TLayoutEintrag> LayoutBildSuchen(const QString& Bereich, const QString& Bezeichnung,
                                               const QString& Version)
{
    return LayoutEintragSuchen(feld::BLD_Bild, feld::BLD_ID,
                               {feld::BLD_Bereich, feld::BLD_Bezeichnung, feld::Bilder_Version},
                               {Bereich, Bezeichnung, Version}, true);
}

QVariant LayoutTextZurID(int ID)
{
    return InhaltZurID(tabelle::TEXTE, feld::TXT_Text, feld::TXT_ID, ID, false);
}

QVariant LayoutBildZurID(int ID)
{
    return InhaltZurID(tabelle::BILDER, feld::BLD_Bild, feld::BLD_ID, ID, true);
}

QList<TFilterButtonEintrag> FilterButtonEintraegeLesen()
{
    TSQL_Select s;
    s.AddFeld(feld::CA_Key);
    s.AddFeld(feld::CA_Wert_S);
    s.AddWhere(feld::CA_Bereich, u"Basis"_s, u"="_s);
    s.AddWhere(feld::CA_Key, u"FBW_"_s, u"LIKE"_s);
    QList<TFilterButtonEintrag> Eintraege;
    auto q = SQLAbfrageOeffnen(s.SQLausgeben());
    for (; !q->eof(); q->next()) {
        // The pattern's "_" stands for any character: only the keys that begin as written count.
        const QString Key = TextTrimmen(q->field(0)->asString());
        // Ignores case and sees the trimmed key: " fbw_1" is kept as "fbw_1", "FBWX1" is dropped.
        if (Key.startsWith(u"FBW_"_s, Qt::CaseInsensitive))
            Eintraege.append({Key, q->field(1)->asString()});
    }
    return Eintraege;
}

QStringList VorhandeneFeldwerte(const QString& Tabelle, const QString& Caption)
{
    const QString Feld = FeldZuAnzeigeName(Tabelle, Caption);
    // A "?" stands for a caption without a field; returning here keeps it out of the SQL.
    if (Tabelle.isEmpty() || Feld == u"?")
        return {};
    TSQL_Select s;
    s.DistinctSetzen();
    s.AddFeld(Feld);
    const QString SQL = s.SQLausgeben();
    // Logged before the query is opened, so a statement that fails is in the log already.
    LogZeileSchreiben(u"BisherigeWerteEintragen: "_s + SQL, true, 3);
    QStringList Werte;
    for (auto q = SQLAbfrageOeffnen(SQL); !q->eof(); q->next())
        Werte << q->field(0)->asString();
    return Werte;
}

// Gives one caption per field, duplicates and unknown fields included, so that entry i of the
// result belongs to Felder[i].
QStringList FeldAnzeigeNamen(const QStringList& Felder)
{
    QStringList Namen;
    for (const QString& f : Felder)
        Namen << AnzeigeNameZuFeld(f);
    return Namen;
}

} // namespace korv
