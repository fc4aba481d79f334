// What a data window shows, written down once as data: its tables in their order (head first),
// each with its grid, its actions and buttons by role, the control that takes the focus in a new
// record and the bindings that differ from the default; the window's quick-search edit, page
// control, lists and menu. Controls are named by their object names, so the description holds
// no widget; the base window of the shell reads it and does the wiring.
//
// A field needs no line of its own when its control is named after it: "<kind>_<rest>" or
// "<kind>_<Vorsatz><rest>" for the field "<prefix>_<rest>" (E_Marke for WSO_Marke; with the
// table's Vorsatz "Felge", E_FelgeNennmass for FLG_Nennmass), compared without case. The audit
// fields the data dictionary names for the table are shown by the edits named "E" and the
// field's rest (Ecreated_User, ELastChange_DT; the time also as "DateTime": Ecreated_datetime);
// a line table's audit edits carry its StempelVorsatz in front (E_ArtVK_ELastChange_User). Key
// and audit fields without a control are bound to none, from the data dictionary.
#pragma once

#include "core/Feldname.h"
#include "database/datenfenster/Datensatzschreiben.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace korv {

// The kinds of lists with state colours (database/settings/Zustandsfarben.h).
enum class TFarbListe;

// What an action does for its table.
enum class TAktionsRolle { Neu, Aendern, Loeschen, Abbrechen, Suchen };

struct TAktionsBeschreibung {
    TAktionsRolle Rolle = TAktionsRolle::Neu;
    QString Action = {};
    // The button that shows and runs the action; empty when it has none.
    QString Button = {};
};

// One binding that differs from the default.
// The names of the dictionary are its handles (core/Feldnamen.h), so a misspelt one fails the
// build.
struct TFeldBeschreibung {
    TFeldName Feld = {};
    // The control's object name; empty: the field is bound to no control.
    QString Control = {};
    // A key shown as the looked-up text: LookupResult of the row whose LookupKey is the value.
    TFeldName LookupKey = {};
    TFeldName LookupResult = {};
    // The field is left out although a control is named after it.
    bool Auslassen = false;
};

// A column a table's list shows for each row without storing it: a date as text, the name behind
// a key, an amount. The base window adds it to the table's query with its caption and registers
// it as a computed field of the window, shown in Control when one is named. The engine fills a
// day text (TagVon) and a looked-up name (NameVon) itself; the others the table's Berechnen.
enum class TRechenfeldArt { Text, Ganzzahl, Zahl, Geld, JaNein };
struct TRechenfeld {
    QString Feld = {};
    QString Titel = {};
    TRechenfeldArt Art = TRechenfeldArt::Text;
    // The most characters of a text.
    int Laenge = 30;
    // The control that shows the value of the row shown; empty: the list alone.
    QString Control = {};
    // The control may be typed into (a net price from which the gross one follows).
    bool Bearbeitbar = false;
    // The day number of the row's field TagVon as a date ("ddd dd.MM.yyyy" with MitWochentag,
    // else "dd.MM.yyyy"), empty below TagAb.
    TFeldName TagVon = {};
    bool MitWochentag = true;
    int TagAb = 1;
    // The field NameErgebnis of the row whose NameSchluessel equals the row's field NameVon (the
    // employee's short name for an employee's ID); empty when there is none.
    TFeldName NameVon = {};
    TFeldName NameSchluessel = {};
    TFeldName NameErgebnis = {};
};

struct TTabellenBeschreibung {
    // As the data dictionary names it ("WSOBJEKTE") and as the component names write it
    // ("WSobjekte": DBG_WSobjekte, FDQ_WSobjekte, AL_WSobjekte). Without a name part the table
    // is written as its list writes it: the grid "DBG_" + the table's name, compared without
    // case.
    TTabellenName Tabelle = {};
    QString NamensTeil = {};
    bool Kopf = false;
    // Empty: "DBG_" + NamensTeil.
    QString Grid = {};
    QList<TAktionsBeschreibung> Aktionen = {};
    QString FocusControl = {};
    QString UnterGrid = {};
    // The word the table's controls put between their kind and the field's rest.
    QString Vorsatz = {};
    QList<TFeldBeschreibung> Felder = {};
    // The key columns of the list are hidden (GridKeyFieldsSetzen); by default for head tables.
    bool SchluesselSpaltenAusblenden = true;
    // The quick-search edit of this table alone; empty: the window's.
    QString Schnellsuche = {};
    // A line table's list, too, takes the table's keys from the dictionary and selects whole
    // rows (GridKeyFieldsSetzen); a head's list does unless SchluesselSpaltenAusblenden is off.
    bool ZeilenSchluesselSetzen = false;
    // The columns the list shows, kept at every opening of the table's query (their order is the
    // query's or the user's); empty: every column.
    QStringList Spalten = {};
    // The words in front of the names of a line table's audit edits; without it a line table's
    // audit fields are shown nowhere, as the plain names are the head table's.
    QString StempelVorsatz = {};
    // The list paints its cells in the state, due-date and material colours of that kind of
    // list; none: as usual.
    std::optional<TFarbListe> Zellfarben = {};
    // What the save of a new record of the table does inside its transaction (a document number
    // drawn); none: the row is inserted as it is.
    TNeuerDatensatzSchritt BeimEinfuegen = {};
    // What the save of a changed record checks inside its transaction; none: the row is written
    // as it is.
    TAenderungsSchritt BeimAendern = {};
    // The computed columns of the list, in their order after the table's own.
    QList<TRechenfeld> Rechenfelder = {};
    // Fills the computed columns that the engine does not fill itself, for the row being read
    // (after the engine's, so it may use them).
    std::function<void(data::Dataset&)> Berechnen = {};
};

// A list filled from a setting as the window is created.
struct TListenBeschreibung {
    QString Control = {};
    QString Bereich = {};
    QString Schluessel = {};
    // The setting that makes a combo box free to type in; empty: the box keeps its style.
    QString StilSchluessel = {};
    // A check list takes the setting's lines as further entries; with Zusammenfuehren it keeps
    // the entries it has, else it is emptied first.
    bool Zusammenfuehren = false;
    bool LeerZuerst = true;
    bool Kuerzen = false;
};

// An item of the window's own in its main menu. The menu is named by its caption ("Datei",
// "Suchen"); a caption the bar does not show yet becomes a menu of its own, placed before
// "Report" (before "Hilfe" in a window without labels). A submenu is written after its menu's
// caption with "|" ("Extras|Anzahl Kontakte"). Without a text, the item is the action of that
// object name the window's form already has.
struct TMenueEintrag {
    QString Menue = {};
    QString Name = {};
    QString Text = {};
    std::function<void()> Ausfuehren = {};
    QString Kuerzel = {};
    bool TrennlinieDavor = false;
    // The object names of the menus of the path, in its order and written alike
    // ("MI_Extras|MI_AnzahlKontakte"), taken by the menus the item makes.
    QString Untermenue = {};
    // An item whose function comes later stays disabled until then.
    bool Aktiv = true;
    // A key that opens the item's own menu (the last of its path) at the head list's current row,
    // so that the user picks one of its items there ("Ctrl+Alt+Z").
    QString UntermenueKuerzel = {};
};

struct TMenueBeschreibung {
    bool Anlegen = false;
    bool MitDatei = true;
    bool MitBearbeiten = true;
    bool MitSuchen = true;
    bool MitReport = true;
    // The help page of "Korvantis Hilfe"; 0: the one F1 opens.
    int HilfeKontext = 0;
    // The topic whose labels the window prints; empty: the window's own.
    QString Thema = {};
    // The window's own items, in their order.
    QList<TMenueEintrag> Eintraege = {};
};

// A row of filter buttons: every button of the window whose name begins with Praefix
// ("BB_Filter_KT") is set up from its stored definition as the window is created; releasing the
// mouse button over it runs the definition on the table's list (the right button adds the choice
// of one value) and shows the number of rows found in the label Treffer.
struct TFilterbuttonBeschreibung {
    QString Praefix = {};
    // As the data dictionary names it; empty: the head table.
    TTabellenName Tabelle = {};
    QString Treffer = {};
};

// The amounts a user option hides: net amounts, the hourly rate, the labour seconds.
enum class TVerborgeneWerte { Netto, Stundensatz, Sekunden };

// With the user's Boolean option Schluessel (area "Aktueller Benutzer") on, none of the controls
// is visible, and no column of the lists whose title holds the kind's word ("netto",
// "sekunden"; without case) nor a column of the named fields: such a column gets the width 0,
// again whenever its list builds its columns anew.
struct TVerbergenBeschreibung {
    TVerborgeneWerte Art = TVerborgeneWerte::Netto;
    QString Schluessel = {};
    QStringList Controls = {};
    // The lists by their object names.
    QStringList Listen = {};
    QStringList Spalten = {};
};
// The word a column title holds when the option hides the column; empty: titles hide nothing.
QString SpaltenWort(TVerborgeneWerte Art);

// One pair of edits side by side: the first takes the share of the room, at least MinBreite.
struct TEditPaar {
    QString Erstes = {};
    QString Zweites = {};
    int MinBreite = 0;
};
// Edit pairs of a panel laid out again whenever the panel is resized: each first edit keeps its
// left and takes (W - LinksAbstand - Luecke / 2) x Prozent / 100 of the width, W being the
// panel's width less RandAbzug; the second follows after the gap and ends at W.
struct TEditPaareBeschreibung {
    QString Panel = {};
    QList<TEditPaar> Paare = {};
    int LinksAbstand = 124;
    int Luecke = 1;
    int Prozent = 50;
    int RandAbzug = 6;
};
// The customer panel "P_Kunde" of the document windows: first name and name, private and
// business mail, the two address lines, the two invoice names and the two invoice address lines.
TEditPaareBeschreibung KundenEditPaare();

// What happens in a control that a window answers.
enum class TEreignis {
    // Any change of the text, the choice or the value, the program's own too.
    Geaendert,
    // The user typed into the edit or changed the picker's value.
    Getippt,
    // The user left the edit (or pressed Return in it).
    Verlassen,
    // The user chose an entry of the combo box.
    Gewaehlt,
    // A button, a check box, an action or a day of a calendar was clicked.
    Geklickt,
    // One of the buttons at the sides of an edit; the base shows the button.
    KnopfLinks,
    KnopfRechts,
};

// A window's answer to one event of one control: its own rule, then the bound fields whose
// controls show the record's value again (a rule that wrote values into the record).
struct TReaktion {
    QString Control = {};
    TEreignis Ereignis = TEreignis::Geaendert;
    std::function<void()> Regel = {};
    QStringList Auffrischen = {};
    // The rule runs only while the edit takes input: leaving the display of a booked row
    // changes nothing.
    bool NurBearbeitbar = false;
    // Leaving the edit runs the rule only after the user typed into it since it was last left:
    // merely passing through starts no change.
    bool NurNachEingabe = false;
    // The side button is shown by the window itself when it has something to open; else the
    // base shows it from the start.
    bool KnopfBeiBedarf = false;
};

// The keys an edit takes besides the editing keys.
enum class TTastenArt { Ganzzahl, Dezimalzahl };
struct TTastenfilter {
    QStringList Controls = {};
    TTastenArt Art = TTastenArt::Dezimalzahl;
    bool MinusErlaubt = true;
};

// Entries a combo box has from its design, before the lines of its setting join them.
struct TEntwurfsEintraege {
    QString Control = {};
    QStringList Eintraege = {};
};

// The display format of date pickers ("ddd dd.MM.yyyy"; "?" until a row gives them a day).
struct TDatumsformat {
    QStringList Controls = {};
    QString Format = {};
};

// A hint of the window's own, set after the standard hints; Anhaengen keeps the hint the
// control has and adds the text on a line of its own.
struct THinweis {
    QString Control = {};
    QString Text = {};
    bool Anhaengen = false;
};

// A head list that opens with the rows of the last days only: those whose day in Feld is at most
// as many days back as the setting Einstellung (area "Basis") says.
struct TOeffnungsZeitraum {
    QString Feld = {};
    QString Einstellung = {};
};

struct TFensterBeschreibung {
    // The window's object name ("F_Blacklist"); empty: its class's name without the leading "T"
    // (F_Blacklist for TF_Blacklist).
    QString Name = {};
    QList<TTabellenBeschreibung> Tabellen = {};
    // The quick-search edit that serves every table; empty: found by the naming convention.
    QString Schnellsuche = {};
    // The page control whose page changes save or return to an open entry; empty: "PC".
    QString Seitensteuerung = {};
    QList<TListenBeschreibung> Listen = {};
    TMenueBeschreibung Menue = {};
    QList<TFilterbuttonBeschreibung> Filterbuttons = {};
    // The help page F1 opens (the menu may name another); 0: F1 is not taken.
    int HilfeKontext = 0;
    // The amounts the user's options hide, one line per option.
    QList<TVerbergenBeschreibung> Verbergen = {};
    QList<TEditPaareBeschreibung> EditPaare = {};

    // The behaviour the base wires: the answers to the controls' events, the keys edits take,
    // design entries, date formats, controls hidden from the start, controls shown read-only in
    // the read-only colours (NurAnzeige) or merely not typed into (Schreibgeschuetzt), the
    // window's own hints, and the head list's opening period.
    QList<TReaktion> Reaktionen = {};
    QList<TTastenfilter> Tastenfilter = {};
    QList<TEntwurfsEintraege> EntwurfsEintraege = {};
    QList<TDatumsformat> Datumsformate = {};
    QStringList Ausgeblendet = {};
    QStringList NurAnzeige = {};
    QStringList Schreibgeschuetzt = {};
    QList<THinweis> Hinweise = {};
    std::optional<TOeffnungsZeitraum> OeffnungsZeitraum = {};
};

// The usual actions and buttons of a head table: A_Neu, A_Aendern, A_Loeschen, A_Abbrechen,
// A_Suchen with Bneu, Baendern, Bloeschen, Babbrechen, Bsuchen.
QList<TAktionsBeschreibung> KopfAktionen();
// Actions and buttons named by patterns in which "@@" stands for the role's word ("Neu",
// "Aendern", "Loeschen", "Abbrechen", "Suchen"): ("A_Kette_@@", "B_Kette_@@"). A line table has
// no search action.
QList<TAktionsBeschreibung> AktionenNachMuster(const QString& ActionMuster,
                                               const QString& ButtonMuster, bool MitSuchen);
QString RollenWort(TAktionsRolle Rolle);

// The builders of a description's tables: each takes what is the table's own (its name, the
// focus control, the bindings that differ) and adds what every table of its kind has. A head
// table gets the usual actions and buttons (KopfAktionen) unless it names its own.
TTabellenBeschreibung KopfTabelle(TTabellenBeschreibung Eigenes);
// A head table whose actions and buttons are named by patterns (AktionenNachMuster with search),
// for a window with more than one head.
TTabellenBeschreibung KopfTabelle(const QString& ActionMuster, const QString& ButtonMuster,
                                  TTabellenBeschreibung Eigenes);
// A line table: its actions and buttons by patterns, without search; with an empty action
// pattern the actions the table names itself.
TTabellenBeschreibung ZeilenTabelle(const QString& ActionMuster, const QString& ButtonMuster,
                                    TTabellenBeschreibung Eigenes);
// A line table whose actions and buttons carry the table's word: "A_<Wort>_Neu", "B_<Wort>_Neu".
TTabellenBeschreibung ZeilenTabelle(const QString& Wort, TTabellenBeschreibung Eigenes);

// One resolved binding of a table: the field and the object name of its control (empty: none).
struct TFeldBindung {
    QString Feld = {};
    QString Control = {};
    QString LookupKey = {};
    QString LookupResult = {};
};

struct TBindungsErgebnis {
    QList<TFeldBindung> Bindungen = {};
    // Faults of the description: a named field the table does not have, a field two controls
    // could stand for. Each is one line naming the field.
    QStringList Fehler = {};
};

// The bindings of a table in the order of the dictionary's fields: a described line; else the
// one control of ControlNamen named after the field (an audit field: its audit edit); else none
// for a key or audit field; other fields stay unbound.
TBindungsErgebnis FeldBindungenAufloesen(const TTabellenBeschreibung& Tabelle,
                                         const QStringList& ControlNamen);

// The names of the description that the data dictionary must know, beside the bound fields that
// FeldBindungenAufloesen checks: each table, the fields a computed column reads, the fields of a
// lookup, the columns an option hides, the fields a reaction shows anew, the head's field of the
// opening period. (The columns a list keeps may be the query's own, made by its select, and are
// not the dictionary's.) One line per name the dictionary lacks, naming the table and the name;
// empty when every name resolves.
QStringList UnbekannteFeldnamen(const TFensterBeschreibung& Beschreibung);

} // namespace korv
