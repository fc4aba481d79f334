// Rules of business trips.
#include "database/business/Betriebsfahrten.h"

#include "core/Datum.h"
#include "core/Feldnamen.h"
#include "core/Meldungen.h"
#include "core/Runden.h"
#include "core/TextVergleich.h"
#include "core/Zahlen.h"
#include "database/business/Auftragsbetraege.h"

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString MeldungZuFrueh = u"Ein Vorgang kann nicht gebucht werden, wenn das Datum der Leistung (@@) noch nicht "
                               "erreicht ist.\r\nBitte ändern Sie den Zustand."_s;

// The refusal with the start day filled in, shared by choosing the state and by saving, so both
// show the same text.
QString ZuFrueh(int StartTag)
{
    return MeldungFuellen(MeldungZuFrueh, {TagNummerZuDatum(StartTag).toString(u"dd.MM.yyyy"_s)});
}

QString ZweiStellen(qint64 n)
{
    // Pads but never cuts: 7 becomes "07", while 123 stays "123". The report's hour total relies
    // on this.
    return QString::number(n).rightJustified(2, u'0');
}

// Hours are not wrapped at a day: 75 gives "01:15" and 1500 gives "25:00". Callers pass no
// negative minutes; both clamp to 0 first.
QString StundenMinuten(int Minuten)
{
    return ZweiStellen(Minuten / 60) + u":"_s + ZweiStellen(Minuten % 60);
}

} // namespace

const QStringList& FahrtTypen()
{
    static const QStringList t{u"Geschäftlich"_s, u"Mietauftrag"_s, u"Privat"_s, u"Angebot"_s,
                               u"Auftrag"_s,      u"Rechnung"_s,    u"Kontakt"_s};
    return t;
}

const QStringList& FahrtHerkunftsTypen()
{
    static const QStringList t{u"Angebot"_s, u"Auftrag"_s, u"Rechnung"_s, u"Mietauftrag"_s, u"Kontakt"_s};
    return t;
}

bool HerkunftIDErlaubt(const QString& Typ)
{
    // An exact comparison, case included, unlike the state checks, which go through TextGleich.
    // "Privat" and "Geschäftlich" are trip types but name no origin record, so they are refused.
    return FahrtHerkunftsTypen().contains(Typ);
}

QString HerkunftIDMeldung()
{
    return MeldungFuellen(u"Hier dürfen Sie nur etwas eintragen wenn der Wert von @@ einen der Werte \"@@\" enthält."_s,
                          {u"Typ/Herkunft"_s, FahrtHerkunftsTypen().join(u","_s)});
}

TDistanz DistanzAusRichtungen(const TDistanz& Hin, const TDistanz& Zurueck)
{
    // Each value falls back on its own. With 12 km and no minutes one way, and 13 km and 20
    // minutes the other, the result is 12 km and 20 minutes. A stored 0 counts as found and is not
    // replaced.
    return {Hin.km ? Hin.km : Zurueck.km, Hin.Minuten ? Hin.Minuten : Zurueck.Minuten};
}

QString DistanzText(const TDistanz& d)
{
    return d.km ? FloatZuText(0, 2, *d.km) : QString();
}

QString DauerText(const TDistanz& d)
{
    return d.Minuten ? QString::number(*d.Minuten) : QString();
}

std::optional<QString> ZeitenPruefen(int StartTag, int ZielTag, const QString& StartZeit, const QString& ZielZeit)
{
    // Times are comparable only within one day, since a trip over midnight may well end at an
    // earlier clock time. A time not yet entered is no error either.
    if (StartTag != ZielTag || TextLeer(StartZeit) || TextLeer(ZielZeit))
        return std::nullopt;
    // Equal times pass; only a target time strictly before the start is refused.
    if (ZeitTextZuMinuten(ZielZeit, false) < ZeitTextZuMinuten(StartZeit, false))
        return u"Die Startzeit muss vor der Zielzeit liegen"_s;
    return std::nullopt;
}

bool FahrtIstGebucht(const QString& Zustand)
{
    return TextGleich(Zustand, FahrtGebucht);
}

std::optional<QString> FahrtAendernPruefen(const QString& GespeicherterZustand)
{
    if (FahrtIstGebucht(GespeicherterZustand))
        return MeldungGebuchtUnveraenderlich;
    return std::nullopt;
}

TBuchenWahl FahrtBuchenWaehlen(bool RechtB, int StartTag, int Heute)
{
    // The right is checked before the date, so a user without it gets an empty message whatever
    // the start day is.
    if (!RechtB)
        return {TBuchenWahl::Art::OhneRecht, {}};
    // A start day equal to today may be booked; only a later one is refused.
    if (StartTag > Heute)
        return {TBuchenWahl::Art::ZuFrueh, ZuFrueh(StartTag)};
    return {TBuchenWahl::Art::Bestaetigen, FrageFahrtBuchen};
}

std::optional<QString> FahrtSpeichernPruefen(const QString& Zustand, int StartTag, int Heute)
{
    // Tests the date again with the values being saved, because the start day can change after the
    // state was chosen.
    if (FahrtIstGebucht(Zustand) && StartTag > Heute)
        return ZuFrueh(StartTag);
    return std::nullopt;
}

TFahrtOrte BstartMitZielTauschen(const TFahrtOrte& Orte, bool BeideAenderbar)
{
    if (!BeideAenderbar)
        return Orte;
    return {Orte.Ziel, Orte.Start};
}

double DistanzGesamt(const TFahrtWerte& f)
{
    // A missing distance counts as 0, so such a trip adds nothing to the totals. 12.5 km there and
    // back gives 25.
    return f.Distanz.value_or(0) * (f.RoundTrip ? 2 : 1);
}

int DauerGesamt(const TFahrtWerte& f)
{
    return f.Dauer.value_or(0) * (f.RoundTrip ? 2 : 1);
}

QString FahrtStartDatumText(const TFahrtWerte& f)
{
    return TerminText(f.StartTag);
}

QString FahrtZielDatumText(const TFahrtWerte& f)
{
    return f.ZielTag == f.StartTag ? QString() : TerminText(f.ZielTag);
}

TFahrtSummen FahrtenSummieren(const QList<TFahrtWerte>& Fahrten)
{
    TFahrtSummen s;
    for (const TFahrtWerte& f : Fahrten) {
        // Adds the doubled values of round trips, so the totals match what DistanzGesamt and
        // DauerGesamt give per row.
        s.km += DistanzGesamt(f);
        s.Minuten += DauerGesamt(f);
    }
    return s;
}

TSummenTexte SummenInEditsEintragen(const TFahrtSummen& Summen)
{
    TSummenTexte t;
    t.Distanz = FestkommaText(Summen.km, 2);
    // A negative total is shown as 0, because division and remainder would otherwise put minus
    // signs into the clock text.
    const int m = std::max(0, Summen.Minuten);
    // 1440 minutes are one day. 1439 reads "23:59 (h:min)"; 1500 splits into 1 day and the
    // remaining 60 minutes, "1 (Tg)  01:00 (h:min)".
    if (m < 1440)
        t.Dauer = StundenMinuten(m) + u" (h:min)"_s;
    else
        t.Dauer = QString::number(m / 1440) + u" (Tg)  "_s + StundenMinuten(m % 1440) + u" (h:min)"_s;
    return t;
}

TFahrtReport FahrtReportErstellen(const QList<TFahrtWerte>& Fahrten, const std::optional<QString>& PauschaleCent)
{
    TFahrtReport r;
    r.Zeilen = Fahrten;
    const TFahrtSummen s = FahrtenSummieren(Fahrten);
    r.SummeKm = FestkommaText(s.km, 2);
    const int m = std::max(0, s.Minuten);
    // The same 1500 minutes read "25:00:00" here, as the report shows no days. Trips are kept in
    // minutes, so the seconds are a fixed "00".
    r.SummeZeit = StundenMinuten(m) + u":00"_s;
    if (PauschaleCent) {
        bool ok = false;
        const int Cent = PauschaleCent->trimmed().toInt(&ok);
        // A setting that is not a whole number, such as "0,30", leaves both allowance texts unset,
        // just like a missing one.
        if (ok) {
            r.kmPauschale = FestkommaText(Cent / 100.0, 2) + u" €"_s;
            // The cost comes from the unrounded kilometre total and is rounded once at the end: 30
            // cents and 12.5 km give 0.30 * 12.5 = 3.75.
            r.kmKosten = FestkommaText(AufHundertstelRunden(Cent / 100.0 * s.km), 2) + u" €"_s;
        }
    }
    return r;
}

const QStringList& FahrtZuweisungsFelder()
{
    static const QStringList f{feld::FRT_Zustand, feld::FRT_Fahrer, feld::FRT_FahrzeugSelbstFahrend,
                               feld::FRT_FahrzeugTrailer};
    return f;
}

TFahrtZuweisung FahrtZuweisungPruefen(const QString& Feld, const QVariant& Wert, const QString& Zustand,
                                      const QVariant& Bisher, bool NurLeere)
{
    // Comes before the check for filled values, so a booked trip is counted as left unchanged, not
    // as skipped, and appears in the message.
    if (FahrtIstGebucht(Zustand))
        return TFahrtZuweisung::Belassen;
    // The state field itself may be assigned in bulk, but not to the booked state, since booking
    // one trip needs its own date check and confirmation.
    if (TextGleich(Feld, feld::FRT_Zustand) && FahrtIstGebucht(Wert.toString()))
        return TFahrtZuweisung::Belassen;
    // Reached only for trips that are not booked. Null and empty text both count as unset, so they
    // are filled even with NurLeere.
    if (NurLeere && !Bisher.isNull() && !TextLeer(Bisher.toString()))
        return TFahrtZuweisung::Ueberspringen;
    return TFahrtZuweisung::Schreiben;
}

QString ZuweisungsErgebnisText(const TFahrtZuweisungsErgebnis& e)
{
    QString t = MeldungFuellen(u"@@ Datensätze geändert."_s, {QString::number(e.Geschrieben)});
    // The second sentence appears only when something was left unchanged. Skipped trips are not
    // reported.
    if (e.Belassen > 0)
        t += u"\r\n"_s
             + MeldungFuellen(u"@@ gebuchte Datensätze blieben unverändert (gebucht wird nur einzeln)."_s,
                              {QString::number(e.Belassen)});
    return t;
}

} // namespace korv
