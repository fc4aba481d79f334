/*
 * Turns the window's requests into an SQLAnweisung, a statement text together with the values for
 * its markers. The texts come from TagesgeschaeftSQL, and the number and order of the values must
 * match the variant chosen there. Most functions only build the statement; TGListeSetzen puts it
 * on a dataset along with an optional row filter. TGNeuLaden goes the whole way for a set of keys:
 * build, set, open and fetch.
 */
#include "database/queries/TagesgeschaeftAbfragen.h"

#include "core/EinstellungsZugriff.h"
#include "core/Feldnamen.h"
#include "core/TextVergleich.h"
#include "database/business/Materialbestellung.h"
#include "database/queries/KontaktAbfragen.h"
#include "database/sql/Schnellsuche.h"
#include "database/sql/TagesgeschaeftSQL.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korv {

// Blank entries are skipped, and types beyond MaxListe are not excluded, so their cases remain in
// the list. The marker count is taken from the values really collected, which keeps text and
// parameters in step.
SQLAnweisung TGListeAnweisung(const QStringList& AusgelasseneTypen)
{
    QVariantList p;
    for (const QString& t : AusgelasseneTypen)
        if (!TextLeer(t) && p.size() < TagesgeschaeftSQL::MaxListe)
            p << TextTrimmen(t);
    return {TagesgeschaeftSQL::Liste(static_cast<int>(p.size())), p};
}

SQLAnweisung TGListeAnweisung()
{
    const QString Typen =
        ListenEinstellung(BereichBasis, u"Basis_TG_TypenZunaechstNichtZeigen"_s).value_or(QString());
    QStringList Zeilen;
    for (QString z : Typen.split(u'\n')) {
        // A text with Windows line ends, "A\r\nB", splits into "A\r" and "B"; with the \r left on,
        // the type would be compared wrongly unless trimmed. An unset setting yields one empty
        // line, which the overload drops.
        if (z.endsWith(u'\r'))
            z.chop(1);
        Zeilen << z;
    }
    return TGListeAnweisung(Zeilen);
}

namespace {

// " 42 " gives 42; an empty text, "4a" and "-1" give nothing.
std::optional<qint64> SchluesselTagesgeschaeftAbfragen(const QString& Text)
{
    bool Ok = false;
    const qint64 id = TextTrimmen(Text).toLongLong(&Ok);
    if (!Ok || id < 0)
        return std::nullopt;
    return id;
}

} // namespace

std::optional<SQLAnweisung> TGVorfallAnweisung(const QString& IDText)
{
    const std::optional<qint64> id = SchluesselTagesgeschaeftAbfragen(IDText);
    if (!id)
        return std::nullopt;
    return SQLAnweisung{TagesgeschaeftSQL::NachID(), {*id}};
}

std::optional<SQLAnweisung> TGHerkunftAnweisung(const QString& Herkunft, const QString& HerkunftID)
{
    const std::optional<qint64> id = SchluesselTagesgeschaeftAbfragen(HerkunftID);
    if (TextLeer(Herkunft) || !id)
        return std::nullopt;
    // The key comes first, then the areas: two for an order, one for any other origin. For an
    // order the constants are bound, not the caller's spelling.
    if (TextGleich(Herkunft, TGHerkunftAuftrag))
        return SQLAnweisung{TagesgeschaeftSQL::NachHerkunftListe(true), {*id, TGHerkunftAuftrag, TGHerkunftWerkstatt}};
    return SQLAnweisung{TagesgeschaeftSQL::NachHerkunftListe(false), {*id, Herkunft}};
}

SQLAnweisung TGTypZustandAnweisung(const QString& Typ, const QString& Zustand)
{
    return {TagesgeschaeftSQL::NachTypUndZustand(), {Typ, Zustand}};
}

SQLAnweisung TGOhneZustaendigenAnweisung()
{
    return {TagesgeschaeftSQL::Offen(false, true), {}};
}

SQLAnweisung TGKurzwahlAnweisung(const QString& Taste)
{
    const QString Kurzname = MitarbeiterZurKurzwahl(Taste);
    // An unassigned key would otherwise search for an empty employee name. The first flag of Offen
    // goes with the one bound value, so both change together.
    if (TextLeer(Kurzname))
        return {TagesgeschaeftSQL::Offen(false, false), {}};
    return {TagesgeschaeftSQL::Offen(true, false), {Kurzname}};
}

SQLAnweisung TGSchnellsucheAnweisung(const QString& Suchtext)
{
    return SchnellsucheAnweisung_Tabelle(tabelle::TAGESGESCHAEFT, Suchtext, {}, feld::TG_ID, {}, {}, false);
}

TTGNeuLaden TGNeuLadenAnweisung(const QList<qint64>& IDs)
{
    TTGNeuLaden r;
    if (IDs.isEmpty()) {
        // A list that selects nothing: the key is never Null.
        r.Anweisung = {TagesgeschaeftSQL::NachIDs(1), {QVariant()}};
        return r;
    }
    if (IDs.size() <= TagesgeschaeftSQL::MaxListe) {
        QVariantList p;
        for (qint64 id : IDs)
            p << id;
        r.Anweisung = {TagesgeschaeftSQL::NachIDs(static_cast<int>(p.size())), p};
        return r;
    }
    // For more keys than MaxListe the range also brings in the cases between them: keys from 5 to
    // 9000 select every case in that span, and the filter drops those not asked for. IDs is not
    // empty here, so both iterators are valid.
    const auto [Min, Max] = std::minmax_element(IDs.begin(), IDs.end());
    r.Anweisung = {TagesgeschaeftSQL::NachBereich(), {*Min, *Max}};
    r.Filter = QSet<qint64>(IDs.begin(), IDs.end());
    return r;
}

std::unique_ptr<data::Dataset> TGNeuLaden(const QList<qint64>& IDs)
{
    const TTGNeuLaden n = TGNeuLadenAnweisung(IDs);
    std::unique_ptr<data::Dataset> q = SQLNeueAbfrage();
    // The filter must be on before the rows are fetched, or a range would show cases nobody asked
    // for. After fetchAll the cursor goes back to the first row for the caller.
    TGListeSetzen(*q, n.Anweisung, n.Filter);
    q->open();
    q->fetchAll();
    q->first();
    return q;
}

void TGListeSetzen(data::Dataset& Liste, const SQLAnweisung& Anweisung, const QSet<qint64>& Filter)
{
    if (Filter.isEmpty()) {
        Liste.setFilter({});
        Liste.setFiltered(false);
    } else {
        // The lambda holds its own copy of the set, because it runs on later fetches, when the
        // argument may be gone. Rows without a key are rejected.
        Liste.setFilter([Filter](data::Dataset& d) {
            const data::Field* f = d.findField(feld::TG_ID);
            return f && !f->isNull() && Filter.contains(f->asLargeInt());
        });
        Liste.setFiltered(true);
    }
    SQLTextSetzen(Liste, Anweisung);
}

} // namespace korv
