// Prices of rental objects.
#include "database/business/Mietpreise.h"

#include "core/Datum.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "core/Zahlen.h"
#include "database/business/Einsatzstellen.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

// --- Rows in memory --------------------------------------------------------------------------

const TPreislinie& TMietpreisSpeicherQuelle::Preislinie(const QString& Text)
{
    // Counted on each request, unknown names included. Pricing one object can ask twice for the
    // same line: once for its rules and once more for its place surcharges.
    ++Abfragen;
    const auto it = Preislinien.constFind(Text);
    // A reference goes out, so an unknown name needs an object that outlives the call, the empty
    // member. Looking up with constFind adds no entry, so references handed out earlier stay
    // valid.
    return it == Preislinien.constEnd() ? Leer_ : *it;
}

int TMietpreisSpeicherQuelle::EinsatzstelleID(const QString& Bereich, const QString& Name)
{
    QList<TGleichnamigeStelle> Stellen;
    // The key is cut at its last bar: "Nord|Ost|Halle" gives the name "Halle" and the area
    // "Nord|Ost". An area may therefore hold a bar, a name may not.
    for (auto it = Einsatzstellen.constBegin(); it != Einsatzstellen.constEnd(); ++it)
        if (it.key().section(u'|', -1) == Name)
            Stellen << TGleichnamigeStelle{it.value(), it.key().section(u'|', 0, -2)};
    // The map runs in key order, so by area; sorting by ID makes the order of the candidates
    // independent of how the areas are spelled.
    std::sort(Stellen.begin(), Stellen.end(), [](const auto& a, const auto& b) { return a.ID < b.ID; });
    return EinsatzstelleDesAuftrags(Bereich, Stellen);
}

TMietobjektDaten TMietpreisSpeicherQuelle::Mietobjekt(int ID)
{
    // An unknown ID gives a default row with empty names and space 0, as the source interface
    // promises.
    return Mietobjekte.value(ID);
}

QList<TMietZeile> TMietpreisSpeicherQuelle::Zeilen(int HeadID)
{
    return Auftragszeilen.value(HeadID);
}

// --- Pieces and rules ------------------------------------------------------------------------

namespace {

// One second as a fraction of a day, the unit in which moments are counted.
constexpr double EineSekunde = 1.0 / 86400.0;

// Cuts the fraction off: for a moment this leaves the day number, for a product with 1440 or 24
// the full minutes or hours.
qint64 Ganz(double Wert)
{
    return static_cast<qint64>(std::trunc(Wert));
}

// A row valid on the day: from its first day on, up to its last day unless that is open (below 1).
bool AmTagGueltig(int Ab, int Bis, qint64 Tag)
{
    return Ab <= Tag && (Bis >= Tag || Bis < 1);
}

// How far the start of the piece lies behind the start of the rental, counted from 0 in the rule's
// unit. It is compared with the "ab" count minus 1.
qint64 Versatz(const TMietdauer_rec& s, TZeiteinheit e)
{
    switch (e) {
    case TZeiteinheit::Stunden:
        return s.StartStunde_ImMietzeitraum;
    case TZeiteinheit::Minuten:
        return s.StartMinute_ImMietzeitraum;
    case TZeiteinheit::Tage:
        break;
    }
    return s.StartTag_ImMietzeitraum;
}

// The counterpart for the whole rental, counted from 1: a rental within one day reaches 1 day,
// while its only piece has the day offset 0.
qint64 Reichweite(const TMietumfang& u, TZeiteinheit e)
{
    switch (e) {
    case TZeiteinheit::Stunden:
        return u.Stunden;
    case TZeiteinheit::Minuten:
        return u.Minuten;
    case TZeiteinheit::Tage:
        break;
    }
    return u.Tage;
}

// No value means the text names no known unit; PreislinienRegeln then goes on with the unit of the
// row before.
std::optional<TZeiteinheit> EinheitAusText(const QString& Text)
{
    const QString t = TextTrimmen(Text).toLower();
    if (t == u"tag"_s || t == u"tage"_s)
        return TZeiteinheit::Tage;
    if (t == u"stunde"_s || t == u"stunden"_s)
        return TZeiteinheit::Stunden;
    if (t == u"minute"_s || t == u"minuten"_s)
        return TZeiteinheit::Minuten;
    return std::nullopt;
}

QString DatumText(double Tag)
{
    return TagNummerZuDatum(Tag).toString(u"dd.MM.yyyy"_s);
}

} // namespace

QList<TMietdauer_rec> MietdauerAufteilen(double Start, double Ende, double AuftragErstellt)
{
    QList<TMietdauer_rec> Stuecke;
    if (Start > Ende)
        return Stuecke;
    const double StartTag = std::trunc(Start);
    double x = Start;
    // The loop runs at least once, so a start equal to the end still gives one piece. Moments
    // 100.75 to 102.5 give 100.75 to 101, 101 to 102 and 102 to 102.5.
    do {
        TMietdauer_rec s;
        s.AuftragErstellt = AuftragErstellt;
        s.Startzeitpunkt = x;
        // Adding 1 before cutting gives the next midnight even when x is itself a midnight (101
        // gives 102), so every round moves forward.
        const double Mitternacht = std::trunc(x + 1);
        s.Endzeitpunkt = Ende < Mitternacht ? Ende : Mitternacht;
        s.StartMinute_ImMietzeitraum = Ganz((x - Start) * 1440);
        s.StartStunde_ImMietzeitraum = Ganz((x - Start) * 24);
        // Days are counted by midnights passed, not by 24 hours: with a start at 100.75 the piece
        // from 101 has the day offset 1, although its hour offset is only 6 and its minute offset
        // 360.
        s.StartTag_ImMietzeitraum = Ganz(std::trunc(x) - StartTag);
        // A time such as 23:59 is a fraction that floating point may leave a hair below the full
        // minute. The added second lifts the end over it before the cut, which would otherwise
        // lose a minute.
        s.DauerMinuten = Ganz((s.Endzeitpunkt + EineSekunde) * 1440) - Ganz(x * 1440);
        s.Wochentag = WochentagKurz(static_cast<int>(std::trunc(x)));
        Stuecke << s;
        x = Mitternacht;
    } while (x < Ende);
    return Stuecke;
}

void ZeilenOrdnen(QList<TMietZeile>& Zeilen)
{
    // Stable, so lines sharing a number keep the order they came in.
    std::stable_sort(Zeilen.begin(), Zeilen.end(),
                     [](const TMietZeile& a, const TMietZeile& b) { return a.Zeile < b.Zeile; });
}

TMietumfang MietumfangBerechnen(const QList<TMietdauer_rec>& Stuecke)
{
    TMietumfang u;
    if (Stuecke.isEmpty())
        return u;
    // Relies on the pieces being in order of time, as MietdauerAufteilen makes them: the last one
    // has the highest day offset, and offset 2 means three calendar days.
    u.Tage = Stuecke.last().StartTag_ImMietzeitraum + 1;
    for (const TMietdauer_rec& s : Stuecke)
        u.Minuten += s.DauerMinuten;
    // Rounded up once, after summing: pieces of 360, 1440 and 720 minutes give 2520 minutes and 42
    // hours.
    u.Stunden = (u.Minuten + 59) / 60;
    return u;
}

QList<TPL_rec> PreislinienRegeln(QList<TPreislinienDetail> Details)
{
    // The order matters twice: a row with an unreadable unit inherits from the row before it, and
    // the first of equal amounts keeps a piece. The list is a copy, so the caller's rows stay as
    // they are.
    std::stable_sort(Details.begin(), Details.end(),
                     [](const TPreislinienDetail& a, const TPreislinienDetail& b) { return a.Zeile < b.Zeile; });
    QList<TPL_rec> Regeln;
    Regeln.reserve(Details.size());
    TZeiteinheit Einheit = TZeiteinheit::Tage;
    for (const TPreislinienDetail& d : std::as_const(Details)) {
        TPL_rec r;
        r.Zeile = d.Zeile;
        // Offsets start at 0, "ab" counts at 1: "ab 4" becomes 3, the offset of the fourth day,
        // hour or minute.
        r.Gueltig_Ab_AnzahlZeiteinheiten = qint64(d.AbEinheit) - 1;
        r.Gueltig_Ab_Datum = d.AbDatum;
        r.Gueltig_Bis_Datum = d.BisDatum;
        r.Gueltig_Fuer_Wochentage = d.Wochentage;
        r.Ab_Mietbeginn = d.AbMietbeginn;
        r.Anwendbar_AbZeiteinheit = d.AbMietbeginn ? 0 : r.Gueltig_Ab_AnzahlZeiteinheiten;
        if (const auto e = EinheitAusText(d.Einheit))
            Einheit = *e;
        r.Zeiteinheit = Einheit;
        r.Preis_ProZeiteinheit = d.Preis;
        r.Abzug_Ungenutzt1Objekt = d.AbzugUngenutzt;
        Regeln << r;
    }
    return Regeln;
}

bool PreislinienDetailAnwenden(TMietdauer_rec& Stueck, const TPL_rec& Regel, const TMietumfang& Umfang)
{
    // Validity is measured on the day the order was created, not on the day of the piece, so all
    // pieces of a rental see the same set of valid rows.
    if (!AmTagGueltig(Regel.Gueltig_Ab_Datum, Regel.Gueltig_Bis_Datum, Ganz(Stueck.AuftragErstellt)))
        return false;
    const qint64 v = Versatz(Stueck, Regel.Zeiteinheit);
    // With "ab 4" days and no "ab Mietbeginn", the pieces with offsets 0 to 2 drop out here. With
    // the flag the threshold is 0 and the next test decides: a rental of 3 calendar days is
    // refused, one of 4 is priced from its first piece on.
    if (v < Regel.Anwendbar_AbZeiteinheit)
        return false;
    // Without "ab Mietbeginn" the piece itself lies at the count; with it the whole rental must
    // reach the count, and then every piece from the first on is priced by the rule.
    if (Regel.Ab_Mietbeginn ? Reichweite(Umfang, Regel.Zeiteinheit) <= Regel.Gueltig_Ab_AnzahlZeiteinheiten
                            : v < Regel.Gueltig_Ab_AnzahlZeiteinheiten)
        return false;
    // The piece's short weekday is searched as a part of the text, in exact case, so it makes no
    // difference how the days are separated.
    if (TextNichtLeer(Regel.Gueltig_Fuer_Wochentage) && !Regel.Gueltig_Fuer_Wochentage.contains(Stueck.Wochentag))
        return false;

    double d = 0;
    switch (Regel.Zeiteinheit) {
    case TZeiteinheit::Tage:
        // A started calendar day costs the full price, however short the piece is.
        d = Regel.Preis_ProZeiteinheit;
        break;
    // Rounding is per piece, not per rental: 22:30 to 01:30 makes two pieces of 90 minutes, priced
    // as 2 + 2 hours, while the rental's reach counts 3.
    case TZeiteinheit::Stunden:
        // Started hours: 60 minutes are one hour, 61 two.
        d = double((Stueck.DauerMinuten + 59) / 60) * Regel.Preis_ProZeiteinheit;
        break;
    case TZeiteinheit::Minuten:
        d = double(Stueck.DauerMinuten) * Regel.Preis_ProZeiteinheit;
        break;
    }
    // The rule that gives the piece its amount also gives its deduction; of equal amounts the
    // first rule (the lower detail key) keeps the piece.
    if (Stueck.Mietbetrag < 0 || Stueck.Mietbetrag > d) {
        // If a day rule has set 50, an hour rule of 8 for 5 started hours gives 40 and takes the
        // piece over.
        Stueck.Mietbetrag = d;
        Stueck.Mietbetrag_Abzug_FallsUngenutzt = Abzug_Ungenutzt1Objekt(Regel);
    }
    // True also when the piece kept a lower amount from another rule.
    return true;
}

// --- Unit prices -----------------------------------------------------------------------------

TMietpreis PreisAusFestpreisLinie(const TPreislinie& Linie, double Auftragstag)
{
    TMietpreis p;
    const qint64 Tag = Ganz(Auftragstag);
    const TPreislinienDetail* Bester = nullptr;
    // A row without a first day (0 or less) never counts here. With open-ended rows from days 100,
    // 200 and 300, an order of day 250 takes the one from 200.
    for (const TPreislinienDetail& d : Linie.Details)
        if (AmTagGueltig(d.AbDatum, d.BisDatum, Tag) && d.AbDatum > 0 && (!Bester || d.AbDatum > Bester->AbDatum))
            Bester = &d;
    if (Bester) {
        p.Preis = Bester->Preis;
        p.Abzug = Bester->AbzugUngenutzt;
    }
    return p;
}

double AufpreisOrt(TMietpreisQuelle& Quelle, const QString& Preislinie, const TMietKopf& Kopf, double Auftragstag)
{
    const int Start = Quelle.EinsatzstelleID(Kopf.Bereich, Kopf.StartOrt);
    const int Ziel = Quelle.EinsatzstelleID(Kopf.Bereich, Kopf.ZielOrt);
    // With neither place known no surcharge can match, so the price line is not even read.
    if (Start <= 0 && Ziel <= 0)
        return 0;
    const qint64 Tag = Ganz(Auftragstag);
    double Summe = 0;
    for (const TAufpreisOrtZeile& a : Quelle.Preislinie(Preislinie).Aufpreise) {
        if (a.AbDatum > Tag || !(a.BisDatum >= Tag || a.BisDatum <= 0))
            continue;
        // One condition for both ends, so a row counts once even when start and destination are
        // the same site. The checks above 0 keep an unknown place from matching a row whose site
        // ID is 0.
        if ((Start > 0 && a.OrtID == Start) || (Ziel > 0 && a.OrtID == Ziel && !a.NurStartOrt))
            Summe += a.Preis;
    }
    return Summe;
}

TMietpreis PreisProMietobjekt_FuerMietZeitraum(TMietpreisQuelle& Quelle, const QString& Preislinie,
                                               double Start, double Ziel, double Auftragstag,
                                               const TMietKopf& Kopf, double Preis1Variabel)
{
    TMietpreis p;
    // Any amount other than 0 is a special price, a negative one too. It comes back without
    // deduction, surcharge or messages.
    if (std::abs(Preis1Variabel) > 0) {
        p.Preis = Preis1Variabel;
        return p;
    }
    QList<TMietdauer_rec> Stuecke = MietdauerAufteilen(Start, Ziel, Auftragstag);
    const TPreislinie& Linie = Quelle.Preislinie(Preislinie);
    if (Linie.Details.isEmpty()) {
        p.Meldungen << MeldungFuellen(u"Es konnten keine Preislinien-Detailzeilen der Bezeichnung @@ gefunden werden."_s,
                                      {Preislinie});
        return p;
    }
    // Returns before the surcharge is added: a fixed price depends neither on the length of the
    // rental nor on its places.
    if (Linie.Festpreis)
        return PreisAusFestpreisLinie(Linie, Auftragstag);

    const QList<TPL_rec> Regeln = PreislinienRegeln(Linie.Details);
    const TMietumfang Umfang = MietumfangBerechnen(Stuecke);
    for (TMietdauer_rec& s : Stuecke) {
        // Must be set before the rules run: the default amount of 0 would look like a price
        // already found, and no positive amount could replace it.
        s.Mietbetrag = MietbetragOhneRegel;
        for (const TPL_rec& r : Regeln)
            PreislinienDetailAnwenden(s, r, Umfang);
        // Compared with a margin of 1 instead of for equality; the piece still holds the start
        // value, so no rule applied.
        if (s.Mietbetrag < MietbetragOhneRegel + 1) {
            if (Auftragstag > 1)
                p.Meldungen << MeldungFuellen(
                    u"Basierend auf dem Tag der Auftragsannahme @@ konnte für den (Teil-) Zeitraum @@ in der Preislinie @@ "
                    u"keine gültige Detailzeile gefunden werden."_s,
                    {DatumText(Auftragstag),
                     u"\r\nVon      : "_s + DatumZeitText(false, s.Startzeitpunkt) + u"\r\n"_s + u"Bis      : "_s
                         + DatumZeitText(false, s.Endzeitpunkt) + u"\r\n"_s + u"Wochentag: "_s + s.Wochentag
                         + u"\r\n"_s + u"\r\n"_s,
                     Preislinie});
            // Skipping the piece keeps the start value of -100000 out of the sum.
            continue;
        }
        p.Preis += s.Mietbetrag;
        p.Abzug += s.Mietbetrag_Abzug_FallsUngenutzt;
    }
    // Added once per object for the whole rental, not per piece, and also when some pieces found
    // no rule.
    p.Preis += AufpreisOrt(Quelle, Preislinie, Kopf, Auftragstag);
    return p;
}

// --- The order's period and amounts ----------------------------------------------------------

TMietzeitraum Zeitpunkt_StartUndZiel_Berechnen_FDQ(const TMietKopf& Kopf)
{
    TMietzeitraum z;
    // Only the days are compared here; the times play no part in this check.
    if (Kopf.ZielDatum < Kopf.StartDatum) {
        z.Gueltig = false;
        z.Meldung = MeldungEnddatumVorStart;
        return z;
    }
    const QString StartZeit = TextLeer(Kopf.StartZeit) ? u"00:00"_s : TextTrimmen(Kopf.StartZeit);
    // An empty end time lets the last day count nearly whole: one day without times runs for 1439
    // minutes, which is 24 started hours.
    const QString ZielZeit = TextLeer(Kopf.ZielZeit) ? u"23:59"_s : TextTrimmen(Kopf.ZielZeit);
    z.Start = Kopf.StartDatum + ZeitTextZuMinuten(StartZeit, false) / 1440.0;
    z.Ziel = Kopf.ZielDatum + ZeitTextZuMinuten(ZielZeit, false) / 1440.0;
    return z;
}

double Auftragstag(const TMietKopf& Kopf, double Heute)
{
    return Kopf.Erstellt < 1 ? Heute : Kopf.Erstellt;
}

bool AuftragStorniert(const QString& Zustand)
{
    return TextGleich(Zustand, u"STORNIERT"_s);
}

namespace {

// Unit price and deduction of the line for the order's period; 0 without a period.
TMietpreis Stueckpreis(TMietpreisQuelle& Quelle, const TMietKopf& Kopf, const TMietZeile& Zeile, double Heute)
{
    const TMietzeitraum z = Zeitpunkt_StartUndZiel_Berechnen_FDQ(Kopf);
    TMietpreis p;
    // The message travels on with a price of 0, so callers need no period check of their own.
    if (!z.Gueltig) {
        p.Meldungen << z.Meldung;
        return p;
    }
    return PreisProMietobjekt_FuerMietZeitraum(Quelle, Zeile.Preislinie, z.Start, z.Ziel, Auftragstag(Kopf, Heute),
                                               Kopf, Zeile.Preis1Variabel);
}

QString GeldText(double Wert)
{
    return BetragsTextNormieren(FloatZuText(0, 15, Wert));
}

} // namespace

TMietZeilenBetrag MietZeileBerechnen(TMietpreisQuelle& Quelle, const TMietKopf& Kopf, const TMietZeile& Zeile,
                                     double Heute)
{
    TMietZeilenBetrag b;
    // For a cancelled order nothing is looked up: all amounts stay 0 and no messages arise.
    if (!AuftragStorniert(Kopf.Zustand)) {
        const TMietpreis p = Stueckpreis(Quelle, Kopf, Zeile, Heute);
        b.Einzelpreis = p.Preis;
        b.Abzug = p.Abzug;
        b.Meldungen = p.Meldungen;
    }
    b.Preiskorrektur = -(Zeile.AnzahlNichtVerwendet * b.Abzug);
    // The deduction is already the sum over all pieces. 10 objects at 30 with 2 not used and a
    // deduction of 5 give a correction of -10 and a total of 290.
    b.Gesamtpreis = Zeile.Anzahl * b.Einzelpreis - Zeile.AnzahlNichtVerwendet * b.Abzug;
    return b;
}

TZeilenEdits ObjektZeile_EditsBerechnen(TMietpreisQuelle& Quelle, const TMietKopf& Kopf, const TMietZeile& Zeile,
                                        double Heute)
{
    TZeilenEdits e;
    if (Zeile.ObjektID <= 0)
        return e;
    e.Berechnet = true;
    const TMietzeitraum z = Zeitpunkt_StartUndZiel_Berechnen_FDQ(Kopf);
    // Berechnet is already true at this point, so the window gets "0" as unit price, empty texts
    // for correction and total, and the message.
    if (!z.Gueltig) {
        e.Einzelpreis = u"0"_s;
        e.Meldungen << z.Meldung;
        return e;
    }
    const TMietpreis p = PreisProMietobjekt_FuerMietZeitraum(Quelle, Zeile.Preislinie, z.Start, z.Ziel,
                                                             Auftragstag(Kopf, Heute), Kopf, Zeile.Preis1Variabel);
    const double c = -(Zeile.AnzahlNichtVerwendet * p.Abzug);
    e.Einzelpreis = FloatZuText(2, 2, p.Preis);
    e.Preiskorrektur = GeldText(c);
    // Uses the unrounded unit price, so the total can differ slightly from quantity times the
    // two-decimal price shown.
    e.Total = GeldText(Zeile.Anzahl * p.Preis + c);
    e.Meldungen = p.Meldungen;
    return e;
}

TObjektSummary Objekte_TextPlatzbedarfPreis(TMietpreisQuelle& Quelle, const TMietKopf& Kopf, double Heute)
{
    struct TKurzRec {
        QString Kurzbezeichnung;
        int Anzahl = 0;
    };
    TObjektSummary s;
    QList<TKurzRec> Kurz;
    const bool Storniert = AuftragStorniert(Kopf.Zustand);
    for (const TMietZeile& z : Quelle.Zeilen(Kopf.ID)) {
        const TMietobjektDaten o = Quelle.Mietobjekt(z.ObjektID);
        TMietpreis p;
        if (!Storniert)
            p = Stueckpreis(Quelle, Kopf, z, Heute);
        s.Meldungen << p.Meldungen;
        // Kept positive here, unlike the correction of a line: it is shown in brackets in the long
        // text and subtracted from the price below.
        const double b = z.AnzahlNichtVerwendet * p.Abzug;

        // An entry reads "3x designation(remark)[deduction],  "; remark and deduction appear only
        // when there are any, and the separator also follows the last entry.
        s.Langtext += QString::number(z.Anzahl) + u"x "_s + o.Bezeichnung;
        if (TextNichtLeer(z.Bemerkung))
            s.Langtext += u'(' + z.Bemerkung + u')';
        if (b != 0)
            s.Langtext += u'[' + FloatZuText(0, 15, b) + u']';
        s.Langtext += u",  "_s;

        // Lines with quantity 0 stay in the long text but are left out of the short one.
        if (z.Anzahl != 0) {
            auto gleich = std::find_if(Kurz.begin(), Kurz.end(),
                                       [&](const TKurzRec& k) { return k.Kurzbezeichnung == o.Kurztext; });
            if (gleich != Kurz.end()) {
                // Lines whose objects share exactly the same short text are merged: 2 and later 3
                // of one text become a single "5x".
                gleich->Anzahl += z.Anzahl;
            } else {
                const QString klein = o.Kurztext.toLower();
                // Inserting before the first greater text keeps the list sorted without regard to
                // case; nothing sorts it afterwards.
                auto danach = std::find_if(Kurz.begin(), Kurz.end(), [&](const TKurzRec& k) {
                    return k.Kurzbezeichnung.toLower() > klein;
                });
                Kurz.insert(danach, TKurzRec{o.Kurztext, z.Anzahl});
            }
        }
        // Objects not used still need their space, and a cancelled order keeps its space and texts
        // while its price is 0.
        s.Platzbedarf += z.Anzahl * o.Platzverbrauch;
        s.Preis += z.Anzahl * p.Preis - b;
    }
    for (const TKurzRec& k : std::as_const(Kurz))
        s.Kurztext += QString::number(k.Anzahl) + u"x "_s + k.Kurzbezeichnung + u"   "_s;
    return s;
}

QStringList Langtext_inFDQ_eintragen(TMietpreisQuelle& Quelle, const QList<TMietKopf>& Auftraege, double Heute)
{
    QList<int> IDs;
    IDs.reserve(Auftraege.size());
    for (const TMietKopf& k : Auftraege)
        IDs << k.ID;
    // Has to come before the loop, which asks for the lines order by order; a source that reads
    // them together can then answer from what it has loaded.
    Quelle.ZeilenVorladen(IDs);
    QStringList Texte;
    Texte.reserve(Auftraege.size());
    // The whole summary is computed because the long text contains the deductions; its messages
    // are dropped here.
    for (const TMietKopf& k : Auftraege)
        Texte << Objekte_TextPlatzbedarfPreis(Quelle, k, Heute).Langtext;
    return Texte;
}

TMietKopfAnzeige MietKopfAnzeige(const TMietKopf& Kopf)
{
    auto Text = [](int Tag) { return WochentagKurz(Tag) + u' ' + DatumText(Tag); };
    TMietKopfAnzeige a;
    a.StartDatumText = Text(Kopf.StartDatum);
    if (Kopf.ZielDatum != Kopf.StartDatum)
        a.ZielDatumText = Text(Kopf.ZielDatum);
    // Taken from the same function as the amount edits, so list and edits show the same total.
    a.PreisTotal = Edits_SummenFelderFuellen(Kopf).Total;
    return a;
}

TSummenFelder Edits_SummenFelderFuellen(const TMietKopf& Kopf)
{
    TSummenFelder f;
    f.Logistik = Kopf.PreisLogistik.value_or(0);
    f.Objekte = Kopf.PreisObjekte.value_or(0);
    const double Aufpreis = Kopf.PreisAufpreis.value_or(0);
    f.Total = f.Objekte + f.Logistik + Aufpreis;
    // An empty surcharge and one of 0 both leave the field without a value; the total is not
    // affected.
    if (Aufpreis != 0)
        f.Aufpreis = Aufpreis;
    return f;
}

} // namespace korv
