/*
 * Reads labels and their contents with selects built by TSQL_Select, all opened through one
 * helper. Each function owns its query just until it returns and copies the rows into plain
 * values, so callers hold no open dataset. A missing row comes back as nullopt or an empty list,
 * while a failing statement is not caught here.
 */
#include "database/queries/Schildabfragen.h"

#include "core/Feldnamen.h"
#include "core/Log.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The statement set on a new query on the program's connection, logged under the name when given.
std::unique_ptr<data::Dataset> OeffnenSchildabfragen(TSQL_Select& s, const QString& LogName = {})
{
    std::unique_ptr<data::Dataset> Q = SQLNeueAbfrage();
    s.SQLausgeben(Q.get());
    // Logged after SQLausgeben has set the text and before open, so a statement the database
    // refuses is already in the log.
    if (!LogName.isEmpty())
        LogZeileSchreiben(LogName + Q->sql(), true, 1);
    Q->open();
    return Q;
}

// Both a missing row and a null content give nullopt. A content that is not null but has no bytes
// still comes back as a value, an empty array.
std::optional<QByteArray> InhaltLesen(const QString& KeyFeld, const QString& InhaltFeld, int ID)
{
    TSQL_Select s;
    s.AddFeld(KeyFeld);
    s.AddFeld(InhaltFeld);
    s.AddWhere(KeyFeld, ID, u"="_s);
    const std::unique_ptr<data::Dataset> Q = OeffnenSchildabfragen(s);
    if (Q->eof())
        return std::nullopt;
    const data::Field* f = Q->fieldByName(InhaltFeld);
    if (!f || f->isNull())
        return std::nullopt;
    return f->asBytes();
}

} // namespace

QList<QPair<int, QString>> SchilderDesThemasLesen(const QString& Thema)
{
    TSQL_Select s;
    s.AddFeld(feld::PS_ID);
    s.AddFeld(feld::PS_Name);
    s.AddWhere(feld::PS_Thema, Thema, u"="_s);
    s.AddSort(feld::PS_ID);
    const std::unique_ptr<data::Dataset> Q = OeffnenSchildabfragen(s);
    QList<QPair<int, QString>> Schilder;
    for (; !Q->eof(); Q->next())
        Schilder << qMakePair(Q->fieldByName(feld::PS_ID)->asInteger(), Q->fieldByName(feld::PS_Name)->asString());
    return Schilder;
}

std::optional<TSchildSeite> SchildSeiteLesen(int PS_ID)
{
    TSQL_Select s;
    s.AddWhere(feld::PS_ID, PS_ID, u"="_s);
    const std::unique_ptr<data::Dataset> Q = OeffnenSchildabfragen(s, u"Seite FDQschild.sql.text: "_s);
    if (Q->eof())
        return std::nullopt;
    // A missing column and a null both become 0, so a caller cannot tell an unset margin from one
    // of 0 mm.
    auto Zahl = [&Q](const QString& Feld) {
        const data::Field* f = Q->fieldByName(Feld);
        return f && !f->isNull() ? f->asInteger() : 0;
    };
    TSchildSeite Seite;
    Seite.ID = PS_ID;
    Seite.Name = Q->fieldByName(feld::PS_Name)->asString();
    Seite.Hoehe = Zahl(feld::PS_Hoehe);
    Seite.Breite = Zahl(feld::PS_Breite);
    Seite.RandLinks = Zahl(feld::PS_RandLinks);
    Seite.RandRechts = Zahl(feld::PS_RandRechts);
    Seite.RandOben = Zahl(feld::PS_RandOben);
    Seite.RandUnten = Zahl(feld::PS_RandUnten);
    return Seite;
}

// The columns are copied as the query delivers them, with no fixed list of names here, so a new
// column in the table reaches the caller without a change in this function.
QList<TSchildFeldWerte> SchildFelderLesen(int PS_ID)
{
    TSQL_Select s;
    s.AddWhere(feld::PSF_PSID, PS_ID, u"="_s);
    s.AddSort(feld::PSF_Zeile);
    const std::unique_ptr<data::Dataset> Q = OeffnenSchildabfragen(s, u"Felder FDQ_Feld .sql.text: "_s);
    QList<TSchildFeldWerte> Zeilen;
    for (; !Q->eof(); Q->next()) {
        TSchildFeldWerte Z;
        for (int i = 0; i < Q->fieldCount(); ++i) {
            const data::Field* f = Q->field(i);
            // A null is kept as an invalid QVariant, so it stays distinct from a stored 0 or an
            // empty text.
            Z.append({f->fieldName(), f->isNull() ? QVariant() : f->value()});
        }
        Zeilen << Z;
    }
    return Zeilen;
}

std::optional<QByteArray> TextInhaltLesen(int TXT_ID)
{
    return InhaltLesen(feld::TXT_ID, feld::TXT_Text, TXT_ID);
}

std::optional<QByteArray> BildInhaltLesen(int BLD_ID)
{
    return InhaltLesen(feld::BLD_ID, feld::BLD_Bild, BLD_ID);
}

} // namespace korv
