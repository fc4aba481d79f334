#include "database/business/Koopdatei.h"

#include "core/Datum.h"
#include "core/Feiertage.h"
#include "core/TextVergleich.h"
#include "core/Zahlformat.h"
#include "platform/net/TransferGuard.h"
#include "platform/report/CodePage.h"

#include <QBuffer>
#include <QDir>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString Zeitformat = u"yyyyMMdd_hhmmss"_s;

bool FeldHatWert(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return false;
    if (v.typeId() == QMetaType::QString)
        return !v.toString().isEmpty();
    return true;
}

QString FeldText(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (d == std::floor(d) && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
    }
    return v.toString();
}

void Zeile(QStringList& Zeilen, const QString& Schluessel, const QString& Wert)
{
    Zeilen << Schluessel + KoopWertSchreiben(Wert);
}

// EinsatzstelleIndex with the writer's index of the names.
int OrtNummer(TKoopSchreiber& s, const QString& Ort)
{
    const QString Schluessel = Ort.toCaseFolded();
    const auto it = s.OrtNummern.constFind(Schluessel);
    if (it != s.OrtNummern.constEnd())
        return *it;
    // Not in the index: not in the list either (the writer fills both together).
    s.Einsatzstellen << Ort;
    const int n = int(s.Einsatzstellen.size() - 1);
    s.OrtNummern.insert(Schluessel, n);
    return n;
}

} // namespace

QString KoopDateiName(int EigenePartnerNr, int Bereich, const QDateTime& Zeitpunkt)
{
    return u"Partner"_s + QString::number(EigenePartnerNr) + u'_' + QString::number(Bereich) + u'_'
        + Zeitpunkt.toString(Zeitformat);
}

QStringList SendebereicheAusText(const QString& Einstellung)
{
    QStringList Liste;
    for (const QString& Teil : Einstellung.split(u','))
        if (!TextTrimmen(Teil).isEmpty())
            Liste << TextTrimmen(Teil);
    return Liste;
}

bool BereichWirdGesendet(const QString& AuftragsBereiche, const QStringList& Sendebereiche)
{
    for (const QString& Teil : AuftragsBereiche.split(u',', Qt::SkipEmptyParts))
        for (const QString& s : Sendebereiche)
            if (TextGleich(Teil, s))
                return true;
    return false;
}

int EinsatzstelleIndex(QStringList& Einsatzstellen, const QString& Ort)
{
    if (Ort.isEmpty())
        return -1;
    for (int i = 0; i < Einsatzstellen.size(); ++i)
        if (Einsatzstellen[i].compare(Ort, Qt::CaseInsensitive) == 0)
            return i;
    Einsatzstellen << Ort;
    return int(Einsatzstellen.size() - 1);
}

void FeldZeileHinzufuegen(QStringList& Zeilen, const QString& Schluessel, const QVariant& Feld,
                          const QVariant& Auslassen)
{
    if (!FeldHatWert(Feld))
        return;
    const QString Text = FeldText(Feld);
    if (FeldHatWert(Auslassen) && Text == FeldText(Auslassen))
        return;
    Zeile(Zeilen, Schluessel, Text);
}

QString KoopWertSchreiben(const QString& Wert)
{
    QString Aus;
    Aus.reserve(Wert.size());
    for (qsizetype i = 0; i < Wert.size(); ++i) {
        const QChar c = Wert[i];
        unsigned char Byte = 0;
        if (c == u'\\')
            Aus += u"\\\\"_s;
        else if (c == u'\r')
            Aus += u"\\r"_s;
        else if (c == u'\n')
            Aus += u"\\n"_s;
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F || !report::toCp1252(c, Byte)) {
            // Whole code points, so that a character beyond the first plane comes back whole.
            char32_t Punkt = c.unicode();
            if (c.isHighSurrogate() && i + 1 < Wert.size() && Wert[i + 1].isLowSurrogate()) {
                Punkt = QChar::surrogateToUcs4(c, Wert[i + 1]);
                ++i;
            }
            Aus += u"\\x{"_s + QString::number(quint32(Punkt), 16) + u'}';
        } else {
            Aus += c;
        }
    }
    return Aus;
}

namespace {

// KoopWertLesen over a part of a line: the reader takes each value as a view into its file's text
// and makes a text of it only here, once.
QString WertLesen(QStringView Wert)
{
    if (!Wert.contains(u'\\'))
        return Wert.toString();
    QString Aus;
    Aus.reserve(Wert.size());
    for (qsizetype i = 0; i < Wert.size(); ++i) {
        const QChar c = Wert[i];
        if (c != u'\\' || i + 1 >= Wert.size()) {
            Aus += c;
            continue;
        }
        const QChar n = Wert[i + 1];
        if (n == u'\\' || n == u'r' || n == u'n') {
            Aus += n == u'\\' ? u'\\' : (n == u'r' ? u'\r' : u'\n');
            ++i;
            continue;
        }
        if (n == u'x' && i + 2 < Wert.size() && Wert[i + 2] == u'{') {
            const qsizetype Ende = Wert.indexOf(u'}', i + 3);
            bool ok = false;
            const uint Punkt = Ende > i + 3 && Ende - i <= 11 ? Wert.sliced(i + 3, Ende - i - 3).toUInt(&ok, 16) : 0;
            if (ok && Punkt <= 0x10FFFF && !(Punkt >= 0xD800 && Punkt <= 0xDFFF)) {
                Aus += QString::fromUcs4(reinterpret_cast<const char32_t*>(&Punkt), 1);
                i = Ende;
                continue;
            }
        }
        Aus += c;
    }
    return Aus;
}

// "SD=" as the writer writes it: ASCII digits, perhaps a leading "-", one decimal separator
// between digits. Read without Qt's number reading, which cost a sixth of reading a whole file;
// nothing when the text has another form, and the general reading decides.
std::optional<double> EinfacheZahl(QStringView t)
{
    char Puffer[64];
    if (t.isEmpty() || t.size() >= qsizetype(sizeof Puffer))
        return std::nullopt;
    qsizetype i = 0;
    std::size_t n = 0;
    if (t[0] == u'-')
        Puffer[n++] = '-', ++i;
    bool Ziffer = false, Trenner = false, ZifferNachTrenner = false;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9') {
            Puffer[n++] = char(c);
            (Trenner ? ZifferNachTrenner : Ziffer) = true;
        } else if ((c == u',' || c == u'.') && Ziffer && !Trenner) {
            Puffer[n++] = '.';
            Trenner = true;
        } else {
            return std::nullopt;
        }
    }
    if (!Ziffer || (Trenner && !ZifferNachTrenner))
        return std::nullopt;
    double d = 0;
    const auto [Ende, Fehler] = std::from_chars(Puffer, Puffer + n, d);
    if (Fehler != std::errc() || Ende != Puffer + n)
        return std::nullopt;
    return d;
}

std::optional<double> StartLesen(QStringView Text)
{
    const QStringView t = TextTrimmenAnsicht(Text);
    if (const auto d = EinfacheZahl(t))
        return d;
    if (t.isEmpty() || t.count(u',') + t.count(u'.') > 1)
        return std::nullopt;
    QVarLengthArray<char16_t, 32> Punkt;
    Punkt.reserve(t.size());
    for (const QChar c : t) {
        if (!c.isDigit() && c != u',' && c != u'.' && c != u'-' && c != u'+')
            return std::nullopt;
        Punkt.append(c == u',' ? u'.' : c.unicode());
    }
    bool ok = false;
    const double d = QLocale::c().toDouble(QStringView(Punkt.constData(), Punkt.size()), &ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

} // namespace

QString KoopWertLesen(const QString& Wert)
{
    if (!Wert.contains(u'\\'))
        return Wert;
    return WertLesen(Wert);
}

QString KoopStartText(int Tag, const QString& Zeit)
{
    double Wert = Tag;
    QString Aus;
    try {
        if (!ZeitTextAufDatum(Tag, Zeit, 0, Wert, Aus))
            Wert = Tag;
    } catch (...) {
        // An hour or minute out of range is no valid time either.
        Wert = Tag;
    }
    QString Text = QString::number(Wert, 'g', 15);
    Text.replace(u'.', u',');
    return Text;
}

std::optional<double> KoopStartLesen(const QString& Text)
{
    return StartLesen(Text);
}

bool AuftragZeilenHinzufuegen(TKoopSchreiber& s, const TKoopAuftrag& a)
{
    if (!BereichWirdGesendet(FeldText(a.Bereich), s.Sendebereiche))
        return false;
    QStringList& z = s.Auftragszeilen;
    z << u"[Auftrag]"_s;
    int Bereich = -1;
    for (int i = 0; i < s.Sendebereiche.size(); ++i)
        if (TextGleich(FeldText(a.Bereich), s.Sendebereiche[i])) {
            Bereich = i;
            break;
        }
    z << u"B="_s + QString::number(Bereich);
    if (!FeldHatWert(a.StartDatumZahl))
        return true;
    const int StartTag = a.StartDatumZahl.toInt();
    z << u"SD="_s + KoopStartText(StartTag, FeldText(a.StartZeit));
    FeldZeileHinzufuegen(z, u"SZ="_s, a.StartZeit);
    if (s.Schalter.Verfuegbarkeit)
        Zeile(z, u"V="_s, a.Verfuegbar);
    if (s.Schalter.Name)
        Zeile(z, u"N="_s, FeldText(a.KundeName));
    if (s.Schalter.Kontakt)
        Zeile(z, u"K="_s,
              TextTrimmen(QStringList{FeldText(a.Festnetz), FeldText(a.Mobil), FeldText(a.FestnetzJob),
                                      FeldText(a.MobilJob)}
                              .join(u"  "_s)));
    if (s.Schalter.Bemerkung)
        Zeile(z, u"I="_s, FeldText(a.Info));
    if (FeldHatWert(a.StartOrt))
        z << u"SO="_s + QString::number(OrtNummer(s, FeldText(a.StartOrt)));
    if (FeldHatWert(a.ZielDatumZahl) && a.ZielDatumZahl.toInt() != StartTag)
        z << u"ZD="_s + QString::number(a.ZielDatumZahl.toInt());
    if (FeldHatWert(a.ZielOrt))
        z << u"ZO="_s + QString::number(OrtNummer(s, FeldText(a.ZielOrt)));
    Zeile(z, u"OK="_s, a.Objekte);
    Zeile(z, u"OKD="_s, a.ObjekteDetails);
    FeldZeileHinzufuegen(z, u"P="_s, a.Partner);
    FeldZeileHinzufuegen(z, u"PA="_s, a.PartnerAusfuehrung);
    FeldZeileHinzufuegen(z, u"TT="_s, a.TourTyp);
    FeldZeileHinzufuegen(z, u"Z="_s, a.Zustand);
    return true;
}

QStringList KoopDateiZeilen(const TKoopSchreiber& s, const QDateTime& Zeitpunkt)
{
    QStringList z;
    z.reserve(s.Sendebereiche.size() + s.Einsatzstellen.size() + s.Auftragszeilen.size() + 5);
    z << u"[Kopf]"_s;
    Zeile(z, u"P="_s, s.Kuerzel);
    z << u"Z="_s + Zeitpunkt.toString(Zeitformat);
    for (int i = 0; i < s.Sendebereiche.size(); ++i)
        Zeile(z, u"B"_s + QString::number(i) + u'=', s.Sendebereiche[i]);
    z << u"[Einsatzstellen]"_s;
    for (int i = 0; i < s.Einsatzstellen.size(); ++i)
        Zeile(z, QString::number(i) + u'=', s.Einsatzstellen[i]);
    z += s.Auftragszeilen;
    return z;
}

QByteArray KoopDateiBytes(const QStringList& Zeilen)
{
    QString Text;
    qsizetype Laenge = 0;
    for (const QString& z : Zeilen)
        Laenge += z.size() + 2;
    Text.reserve(Laenge);
    for (const QString& z : Zeilen) {
        Text += z;
        Text += u"\r\n"_s;
    }
    QByteArray Bytes;
    if (!report::encodeCodePage(Text, 1252, Bytes)) {
        // Only a caller that bypassed the escaping gets here: keep every character 1252 holds.
        QString Sicher;
        for (const QString& z : Zeilen)
            Sicher += KoopWertSchreiben(z) + u"\r\n"_s;
        report::encodeCodePage(Sicher, 1252, Bytes);
    }
    return Bytes;
}

TKoopDateiErgebnis DateiErstellen_Tourdaten(const TKoopSchreiber& Schreiber, const QString& Ordner,
                                            int EigenePartnerNr, int Bereich, const QDateTime& Zeitpunkt,
                                            const QString& ProgrammOrdner)
{
    TKoopDateiErgebnis e;
    if (Ordner.isEmpty() || !QFileInfo(Ordner).isDir()) {
        e.Meldung = u"Der Ordner existiert nicht.  "_s + Ordner + u" Der Wert wird in der Ini-Datei Korvantis.ini im Ordner "_s
            + ProgrammOrdner + u" festgelegt."_s;
        return e;
    }
    e.Datei = QDir(Ordner).filePath(KoopDateiName(EigenePartnerNr, Bereich, Zeitpunkt));
    QSaveFile f(e.Datei);
    if (!f.open(QIODevice::WriteOnly) || f.write(KoopDateiBytes(KoopDateiZeilen(Schreiber, Zeitpunkt))) < 0
        || !f.commit()) {
        e.Meldung = u"Die Datei "_s + e.Datei + u" konnte nicht geschrieben werden ("_s + f.errorString() + u")."_s;
        return e;
    }
    e.Geschrieben = true;
    e.Meldung = u"Partnerdatei erzeugt."_s + Zeitpunkt.toString(u"dd.MM.yyyy hh:mm:ss"_s);
    return e;
}

// ---------------------------------------------------------------------------------------------
// Reader

const std::array<QString, KoopSpaltenAnzahl>& KoopSpaltenTitel()
{
    static const std::array<QString, KoopSpaltenAnzahl> Titel = {
        u"Feiertag"_s, u"Wochentag"_s, u"Datum Start"_s, u"Zeit Start"_s, u"Bereich"_s, u"Ort Start"_s,
        u"Datum Ziel"_s, u"Ort Ziel"_s, u"Objekte"_s, u"Name"_s, u"Telefon"_s, u"Info"_s, u"Verfuegbar"_s,
        u"Typ"_s, u"Zustand"_s, u"Partner"_s, u"Datei Zeitpunkt"_s, u"Herkunft"_s, u"Start Datum Zahl"_s,
        u"Objekte Details"_s};
    return Titel;
}

bool TKoopZeile::Leer() const
{
    for (const QString& z : Zellen)
        if (!z.isEmpty())
            return false;
    return true;
}

bool KopfPruefen(const QString& ErsteZeile)
{
    return !TextGleich(ErsteZeile, u"[Kopf]"_s);
}

std::optional<int> PartnerNummerAusName(const QString& Name, QString& Meldung)
{
    Meldung.clear();
    const qsizetype Strich = Name.indexOf(u'_');
    const QString Teil = Name.mid(7, Strich < 0 ? -1 : Strich - 7);
    bool ok = !Teil.isEmpty();
    for (const QChar c : Teil)
        ok = ok && c >= u'0' && c <= u'9';
    const int Nr = ok && Teil.size() <= 9 ? Teil.toInt(&ok) : 0;
    if (ok && Teil.size() <= 9)
        return Nr;
    qsizetype n = 0;
    while (n < Teil.size() && n < 9 && Teil[n] >= u'0' && Teil[n] <= u'9')
        ++n;
    Meldung = u"Nr ("_s + Teil + u") nicht dekodierbar ("_s + QString::number(n ? Teil.left(n).toInt() : 0) + u')';
    return std::nullopt;
}

QStringList PartnerdateienImOrdner(const QString& Ordner)
{
    return QDir(Ordner).entryList({u"Partner*"_s}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

namespace {

enum class Ziel { Keine, SD, SZ, B, SO, ZD, ZO, OK, OKD, N, K, I, V, TT, Z, P };

struct TSchluessel {
    QStringView Text;
    Ziel Art;
};

// Longer keys first where one begins like another ("OKD=" is no "OK=" line, but "SO=" and "SZ="
// are tested before "S…" keys of other lengths anyway).
constexpr TSchluessel AuftragsSchluessel[] = {
    {u"SD=", Ziel::SD}, {u"SZ=", Ziel::SZ}, {u"B=", Ziel::B},   {u"SO=", Ziel::SO}, {u"ZD=", Ziel::ZD},
    {u"ZO=", Ziel::ZO}, {u"OKD=", Ziel::OKD}, {u"OK=", Ziel::OK}, {u"N=", Ziel::N},   {u"K=", Ziel::K},
    {u"I=", Ziel::I},   {u"V=", Ziel::V},   {u"TT=", Ziel::TT}, {u"Z=", Ziel::Z},   {u"P=", Ziel::P},
};

// A section or marker line: trimmed and without case, as TextGleich compares.
bool IstZeile(QStringView Zeile, QStringView Marke)
{
    const QStringView t = TextTrimmenAnsicht(Zeile);
    return t.size() == Marke.size() && t.compare(Marke, Qt::CaseInsensitive) == 0;
}

// The entries "number=text" of a list by their number (trimmed, without case), their texts read
// once; the last entry of a number wins, so a file's "B=" finds its own head's entry after those
// of earlier files. Every order looks up three numbers: those written as the writer writes them
// ("0", "17") are found without making a text of the number.
class TNummernIndex {
public:
    void Setzen(QStringView Eintrag)
    {
        const qsizetype g = Eintrag.indexOf(u'=');
        if (g < 0)
            return;
        const QStringView Nummer = TextTrimmenAnsicht(Eintrag.first(g));
        QString Wert = WertLesen(Eintrag.sliced(g + 1));
        if (const auto n = Zahl(Nummer))
            Zahlen_.insert(*n, std::move(Wert));
        else
            Texte_.insert(Nummer.toString().toCaseFolded(), std::move(Wert));
    }

    QString Wert(QStringView Nummer) const
    {
        const QStringView t = TextTrimmenAnsicht(Nummer);
        if (const auto n = Zahl(t))
            return Zahlen_.value(*n);
        return Texte_.value(t.toString().toCaseFolded());
    }

private:
    // Digits without a leading zero, short enough for an int: the same text is the same number.
    static std::optional<int> Zahl(QStringView t)
    {
        if (t.isEmpty() || t.size() > 9 || (t.size() > 1 && t[0] == u'0'))
            return std::nullopt;
        int n = 0;
        for (const QChar c : t) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
            n = n * 10 + (c.unicode() - u'0');
        }
        return n;
    }

    QHash<int, QString> Zahlen_;
    QHash<QString, QString> Texte_;
};

QString DatumText(int Tag)
{
    return TagNummerZuDatum(Tag).toString(u"dd.MM.yyyy"_s);
}

// The texts of a day, each made once per file: a partner's thousands of orders fall on a few
// hundred days, and the grid's rows share the texts.
class TTage {
public:
    struct TTexte {
        QString Datum, Feiertag, Wochentag;
        bool MitFeiertag = false;
    };

    const TTexte& Start(int Tag)
    {
        TTexte& t = Eintrag(Tag);
        if (!t.MitFeiertag) {
            t.Feiertag = FeiertagName(true, Tag);
            t.Wochentag = WochentagText(false, Tag);
            t.MitFeiertag = true;
        }
        return t;
    }
    const QString& Datum(int Tag) { return Eintrag(Tag).Datum; }

private:
    TTexte& Eintrag(int Tag)
    {
        auto it = Tage_.find(Tag);
        if (it == Tage_.end())
            it = Tage_.insert(Tag, TTexte{DatumText(Tag), {}, {}, false});
        return *it;
    }

    QHash<int, TTexte> Tage_;
};

// The lines of a file's text as views into it, each without its CR; a last empty line (after the
// final line break) is none.
class TZeilen {
public:
    explicit TZeilen(QStringView Text)
        : Text_(Text)
    {
    }

    bool Naechste(QStringView& Zeile)
    {
        if (Pos_ >= Text_.size())
            return false;
        qsizetype Ende = Text_.indexOf(u'\n', Pos_);
        if (Ende < 0)
            Ende = Text_.size();
        Zeile = Text_.sliced(Pos_, Ende - Pos_);
        if (Zeile.endsWith(u'\r'))
            Zeile.chop(1);
        Pos_ = Ende + 1;
        return true;
    }

private:
    QStringView Text_;
    qsizetype Pos_ = 0;
};

// The lines of a partner file read from its device block by block, each block's whole lines decoded
// at once: what reading takes beyond the rows is one block and the longest line, whatever the size
// of the file. A line is a view that holds until the next line is asked for.
class TDateiZeilen {
public:
    TDateiZeilen(QIODevice& Datei, qsizetype Block)
        : Datei_(Datei)
        , Block_(std::max<qsizetype>(Block, 1))
        , Decoder_(1252)
        , Zeilen_(Text_)
    {
    }

    bool Naechste(QStringView& Zeile)
    {
        while (!Zeilen_.Naechste(Zeile))
            if (!Nachladen())
                return false;
        return true;
    }

private:
    // Reads until the bytes hold a line end (or the file ends) and decodes the whole lines; the
    // bytes of an unfinished line stay for the next block.
    bool Nachladen()
    {
        if (Ende_ && Rest_.isEmpty())
            return false;
        qsizetype Schluss = Rest_.lastIndexOf('\n');
        while (Schluss < 0 && !Ende_) {
            const qsizetype Vorher = Rest_.size();
            Rest_.resize(Vorher + Block_);
            const qint64 n = Datei_.read(Rest_.data() + Vorher, Block_);
            Rest_.resize(Vorher + qsizetype(std::max<qint64>(n, 0)));
            if (n <= 0) {
                Ende_ = true;
                break;
            }
            // Only the new bytes are searched: those before hold no line end.
            const qsizetype Neu = QByteArrayView(Rest_).sliced(Vorher).lastIndexOf('\n');
            if (Neu >= 0)
                Schluss = Vorher + Neu;
        }
        const qsizetype Ganz = Schluss < 0 ? Rest_.size() : Schluss + 1;
        Decoder_.decode(QByteArray::fromRawData(Rest_.constData(), Ganz), Text_);
        Rest_.remove(0, Ganz);
        Zeilen_ = TZeilen(Text_);
        return true;
    }

    QIODevice& Datei_;
    const qsizetype Block_;
    report::CodePageDecoder Decoder_;
    QByteArray Rest_;
    QString Text_;
    TZeilen Zeilen_;
    bool Ende_ = false;
};

// Whether the first line of the bytes is "[Kopf]" (the bytes hold at least that line, or all the
// file has when it is shorter).
bool KopfZeile(const QByteArray& Anfang)
{
    const qsizetype Ende = Anfang.indexOf('\n');
    QString Zeile;
    report::CodePageDecoder(1252).decode(Ende < 0 ? Anfang : Anfang.first(Ende), Zeile);
    return !KopfPruefen(Zeile);
}

// Texts that repeat from order to order (start day and time, objects, availability of the start
// day, type, state, partner): one text per file for all the rows that show it, instead of a text of
// its own in every row. The keys are the values as written; each key views the raw text its entry
// keeps (shared with the read text where the value holds no escape), since the lines it was found
// in are gone once the next block of the file is read.
class TGleicheTexte {
public:
    QString Text(QStringView Wert)
    {
        const auto it = Texte_.constFind(Wert);
        if (it != Texte_.constEnd())
            return it->Text;
        TEintrag e;
        e.Roh = Wert.toString();
        e.Text = Wert.contains(u'\\') ? WertLesen(Wert) : e.Roh;
        // The key views the entry's own buffer, which moving the entry into the table keeps.
        const QStringView Schluessel(e.Roh);
        return Texte_.insert(Schluessel, std::move(e))->Text;
    }

private:
    struct TEintrag {
        QString Roh, Text;
    };
    QHash<QStringView, TEintrag> Texte_;
};

// The number of order markers in a file's bytes, for the rows to reserve.
qsizetype AuftragsMarken(QByteArrayView Bytes)
{
    constexpr std::string_view Marke = "[Auftrag]";
    const std::string_view b(Bytes.constData(), std::size_t(Bytes.size()));
    qsizetype n = 0;
    for (std::size_t p = b.find(Marke); p != std::string_view::npos; p = b.find(Marke, p + Marke.size()))
        ++n;
    return n;
}

// The rows a file can fill at most, from its order markers; each block counts one more, for a
// marker cut by the block's end. An order that fills a row takes at least
// "[Auftrag]\nN=x\n": a file of bare markers (they share one empty row) counts no more than that.
qsizetype ZeilenHoechstens(const QString& Pfad, QByteArray& Block)
{
    QFile f(Pfad);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return 1;
    qsizetype Marken = 1, Bytes = 0;
    for (qint64 n = 0; (n = f.read(Block.data(), Block.size())) > 0;) {
        Marken += AuftragsMarken(QByteArrayView(Block.constData(), n)) + 1;
        Bytes += n;
    }
    return std::min(Marken, Bytes / 14 + 1);
}

// Takes a row for the file as the grid does: a new one unless the last row is still empty.
TKoopZeile& ZeileNehmen(QList<TKoopZeile>& Zeilen, const QString& Zeitpunkt, const QString& Herkunft)
{
    if (Zeilen.isEmpty() || !Zeilen.last().Leer())
        Zeilen.emplaceBack();
    TKoopZeile& z = Zeilen.last();
    z[KoopSpalte::DateiZeitpunkt] = Zeitpunkt;
    z[KoopSpalte::Herkunft] = Herkunft;
    return z;
}

} // namespace

bool PartnerdateiLesen(QIODevice& Datei, QStringList& Bereiche, QList<TKoopZeile>& Zeilen, QString& Fehler,
                       qsizetype Block)
{
    Fehler.clear();
    // Lines and values are views into the current block's text until a value goes into a cell.
    TDateiZeilen z(Datei, Block);
    QStringView Zeile;
    if (!z.Naechste(Zeile) || KopfPruefen(Zeile.toString()))
        return false;
    QString Zeitpunkt, Herkunft;
    bool Weiter = false;
    while ((Weiter = z.Naechste(Zeile))) {
        const QStringView t = TextTrimmenAnsicht(Zeile);
        if (IstZeile(t, u"[Einsatzstellen]"))
            break;
        // The key is found on the trimmed line; the value is taken as written after its "=".
        if (t.startsWith(u"Z=", Qt::CaseInsensitive))
            Zeitpunkt = WertLesen(Zeile.sliced(Zeile.indexOf(u'=') + 1));
        else if (t.startsWith(u"P=", Qt::CaseInsensitive))
            Herkunft = WertLesen(Zeile.sliced(Zeile.indexOf(u'=') + 1));
        else if (t.size() > 2 && (t[0] == u'B' || t[0] == u'b') && t[1].isDigit()) {
            qsizetype k = 1;
            while (k < t.size() && t[k].isDigit())
                ++k;
            qsizetype Vorn = 0;
            while (Vorn < Zeile.size() && Zeile[Vorn].unicode() <= 0x20)
                ++Vorn;
            if (k < t.size() && t[k] == u'=')
                Bereiche << Zeile.sliced(Vorn + 1).toString();
        }
    }
    TNummernIndex Orte;
    bool Auftrag = false;
    while (Weiter && z.Naechste(Zeile)) {
        if ((Auftrag = IstZeile(Zeile, u"[Auftrag]")))
            break;
        if (Zeile.contains(u'='))
            Orte.Setzen(Zeile);
    }
    TNummernIndex BereichIndex;
    for (const QString& b : std::as_const(Bereiche))
        BereichIndex.Setzen(b);
    TTage Tage;
    TGleicheTexte Gleiche;
    TKoopZeile* r = &ZeileNehmen(Zeilen, Zeitpunkt, Herkunft);
    if (Auftrag)
        r = &ZeileNehmen(Zeilen, Zeitpunkt, Herkunft);
    while (Auftrag && z.Naechste(Zeile)) {
        if (IstZeile(Zeile, u"[Auftrag]")) {
            r = &ZeileNehmen(Zeilen, Zeitpunkt, Herkunft);
            continue;
        }
        for (const TSchluessel& s : AuftragsSchluessel) {
            if (!Zeile.startsWith(s.Text, Qt::CaseInsensitive))
                continue;
            const QStringView Wert = Zeile.sliced(s.Text.size());
            TKoopZeile& c = *r;
            switch (s.Art) {
            case Ziel::SD: {
                const auto Start = StartLesen(Wert);
                if (!Start || std::fabs(*Start) > 3e6) {
                    // The orders before stay; this one, cut off before its start, does not.
                    Fehler = u"'"_s + Wert.toString() + u"' ist kein gültiger Gleitkommawert"_s;
                    Zeilen.removeLast();
                    return true;
                }
                const TTage::TTexte& t = Tage.Start(int(std::floor(*Start)));
                c[KoopSpalte::StartDatumZahl] = Gleiche.Text(TextTrimmenAnsicht(Wert));
                c[KoopSpalte::DatumStart] = t.Datum;
                c[KoopSpalte::Feiertag] = t.Feiertag;
                c[KoopSpalte::Wochentag] = t.Wochentag;
                break;
            }
            case Ziel::B: c[KoopSpalte::Bereich] = BereichIndex.Wert(Wert); break;
            case Ziel::SO: c[KoopSpalte::OrtStart] = Orte.Wert(Wert); break;
            case Ziel::ZO: c[KoopSpalte::OrtZiel] = Orte.Wert(Wert); break;
            case Ziel::ZD: {
                bool ok = false;
                const int Tag = TextTrimmenAnsicht(Wert).toInt(&ok);
                if (ok && Tag >= -3000000 && Tag <= 3000000)
                    c[KoopSpalte::DatumZiel] = Tage.Datum(Tag);
                break;
            }
            case Ziel::SZ: c[KoopSpalte::ZeitStart] = Gleiche.Text(Wert); break;
            case Ziel::OK: c[KoopSpalte::Objekte] = Gleiche.Text(Wert); break;
            case Ziel::OKD: c[KoopSpalte::ObjekteDetails] = Gleiche.Text(Wert); break;
            case Ziel::N: c[KoopSpalte::Name] = WertLesen(Wert); break;
            case Ziel::K: c[KoopSpalte::Telefon] = WertLesen(Wert); break;
            case Ziel::I: c[KoopSpalte::Info] = WertLesen(Wert); break;
            case Ziel::V: c[KoopSpalte::Verfuegbar] = Gleiche.Text(Wert); break;
            case Ziel::TT: c[KoopSpalte::Typ] = Gleiche.Text(Wert); break;
            case Ziel::Z: c[KoopSpalte::Zustand] = Gleiche.Text(Wert); break;
            case Ziel::P: c[KoopSpalte::Partner] = Gleiche.Text(Wert); break;
            case Ziel::Keine: break;
            }
            break;
        }
    }
    return true;
}

bool PartnerdateiLesen(const QByteArray& Bytes, QStringList& Bereiche, QList<TKoopZeile>& Zeilen, QString& Fehler,
                       qsizetype Block)
{
    QBuffer Puffer;
    Puffer.setData(Bytes);
    Puffer.open(QIODevice::ReadOnly);
    return PartnerdateiLesen(Puffer, Bereiche, Zeilen, Fehler, Block);
}

namespace {

QString DoppeltFrage(bool Eigene, const QString& Nummer, const QString& Ordner)
{
    const QString n = u"\r\n"_s;
    const QString Anfang = Eigene
        ? u"Es sind mehrere Dateien mit Ihren Mietauftrags-Daten im Ordner "_s + Ordner + u" vorhanden. "_s
            + u"Da in diesen Dateien unterschiedlich gefilterte Daten vorhanden sein können, "_s
            + u"ist kein eindeutiges Ergebnis zu ermitteln."_s + n + n
            + u"Möglicherweise haben Sie (\"Globale Einstellungen\") bei MEHREREN der vier "_s
            + u"Kooperationsbereiche eingestellt, dass Ihre Daten vom Server geholt werden sollen."_s + n
            + u"Ändern Sie bitte diese Einstellungen und starten den Download dann erneut."_s
        : u"Mehrere Dateien des Partners "_s + Nummer + u" sind im Ordner "_s + Ordner + u" vorhanden. "_s
            + u"Da in diesen Dateien unterschiedlich gefilterte Daten vorhanden sein können, "_s
            + u"ist für diesen Partner deshalb kein eindeutiges Ergebnis zu ermitteln."_s + n + n
            + u"Möglicherweise sendet der Partner (eingestellt in \"Globale Einstellungen\") "_s
            + u"in MEHREREN der vier Kooperationsbereiche seine Daten."_s + n
            + u"Und Sie holen diese Daten aus den Speicherorten dieser Kooperationsbereiche "_s
            + u"(also von Ordnern auf einem Server) ab."_s + n + n
            + u"Stimmen Sie die Einstellungen mit dem Partner ab und starten den Download dann erneut."_s;
    return Anfang + n + n + u"Soll der Ordner "_s + Ordner + u" jetzt erst einmal geleert werden?"_s;
}

} // namespace

TKoopLesung PartnerdateienEinlesen(const QString& Ordner, int EigenePartnerNr, qint64 HoechstBytes)
{
    TKoopLesung l;
    QString OrdnerText = QDir::cleanPath(Ordner);
    const QStringList Namen = PartnerdateienImOrdner(Ordner);
    const auto ZuGross = [&](const QFile& f) { return HoechstBytes > 0 && f.size() > HoechstBytes; };
    // The rows of the whole folder go into one block of memory taken at once, instead of moving
    // tens of thousands of rows into a larger block again and again while the files are read. The
    // files are counted in small blocks first (those beyond the size limit are not read at all).
    qsizetype Auftraege = 0;
    QByteArray Block(KoopLeseBlock, Qt::Uninitialized);
    for (const QString& Name : Namen)
        if (!ZuGross(QFile(QDir(Ordner).filePath(Name))))
            Auftraege += ZeilenHoechstens(QDir(Ordner).filePath(Name), Block);
    l.Zeilen.reserve(Auftraege);
    QSet<int> Gelesen;
    QStringList Bereiche;
    for (const QString& Name : Namen) {
        QFile f(QDir(Ordner).filePath(Name));
        // A file is known by its first line: what is no partner file is never read further.
        if (!f.open(QIODevice::ReadOnly) || !KopfZeile(f.peek(KoopKopfPruefBytes))) {
            l.Meldungen << u"Nicht identifizierbare Datei: "_s + Name + u" im Ordner "_s + OrdnerText;
            continue;
        }
        QString Meldung;
        const auto Nr = PartnerNummerAusName(Name, Meldung);
        if (!Nr) {
            l.Meldungen << Meldung;
            continue;
        }
        if (ZuGross(f)) {
            l.Meldungen << u"Die Datei "_s + Name + u" im Ordner "_s + OrdnerText
                    + u" wurde nicht gelesen: sie ist größer als erlaubt (höchstens "_s + net::sizeText(HoechstBytes)
                    + u")."_s;
            continue;
        }
        const QString NrText = QString::number(*Nr);
        if (Gelesen.contains(*Nr)) {
            const bool Eigene = *Nr == EigenePartnerNr;
            l.Doppelte << TKoopDoppelt{NrText, Eigene, DoppeltFrage(Eigene, NrText, OrdnerText)};
            continue;
        }
        Gelesen.insert(*Nr);
        l.Dateien << Name;
        // A value that is no number ends the file's reading: the orders before it stay.
        QString Fehler;
        PartnerdateiLesen(f, Bereiche, l.Zeilen, Fehler);
        if (!Fehler.isEmpty())
            l.Meldungen << Fehler + u" (Datei "_s + Name + u" im Ordner "_s + OrdnerText + u")"_s;
    }
    return l;
}

int PartnerdateienLoeschen(const QString& Ordner)
{
    int n = 0;
    for (const QString& Name : PartnerdateienImOrdner(Ordner))
        n += QFile::remove(QDir(Ordner).filePath(Name)) ? 1 : 0;
    return n;
}

QString PartnerdateienGeloeschtText(int Anzahl)
{
    return u"Es wurden "_s + QString::number(Anzahl) + u" Dateien gelöscht"_s;
}

} // namespace korv
