// The availability calendar's rows, day columns and cells.
#include "database/business/Mietkalender.h"

#include "core/Datum.h"
#include "core/Feiertage.h"
#include "core/Log.h"
#include "core/Varianten.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <functional>
#include <limits>
#include <set>
#include <tuple>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Differs from 0, the ID of the "-- ohne Gruppe --" entry. Objects without a group therefore do
// not count as members of that entry and are not collected into it.
const int KeineGruppe = -1;

// The range includes both ends, so 4..4 is one row; a start above the end stands for no rows.
bool HatZeilen(const TAlleObjekteRec& e) { return e.SG_Anfangszeile <= e.SG_Endzeile; }

// The members of each group entry, in array order (index of the group -> indexes of its members).
QHash<int, QList<int>> Mitglieder(const TAlleObjekteRecArr& Objekte)
{
    // Groups are registered before members are assigned, because a member can stand in the array
    // before its group. The lists are built by ID and then handed out by array index.
    QHash<int, QList<int>> GruppeNachID;
    for (int i = 0; i < Objekte.size(); ++i)
        if (Objekte[i].IstGruppe)
            GruppeNachID.insert(Objekte[i].ID, {});
    for (int i = 0; i < Objekte.size(); ++i) {
        auto it = GruppeNachID.find(Objekte[i].GehoertZuGruppe);
        if (it != GruppeNachID.end())
            it->append(i);
    }
    QHash<int, QList<int>> Ergebnis;
    for (int i = 0; i < Objekte.size(); ++i)
        if (Objekte[i].IstGruppe)
            Ergebnis.insert(i, GruppeNachID.value(Objekte[i].ID));
    return Ergebnis;
}

// Appends each member's orders to its group, from the first entry to the last. A sub-group passes
// on what it collected itself only if it stands before its parent. Running it twice without
// clearing AuftragID would double the orders.
void GruppenAuftraegeSammeln(TAlleObjekteRecArr& Objekte, const QHash<int, QList<int>>& Glieder)
{
    for (int g = 0; g < Objekte.size(); ++g) {
        if (!Objekte[g].IstGruppe)
            continue;
        for (int m : Glieder.value(g))
            if (m != g)
                Objekte[g].AuftragID += Objekte[m].AuftragID;
    }
}

// A filled cell is overwritten and the collision counted: orders 11, 12 and 13 in one cell leave
// Auftrag 13 and Ausrufe 2. A mark of -1 also counts as filled.
void ZelleEintragen(TKalenderZelle& Zelle, int Wert)
{
    if (Zelle.Auftrag != 0)
        ++Zelle.Ausrufe;
    Zelle.Auftrag = Wert;
}

} // namespace

// Builds the order the calendar shows: each group followed directly by its objects, and at the end
// the entry for objects without a group with those objects. Rows and ranges are later derived from
// this order.
TAlleObjekteRecArr ObjektlisteAufbauen(const QList<TKalenderObjekt>& Gruppen, const QList<TKalenderObjekt>& Objekte)
{
    // Holds pointers into the caller's list, which stays unchanged during the call. An object
    // whose group ID does not occur in Gruppen gets no entry in the result.
    QHash<int, QList<const TKalenderObjekt*>> JeGruppe;
    QList<const TKalenderObjekt*> OhneGruppe;
    for (const TKalenderObjekt& o : Objekte)
        if (o.InGruppeID > 0)
            JeGruppe[o.InGruppeID] << &o;
        else
            OhneGruppe << &o;
    auto Objekt = [](const TKalenderObjekt& o, int Gruppe) {
        TAlleObjekteRec e;
        e.ID = o.ID;
        e.Bezeichnung = o.Bezeichnung;
        e.Kurztext = o.Kurztext;
        e.GehoertZuGruppe = Gruppe;
        // A negative quantity counts as no units, since the quantity later becomes a number of
        // rows.
        e.Gesamtmenge = std::max(0, o.Anzahl);
        e.MengeNichtVermietbar = o.Reparieren;
        return e;
    };
    TAlleObjekteRecArr a;
    for (const TKalenderObjekt& g : Gruppen) {
        TAlleObjekteRec e;
        e.ID = g.ID;
        e.Bezeichnung = g.Bezeichnung;
        e.Kurztext = g.Kurztext;
        e.IstGruppe = true;
        // Groups can be nested; here the entry keeps the ID of its parent group.
        e.GehoertZuGruppe = g.InGruppeID > 0 ? g.InGruppeID : KeineGruppe;
        a << e;
        for (const TKalenderObjekt* o : JeGruppe.value(g.ID))
            a << Objekt(*o, g.ID);
    }
    TAlleObjekteRec Pseudo;
    Pseudo.ID = 0;
    Pseudo.Bezeichnung = u"-- ohne Gruppe --"_s;
    Pseudo.Kurztext = u"_"_s;
    Pseudo.IstGruppe = true;
    a << Pseudo;
    // These objects stand below the pseudo entry but do not belong to it: their group is -1, which
    // also makes their rows count as not InGruppe.
    for (const TKalenderObjekt* o : std::as_const(OhneGruppe))
        a << Objekt(*o, KeineGruppe);
    return a;
}

// Gives each group one heading row and each object one row per unit, and stores the resulting row
// range in the object. GruppenbereicheSetzen needs these ranges and so has to run afterwards.
void ObjektZeilenAnlegen(TMietkalender& K)
{
    K.Zeilen.clear();
    K.Gruppenknoepfe.clear();
    // Counts the rows first, so that the list is allocated once.
    qsizetype Anzahl = 0;
    for (const TAlleObjekteRec& e : std::as_const(K.AlleObjekte))
        Anzahl += e.IstGruppe ? 1 : std::max(0, e.Gesamtmenge);
    K.Zeilen.reserve(Anzahl);
    for (int i = 0; i < K.AlleObjekte.size(); ++i) {
        TAlleObjekteRec& e = K.AlleObjekte[i];
        if (e.IstGruppe) {
            const QString Kurz = e.Kurztext.trimmed();
            K.Zeilen << TKalenderZeile{e.Bezeichnung, e.ID, Kurz.isEmpty() ? u"x"_s : Kurz, i, false};
            // B_Gruppenfilter2 … B_Gruppenfilter21: twenty buttons after the fixed first one.
            if (!Kurz.isEmpty() && K.Gruppenknoepfe.size() < 20)
                K.Gruppenknoepfe << Kurz;
            continue;
        }
        // An object without units gets no row and no range; VerfuegbarkeitBerechnen later counts
        // its bookings as skipped.
        if (e.Gesamtmenge <= 0)
            continue;
        // The range starts at the next free row: with 5 rows so far and 3 units it is 5..7.
        e.SG_Anfangszeile = static_cast<int>(K.Zeilen.size());
        e.SG_Endzeile = e.SG_Anfangszeile + e.Gesamtmenge - 1;
        for (int n = 0; n < e.Gesamtmenge; ++n)
            K.Zeilen << TKalenderZeile{e.Bezeichnung, e.ID, {}, i, e.GehoertZuGruppe > 0};
    }
}

// Stretches each group's range from the first to the last row of its members and adds up their
// units that cannot be rented: members at 5..7 and 8..8 give 5..8. The sum is added to the
// existing value, so a second run on the same list would count the members twice.
void GruppenbereicheSetzen(TAlleObjekteRecArr& Objekte)
{
    const QHash<int, QList<int>> Glieder = Mitglieder(Objekte);
    for (int g = 0; g < Objekte.size(); ++g) {
        if (!Objekte[g].IstGruppe)
            continue;
        TAlleObjekteRec& Gruppe = Objekte[g];
        for (int m : Glieder.value(g)) {
            if (m == g)
                continue;
            const TAlleObjekteRec& e = Objekte[m];
            Gruppe.SG_Anfangszeile = std::min(Gruppe.SG_Anfangszeile, e.SG_Anfangszeile);
            Gruppe.SG_Endzeile = std::max(Gruppe.SG_Endzeile, e.SG_Endzeile);
            Gruppe.MengeNichtVermietbar += e.MengeNichtVermietbar;
        }
    }
}

TKalenderZelle TKalenderSpalte::Zelle(int Zeile) const
{
    // The column stores just its filled cells, sorted by row, hence the binary search. A row that
    // is not found is a free cell, returned as an empty one.
    const auto it = std::lower_bound(Zellen.begin(), Zellen.end(), Zeile,
                                     [](const std::pair<int, TKalenderZelle>& z, int r) { return z.first < r; });
    return it != Zellen.end() && it->first == Zeile ? it->second : TKalenderZelle{};
}

// Returns the position of the day in K.Tage and inserts it if it is new, keeping the days sorted
// and unique. Inserting moves later days, so positions and references taken before are no longer
// valid.
int TagesspaltenEinfuegen(TMietkalender& K, int d)
{
    LogZeileSchreiben(u"VerfuegbarkeitBerechnen 2 Datum: "_s + DatumZeitText(false, d), true, 1);
    auto it = std::lower_bound(K.Tage.begin(), K.Tage.end(), d,
                               [](const TKalenderTag& t, int Tag) { return t.Tag < Tag; });
    if (it == K.Tage.end() || it->Tag != d) {
        TKalenderTag t;
        t.Tag = d;
        const QDate Datum = TagNummerZuDatum(d);
        t.Wochentag = WochentagKurz(d);
        t.Jahr = Datum.toString(u"yyyy"_s);
        t.TagMonat = Datum.toString(u"dd.MM."_s);
        t.Feiertag = FeiertagName(true, d);
        it = K.Tage.insert(it, std::move(t));
        LogZeileSchreiben(u"VerfuegbarkeitBerechnen 6 Spalten einfügen an Position: "_s
                              + QString::number(3 + 2 * (it - K.Tage.begin())),
                          true, 1);
    }
    // A day that already exists is emptied, so that computing it again replaces its cells instead
    // of adding to them.
    it->Gruppe.Zellen.clear();
    it->Einheit.Zellen.clear();
    return static_cast<int>(it - K.Tage.begin());
}

void GruppenAuftraegeSammeln(TAlleObjekteRecArr& Objekte)
{
    // Determines the members anew on each call; VerfuegbarkeitBerechnen has its own collecting for
    // single days, which touches just the entries in use.
    GruppenAuftraegeSammeln(Objekte, Mitglieder(Objekte));
}

bool KrankeMarkieren(bool MitKranken, int MengeNichtVermietbar, int d, int Heute, int TageAbHeute)
{
    // Days before today carry no marks.
    if (!MitKranken || MengeNichtVermietbar <= 0 || d < Heute)
        return false;
    // A limit of 0 or below means no limit. With Heute 100 and a limit of 7, the last marked day
    // is 107.
    return TageAbHeute <= 0 || d <= Heute + TageAbHeute;
}

// Writes one entry's marks and orders for a day into its rows and returns how many found no row.
// Marks go first, so orders move to the remaining units and collide only when these are used up.
int ObjektTagEintragen(const TAlleObjekteRec& Eintrag, std::vector<TKalenderZelle>& Spalte, bool FreieUnten,
                       bool Kranke)
{
    const int Marken = Kranke ? Eintrag.MengeNichtVermietbar : 0;
    const int Oben = Eintrag.SG_Anfangszeile;
    // Cuts the range at the end of the column, so that no row outside it is written.
    const int Unten = std::min(Eintrag.SG_Endzeile, static_cast<int>(Spalte.size()) - 1);
    // Without a row everything is lost, so marks and orders both count as dropped.
    if (Oben > Unten)
        return Marken + static_cast<int>(Eintrag.AuftragID.size());
    int Verworfen = 0;
    auto Zelle = [&](int Zeile) -> TKalenderZelle& { return Spalte[static_cast<size_t>(Zeile)]; };
    // Fills from the top, which leaves the free rows at the bottom. Rows 5..7 with one mark and
    // orders 11, 12, 13: the mark takes 5, 11 takes 6, 12 takes 7, and 13 lands on 7 as well with
    // one exclamation.
    if (FreieUnten) {
        int z = Oben;
        // Surplus marks are dropped and counted instead of stacked, so Ausrufe stays the number of
        // units booked too many.
        for (int k = 0; k < Marken; ++k)
            if (z <= Unten)
                ZelleEintragen(Zelle(z++), -1);
            else
                ++Verworfen;
        // The row stops at the last one, where surplus orders pile up. If marks fill the whole
        // range, the first order already lands on a mark and counts as one too many.
        for (int ID : Eintrag.AuftragID)
            ZelleEintragen(Zelle(std::min(z++, Unten)), ID);
    } else {
        // The same from the bottom upwards, with the free rows at the top and surplus orders
        // piling up in the top row.
        int z = Unten;
        for (int k = 0; k < Marken; ++k)
            if (z >= Oben)
                ZelleEintragen(Zelle(z--), -1);
            else
                ++Verworfen;
        for (int ID : Eintrag.AuftragID)
            ZelleEintragen(Zelle(std::max(z--, Oben)), ID);
    }
    return Verworfen;
}

// Recomputes the days from Startdatum to Zieldatum and leaves other days in K.Tage as they are.
// Rows and ranges must exist already. AuftragID of the entries serves as working storage for one
// day and has to be empty at the start; each day empties it again.
void VerfuegbarkeitBerechnen(TMietkalender& K, int Startdatum, int Zieldatum, bool MitKranken, int Heute,
                             const QList<TKalenderBuchung>& Buchungen)
{
    // A start without a usable date becomes today, and a target before the start is raised to it,
    // so at least one day is computed.
    if (Startdatum < 2)
        Startdatum = Heute;
    if (Zieldatum < Startdatum)
        Zieldatum = Startdatum;
    LogZeileSchreiben(u"VerfuegbarkeitBerechnen 1 Startdatum: "_s + DatumZeitText(false, Startdatum)
                          + u"  Zieldatum: "_s + DatumZeitText(false, Zieldatum),
                      true, 1);
    K.MitKranken = MitKranken;
    // When an ID occurs more than once, the last entry with it receives the bookings.
    QHash<int, int> Index;
    for (int i = 0; i < K.AlleObjekte.size(); ++i)
        Index.insert(K.AlleObjekte[i].ID, i);
    // Each entry's group entry (-1: none), and the entries that carry marks on some day.
    const int Eintraege = static_cast<int>(K.AlleObjekte.size());
    std::vector<int> Eltern(static_cast<size_t>(Eintraege), -1);
    std::vector<int> MitMarken;
    {
        // For parents the search is limited to group entries, and here the first entry with an ID
        // wins.
        QHash<int, int> GruppeNachID;
        for (int i = 0; i < Eintraege; ++i)
            if (K.AlleObjekte[i].IstGruppe && !GruppeNachID.contains(K.AlleObjekte[i].ID))
                GruppeNachID.insert(K.AlleObjekte[i].ID, i);
        for (int i = 0; i < Eintraege; ++i) {
            const TAlleObjekteRec& e = K.AlleObjekte[i];
            Eltern[static_cast<size_t>(i)] = GruppeNachID.value(e.GehoertZuGruppe, -1);
            // Groups are included too, because GruppenbereicheSetzen gave them the sum of their
            // members.
            if (e.MengeNichtVermietbar > 0)
                MitMarken.push_back(i);
        }
    }

    // The bookings of each day as indexes into Buchungen: every booking is met once per day it
    // covers.
    const int Tage = Zieldatum - Startdatum + 1;
    // One list per day, both ends included: 100 to 110 makes 11 lists, and day d is at index d -
    // Startdatum.
    std::vector<std::vector<int>> JeTag(static_cast<size_t>(Tage));
    std::vector<int> Eintrag(static_cast<size_t>(Buchungen.size()), -1);
    for (int b = 0; b < Buchungen.size(); ++b) {
        const TKalenderBuchung& x = Buchungen[b];
        // A booking without a quantity takes no unit; it is passed over without log entry or
        // count.
        if (x.Anzahl <= 0)
            continue;
        const auto it = Index.constFind(x.ObjektID);
        // The object is unknown or has no rows. The booking is counted as skipped once, not per
        // day, and even when it lies outside the period.
        if (it == Index.cend() || !HatZeilen(K.AlleObjekte[*it])) {
            LogZeileSchreiben(u"InObjektRecArrEintragen nicht gefunden ObjektID: "_s + QString::number(x.ObjektID)
                                  + u"  Auftrag: "_s + QString::number(x.AuftragID),
                              true, 0);
            ++K.Uebersprungen;
            continue;
        }
        Eintrag[static_cast<size_t>(b)] = *it;
        // Cuts the booking to the period: 95 to 103 within 100 to 110 covers 100 to 103. An end
        // before the start counts as a one-day booking, and one entirely outside gives Von > Bis
        // and no day.
        const int Von = std::max(x.StartTag, Startdatum);
        const int Bis = std::min(std::max(x.ZielTag, x.StartTag), Zieldatum);
        for (int d = Von; d <= Bis; ++d)
            JeTag[static_cast<size_t>(d - Startdatum)].push_back(b);
    }

    // A day touches only the entries that hold orders or marks on it, so its cost follows its
    // bookings and marks, not the number of objects; the cells of the others stay empty.
    std::vector<int> Stempel(static_cast<size_t>(Eintraege), std::numeric_limits<int>::min());
    std::vector<std::vector<int>> Faecher(static_cast<size_t>(Eintraege)); // a group's members with orders
    std::vector<int> Aktiv;
    std::set<int> Offen; // groups still to collect, smallest index first
    // Each day is written into full columns made once, and only the rows written are kept.
    const auto Zeilen = static_cast<size_t>(K.Zeilen.size());
    // These columns are reused from day to day and never cleared as a whole. Every row written
    // must therefore be listed in GeschriebenGruppe or GeschriebenEinheit, or its content would
    // remain and surface on a later day.
    std::vector<TKalenderZelle> VollGruppe(Zeilen), VollEinheit(Zeilen);
    std::vector<int> GeschriebenGruppe, GeschriebenEinheit;
    // The entries are written in array order, each its own rows upwards, so the rows come in order
    // already; only ranges that overlap (a parent group over its sub-group) need sorting.
    auto Uebernehmen = [](std::vector<TKalenderZelle>& Voll, std::vector<int>& Geschrieben, TKalenderSpalte& Spalte) {
        // Looks for a neighbour that is not larger than its predecessor, which catches repeated
        // and falling rows alike. The order matters beyond this loop: TKalenderSpalte::Zelle
        // searches the stored cells by halving.
        if (std::adjacent_find(Geschrieben.begin(), Geschrieben.end(), std::greater_equal<>()) != Geschrieben.end()) {
            std::sort(Geschrieben.begin(), Geschrieben.end());
            Geschrieben.erase(std::unique(Geschrieben.begin(), Geschrieben.end()), Geschrieben.end());
        }
        Spalte.Zellen.reserve(Geschrieben.size());
        for (int z : Geschrieben) {
            TKalenderZelle& c = Voll[static_cast<size_t>(z)];
            // Empty cells are not stored, since a missing row reads as empty anyway.
            if (c != TKalenderZelle{})
                Spalte.Zellen.emplace_back(z, c);
            // Resets the full column for the next day.
            c = {};
        }
        Geschrieben.clear();
    };
    for (int d = Startdatum; d <= Zieldatum; ++d) {
        // Taken anew for each day, because inserting the day can move the others.
        TKalenderTag& Tag = K.Tage[static_cast<size_t>(TagesspaltenEinfuegen(K, d))];
        Aktiv.clear();
        // Notes an entry at most once per day: the stamp holds the last day it was noted, so
        // nothing has to be reset between days. The starting value lies below any day computed
        // here.
        auto Merken = [&](int i) {
            if (Stempel[static_cast<size_t>(i)] != d) {
                Stempel[static_cast<size_t>(i)] = d;
                Aktiv.push_back(i);
            }
        };
        for (int b : JeTag[static_cast<size_t>(d - Startdatum)]) {
            const TKalenderBuchung& x = Buchungen[b];
            const int i = Eintrag[static_cast<size_t>(b)];
            QList<int>& IDs = K.AlleObjekte[i].AuftragID;
            // One list element per unit: an order for 3 units appears three times and later fills
            // three rows.
            for (int n = 0; n < x.Anzahl; ++n)
                IDs << x.AuftragID;
            Merken(i);
        }
        // Ascending indexes let each group receive its members in array order, which decides the
        // order in which the orders fill the rows.
        std::sort(Aktiv.begin(), Aktiv.end());
        // Every group appends, in array order, the orders of its members: a sub-group's collected
        // orders reach its parent only when the parent comes after it, as in the full pass.
        for (int i : Aktiv) {
            const int g = Eltern[static_cast<size_t>(i)];
            // An entry that is its own parent is left out, otherwise it would append its orders to
            // themselves.
            if (g >= 0 && g != i) {
                Faecher[static_cast<size_t>(g)].push_back(i);
                Offen.insert(g);
            }
        }
        // Works through the groups by ascending index. Parents may be added on the way, but just
        // ones further back, so each group is handled once and the loop ends.
        while (!Offen.empty()) {
            const int g = *Offen.begin();
            Offen.erase(Offen.begin());
            QList<int>& IDs = K.AlleObjekte[g].AuftragID;
            for (int m : Faecher[static_cast<size_t>(g)])
                IDs += K.AlleObjekte[m].AuftragID;
            Faecher[static_cast<size_t>(g)].clear();
            if (IDs.isEmpty())
                continue;
            Merken(g);
            const int p = Eltern[static_cast<size_t>(g)];
            // A parent with a smaller index had its turn before this group in a full pass and
            // would not have seen its collected orders, so it is not reopened.
            if (p > g) {
                std::vector<int>& f = Faecher[static_cast<size_t>(p)];
                // Inserts the sub-group at its sorted place among the parent's members. It can be
                // there already if it held orders of its own before collecting, and must not count
                // twice.
                const auto Stelle = std::lower_bound(f.begin(), f.end(), g);
                if (Stelle == f.end() || *Stelle != g)
                    f.insert(Stelle, g);
                Offen.insert(p);
            }
        }
        // The quantity 1 tests the setting and the day alone; on days without marks the whole list
        // is spared.
        if (KrankeMarkieren(MitKranken, 1, d, Heute, K.KrankeZeigen_TageAbHeute))
            for (int i : MitMarken)
                Merken(i);
        // Groups and marked entries were appended at the end; sorting restores array order, so the
        // rows written are mostly ascending already.
        std::sort(Aktiv.begin(), Aktiv.end());
        for (int i : Aktiv) {
            TAlleObjekteRec& e = K.AlleObjekte[i];
            // Tested again per entry, since entries noted for their orders may have no units to
            // mark.
            const bool Kranke =
                KrankeMarkieren(MitKranken, e.MengeNichtVermietbar, d, Heute, K.KrankeZeigen_TageAbHeute);
            if (!HatZeilen(e)) {
                // An object without units or a group without shown members: its marks and what
                // it collected have no row to go to.
                if (Kranke || !e.AuftragID.isEmpty()) {
                    LogZeileSchreiben(u"Mietkalender: keine Zeilen für "_s + e.Bezeichnung + u" (ID: "_s
                                          + QString::number(e.ID) + u"), nicht eingetragen"_s,
                                      true, 0);
                    // Counts one per entry and day, however many orders or marks it held.
                    ++K.Uebersprungen;
                }
            } else {
                const int Verworfen =
                    ObjektTagEintragen(e, e.IstGruppe ? VollGruppe : VollEinheit, K.FreieUnten, Kranke);
                // The rows it wrote: from its bottom (or, with FreieUnten, its top) as many as marks
                // and orders, at most all of its rows.
                const int Oben = e.SG_Anfangszeile;
                // Has to be cut in the same way as in ObjektTagEintragen, or the noted rows would
                // not match the written ones.
                const int Unten = std::min(e.SG_Endzeile, static_cast<int>(Zeilen) - 1);
                const int Anzahl = std::min(Unten - Oben + 1,
                                            (Kranke ? e.MengeNichtVermietbar : 0) + static_cast<int>(e.AuftragID.size()));
                std::vector<int>& Geschrieben = e.IstGruppe ? GeschriebenGruppe : GeschriebenEinheit;
                // Rows 5..7 with one mark and one order take 2 rows: 5 and 6 with FreieUnten,
                // otherwise 7 - 2 + 1 = 6 and 7. With five entries the count stays at 3 and both
                // cases cover the whole range.
                const int Erste = K.FreieUnten ? Oben : Unten - Anzahl + 1;
                for (int k = 0; k < Anzahl; ++k)
                    Geschrieben.push_back(Erste + k);
                if (Verworfen > 0) {
                    LogZeileSchreiben(u"Mietkalender: "_s + QString::number(Verworfen) + u" Marken ohne Zeile bei "_s
                                          + e.Bezeichnung,
                                      true, 1);
                    K.Uebersprungen += Verworfen;
                }
            }
            // Empties the entry for the next day, including what a group collected; otherwise
            // orders would run on into days they do not cover.
            e.AuftragID.clear();
        }
        Uebernehmen(VollGruppe, GeschriebenGruppe, Tag.Gruppe);
        Uebernehmen(VollEinheit, GeschriebenEinheit, Tag.Einheit);
    }
    if (!K.Tage.empty()) {
        // The span covers the days held in K.Tage, including those of earlier calls.
        // KalenderNachAuftragsaenderungAktualisieren relies on it.
        K.LetztesStartdatum = K.Tage.front().Tag;
        K.LetztesZieldatum = K.Tage.back().Tag;
    }
}

TTagesbereich TageErweitern(const TMietkalender& K, bool NachRechts, bool Woche)
{
    // Without days there is no edge to extend from, so the default range comes back.
    if (K.Tage.empty())
        return {};
    const int n = Woche ? 7 : 1;
    // The new range adjoins the existing days without overlap: with 100 to 110, a week to the
    // right is 111 to 117 and a week to the left 93 to 99.
    if (NachRechts)
        return {K.Tage.back().Tag + 1, K.Tage.back().Tag + n};
    return {K.Tage.front().Tag - n, K.Tage.front().Tag - 1};
}

TTagesbereich MonatsBereich(const QString& Komponentenname, int Jahr, QString& Meldung)
{
    Meldung.clear();
    bool Ok = false;
    // The last two characters of the component name are the month, so a name ending in "03" means
    // March; a single digit after a letter is no number.
    const int Monat = Komponentenname.right(2).toInt(&Ok);
    // Month 0 stands in for an unreadable number and gives an invalid date, as a month above 12
    // does; both end in the message.
    const QDate Erster(Jahr, Ok ? Monat : 0, 1);
    if (!Ok || !Erster.isValid()) {
        Meldung = u"Konnte den Monat nicht ermitteln"_s;
        return {};
    }
    // Both ends belong to the range, so a month of 31 days runs from Von to Von + 30.
    const int Von = DatumZuTagNummer(Erster);
    return {Von, Von + Erster.daysInMonth() - 1};
}

int KrankeZeigenTageAusEinstellung(const QVariant& Einstellung)
{
    // An empty setting becomes -1, which KrankeMarkieren takes as no limit.
    return VariantLeer(Einstellung) ? -1 : WertAlsInteger(Einstellung);
}

QString ZellenText(const TKalenderZelle& Zelle)
{
    if (Zelle.Auftrag == 0)
        return {};
    // Order 13 with two collisions reads "13!!", a mark reads "x". ZelleAngeklickt compares these
    // texts to find connected cells.
    return (Zelle.Auftrag < 0 ? u"x"_s : QString::number(Zelle.Auftrag)) + QString(Zelle.Ausrufe, u'!');
}

// Zeile has to be a valid row. TagIndex is used for unit rows alone, since a group row looks the
// same on every day.
TZellenDarstellung ZellenDarstellung(const TMietkalender& K, int Zeile, int TagIndex, bool Gruppenspalte)
{
    TZellenDarstellung d;
    const TKalenderZeile& z = K.Zeilen[Zeile];
    if (z.IstGruppenzeile()) {
        d.Text = Gruppenspalte ? z.Kurz : QString();
        d.Anzeige = d.Text;
        return d;
    }
    const TKalenderTag& Tag = K.Tage[static_cast<size_t>(TagIndex)];
    const TKalenderZelle c = (Gruppenspalte ? Tag.Gruppe : Tag.Einheit).Zelle(Zeile);
    d.Text = ZellenText(c);
    // Collisions are tested first, because such a cell also holds an order and would otherwise
    // turn blue. Text keeps the full form such as "13!", while Anzeige shows just the number of
    // units too many.
    if (c.Ausrufe > 0) {
        d.Hintergrund = TKalenderFarbe::Rot;
        d.SchriftWeiss = true;
        d.Anzeige = QString::number(c.Ausrufe);
    } else if (c.Auftrag < 0) {
        d.Hintergrund = TKalenderFarbe::Gold;
    } else if (c.Auftrag > 0) {
        d.Hintergrund = TKalenderFarbe::Hellblau;
    } else if (Gruppenspalte) {
        // Free cells are green in the column that matters for the row: the group column for
        // objects in a group, the unit column for the others. The opposite column stays neutral.
        d.Hintergrund = z.InGruppe ? TKalenderFarbe::Blassgruen : TKalenderFarbe::Fest;
    } else {
        d.Hintergrund = z.InGruppe ? TKalenderFarbe::Fenster : TKalenderFarbe::Blassgruen;
    }
    return d;
}

TKalenderRGB KalenderFarbeRGB(TKalenderFarbe Farbe)
{
    switch (Farbe) {
    case TKalenderFarbe::Rot: return {255, 0, 0};
    case TKalenderFarbe::Gold: return {255, 215, 0};
    case TKalenderFarbe::Hellblau: return {135, 206, 250};
    case TKalenderFarbe::Blassgruen: return {152, 251, 152};
    case TKalenderFarbe::Fenster: return {255, 255, 255};
    // Leaves the switch for the grey below, which serves as the fallback as well.
    case TKalenderFarbe::Fest: break;
    }
    return {192, 192, 192};
}

namespace {

// Empty cells of a column over rows Von..Bis, group rows left out.
int FreieZellen(const TMietkalender& K, int Von, int Bis, const TKalenderSpalte& Spalte)
{
    int n = 0;
    // Limits the range to existing rows, so callers may pass bounds beyond them. Marked cells hold
    // -1 and are therefore not free.
    for (int r = std::max(Von, 0); r <= Bis && r < K.Zeilen.size(); ++r)
        n += !K.Zeilen[r].IstGruppenzeile() && Spalte.Zelle(r).Auftrag == 0;
    return n;
}

// The rows of the object around the clicked row: the run of rows with the same designation.
std::pair<int, int> Objektblock(const TMietkalender& K, int Zeile)
{
    const QString& Name = K.Zeilen[Zeile].Bezeichnung;
    int Von = Zeile, Bis = Zeile;
    // Compares designations and not IDs, so neighbouring objects of the same name count as one
    // block.
    while (Von > 0 && !K.Zeilen[Von - 1].IstGruppenzeile() && K.Zeilen[Von - 1].Bezeichnung == Name)
        --Von;
    while (Bis + 1 < K.Zeilen.size() && !K.Zeilen[Bis + 1].IstGruppenzeile() && K.Zeilen[Bis + 1].Bezeichnung == Name)
        ++Bis;
    return {Von, Bis};
}

// The rows between the group rows around the clicked row, and the group row above (-1: none).
std::tuple<int, int, int> Gruppenblock(const TMietkalender& K, int Zeile)
{
    // For a click on row 6 with headings at 4 and 9 the result is 5, 8 and 4. Without a heading
    // above, Oben runs to -1 and the block starts at row 0.
    int Oben = Zeile;
    while (Oben >= 0 && !K.Zeilen[Oben].IstGruppenzeile())
        --Oben;
    int Unten = Zeile;
    while (Unten + 1 < K.Zeilen.size() && !K.Zeilen[Unten + 1].IstGruppenzeile())
        ++Unten;
    return {Oben + 1, Unten, Oben};
}

} // namespace

TZellenInfo ZelleAngeklickt(const TMietkalender& K, int Zeile, int TagIndex, bool Gruppenspalte)
{
    TZellenInfo i;
    // Stays for group rows and is replaced for the others below.
    i.Menge = u"..."_s;
    const TKalenderZeile& z = K.Zeilen[Zeile];
    if (z.IstGruppenzeile()) {
        i.Gruppenzeile = true;
        return i;
    }
    const TKalenderTag& Tag = K.Tage[static_cast<size_t>(TagIndex)];
    const TKalenderZelle c = (Gruppenspalte ? Tag.Gruppe : Tag.Einheit).Zelle(Zeile);
    const QString Text = ZellenText(c);
    // Counts the adjoining cells with the same text in the clicked column. Order 12 in rows 5 to 7
    // gives 3 from any of them, but "12!" next to "12" ends the run.
    auto TextAn = [&](int r) { return ZellenDarstellung(K, r, TagIndex, Gruppenspalte).Text; };
    i.Anzahl = 1;
    for (int r = Zeile - 1; r >= 0 && TextAn(r) == Text; --r)
        ++i.Anzahl;
    for (int r = Zeile + 1; r < K.Zeilen.size() && TextAn(r) == Text; ++r)
        ++i.Anzahl;
    const auto [GVon, GBis, GZeile] = Gruppenblock(K, Zeile);
    const QString Gruppenname = GZeile >= 0 ? K.Zeilen[GZeile].Bezeichnung : QString();
    const QString Name = Gruppenspalte ? u"Gruppe "_s + Gruppenname : z.Bezeichnung;
    if (c.Ausrufe > 0) {
        i.Verfuegbar1 = (Gruppenspalte ? u"Gruppe "_s : QString()) + u"Überbucht!"_s;
        i.Fett = true;
        i.Menge = u" um  "_s + QString::number(c.Ausrufe);
        i.Memo = Name + u"------ ÜBERBUCHT !!! (Menge "_s + QString::number(c.Ausrufe) + u") ------"_s + u"\r\n"_s;
    }
    // Also set for an overbooked cell, where it is the order entered last; ZellenInfoMemo then
    // appends its text below the overbooking line.
    if (c.Auftrag > 0)
        i.AuftragID = c.Auftrag;
    else if (c.Auftrag < 0)
        i.Memo += Name + u" aktuell nicht vermietbar  Menge:"_s + QString::number(i.Anzahl);
    // An overbooked cell keeps the excess as its quantity and must not get the free count below.
    if (c.Ausrufe > 0)
        return i;
    i.Verfuegbar1 = u"Frei "_s + u" "_s + Tag.Wochentag + u" "_s + Tag.TagMonat + u" "_s + Tag.Jahr;
    const auto [OVon, OBis] = Objektblock(K, Zeile);
    // The object is counted in the unit column and the group in the group column, each over its
    // own block of rows.
    const int FreiObjekt = FreieZellen(K, OVon, OBis, Tag.Einheit);
    const int FreiGruppe = FreieZellen(K, GVon, GBis, Tag.Gruppe);
    if (!Gruppenspalte) {
        // A unit is available only as far as both the object and its group have room: 3 free in
        // the object but 2 in the group gives 2. For objects without a group the group column is
        // empty, so the object's own count decides.
        i.Menge = u"   "_s + QString::number(std::min(FreiGruppe, FreiObjekt));
        i.Bezeichnung = z.Bezeichnung;
    } else if (z.InGruppe) {
        i.Menge = u"   "_s + QString::number(FreiGruppe);
        i.Bezeichnung = Gruppenname;
        i.GruppeZeigen = true;
    } else {
        // The group column has no count of its own for an object without a group, so the object's
        // number is shown here too.
        i.Menge = u"   "_s + QString::number(FreiObjekt);
        i.Bezeichnung = z.Bezeichnung;
    }
    return i;
}

QString ZellenInfoMemo(const TZellenInfo& Info, const QString& AuftragText)
{
    // Without an order, as for free or marked cells, the memo stays as ZelleAngeklickt built it
    // and AuftragText is ignored.
    if (Info.AuftragID <= 0)
        return Info.Memo;
    return Info.Memo + u"Nr. "_s + QString::number(Info.AuftragID) + u"  "_s + AuftragText + u"  Menge:"_s
        + QString::number(Info.Anzahl);
}

QString MietkalenderAuftragText(const TKalenderAuftrag& a, const QList<TKalenderAuftragZeile>& Zeilen)
{
    auto Datum = [](int Tag) { return TagNummerZuDatum(Tag).toString(u"dd.MM.yyyy"_s); };
    QString t = a.TourTyp + u"  "_s + a.Anrede + u" "_s + a.Vorname + u" "_s + a.Name + u"  Start: "_s;
    if (a.StartTag > 0)
        t += Datum(a.StartTag) + u" "_s;
    t += a.StartZeit + u" "_s + a.StartOrt + u"  "_s;
    // The target is named only if it has a date and adds something: a target on the start day
    // without time and place is left out.
    if (a.ZielTag > 1 && (a.ZielTag != a.StartTag || !a.ZielZeit.isEmpty() || !a.ZielOrt.isEmpty()))
        t += u"Ziel: "_s + Datum(a.ZielTag) + u" "_s + a.ZielZeit + u" "_s + a.ZielOrt + u" "_s;
    if (!a.Aufgabe.isEmpty())
        t += u"Aufgabe: "_s + a.Aufgabe + u" "_s;
    if (!a.Info.isEmpty())
        t += u"Bemerkung: "_s + a.Info + u" "_s;
    t += u" ||| Objekte: "_s;
    for (const TKalenderAuftragZeile& z : Zeilen) {
        t += QString::number(z.Anzahl) + u"x "_s;
        if (!z.Objekt.isEmpty())
            t += z.Objekt + u" "_s;
        if (!z.Bemerkung.isEmpty())
            t += u"("_s + z.Bemerkung + u") "_s;
    }
    // The parts bring their own trailing blanks, so the last one is cut off here.
    return t.trimmed();
}

QList<TLegendenEintrag> MietkalenderLegende()
{
    return {{TKalenderFarbe::Blassgruen, u"Grün: Verfügbar"_s},
            {TKalenderFarbe::Hellblau, u"Blau: Vermietet"_s},
            {TKalenderFarbe::Gold, u"Gelb: Aktuell nicht vermietbar"_s},
            {TKalenderFarbe::Rot, u"Rot: Überbucht (die Zahl: so viele Einheiten zu viel gebucht)"_s}};
}

QString MietkalenderHinweis()
{
    return u"Grün: Verfügbar\r\nBlau: Vermietet\r\nGelb: Aktuell nicht vermietbar\r\nRot: Überbucht\r\nKlicken für "
           "weitere Infos"_s;
}

bool KalenderNachAuftragsaenderungAktualisieren(bool AutoUpdate, int Start, int Ziel, const TMietkalender& K)
{
    // Both days must lie within the computed span. An order reaching beyond either edge does not
    // trigger the update, even if part of it is shown.
    return AutoUpdate && Start >= K.LetztesStartdatum && Ziel <= K.LetztesZieldatum;
}

} // namespace korv
