// Pairing of grids, queries and action lists by name, and the edit state of a list.
#include "controls/FensterDienste.h"
#include "controls/ShellZuordnung.h"

#include "core/Datenfelder.h"
#include "database/sql/Datenfeldabfragen.h"
#include "controls/KomponentenIndex.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "database/datenfenster/Datenfenster.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DialogService.h"

#include <QAction>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QWidget>

namespace korv {

namespace {

// The "@@" is where MeldungMitWerten puts a value. TabelleZuKomponente fills its inner message
// first and then sets the finished text in here.
const QString kProgrammfehler = QStringLiteral(
    "Programmfehler. Diese Meldung sollten Sie nie sehen. Bitte informieren Sie den "
    "Entwickler.\r\nInterne Meldung: @@");

bool TabelleDefiniert(const QString& Tabelle)
{
    return TabelleIstDefiniert(Tabelle);
}

bool IstDatenGrid(const QObject* o)
{
    // QTableWidget derives from QTableView, so the first test alone would let string grids in as
    // well; the second one keeps them out.
    return o->inherits("QTableView") && !o->inherits("QTableWidget");
}

} // namespace

QString NamensTeil(const QString& Name)
{
    // The "_" stays at the front of the part: "DBG_Kontakte_Alt" gives "_alt". So "Kontakte" gives
    // "kontakte" and does not pair with "DBG_Kontakte", whose part is "_kontakte".
    const qsizetype p = Name.lastIndexOf(QLatin1Char('_'));
    return (p < 0 ? Name : Name.mid(p)).toLower();
}

namespace {

// Whether the name has that part (as NamensTeil gives it), without copying the name: the
// engine matches grids, queries and action lists this way at every record shown.
bool NamensTeilGleich(const QString& Name, const QString& Teil)
{
    // Must cut at the same place as NamensTeil, or a part made there would no longer match here.
    // The view points into Name and is used only while Name lives. An empty Teil matches only an
    // empty name.
    const qsizetype p = Name.lastIndexOf(QLatin1Char('_'));
    const QStringView v = p < 0 ? QStringView(Name) : QStringView(Name).mid(p);
    return v.compare(Teil, Qt::CaseInsensitive) == 0;
}

} // namespace

QList<QTableView*> GridsDesFensters(const QObject* Fenster)
{
    QList<QTableView*> liste;
    if (!Fenster)
        return liste;
    // The order of the components is kept, and the callers rely on it: the first matching grid
    // wins, and DBGzuFDQ hands out the first grid when it gets no query.
    for (QTableView* g : KomponentenDerArt<QTableView>(Fenster))
        if (IstDatenGrid(g))
            liste.append(g);
    return liste;
}

QList<QObject*> AbfragenDesFensters(const QObject* Fenster)
{
    QList<QObject*> liste;
    if (!Fenster)
        return liste;
    // With an active index for the window the answer comes straight from it; otherwise the walk
    // below tests every component. FDQzuKomponente takes the first match, so the order of either
    // result decides which query is found.
    if (const TKomponentenIndex* Index = TKomponentenIndex::Aktiv(Fenster))
        return Index->DerKlasse(AbfrageKlasse);
    for (QObject* o : FensterKomponenten(Fenster))
        if (o->inherits(AbfrageKlasse))
            liste.append(o);
    return liste;
}

QList<ui::ActionList*> ActionListsDesFensters(const QObject* Fenster)
{
    if (!Fenster)
        return {};
    return KomponentenDerArt<ui::ActionList>(Fenster);
}

void TabelleZuKomponente(const QObject* Komponente, QString& Tabelle)
{
    // Cleared before the null test, so a missing component leaves an empty name and not the
    // caller's old value, and no message appears.
    Tabelle.clear();
    if (!Komponente)
        return;
    const QString name = Komponente->objectName();
    // Drops the leading "_" that NamensTeil keeps: "AL_Dialog" gives "_dialog", from position 1
    // "dialog", then "DIALOG". A name without "_" is taken from position 0, so its first letter is
    // not lost.
    Tabelle = NamensTeil(name).mid(name.contains(QLatin1Char('_')) ? 1 : 0).toUpper();
    // An undefined table is only reported. Tabelle keeps the derived name, so a caller cannot tell
    // from the result that the check failed.
    if (!TabelleDefiniert(Tabelle)) {
        const QString intern =
            QStringLiteral("Tabellendefinition falsch") + QStringLiteral("\r\n")
            + MeldungMitWerten(QStringLiteral("Zu dem Suchtext  @@  wurde die Tabelle  @@  "
                                              "ermittelt. Diese ist aber nicht definiert."),
                               name, Tabelle);
        ui::DialogService::error(MeldungMitWerten(kProgrammfehler, intern));
    }
}

// A null grid gives an empty string without a message, as TabelleZuKomponente returns before its
// check.
QString TabelleZuDBG(const QObject* Grid)
{
    QString tabelle;
    TabelleZuKomponente(Grid, tabelle);
    return tabelle;
}

QTableView* DBGzuTabelle(const QObject* Fenster, const QString& Tabelle, bool MitMeldung)
{
    // " Kontakte " becomes "_kontakte". As the part starts with "_", a grid without "_" in its
    // name is never found here. The table name itself must hold no "_", because a grid's part
    // begins only at its last one.
    const QString teil = QStringLiteral("_") + TextTrimmen(Tabelle).toLower();
    for (QTableView* g : GridsDesFensters(Fenster))
        if (NamensTeilGleich(g->objectName(), teil))
            return g;
    if (MitMeldung)
        ui::DialogService::information(QStringLiteral("Kein DBG zu ") + teil
                                       + QStringLiteral(" gefunden!"));
    return nullptr;
}

QTableView* DBGzuKomponente(const QObject* Fenster, const QObject* Komponente, bool MitMeldung)
{
    // A null component is searched for with an empty name, which only an unnamed grid matches. It
    // does not fall back to the first grid, as DBGzuFDQ does for a null query.
    const QString name = Komponente ? Komponente->objectName() : QString();
    const QString teil = NamensTeil(name);
    for (QTableView* g : GridsDesFensters(Fenster))
        if (NamensTeilGleich(g->objectName(), teil))
            return g;
    if (MitMeldung)
        ui::DialogService::information(QStringLiteral("Kein DBG zu ") + name
                                       + QStringLiteral(" gefunden!"));
    return nullptr;
}

QTableView* DBGzuFDQ(const QObject* Fenster, const QObject* Abfrage)
{
    // Fetched before the null test because both ways need it. Without a query a window that has no
    // grid gives nullptr silently; a query that finds no partner is always reported, as there is
    // no flag to turn the message off.
    const QList<QTableView*> grids = GridsDesFensters(Fenster);
    if (!Abfrage)
        return grids.isEmpty() ? nullptr : grids.first();
    const QString teil = NamensTeil(Abfrage->objectName());
    for (QTableView* g : grids)
        if (NamensTeilGleich(g->objectName(), teil))
            return g;
    ui::DialogService::information(QStringLiteral("Kein DBG zu ") + Abfrage->objectName()
                                   + QStringLiteral(" gefunden!"));
    return nullptr;
}

QObject* FDQzuKomponente(const QObject* Fenster, const QObject* Komponente)
{
    // The counterpart of DBGzuFDQ: a null component gets the first query, or nullptr without a
    // message when there is none, while a named component without a partner is always reported.
    const QList<QObject*> abfragen = AbfragenDesFensters(Fenster);
    if (!Komponente)
        return abfragen.isEmpty() ? nullptr : abfragen.first();
    const QString teil = NamensTeil(Komponente->objectName());
    for (QObject* q : abfragen)
        if (NamensTeilGleich(q->objectName(), teil))
            return q;
    ui::DialogService::information(QStringLiteral("Kein FDQ zu ") + Komponente->objectName()
                                   + QStringLiteral(" gefunden!"));
    return nullptr;
}

ui::ActionList* ALzuTabelle(const QObject* Fenster, const QString& Tabelle)
{
    // Left as the caller wrote it, since TextGleich compares without regard to case. The test for
    // p below passes over lists without "_" in their names.
    const QString gesucht = QStringLiteral("_") + Tabelle;
    for (ui::ActionList* al : ActionListsDesFensters(Fenster)) {
        const QString name = al->objectName();
        const qsizetype p = name.lastIndexOf(QLatin1Char('_'));
        if (p >= 0 && TextGleich(name.mid(p), gesucht))
            return al;
    }
    return nullptr;
}

ui::ActionList* ALzuDBG(const QObject* Fenster, const QObject* Grid)
{
    if (!Grid)
        return nullptr;
    // Both names are reduced to their last part, so "DBG_Kontakte" finds "AL_Kontakte". The first
    // match in component order wins, and a miss is silent.
    const QString teil = NamensTeil(Grid->objectName());
    for (ui::ActionList* al : ActionListsDesFensters(Fenster))
        if (NamensTeilGleich(al->objectName(), teil))
            return al;
    return nullptr;
}

QLineEdit* SchnellsuchEdit(const QObject* Fenster, const QString& Tabelle)
{
    if (!Fenster)
        return nullptr;
    // A data window's engine knows each table's quick-search edit; no name pattern is tried then.
    if (const TDatenfensterKern* kern = KernDesFensters(const_cast<QObject*>(Fenster)))
        if (const TDatenfensterTabelle* t = kern->Tabelle(Tabelle)) {
            // A table the engine knows without a quick-search edit ends the search here. Falling
            // through to the name pattern could return an edit the engine does not assign to this
            // table.
            if (t->Schnellsuche.isEmpty())
                return nullptr;
            for (QLineEdit* e : KomponentenDerArt<QLineEdit>(Fenster))
                if (TextGleich(e->objectName(), t->Schnellsuche))
                    return e;
            // The engine's answer also holds when the edit it names is not among the window's
            // components.
            return nullptr;
        }
    // Reached when the window has no engine, or when its engine does not know the table.
    return SchnellsucheNachNamen(Fenster, Tabelle);
}

QLineEdit* SchnellsucheNachNamen(const QObject* Fenster, const QString& Tabelle)
{
    if (!Fenster)
        return nullptr;
    const QList<QLineEdit*> edits = KomponentenDerArt<QLineEdit>(Fenster);
    // A full pass of its own before the table's name is tried, so the shared edit wins even when
    // the table's own edit comes earlier in the list.
    for (QLineEdit* e : edits)
        if (TextGleich(e->objectName(), QStringLiteral("eschnellsuche")))
            return e;
    // "Kontakte" gives "e_schnellsuche_kontakte".
    const QString name = QStringLiteral("e_schnellsuche_") + TextTrimmen(Tabelle).toLower();
    for (QLineEdit* e : edits)
        if (TextGleich(e->objectName(), name))
            return e;
    return nullptr;
}

QLineEdit* SchnellsuchEditZuAL(const QObject* Fenster, const ui::ActionList* AL)
{
    if (!AL)
        return nullptr;
    // "AL_Kontakte" passes "kontakte" on as the table, without the "_" and in lower case; a list
    // name without "_" is passed on whole.
    const QString name = AL->objectName();
    return SchnellsuchEdit(Fenster, NamensTeil(name).mid(name.contains(QLatin1Char('_')) ? 1 : 0));
}

std::optional<TAktionsRolle> AktionsRolle(const QAction* Action)
{
    // The list is found through the action's parent, so an action that is not a child of an
    // ActionList has no role, even if one was stated for it.
    const auto* AL = Action ? qobject_cast<const ui::ActionList*>(Action->parent()) : nullptr;
    if (!AL)
        return std::nullopt;
    // Once the engine has a table for this list, its answer is final: an empty role from it is
    // returned as it is, and the role stated on the action is not looked at.
    if (const TDatenfensterKern* kern = KernDesFensters(AL->parent());
        kern && kern->TabelleZurListe(AL->objectName()))
        return kern->AktionsRolle(Action);
    return FestgelegteAktionsRolle(Action);
}

namespace {
// The action's own property that carries a stated role.
constexpr const char* kAktionsRolleEigenschaft = "korvAktionsRolle";
} // namespace

void AktionsRolleFestlegen(QAction* Action, TAktionsRolle Rolle)
{
    // Stored as an int in a dynamic property of the action, so it lives as long as the action, and
    // a later call replaces the earlier role.
    if (Action)
        Action->setProperty(kAktionsRolleEigenschaft, static_cast<int>(Rolle));
}

std::optional<TAktionsRolle> FestgelegteAktionsRolle(const QAction* Action)
{
    // An unset property gives an invalid QVariant. Testing that before toInt keeps "no role
    // stated" apart from a role whose number is 0.
    const QVariant v = Action ? Action->property(kAktionsRolleEigenschaft) : QVariant();
    if (!v.isValid())
        return std::nullopt;
    return static_cast<TAktionsRolle>(v.toInt());
}

QAction* ActionMitRolle(const ui::ActionList* AL, TAktionsRolle Rolle)
{
    // The loop does not stop at a match, so a later action of the same role replaces an earlier
    // one. An action without a role compares unequal to every role.
    QAction* letzte = nullptr;
    if (AL)
        for (QAction* a : AL->actions())
            if (AktionsRolle(a) == Rolle)
                letzte = a;
    return letzte;
}

ui::ActionList* ALmitSuchAction(const QObject* Fenster)
{
    // Here too the last match wins, unlike ALzuTabelle and ALzuDBG, which return the first.
    ui::ActionList* gefunden = nullptr;
    for (ui::ActionList* al : ActionListsDesFensters(Fenster))
        if (ActionMitRolle(al, TAktionsRolle::Suchen))
            gefunden = al;
    return gefunden;
}

TListenZustand ListenZustandVon(const ui::ActionList* AL)
{
    // The engine is looked up from the list's parent and the state by the list's objectName, the
    // same key ListenZustandMerken writes with. Renaming a list in between would separate it from
    // its state.
    const TDatenfensterKern* Kern = AL ? KernDesFensters(AL->parent()) : nullptr;
    return Kern ? Kern->ListenZustand(AL->objectName()) : TListenZustand::Ruhe;
}

void ListenZustandMerken(const ui::ActionList* AL, TListenZustand Zustand)
{
    if (TDatenfensterKern* Kern = AL ? KernDesFensters(AL->parent()) : nullptr)
        Kern->ListenZustandSetzen(AL->objectName(), Zustand);
}

bool ActionZeigtSpeichern(const QAction* Action)
{
    const auto* AL = Action ? qobject_cast<const ui::ActionList*>(Action->parent()) : nullptr;
    // An action outside an ActionList shows nothing to save. The answer comes from state and role
    // together, not from the caption.
    return AL && ZeigtSpeichern(ListenZustandVon(AL), AktionsRolle(Action));
}

QAction* OffeneSpeichernAction(const ui::ActionList* AL)
{
    if (!AL)
        return nullptr;
    // Read once, as the state belongs to the whole list; only the role differs from action to
    // action.
    const TListenZustand Zustand = ListenZustandVon(AL);
    QAction* offen = nullptr;
    for (QAction* a : AL->actions())
        if (ZeigtSpeichern(Zustand, AktionsRolle(a)))
            offen = a;
    return offen;
}

int ActionListZustand(const ui::ActionList* AL)
{
    if (!AL)
        return -1;
    // Actions without a role are left out, so the number is worked out from the list's state and
    // the roles that are really present.
    QList<TAktionsRolle> Rollen;
    for (const QAction* a : AL->actions())
        if (const std::optional<TAktionsRolle> r = AktionsRolle(a))
            Rollen << *r;
    return ListenZustandZahl(ListenZustandVon(AL), Rollen);
}

bool ActionAusfuehren(ui::ActionList* AL, TActionQuelle Quelle)
{
    // Stays empty for the sources that stand for no single action, which then run nothing.
    std::optional<TAktionsRolle> rolle;
    switch (Quelle) {
    case AQ_Suchen: rolle = TAktionsRolle::Suchen; break;
    case AQ_Abbrechen: rolle = TAktionsRolle::Abbrechen; break;
    case AQ_Loeschen: rolle = TAktionsRolle::Loeschen; break;
    case AQ_Neu: rolle = TAktionsRolle::Neu; break;
    case AQ_Aendern: rolle = TAktionsRolle::Aendern; break;
    case AQ_ohneZiel:
    case AQ_GridClick:
    case AQ_allesErlaubt:
    case AQ_allesVerboten: break;
    }
    // The test for an empty role is essential: two empty optionals compare equal, so without it a
    // source such as AQ_GridClick would trigger every action that has no role.
    if (!AL || !rolle)
        return false;
    bool gelaufen = false;
    for (QAction* a : AL->actions()) {
        if (AktionsRolle(a) != rolle)
            continue;
        // Set before the trigger and whether or not the action is enabled. True therefore means
        // that the list has such an action, not that anything was carried out.
        gelaufen = true;
        a->trigger(); // a disabled action does nothing, as a click on it would
    }
    return gelaufen;
}

bool VorgangNochOffen(QWidget* Fenster, bool MitMeldung)
{
    QAction* offen = nullptr;
    // The assignment inside the condition is intended: the first list with an open action ends the
    // search. Within that list OffeneSpeichernAction picks the last one.
    for (ui::ActionList* al : ActionListsDesFensters(Fenster))
        if ((offen = OffeneSpeichernAction(al)))
            break;
    if (!offen)
        return false;
    // Called without the flag too; MitMeldung is only handed on. The result is true in both cases,
    // so a caller can stop its own step without showing a message.
    Fensterdienste().ButtonAufblenden(Fenster, offen, MitMeldung);
    return true;
}

} // namespace korv
