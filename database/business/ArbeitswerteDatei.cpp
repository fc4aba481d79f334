// The labour-item catalogue's files and the previous generation's tree notation.
#include "database/business/ArbeitswerteDatei.h"

#include "core/Feldnamen.h"
#include "core/TextVergleich.h"
#include "platform/report/CodePage.h"

#include <QLocale>
#include <QStringDecoder>

#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The place in this array is the table number used throughout, and TabellenTexte follows the same
// order; a new table has to be entered in both at the same place.
const char* const Tabellen[AWTabellenAnzahl] = {"WSAW", "WSAWZUSA", "WSAWENTHALTENIN", "WSAWFRAGE"};
const char* const TabellenTexte[AWTabellenAnzahl] = {"Arbeitswerte", "Zusatzarbeiten",
                                                     "Enthalten in Arbeiten", "Fragen"};

const QString ArtUeberschrift = u"Überschrift"_s;
const QString ArtFeldFehlt = u"Feld nicht gefunden"_s;
const QString ArtAnzahlFelder = u"Anzahl Feldnamen"_s;
const QString ArtTestfeld = u"Testfeld in Datei"_s;
const QString ArtAnzahlZeilen = u"Anzahl der Datensätze konnte nicht ermittelt werden"_s;
// Not among the mismatches a complete file can show: a file cut short, and a value that its
// field cannot take. Both would otherwise import half a catalogue or fail in the database.
const QString ArtDateiende = u"Unerwartetes Dateiende"_s;
const QString ArtWert = u"Ungültiger Wert"_s;

// Blanks around the number are allowed and 0 is a valid count; an empty line, a word or a negative
// number gives none.
std::optional<int> Anzahl(const QString& Zeile)
{
    bool ok = false;
    const int n = TextTrimmen(Zeile).toInt(&ok);
    if (!ok || n < 0)
        return std::nullopt;
    return n;
}

// The file's lines one after the other.
class Zeilenleser {
public:
    explicit Zeilenleser(const QByteArray& Datei)
    {
        QString Text = QString::fromUtf8(AWTextAlsUtf8(Datei));
        // A byte order mark left at the front would become part of the first line and keep the
        // signature from matching.
        if (Text.startsWith(QChar(0xFEFF)))
            Text.remove(0, 1);
        // Empty lines inside the file must be kept, as each stands for an empty value. "A\r\n\r\n"
        // splits into "A", an empty value and a rest after the last break, and only that rest is
        // dropped.
        Zeilen_ = Text.split(u'\n');
        // The line break after the last line ends that line; it opens none.
        if (!Zeilen_.isEmpty() && Zeilen_.last().isEmpty())
            Zeilen_.removeLast();
        for (QString& z : Zeilen_)
            if (z.endsWith(u'\r'))
                z.chop(1);
    }
    bool Ende() const { return Pos_ >= Zeilen_.size(); }
    // No value means the end of the file, while an empty string is an empty line; ZeileLesen needs
    // the difference to tell a cut-off file from a field without a value.
    std::optional<QString> Naechste()
    {
        if (Ende())
            return std::nullopt;
        return Zeilen_.at(Pos_++);
    }

private:
    QStringList Zeilen_;
    qsizetype Pos_ = 0;
};

TAWLesefehler FehlerArbeitswerteDatei(const QString& Art, const QString& Tabelle, const QString& Erwartet,
                     const QString& Gefunden)
{
    return {Art, Tabelle, Erwartet, Gefunden};
}

// The values of one row, one line per field of the header; each must suit its field.
std::optional<TAWLesefehler> ZeileLesen(Zeilenleser& L, const TAWKatalog& K, int t,
                                        QStringList& Zeile)
{
    Zeile.clear();
    for (const QString& Feld : K.Felder[size_t(t)]) {
        const std::optional<QString> Wert = L.Naechste();
        if (!Wert)
            return FehlerArbeitswerteDatei(ArtDateiende, AWTabellenText(t), Feld, QString());
        // The conversion serves as a test here. The row keeps the text as it stood in the file, so
        // whoever needs the typed value has to convert it again.
        const TFeldRec* f = AWFeld(t, Feld);
        if (!f || !AWTextAlsWert(*Wert, *f))
            return FehlerArbeitswerteDatei(ArtWert, AWTabellenText(t), Feld, *Wert);
        Zeile << *Wert;
    }
    return std::nullopt;
}

// Reads one table's heading: mark, number of fields, field names. The names fix how many lines
// ZeileLesen takes per row and in which order, so all headings must be read before the first work.
std::optional<TAWLesefehler> KopfLesen(Zeilenleser& L, TAWKatalog& K, int t)
{
    const QString Tabelle = AWTabellenText(t);
    // The labour items come first, directly after the signature and the count, and have no mark of
    // their own.
    if (t != AW_Arbeiten) {
        // At the end of the file this gives an empty text, which is then reported as a wrong
        // heading with nothing found.
        const QString Marke = L.Naechste().value_or(QString());
        if (!TextGleich(Marke, AWMarke(t)))
            return FehlerArbeitswerteDatei(ArtUeberschrift, Tabelle, AWMarke(t), Marke);
    }
    const QString AnzahlZeile = L.Naechste().value_or(QString());
    const std::optional<int> n = Anzahl(AnzahlZeile);
    // The expected number in the message is that of all known fields. It informs the reader of the
    // message; a file with fewer fields is accepted.
    if (!n)
        return FehlerArbeitswerteDatei(ArtAnzahlFelder, Tabelle,
                      QString::number(TAWKatalog::MitAllenFeldern().Felder[size_t(t)].size()),
                      AnzahlZeile);
    QStringList& Felder = K.Felder[size_t(t)];
    Felder.clear();
    for (int i = 0; i < *n; ++i) {
        const std::optional<QString> Name = L.Naechste();
        if (!Name)
            return FehlerArbeitswerteDatei(ArtDateiende, Tabelle, u"Feldname"_s, QString());
        const TFeldRec* f = AWFeld(t, *Name);
        if (!f)
            return FehlerArbeitswerteDatei(ArtFeldFehlt, Tabelle, QString(), *Name);
        // Takes the spelling of the field list instead of the file's, so the catalogue carries one
        // form of each name.
        Felder << f->FeldName;
    }
    return std::nullopt;
}

QString OhneZeilenumbruch(QString Text)
{
    // The pair goes first so that it becomes one blank: "a\r\nb" gives "a b". Any break left in a
    // value would shift all following lines of the file, as the reader takes one line per field.
    Text.replace(u"\r\n"_s, u" "_s);
    Text.replace(u'\r', u' ');
    Text.replace(u'\n', u' ');
    return Text;
}

} // namespace

QString AWTabelle(int t)
{
    return QString::fromLatin1(Tabellen[t]);
}

QString AWTabellenText(int t)
{
    return QString::fromLatin1(TabellenTexte[t]);
}

// Writer and reader both take the marks from here. Changing one makes files written before
// unreadable.
QString AWMarke(int t)
{
    switch (t) {
    case AW_Zusatz: return u"[@-Zusatzarbeit-@]"_s;
    case AW_EnthaltenIn: return u"[@-Enthalten in Arbeit-@]"_s;
    case AW_Fragen: return u"[@-Fragen-@]"_s;
    default: return {};
    }
}

const TFeldRec* AWFeld(int t, const QString& Feld)
{
    const QString Tabelle = AWTabelle(t);
    // FeldRecs is counted from 1 up to and including FeldRecAnzahl. The result points into that
    // table and is not to be freed; null when the table has no such field.
    for (int n = 1; n <= FeldRecAnzahl; ++n)
        if (TextGleich(FeldRecs[size_t(n)].Tabelle, Tabelle) && TextGleich(FeldRecs[size_t(n)].FeldName, Feld))
            return &FeldRecs[size_t(n)];
    return nullptr;
}

// The fields follow the order of FeldRecs, which thereby becomes the line order in files written
// from such a catalogue.
TAWKatalog TAWKatalog::MitAllenFeldern()
{
    TAWKatalog K;
    for (int t = 0; t < AWTabellenAnzahl; ++t)
        for (int n = 1; n <= FeldRecAnzahl; ++n)
            if (TextGleich(FeldRecs[size_t(n)].Tabelle, AWTabelle(t)))
                K.Felder[size_t(t)] << FeldRecs[size_t(n)].FeldName;
    return K;
}

QString TAWKatalog::Wert(int t, const QStringList& Zeile, const QString& Feld) const
{
    const QStringList& F = Felder[size_t(t)];
    // Stops at the shorter of the two lists, so a row with too few values gives an empty text. The
    // caller cannot tell that from a field that is missing or empty.
    for (qsizetype i = 0; i < F.size() && i < Zeile.size(); ++i)
        if (TextGleich(F.at(i), Feld))
            return Zeile.at(i);
    return {};
}

// A field that is not in the heading, or lies beyond the row's end, is passed over without notice;
// the row does not grow, so it needs its full length beforehand.
void TAWKatalog::WertSetzen(int t, QStringList& Zeile, const QString& Feld, const QString& Wert) const
{
    const QStringList& F = Felder[size_t(t)];
    for (qsizetype i = 0; i < F.size() && i < Zeile.size(); ++i)
        if (TextGleich(F.at(i), Feld))
            Zeile[i] = Wert;
}

// Null becomes the empty text, which AWTextAlsWert reads back as Null.
QString AWWertAlsText(const QVariant& Wert, const TFeldRec& Feld)
{
    if (!Wert.isValid() || Wert.isNull())
        return {};
    switch (Feld.Datentyp) {
    case Tdatentyp::i:
    case Tdatentyp::si:
    case Tdatentyp::li:
        return QString::number(Wert.toLongLong());
    case Tdatentyp::r:
    case Tdatentyp::dt:
        // The shortest digits that give the same number again, written without regard to the
        // system's language and then with a comma: 12.5 becomes "12,5".
        return QString::number(Wert.toDouble(), 'g', QLocale::FloatingPointShortest).replace(u'.', u',');
    case Tdatentyp::b: {
        // The first part stands for true, the second for false: "Ja;Nein" writes a true value as
        // "Ja". With a single part, false is written as "False".
        const QStringList Anzeige = Feld.BoolDisplay.split(u';');
        const QString Wahr = Anzeige.value(0, u"True"_s);
        const QString Falsch = Anzeige.size() > 1 ? Anzeige.at(1) : u"False"_s;
        return Wert.toBool() ? Wahr : Falsch;
    }
    default:
        return OhneZeilenumbruch(Wert.toString());
    }
}

// Has two kinds of empty result: an invalid QVariant is the accepted value Null, whereas no value
// at all means that the text does not suit the field.
std::optional<QVariant> AWTextAlsWert(const QString& Text, const TFeldRec& Feld)
{
    const QString t = TextTrimmen(Text);
    if (t.isEmpty())
        return QVariant();
    bool ok = false;
    switch (Feld.Datentyp) {
    case Tdatentyp::i:
    case Tdatentyp::si:
    case Tdatentyp::li: {
        const qlonglong n = t.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        return QVariant(n);
    }
    case Tdatentyp::r:
    case Tdatentyp::dt: {
        // Our own files write a decimal comma; a point is read as well.
        if (t.contains(u',') && t.contains(u'.'))
            return std::nullopt;
        // "12,5" and "12.5" both give 12.5. A text with both signs, such as "1.234,5", was refused
        // above, since replacing the comma would leave two points.
        QString z = t;
        z.replace(u',', u'.');
        const double d = z.toDouble(&ok);
        if (!ok || !std::isfinite(d))
            return std::nullopt;
        return QVariant(d);
    }
    case Tdatentyp::b: {
        const QStringList Anzeige = Feld.BoolDisplay.split(u';');
        if (TextGleich(t, Anzeige.value(0, u"True"_s)))
            return QVariant(true);
        if (TextGleich(t, Anzeige.size() > 1 ? Anzeige.at(1) : u"False"_s))
            return QVariant(false);
        // An unknown word is refused rather than taken for false, so a mistyped entry comes up as
        // an error of the file.
        return std::nullopt;
    }
    case Tdatentyp::s:
    case Tdatentyp::m:
        // Gives the text as written, with its outer blanks; the trimmed copy only decided whether
        // there is a value at all.
        return QVariant(Text);
    default:
        return std::nullopt;
    }
}

QByteArray AWZeilenSchreiben(const TAWKatalog& K)
{
    QStringList Z;
    // The number of works is written for the head of the file. The reader checks that it is a
    // number and then reads works until the lines run out.
    Z << AWSignatur << QString::number(K.Arbeiten.size());
    for (int t = 0; t < AWTabellenAnzahl; ++t) {
        if (t != AW_Arbeiten)
            Z << AWMarke(t);
        Z << QString::number(K.Felder[size_t(t)].size());
        Z << K.Felder[size_t(t)];
    }
    for (const TAWArbeit& a : K.Arbeiten) {
        // The row must hold exactly as many values as the heading has fields, as nothing in the
        // file separates one value's line from the next field's.
        for (const QString& w : a.Werte)
            Z << OhneZeilenumbruch(w);
        for (int t = AW_Zusatz; t < AWTabellenAnzahl; ++t) {
            // The labour items have no list of dependent rows, so table t is kept at place t - 1.
            const QList<QStringList>& Zeilen = a.Zeilen[size_t(t - 1)];
            // Mark and count are written even without rows, because the reader expects both for
            // every work. Two rows of a table with four fields give the mark, "2" and eight lines.
            Z << AWMarke(t) << QString::number(Zeilen.size());
            for (const QStringList& r : Zeilen)
                for (const QString& w : r)
                    Z << OhneZeilenumbruch(w);
        }
    }
    QByteArray Datei;
    for (const QString& z : std::as_const(Z))
        Datei += z.toUtf8() + "\r\n";
    return Datei;
}

QString TAWLesefehler::Meldung() const
{
    return u"Die Arbeitswerte konnten nicht vollständig gelesen werden. Nicht passende Angaben:\r\n"_s
           + Art + u" ("_s + Tabelle + u") "_s + u"\r\n"_s + u"Erwartet: "_s + Erwartet + u"\r\n"_s
           + u"Gefunden: "_s + Gefunden;
}

QByteArray AWTextAlsUtf8(const QByteArray& Datei)
{
    QStringDecoder Utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder does its work when its result is turned into a QString. With auto in place of
    // QString nothing would be decoded yet, and the error check below would come too early.
    const QString Text = Utf8.decode(Datei);
    if (!Utf8.hasError())
        return Datei;
    // One invalid sequence makes the whole file count as code page 1252. An "ü" stored as the
    // single byte FC is such a case; pure ASCII gives the same text either way.
    return report::decodeCodePage(Datei, 1252).toUtf8();
}

std::optional<TAWLesefehler> AWZeilenLesen(const QByteArray& Datei, TAWKatalog& K)
{
    // Emptied at the start and filled as the reading goes on. After an error K holds the headings
    // and works read up to there, so the caller must not take it for a complete catalogue.
    K = TAWKatalog();
    Zeilenleser L(Datei);
    const QString Signatur = L.Naechste().value_or(QString());
    if (!TextGleich(Signatur, AWSignatur))
        return FehlerArbeitswerteDatei(ArtUeberschrift, QString(), AWSignatur, Signatur);
    const QString AnzahlZeile = L.Naechste().value_or(QString());
    if (!Anzahl(AnzahlZeile))
        return FehlerArbeitswerteDatei(ArtAnzahlZeilen, QString(), QString(), AnzahlZeile);
    for (int t = 0; t < AWTabellenAnzahl; ++t)
        if (auto f = KopfLesen(L, K, t))
            return f;

    // Each round takes one whole work: its values, then mark, count and rows of the three
    // dependent tables. An additional empty line at the end begins another work and so ends in an
    // error.
    while (!L.Ende()) {
        TAWArbeit a;
        if (auto f = ZeileLesen(L, K, AW_Arbeiten, a.Werte))
            return f;
        for (int t = AW_Zusatz; t < AWTabellenAnzahl; ++t) {
            const QString Marke = L.Naechste().value_or(QString());
            if (!TextGleich(Marke, AWMarke(t)))
                return FehlerArbeitswerteDatei(ArtTestfeld, QString(), AWMarke(t), Marke);
            const QString ZeilenAnzahl = L.Naechste().value_or(QString());
            const std::optional<int> n = Anzahl(ZeilenAnzahl);
            if (!n)
                return FehlerArbeitswerteDatei(ArtAnzahlZeilen, QString(), QString(), ZeilenAnzahl);
            for (int i = 0; i < *n; ++i) {
                QStringList r;
                if (auto f = ZeileLesen(L, K, t, r))
                    return f;
                a.Zeilen[size_t(t - 1)] << r;
            }
        }
        // Added after its last dependent table, so a work with an error in it does not get into
        // the catalogue.
        K.Arbeiten << a;
    }
    return std::nullopt;
}

// ---- the previous generation's tree notation ----

namespace {

bool BeginntMit(const QString& Text, std::initializer_list<const char16_t*> Anfaenge)
{
    for (const char16_t* a : Anfaenge)
        if (Text.startsWith(QString::fromUtf16(a), Qt::CaseSensitive))
            return true;
    return false;
}

bool IstFrage(const QString& t) { return BeginntMit(t, {u"prüfen:", u"prüfen Fahrrad:"}); }
bool IstZusatz(const QString& t) { return BeginntMit(t, {u"Zusatz:", u"Zusatz Fahrrad:"}); }
bool IstEnthaltenIn(const QString& t) { return BeginntMit(t, {u"enthalten in:"}); }
bool IstVerworfen(const QString& t) { return BeginntMit(t, {u"nicht,wenn:", u"Material:"}); }
// The order of the two marks is not tested; the conversion deals with a closing mark that stands
// before the opening one.
bool MitZeit(const QString& t)
{
    return t.contains(u"[-"_s) && t.contains(u"-]"_s);
}
bool OhneZeit(const QString& t)
{
    // Stricter than the tests above: a mark anywhere in the text and in any case keeps a node from
    // becoming a work, even where no test for a beginning would pick it.
    for (const char16_t* m : {u"[-", u"-]", u"prüfen:", u"prüfen Fahrrad:", u"Zusatz:",
                              u"Zusatz Fahrrad:", u"enthalten in:", u"Material:", u"nicht,wenn:",
                              u"nicht, wenn:"})
        if (t.contains(QString::fromUtf16(m), Qt::CaseInsensitive))
            return false;
    return true;
}

// The text after the first ":".
QString NachDoppelpunkt(const QString& t)
{
    // Without a colon the search gives -1 and the whole text comes back.
    return t.mid(t.indexOf(u':') + 1);
}

// Every node of the tree, parents before their children.
QList<TBaumKnoten*> Knoten(const TTextBaum& Baum)
{
    return Baum.AlleKnoten();
}

// Removes every node the test picks (with what hangs below it).
template <typename Test>
void Entfernen(TTextBaum& Baum, Test t, TAWAltLog* Log = nullptr)
{
    // A removed node takes its children along, and they come after it.
    QList<TBaumKnoten*> Liste = Knoten(Baum);
    QList<TBaumKnoten*> Weg;
    for (TBaumKnoten* k : std::as_const(Liste))
        if (t(k->Text())) {
            // Only the topmost picked node of a branch is listed. Its children are gone once it is
            // removed, and a pointer to one of them would then lead nowhere. This works because
            // parents come before children in the list.
            bool UnterEntferntem = false;
            for (TBaumKnoten* p = k->Eltern(); p; p = p->Eltern())
                if (Weg.contains(p))
                    UnterEntferntem = true;
            if (!UnterEntferntem)
                Weg << k;
        }
    for (TBaumKnoten* k : std::as_const(Weg)) {
        // The text has to be logged before the removal, after which k may no longer be used.
        if (Log)
            Log->Hinweise << u"Aus TV soll gelöscht werden: "_s + k->Text();
        TTextBaum::Entfernen(k);
    }
}

// The catalogue while it is being built: works by text, line numbers per work.
class Aufbau {
public:
    explicit Aufbau(TAWKatalog& K) : K_(K) {}

    qint64 ArbeitId(const QString& Text) const
    {
        const auto it = Ids_.find(Text);
        return it == Ids_.end() ? -1 : it->second;
    }
    // The work of a parent node: its text after the first "]", trimmed, compared exactly.
    qint64 ElternArbeit(const QString& Text) const
    {
        // Handles nodes in the old notation and converted ones alike: "[-30-] Kette spannen" and
        // "Kette spannen" lead to the same work.
        const qsizetype k = Text.indexOf(u']');
        return ArbeitId(TextTrimmen(k >= 0 ? Text.mid(k + 1) : Text));
    }
    void ArbeitNeu(const QString& Text, std::optional<qint64> Sekunden)
    {
        // Numbers start at 1, so -1 from ArbeitId cannot be confused with a work. The text must
        // not be in use yet, or the older work could no longer be found by it.
        const qint64 Id = ++MaxId_;
        TAWArbeit a;
        a.Werte = K_.LeereZeile(AW_Arbeiten);
        K_.WertSetzen(AW_Arbeiten, a.Werte, feld::WSAW_ID, QString::number(Id));
        K_.WertSetzen(AW_Arbeiten, a.Werte, feld::WSAW_Text, Text);
        // Without a time the field stays empty, which is read as Null and differs from a time of
        // 0.
        if (Sekunden)
            K_.WertSetzen(AW_Arbeiten, a.Werte, feld::WSAW_Sekunden, QString::number(*Sekunden));
        Ids_[Text] = Id;
        Index_[Id] = K_.Arbeiten.size();
        K_.Arbeiten << a;
    }
    int ZeileNeu(qint64 Id, int t, const QString& Text, const QString& NichtInBauart = {})
    {
        const QString Praefix = t == AW_Zusatz ? u"WSAWZA_"_s : t == AW_EnthaltenIn ? u"WSAWEI_"_s : u"WSAWFR_"_s;
        // Id must come from ArbeitNeu; for an unknown one at() throws.
        QList<QStringList>& Zeilen = K_.Arbeiten[Index_.at(Id)].Zeilen[size_t(t - 1)];
        // Numbered from 1 for each work and each table separately.
        const int Nr = int(Zeilen.size()) + 1;
        QStringList r = K_.LeereZeile(t);
        K_.WertSetzen(t, r, Praefix + u"ID"_s, QString::number(Id));
        K_.WertSetzen(t, r, Praefix + u"Zeile"_s, QString::number(Nr));
        K_.WertSetzen(t, r, Praefix + u"Text"_s, Text);
        if (!NichtInBauart.isEmpty())
            K_.WertSetzen(t, r, Praefix + u"TextNichtInBauart"_s, NichtInBauart);
        Zeilen << r;
        return Nr;
    }

private:
    // The catalogue belongs to the caller and must outlive this object. Works may be appended
    // through ArbeitNeu alone while it is in use, since Index_ holds their places in the list.
    TAWKatalog& K_;
    std::map<QString, qint64> Ids_;
    std::map<qint64, qsizetype> Index_;
    qint64 MaxId_ = 0;
};

int TextLaenge()
{
    const TFeldRec* f = AWFeld(AW_Arbeiten, feld::WSAW_Text);
    // 80 stands in when the field list has no such field or gives it no length, as cutting to 0
    // would leave every work without a text.
    return f && f->Feldlaenge > 0 ? f->Feldlaenge : 80;
}

} // namespace

// Goes over the tree in passes that build on each other: discard, works without a time, works with
// one, then the dependent entries, which need their parent's work to exist. False means an empty
// tree; entries that could not be converted are found in Log while the result is still true.
bool AWAltenBaumUmwandeln(TTextBaum& Baum, TAWKatalog& K, TAWAltLog& Log)
{
    K = TAWKatalog::MitAllenFeldern();
    if (Baum.Anzahl() == 0)
        return false;
    Aufbau A(K);
    // A work's text is cut to what its field holds, so that node and row keep the same text.
    const int Laenge = TextLaenge();

    // Comes first, so that nothing below a discarded node is turned into a work.
    Entfernen(Baum, IstVerworfen);

    for (TBaumKnoten* k : Knoten(Baum)) {
        const QString Text = TextTrimmen(k->Text()).left(Laenge);
        // A second node with the same text makes no further work; both then stand for the one
        // already there.
        if (!OhneZeit(k->Text()) || A.ArbeitId(Text) >= 0)
            continue;
        k->TextSetzen(Text);
        A.ArbeitNeu(Text, std::nullopt);
    }

    for (TBaumKnoten* k : Knoten(Baum)) {
        const QString Alt = k->Text();
        // Skipped when the text behind the time is a work already, which is why the works without
        // a time have to be entered before this pass.
        if (!MitZeit(Alt) || A.ElternArbeit(Alt) >= 0)
            continue;
        // For "[-30-] Kette spannen (FP:25)" Von is 0 and Bis is 4, which gives the number "30";
        // the text from place 6 on, cut before "(FP:", becomes "Kette spannen" with 1800 seconds.
        const qsizetype Von = Alt.indexOf(u"[-"_s);
        qsizetype Bis = Alt.indexOf(u"-]"_s, Von + 2);
        const QString Zahl = Bis >= 0 ? Alt.mid(Von + 2, Bis - Von - 2) : QString();
        // Reached when the closing mark stands before the opening one. MitZeit has made sure that
        // there is one, so this search succeeds; Zahl stays empty and is logged as an error below.
        if (Bis < 0)
            Bis = Alt.indexOf(u"-]"_s);
        bool ok = false;
        qint64 Minuten = TextTrimmen(Zahl).toLongLong(&ok);
        if (!ok) {
            Log.Fehler << u"Fehler beim Berechnen der Minutenzeit ("_s + Zahl + u") aus: "_s + Alt;
            // The work is entered all the same, with a time of 0, so that its dependent entries
            // still find a parent.
            Minuten = 0;
        }
        QString Text = Alt.mid(Bis + 2);
        // The part from "(FP:" on is dropped from the text, and its price is not carried into the
        // work.
        if (const qsizetype fp = Text.indexOf(u"(FP:"_s); fp >= 0)
            Text.truncate(fp);
        Text = TextTrimmen(Text).left(Laenge);
        while (A.ArbeitId(Text) >= 0)
            Text = Text.left(Laenge - 1) + u'#';
        k->TextSetzen(Text);
        A.ArbeitNeu(Text, Minuten * 60);
    }

    struct Art {
        bool (*Test)(const QString&);
        int Tabelle;
        // Null for the questions: they leave no hints in the log, neither when read nor when
        // removed, and take the first form of the error text below.
        const char16_t* Pruefen;
        const char16_t* Eintrag;
    };
    const Art Arten[] = {
        {IstFrage, AW_Fragen, nullptr, nullptr},
        {IstZusatz, AW_Zusatz, u"Für Zusatzarbeiten. Eintrag prüfen: ", u"  Zusatzarbeit: "},
        {IstEnthaltenIn, AW_EnthaltenIn, u"Für Enthalten-In-Arbeiten. Eintrag prüfen: ", u"  Enthalten in: "},
    };
    for (const Art& a : Arten) {
        // The list is fetched again for each kind, because the removal at the end of the round
        // before has destroyed some of the nodes.
        for (TBaumKnoten* k : Knoten(Baum)) {
            const QString Text = k->Text();
            if (a.Pruefen)
                Log.Hinweise << QString::fromUtf16(a.Pruefen) + Text;
            if (!a.Test(Text))
                continue;
            // A node at the top has the invisible root as its parent, which is no work; it gets -1
            // and is reported with an empty parent text.
            const QString Eltern = k->Eltern() && k->Eltern() != &Baum.Wurzel() ? k->Eltern()->Text() : QString();
            const qint64 Id = k->Eltern() && k->Eltern() != &Baum.Wurzel() ? A.ElternArbeit(Eltern) : -1;
            if (Id <= 0) {
                Log.Fehler << (a.Pruefen ? u"Fehler# beim Ermitteln der Arbeits-ID ("_s
                                         : u"Fehler beim Ermitteln der Arbeits-ID ("_s)
                                  + QString::number(Id) + u") aus: "_s + Eltern;
                // The entry is lost for the catalogue, and its node still leaves the tree with the
                // others of its kind; the error line is what remains of it.
                continue;
            }
            // "Zusatz Fahrrad: Licht prüfen" becomes the row "Licht prüfen" with "Laufrad" as the
            // type it is not meant for; a plain "Zusatz:" has no such limit.
            const bool Fahrrad = Text.startsWith(u"Zusatz Fahrrad:"_s);
            // Additional and contained-in works name works: their texts are compared with
            // work texts, so they are trimmed; a question keeps its text as written.
            const QString Wert = a.Tabelle == AW_Fragen ? NachDoppelpunkt(Text) : TextTrimmen(NachDoppelpunkt(Text));
            const int Nr = A.ZeileNeu(Id, a.Tabelle, Wert,
                                      Fahrrad ? u"Laufrad"_s : QString());
            if (a.Eintrag)
                Log.Hinweise << u"In Tabelle  "_s + AWTabelle(a.Tabelle) + u"  soll eingetragen werden: ID: "_s
                                    + QString::number(Id) + u"  Zeile: "_s + QString::number(Nr)
                                    + QString::fromUtf16(a.Eintrag) + Wert;
        }
        // Waits until all nodes of the kind are read, as the list being walked points at them.
        // After the last round the dependent entries are gone from the tree and live on as rows of
        // their works.
        Entfernen(Baum, a.Test, a.Pruefen ? &Log : nullptr);
    }
    return true;
}

} // namespace korv
