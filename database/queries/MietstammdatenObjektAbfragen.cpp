/*
 * Reads and writes the rows behind the rules for rental objects and their groups. The checks fetch
 * what is stored and pass it to a rule function that gives the answer; two functions also write,
 * one carrying a group's short name and the other a tour's price line down to the direct members.
 * Searches take two steps: MietobjektSucheErstellen builds statement and values without touching
 * the database, and MietobjektIDsSuchen runs them.
 */
#include "database/queries/MietstammdatenObjektAbfragen.h"

#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "database/settings/EinstellLib.h"
#include "database/sql/MietobjekteSQL.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/Statement.h"

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Parameters must be bound before the call. Further rows are ignored, so the statement's order
// decides which object is returned.
std::optional<TMietobjektKurz> ErstesObjekt(data::Statement& s)
{
    s.openCursor();
    if (!s.fetch())
        return std::nullopt;
    TMietobjektKurz o{s.value(0).toInt(), s.value(1).toString()};
    s.closeCursor();
    return o;
}

} // namespace

std::optional<TMietobjektKurz> StandardobjektLesen()
{
    data::Statement s(SQLVerbindungOffen(), MietobjekteSQL::Standardobjekt());
    return ErstesObjekt(s);
}

TRegelAntwort StandardobjektErlaubt(bool Gesetzt, bool Neu, int EigeneID)
{
    // A record without the mark needs no look at the stored standard object.
    if (!Gesetzt)
        return {};
    return StandardobjektPruefen(Gesetzt, Neu, EigeneID, StandardobjektLesen());
}

std::optional<TMietobjektKurz> GruppeMitKurzbezeichnung(const QString& Kurzbezeichnung, int OhneID)
{
    data::Statement s(SQLVerbindungOffen(), MietobjekteSQL::GruppeMitKurzbezeichnung());
    s.setString(0, Kurzbezeichnung);
    s.setInt(1, OhneID);
    return ErstesObjekt(s);
}

// Works in one of three ways: an object without a group keeps its trimmed name, an object in a
// group is matched against the group's name, and a group is checked and then writes its name into
// the members that differ.
TKurzbezeichnungsAbgleich KurzbezeichnungSynchronisieren(const TMietobjektEingabe& e)
{
    const QString Kurz = TextTrimmen(e.Kurzbezeichnung);
    if (!e.Gruppe) {
        if (!e.InGruppe)
            return {true, Kurz, {}};
        data::Statement s(SQLVerbindungOffen(), MietobjekteSQL::Kurztext());
        s.setInt(0, *e.InGruppe);
        s.openCursor();
        // When the chosen group has no row there is nothing to match, so the typed name stands and
        // the save goes on.
        if (!s.fetch())
            return {true, Kurz, {}};
        const QString Gruppe = s.value(0).toString();
        s.closeCursor();
        const TKurzbezeichnung k = ObjektKurzbezeichnung(Kurz, Gruppe);
        return {true, k.Kurzbezeichnung, k.Meldung};
    }
    // The search runs only for a stored group with a name; an empty name still reaches the check
    // below, just without a rival group.
    const std::optional<TMietobjektKurz> Andere =
        e.ID > 0 && !Kurz.isEmpty() ? GruppeMitKurzbezeichnung(Kurz, e.ID) : std::nullopt;
    const TRegelAntwort a = GruppenKurzbezeichnungPruefen(Kurz, Andere);
    // Leaves before the first update, so a refused name changes no member.
    if (!a.Erlaubt)
        return {false, Kurz, a.Meldung};
    QStringList Geaendert;
    QList<int> IDs;
    {
        // Keys and names are collected first and the block ends the reading statement, so no
        // cursor is open on the members while they are updated.
        data::Statement s(SQLVerbindungOffen(), MietobjekteSQL::AbweichendeMitglieder());
        s.setInt(0, e.ID);
        s.setString(1, Kurz);
        for (s.openCursor(); s.fetch();) {
            IDs << s.value(0).toInt();
            Geaendert << s.value(1).toString();
        }
    }
    data::Statement u(SQLVerbindungOffen(), MietobjekteSQL::KurztextSetzen());
    for (int ID : IDs) {
        u.setString(0, Kurz);
        u.setInt(1, ID);
        u.run();
    }
    return {true, Kurz, MitgliederAngepasstMeldung(Geaendert)};
}

std::optional<TGruppenglied> GruppengliedLesen(int ID)
{
    data::Statement s(SQLVerbindungOffen(), MietobjekteSQL::Gruppenglied());
    s.setInt(0, ID);
    s.openCursor();
    if (!s.fetch())
        return std::nullopt;
    TGruppenglied g{{s.value(0).toInt(), s.value(1).toString()}, std::nullopt};
    // A null column means the row lies in no group. Without this test toInt() would give 0, which
    // would pass for a group's key.
    if (!s.value(2).isNull())
        g.InGruppe = s.value(2).toInt();
    s.closeCursor();
    return g;
}

TRegelAntwort MIO_GruppeInSichSelbstEnthalten(const TMietobjektEingabe& e)
{
    if (!e.InGruppe)
        return {};
    // A chosen group that is not stored is taken by its key alone; the way up ends there.
    const TGruppenglied Gewaehlt = GruppengliedLesen(*e.InGruppe).value_or(TGruppenglied{{*e.InGruppe, {}}, {}});
    // GruppengliedLesen is handed over as a function so that the check can fetch further rows by
    // key on the way up. For example, placing 4 into 9 closes a circle when 9 lies in 7 and 7 lies
    // in 4.
    return GruppeInSichSelbstEnthalten({e.ID, e.Bezeichnung}, e.ID <= 0, Gewaehlt, GruppengliedLesen);
}

QList<TSeriennummerInhaber> SeriennummerInhaberLesen(const QString& Nr)
{
    data::Statement s(SQLVerbindungOffen(), MietobjekteSQL::SeriennummerInhaber());
    s.setString(0, Nr);
    QList<TSeriennummerInhaber> Liste;
    for (s.openCursor(); s.fetch();)
        Liste << TSeriennummerInhaber{s.value(0).toInt(), s.value(1).toInt(), s.value(2).toString()};
    return Liste;
}

TRegelAntwort EigeneSeriennummerVergeben(const QString& Nr, bool Neu, int MietobjektID, int ZeilenID)
{
    // A blank number is accepted without a query, so it never counts as a duplicate.
    if (TextLeer(Nr))
        return {};
    // Calls the overload that takes the holders as a fifth argument, not this function again.
    return EigeneSeriennummerVergeben(Nr, Neu, MietobjektID, ZeilenID, SeriennummerInhaberLesen(Nr));
}

std::optional<QString> ZusatzPLLesen(int MietobjektID, const QString& Tour)
{
    data::Statement s(SQLVerbindungOffen(), MietobjekteSQL::ZusatzPL());
    s.setInt(0, MietobjektID);
    s.setString(1, Tour);
    s.openCursor();
    // No row gives nullopt, while a row with an empty price line gives an empty text; callers can
    // tell the two apart.
    if (!s.fetch())
        return std::nullopt;
    const QString PL = s.value(0).toString();
    s.closeCursor();
    return PL;
}

QStringList TourPreislinieVererben(int GruppeID, const QString& Tour, const QString& Preislinie, bool KeinLogistik)
{
    QList<TMietobjektKurz> Mitglieder;
    {
        // The members are read completely before the first write, and the block closes the reading
        // statement.
        data::Statement s(SQLVerbindungOffen(), MietobjekteSQL::Mitglieder());
        s.setInt(0, GruppeID);
        for (s.openCursor(); s.fetch();)
            Mitglieder << TMietobjektKurz{s.value(0).toInt(), s.value(1).toString()};
    }
    data::Statement Setzen(SQLVerbindungOffen(), MietobjekteSQL::ZusatzPLSetzen());
    data::Statement OhneLogistik(SQLVerbindungOffen(), MietobjekteSQL::ZusatzPLOhneLogistik());
    QStringList Namen;
    for (const TMietobjektKurz& m : Mitglieder) {
        Setzen.setInt(0, m.ID);
        Setzen.setString(1, Tour);
        Setzen.setString(2, Preislinie);
        Setzen.run();
        if (KeinLogistik) {
            OhneLogistik.setInt(0, m.ID);
            OhneLogistik.setString(1, Tour);
            OhneLogistik.run();
        }
        // Every member is named, whether or not its price line was different before.
        Namen << m.Bezeichnung;
    }
    return Namen;
}

QList<TMO_Rec> AuftragsObjektlisteLesen()
{
    // One reader serves both lists; the flag only selects the statement, so both must deliver
    // their columns in the same order.
    const auto Lesen = [](bool Gruppen) {
        QList<TObjektlistenZeile> z;
        data::Statement s(SQLVerbindungOffen(), MietobjekteSQL::Objektliste(Gruppen));
        s.openCursor();
        while (s.fetch())
            z << TObjektlistenZeile{s.value(0).toInt(), s.value(1).toString(), s.value(2).toInt()};
        return z;
    };
    const QList<TObjektlistenZeile> Gruppen = Lesen(true);
    const QList<TObjektlistenZeile> Objekte = Lesen(false);
    return AuftragsObjektliste(Gruppen, Objekte, EinstellungBool(u"Basis_MIA_GruppenloseObjekteHinten"_s, false, u"Basis"_s));
}

QString MietobjektBezeichnungNachID(const QVariant& ID)
{
    bool ok = false;
    // A null value skips the conversion and leaves ok false, so it ends like text that is no
    // number. " 12 " is trimmed and gives key 12.
    const int Schluessel = ID.isNull() ? 0 : ID.toString().trimmed().toInt(&ok);
    if (!ok)
        return {};
    data::Statement s(SQLVerbindungOffen(), MietobjekteSQL::Bezeichnung());
    s.setInt(0, Schluessel);
    s.openCursor();
    if (!s.fetch())
        return {};
    const QString b = s.value(0).toString();
    s.closeCursor();
    return b;
}

// An input that does not fit comes back with an empty SQL and a Meldung, so the caller should look
// at Meldung before using the statement.
TMietobjektAbfrage MietobjektSucheErstellen(TMietobjektSuche Art, const QString& Eingabe, int Heute)
{
    using B = MietobjekteSQL::Seriennummernbedingung;
    switch (Art) {
    case TMietobjektSuche::AbgelaufeneTermine:
        return {MietobjekteSQL::ObjekteMitSeriennummer(B::TerminVor), {Heute}, {}};
    case TMietobjektSuche::TermineNaechsteTage: {
        bool ok = false;
        const int Tage = TextTrimmen(Eingabe).toInt(&ok);
        if (!ok)
            return {{}, {}, MeldungFuellen(u"@@ ist keine ganze Zahl"_s, {Eingabe})};
        // The same condition as for expired dates, with a later limit: with 45000 as Heute and "7"
        // typed, 45007 is bound.
        return {MietobjekteSQL::ObjekteMitSeriennummer(B::TerminVor), {Heute + Tage}, {}};
    }
    case TMietobjektSuche::Merkmal:
        return {MietobjekteSQL::ObjekteMitSeriennummer(B::MerkmalWie), {Eingabe}, {}};
    case TMietobjektSuche::Reparieren:
        return {MietobjekteSQL::ObjekteMitSeriennummer(B::Reparieren), {}, {}};
    case TMietobjektSuche::Reparaturen:
        return {MietobjekteSQL::ObjekteMitSeriennummer(B::ReparaturText), {}, {}};
    case TMietobjektSuche::Seriennummer:
        return {MietobjekteSQL::ObjekteMitSeriennummer(B::NummerGleich), {Eingabe}, {}};
    }
    return {};
}

QList<int> MietobjektIDsSuchen(const TMietobjektAbfrage& a)
{
    QList<int> IDs;
    // An empty statement comes from a refused input; it finds nothing and the database is not
    // asked.
    if (a.SQL.isEmpty())
        return IDs;
    data::Statement s(SQLVerbindungOffen(), a.SQL);
    // Values are bound by index, so Parameter must follow the order of the placeholders.
    for (int i = 0; i < a.Parameter.size(); ++i)
        s.setValue(i, a.Parameter[i]);
    for (s.openCursor(); s.fetch();)
        IDs << s.value(0).toInt();
    return IDs;
}

} // namespace korv
