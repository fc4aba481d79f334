// Number texts, typed amounts and money texts.
#include "core/Zahlen.h"
#include "core/Programm.h"

#include "core/Runden.h"
#include "core/TextVergleich.h"
#include "core/WertFehler.h"
#include "core/Zahlformat.h"

#include <cmath>
#include <limits>

namespace korv {

// The minus sign counts toward the width and the zeros go in front of it. A text that already has
// breite characters or more comes back unchanged, never cut.
QString ZahlMitFuehrendenNullen(qint64 zahl, int breite)
{
    QString text = QString::number(zahl);
    while (text.size() < breite)
        text.prepend(QLatin1Char('0'));
    return text;
}

QString ZahlTextRechtsbuendig(double wert, int breite)
{
    // The German comma is put in by hand, so the check for ",00" below works on a known form.
    QString text = FestkommaText(wert, 2);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    text = TextTrimmen(text);
    // Whole numbers get blanks where the decimals of other rows stand, so the digits line up.
    if (text.endsWith(QLatin1String(",00"))) {
        // The three blanks take the place of ",00" and count toward the width: 5 at width 8 gives
        // four blanks, "5" and three blanks, while 12.5 gives three blanks and "12,50".
        text.chop(3);
        text += QStringLiteral("   ");
    }
    // Only blanks in front go; trimming here would also take the three that stand for the
    // decimals.
    while (text.startsWith(QLatin1Char(' ')))
        text.remove(0, 1);
    while (text.size() < breite)
        text.prepend(QLatin1Char(' '));
    return text;
}

// Both separators come from the program's formats, so DeutscheFormateSetzen must have filled them
// before.
QString DezimaltrennerVereinheitlichen(const QString& text)
{
    QString ergebnis = text;
    ergebnis.replace(Programm().Formate.FremderDezimaltrenner, Programm().Formate.FormatDE.Dezimaltrenner);
    return TextTrimmen(ergebnis);
}

QString FloatZuText(int minStellen, int maxStellen, double wert)
{
    // Rounded at the last decimal shown, halves to the even neighbour as computed money is: an
    // amount of 0,129 shows as 0,13, not cut to 0,12. Positional, never exponent form: a residue
    // such as 5.55e-17 must not read as "5,55".
    QString text = ProzessFloatZuTextOhneExponent(maxStellen >= 0 ? GeradeRunden(wert, maxStellen) : wert);
    if (text == u"-0")
        text = QStringLiteral("0");
    // The text was written with the process format's separator, so it has to be searched for that
    // one and not for the German one.
    const QChar komma = Programm().Formate.ProzessFormat.Dezimaltrenner;
    qsizetype pos = text.indexOf(komma);
    qsizetype stellen = pos < 0 ? 0 : text.size() - pos - 1;
    // Missing decimals are filled with zeros. With minStellen 2, "12,5" has one decimal and
    // becomes "12,50"; "12" has no separator yet, gets one first and becomes "12,00".
    if (stellen < minStellen) {
        if (pos < 0)
            text += komma;
        text += QString(minStellen - stellen, QLatin1Char('0'));
    } else if (stellen > maxStellen) {
        text.chop(stellen - qMax(maxStellen, 0));
    }
    return text;
}

// The separator is that of the process format, the currency that of the German format.
QString BetragAlsText(double wert)
{
    return FloatZuText(2, 2, wert) + QLatin1Char(' ') + Programm().Formate.FormatDE.Waehrung;
}

QString BetragsTextNormieren(const QString& text)
{
    QString t = TextTrimmen(text);
    // Tested before the filtering, so that an empty field stays empty while a text without any
    // usable character still becomes a zero amount further down.
    if (t.isEmpty())
        return QString();
    const QChar komma = Programm().Formate.FormatDE.Dezimaltrenner;
    // From here on "." has become the decimal separator too, so only one kind has to be handled:
    // "1.234.567,8" arrives as "1,234,567,8" and loses its first two separators below.
    t = ZahlzeichenFiltern(t, false);
    // A number needs a digit before its separator: "-,5" becomes "-0,5" and ",5" becomes "0,5".
    if (t.startsWith(QStringLiteral("-") + komma))
        t.insert(1, QLatin1Char('0'));
    else if (t.startsWith(komma))
        t.prepend(QLatin1Char('0'));
    // Earlier separators count as thousands marks.
    while (t.count(komma) > 1)
        t.remove(t.indexOf(komma), 1);
    const qsizetype pos = t.indexOf(komma);
    if (pos < 0) {
        if (t.isEmpty())
            t = QStringLiteral("0");
        t += komma + QStringLiteral("00");
    } else {
        // Appending two zeros first makes sure that two decimals exist, whatever was typed; the
        // cut then keeps exactly two without rounding. "1234567,8" grows to "1234567,800" and ends
        // as "1234567,80", and "12,349" ends as "12,34".
        t += QStringLiteral("00");
        t.truncate(pos + 3);
    }
    return t + QLatin1Char(' ') + Programm().Formate.FormatDE.Waehrung;
}

// Collects the digits alone and remembers in dezimalstelle how many stood before the last
// separator. In "1.234,50 €" the "." sets it to 1 and the "," then to 4, so "123450" becomes
// "1234.50". With "." as the only separator, "1.234" is read as 1.234.
std::optional<double> ZahlAusBetragsText(const QString& text)
{
    QString t = TextTrimmen(text);
    const QString& waehrung = Programm().Formate.FormatDE.Waehrung;
    // The currency goes before the scan, which refuses every character that is no digit, separator
    // or leading minus; the second trim removes the blank that stood between.
    if (!waehrung.isEmpty() && t.endsWith(waehrung))
        t = TextTrimmen(t.chopped(waehrung.size()));
    const QChar komma = Programm().Formate.FormatDE.Dezimaltrenner;
    const QChar fremd = Programm().Formate.FremderDezimaltrenner;
    QString ziffern;
    qsizetype dezimalstelle = -1;
    bool kommaGesehen = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        // isDigit also accepts digits of other scripts, which the number conversion below is not
        // meant to see; hence the limit to ASCII.
        if (c.isDigit() && c.unicode() < 128) {
            ziffern += c;
        } else if (c == QLatin1Char('-') && i == 0) {
            // The sign is left out of the digits and put back at the return, so that dezimalstelle
            // counts digits only and the "0" can be put in front.
            continue;
        } else if ((c == komma || c == fremd) && !kommaGesehen) {
            // The decimal comma ends the thousands marks: no separator may follow it.
            kommaGesehen = c == komma;
            dezimalstelle = ziffern.size();
        } else {
            return std::nullopt;
        }
    }
    if (ziffern.isEmpty())
        return std::nullopt;
    // A separator at the very end needs no point: "5," is read as 5.
    if (dezimalstelle >= 0 && dezimalstelle < ziffern.size())
        ziffern.insert(dezimalstelle, QLatin1Char('.'));
    bool ok = false;
    // A leading "0" makes ",5" a number of the C form as well.
    const double zahl = (QLatin1Char('0') + ziffern).toDouble(&ok);
    if (!ok || !std::isfinite(zahl))
        return std::nullopt;
    return t.startsWith(QLatin1Char('-')) ? -zahl : zahl;
}

QString ZahlzeichenFiltern(const QString& text, bool ohneFremden)
{
    const QChar komma = Programm().Formate.FormatDE.Dezimaltrenner;
    const QChar fremd = Programm().Formate.FremderDezimaltrenner;
    // With ohneFremden a "." is not allowed and is removed as any other character; without it, it
    // passes and is turned into the decimal separator below.
    auto erlaubt = [&](QChar c) {
        return c == QLatin1Char('-') || c == komma || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
               || (!ohneFremden && c == fremd);
    };
    QString t = text;
    // Each pass ends at its first removal; passes repeat until one removes nothing. A "." turned into
    // "," does not count as the first separator of its pass, so "1.5,3" keeps both separators.
    bool entfernt = true;
    // This ends for any input, because each further pass needs a removal that has made the text
    // one character shorter.
    while (entfernt) {
        entfernt = false;
        bool kommaGesehen = false;
        for (qsizetype i = 0; i < t.size(); ++i) {
            const QChar c = t.at(i);
            if (!erlaubt(c)) {
                // The pass stops here because the later characters have moved up. Starting again
                // also judges the minus by its new place: "x-5" loses its "x" first and then keeps
                // the "-" as "-5".
                t.remove(i, 1);
                entfernt = true;
                break;
            }
            if (c == fremd) {
                t[i] = komma;
            } else if (c == komma) {
                if (kommaGesehen) {
                    // A second "," is dropped and its digits join the decimals: "1,5,3" becomes
                    // "1,53".
                    t.remove(i, 1);
                    entfernt = true;
                    break;
                }
                kommaGesehen = true;
            } else if (c == QLatin1Char('-') && i > 0) {
                t.remove(i, 1);
                entfernt = true;
                break;
            }
        }
    }
    return t;
}

// Unlike ZahlzeichenFiltern this keeps a minus at any position, so "12-34" stays whole unless
// ohneMinus is set.
QString ZiffernFiltern(const QString& text, bool ohneMinus, bool mitSchraegstrich)
{
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (QChar c : text) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (!ohneMinus && c == QLatin1Char('-'))
            || (mitSchraegstrich && c == QLatin1Char('/')))
            ergebnis.append(c);
    }
    return ergebnis;
}

// Checks the characters only, not their order: "1-,." passes too, so a true result does not mean
// that the text can be converted.
bool IstZahlText(const QString& text, bool mitLeerzeichen)
{
    static const QString zeichen = QStringLiteral("-.,0123456789");
    for (QChar c : text)
        if (!zeichen.contains(c) && !(mitLeerzeichen && c == QLatin1Char(' ')))
            return false;
    return true;
}

// Counts the German separator only; "1.234,5" gives 1.
int AnzahlDezimaltrenner(const QString& text)
{
    const QChar komma = Programm().Formate.FormatDE.Dezimaltrenner;
    QString rest = text;
    int anzahl = 0;
    for (qsizetype pos = rest.indexOf(komma); pos >= 0; pos = rest.indexOf(komma)) {
        ++anzahl;
        rest = rest.mid(pos + 1);
        if (TextLeer(rest))
            break;
    }
    return anzahl;
}

namespace {

// Filtering and separator cleaning shared by the amount and the whole-number reading; the result is
// read in the process format.
double gefilterteZahl(const QString& text)
{
    QString t = DezimaltrennerVereinheitlichen(ZahlzeichenFiltern(text, false));
    // An empty field or a minus just typed counts as zero instead of raising an error.
    if (t.isEmpty() || t == QLatin1String("-"))
        t = QStringLiteral("0");
    // ProzessTextZuFloat knows only the process format's separator, while the filtered text
    // carries the German one.
    if (Programm().Formate.ProzessFormat.Dezimaltrenner != Programm().Formate.FormatDE.Dezimaltrenner)
        t.replace(Programm().Formate.FormatDE.Dezimaltrenner, Programm().Formate.ProzessFormat.Dezimaltrenner);
    try {
        return ProzessTextZuFloat(t);
    } catch (const KonvertierungsFehler&) {
        // Raised anew so that the message quotes the text as typed and not its filtered form.
        throw KonvertierungsFehler(QStringLiteral("Der Text \"%1\" ist keine gültige Zahl.").arg(text));
    }
}

} // namespace

// The addition is too small to lift an ordinary third decimal: 12,344 becomes 12.3441 and still
// gives 12.34.
double TextZuFloat(const QString& text)
{
    // The small addition lets a value that lies a hair below a half hundredth after binary
    // conversion still round up.
    return KaufmaennischRunden(gefilterteZahl(text) + 0.0001, 2);
}

int TextZuInteger(const QString& text)
{
    // nearbyint follows the current rounding mode, by default halves to even.
    const double gerundet = std::nearbyint(gefilterteZahl(text));
    // Must come before the cast, since converting a double outside the int range is undefined
    // behaviour.
    if (gerundet < std::numeric_limits<int>::min() || gerundet > std::numeric_limits<int>::max())
        throw KonvertierungsFehler(QStringLiteral("Die Zahl \"%1\" ist zu groß.").arg(text));
    return static_cast<int>(gerundet);
}

void GroesseAlsText(qint64 Groesse, QString& Text)
{
    // The constants need 64 bits, as TB is 2 to the power of 40.
    constexpr qint64 KB = 1024, MB = KB * 1024, GB = MB * 1024, TB = GB * 1024;
    if (Groesse < 0)
        Text = QStringLiteral("Unbekannt (") + QString::number(Groesse) + u')';
    else if (Groesse < KB)
        Text = QString::number(Groesse) + QStringLiteral(" Byte");
    else if (Groesse < MB)
        Text = FestkommaText(double(Groesse) / KB, 2) + QStringLiteral(" KB");
    else if (Groesse < GB)
        Text = FestkommaText(double(Groesse) / MB, 2) + QStringLiteral(" MB");
    else if (Groesse < TB)
        Text = FestkommaText(double(Groesse) / GB, 2) + QStringLiteral(" GB");
    else
        Text = FestkommaText(double(Groesse) / TB, 2) + QStringLiteral(" TB");
}

} // namespace korv
