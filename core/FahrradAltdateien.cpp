/*
 * Turns the raw bytes of rim, hub and crank files into lists of typed records. Each reader has the
 * bytes decoded and cut into lines, then walks them: rims and hubs in blocks of a fixed number of
 * lines, cranks line by line. In rims and hubs a malformed number ends the reading at once, with
 * the records before it still in the result, so a caller has to look at Fehler before using
 * Datensaetze. The crank reader sets no error: bad whole numbers become 0 and bad axle lengths are
 * dropped.
 */
#include "core/FahrradAltdateien.h"

#include "platform/os/IniFile.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

constexpr int FelgenZeilen = 10;
constexpr int NabenZeilen = 12;

// Line n (from 0) of the record starting at Start, trimmed; missing lines at the end of the file
// are empty.
QString RecordZeile(const QStringList& Zeilen, qsizetype Start, int n)
{
    return Start + n < Zeilen.size() ? Zeilen[Start + n].trimmed() : QString();
}

QString Zeilennummer(qsizetype Index)
{
    return QString::number(Index + 1);
}

// Returns the error, not the number: nullopt means success, and an empty line is a success that
// leaves Ziel without a value.
std::optional<TAltdateiFehler> ZahlLesen(const QStringList& Zeilen, qsizetype Start, int n,
                                         const QString& Was, std::optional<double>& Ziel)
{
    const QString Text = RecordZeile(Zeilen, Start, n);
    Ziel.reset();
    if (Text.isEmpty())
        return std::nullopt;
    Ziel = AltdateiZahl(Text);
    if (Ziel)
        return std::nullopt;
    // The three texts go into one arg call, which fills them in a single pass, so a "%1" inside
    // the file's own text is not replaced again. With Start 10 and n 2 the line reported is 13.
    return TAltdateiFehler{int(Start + n + 1), u"In Zeile %1 steht als %2 \"%3\", das ist keine Zahl."_s.arg(
                                                   Zeilennummer(Start + n), Was, Text)};
}

// A field such as "11-fach" gives 0, which a caller cannot tell from a stored 0.
int GanzzahlOderNull(const QString& Text)
{
    bool ok = false;
    const int n = Text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

QStringList AltdateiZeilen(const QByteArray& Bytes)
{
    QByteArray b = Bytes;
    if (b.startsWith("\xEF\xBB\xBF"))
        b.remove(0, 3);
    QString Text = os::IniFile::decode(b);
    // CR LF has to go before the lone CR; the other way round each CR LF would become two breaks
    // and shift the fixed-length records.
    Text.replace(u"\r\n"_s, u"\n"_s);
    Text.replace(u'\r', u'\n');
    // Splitting an empty text would give one empty line instead of none.
    if (Text.isEmpty())
        return {};
    // Takes off one break only: "a" followed by two breaks still gives "a" and an empty line.
    if (Text.endsWith(u'\n'))
        Text.chop(1);
    return Text.split(u'\n');
}

std::optional<double> AltdateiZahl(const QString& Text)
{
    const QString t = Text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    int Trenner = 0;
    int Ziffern = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'-' && i == 0)
            continue;
        if (c == u',' || c == u'.') {
            ++Trenner;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        ++Ziffern;
    }
    // Refuses "1.234,5" for its two separators and a lone "-" or "," for having no digit.
    if (Trenner > 1 || Ziffern == 0)
        return std::nullopt;
    QString c = t;
    c.replace(u',', u'.');
    bool ok = false;
    const double v = c.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

TAltdatei<TFelgeAlt> FelgenDateiLesen(const QByteArray& Bytes)
{
    TAltdatei<TFelgeAlt> Datei;
    const QStringList Zeilen = AltdateiZeilen(Bytes);
    for (qsizetype Start = 0; Start < Zeilen.size(); Start += FelgenZeilen) {
        TFelgeAlt f;
        f.Hersteller = RecordZeile(Zeilen, Start, 0);
        f.Modell = RecordZeile(Zeilen, Start, 1);
        std::optional<double> Nennmass;
        if (auto e = ZahlLesen(Zeilen, Start, 2, u"Nennmaß"_s, Nennmass)) {
            Datei.Fehler = e;
            return Datei;
        }
        if (Nennmass) {
            // The range is checked before the cast to int, which is undefined for a double that
            // int cannot hold. "622,0" passes as 622, "622,5" is refused.
            if (*Nennmass != std::trunc(*Nennmass) || std::abs(*Nennmass) > 32767) {
                Datei.Fehler = TAltdateiFehler{int(Start + 3),
                                               u"In Zeile %1 steht als Nennmaß \"%2\", das ist keine ganze Zahl bis 32767."_s.arg(
                                                   Zeilennummer(Start + 2), RecordZeile(Zeilen, Start, 2))};
                return Datei;
            }
            f.Nennmass = int(*Nennmass);
        }
        if (auto e = ZahlLesen(Zeilen, Start, 5, u"Durchmesser"_s, f.Durchmesser)) {
            Datei.Fehler = e;
            return Datei;
        }
        // Stands after the number checks, so a bad number fails the file even in a record without
        // names. One of the two names is enough to keep the record.
        if (f.Hersteller.isEmpty() && f.Modell.isEmpty())
            continue;
        Datei.Datensaetze.append(f);
    }
    return Datei;
}

// "VR-Dynamo-x" gives "Vorderrad" and "Dynamonabe". Names match exactly, case included, so "vr"
// stays as it is.
QStringList NabenEigenschaftenUebersetzen(const QString& AlterText)
{
    static const QList<QPair<QString, QString>> Namen = {
        {u"VR"_s, u"Vorderrad"_s},          {u"HR"_s, u"Hinterrad"_s},
        {u"Dynamo"_s, u"Dynamonabe"_s},     {u"Getriebe"_s, u"Getriebenabe"_s},
        {u"Scheibe"_s, u"Scheibenbremse"_s}, {u"Kassette"_s, u"Kassettennabe"_s},
        {u"Cassette"_s, u"Kassettennabe"_s},
    };
    QStringList Teile = AlterText.split(u'-');
    // split returns at least one part even for an empty text, so there is always one to remove.
    Teile.removeLast(); // what follows the last "-" (or the whole text without one)
    QStringList Ergebnis;
    for (QString Name : std::as_const(Teile)) {
        Name = Name.trimmed();
        if (Name.isEmpty())
            continue;
        for (const auto& [Alt, Neu] : Namen)
            if (Name == Alt) {
                Name = Neu;
                break;
            }
        Ergebnis.append(Name);
    }
    return Ergebnis;
}

TAltdatei<TNabeAlt> NabenDateiLesen(const QByteArray& Bytes)
{
    TAltdatei<TNabeAlt> Datei;
    const QStringList Zeilen = AltdateiZeilen(Bytes);
    for (qsizetype Start = 0; Start < Zeilen.size(); Start += NabenZeilen) {
        TNabeAlt n;
        n.Hersteller = RecordZeile(Zeilen, Start, 0);
        n.Modell = RecordZeile(Zeilen, Start, 1);
        n.Eigenschaften = NabenEigenschaftenUebersetzen(RecordZeile(Zeilen, Start, 3)).join(u", "_s);
        // Ties each line offset to the name used in the error text and to the field it fills. The
        // pointers lead into this record's n, so the table is built anew for each record.
        const struct {
            int Zeile;
            const char16_t* Name;
            std::optional<double>* Ziel;
        } Masse[] = {{4, u"S", &n.S},  {5, u"FL", &n.FL}, {6, u"FR", &n.FR},
                     {7, u"L", &n.L},  {8, u"FF", &n.FF}, {9, u"R", &n.R}};
        for (const auto& m : Masse)
            if (auto e = ZahlLesen(Zeilen, Start, m.Zeile, u"Maß "_s + QString::fromUtf16(m.Name), *m.Ziel)) {
                Datei.Fehler = e;
                return Datei;
            }
        if (n.Hersteller.isEmpty() && n.Modell.isEmpty())
            continue;
        Datei.Datensaetze.append(n);
    }
    return Datei;
}

TAltdatei<TKurbelAlt> KettentriebDateiLesen(const QByteArray& Bytes)
{
    TAltdatei<TKurbelAlt> Datei;
    const QStringList Zeilen = AltdateiZeilen(Bytes);
    for (const QString& Zeile : Zeilen) {
        if (Zeile.trimmed().isEmpty())
            continue;
        // Splits the untrimmed line, since trimming would drop leading tabs and move every field
        // to the left.
        const QStringList f = Zeile.split(u'\t');
        // Counts fields from 1; a line with too few fields gives empty texts for the rest.
        auto Feld = [&f](int n) { return n <= f.size() ? f[n - 1].trimmed() : QString(); };
        TKurbelAlt k;
        k.Ausrichtung = Feld(2).mid(1);
        k.Baureihe = Feld(3);
        if (k.Baureihe.compare(u"Baureihe"_s, Qt::CaseInsensitive) == 0)
            continue;
        k.FuerRitzelAnzahl = GanzzahlOderNull(Feld(4));
        k.Gruppe = Feld(5);
        k.ModelljahrVon = GanzzahlOderNull(Feld(6));
        k.ModelljahrBis = GanzzahlOderNull(Feld(7));
        // Empty fields are skipped, so a position in the list does not tell the field it came
        // from.
        for (int i = 8; i <= 17; ++i)
            if (!Feld(i).isEmpty())
                k.Ketten.append(Feld(i));
        for (int i = 18; i <= 27; ++i)
            if (!Feld(i).isEmpty())
                k.Kassetten.append(Feld(i));
        k.Innenlagertyp = Feld(28);
        for (int i = 29; i <= 32; ++i)
            if (const std::optional<double> v = AltdateiZahl(Feld(i)))
                k.AchsLaengen.append(*v);
        // Holds for the models after it until the next heading, and starts empty on each line.
        // "Zähne 48", "A", "B" give "Zähne 48  A" and "Zähne 48  B"; a model before any heading
        // gets only the two spaces in front.
        QString Ueberschrift;
        for (int i = 33; i <= 53; ++i) {
            const QString t = Feld(i);
            if (t.startsWith(u"Zähne"_s))
                Ueberschrift = t;
            else if (!t.isEmpty())
                k.Kettenblaetter.append(Ueberschrift + u"  "_s + t);
        }
        Datei.Datensaetze.append(k);
    }
    return Datei;
}

} // namespace korv
