#include "database/business/Koopdatei.h"

#include "core/Datum.h"
#include "core/Feiertage.h"
#include "core/TextVergleich.h"
#include "core/Zahlformat.h"
#include "platform/report/CodePage.h"

#include <QDir>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>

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

QString KoopWertLesen(const QString& Wert)
{
    if (!Wert.contains(u'\\'))
        return Wert;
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
            const uint Punkt = Ende > i + 3 && Ende - i <= 11 ? Wert.mid(i + 3, Ende - i - 3).toUInt(&ok, 16) : 0;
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
    QString t = TextTrimmen(Text);
    if (t.isEmpty() || t.count(u',') + t.count(u'.') > 1)
        return std::nullopt;
    for (const QChar c : t)
        if (!c.isDigit() && c != u',' && c != u'.' && c != u'-' && c != u'+')
            return std::nullopt;
    t.replace(u',', u'.');
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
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
    QString Text;
    Ziel Art;
};

// Longer keys first where one begins like another ("OKD=" is no "OK=" line, but "SO=" and "SZ="
// are tested before "S…" keys of other lengths anyway).
const TSchluessel AuftragsSchluessel[] = {
    {u"SD="_s, Ziel::SD}, {u"SZ="_s, Ziel::SZ}, {u"B="_s, Ziel::B},   {u"SO="_s, Ziel::SO},
    {u"ZD="_s, Ziel::ZD}, {u"ZO="_s, Ziel::ZO}, {u"OKD="_s, Ziel::OKD}, {u"OK="_s, Ziel::OK},
    {u"N="_s, Ziel::N},   {u"K="_s, Ziel::K},   {u"I="_s, Ziel::I},   {u"V="_s, Ziel::V},
    {u"TT="_s, Ziel::TT}, {u"Z="_s, Ziel::Z},   {u"P="_s, Ziel::P},
};

// The entries "number=text" of a list by their number (trimmed, without case); the last entry of
// a number wins, so a file's "B=" finds its own head's entry after those of earlier files.
QHash<QString, QString> NachNummer(const QStringList& Liste)
{
    QHash<QString, QString> h;
    h.reserve(Liste.size());
    for (const QString& e : Liste) {
        const qsizetype g = e.indexOf(u'=');
        if (g >= 0)
            h.insert(TextTrimmen(e.left(g)).toCaseFolded(), e.mid(g + 1));
    }
    return h;
}

QString NachIndex(const QHash<QString, QString>& Index, const QString& Nummer)
{
    return KoopWertLesen(Index.value(TextTrimmen(Nummer).toCaseFolded()));
}

QString DatumText(int Tag)
{
    return TagNummerZuDatum(Tag).toString(u"dd.MM.yyyy"_s);
}

bool IstGanzzahl(const QString& t)
{
    bool ok = false;
    t.toInt(&ok);
    return ok;
}

QStringList ZeilenAus(const QByteArray& Bytes)
{
    QString Text;
    report::CodePageDecoder(1252).decode(Bytes, Text);
    QStringList Zeilen = Text.split(u'\n');
    for (QString& z : Zeilen)
        if (z.endsWith(u'\r'))
            z.chop(1);
    if (!Zeilen.isEmpty() && Zeilen.last().isEmpty())
        Zeilen.removeLast();
    return Zeilen;
}

// Takes a row for the file as the grid does: a new one unless the last row is still empty.
TKoopZeile& ZeileNehmen(QList<TKoopZeile>& Zeilen, const QString& Zeitpunkt, const QString& Herkunft)
{
    if (Zeilen.isEmpty() || !Zeilen.last().Leer())
        Zeilen.append(TKoopZeile{});
    TKoopZeile& z = Zeilen.last();
    z[KoopSpalte::DateiZeitpunkt] = Zeitpunkt;
    z[KoopSpalte::Herkunft] = Herkunft;
    return z;
}

} // namespace

void PartnerdateiLesen(const QByteArray& Bytes, QStringList& Bereiche, QList<TKoopZeile>& Zeilen, QString& Fehler)
{
    Fehler.clear();
    const QStringList z = ZeilenAus(Bytes);
    if (z.isEmpty() || KopfPruefen(z.first())) {
        Fehler = u"Kopf"_s;
        return;
    }
    qsizetype i = 1;
    QString Zeitpunkt, Herkunft;
    for (; i < z.size(); ++i) {
        const QString t = TextTrimmen(z[i]);
        if (TextGleich(t, u"[Einsatzstellen]"_s))
            break;
        // The key is found on the trimmed line; the value is taken as written after its "=".
        if (t.startsWith(u"Z="_s, Qt::CaseInsensitive))
            Zeitpunkt = KoopWertLesen(z[i].mid(z[i].indexOf(u'=') + 1));
        else if (t.startsWith(u"P="_s, Qt::CaseInsensitive))
            Herkunft = KoopWertLesen(z[i].mid(z[i].indexOf(u'=') + 1));
        else if (t.size() > 2 && (t[0] == u'B' || t[0] == u'b') && t[1].isDigit()) {
            qsizetype k = 1;
            while (k < t.size() && t[k].isDigit())
                ++k;
            qsizetype Vorn = 0;
            while (Vorn < z[i].size() && z[i][Vorn].unicode() <= 0x20)
                ++Vorn;
            if (k < t.size() && t[k] == u'=')
                Bereiche << z[i].mid(Vorn + 1);
        }
    }
    QStringList Orte;
    for (++i; i < z.size(); ++i) {
        if (TextGleich(z[i], u"[Auftrag]"_s))
            break;
        if (z[i].contains(u'='))
            Orte << z[i];
    }
    const QHash<QString, QString> BereichIndex = NachNummer(Bereiche);
    const QHash<QString, QString> OrtIndex = NachNummer(Orte);
    // Date, holiday and weekday of each day once per file.
    QHash<int, std::array<QString, 3>> Tage;
    TKoopZeile* Zeile = &ZeileNehmen(Zeilen, Zeitpunkt, Herkunft);
    for (; i < z.size(); ++i) {
        const QString& t = z[i];
        if (TextGleich(t, u"[Auftrag]"_s)) {
            Zeile = &ZeileNehmen(Zeilen, Zeitpunkt, Herkunft);
            continue;
        }
        for (const TSchluessel& s : AuftragsSchluessel) {
            if (!t.startsWith(s.Text, Qt::CaseInsensitive))
                continue;
            const QString Wert = t.mid(s.Text.size());
            TKoopZeile& r = *Zeile;
            switch (s.Art) {
            case Ziel::SD: {
                const auto Start = KoopStartLesen(Wert);
                if (!Start || std::fabs(*Start) > 3e6) {
                    Fehler = u"SD="_s + Wert;
                    return;
                }
                const int Tag = int(std::floor(*Start));
                auto t = Tage.find(Tag);
                if (t == Tage.end())
                    t = Tage.insert(Tag, {DatumText(Tag), FeiertagName(true, Tag), WochentagText(false, Tag)});
                r[KoopSpalte::StartDatumZahl] = TextTrimmen(Wert);
                r[KoopSpalte::DatumStart] = (*t)[0];
                r[KoopSpalte::Feiertag] = (*t)[1];
                r[KoopSpalte::Wochentag] = (*t)[2];
                break;
            }
            case Ziel::B: r[KoopSpalte::Bereich] = NachIndex(BereichIndex, Wert); break;
            case Ziel::SO: r[KoopSpalte::OrtStart] = NachIndex(OrtIndex, Wert); break;
            case Ziel::ZO: r[KoopSpalte::OrtZiel] = NachIndex(OrtIndex, Wert); break;
            case Ziel::ZD:
                if (IstGanzzahl(TextTrimmen(Wert)) && std::abs(TextTrimmen(Wert).toInt()) <= 3000000)
                    r[KoopSpalte::DatumZiel] = DatumText(TextTrimmen(Wert).toInt());
                break;
            case Ziel::SZ: r[KoopSpalte::ZeitStart] = KoopWertLesen(Wert); break;
            case Ziel::OK: r[KoopSpalte::Objekte] = KoopWertLesen(Wert); break;
            case Ziel::OKD: r[KoopSpalte::ObjekteDetails] = KoopWertLesen(Wert); break;
            case Ziel::N: r[KoopSpalte::Name] = KoopWertLesen(Wert); break;
            case Ziel::K: r[KoopSpalte::Telefon] = KoopWertLesen(Wert); break;
            case Ziel::I: r[KoopSpalte::Info] = KoopWertLesen(Wert); break;
            case Ziel::V: r[KoopSpalte::Verfuegbar] = KoopWertLesen(Wert); break;
            case Ziel::TT: r[KoopSpalte::Typ] = KoopWertLesen(Wert); break;
            case Ziel::Z: r[KoopSpalte::Zustand] = KoopWertLesen(Wert); break;
            case Ziel::P: r[KoopSpalte::Partner] = KoopWertLesen(Wert); break;
            case Ziel::Keine: break;
            }
            break;
        }
    }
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

TKoopLesung PartnerdateienEinlesen(const QString& Ordner, int EigenePartnerNr)
{
    TKoopLesung l;
    QString OrdnerText = QDir::cleanPath(Ordner);
    QStringList Gelesen;
    QStringList Bereiche;
    for (const QString& Name : PartnerdateienImOrdner(Ordner)) {
        QFile f(QDir(Ordner).filePath(Name));
        QByteArray Bytes;
        if (f.open(QIODevice::ReadOnly))
            Bytes = f.readAll();
        const QStringList Erste = ZeilenAus(Bytes.left(64));
        if (Erste.isEmpty() || KopfPruefen(Erste.first())) {
            l.Meldungen << u"Nicht identifizierbare Datei: "_s + Name + u" im Ordner "_s + OrdnerText;
            continue;
        }
        QString Meldung;
        const auto Nr = PartnerNummerAusName(Name, Meldung);
        if (!Nr) {
            l.Meldungen << Meldung;
            continue;
        }
        const QString NrText = QString::number(*Nr);
        if (Gelesen.contains(NrText, Qt::CaseInsensitive)) {
            const bool Eigene = *Nr == EigenePartnerNr;
            l.Doppelte << TKoopDoppelt{NrText, Eigene, DoppeltFrage(Eigene, NrText, OrdnerText)};
            continue;
        }
        Gelesen << NrText;
        // A file that fails is left out whole: its rows and its areas.
        const qsizetype ZeilenVorher = l.Zeilen.size();
        const qsizetype BereicheVorher = Bereiche.size();
        const bool LetzteLeer = !l.Zeilen.isEmpty() && l.Zeilen.last().Leer();
        QString Fehler;
        PartnerdateiLesen(Bytes, Bereiche, l.Zeilen, Fehler);
        if (!Fehler.isEmpty()) {
            l.Zeilen.resize(ZeilenVorher);
            if (LetzteLeer)
                l.Zeilen.last() = TKoopZeile{};
            Bereiche.resize(BereicheVorher);
            l.Meldungen << u"Die Datei "_s + Name + u" im Ordner "_s + OrdnerText + u" wurde nicht gelesen: \""_s
                    + Fehler + u"\" ist keine Zahl."_s;
            continue;
        }
        l.Dateien << Name;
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
