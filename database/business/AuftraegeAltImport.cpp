/*
 * Reads Windows-1252 text files whose records have a fixed number of lines and turns each record
 * into a TVorfallAlt or a TAuftragAlt. TAltdateiLeser cuts the file into records, VorfallAltLesen
 * and AuftragAltLesen pick the fields by line position and by tags such as "[-v…v-]", and the two
 * functions at the end join both steps. Trouble travels inside the record: Probleme lists findings
 * with their file line, while Fehler keeps the first reason that spoils the whole record. The
 * position in the file lives in the reader, so one reader must serve a file from the first record
 * to the last.
 */
#include "database/business/AuftraegeAltImport.h"

#include "core/Datum.h"
#include "core/TextVergleich.h"
#include "platform/report/CodePage.h"

#include <QDate>
#include <QIODevice>

#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Lines of a record that hold nothing the import reads: a file cut short within them still
// gives the whole record.
bool ZeileUngenutzt(int ZeilenJeSatz, int Zeile)
{
    // These numbers must match the Z(n) calls in VorfallAltLesen and AuftragAltLesen: once one of
    // them starts to read a line listed here, the line has to leave the list, or a cut record
    // would pass as whole.
    if (ZeilenJeSatz == VorfallAltZeilen)
        return Zeile == 7 || Zeile == 11;
    return Zeile == 5 || Zeile == 12 || Zeile >= 20;
}

void Melden(TAltSatz& Satz, int Zeile, const QString& Text)
{
    Satz.Probleme << TAltZeilenProblem{Satz.ErsteZeile + Zeile - 1, Text};
}

// Stricter than the Qt number conversions, which also take a sign and surrounding blanks.
bool Ziffern(QStringView t)
{
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The date at the end of a trimmed line: its last ten characters when they are "dd.mm.yyyy",
// else its last eight.
std::optional<int> DatumAmEnde(const QString& Zeile)
{
    // For "Mo 05.03.98" the last ten characters are no date and the last eight give 5 March 1998.
    // A text shorter than eight comes back whole from right() and is refused by its length.
    const QString t = TextTrimmen(Zeile);
    if (t.size() >= 10)
        if (auto d = AltDatum(t.right(10)))
            return d;
    return AltDatum(t.right(8));
}

struct TArt {
    const char16_t* Text; // trimmed, lower case
    const char16_t* Bereich;
    const char16_t* Zustand;
};

const TArt VorfallArten[] = {
    {u"aktion", u"Bestellung", u"angelegt"},
    {u"bestellen!", u"Bestellung", u"angelegt"},
    {u"bestellt", u"Bestellung", u"bestellt"},
    {u"liegt bereit für kunden", u"Bestellung", u"abholbereit"},
    {u"erledigt", u"?", u"ERLEDIGT"},
};

QString Tag(const QString& Text, QChar t)
{
    return AltMarkenWert(Text, t).value_or(QString());
}

// A tag whose opening marker stands in the text without a value: its closing marker is missing or
// comes first (a "///" inside a value cuts it this way too).
void OffeneTagsMelden(TAltSatz& Satz, int Zeile, const QString& Text, QStringView Tags, const QString& Wo)
{
    for (QChar t : Tags) {
        const char16_t Oeffnen[] = {u'[', u'-', t.unicode()};
        if (Text.contains(QStringView(Oeffnen, 3)) && !AltMarkenWert(Text, t))
            Melden(Satz, Zeile, Wo + u"Marke \"[-"_s + t + u"\" ohne \""_s + t + u"-]\" dahinter"_s);
    }
}

// No value and an unreadable value both give nullopt, but the unreadable one is also reported:
// "12,50" fails because of its comma. Fehler stays untouched, so the record can still be used
// without this number.
std::optional<double> ZahlTag(TAltSatz& Satz, int Zeile, const QString& Text, QChar t)
{
    const auto w = AltMarkenWert(Text, t);
    if (!w || TextTrimmen(*w).isEmpty())
        return std::nullopt;
    const auto z = AltZahl(*w);
    if (!z)
        Melden(Satz, Zeile, u"Wert \""_s + *w + u"\" der Marke \""_s + t + u"\" ist keine Zahl mit Dezimalpunkt"_s);
    return z;
}

// The items of a line ended each by "///"; what follows the last one is no item.
QStringList Eintraege(const QString& Zeile)
{
    // "a///b///rest" gives "a" and "b". A line without "///" splits into a single piece, which is
    // dropped, so removeLast has an element even for an empty line.
    QStringList e = Zeile.split(u"///"_s);
    e.removeLast();
    return e;
}

// An item without "[-…-]" is a heading that becomes the Gruppe of the items after it, and an empty
// item resets it. "Bremse///[-30-]Belag wechseln///" gives one entry with Gruppe "Bremse", the
// text "Belag wechseln" and 1800 seconds. The number in a message counts headings too.
void ArbeitenLesen(TAuftragAlt& a, const QString& Zeile)
{
    constexpr int Nr = 10;
    QString Gruppe;
    int n = 0;
    for (const QString& e : Eintraege(Zeile)) {
        ++n;
        const qsizetype Auf = e.indexOf(u"[-"_s);
        // The search starts behind the opening marker, because in "[-]" the same hyphen would
        // otherwise serve both markers and the length below would be negative.
        const qsizetype Zu = Auf < 0 ? -1 : e.indexOf(u"-]"_s, Auf + 2);
        if (Auf < 0 || Zu < 0) {
            Gruppe = TextTrimmen(e);
            continue;
        }
        const QString Minuten = TextTrimmen(e.mid(Auf + 2, Zu - Auf - 2));
        bool ok = Ziffern(Minuten);
        const qint64 m = ok ? Minuten.toLongLong(&ok) : 0;
        // The seconds must fit an int: 35791394 minutes give 2147483640, one minute more would
        // overflow. Digits too many for 64 bits already clear ok.
        if (!ok || m > INT_MAX / 60) {
            Melden(a, Nr, u"Arbeit %1: \"%2\" ist keine Minutenzahl, die Arbeit wird nicht eingetragen"_s.arg(n).arg(Minuten));
            continue;
        }
        a.Arbeiten << TArbeitAlt{Gruppe, TextTrimmen(e.mid(Zu + 2)), int(m * 60)};
    }
}

// Each item carries its fields as tags: "[-!Schlauch!-][-;4.90;-][-:2:-]" gives the text
// "Schlauch", the price 4.9 and the quantity 2. Blank items are skipped without being counted, and
// an unreadable article ID is passed over without a message.
void MaterialLesen(TAuftragAlt& a, const QString& Zeile)
{
    constexpr int Nr = 15;
    int n = 0;
    for (const QString& e : Eintraege(Zeile)) {
        if (TextTrimmen(e).isEmpty())
            continue;
        ++n;
        const QString Wo = u"Material %1: "_s.arg(n);
        OffeneTagsMelden(a, Nr, e, u".,!;:", Wo);
        TMaterialAlt m;
        m.Verfuegbarkeit = Tag(e, u'.');
        m.Text = Tag(e, u'!');
        bool ok = false;
        const qint64 id = TextTrimmen(Tag(e, u',')).toLongLong(&ok);
        if (ok)
            m.ArtikelID = id;
        // The database would refuse these as numbers: the whole order is not imported.
        const std::pair<QChar, std::optional<double> TMaterialAlt::*> Zahlen[] = {{u';', &TMaterialAlt::Brutto},
                                                                                 {u':', &TMaterialAlt::Menge}};
        for (const auto& [t, Feld] : Zahlen) {
            const QString w = TextTrimmen(Tag(e, t));
            if (w.isEmpty())
                continue;
            m.*Feld = AltZahl(w);
            // The first reason stays. Later bad numbers do not replace it, and the item is still
            // added to the list.
            if (!(m.*Feld) && a.Fehler.isEmpty())
                a.Fehler = Wo + (t == u';' ? u"der Preis \""_s : u"die Menge \""_s) + w + u"\" ist keine Zahl"_s;
        }
        a.Material << m;
    }
}

// Reports a missing date at once but only returns the reason, empty when the date is there. The
// caller decides whether it becomes Fehler, so the line is listed even when an earlier reason
// already stands.
QString Pflichtdatum(TAltSatz& Satz, int Zeile, const QString& Text, const std::optional<int>& Tag)
{
    if (Tag)
        return {};
    // The problem is listed under its line's number already; the reason of the record names it.
    const bool Leer = TextTrimmen(Text).isEmpty();
    Melden(Satz, Zeile, Leer ? u"kein Datum"_s : u"\""_s + Text + u"\" ist kein Datum"_s);
    return Leer ? u"Zeile %1 enthält kein Datum"_s.arg(Satz.ErsteZeile + Zeile - 1)
                : u"Zeile %1: \"%2\" ist kein Datum"_s.arg(Satz.ErsteZeile + Zeile - 1).arg(Text);
}

} // namespace

std::optional<QString> AltMarkenWert(const QString& Text, QChar Tag)
{
    // The markers searched as views: a tag is read many times per record.
    const char16_t Oeffnen[] = {u'[', u'-', Tag.unicode()};
    const char16_t Schliessen[] = {Tag.unicode(), u'-', u']'};
    const qsizetype Auf = Text.indexOf(QStringView(Oeffnen, 3));
    const qsizetype Zu = Text.indexOf(QStringView(Schliessen, 3));
    // In "[-v12.50v-]" the markers stand at 0 and 8, which leaves the five characters from 3 on.
    // In "[-v-]" they share the "v" (0 and 2), which is no value, whereas "[-vv-]" is an empty
    // one. The closing marker is searched from the start of the text, so a stray one in front
    // hides the value.
    if (Auf < 0 || Zu < 0 || Zu < Auf + 3)
        return std::nullopt;
    return Text.mid(Auf + 3, Zu - Auf - 3);
}

std::optional<int> AltDatum(const QString& Text)
{
    // The length is tested first, since positions 2 and 5 exist only then. Blanks are not
    // tolerated, so callers cut the text to exactly eight or ten characters.
    if ((Text.size() != 8 && Text.size() != 10) || Text[2] != u'.' || Text[5] != u'.')
        return std::nullopt;
    const QStringView t(Text);
    if (!Ziffern(t.mid(0, 2)) || !Ziffern(t.mid(3, 2)) || !Ziffern(t.mid(6)))
        return std::nullopt;
    int Jahr = t.mid(6).toInt();
    // Two-digit years: 00 to 49 are 2000 to 2049, 50 to 99 are 1950 to 1999. The previous
    // generation was in use from the nineties on, and the rule must not move with the clock, so
    // that a file reads the same on every day it is imported.
    if (t.size() == 8)
        Jahr += Jahr < 50 ? 2000 : 1900;
    const QDate d(Jahr, t.mid(3, 2).toInt(), t.mid(0, 2).toInt());
    if (!d.isValid() || Jahr < 1)
        return std::nullopt;
    return DatumZuTagNummer(d);
}

std::optional<double> AltZahl(const QString& Text)
{
    const QString t = TextTrimmen(Text);
    QStringView v(t);
    if (v.startsWith(u'-') || v.startsWith(u'+'))
        v = v.mid(1);
    const qsizetype Punkt = v.indexOf(u'.');
    const QStringView Ganz = Punkt < 0 ? v : v.left(Punkt);
    const QStringView Bruch = Punkt < 0 ? QStringView() : v.mid(Punkt + 1);
    if ((Ganz.isEmpty() && Bruch.isEmpty()) || (!Ganz.isEmpty() && !Ziffern(Ganz)) || (!Bruch.isEmpty() && !Ziffern(Bruch)))
        return std::nullopt;
    bool ok = false;
    const double z = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return z;
}

QString AltZeilenumbrueche(const QString& Text)
{
    QString t = Text;
    return t.replace(u"@@@"_s, u"  \r\n"_s);
}

// The four extra bytes hold "\r", "\n" and the zero byte that readLine appends, with one to spare.
// The device is not owned and must outlive the reader.
TAltdateiLeser::TAltdateiLeser(QIODevice& Datei, int ZeilenJeSatz)
    : Datei_(Datei), ZeilenJeSatz_(ZeilenJeSatz), Puffer_(std::size_t(AltZeileHoechstlaenge) + 4),
      Dekodierer_(std::make_unique<report::CodePageDecoder>(1252))
{
}

TAltdateiLeser::~TAltdateiLeser() = default;

// False means that nothing more could be read. A refused line still returns true, with empty Text
// and an entry in Probleme: it has to keep its place, or the lines after it would slip into the
// wrong fields of the record.
bool TAltdateiLeser::ZeileLesen(QString& Text, QList<TAltZeilenProblem>& Probleme)
{
    Text.clear();
    // At most the longest line with its "\r\n": a line not ended there is too long. The one
    // buffer serves every line; a fresh 64 KiB array per line cost more than the import's work.
    char* Puffer = Puffer_.data();
    const qint64 n = Datei_.readLine(Puffer, qint64(Puffer_.size()));
    if (n <= 0)
        return false;
    ++Zeile_;
    qint64 Laenge = n;
    const bool Ende = Puffer[Laenge - 1] == '\n';
    if (Ende)
        --Laenge;
    if (Laenge > 0 && Puffer[Laenge - 1] == '\r')
        --Laenge;
    // Two cases are too long: a line that ended but exceeds the limit, and one that filled the
    // buffer while the file goes on. A last line without "\n" is accepted.
    if (Laenge > AltZeileHoechstlaenge || (!Ende && !Datei_.atEnd())) {
        // The rest of a line not ended within the read is skipped a piece at a time: a line
        // without end must not fill the memory. A line that ended within the read is whole, and
        // the next one is a line of its own.
        if (!Ende)
            while (!Datei_.atEnd()) {
                const qint64 m = Datei_.readLine(Puffer, qint64(Puffer_.size()));
                if (m <= 0 || Puffer[m - 1] == '\n')
                    break;
            }
        Probleme << TAltZeilenProblem{Zeile_, u"Zeile länger als %1 Zeichen, nicht gelesen"_s.arg(AltZeileHoechstlaenge)};
        return true;
    }
    // Most lines are plain ASCII, which Windows-1252 leaves as it is: those are taken without
    // iconv. The control characters are the same bytes in either form.
    const QByteArrayView b(Puffer, Laenge);
    const bool Ascii = std::all_of(b.begin(), b.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!Ascii && !Dekodierer_->decode(QByteArray::fromRawData(Puffer, Laenge), Text)) {
        Text.clear();
        Probleme << TAltZeilenProblem{Zeile_, u"Zeile enthält Bytes, die in Windows-1252 kein Zeichen sind, nicht gelesen"_s};
        return true;
    }
    const auto Steuerzeichen = std::find_if(b.begin(), b.end(), [](char z) {
        // Where char is signed, bytes from 0x80 on are negative and would count as control
        // characters without the cast.
        const auto c = static_cast<unsigned char>(z);
        return (c < 0x20 && c != '\t') || c == 0x7F;
    });
    if (Steuerzeichen != b.end()) {
        Text.clear();
        Probleme << TAltZeilenProblem{Zeile_, u"Zeile enthält Steuerzeichen (%1), nicht gelesen"_s.arg(int(static_cast<unsigned char>(*Steuerzeichen)))};
        return true;
    }
    if (Ascii)
        Text = QString::fromLatin1(b);
    return true;
}

bool TAltdateiLeser::Naechster(QStringList& Zeilen, TAltSatz& Satz)
{
    Zeilen.clear();
    Zeilen.reserve(ZeilenJeSatz_);
    Satz = TAltSatz{};
    Satz.ErsteZeile = Zeile_ + 1;
    QString t;
    bool NurLeer = true;
    // The count is tested before reading, so the first line of the next record is not consumed.
    while (Zeilen.size() < ZeilenJeSatz_ && ZeileLesen(t, Satz.Probleme)) {
        Zeilen << t;
        NurLeer = NurLeer && TextTrimmen(t).isEmpty();
    }
    // Refused lines arrive as empty text and look blank, hence the look at Probleme as well. A
    // full set of blank lines is not dropped here: it counts as a record.
    if (Zeilen.size() < ZeilenJeSatz_ && NurLeer && Satz.Probleme.isEmpty())
        return false; // blank lines after the last record
    Satz.Nummer = ++Satz_;
    if (Zeilen.size() < ZeilenJeSatz_) {
        const int Gelesen = int(Zeilen.size());
        Satz.Probleme << TAltZeilenProblem{Zeile_, u"Die Datei endet in Datensatz %1 nach %2 von %3 Zeilen"_s
                                                       .arg(Satz.Nummer).arg(Gelesen).arg(ZeilenJeSatz_)};
        for (int z = Gelesen + 1; z <= ZeilenJeSatz_; ++z)
            if (!ZeileUngenutzt(ZeilenJeSatz_, z)) {
                Satz.Fehler = u"unvollständig: die Datei endet nach %1 von %2 Zeilen"_s.arg(Gelesen).arg(ZeilenJeSatz_);
                break;
            }
        while (Zeilen.size() < ZeilenJeSatz_)
            Zeilen << QString();
    }
    return true;
}

TVorfallAlt VorfallAltLesen(const QStringList& Zeilen, const TAltSatz& Satz)
{
    TVorfallAlt v;
    // Copies number, first line and earlier findings into the record before anything else, since
    // Melden needs ErsteZeile and adds to the same list.
    static_cast<TAltSatz&>(v) = Satz;
    auto Z = [&](int n) { return n <= Zeilen.size() ? Zeilen[n - 1] : QString(); };

    v.EigeneNr = Z(1);
    const QString Art = TextTrimmen(Z(2));
    v.Bereich = Art;
    v.Zustand = u"angelegt"_s;
    for (const TArt& a : VorfallArten)
        if (Art.compare(QString::fromUtf16(a.Text), Qt::CaseInsensitive) == 0) {
            v.Bereich = QString::fromUtf16(a.Bereich);
            v.Zustand = QString::fromUtf16(a.Zustand);
        }
    v.ArtText = Z(3);
    const QString Menge = TextTrimmen(Z(4));
    if (!Menge.isEmpty()) {
        v.Menge = AltZahl(Menge);
        if (!v.Menge && v.Fehler.isEmpty())
            v.Fehler = u"die Menge \""_s + Menge + u"\" ist keine Zahl"_s;
    }
    v.BestellNr = Z(5);
    v.Lieferant = Z(6);
    const QString Kunde = Z(8);
    const qsizetype n = Kunde.indexOf(u"n-]"_s);
    v.KundeName = n < 0 ? Kunde : Kunde.left(n);

    const QString Werte = Z(9);
    OffeneTagsMelden(v, 9, Werte, u".,v€?mtb", {});
    v.Anzahlung = ZahlTag(v, 9, Werte, u'.');
    v.VK = ZahlTag(v, 9, Werte, u'v');
    v.EK = ZahlTag(v, 9, Werte, u'€');
    v.Anzahlungsbeleg = Tag(Werte, u',');
    v.Ansprechpartner = Tag(Werte, u'?');
    v.Mitarbeiter = Tag(Werte, u'm');
    v.Festnetz = Tag(Werte, u't');
    // The block nests the customer's tags. The fields below are read from the raw block, while
    // TextOffiziell receives all of it, inner tags included, with the line breaks put in.
    const QString Block = Tag(Werte, u'b');
    v.TextOffiziell = AltZeilenumbrueche(Block);
    const std::pair<QChar, QString TVorfallAlt::*> Kundentags[] = {
        {u'a', &TVorfallAlt::Anrede}, {u'r', &TVorfallAlt::Vorname},     {u's', &TVorfallAlt::Adresse1},
        {u'p', &TVorfallAlt::PLZ},    {u'o', &TVorfallAlt::Ort},         {u'j', &TVorfallAlt::FestnetzJob},
        {u'h', &TVorfallAlt::Mobil},  {u'@', &TVorfallAlt::EMail},       {u'd', &TVorfallAlt::Info}};
    for (const auto& [t, Feld] : Kundentags)
        v.*Feld = Tag(Block, t);

    v.Tag = DatumAmEnde(Z(10));
    const QString Grund = Pflichtdatum(v, 10, Z(10), v.Tag);
    if (!Grund.isEmpty() && v.Fehler.isEmpty())
        v.Fehler = Grund;
    v.TextIntern = AltZeilenumbrueche(Z(12));
    return v;
}

TAuftragAlt AuftragAltLesen(const QStringList& Zeilen, const TAltSatz& Satz)
{
    TAuftragAlt a;
    static_cast<TAltSatz&>(a) = Satz;
    auto Z = [&](int n) { return n <= Zeilen.size() ? Zeilen[n - 1] : QString(); };

    a.EigeneNr = Z(1);
    a.Mitarbeiter = Z(2);
    if (!TextTrimmen(Z(3)).isEmpty()) {
        a.ErledigenBis = DatumAmEnde(Z(3));
        if (!a.ErledigenBis)
            Melden(a, 3, u"\""_s + Z(3) + u"\" ist kein Datum, der Termin bleibt leer"_s);
    }
    a.ErledigenBisZeit = Z(4);
    a.Bauart = Z(6);
    a.Marke = Z(7);
    a.Farbe = Z(8);
    const QString Zustand = TextTrimmen(Z(9));
    a.Zustand = Zustand.compare(u"OK"_s, Qt::CaseInsensitive) == 0             ? u"OK abholbereit"_s
                : Zustand.compare(u"nicht fertig"_s, Qt::CaseInsensitive) == 0 ? u"angelegt"_s
                                                                                : Z(9);
    ArbeitenLesen(a, Z(10));
    a.Prio = Z(11);

    const QString Kunde = TextTrimmen(Z(13));
    const qsizetype Blank = Kunde.indexOf(u' ');
    const QString Erstes = Blank < 0 ? Kunde : Kunde.left(Blank);
    // "Familie Muster" is split into Anrede and Name. The first word must match exactly, including
    // case; "Firma" alone has no blank and stays the name.
    if (Blank > 0 && QStringList{u"Familie"_s, u"Firma"_s, u"Herr"_s, u"Frau"_s}.contains(Erstes)) {
        a.Anrede = Erstes;
        a.Name = Kunde.mid(Blank + 1);
    } else
        a.Name = Kunde;

    const QString Kontakt = Z(14);
    const qsizetype Klammer = Kontakt.indexOf(u'[');
    a.Festnetz = Klammer < 0 ? Kontakt : Kontakt.left(Klammer);
    if (Klammer >= 0) {
        OffeneTagsMelden(a, 14, Kontakt, u"vjhmsopdc", {});
        const std::pair<QChar, QString TAuftragAlt::*> Tags[] = {
            {u'v', &TAuftragAlt::Vorname}, {u'j', &TAuftragAlt::FestnetzJob}, {u'h', &TAuftragAlt::Mobil},
            {u'm', &TAuftragAlt::EMail},   {u's', &TAuftragAlt::Adresse1},    {u'o', &TAuftragAlt::Ort},
            {u'p', &TAuftragAlt::PLZ},     {u'd', &TAuftragAlt::Info},        {u'c', &TAuftragAlt::Berechner}};
        for (const auto& [t, Feld] : Tags)
            a.*Feld = Tag(Kontakt, t);
        a.TerminNichtFest = Kontakt.contains(u"[-t-t-]"_s);
    }

    MaterialLesen(a, Z(15));
    a.TextAnnahme = AltZeilenumbrueche(Z(16));

    // The day of the order, then the employee who took it.
    const QString Annahme = Z(17);
    qsizetype Laenge = 8;
    // Ten characters must be tried first: the first eight of "05.03.1998" are "05.03.19", a valid
    // date in 2019. For "05.03.98 Kasse" the ten fail, eight are the date and "Kasse" is the
    // Annehmer.
    if (Annahme.size() >= 10 && AltDatum(Annahme.left(10)))
        Laenge = 10;
    a.Tag = AltDatum(Annahme.left(Laenge));
    a.Annehmer = TextTrimmen(Annahme.mid(Laenge));
    const QString Grund = Pflichtdatum(a, 17, Annahme.left(Laenge), a.Tag);
    if (!Grund.isEmpty() && a.Fehler.isEmpty())
        a.Fehler = Grund;

    const QString Geaendert = TextTrimmen(Z(18));
    // Keeps the whole day and drops the fraction: "35859.7" gives "35859". Without a point indexOf
    // answers -1, and left(-1) returns the whole text.
    const QString Vorkomma = TextTrimmen(Geaendert.left(Geaendert.indexOf(u'.')));
    if (!Vorkomma.isEmpty()) {
        bool ok = false;
        const qint64 Tag = Vorkomma.toLongLong(&ok);
        if (ok && Tag >= KleinsteTagNummer && Tag <= GroessteTagNummer)
            a.LastChange = double(Tag);
        else
            Melden(a, 18, u"\""_s + Geaendert + u"\" ist kein Änderungsdatum"_s);
    }
    a.TextVerlauf = AltZeilenumbrueche(Z(19));
    return a;
}

namespace {

// TSatz follows from the reading function passed in. Satz is left as it was when the reader has no
// further record.
template <typename TSatz>
bool Naechster(TAltdateiLeser& Leser, TSatz& Satz, TSatz (*Lesen)(const QStringList&, const TAltSatz&))
{
    QStringList Zeilen;
    TAltSatz Kopf;
    if (!Leser.Naechster(Zeilen, Kopf))
        return false;
    Satz = Lesen(Zeilen, Kopf);
    return true;
}

} // namespace

// The reader must have been set up with VorfallAltZeilen, otherwise the fields would come from the
// wrong lines.
bool NaechsterVorfallAlt(TAltdateiLeser& Leser, TVorfallAlt& Vorfall)
{
    return Naechster(Leser, Vorfall, VorfallAltLesen);
}

// True also comes back for a record that cannot be imported, so the caller has to look at Fehler
// before using it.
bool NaechsterAuftragAlt(TAltdateiLeser& Leser, TAuftragAlt& Auftrag)
{
    return Naechster(Leser, Auftrag, AuftragAltLesen);
}

} // namespace korv
