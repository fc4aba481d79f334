/*
 * Turns the settings and stored values of daily-business cases into lists, colours, amounts and
 * texts, and keeps no state between calls. Both list functions split their setting with the same
 * helper, which drops blank lines, so a missing setting and an empty one behave alike. The amounts
 * come from MaterialzeileBerechnen, and just the deposit is taken off here.
 */
#include "database/business/Tagesgeschaeft.h"

#include "core/Datum.h"
#include "core/TextVergleich.h"
#include "database/business/Auftragsbetraege.h"
#include "database/business/Belegzustand.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

QStringList Zeilen(const std::optional<QString>& Text)
{
    QStringList z;
    if (!Text)
        return z;
    for (const QString& s : Text->split(u'\n')) {
        QString t = s;
        // Splitting at the line feed leaves the carriage return of a CR LF ending on the line;
        // "A\r\nB" must give "A" and "B".
        if (t.endsWith(u'\r'))
            t.chop(1);
        if (!TextLeer(t))
            z << t;
    }
    return z;
}

// Compares by TextGleich, because QStringList::contains would by default let a spelling in other
// case through as a new entry.
bool Enthalten(const QStringList& Liste, const QString& Text)
{
    for (const QString& s : Liste)
        if (TextGleich(s, Text))
            return true;
    return false;
}

} // namespace

QStringList TGTypListe(const std::optional<QString>& EinstellungTyp)
{
    const QStringList z = Zeilen(EinstellungTyp);
    return QStringList{QString()} + (z.isEmpty() ? QStringList{TGTypBestellung} : z);
}

QStringList TGZustandsListe(const std::optional<QString>& EinstellungZustand, bool GebuchtNichtAnbieten)
{
    QStringList Liste = TGFesteZustaende;
    // The check runs against the growing list, so a state named on two lines appears once, in the
    // spelling of the first.
    for (const QString& z : Zeilen(EinstellungZustand)) {
        // Without a "|" section returns the whole line; a line starting with "|" gives an empty
        // name and is skipped.
        const QString Zustand = z.section(u'|', 0, 0);
        if (TextLeer(Zustand) || Enthalten(Liste, Zustand))
            continue;
        if (BelegGebucht(Zustand) && GebuchtNichtAnbieten)
            continue;
        Liste << Zustand;
    }
    return Liste;
}

TZellfarbe TGZustandsfarbe(const TFarbArr& Regeln, const QString& Zustand)
{
    TZellfarbe f;
    FarbeZuText(Regeln, Zustand, f.Schrift, f.HiGru, true);
    return f;
}

TTGBetraege TGBetraegeBerechnen(const TTGPosition& Position)
{
    TMaterialzeile z;
    z.Menge = Position.Menge.value_or(0);
    z.Brutto1Einheit = Position.Brutto1Einheit;
    z.BruttoAufpreis = Position.BruttoAufpreis;
    z.AufpreisTyp = Position.AufpreisTyp;
    z.UStProzent = Position.UStProzent;
    const TMaterialzeilenWerte w = MaterialzeileBerechnen(z);
    TTGBetraege b;
    b.Netto1Einheit = w.Netto1Einheit;
    b.NettoAufpreis = w.NettoAufpreis;
    b.NettoTotal = w.NettoZeile;
    b.BruttoTotal = w.BruttoZeile;
    // The deposit comes off the gross total: 119.00 less 20.00 leaves 99.00, and a deposit above
    // the total gives a negative amount.
    b.Zahlbetrag = w.BruttoZeile - Position.Anzahlung.value_or(0);
    return b;
}

QString TGDeadlineText(std::optional<double> ErledigenBisTag)
{
    if (!ErledigenBisTag || *ErledigenBisTag <= 0)
        return {};
    const int Tag = static_cast<int>(std::floor(*ErledigenBisTag));
    const QDate d = TagNummerZuDatum(Tag);
    // Without this test the weekday would stand alone, since an invalid date formats as empty
    // text.
    if (!d.isValid())
        return {};
    return WochentagKurz(Tag) + u' ' + d.toString(u"dd.MM.yyyy"_s);
}

std::optional<double> TGZustandsWechselBeimSpeichern(const QString& ZustandGespeichert,
                                                     const QString& ZustandNeu,
                                                     std::optional<double> WechselGespeichert,
                                                     double Jetzt)
{
    if (ZustandNeu != ZustandGespeichert)
        return Jetzt;
    return WechselGespeichert;
}

} // namespace korv
