// The objects of a rental-order line as decisions of values: the add-on objects due for a line and
// what their lines become after a line was saved or deleted, the free quantity of an object with
// the overbooking question, the serial numbers offered and the short availability text of an
// order. What they read and write is in database/queries/MietlogistikZusatzAbfragen.h.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace korv {

// One entry of MIL_ZusatzObjektMengen: line k contributed Menge objects ("k=Menge;").
struct TZusatzEintrag {
    int Zeile = 0;
    int Menge = 0;
};

// The entries of a text; an entry whose amount is no whole number counts 0 and is logged
// ("Schnipselfehler bei Berechnen der Menge_Bisher aus Schnipsel: ").
QList<TZusatzEintrag> ZusatzMengenLesen(const QString& Text);
QString ZusatzMengenText(const QList<TZusatzEintrag>& Eintraege);

// One add-on definition (MIETOBJEKTZUSATZOBJEKTE) and one add-on object due for a line.
struct TZusatzDefinition {
    int ZusatzID = 0;
    int Anzahl = 0;
    bool AnzahlProAuftrag = false; // "Auftrag": once per line, else per ordered object
};
struct T_SollHinzugefuegtWerden {
    int ID = 0;
    int Anzahl = 0;
    bool AnzahlProAuftrag = false;
    bool erledigt = false;
};

// The add-ons due for object O: its own definitions, then those of its group, that group's group
// and so on. The walk stops at an object without group and at one already visited, so stored data
// with a cycle of groups ends. An add-on object defined on several of these levels is due once,
// by its nearest definition.
QList<T_SollHinzugefuegtWerden> ZusatzobjekteSammeln(
    int ObjektID, const std::function<std::optional<int>(int)>& GruppeVon,
    const std::function<QList<TZusatzDefinition>(int)>& DefinitionenVon);

// The amount for a line of q objects.
int ZusatzMenge(const T_SollHinzugefuegtWerden& Soll, int q);

// One line of the order as the add-on rules see it.
struct TZusatzZeile {
    int Zeile = 0;
    int ObjektID = 0;
    QString Mengen; // MIL_ZusatzObjektMengen
    int Anzahl = 0;
};

// A write that the rules decide.
struct TZusatzAenderung {
    enum class Art { Aendern, Einfuegen, Loeschen };
    Art Was = Art::Aendern;
    int Zeile = 0;
    int ObjektID = 0;
    QString Preislinie;
    QString Mengen;
    int Anzahl = 0;
};

// After line Zeile (q objects) was saved: every due add-on updates the first other line of its
// object (its entry for Zeile replaced, its quantity adjusted), or a new add-on line is inserted
// after the largest line number when the add-on object has a price line (PreislinieVon gives it;
// without one the add-on is logged and left out).
QList<TZusatzAenderung> ZusatzObjektePruefen(int Zeile, int q, QList<T_SollHinzugefuegtWerden> Soll,
                                             const QList<TZusatzZeile>& AndereZeilen, int GroessteZeile,
                                             const std::function<QString(int)>& PreislinieVon);

// After line Zeile was deleted: every add-on line with an entry for Zeile loses it; a line left
// without entries whose quantity that entry covered is deleted.
QList<TZusatzAenderung> ZusatzObjekteLoeschen(int Zeile, const QList<TZusatzZeile>& Zeilen);

// The free quantity of an object for a line and the question asked when the request exceeds it.
struct TVerfuegbarkeitsAntwort {
    QString AnzahlText;   // the request, "0" when it was no whole number
    int Angefragt = 0;
    int Frei = 0;         // total - occupied
    QString AnzeigeText;  // "verfügbar  (von)": free, two blanks, "(" total ")"
    bool Fragen = false;  // the question with Ja / Ignorieren is due
    QString Frage;
};
TVerfuegbarkeitsAntwort Objekt_Verfuegbarkeit_Sicherstellen(const QString& AnzahlText, int Gesamt, int Belegt,
                                                          bool VerfuegbarkeitBeachten);
// The quantity after the answer: Yes reduces to the free quantity, Ignore keeps the request (the
// order may be overbooked).
int UeberbuchungBeantworten(const TVerfuegbarkeitsAntwort& Antwort, bool Verringern);

// One serial number of an object.
struct TSeriennummer {
    QString Nr;
    bool Inaktiv = false;
    bool Reparieren = false;
};
// The numbers offered for a line: none under repair, with NurAktiveEintragen no inactive one.
QStringList MoeglicheSeriennummernEintragen(const QList<TSeriennummer>& Nummern, bool NurAktiveEintragen);

// MIH_Verfuegbarkeit_Kurz of a listed order: "Verfügbar " + start date text + ": " + the
// availability text of its start day.
QString VerfuegbarkeitKurzText(const QString& StartDatumText, const QString& VerfuegbarText);

} // namespace korv
