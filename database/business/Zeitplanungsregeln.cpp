/*
 * Decides whether working-time entries, short names and shortcut keys are acceptable, and turns a
 * worked period into a wage. The checks work only on the values and lists passed in and keep no
 * state; a default-constructed answer means no objection. FehlendeUhrzeitenErgaenzen alone changes
 * its argument and belongs before the overlap and order checks, because both read the end day it
 * may fill in. The wage computation converts day numbers to whole seconds, cuts the period into
 * slices and asks ZeilePasst for each slice which wage lines cover it.
 */
#include "database/business/Zeitplanungsregeln.h"

#include "core/Datum.h"
#include "core/Meldungen.h"
#include "core/Runden.h"
#include "core/TextVergleich.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

constexpr qint64 SekundenProTag = 86400;
constexpr qint64 HalbeStunde = 1800;

// Rounding to whole seconds removes the error of day fractions, so the comparisons with half-hour
// and midnight boundaries are exact.
qint64 Sekunden(double Zeitwert)
{
    return std::llround(Zeitwert * SekundenProTag);
}

double Zeitwert(qint64 Sekunden)
{
    return static_cast<double>(Sekunden) / SekundenProTag;
}

// Whether the wage line pays the slice Von..Bis (seconds since day 0).
bool ZeilePasst(const TEntlohnung& l, qint64 Von, qint64 Bis)
{
    if (l.Stundenlohn <= 0 || l.AbDatum * SekundenProTag > Von)
        return false;
    // The last valid day is paid in full: the line covers slices up to midnight at its end.
    if (l.BisDatum > 0 && Bis > (l.BisDatum + 1LL) * SekundenProTag)
        return false;
    // Weekday and start time are judged by the moment the slice begins.
    const int Tag = static_cast<int>(Von / SekundenProTag);
    if (!TextLeer(l.Wochentage) && !l.Wochentage.contains(WochentagKurz(Tag), Qt::CaseSensitive))
        return false;
    const qint64 VonImTag = Von - Tag * SekundenProTag;
    if (VonImTag < ZeitTextZuMinuten(l.UhrzeitVon, false) * 60LL)
        return false;
    const int BisMinute = ZeitTextZuMinuten(l.UhrzeitBis, false);
    if (BisMinute == 0)
        return true;
    // A slice ending at midnight gives 0 here and is refused, since a line with an end time stops
    // before midnight. With "17:00" the limit is 61200 seconds: a slice ending at 17:00 fits, one
    // ending at 17:30 does not.
    const qint64 BisImTag = Bis - (Bis / SekundenProTag) * SekundenProTag;
    return BisImTag != 0 && BisImTag <= BisMinute * 60LL;
}

} // namespace

double PlanungsMoment(int Tag, const QString& Zeit)
{
    return Tag + MinutenAlsZeit(ZeitTextZuMinuten(Zeit, false));
}

TRegelAntwort UeberschneidungMitBestehendemArbeitszeiteintrag(const TPlanungsEintrag& Neu,
                                                              const QList<TPlanungsEintrag>& Bestehende,
                                                              int EigeneZeile)
{
    const double Start = PlanungsMoment(Neu.VonTag, Neu.VonZeit);
    const double Ende = PlanungsMoment(Neu.BisTag, Neu.BisZeit);
    QString Zeilen;
    for (const TPlanungsEintrag& b : Bestehende) {
        if (EigeneZeile > 0 && b.Zeile == EigeneZeile)
            continue;
        // Vacation does not collide with sickness: only entries of the same kind are compared.
        if (!TextGleich(b.Typ, Neu.Typ) || b.Woechentlich != Neu.Woechentlich)
            continue;
        // Compares whole days before any time is parsed. A stored entry without an end day (0)
        // drops out here, as 0 lies before any real start day; Neu needs its own end day filled
        // for the same reason.
        if (b.VonTag > Neu.BisTag || b.BisTag < Neu.VonTag)
            continue;
        const double BStart = PlanungsMoment(b.VonTag, b.VonZeit);
        const double BEnde = PlanungsMoment(b.BisTag, b.BisZeit);
        if (!ZeitraeumeUeberschneiden(Start, Ende, BStart, BEnde))
            continue;
        Zeilen += u"Zeile "_s + QString::number(b.Zeile) + u"  "_s + DatumZeitSekundenText(BStart) + u" - "_s
            + DatumZeitSekundenText(BEnde) + u"\r\n"_s;
    }
    if (Zeilen.isEmpty())
        return {};
    return {false,
            MeldungFuellen(u"Es gibt bereits Einträge mit Überschneidungs-Zeiträumen: \r\n@@"_s, {Zeilen.trimmed()})};
}

TRegelAntwort ZeitraumPlausibilitaetPruefen(const TPlanungsEintrag& e)
{
    // Equal moments pass, so an entry of zero length is accepted.
    if (PlanungsMoment(e.VonTag, e.VonZeit) > PlanungsMoment(e.BisTag, e.BisZeit))
        return {false, u"Der Startzeitpunkt kann nicht hinter dem Zielzeitpunkt liegen"_s};
    return {};
}

TErgaenzteUhrzeiten FehlendeUhrzeitenErgaenzen(TPlanungsEintrag& e)
{
    TErgaenzteUhrzeiten g;
    // Only the flag is set; the day itself stays as entered unless the empty end time below
    // changes it.
    if (e.BisTag < e.VonTag)
        g.BisTag = true;
    if (TextLeer(e.VonZeit)) {
        e.VonZeit = u"0:00"_s;
        g.VonZeit = true;
    }
    if (TextLeer(e.BisZeit)) {
        e.BisZeit = u"0:00"_s;
        // Must come before the increment: with start day 100 and no end day, the end becomes 100
        // and then 101 at 0:00. Without it the end would be day 1.
        if (e.BisTag < 1)
            e.BisTag = e.VonTag;
        ++e.BisTag;
        g.BisZeit = true;
        g.BisTag = true;
    }
    return g;
}

TRegelAntwort KeineWochentageBeiWoechentlich(bool Woechentlich, const QString& Wochentage)
{
    if (Woechentlich && TextLeer(Wochentage))
        return {false, u"Bei wöchentlicher Wiederkehr markieren Sie bitte auch die Wochentage."_s};
    return {};
}

// Pays each slice at one line only and adds up hours per line and the total. From 08:10 to 09:00
// at 12.00 the slices are 08:10-08:30 and 08:30-09:00, together 0.8333 hours, giving 10.00.
TLohnErgebnis LohnFuerZeitraumBerechnen(int MitarbeiterID, double Start, double Ende,
                                        const QList<TEntlohnung>& Zeilen)
{
    TLohnErgebnis r;
    r.Zeilen = Zeilen;
    // The lines may arrive with hours already in them; only this period's hours may count for the
    // total and the info text.
    for (TEntlohnung& l : r.Zeilen)
        l.Stunden = 0;
    const qint64 Anfang = Sekunden(Start);
    const qint64 Schluss = Sekunden(Ende);
    long double Summe = 0;
    // Without wage lines, or with an end not after the start, the wage is 0 and no missing-wage
    // message is produced.
    if (!r.Zeilen.isEmpty() && Schluss > Anfang) {
        qint64 Moment = Anfang;
        int Scheiben = 0;
        while (Moment < Schluss) {
            if (++Scheiben > MaxLohnZeitscheiben) {
                // Beyond a year the time stays unpaid and is named, never dropped silently.
                r.Unvollstaendig = true;
                break;
            }
            // The slice ends at the last half-hour boundary that lies at most 31 minutes on.
            const qint64 Grenze = (Moment + 31 * 60) / HalbeStunde * HalbeStunde;
            // The boundary lies more than a minute after Moment, so the loop always advances:
            // 07:58 gives 08:00, while 07:59 gives 08:30. Only the end of the period can make a
            // slice shorter.
            const qint64 Bis = std::min(Grenze, Schluss);
            qsizetype Beste = -1;
            for (qsizetype i = 0; i < r.Zeilen.size(); ++i)
                if (ZeilePasst(r.Zeilen[i], Moment, Bis)
                    && (Beste < 0 || r.Zeilen[i].Stundenlohn > r.Zeilen[Beste].Stundenlohn))
                    Beste = i;
            // An uncovered slice is skipped unpaid and the loop goes on, so later slices still
            // earn their wage.
            if (Beste < 0) {
                r.Unvollstaendig = true;
            } else {
                const long double Stunden = static_cast<long double>(Bis - Moment) / 3600.0L;
                r.Zeilen[Beste].Stunden += static_cast<double>(Stunden);
                Summe += Stunden * r.Zeilen[Beste].Stundenlohn;
            }
            Moment = Bis;
        }
    }
    // Rounded once, on the total; rounding each slice would let the errors add up.
    r.Lohn = AufHundertstelRunden(static_cast<double>(Summe));
    QStringList Info;
    for (const TEntlohnung& l : r.Zeilen)
        if (l.Stunden > 0)
            Info << FestkommaText(l.Stunden, 2) + u"h x "_s + FestkommaText(l.Stundenlohn, 2);
    if (Info.size() > 1)
        r.BerechnungsInfo = Info.join(u"\r\n"_s);
    // The message names the whole period asked for, not the uncovered part of it.
    if (r.Unvollstaendig)
        r.Meldung = u"Es fehlen (ganz oder teilweise) passende Entlohnungszeilen für Mitarbeiter "_s
            + QString::number(MitarbeiterID) + u" von "_s + DatumZeitSekundenText(Zeitwert(Anfang)) + u" bis "_s
            + DatumZeitSekundenText(Zeitwert(Schluss));
    return r;
}

TRegelAntwort KurznameDoppeltPruefen(const QString& Kurzname, int EigeneID, const QList<TMitarbeiterKurz>& Alle)
{
    if (TextLeer(Kurzname))
        return {};
    for (const TMitarbeiterKurz& m : Alle)
        if (m.KontaktID != EigeneID && TextGleich(m.Kurzname, Kurzname))
            return {false, MeldungFuellen(u"Einen Mitarbeiter mit dem Kurznamen  @@  gibt es bereits. (ID: @@ )."_s,
                                          {Kurzname.trimmed(), QString::number(m.KontaktID)})};
    return {};
}

TRegelAntwort KurzwahlPruefen(const QString& Taste, const QString& EigenerKurzname,
                              const QList<TMitarbeiterKurz>& Alle)
{
    if (TextLeer(Taste))
        return {};
    // The employee is recognised by short name here, not by contact ID, so the stored entry under
    // EigenerKurzname does not block its own key.
    for (const TMitarbeiterKurz& m : Alle)
        if (!TextGleich(m.Kurzname, EigenerKurzname) && TextGleich(m.Kurzwahl, Taste))
            return {false, MeldungFuellen(u"Die Kurzwahl-Taste  @@  ist bereits dem Mitarbeiter  @@  zugeordnet."_s,
                                          {Taste.trimmed(), m.Kurzname})};
    return {};
}

QString MitarbeiterKontaktInfo(const TKontaktBlockWerte& k)
{
    // Trimming after joining leaves no stray blank when one half is missing. Empty values still
    // give a line, so the block has five lines in every case.
    const QString Zeilen[] = {(k.Adresse1 + u' ' + k.Adresse2).trimmed(), (k.PLZ + u' ' + k.Ort).trimmed(),
                              k.Festnetz.trimmed(), k.Mobil.trimmed(), k.EMail.trimmed()};
    QString t;
    for (const QString& z : Zeilen)
        t += z + u"\r\n"_s;
    return t;
}

} // namespace korv
