/*
 * Checks and texts for sites and the distances between them, computed from the values handed in;
 * measuring and the question about cancelling come in as callbacks. Coordinates pass through
 * KoordinatenAufteilen into the route address, and the text of the page behind such an address is
 * read back by EntfernungAusSeitentext. FehlendeEntfernungenZeigen counts for one site what is
 * stored, newly measured or missing, and the two report functions turn such results into text. The
 * last functions match a site's area against the areas ticked in an order.
 */
#include "database/business/Einsatzstellen.h"

#include "core/Meldungen.h"
#include "core/TextVergleich.h"

#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The whole-number part of a coordinate: the text before its first "."; 0 without one, as the
// route request has always ordered them.
long long GanzzahlTeil(const QString& Teil)
{
    const qsizetype Punkt = Teil.indexOf(u'.');
    if (Punkt < 0)
        return 0;
    bool ok = false;
    const long long Wert = Teil.left(Punkt).toLongLong(&ok);
    // A part such as "1-3.5" passes the character test of KoordinatenAufteilen, but "1-3" does not
    // convert, so it counts as 0 here.
    return ok ? Wert : 0;
}

// Percent-encoding leaves plain ASCII bytes only, so reading them back as Latin-1 loses nothing.
QString Kodiert(const QString& Teil)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(Teil));
}

// First line of the refusals for a doubled name and a doubled distance; it ends in a line break
// because the reason follows on the next line.
const QString NichtAnlegbar = u"Der Datensatz kann nicht angelegt werden.\r\n"_s;

// Bisher fills the last placeholder, the line naming the present holder; an empty text leaves that
// line blank.
QString NurEinmalMeldung(const QString& Eigenschaft, const QString& Bisher)
{
    return MeldungFuellen(u"Es darf maximal EINEN Datensatz geben mit der Eigenschaft: Ist @@.\r\nBitte entfernen "
                          u"Sie diesen Wert also zunächst aus den anderen Datensätzen.\r\n@@"_s,
                          {Eigenschaft, Bisher});
}

} // namespace

// "13.40, 52.52" loses its blank, splits into "13.40" and "52.52", and as 52 is greater than 13
// the result is {"52.52", "13.40"}.
TKoordinatenTeile KoordinatenAufteilen(const QString& Text)
{
    QString t = Text;
    t.remove(u' ');
    static const QRegularExpression NurZahlen(u"^[-.,0-9]*$"_s);
    if (!NurZahlen.match(t).hasMatch())
        return {{}, t};
    // Only the first comma separates. "52,52,13,40" gives "52" and "52,13,40"; neither holds a
    // point, both count as 0 and the typed order stays.
    const qsizetype Komma = t.indexOf(u',');
    if (Komma < 0)
        return {};
    const QString a = TextTrimmen(t.left(Komma)), b = TextTrimmen(t.mid(Komma + 1));
    // Strictly greater: with equal whole-number parts the typed order is kept.
    if (GanzzahlTeil(b) > GanzzahlTeil(a))
        return {b, a};
    return {a, b};
}

QString StandardRoutenSeite()
{
    return u"https://www.openstreetmap.org/"_s;
}

QString RoutenAdresse(const QString& Seitenadresse, const QString& KoordinatenVon, const QString& KoordinatenBis)
{
    QString Basis = TextTrimmen(Seitenadresse);
    if (Basis.isEmpty())
        Basis = StandardRoutenSeite();
    // The path is appended directly, so the base has to end in exactly the slash that separates
    // the two.
    if (!Basis.endsWith(u'/'))
        Basis += u'/';
    const TKoordinatenTeile v = KoordinatenAufteilen(KoordinatenVon), b = KoordinatenAufteilen(KoordinatenBis);
    // "%2C" and "%3B" are the comma and the semicolon in encoded form. They stay outside Kodiert,
    // which would turn their "%" into "%25".
    return Basis + u"directions?engine=osrm_car&route="_s + Kodiert(v.Erster) + u"%2C"_s + Kodiert(v.Zweiter)
        + u"%3B"_s + Kodiert(b.Erster) + u"%2C"_s + Kodiert(b.Zweiter);
}

// "Routenanweisungen: Distanz: 12,5km. Zeit: 1:05." gives 12.5 km and 65 minutes. Each search runs
// on the text left by the one before, so the labels must appear in this order.
std::optional<TEntfernungswerte> EntfernungAusSeitentext(const QString& Seitentext)
{
    // The page is read in the steps its German text has always been read in; every value must
    // then be a plain number, or the page is taken to have delivered nothing.
    QString t = Seitentext;
    qsizetype p = t.indexOf(u"Routenanweisungen:"_s);
    if (p < 0)
        return std::nullopt;
    t = t.mid(p + 1);
    p = t.indexOf(u"Distanz:"_s);
    if (p < 0)
        return std::nullopt;
    // "Distanz:" has 8 characters; the ninth is the blank behind it. The 6 for "Zeit:" below is
    // counted the same way.
    t = t.mid(p + 9);
    // Searching from position 1 demands at least one character in front of the unit.
    const qsizetype Km = t.indexOf(u"km."_s, 1);
    if (Km < 0)
        return std::nullopt;
    QString KmText = TextTrimmen(t.left(Km));
    p = t.indexOf(u"Zeit:"_s);
    if (p < 0)
        return std::nullopt;
    t = t.mid(p + 6);
    const qsizetype Ende = t.indexOf(u'.', 1);
    if (Ende < 0)
        return std::nullopt;
    const QString Zeit = TextTrimmen(t.left(Ende));

    static const QRegularExpression KmMuster(u"^[0-9]{1,6}([.,][0-9]{1,3})?$"_s);
    static const QRegularExpression ZeitMuster(u"^(?:([0-9]{1,4}):)?([0-9]{1,2})$"_s);
    if (!KmMuster.match(KmText).hasMatch())
        return std::nullopt;
    const QRegularExpressionMatch z = ZeitMuster.match(Zeit);
    if (!z.hasMatch())
        return std::nullopt;
    // Without an hour part the first capture is empty and counts as 0 hours. The pattern allows
    // four hour digits at most, so the sum in minutes stays far inside the range of int.
    const int Stunden = z.captured(1).isEmpty() ? 0 : z.captured(1).toInt();
    const int Minuten = z.captured(2).toInt();
    // Behind hours the minutes need two digits and may not exceed 59: "1:05" is accepted, "1:5"
    // and "1:75" are not. Standing alone, "75" is accepted as 75 minutes.
    if (!z.captured(1).isEmpty() && (Minuten > 59 || z.captured(2).size() != 2))
        return std::nullopt;
    KmText.replace(u',', u'.');
    return TEntfernungswerte{KmText.toDouble(), Stunden * 60 + Minuten};
}

QString MessungVerhindert(const TMessauftrag& a)
{
    // Tested before the comparison, since two blank texts would otherwise be reported as identical
    // coordinates.
    if (TextLeer(a.KoordinatenVon) || TextLeer(a.KoordinatenBis))
        return u"Für Start und Ziel müssen Koordinaten existieren."_s;
    if (TextGleich(a.KoordinatenVon, a.KoordinatenBis))
        return u"Die Koordinaten der beiden Einsatzstellen sind identisch."_s;
    return {};
}

TRegelAntwort EinsatzstelleSpeichernPruefen(const TEinsatzstelle& Eingabe, bool Neu, const QString& AngezeigterName,
                                            const QList<TEinsatzstelle>& Bestehende)
{
    // The pointer to member lets one loop check all three flags; the two texts are what differs
    // between their messages.
    struct Merkmal {
        bool TEinsatzstelle::*Feld;
        QString Name;
        QString Bisher;
    };
    const Merkmal Merkmale[] = {
        {&TEinsatzstelle::Betriebssitz, u"Betriebssitz"_s, u"Bisheriger Betriebssitz ist: "_s},
        {&TEinsatzstelle::StandardEinsatzstelle, u"Standard Einsatzstelle"_s, u"Bisherige Standard-Einsatzstelle ist: "_s},
        {&TEinsatzstelle::StandardAussatzstelle, u"Standard Aussatzstelle"_s, u"Bisherige Standard-Aussatzstelle ist: "_s},
    };
    for (const Merkmal& m : Merkmale) {
        // A flag that is not set in the input cannot collide, whoever holds it.
        if (!(Eingabe.*m.Feld))
            continue;
        for (const TEinsatzstelle& s : Bestehende) {
            if (!(s.*m.Feld))
                continue;
            // A new site is not stored yet, so whichever site holds the flag is another one. This
            // refusal does not name the holder.
            if (Neu)
                return {false, NurEinmalMeldung(m.Name, QString())};
            // When a site is changed, the stored row under its old name is the site itself and may
            // keep its flag. The comparison uses AngezeigterName and not the typed name, which may
            // just have been changed.
            if (!TextGleich(s.Name, AngezeigterName))
                return {false, NurEinmalMeldung(m.Name, m.Bisher + s.Name)};
        }
    }
    for (const TEinsatzstelle& s : Bestehende) {
        // The changed site's own row is passed over, so saving it under an unchanged name works.
        // Renaming "Nord" to "Süd" while a "Süd" is stored is refused, because that row matches
        // the input but not the old name.
        if (!TextGleich(s.Name, Eingabe.Name) || (!Neu && TextGleich(s.Name, AngezeigterName)))
            continue;
        return {false, NichtAnlegbar
                           + MeldungFuellen(u"Es darf maximal EINEN Datensatz geben mit der Eigenschaft @@ = @@. "_s,
                                            {u"Name"_s, TextTrimmen(Eingabe.Name)})};
    }
    return {};
}

TRegelAntwort NeueEntfernungPruefen(TEntfernungsrichtung Gespeichert, const QString& NameVon, const QString& NameBis)
{
    if (Gespeichert == TEntfernungsrichtung::Keine)
        return {};
    const bool Vorwaerts = Gespeichert == TEntfernungsrichtung::VonNachBis;
    // With A shown, B chosen and BisNachVon stored, the text reads "von B nach A", the way the row
    // is found in the data.
    const QString Paar = u"von "_s + (Vorwaerts ? NameVon : NameBis) + u" nach "_s + (Vorwaerts ? NameBis : NameVon);
    return {false, NichtAnlegbar + MeldungFuellen(u"Es gibt bereits einen Datensatz mit der Eigenschaft @@. "_s, {Paar})};
}

TFehlendeEntfernungen FehlendeEntfernungenZeigen(const TEinsatzstelle& X, const QList<TEinsatzstelle>& Alle,
                                                 const QList<int>& Partner,
                                                 const std::function<bool(const TMessauftrag&)>& Messen,
                                                 const std::function<bool()>& Abbruch)
{
    TFehlendeEntfernungen f;
    // Collected in a pass of its own before every early return and before the cancel question, so
    // the list is complete even for an aborted run.
    for (const TEinsatzstelle& s : Alle)
        if (TextLeer(s.Koordinaten))
            f.OhneKoordinaten << s.Name;
    if (Alle.isEmpty()) {
        f.FehlendText = u"Bitte geben Sie zunächst Einsatzstellen ein."_s;
        return f;
    }
    if (TextLeer(X.Koordinaten))
        return f;
    QList<int> Gesammelt = Partner;
    // X counts as its own partner: it is never measured against itself and, when it is in Alle,
    // adds one to Vorhanden.
    Gesammelt << X.ID;
    for (const TEinsatzstelle& s : Alle) {
        // An empty callback means the run cannot be cancelled. After a cancel the counts cover
        // only the sites visited so far.
        if (Abbruch && Abbruch()) {
            f.Abgebrochen = true;
            break;
        }
        if (TextLeer(s.Koordinaten))
            continue;
        if (!Gesammelt.contains(s.ID) && Messen) {
            const TMessauftrag a{X.ID, s.ID, X.Koordinaten, s.Koordinaten};
            // Two sites with the same coordinate text are not handed to Messen, so such a pair
            // stays among the missing ones.
            if (MessungVerhindert(a).isEmpty() && Messen(a)) {
                // Entering the ID here makes the test below count the site as present too, so a
                // new distance raises both Neu and Vorhanden. With X, one stored partner and one
                // newly measured site the result is Vorhanden 3, Neu 1, Fehlend 0.
                Gesammelt << s.ID;
                ++f.Neu;
            }
        }
        if (Gesammelt.contains(s.ID)) {
            ++f.Vorhanden;
        } else {
            f.FehlendText += u"- "_s + s.Name + u"\r\n"_s;
            ++f.Fehlend;
        }
    }
    return f;
}

namespace {

QString OhneKoordinatenKopf(const TFehlendeEntfernungen& f)
{
    QString Liste;
    for (const QString& n : f.OhneKoordinaten)
        Liste += u"- "_s + n + u"\r\n"_s;
    return u"Fehlende Koordinaten in allen Einsatzstellen: "_s + QString::number(f.OhneKoordinaten.size()) + u"\r\n"_s
        + Liste + u"\r\n"_s;
}

} // namespace

QString FehlendeEntfernungenBericht(const QString& Name, const TFehlendeEntfernungen& f, bool MitErgaenzen)
{
    QString t = OhneKoordinatenKopf(f) + u"Zu "_s + Name + u"\r\n"_s + u"- Eingetragene Entfernungen (gesamt): "_s
        + QString::number(f.Vorhanden) + u"\r\n"_s;
    if (MitErgaenzen)
        t += u"- Neu eingetragene Entfernungen: "_s + QString::number(f.Neu) + u"\r\n"_s;
    t += u"- Fehlende Entfernungen (Einsatzstellen mit Koordinaten): "_s + QString::number(f.Fehlend) + u"\r\n"_s;
    if (f.Fehlend > 0)
        t += u"\r\nFehlende Entfernungen im Einzelnen:\r\n"_s + f.FehlendText;
    return t;
}

// Adds up the counts of the single results. With two sites and the distance between them stored,
// each result counts 2, itself and the partner, and the total is 4.
QString FehlendeEntfernungenBerichtAlle(const QList<std::pair<QString, TFehlendeEntfernungen>>& Ergebnisse,
                                        bool MitErgaenzen, bool Abgebrochen)
{
    int Vorhanden = 0, Neu = 0, Fehlend = 0;
    QString Einzeln;
    for (const auto& [Name, f] : Ergebnisse) {
        Vorhanden += f.Vorhanden;
        Neu += f.Neu;
        Fehlend += f.Fehlend;
        if (f.Fehlend > 0)
            Einzeln += u"- "_s + Name + u": "_s + QString::number(f.Fehlend) + u"\r\n"_s;
    }
    QString t = Abgebrochen ? u"(Abgebrochen) "_s : QString();
    // The list of sites without coordinates does not depend on X, so it is printed once, from the
    // last result, and not summed up; without results the head shows 0.
    t += OhneKoordinatenKopf(Ergebnisse.isEmpty() ? TFehlendeEntfernungen{} : Ergebnisse.last().second);
    t += u"Eingetragene Entfernungen (gesamt): "_s + QString::number(Vorhanden) + u"\r\n"_s;
    if (MitErgaenzen)
        t += u"Neu eingetragene Entfernungen: "_s + QString::number(Neu) + u"\r\n"_s;
    t += u"Fehlende Entfernungen (Einsatzstellen mit Koordinaten): "_s + QString::number(Fehlend) + u"\r\n"_s;
    if (Fehlend > 0)
        t += u"\r\nFehlende Entfernungen im Einzelnen:\r\n"_s + Einzeln;
    return t;
}

// An area text lower-cased, its comma-separated parts trimmed and joined by ", ", empty parts
// left out.
static QString BereichstextGeglaettet(const QString& Text)
{
    QStringList Teile;
    for (const QString& t : Text.toLower().split(u','))
        if (TextNichtLeer(t))
            Teile << TextTrimmen(t);
    return Teile.join(u", "_s);
}

bool BereichImAuftrag(const QString& Auftragsbereiche, const QString& Stellenbereich)
{
    // In the quoted form the quotation marks bound each name, so searching for the name with its
    // marks cannot hit part of a longer one. A site without an area never belongs here.
    if (TextTrimmen(Auftragsbereiche).startsWith(u'"'))
        return TextNichtLeer(Stellenbereich)
            && Auftragsbereiche.toLower().contains(u'"' + TextTrimmen(Stellenbereich).toLower() + u'"');
    // Both sides are smoothed alike, so "Nord,Süd" and "nord , süd" compare equal.
    const QString Ticks = BereichstextGeglaettet(Auftragsbereiche);
    const QString Bereich = BereichstextGeglaettet(Stellenbereich);
    if (Bereich.isEmpty())
        return Ticks.isEmpty();
    // "a, b, c": an area is ticked when it stands between two separators of the text framed by
    // separators, so "Nord" is not found in "Nordost, See" and "Nord, Süd" is found whole.
    const QString Trenner = u", "_s;
    return (Trenner + Ticks + Trenner).contains(Trenner + Bereich + Trenner);
}

// The first match wins, so the order of the list decides between several sites with fitting areas.
int EinsatzstelleDesAuftrags(const QString& Auftragsbereiche, const QList<TGleichnamigeStelle>& Gleichnamige)
{
    for (const TGleichnamigeStelle& s : Gleichnamige)
        if (BereichImAuftrag(Auftragsbereiche, s.Bereich))
            return s.ID;
    return 0;
}

} // namespace korv
