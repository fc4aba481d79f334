// The availability calendar as data without widgets: the shown objects and groups with their rows,
// the day columns (a group column and a unit column per day) with their cells, the bookings laid
// into them, and the texts and colours of the cells. A window shows it through a table model; what
// it reads is in database/queries/MietkalenderAbfragen.h.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <deque>
#include <utility>
#include <vector>

namespace korv {

// One shown object or group.
struct TAlleObjekteRec {
    int ID = 0; // MIO_ID; 0 for the pseudo group "-- ohne Gruppe --"
    QString Bezeichnung;
    QString Kurztext;
    bool IstGruppe = false;
    int GehoertZuGruppe = -1;
    int Gesamtmenge = 0;
    int MengeNichtVermietbar = 0;
    int SG_Anfangszeile = 100000;
    int SG_Endzeile = -1;
    QList<int> AuftragID; // the orders of the day being filled, once per booked unit
};
using TAlleObjekteRecArr = QList<TAlleObjekteRec>;

// A rental object as read for the calendar (groups and objects alike).
struct TKalenderObjekt {
    int ID = 0;
    int InGruppeID = 0; // MIO_In_GruppeID; 0 without
    QString Bezeichnung;
    QString Kurztext;
    int Anzahl = 0;     // MIO_Anzahl
    int Reparieren = 0; // serial numbers under repair and not inactive
};

// The entries in calendar order: each shown group (in the order given, sorted by short name) with
// its member objects after it, then the pseudo group with the objects that belong to no group.
// Objects whose group is not shown are left out.
TAlleObjekteRecArr ObjektlisteAufbauen(const QList<TKalenderObjekt>& Gruppen, const QList<TKalenderObjekt>& Objekte);

// One data row of the calendar.
struct TKalenderZeile {
    QString Bezeichnung; // column 0
    int ID = 0;          // column 1
    QString Kurz;        // column 2: the group's short name ("x" without one) on group rows, else empty
    int Eintrag = -1;    // index of its entry
    bool InGruppe = false; // the row's object has a group (MIO_In_GruppeID)
    bool IstGruppenzeile() const { return !Kurz.isEmpty(); }
};

// A cell: empty, "x" (not rentable) or an order number, with one "!" per booking beyond the first.
struct TKalenderZelle {
    int Auftrag = 0; // 0 empty, -1 "x", else MIH_ID
    int Ausrufe = 0;
    bool operator==(const TKalenderZelle&) const = default;
};

// A day's column: only its filled cells, by row in row order; every other row is empty. A day
// costs its bookings and marks, not the number of rows.
struct TKalenderSpalte {
    std::vector<std::pair<int, TKalenderZelle>> Zellen;
    TKalenderZelle Zelle(int Zeile) const;
};

// One day: its header texts and its two columns.
struct TKalenderTag {
    int Tag = 0;
    QString Wochentag, Jahr, TagMonat, Feiertag;
    TKalenderSpalte Gruppe;  // group column
    TKalenderSpalte Einheit; // unit column
};

// A booked line of an order covering days of the range.
struct TKalenderBuchung {
    int AuftragID = 0;
    int StartTag = 0;
    int ZielTag = 0;
    int ObjektID = 0;
    int Anzahl = 0;
};

struct TMietkalender {
    TAlleObjekteRecArr AlleObjekte;
    QList<TKalenderZeile> Zeilen;
    QStringList Gruppenknoepfe; // captions of B_Gruppenfilter2 … B_Gruppenfilter21
    std::deque<TKalenderTag> Tage; // in day order
    int LetztesStartdatum = 0;
    int LetztesZieldatum = 0;
    int KrankeZeigen_TageAbHeute = -1;
    bool FreieUnten = false;
    bool MitKranken = true;
    // Bookings and marks that found no rows of their own, in the log too.
    int Uebersprungen = 0;
};

// The data rows: one per group, Gesamtmenge per object (none for an object without units); an
// object's rows become its SG_Anfangszeile..SG_Endzeile (data rows counted from 0). A group row
// with a short name gives the caption of the next group button, 20 at most.
void ObjektZeilenAnlegen(TMietkalender& K);

// Every group's row range widens over the entries that belong to it directly, and it adds their
// units not rentable. A sub-group passes its range on only when it comes before its parent.
void GruppenbereicheSetzen(TAlleObjekteRecArr& Objekte);

// The column pair of day d, inserted in day order (a day already shown is emptied and reused);
// its index in K.Tage.
int TagesspaltenEinfuegen(TMietkalender& K, int d);

// Whether a save or deletion in the rental order window refreshes the open calendar: only with the
// user's automatic refresh on and the order's days Start..Ziel inside the calendar's shown days.
bool KalenderNachAuftragsaenderungAktualisieren(bool AutoUpdate, int Start, int Ziel, const TMietkalender& K);

// Every group appends, in array order, the orders of the entries that belong to it.
void GruppenAuftraegeSammeln(TAlleObjekteRecArr& Objekte);

// Whether units not rentable are marked on day d: MitKranken, units under repair, not before today
// and, when TageAbHeute is above 0, not more than that many days after today.
bool KrankeMarkieren(bool MitKranken, int MengeNichtVermietbar, int d, int Heute, int TageAbHeute);

// Writes the entry's marks and orders into a full column of the day (one cell per row), within its
// own rows: free units stay at the top (or, with FreieUnten, at the bottom); bookings beyond the
// rows collect in the last row reached. An entry without rows writes nothing and reports what it
// dropped.
int ObjektTagEintragen(const TAlleObjekteRec& Eintrag, std::vector<TKalenderZelle>& Spalte, bool FreieUnten,
                       bool Kranke);

// Fills the days Startdatum..Zieldatum (a start below 2 is today, an end before the start is the
// start) from the bookings: each line with a count above 0 books its object on every day it
// covers. Bookings of objects without calendar rows are logged and skipped.
void VerfuegbarkeitBerechnen(TMietkalender& K, int Startdatum, int Zieldatum, bool MitKranken, int Heute,
                             const QList<TKalenderBuchung>& Buchungen);

// The days that ">>" (NachRechts) or "<<" add: one day or one week after the last or before the
// first shown day. Empty (Von > Bis) when no day is shown.
struct TTagesbereich {
    int Von = 1;
    int Bis = 0;
};
TTagesbereich TageErweitern(const TMietkalender& K, bool NachRechts, bool Woche);

// The days of a month button: its month is the last two characters of the component name; day 1
// to 31 or 30. A name without a month gives Meldung "Konnte den Monat nicht ermitteln".
TTagesbereich MonatsBereich(const QString& Komponentenname, int Jahr, QString& Meldung);

// "Basis_MiKa_KrankeZeigen_TageAbHeute": -1 when missing.
int KrankeZeigenTageAusEinstellung(const QVariant& Einstellung);

// What a cell shows and how it is drawn.
enum class TKalenderFarbe { Fest, Rot, Gold, Hellblau, Blassgruen, Fenster };
struct TKalenderRGB {
    int R = 0, G = 0, B = 0;
};
struct TZellenDarstellung {
    QString Text;       // the cell's text ("" free, "x", "4711", "4711!")
    QString Anzeige;    // what is drawn in it (the short name on group rows, the number of "!")
    TKalenderFarbe Hintergrund = TKalenderFarbe::Fest;
    bool SchriftWeiss = false;
};
QString ZellenText(const TKalenderZelle& Zelle);
TZellenDarstellung ZellenDarstellung(const TMietkalender& K, int Zeile, int TagIndex, bool Gruppenspalte);
// The fixed colours; Fest and Fenster are the window's own.
TKalenderRGB KalenderFarbeRGB(TKalenderFarbe Farbe);

// The legend the window shows above its grid: each cell colour and what it means, the red one
// with what its number counts.
struct TLegendenEintrag {
    TKalenderFarbe Farbe = TKalenderFarbe::Fest;
    QString Text;
};
QList<TLegendenEintrag> MietkalenderLegende();

// What a click into a data cell shows: the labels and the memo. Nothing on a group row.
struct TZellenInfo {
    bool Gruppenzeile = false;
    QString Verfuegbar1;      // L_Verfuegbar1
    bool Fett = false;        // "Überbucht!" is bold
    QString Menge;            // L_Menge
    QString Bezeichnung;      // L_Verfuegbar_Bezeichnung
    bool GruppeZeigen = false; // L_VerfuegbarGruppe
    QString Memo;             // M1, without the order's own text
    int AuftragID = 0;        // the order whose text follows "Nr. <number>  " in the memo
    int Anzahl = 0;           // Q: the run of equal cells around the clicked one
};
TZellenInfo ZelleAngeklickt(const TMietkalender& K, int Zeile, int TagIndex, bool Gruppenspalte);
// The memo with the order's text in its place.
QString ZellenInfoMemo(const TZellenInfo& Info, const QString& AuftragText);

// An order as its cell's memo describes it, and one of its lines.
struct TKalenderAuftrag {
    QString TourTyp, Anrede, Vorname, Name;
    int StartTag = 0;
    QString StartZeit, StartOrt;
    int ZielTag = 0;
    QString ZielZeit, ZielOrt, Aufgabe, Info;
};
struct TKalenderAuftragZeile {
    int Anzahl = 0;
    QString Objekt; // empty when the object was not found
    QString Bemerkung;
};
QString MietkalenderAuftragText(const TKalenderAuftrag& Auftrag, const QList<TKalenderAuftragZeile>& Zeilen);

// The grid's hint.
QString MietkalenderHinweis();

} // namespace korv
