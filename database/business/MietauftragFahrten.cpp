// Rules of the trips made from rental orders.
#include "database/business/MietauftragFahrten.h"

#include "core/Datenfelder.h"
#include "core/Datum.h"
#include "core/Feldnamen.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "database/business/Auftragsbetraege.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Minutes since day 0 of a day and a time text; the same rules as FahrtZeitpunkt.
std::optional<qint64> Minuten(int Tag, const QString& Zeit)
{
    // Splits at the first colon and trims both parts, so "7: 30" reads like "7:30". Neither part
    // is held to a clock range: day 10 with "25:00" gives 14400 + 1500 = 15900, which is day 11 at
    // 1:00.
    const qsizetype p = Zeit.indexOf(u':');
    if (p < 0)
        return std::nullopt;
    bool ok = false;
    const int h = Zeit.left(p).trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    const int m = Zeit.mid(p + 1).trimmed().toInt(&ok);
    // An unreadable minute part drops the hour as well: "8:" gives 0:00 of the day, not 8:00. A
    // text with seconds ends here too, because "30:00" after the first colon is no number.
    if (!ok)
        return qint64(Tag) * 1440;
    return qint64(Tag) * 1440 + h * 60 + m;
}

// Reverse of Minuten: turns a minute count back into a day and a time text with two digits each,
// overwriting both arguments.
void Setzen(qint64 Minuten, int& Tag, QString& Zeit)
{
    // Integer division rounds towards zero, so negative counts are shifted first to round down.
    // For -30 this is -1469 / 1440 = -1, and the rest -30 + 1440 = 1410 becomes 23:30 of day -1.
    const qint64 t = Minuten >= 0 ? Minuten / 1440 : (Minuten - 1439) / 1440;
    const qint64 r = Minuten - t * 1440;
    Tag = static_cast<int>(t);
    Zeit = QString::number(r / 60).rightJustified(2, u'0') + u":"_s + QString::number(r % 60).rightJustified(2, u'0');
}

} // namespace

std::optional<double> FahrtZeitpunkt(int Tag, const QString& Zeit)
{
    // The time becomes the fraction of the day: day 10 with "6:00" is 14760 / 1440 = 10.25.
    // MietZeitraum compares and returns moments in this form.
    const std::optional<qint64> m = Minuten(Tag, Zeit);
    return m ? std::optional<double>(*m / 1440.0) : std::nullopt;
}

QString FahrerOhneNummer(const QString& Fahrer)
{
    QString f = Fahrer.trimmed();
    // Stops at the first character from the end that is no digit, so "K2 10" becomes "K2" and
    // keeps its inner number. A name made of digits alone ends up empty.
    while (!f.isEmpty() && f.back().isDigit())
        f.chop(1);
    return f.trimmed();
}

QList<TNeueFahrt> FahrtenAusMietauftrag(const TMietauftragFahrtQuelle& A, const QString& Betriebssitz,
                                        const TFahrtErzeugung& E, const TDistanzSuche& Suche)
{
    // Fills what the trips of one order share. HerkunftID ties each trip to its order, and
    // FahrtDoppeltText prints it.
    auto Neu = [&](const QString& Start, const QString& Ziel) {
        TNeueFahrt f;
        f.Startort = Start;
        f.ZielOrt = Ziel;
        f.Grund = A.KundeName;
        f.Typ = u"Mietauftrag"_s;
        f.Bereich = A.Bereich;
        f.Zustand = E.ZustandStandard;
        f.Fahrer = FahrerOhneNummer(A.Fahrer);
        f.Fahrzeug = A.FahrzeugZug;
        f.Trailer = A.FahrzeugTrailer;
        f.HerkunftID = A.ID;
        return f;
    };
    // With UhrzeitEintragen off, the order's times are replaced by empty texts. Minuten then finds
    // no moment in the loop below, so the trips keep their days and get distances but no computed
    // times.
    auto Zeit = [&](const QString& z) { return E.UhrzeitEintragen ? z : QString(); };
    // An exact comparison: a difference in case or a trailing blank already counts as two places
    // and leads to three trips. Two empty places count as equal.
    const bool GleicherOrt = A.StartOrt == A.ZielOrt;

    QList<TNeueFahrt> Fahrten;
    TNeueFahrt Hin = Neu(Betriebssitz, A.StartOrt);
    // The order gives just the arrival at the start place. The start day is provisional: the loop
    // below can move it to the day before, for example for an arrival at 0:30 after 60 minutes of
    // driving.
    Hin.StartTag = A.StartTag;
    Hin.ZielTag = A.StartTag;
    Hin.ZielZeit = Zeit(A.StartZeit);
    if (GleicherOrt)
        Hin.RoundTrip = true;
    else
        Hin.Reihenfolge = 1;
    Fahrten << Hin;
    if (!GleicherOrt) {
        TNeueFahrt Umsetzen = Neu(A.StartOrt, A.ZielOrt);
        double Moment = 0;
        QString MomentZeit;
        const bool MitZeit = ZeitTextAufDatum(A.StartTag, A.StartZeit, E.MinutenAmZiel, Moment, MomentZeit);
        // The day comes from the computed moment and not from A.StartTag, so day and time text
        // stay together when the moment falls on another day.
        Umsetzen.StartTag = static_cast<int>(std::floor(Moment));
        if (MitZeit)
            Umsetzen.StartZeit = Zeit(MomentZeit);
        Umsetzen.ZielTag = A.ZielTag;
        Umsetzen.ZielZeit = Zeit(A.ZielZeit);
        Umsetzen.Reihenfolge = 2;
        Fahrten << Umsetzen;
        // The return trip has no time at either end, so the loop below cannot derive one even when
        // a duration is known. It keeps the target day for both ends.
        TNeueFahrt Zurueck = Neu(A.ZielOrt, Betriebssitz);
        Zurueck.StartTag = A.ZielTag;
        Zurueck.ZielTag = A.ZielTag;
        Zurueck.Reihenfolge = 3;
        Fahrten << Zurueck;
    }
    for (TNeueFahrt& f : Fahrten) {
        // The search function may be empty, and calling an empty std::function throws. Without a
        // duration the times stay as set above.
        if (Suche)
            f.Distanz = Suche(f.Startort, f.ZielOrt);
        if (!f.Distanz.Minuten)
            continue;
        // Both moments are read before either is written, and a trip with both or neither stays
        // unchanged. Arrival on day 10 at 8:00 with 90 minutes: 14880 - 90 = 14790, so the start
        // is day 10 at 06:30.
        const std::optional<qint64> Start = Minuten(f.StartTag, f.StartZeit);
        const std::optional<qint64> Ziel = Minuten(f.ZielTag, f.ZielZeit);
        if (Ziel && !Start)
            Setzen(*Ziel - *f.Distanz.Minuten, f.StartTag, f.StartZeit);
        else if (Start && !Ziel)
            Setzen(*Start + *f.Distanz.Minuten, f.ZielTag, f.ZielZeit);
    }
    return Fahrten;
}

QString FahrtQuelleText(const TMietauftragFahrtQuelle& A)
{
    return u"Quelle Mietauftrag "_s + QString::number(A.ID) + u" "_s + A.KundeName + u" am "_s + TerminText(A.StartTag)
           + u"\r\n\r\n"_s;
}

QString FahrtDoppeltText(const TNeueFahrt& f)
{
    // The time part is left out when the trip has no start time, as for the return trip.
    return u"Fahrt ab "_s + f.Startort + u" am "_s + TerminText(f.StartTag)
           + (f.StartZeit.isEmpty() ? QString() : u" um "_s + f.StartZeit) + u" aus Mietauftrag "_s
           + QString::number(f.HerkunftID) + u" war bereits vorhanden."_s + u"\r\n"_s;
}

QString FahrtenErgebnisText(int Erzeugt, int Fehlgeschlagen)
{
    QString t = TabellenAnzeigeName(tabelle::FAHRT) + u"\r\n"_s
                + MeldungFuellen(u"@@ Datensätze erzeugt."_s, {QString::number(Erzeugt)}) + u"\r\n"_s;
    // The failure line appears from the first failure on, while the count of created trips is
    // reported even when it is 0.
    if (Fehlgeschlagen > 0)
        t += MeldungFuellen(u"@@ Datensätze konnten nicht erzeugt werden."_s, {QString::number(Fehlgeschlagen)})
             + u"\r\n"_s;
    return t;
}

bool FahrtenErgebnisZeigen(bool KeineMeldungNachErzeugung, int Erzeugt, int Fehlgeschlagen)
{
    // With the setting on, 3 created and 0 failed stays silent, but 0 created and 0 failed is
    // still shown, so an export without effect does not pass unnoticed.
    return !(KeineMeldungNachErzeugung && Fehlgeschlagen == 0 && Erzeugt > 0);
}

bool FahrtSchalterAn(const std::optional<QString>& Wert)
{
    if (!Wert)
        return false;
    bool IstZahl = false;
    const int Zahl = Wert->trimmed().toInt(&IstZahl);
    // A number decides by its value, so "1" and "-1" are on and "0" is off. Other texts are on
    // just for "true" in any case; "ja" is off.
    return IstZahl ? Zahl != 0 : Wert->trimmed().compare(u"true"_s, Qt::CaseInsensitive) == 0;
}

QString BetriebssitzFehltText()
{
    return MeldungFuellen(u"Bitte wählen Sie im Fenster @@ zunächst einen Betriebssitz aus.\r\nErst dann kann berechnet "
                          "werden welche Fahrten sich aus dem Mietauftrag ergeben."_s,
                          {TabellenAnzeigeName(tabelle::EINSATZSTELLEN)});
}

QString FahrtenVorhandenText(qint64 FahrtID)
{
    return MeldungFuellen(u"Aus diesem @@ können keine weiteren Betriebsfahrten erzeugt werden,\r\nes existieren bereits "
                          "Fahrten aus dieser Herkunft,\r\nz.B. die Betriebsfahrt mit der ID @@."_s,
                          {u"Mietauftrag"_s, QString::number(FahrtID)});
}

std::optional<QString> FehlendeAngabenFrage(bool FahrerWarnen, bool FahrzeugWarnen, const QString& Fahrer,
                                            const QString& Fahrzeug)
{
    // Collects one sentence per missing item, so that a single question names both. A missing item
    // whose warning is switched off is passed over silently.
    QString Fehlt;
    if (FahrerWarnen && TextLeer(Fahrer))
        Fehlt += u" kein Fahrer eingetragen. "_s;
    if (FahrzeugWarnen && TextLeer(Fahrzeug))
        Fehlt += u" kein Fahrzeug eingetragen. "_s;
    if (Fehlt.isEmpty())
        return std::nullopt;
    return MeldungFuellen(u"Soll die Betriebsfahrt trotz fehlender Angaben (@@) erzeugt werden?"_s, {Fehlt});
}

TMietZeitraum MietZeitraum(int StartTag, const QString& StartZeit, int ZielTag, const QString& ZielZeit)
{
    TMietZeitraum z;
    z.Start = FahrtZeitpunkt(StartTag, StartZeit).value_or(StartTag);
    // A target day of 0 or below means none was entered; the rental then ends on its start day.
    const int Ende = ZielTag > 0 ? ZielTag : StartTag;
    // "0:00" as an end is midnight at the end of the day.
    const QString Zeit = ZielZeit.trimmed();
    // Day 12 with "00:00" ends at 13.0; read as a plain time it would be 12.0, the beginning of
    // that day. An end without a readable time runs to 23:59, which is 1439 of 1440 minutes.
    if (Zeit == u"0:00"_s || Zeit == u"00:00"_s)
        z.Ende = Ende + 1.0;
    else
        z.Ende = FahrtZeitpunkt(Ende, ZielZeit).value_or(Ende + 1439.0 / 1440.0);
    // An end before the start is raised to the start, so the period can be empty but never
    // negative.
    if (z.Ende < z.Start)
        z.Ende = z.Start;
    return z;
}

QString KonflikteText(const QString& Konflikte)
{
    return Konflikte.isEmpty() ? u"Keine Konflikte"_s : u"Es gibt folgende Konflikte:\r\n"_s + Konflikte;
}

} // namespace korv
