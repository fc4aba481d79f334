// The rules of the working-time planning (overlapping entries, the order of start and end,
// missing times, weekly entries without weekdays), the wage of a worked period from the
// employee's wage lines, and the checks of an employee's short name and shortcut key.
#pragma once

#include "database/business/Regelantwort.h"

#include <QList>
#include <QString>

namespace korv {

// One planning entry as the rules see it: day numbers (0: empty) and "h:mm" times.
struct TPlanungsEintrag {
    int Zeile = 0;
    int VonTag = 0;
    QString VonZeit;
    int BisTag = 0;
    QString BisZeit;
    QString Typ;
    bool Woechentlich = false;
};

// The start or end moment of an entry: day plus time (a time that is none counts as 0:00).
double PlanungsMoment(int Tag, const QString& Zeit);

// The new entry against the employee's stored ones: a stored entry of the same type (trimmed,
// case-free) and the same weekly flag whose days touch the new ones conflicts when the two
// periods overlap, ends included (12:00 against 12:00 too). Refused with every conflict named.
// EigeneZeile above 0 is the entry being changed and is skipped.
TRegelAntwort UeberschneidungMitBestehendemArbeitszeiteintrag(const TPlanungsEintrag& Neu,
                                                              const QList<TPlanungsEintrag>& Bestehende,
                                                              int EigeneZeile = 0);

// A start after the end is refused.
TRegelAntwort ZeitraumPlausibilitaetPruefen(const TPlanungsEintrag& e);

// What FehlendeUhrzeitenErgaenzen changed (each a control the window marks as edited).
struct TErgaenzteUhrzeiten {
    bool BisTag = false;
    bool VonZeit = false;
    bool BisZeit = false;
};
// An empty start time becomes "0:00"; an empty end time becomes "0:00" of the following day, so
// an entry without times runs to midnight at the end of its last day. An end day before the
// start day is reported for the window to show again; an empty end day with an empty end time
// is taken from the start day first.
TErgaenzteUhrzeiten FehlendeUhrzeitenErgaenzen(TPlanungsEintrag& e);

// A weekly entry needs a ticked weekday.
TRegelAntwort KeineWochentageBeiWoechentlich(bool Woechentlich, const QString& Wochentage);

// One wage line of an employee.
struct TEntlohnung {
    int AbDatum = 0;
    int BisDatum = 0; // 0 or below: open-ended
    double Stundenlohn = 0;
    QString UhrzeitVon; // "hh:mm", empty: from midnight
    QString UhrzeitBis; // "hh:mm", empty or "00:00": to midnight
    QString Wochentage; // short weekday names, empty: every day
    double Stunden = 0; // hours paid at this line by the computation
};

struct TLohnErgebnis {
    double Lohn = 0;                    // rounded to hundredths
    QString BerechnungsInfo;            // "2,00h x 12,00" per line, when more than one line paid
    bool Unvollstaendig = false;        // some time found no wage line
    QString Meldung;                    // the missing-wage message then
    QList<TEntlohnung> Zeilen;          // the lines with their hours
};

// The longest period paid slice by slice (a year); time beyond it is named as unpaid.
inline constexpr int MaxLohnZeitscheiben = 366 * 48;

// The wage of the worked period Start..Ende (day numbers with time) of the employee: the period
// is cut at the half-hour boundaries of the clock (a slice is at least a minute long), each slice
// paid at the highest wage above 0 among the lines that cover it (valid from AbDatum up to and
// including BisDatum, on its weekday, within its times of day). Lines are expected by wage,
// ascending; the first of equal wages pays.
TLohnErgebnis LohnFuerZeitraumBerechnen(int MitarbeiterID, double Start, double Ende,
                                        const QList<TEntlohnung>& Zeilen);

// An employee as the short-name and shortcut checks see it.
struct TMitarbeiterKurz {
    int KontaktID = 0;
    QString Kurzname;
    QString Kurzwahl;
};

// A short name another employee (another contact ID; EigeneID -1 for a new one) already has,
// compared trimmed and case-free, is refused.
TRegelAntwort KurznameDoppeltPruefen(const QString& Kurzname, int EigeneID, const QList<TMitarbeiterKurz>& Alle);

// A shortcut key ("F5".."F12") another employee (by short name) already has is refused; no key is
// always allowed.
TRegelAntwort KurzwahlPruefen(const QString& Taste, const QString& EigenerKurzname,
                              const QList<TMitarbeiterKurz>& Alle);

// The contact block of an employee: address lines, postcode and town, landline, mobile and mail,
// one to a line (each line ended by CRLF).
struct TKontaktBlockWerte {
    QString Adresse1, Adresse2, PLZ, Ort, Festnetz, Mobil, EMail;
};
QString MitarbeiterKontaktInfo(const TKontaktBlockWerte& k);

} // namespace korv
