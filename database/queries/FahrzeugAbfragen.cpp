/*
 * Checks fuel fills for a time already taken, recalculates consumption around a changed fill and
 * builds the fuel report. The recalculation widens the changed range to the neighbouring full
 * fills, reads the rows there, has the values calculated and writes them back in one transaction.
 * The report only reads, with a statement whose placeholders depend on the filter.
 */
#include "database/queries/FahrzeugAbfragen.h"

#include "core/Datum.h"
#include "core/EinstellungsZugriff.h"
#include "core/Log.h"
#include "core/TextVergleich.h"
#include "core/Zahlen.h"
#include "database/business/Auftragsbetraege.h"
#include "database/business/UStPreise.h"
#include "database/sql/FahrzeugSQL.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/Connection.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"

using namespace Qt::StringLiterals;

namespace korv {

namespace {

void LogFahrzeugAbfragen(const QString& Text)
{
    LogZeileSchreiben(Text, false, 2);
}

// Looks for the nearest full fill after t (Nach) or before it. The limit is moved away from t by
// TankToleranz, so that a fill at t itself is not found again through rounding of the fractional
// day.
std::optional<TTankung> Volltankung(data::Connection& c, const QString& Fahrzeug, double t, bool Nach)
{
    data::Statement s(c, FahrzeugSQL::Volltankung(Nach));
    s.setValue(0, Fahrzeug);
    s.setValue(1, Nach ? t + TankToleranz : t - TankToleranz);
    s.openCursor();
    if (!s.fetch())
        return std::nullopt;
    TTankung z;
    z.ID = s.value(0).toLongLong();
    z.Zeitpunkt = s.value(1).toDouble();
    z.km = s.value(2).toInt();
    z.Voll = true;
    s.closeCursor();
    return z;
}

// Stands in as the border when there is no full fill on that side; gives 0 when the vehicle has no
// fill.
double Randtankung(data::Connection& c, const QString& Fahrzeug, bool Letzte)
{
    data::Statement s(c, FahrzeugSQL::Randtankung(Letzte));
    s.setValue(0, Fahrzeug);
    s.openCursor();
    const double t = s.fetch() ? s.value(0).toDouble() : 0;
    s.closeCursor();
    return t;
}

// An hour that is empty or not a number counts as noon: " 7 " gives 7, "" gives 12.
int Stunde(const QString& StundeText)
{
    bool ok = false;
    const int h = StundeText.trimmed().toInt(&ok);
    return ok ? h : 12;
}

} // namespace

// AusserID is the fill being edited, which must not collide with itself. The hour goes through
// Stunde, so a fill without an hour is compared as one at 12.
bool TankzeitBelegt(qint64 AusserID, const QString& Fahrzeug, int Tag, const QString& StundeText)
{
    data::Statement s(SQLVerbindungOffen(), FahrzeugSQL::ZeitBelegt());
    s.setValue(0, Fahrzeug);
    s.setValue(1, Tag);
    s.setValue(2, Stunde(StundeText));
    s.setValue(3, AusserID);
    s.openCursor();
    const bool Belegt = s.fetch() && s.value(0).toLongLong() > 0;
    s.closeCursor();
    return Belegt;
}

QList<TVerbrauch> SpritverbrauchBerechnen(const QString& Fahrzeug, double Vorher, double Neu)
{
    const TTankBereich b = TankBereich(Vorher, Neu);
    // One positive bound is enough to go on; only without both is there nothing to calculate.
    if (b.Start <= 0 && b.Ende <= 0)
        return {};
    data::Connection& c = SQLVerbindungOffen();
    // Consumption is measured from one full fill to the next, so a change affects the whole
    // interval around it. With full fills at days 100, 110 and 120 and both bounds at 113, Start
    // becomes 110 and Ende 120, and Davor below finds 100.
    const std::optional<TTankung> Anfang = Volltankung(c, Fahrzeug, b.Start, false);
    const double Start = Anfang ? Anfang->Zeitpunkt : Randtankung(c, Fahrzeug, false);
    const std::optional<TTankung> Schluss = Volltankung(c, Fahrzeug, b.Ende, true);
    const double Ende = Schluss ? Schluss->Zeitpunkt : Randtankung(c, Fahrzeug, true);
    LogFahrzeugAbfragen(u"SpritverbrauchBerechnen 1 "_s + Fahrzeug + u" Start: "_s + DatumZeitText(true, Start) + u" Ende: "_s
        + DatumZeitText(true, Ende));
    // The rows of the range and the full fill that opens the range's first interval.
    const std::optional<TTankung> Davor = Volltankung(c, Fahrzeug, Start, false);
    QList<TTankung> Zeilen;
    {
        // The block ends the reading statement before the transaction below begins.
        data::Statement s(c, FahrzeugSQL::Tankungen());
        s.setValue(0, Fahrzeug);
        // Widened by the tolerance on both sides, so that the fills exactly on the borders are
        // among the rows.
        s.setValue(1, (Davor ? Davor->Zeitpunkt : Start) - TankToleranz);
        s.setValue(2, Ende + TankToleranz);
        s.openCursor();
        while (s.fetch())
            Zeilen.append({s.value(0).toLongLong(), s.value(1).toDouble(), s.value(2).toBool(), s.value(3).toInt(),
                           s.value(4).toDouble()});
    }
    LogFahrzeugAbfragen(u"SpritverbrauchBerechnen 2 Zeilen: "_s + QString::number(Zeilen.size()));
    const QList<TVerbrauch> Werte = VerbrauchBerechnenUndEintragen(Zeilen, Start, Ende);
    // The values of neighbouring intervals belong together, so they are committed together or not
    // at all.
    data::Transaction T(c);
    data::Statement u(c, FahrzeugSQL::VerbrauchSetzen());
    for (const TVerbrauch& v : Werte) {
        u.setValue(0, v.Verbrauch);
        u.setValue(1, v.ID);
        u.setValue(2, Fahrzeug);
        u.run();
    }
    T.commit();
    LogFahrzeugAbfragen(u"SpritverbrauchBerechnen 3 geschrieben: "_s + QString::number(Werte.size()));
    return Werte;
}

std::optional<TTankReport> TankReportErzeugen(const TTankReportFilter& Filter, const QString& Fahrzeug,
                                             const QString& Bezeichnung)
{
    const std::optional<QString> USt = EinstellungsZugriff::Instanz().Lesen(BereichBasis, SchluesselTankUSt);
    // Without a VAT setting there is no report at all, rather than one with a rate of 0.
    if (!USt || TextLeer(*USt))
        return std::nullopt;
    TTankReport r;
    // Turns the percentage into a factor: 19 becomes 0.19.
    r.MwStSatz = UStSatzAktuell(*USt, 0) / 100.0;
    r.Datumsbereich = TankReportDatumsbereich(Filter);
    r.Fahrzeuge = TankReportFahrzeuge(Filter, Bezeichnung);
    r.VerbrauchZeigen = Filter.Verbrauchsdaten;
    // The three flags decide which placeholders the statement has. The binding below must use the
    // same conditions in the same order: for all vehicles with only an end day, BisTag is bound at
    // index 0.
    const QString SQL = FahrzeugSQL::Report(!Filter.AlleFahrzeuge, Filter.VonTag > 0, Filter.BisTag > 0);
    LogFahrzeugAbfragen(u"FDQ_TankReport.SQL.text: "_s + SQL);
    data::Statement s(SQLVerbindungOffen(), SQL);
    int n = 0;
    if (!Filter.AlleFahrzeuge)
        s.setValue(n++, Fahrzeug);
    if (Filter.VonTag > 0)
        s.setValue(n++, Filter.VonTag);
    if (Filter.BisTag > 0)
        s.setValue(n++, Filter.BisTag);
    s.openCursor();
    while (s.fetch()) {
        TTankReportZeile z;
        z.Fahrzeug = s.value(0).toString();
        z.Datum = TerminText(s.value(1).toLongLong());
        // Null becomes an empty text here and for the consumption below, so a missing value does
        // not appear as a date or as 0.
        z.Zeitpunkt = s.value(2).isNull() ? QString() : DatumZeitText(true, s.value(2).toDouble());
        z.km = s.value(3).toInt();
        z.Liter = s.value(4).toDouble();
        z.Zahlbetrag = s.value(5).toDouble();
        z.ZahlbetragProLiter = ZahlbetragProLiter(z.Zahlbetrag, z.Liter);
        z.Voll = s.value(6).toBool();
        z.Verbrauch = s.value(7).isNull() ? QString() : FloatZuText(0, 3, s.value(7).toDouble());
        z.Fahrer = s.value(8).toString();
        r.Zeilen << z;
    }
    return r;
}

} // namespace korv
