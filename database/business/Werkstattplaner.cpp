/*
 * Works out when the workshop can finish its open orders and, on request, the earliest finish and
 * mechanic for one order. Berechnen builds a list of employees, reads the open orders, turns the
 * working-time plan into free periods per employee and then books work into them, the backlog of
 * past days first. The steps share Tage_, Auftraege_, Verteilen_ and Ergebnis_, and each booking
 * shortens the free periods that the next step sees, so the order of the calls decides the result.
 * Moments are minutes counted from day 0; the caller's times are day numbers with a fraction.
 */
#include "database/business/Werkstattplaner.h"

#include "core/Datum.h"
#include "core/Feiertage.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/Runden.h"
#include "core/TextListen.h"
#include "core/TextVergleich.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Day numbers times this value give the minute scale used throughout the run; dividing by it leads
// back to day numbers for display and for the result.
constexpr double MinutenProTag = 1440.0;
// Stands for a missing mechanic and is also the short name of the entry at Tage_[0], so lookups
// and comparisons must use the same text.
const QString Unbekannt = u"?"_s;
const QString KeinTermin = u"-- kein Termin --    "_s;
const QString NichtBerechenbar = u"Der Fertigstellung-Termin kann nicht berechnet werden.\r\n"_s;
const QString KeineDatensaetze = u"Es wurden keine zugehörigen Datensätze mit @@ gefunden."_s;

// Rounds down to the day that contains the moment: 2879 minutes still belong to day 1, 2880 start
// day 2.
int TagVonWerkstattplaner(double Minuten)
{
    return static_cast<int>(std::floor(Minuten / MinutenProTag));
}

QString MomentText(double Minuten)
{
    return DatumZeitText(false, Minuten / MinutenProTag);
}

QString MinutenText(double Minuten)
{
    return QString::number(Minuten, 'f', 0);
}

void Protokoll(const QString& Text)
{
    LogZeileSchreiben(Text, true, 1);
}

// Takes minutes from one period: from its start (the work begins there) or, with VomEnde, from
// its end. True when the need is met; Moment is then the period's start after the cut.
bool ZeitscheibeVerringern(TArbeitsZeit& p, double& Genommen, double& Noetig, bool VomEnde, double& Moment)
{
    // An inverted period is reduced to an empty one first, so the length below cannot become
    // negative and add to the need.
    if (p.Von > p.Bis)
        p.Von = p.Bis;
    // Example: from 480 to 960 with a need of 120, a cut from the start leaves 600 to 960 and
    // Moment is 600, which is when the work is done. A cut from the end leaves 480 to 840.
    const double Laenge = p.Laenge();
    if (Laenge < 1)
        return false;
    if (Laenge > Noetig) {
        if (VomEnde)
            p.Bis -= Noetig;
        else
            p.Von += Noetig;
        Genommen += Noetig;
        Noetig = 0;
    } else {
        // The period is used up but stays in the list with length 0, so callers can go on
        // iterating over it; later searches skip it by its length. With a need of 600 and a period
        // of 480 minutes, 120 are left for the next period.
        p.Von = p.Bis;
        Genommen += Laenge;
        Noetig -= Laenge;
    }
    // Less than one minute left counts as met, which absorbs fractions from the current time or
    // from rounding.
    if (Noetig >= 1)
        return false;
    Moment = p.Von;
    return true;
}

// Whether the property list ("Mechaniker, Fahrer") holds the property as one of its items.
bool HatEigenschaft(const QString& Liste, const QString& Eigenschaft)
{
    return TextGleichInListe(Eigenschaft, Liste.split(u','));
}

} // namespace

// --- Day periods ---

void AbwesenheitenAbziehen(QList<TArbeitsZeit>& Zeiten, const TArbeitsZeit& a, qsizetype ErsterIndex)
{
    // Cuts one absence out of the periods from ErsterIndex on. The size is fixed before the loop,
    // because a split appends its later part at the end; that part begins where the absence ends
    // and needs no second look. A removal lowers the bound to keep it in step.
    qsizetype n = Zeiten.size();
    for (qsizetype i = std::max<qsizetype>(ErsterIndex, 0); i < n;) {
        const TArbeitsZeit p = Zeiten[i];
        if (a.Von <= p.Von && a.Bis >= p.Bis) {
            Zeiten.removeAt(i);
            --n;
            // The next period has moved up to index i, so i must not advance here.
            continue;
        }
        // The absence lies inside the period: 480 to 960 without 720 to 780 becomes 480 to 720,
        // and 780 to 960 is appended. The list is therefore not necessarily in order of time
        // afterwards.
        if (a.Von > p.Von && a.Bis < p.Bis) {
            Zeiten[i].Bis = a.Von;
            Zeiten.append({a.Bis, p.Bis});
        } else if (a.Von <= p.Von && a.Bis > p.Von) {
            Zeiten[i].Von = a.Bis;
        } else if (a.Von < p.Bis && a.Bis >= p.Bis) {
            Zeiten[i].Bis = a.Von;
        }
        ++i;
    }
}

// Appends the working periods of one day and then removes that day's absences. ErsterIndex must be
// the list size before the call, so that the absences touch the new periods and leave those of
// earlier days alone.
void TagesArbeitszeitEintragen(int Tag, const QList<TPlanungsZeile>& Zeilen, QList<TArbeitsZeit>& Zeiten,
                               qsizetype ErsterIndex)
{
    const double Anfang = Tag * MinutenProTag;
    QList<TArbeitsZeit> Einmalig, Woechentlich, Abwesend;
    QString Wochentag;
    for (const TPlanungsZeile& z : Zeilen) {
        // A row without an end day is ignored, not treated as open-ended.
        if (z.VonTag > Tag || !z.BisTag || *z.BisTag < Tag)
            continue;
        const int Von = ZeitTextZuMinuten(z.VonZeit, false);
        const int Bis = ZeitTextZuMinuten(z.BisZeit, true);
        if (TextGleich(z.Typ, u"Urlaub"_s) || TextGleich(z.Typ, u"krank"_s)) {
            // Absences are collected and subtracted after the loop, so the order of the plan rows
            // does not matter. The clock times apply to each day of the row's range separately.
            Abwesend << TArbeitsZeit{Anfang + Von, Anfang + Bis};
            continue;
        }
        if (!TextGleich(z.Typ, u"Geplante Arbeitszeit"_s) || z.WSanteilProzent <= 0)
            continue;
        // Only the workshop share counts, as the last part of the planned period.
        const int Anteil = std::min(z.WSanteilProzent, 100);
        // Example: 480 to 960 with a share of 25 percent gives 120 minutes, so the period runs
        // from 840 to 960. A share above 100 is capped, otherwise the start would move before the
        // planned one.
        const double Start = Bis - GeradeRunden((Bis - Von) * Anteil / 100.0, 0);
        if (Bis <= Start)
            continue;
        const TArbeitsZeit p{Anfang + Start, Anfang + Bis};
        if (!z.Woechentlich) {
            Einmalig << p;
            continue;
        }
        // The weekday text is the same for all rows of the day, so it is fetched once and only
        // when a weekly row needs it.
        if (Wochentag.isEmpty())
            Wochentag = WochentagText(true, Tag);
        if (TextEnthaelt(Wochentag, z.Wochentage))
            Woechentlich << p;
    }
    // One-off entries replace the weekly ones for this day, they are not added to them. A single
    // one-off period is enough to drop the whole weekly plan of the day.
    Zeiten << (Einmalig.isEmpty() ? Woechentlich : Einmalig);
    for (const TArbeitsZeit& a : Abwesend)
        AbwesenheitenAbziehen(Zeiten, a, ErsterIndex);
}

// Steps forward day by day and counts those with weekday numbers 2 to 6; the others are passed
// over without counting. The start day itself is not counted, and an Anzahl of 0 returns it
// unchanged.
int ArbeitstageAddieren(int Tag, int Anzahl)
{
    int Gezaehlt = 0;
    while (Gezaehlt < Anzahl) {
        ++Tag;
        const int w = Wochentag(Tag);
        if (w >= 2 && w <= 6)
            ++Gezaehlt;
    }
    return Tag;
}

// --- The run ---

void TWerkstattplaner::AufrufSetzen(const TPlanerAufruf& Aufruf)
{
    // Keeps the current time in both scales: a Jetzt of 45000.5 gives JetztMin_ 64800720 and
    // Heute_ 45000. The later steps rely on both, so this runs before them.
    Aufruf_ = Aufruf;
    JetztMin_ = Aufruf.Jetzt * MinutenProTag;
    Heute_ = static_cast<int>(std::floor(Aufruf.Jetzt));
}

// Returns -1 for an unknown name and 0 for the entry without a mechanic. Callers that want to book
// time must therefore check for an index above 0.
int TWerkstattplaner::MitarbeiterTagIndex(const QString& Kurzname) const
{
    for (int i = 0; i < Tage_.size(); ++i)
        if (TextGleich(Tage_[i].Kurzname, Kurzname))
            return i;
    return -1;
}

// Valid means offered for selection by the caller. That says nothing about Tage_: a valid mechanic
// can be missing there when the property filter has left him out, so the index still has to be
// checked.
bool TWerkstattplaner::MonteurGueltig(const QString& Monteur) const
{
    return !TextLeer(Monteur) && !TextGleich(Monteur, Unbekannt)
        && TextGleichInListe(Monteur, Aufruf_.AngeboteneMonteure);
}

TLageZeile TWerkstattplaner::LageZeile(const TOffenerAuftrag& a, const QString& Monteur) const
{
    // A due moment before minute 1440 lies on day 0, which is how an order without a due date
    // arrives here; it is shown as having no date.
    return {a.Faellig < MinutenProTag ? KeinTermin : MomentText(a.Faellig), QString::number(a.Zeile.ID),
            a.Zeile.Kunde, MinutenText(a.Minuten), Monteur, {}};
}

TPlanerErgebnis TWerkstattplaner::Berechnen(const TPlanerAufruf& Aufruf)
{
    AufrufSetzen(Aufruf);
    // Everything left from an earlier run is dropped, so the same planner object can calculate
    // repeatedly.
    Ergebnis_ = {};
    Tage_.clear();
    Auftraege_.clear();
    Verteilen_.clear();
    LogZeileSchreiben(u"--- MitarbeiterTageErzeugen"_s, false, 1);
    if (!MitarbeiterTageErzeugen()) {
        Ergebnis_.Meldung = NichtBerechenbar + MeldungFuellen(KeineDatensaetze, {u"Mitarbeiter"_s});
        return Ergebnis_;
    }
    LogZeileSchreiben(u"--- UnerledigteAuftraegeHolen"_s, false, 1);
    // Without orders, or when all of them are overdue, the latest due moment lies before now; the
    // horizon then starts at the current time so that there are still days to plan.
    const double Horizont = std::max(UnerledigteAuftraegeHolen(), JetztMin_);
    LogZeileSchreiben(u"--- MitarbeiterTage_ArbeitsZeitEintragen"_s, false, 1);
    MitarbeiterTage_ArbeitsZeitEintragen(Horizont);
    LogZeileSchreiben(u"--- VerfuegbareArbeitszeitEintragen"_s, false, 1);
    if (!VerfuegbareArbeitszeitEintragen()) {
        Ergebnis_.Meldung =
            NichtBerechenbar + MeldungFuellen(KeineDatensaetze, {u"zur Verfügung stehender Arbeitszeit"_s});
        // The lists filled while reading the orders are returned as well, although the calculation
        // ends here.
        return Ergebnis_;
    }
    LogZeileSchreiben(
        u"--- Aufträge der Mitarbeiter aus vergangenen Tagen im Termin verschieben. Mitarbeiter bleibt so."_s,
        false, 1);
    // The backlog is booked before the orders from today on, in two steps: first the minutes tied
    // to a mechanic, then the orders without one, which go to whoever still has time left.
    ZeitpunktFruehesterArbeitsbeginnEintragen();
    LogZeileSchreiben(u"--- Aufträge vergangener Tage ohne Monteur verteilen."_s, false, 1);
    AuftraegeOhneMonteurVerteilen();
    LogZeileSchreiben(u"--- AuftraegeAbHeuteAnalysieren"_s, false, 1);
    AuftraegeAbHeuteAnalysieren();
    Ergebnis_.Berechnet = true;
    // Tage_[0] is the entry for work without a mechanic; its minutes are read after the
    // distribution has subtracted what it could place.
    Ergebnis_.MinutenOhneMonteur = Tage_[0].Minuten_NochZuErledigen_VergangeneTage;
    // An ID of -1 means that no particular order is asked about. The search comes last, because it
    // has to see the time that the other orders leave over.
    if (Aufruf_.AuftragsID != -1)
        FruehesterFertigTermin();
    return Ergebnis_;
}

bool TWerkstattplaner::MitarbeiterTageErzeugen()
{
    Tage_.clear();
    // The entry without a mechanic always takes index 0 and gets no working time, which is why the
    // loops over real employees start at 1. With nobody added behind it the run cannot continue.
    Tage_ << TMitarbeiterTag{Unbekannt, 0, 0, {}, {}};
    const bool Filtern = !TextLeer(Aufruf_.EigenschaftZustaendig);
    for (const TPlanerMitarbeiterZeile& z : Quelle_.AktiveMitarbeiter()) {
        // The responsible property is one item of the employee's list, not the whole list.
        if (Filtern && !HatEigenschaft(z.Eigenschaften, Aufruf_.EigenschaftZustaendig))
            continue;
        Tage_ << TMitarbeiterTag{z.Kurzname, z.KontaktID, 0, {}, {}};
    }
    return Tage_.size() > 1;
}

// Reads the open orders, sorts them by due moment and returns the latest one as the planning
// horizon, or 0 without orders. On the way it reports invalid mechanics in ListeA and overdue
// orders in ListeB, and adds up the backlog per employee.
double TWerkstattplaner::UnerledigteAuftraegeHolen()
{
    Auftraege_.clear();
    Verteilen_.clear();
    for (const TPlanerAuftrag& z : Quelle_.OffeneAuftraege()) {
        TOffenerAuftrag a{z, 0, 0};
        // Working seconds become minutes plus a fixed allowance per order: 5400 seconds and an
        // allowance of 15 give 105 minutes.
        a.Minuten = GeradeRunden(Quelle_.ArbeitsSekunden(z.ID) / 60.0 + Aufruf_.MinutenRichtZeitProAuftrag, 0);
        a.Faellig = z.ErledigenBisTag * MinutenProTag + ZeitTextZuMinuten(z.ErledigenBisZeit, false);
        QString Monteur = TextLeer(z.Mitarbeiter) ? Unbekannt : z.Mitarbeiter.trimmed();
        if (!TextGleich(Monteur, Unbekannt) && !MonteurGueltig(Monteur)) {
            // The list shows the name as entered; for the rest of the reading the order counts as
            // one without a mechanic.
            Ergebnis_.ListeA << LageZeile(a, z.Mitarbeiter);
            Monteur = Unbekannt;
        }
        // Compares whole days, so an order due earlier today is not overdue yet. Orders without a
        // due date lie on day 0 and therefore fall into this branch too.
        if (TagVonWerkstattplaner(a.Faellig) < Heute_) {
            const bool OhneMonteur = TextGleich(Monteur, Unbekannt);
            const int i = OhneMonteur ? 0 : MitarbeiterTagIndex(Monteur);
            if (i < 0) {
                Protokoll(u"Die nicht erledigten Arbeitsminuten aus Auftrag: "_s + QString::number(z.ID)
                          + u" konnten keinem Monteur zugeordnet werden."_s);
            } else if (z.ID != Aufruf_.AuftragsID) {
                // The order being asked about is kept out of the backlog sum, because
                // FruehesterFertigTermin looks for its time separately.
                Tage_[i].Minuten_NochZuErledigen_VergangeneTage += a.Minuten;
            }
            Ergebnis_.ListeB << LageZeile(a, OhneMonteur ? QString() : Monteur);
            if (OhneMonteur)
                Verteilen_ << TAufMonteureVerteilen{z.ID, a.Minuten, {}, 0};
        }
        Auftraege_ << a;
    }
    // Orders due first get their time first in AuftraegeAbHeuteAnalysieren. Equal due moments keep
    // the order of the source, so repeated runs give the same result.
    std::stable_sort(Auftraege_.begin(), Auftraege_.end(),
                     [](const TOffenerAuftrag& a, const TOffenerAuftrag& b) { return a.Faellig < b.Faellig; });
    return Auftraege_.isEmpty() ? 0.0 : Auftraege_.last().Faellig;
}

void TWerkstattplaner::MitarbeiterTage_ArbeitsZeitEintragen(double Horizont)
{
    // Three counted weekdays beyond the latest due moment leave room for proposals when an order
    // cannot be finished in time.
    const int LetzterTag = ArbeitstageAddieren(TagVonWerkstattplaner(Horizont), 3);
    for (int i = 1; i < Tage_.size(); ++i) {
        TMitarbeiterTag& m = Tage_[i];
        m.ArbeitsZeit.clear();
        // One reading per employee for the whole horizon; the days pick their rows from it.
        const QList<TPlanungsZeile> Zeilen = Quelle_.Planung(m.KontaktID, Heute_, LetzterTag);
        QList<TPlanungsZeile> DesTages;
        for (int Tag = Heute_; Tag <= LetzterTag; ++Tag) {
            DesTages.clear();
            for (const TPlanungsZeile& z : Zeilen)
                if (z.VonTag <= Tag && z.BisTag && *z.BisTag >= Tag)
                    DesTages << z;
            // The current size is passed as the first index, so the absences of this day cannot
            // cut periods already entered for earlier days.
            if (!DesTages.isEmpty())
                TagesArbeitszeitEintragen(Tag, DesTages, m.ArbeitsZeit, m.ArbeitsZeit.size());
        }
    }
}

// Copies the part of the working time that still lies ahead into a second list, which the
// following steps use up while ArbeitsZeit stays as planned. At 600 minutes into today, a period
// from 480 to 960 becomes 600 to 960. False when no more than one minute remains in total.
bool TWerkstattplaner::VerfuegbareArbeitszeitEintragen()
{
    double Summe = 0;
    for (int i = 1; i < Tage_.size(); ++i) {
        TMitarbeiterTag& m = Tage_[i];
        m.ArbeitsZeit_Verfuegbar.clear();
        for (const TArbeitsZeit& p : m.ArbeitsZeit) {
            if (p.Bis < JetztMin_)
                continue;
            const TArbeitsZeit f{std::max(p.Von, JetztMin_), p.Bis};
            if (f.Laenge() < 1)
                continue;
            m.ArbeitsZeit_Verfuegbar << f;
            Summe += f.Laenge();
        }
    }
    return Summe > 1;
}

// Books each employee's backlog from past days into his free time, starting with the first period.
// The moment found is only logged; what counts for the later steps is that the periods have become
// shorter.
void TWerkstattplaner::ZeitpunktFruehesterArbeitsbeginnEintragen()
{
    for (int i = 1; i < Tage_.size(); ++i) {
        TMitarbeiterTag& m = Tage_[i];
        if (m.Minuten_NochZuErledigen_VergangeneTage <= 0)
            continue;
        double Noetig = m.Minuten_NochZuErledigen_VergangeneTage;
        double Genommen = 0, Moment = 0;
        bool Platziert = false;
        // The assignment inside the condition is intended: it keeps the outcome for the log below
        // and ends the loop once the need is met.
        for (TArbeitsZeit& p : m.ArbeitsZeit_Verfuegbar)
            if ((Platziert = ZeitscheibeVerringern(p, Genommen, Noetig, false, Moment)))
                break;
        if (Platziert)
            Protokoll(u"Der Mitarbeiter: "_s + m.Kurzname + u" kann frühestens: "_s + MomentText(Moment)
                      + u" mit den aktuellen Aufträgen beginnen."_s);
        else
            Protokoll(u"Beim Mitarbeiter: "_s + m.Kurzname
                      + u" konnte nicht genügend Arbeitszeit ermittelt werden um die noch zu leistenden  "_s
                      + MinutenText(m.Minuten_NochZuErledigen_VergangeneTage)
                      + u" Minuten Arbeitszeit aus vergangenen Tagen einzuplanen."_s);
    }
}

// Books minutes going through the periods from the front of the list; VomEnde only decides at
// which end of a period the cut is made. Fertig is set only when the result is true. Index 0 is
// refused, since it is not a real employee.
bool TWerkstattplaner::AusVerfuegbarerArbeitszeitLoeschen(int Index, bool VomEnde, double Minuten, double& Fertig)
{
    if (Minuten < 1 || Index < 1 || Index >= Tage_.size())
        return false;
    double Noetig = Minuten, Genommen = 0;
    for (TArbeitsZeit& p : Tage_[Index].ArbeitsZeit_Verfuegbar)
        if (ZeitscheibeVerringern(p, Genommen, Noetig, VomEnde, Fertig))
            return true;
    return false;
}

// Books as well as tests: the free periods are shortened in place. It finds the last non-empty
// period that begins before the due moment and works backwards from it until the need is met, so
// that earlier time is touched last.
bool TWerkstattplaner::PasstInVerfuegbareArbeitszeit(int Index, bool VomEnde, double Minuten, double Faellig)
{
    if (Index < 1 || Index >= Tage_.size() || Tage_[Index].ArbeitsZeit_Verfuegbar.isEmpty())
        return false;
    QList<TArbeitsZeit>& Zeiten = Tage_[Index].ArbeitsZeit_Verfuegbar;
    qsizetype Letzte = -1;
    for (qsizetype i = 0; i < Zeiten.size(); ++i) {
        if (Zeiten[i].Von >= Faellig)
            break;
        if (Zeiten[i].Laenge() > 0)
            Letzte = i;
    }
    if (Letzte < 0) {
        Protokoll(u"keine letzte Arbeitszeitscheibe gefunden"_s);
        return false;
    }
    double Noetig = Minuten, Genommen = 0, Moment = 0;
    for (qsizetype i = Letzte; i >= 0 && Noetig >= 1; --i)
        ZeitscheibeVerringern(Zeiten[i], Genommen, Noetig, VomEnde, Moment);
    return Noetig < 1;
}

double TWerkstattplaner::FruehesterMitarbeiterArbeitsbeginn(const TMitarbeiterTag& m) const
{
    if (m.ArbeitsZeit_Verfuegbar.isEmpty()) {
        Protokoll(u"Für den Mitarbeiter: "_s + m.Kurzname + u" sind keine verfügbaren Arbeitszeiten eingetragen."_s);
        return 0;
    }
    // Looks through all periods instead of taking the first, because used-up ones remain in the
    // list and split ones are not sorted. 0 means that no period of at least a minute is left.
    double Fruehest = std::numeric_limits<double>::max();
    for (const TArbeitsZeit& p : m.ArbeitsZeit_Verfuegbar)
        if (p.Laenge() >= 1)
            Fruehest = std::min(Fruehest, p.Von);
    return Fruehest == std::numeric_limits<double>::max() ? 0 : Fruehest;
}

// Picks the employee who can start earliest among those with more free time than needed; exactly
// as much is not enough. On a tie the first in the list wins, and the name stays empty when nobody
// qualifies.
QString TWerkstattplaner::NaechsterFreierMitarbeiter(double Minuten) const
{
    if (Minuten < 1)
        return {};
    double Bester = JetztMin_ + 1000 * MinutenProTag;
    QString Name;
    for (int i = 1; i < Tage_.size(); ++i) {
        const TMitarbeiterTag& m = Tage_[i];
        double Frei = 0;
        for (const TArbeitsZeit& p : m.ArbeitsZeit_Verfuegbar)
            Frei += std::max(0.0, p.Bis - std::max(p.Von, JetztMin_));
        if (Frei <= Minuten)
            continue;
        const double Start = FruehesterMitarbeiterArbeitsbeginn(m);
        if (Start > 0 && Start < Bester) {
            Bester = Start;
            Name = m.Kurzname;
        }
    }
    return Name;
}

QString TWerkstattplaner::SpaetesterFreierMitarbeiter(double Faellig, double Minuten) const
{
    if (Minuten < 1)
        return {};
    double Bester = 0;
    QString Name;
    for (int i = 1; i < Tage_.size(); ++i) {
        double Noetig = Minuten;
        for (const TArbeitsZeit& p : Tage_[i].ArbeitsZeit_Verfuegbar) {
            if (p.Laenge() <= 0 || p.Von >= Faellig)
                continue;
            if (p.Laenge() >= Noetig) {
                // The latest start within the period that covers the remaining need. With 100
                // minutes needed, a first period of 60 leaves 40, and a second one ending at 960
                // gives 920. The employee with the highest value is chosen.
                const double Kandidat = p.Bis - Noetig;
                if (Kandidat > Bester) {
                    Bester = Kandidat;
                    Name = Tage_[i].Kurzname;
                }
                break;
            }
            Noetig -= p.Laenge();
        }
    }
    return Name;
}

// Finds the earliest finish without booking anything. An empty Gewuenscht admits each employee,
// otherwise only the named one is considered. Without a result Monteur is empty and Termin 0.
bool TWerkstattplaner::MonteurUndTerminAusVerfuegbarenZeitenErmitteln(const QString& Gewuenscht, double Minuten,
                                                                     QString& Monteur, double& Termin) const
{
    Monteur.clear();
    Termin = 0;
    if (Minuten < 1)
        return false;
    double Bester = std::numeric_limits<double>::max();
    for (int i = 1; i < Tage_.size(); ++i) {
        const TMitarbeiterTag& m = Tage_[i];
        if (!TextLeer(Gewuenscht) && !TextGleich(Gewuenscht, m.Kurzname))
            continue;
        double Noetig = Minuten;
        for (const TArbeitsZeit& p : m.ArbeitsZeit_Verfuegbar) {
            if (p.Laenge() <= 0)
                continue;
            // The finish is computed before the period is subtracted and counts only if the period
            // covers the rest. With 100 minutes needed and periods 480 to 540 and 600 to 900, the
            // first leaves 40, so the finish is 640.
            const double Kandidat = p.Von + Noetig;
            Noetig -= p.Laenge();
            if (Noetig < 1) {
                if (Kandidat > 1 && Kandidat < Bester) {
                    Bester = Kandidat;
                    Monteur = m.Kurzname;
                }
                break;
            }
        }
    }
    if (Monteur.isEmpty())
        return false;
    Termin = Bester;
    return true;
}

void TWerkstattplaner::AuftraegeOhneMonteurVerteilen()
{
    for (TAufMonteureVerteilen& e : Verteilen_) {
        if (e.Minuten <= 0)
            continue;
        const QString Name = NaechsterFreierMitarbeiter(e.Minuten);
        // An order nobody has time for keeps its minutes and stays in the backlog without a
        // mechanic.
        if (Name.isEmpty())
            continue;
        double Fertig = 0;
        if (!AusVerfuegbarerArbeitszeitLoeschen(MitarbeiterTagIndex(Name), false, e.Minuten, Fertig))
            continue;
        // The minutes now occupy a mechanic's free time, so they leave the sum without a mechanic;
        // setting the entry to 0 marks it as placed.
        Tage_[0].Minuten_NochZuErledigen_VergangeneTage -= e.Minuten;
        e.Minuten = 0;
        e.MonteurNeu = Name;
        e.FruehesterTermin = Fertig;
    }
}

void TWerkstattplaner::AuftraegeAbHeuteAnalysieren()
{
    const bool Spaet = Aufruf_.ArbeitsbeginnMoeglichstSpaet;
    for (const TOffenerAuftrag& a : Auftraege_) {
        if (TagVonWerkstattplaner(a.Faellig) < Heute_ || a.Zeile.ID == Aufruf_.AuftragsID)
            continue;
        QString Monteur = a.Zeile.Mitarbeiter.trimmed();
        // Without a valid mechanic one is chosen for this check, depending on whether work should
        // begin late or early. The order itself is not changed.
        if (!MonteurGueltig(Monteur))
            Monteur = Spaet ? SpaetesterFreierMitarbeiter(a.Faellig, a.Minuten) : NaechsterFreierMitarbeiter(a.Minuten);
        const int i = TextLeer(Monteur) ? -1 : MitarbeiterTagIndex(Monteur);
        if (i > 0 && PasstInVerfuegbareArbeitszeit(i, Spaet, a.Minuten, a.Faellig))
            continue;
        // The line shows the mechanic entered in the order, not one chosen above for the check.
        TLageZeile z = LageZeile(a, a.Zeile.Mitarbeiter);
        double Fertig = 0;
        if (i > 0 && AusVerfuegbarerArbeitszeitLoeschen(i, Spaet, a.Minuten, Fertig))
            z.Vorschlag = u"\r\nFrühestens fertig: "_s + MomentText(Fertig) + u"\r\n"_s;
        else
            z.Vorschlag = u" | Kein Terminvorschlag.\r\n"_s;
        Ergebnis_.ListeC << z;
        Protokoll(u"Termin kann nicht eingehalten werden: \r\n"_s + LageZeileText(z));
    }
}

void TWerkstattplaner::FruehesterFertigTermin()
{
    Protokoll(u"Termin für Auftrag: "_s + QString::number(Aufruf_.AuftragsID) + u" ermitteln"_s);
    QString Monteur;
    double Termin = 0;
    if (MonteurUndTerminAusVerfuegbarenZeitenErmitteln(Aufruf_.AuftragsMitarbeiter, Aufruf_.MinutenAktuellerAuftrag,
                                                       Monteur, Termin)) {
        Ergebnis_.TerminGefunden = true;
        // Back from minutes to a day number with a fraction, the same scale as Jetzt in the call.
        Ergebnis_.Termin = Termin / MinutenProTag;
        Ergebnis_.Monteur = Monteur;
        Ergebnis_.Meldung = u"Frühester Termin: "_s + MomentText(Termin) + u"\r\nMitarbeiter: "_s + Monteur;
        return;
    }
    // Nobody has the time: the answer says so, and there is no moment or mechanic to enter.
    const QString Minuten = MinutenText(Aufruf_.MinutenAktuellerAuftrag);
    // Too few minutes must be tested first: the search rejects them before looking at any
    // employee, so the messages about missing working time would give the wrong reason.
    if (Aufruf_.MinutenAktuellerAuftrag < 1)
        Ergebnis_.Meldung = NichtBerechenbar + u"Der Auftrag hat keine Arbeits-Minuten."_s;
    else if (TextLeer(Aufruf_.AuftragsMitarbeiter))
        Ergebnis_.Meldung = NichtBerechenbar
            + MeldungFuellen(u"Kein Mitarbeiter hat genug verfügbare Arbeitszeit für @@ Minuten."_s, {Minuten});
    else
        Ergebnis_.Meldung = NichtBerechenbar
            + MeldungFuellen(u"Der Mitarbeiter @@ hat nicht genug verfügbare Arbeitszeit für @@ Minuten."_s,
                             {Aufruf_.AuftragsMitarbeiter.trimmed(), Minuten});
}

QString LageZeileText(const TLageZeile& z)
{
    // The proposal is appended without a separator because it brings its own; for lines that carry
    // none it is empty.
    return z.Termin + u"   "_s + z.Auftrag + u" / "_s + z.Kunde + u"("_s + z.Minuten + u") "_s + z.Monteur
        + z.Vorschlag;
}

// Joins the three lists into one report. A list without entries gets no heading, so an empty text
// means there is nothing to report.
QString LageText(const TPlanerErgebnis& e)
{
    QString Text;
    if (!e.ListeA.isEmpty()) {
        Text += u"--- Diese Aufträge haben keinen \"gültigen\" Monteur: ---\r\n"_s;
        for (const TLageZeile& z : e.ListeA)
            Text += LageZeileText(z) + u"\r\n"_s;
        Text += u"\r\n"_s;
    }
    if (!e.ListeB.isEmpty()) {
        Text += u"--- Fertigstellungs-Datum überschritten: ---\r\n"_s;
        for (const TLageZeile& z : e.ListeB)
            Text += LageZeileText(z) + u"\r\n"_s;
        if (e.MinutenOhneMonteur >= 1)
            Text += u"Aus diesen Tagen werden "_s + MinutenText(e.MinutenOhneMonteur)
                + u" Minuten zunächst auf die verfügbare Monteur-Arbeitszeit verteilt.\r\n"_s;
        Text += u"\r\n"_s;
    }
    if (!e.ListeC.isEmpty()) {
        Text += u"--- Fertigstellungs-Termin nicht mehr realisierbar: ---\r\n"_s;
        for (const TLageZeile& z : e.ListeC)
            Text += LageZeileText(z) + u"\r\n"_s;
    }
    return TextLeer(Text) ? QString() : Text;
}

} // namespace korv
