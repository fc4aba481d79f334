// The engine object of one data window, without widgets: its tables (each with its grid state,
// its query, its edit state and the range of its control records), its control records, its
// search description, its state of the last search, and the values the shared record actions
// hand each other within the window. Every data window owns
// one; two windows never share one.
#pragma once

#include "core/ShellDienste.h"
#include "database/binding/DatControlRec.h"
#include "database/datenfenster/DatenfensterZustand.h"
#include "database/datenfenster/Editierzustaende.h"
#include "database/datenfenster/Fensterbeschreibung.h"
#include "database/datenfenster/GridZustand.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QObject;

namespace korv::data {
class Dataset;
}

namespace korv {

// An action of a table's list and what it does for the table.
struct TAktionsEintrag {
    const QObject* Action = nullptr; // not owned; only compared
    TAktionsRolle Rolle = TAktionsRolle::Neu;
};

// One table of a data window.
struct TDatenfensterTabelle {
    // The table as the data dictionary names it ("KONTAKTE") and as the component names write it
    // ("Kontakte": DBG_Kontakte, FDQ_Kontakte, AL_Kontakte).
    QString Tabelle;
    QString NamensTeil;
    // The head table of the window; the others are its line tables.
    bool Kopf = false;
    // The state of the table's grid and its query; neither is owned.
    TGridZustand* Grid = nullptr;
    data::Dataset* FDQ = nullptr;
    // The table's edit state, changed only by the shared record actions and the search.
    TActionQuelle AQ = AQ_ohneZiel;
    // The table's control records: slots Erste to Letzte of the window's FormRecArr (none while
    // Letzte < Erste).
    int ErsteControlRec = 0;
    int LetzteControlRec = -1;
    // The object name of the table's quick-search edit; empty: the table has none.
    QString Schnellsuche;
    // The actions of the table's list that have a role, in the list's order; kept from the moment
    // they are registered, so nothing asks an action's name what it does.
    QList<TAktionsEintrag> Aktionen;
    // What the save of a new record does inside its transaction (Datensatzschreiben.h); set by
    // the window's description or its class, empty when the row is inserted as it is.
    TNeuerDatensatzSchritt BeimEinfuegen;
    // What the save of a changed record checks inside its transaction; empty when none.
    TAenderungsSchritt BeimAendern;
};

class TDatenfensterKern {
public:
    TDatenfensterKern();
    TDatenfensterKern(const TDatenfensterKern&) = delete;
    TDatenfensterKern& operator=(const TDatenfensterKern&) = delete;

    // Adds a table in the window's order (the head table first). A name the dictionary does not
    // know is taken as given; the lookups by name report it.
    TDatenfensterTabelle& TabelleHinzufuegen(const QString& Tabelle, const QString& NamensTeil,
                                             bool Kopf, data::Dataset* FDQ, TGridZustand* Grid);
    // The table by its name or its name part (trimmed, without case); nullptr when unknown.
    TDatenfensterTabelle* Tabelle(const QString& Name);
    const TDatenfensterTabelle* Tabelle(const QString& Name) const;
    // The table whose action list has that name ("AL_" + its name part); nullptr when none.
    const TDatenfensterTabelle* TabelleZurListe(const QString& Liste) const;
    // The role of the action in its table; none when no table registered it with one.
    std::optional<TAktionsRolle> AktionsRolle(const QObject* Action) const;
    TDatenfensterTabelle* KopfTabelle();
    // The tables in the window's order.
    QList<TDatenfensterTabelle*> Tabellen() const;
    // The head table's name for a line table, empty for the head table itself.
    QString KopfTabelleFuer(const TDatenfensterTabelle& T) const;
    // The line tables of the window (the children a head's deletion takes along), at most four.
    QStringList Zeilentabellen() const;

    // Assigns each table the range of its control records, after the window added them.
    void ControlRecsZuordnen();

    // Every table back to idle, as a window starts.
    void AlleZustaendeZuruecksetzen();
    // The first table, head first, that holds changed values in a new or changed record; the one
    // the close question names. nullptr when there is none.
    TDatenfensterTabelle* TabelleMitAenderungen();

    // One control record per bound field of every table; slot 0 stays empty.
    TDatContRecArray FormRecArr;
    int Control_Count = 0;
    // The conditions of the last search, for report titles.
    TSuchFilter Suchfilter;
    // The window's search state: Shift flag, computed fields, last search statement and time.
    TDatenfensterZustand Zustand;

    // Set while the neighbour grids are refreshed after a grid click; cleared by a click on a
    // focused grid and after a new record was saved.
    bool GridKlickSperre = false;
    // What each action list of the window shows, by the list's name (without case); a list not
    // set yet is at rest. Only the shared state routines set it; the captions follow it.
    TListenZustand ListenZustand(const QString& Liste) const;
    void ListenZustandSetzen(const QString& Liste, TListenZustand Zustand);

    // The window's lists filled from settings (from its description): a required value whose
    // list is still empty sends the user to the setting instead of only naming the value.
    QList<TListenBeschreibung> Einstellungslisten;

    // The window's routine that fills default values into a new record; set by its new-record
    // handler before every new record, empty when the window has none.
    std::function<void()> StandardWerteProc;
    // Shift was held when the search started: finished and inactive rows are kept. The flag is
    // the window state's, so the search routines that read the state see the same value.
    bool& AlleZustaendeZeigen() { return Zustand.SucheMitShift; }
    bool AlleZustaendeZeigen() const { return Zustand.SucheMitShift; }

private:
    std::vector<std::unique_ptr<TDatenfensterTabelle>> Tabellen_;
    QHash<QString, TListenZustand> ListenZustaende_;
};

// A window that carries a data window's engine. The routines that know a window only as an
// object (an action list's owner, a window of another subsystem) find its engine through it. The
// carrier holds the engine itself, so finding it asks nothing of the window's own code.
class TKernTraeger {
public:
    virtual ~TKernTraeger() = default;
    TDatenfensterKern& Kern() { return Kern_; }
    const TDatenfensterKern& Kern() const { return Kern_; }

protected:
    TDatenfensterKern Kern_;
};

// The engine of the window: the object itself or the first of its parents that carries one;
// nullptr when none does.
TDatenfensterKern* KernDesFensters(QObject* Fenster);

// The table of the first control record bound to the control of that name (TextGleich); empty
// when none is.
void TabelleZuEditCtrl(const TDatContRecArray& RecArr, const QString& EditCtrl, QString& Tabelle);

} // namespace korv
