/*
 * Reads trips and site distances through positional statements on the program's connection and
 * assigns one value to many trips. Site names are first resolved to keys, then the distance is
 * looked up in both directions. Trips are fetched by key in blocks, and their columns are
 * addressed by number, so the column order in FahrtSQL binds the code here. The bulk assignment
 * first decides for each trip read, then writes the chosen ones in one transaction.
 */
#include "database/queries/FahrtAbfragen.h"

#include "core/Feldnamen.h"
#include "core/TextVergleich.h"
#include "database/queries/Schluesselbloecke.h"
#include "database/sql/FahrtSQL.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"
#include "platform/data/Connection.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Takes the first row when several sites share the name; an unknown name gives nullopt.
std::optional<qint64> EinsatzstelleID(data::Connection& c, const QString& Name)
{
    data::Statement s(c, FahrtSQL::EinsatzstelleID());
    s.setValue(0, Name);
    s.openCursor();
    if (!s.fetch())
        return std::nullopt;
    const qint64 id = s.value(0).toLongLong();
    s.closeCursor();
    return id;
}

// Looks up one direction only. Distance and minutes are filled independently: a row with 12.5 km
// and null minutes sets km and leaves Minuten unset, and no row leaves both unset.
TDistanz Entfernung(data::Connection& c, qint64 Von, qint64 Bis)
{
    data::Statement s(c, FahrtSQL::Entfernung());
    s.setValue(0, Von);
    s.setValue(1, Bis);
    s.openCursor();
    TDistanz d;
    if (s.fetch()) {
        if (!s.value(0).isNull())
            d.km = s.value(0).toDouble();
        if (!s.value(1).isNull())
            d.Minuten = s.value(1).toInt();
        s.closeCursor();
    }
    return d;
}

template <typename T>
std::optional<T> WertFahrtAbfragen(const QVariant& v)
{
    return v.isNull() ? std::nullopt : std::optional<T>(v.value<T>());
}

// The indexes follow the column order of the statement from FahrtSQL::FahrtenNachIDs; a column
// inserted there shifts every value after it.
TFahrtWerte FahrtAus(const data::Statement& s)
{
    TFahrtWerte f;
    f.ID = s.value(0).toLongLong();
    f.Typ = s.value(1).toString();
    f.Zustand = s.value(2).toString();
    f.Grund = s.value(3).toString();
    f.StartTag = s.value(4).toInt();
    f.StartZeit = s.value(5).toString();
    f.Startort = s.value(6).toString();
    f.ZielTag = s.value(7).toInt();
    f.ZielZeit = s.value(8).toString();
    f.ZielOrt = s.value(9).toString();
    f.Bereich = s.value(10).toString();
    f.Fahrer = s.value(11).toString();
    f.Fahrzeug = s.value(12).toString();
    f.Trailer = s.value(13).toString();
    f.Info = s.value(14).toString();
    f.Distanz = WertFahrtAbfragen<double>(s.value(15));
    f.Dauer = WertFahrtAbfragen<int>(s.value(16));
    f.RoundTrip = s.value(17).toBool();
    f.HerkunftID = WertFahrtAbfragen<qint64>(s.value(18));
    return f;
}

} // namespace

TDistanz DistanzBerechnen(const QString& Startort, const QString& Zielort)
{
    data::Connection& c = SQLVerbindungOffen();
    const std::optional<qint64> Start = EinsatzstelleID(c, Startort);
    const std::optional<qint64> Ziel = EinsatzstelleID(c, Zielort);
    if (!Start || !Ziel)
        return {};
    // The order of the arguments matters: the wanted direction comes first, the way back second as
    // the source for missing values.
    return DistanzAusRichtungen(Entfernung(c, *Start, *Ziel), Entfernung(c, *Ziel, *Start));
}

std::optional<QString> BetriebssitzName()
{
    data::Statement s(SQLVerbindungOffen(), FahrtSQL::Betriebssitz());
    s.openCursor();
    if (!s.fetch())
        return std::nullopt;
    const QString n = s.value(0).toString();
    s.closeCursor();
    return n;
}

QList<TFahrtWerte> FahrtenLesen(const QList<qint64>& IDs)
{
    QList<TFahrtWerte> Fahrten;
    QHash<int, QString> Texte;
    SchluesselbloeckeLesen(IDs, Texte, FahrtSQL::FahrtenNachIDs,
                           [&](const data::Statement& s) { Fahrten << FahrtAus(s); });
    // The keys are read in blocks, so the final order has to be made over all of them: day 45009
    // with ID 20 comes before day 45010 with ID 7, and that before day 45010 with ID 9.
    std::stable_sort(Fahrten.begin(), Fahrten.end(), [](const TFahrtWerte& a, const TFahrtWerte& b) {
        return a.StartTag != b.StartTag ? a.StartTag < b.StartTag : a.ID < b.ID;
    });
    return Fahrten;
}

// Inside this function WertFahrtAbfragen is the value to assign and hides the template of the same
// name above.
TFahrtZuweisungsErgebnis WertAnAlleFahrtenZuweisen(const QString& Feld, const QVariant& WertFahrtAbfragen, const QList<qint64>& IDs,
                                              bool NurLeere)
{
    TFahrtZuweisungsErgebnis e;
    // The position in FahrtFelder serves below as the result column of the current value, so that
    // list must keep the column order of FahrtenNachIDs.
    const qsizetype Spalte = FahrtSQL::FahrtFelder().indexOf(Feld);
    // The field name goes into the text of the UPDATE, so a field outside the permitted list ends
    // here with all counts at zero.
    if (!FahrtZuweisungsFelder().contains(Feld) || Spalte < 0)
        return e;
    QList<qint64> Schreiben;
    QHash<int, QString> Texte;
    // This pass only sorts the trips into write, skip and leave; nothing is written while the rows
    // are being read.
    SchluesselbloeckeLesen(IDs, Texte, FahrtSQL::FahrtenNachIDs, [&](const data::Statement& s) {
        switch (FahrtZuweisungPruefen(Feld, WertFahrtAbfragen, s.value(2).toString(), s.value(static_cast<int>(Spalte)), NurLeere)) {
        case TFahrtZuweisung::Schreiben: Schreiben << s.value(0).toLongLong(); break;
        case TFahrtZuweisung::Ueberspringen: ++e.Uebersprungen; break;
        case TFahrtZuweisung::Belassen: ++e.Belassen; break;
        }
    });
    data::Connection& c = SQLVerbindungOffen();
    data::Transaction T(c);
    data::Statement u(c, FahrtSQL::FeldSetzen(Feld));
    // Time and user are taken once, so all trips of one assignment carry the same stamp.
    const double Jetzt = SQLJetzt();
    const QString Benutzer = SQLBenutzername();
    for (qint64 id : Schreiben) {
        u.setValue(0, WertFahrtAbfragen);
        u.setValue(1, Jetzt);
        u.setValue(2, Benutzer);
        u.setValue(3, id);
        // The number of changed rows decides. With five trips, one skipped, one left and three to
        // write, of which one was booked in the meantime, the result is two written, one skipped
        // and two left.
        if (u.execute() == 1)
            ++e.Geschrieben;
        else
            ++e.Belassen;
    }
    T.commit();
    return e;
}

QString FahrtSonderSucheAbfrage(data::Dataset* Abfrage, TFahrtSonderSuche Art)
{
    TSQL_Select s;
    // A new kind of search needs its own case here, else the statement gets no condition.
    switch (Art) {
    case TFahrtSonderSuche::OhneKm:
        // Null needs its own IS test, because in SQL a comparison with "=" does not match null.
        s.AddWhereOder(feld::FRT_Distanz, 0, u"="_s, feld::FRT_Distanz, SQLNull(), u"IS"_s);
        break;
    case TFahrtSonderSuche::OhneFahrer:
        s.AddWhereOder(feld::FRT_Fahrer, QString(), u"="_s, feld::FRT_Fahrer, SQLNull(), u"IS"_s);
        break;
    case TFahrtSonderSuche::OhneFahrzeug:
        s.AddWhereOder(feld::FRT_FahrzeugSelbstFahrend, QString(), u"="_s, feld::FRT_FahrzeugSelbstFahrend, SQLNull(),
                       u"IS"_s);
        break;
    }
    return s.SQLausgeben(Abfrage);
}

} // namespace korv
