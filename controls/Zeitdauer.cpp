// Duration edits kept in step.
#include "controls/Zeitdauer.h"

#include "core/Runden.h"
#include "core/TextVergleich.h"
#include "core/WertFehler.h"
#include "core/Zahlen.h"

#include <QLineEdit>

#include <cmath>
#include <limits>

namespace korv {

namespace {

// Converts one duration between line edits that show it in different units, and keeps seconds,
// minutes, hours and an "hh:mm:ss" display in step. The converters compute the target text inside
// geschuetzt, which empties the target when the conversion throws. ZeitdauerEditsAbgleichen
// chooses a chain of converters by the sender; a later step reads the edit that an earlier one has
// just written, so the order of the calls matters. A null edit reads as empty text and is skipped
// when written.
QString text(const QLineEdit* edit)
{
    return edit ? edit->text() : QString();
}

void setzen(QLineEdit* edit, const QString& wert)
{
    if (edit)
        edit->setText(wert);
}

// The trimmed text as a whole number; false when it is none.
bool ganzzahl(const QString& t, qint64& wert)
{
    bool ok = false;
    wert = TextTrimmen(t).toLongLong(&ok);
    return ok;
}

// Runs one conversion; any conversion error empties the target.
template <typename F>
void geschuetzt(QLineEdit* ziel, F&& umrechnung)
{
    try {
        setzen(ziel, umrechnung());
    } catch (const std::exception&) {
        setzen(ziel, QString());
    }
}

// Cuts toward zero: 2.9 gives "2", -2.9 gives "-2". Infinity, NaN and sizes above 9.0e15 throw,
// because casting a double outside the 64-bit range is undefined; below that limit a double also
// still holds every whole number exactly.
QString ganzerTeil(double wert)
{
    const double t = std::trunc(wert);
    if (!std::isfinite(t) || std::fabs(t) > 9.0e15)
        throw KonvertierungsFehler(QStringLiteral("Die Zahl ist zu groß."));
    return QString::number(static_cast<qint64>(t));
}

QString tageStundenText(double wert, bool ganz)
{
    // The value is already whole after nearbyint, so ganzerTeil adds only its range check here.
    if (ganz)
        return ganzerTeil(std::nearbyint(wert));
    return FestkommaText(wert, 2);
}

} // namespace

void MinutenEditZuStundenEdit(const QLineEdit* quelle, QLineEdit* ziel, int maxStellen)
{
    geschuetzt(ziel, [&] {
        // "90" gives 90 / 60.0 = 1.5; "1,5" is no whole number, so it throws and empties the
        // target.
        qint64 n = 0;
        if (!ganzzahl(text(quelle), n))
            throw KonvertierungsFehler(QStringLiteral("Der Text \"%1\" ist keine ganze Zahl.").arg(text(quelle)));
        return FloatZuText(0, maxStellen, n / 60.0);
    });
}

void StundenEditZuMinutenEdit(const QLineEdit* quelle, QLineEdit* ziel)
{
    // The factor 60 fits hours to minutes and minutes to seconds alike; ZeitdauerEditsAbgleichen
    // uses it for the second: "1,5" gives "90".
    geschuetzt(ziel, [&] { return ganzerTeil(TextZuFloat(text(quelle)) * 60); });
}

void MinutenEditZuStundenEditDezimal(const QLineEdit* quelle, QLineEdit* ziel)
{
    geschuetzt(ziel, [&] { return FestkommaText(TextZuFloat(text(quelle)) / 60, 2); });
}

void StundenEditZuMinutenEditDezimal(const QLineEdit* quelle, QLineEdit* ziel)
{
    // The fraction is cut before formatting: "0,33" hours are 19.8 minutes and are written as
    // "19,00".
    geschuetzt(ziel, [&] { return FestkommaText(std::trunc(TextZuFloat(text(quelle)) * 60), 2); });
}

void TageEditZuStundenEdit(const QLineEdit* quelle, QLineEdit* ziel, bool ganz)
{
    const double stunden = TextZuFloat(text(quelle)) * 24;
    geschuetzt(ziel, [&] { return tageStundenText(stunden, ganz); });
}

void StundenEditZuTageEdit(const QLineEdit* quelle, QLineEdit* ziel, bool ganz)
{
    // With ganz, 36 hours are 1.5 days and give "2", while 60 hours are 2.5 days and give "2" as
    // well.
    const double tage = TextZuFloat(text(quelle)) / 24;
    geschuetzt(ziel, [&] { return tageStundenText(tage, ganz); });
}

void ZeitdauerEditsAbgleichen(QObject* sender, QLineEdit* sekundenEdit, QLineEdit* minutenEdit,
                              QLineEdit* stundenEdit, QLineEdit* anzeigeEdit, bool nurMitFokus)
{
    if (nurMitFokus) {
        auto* widget = qobject_cast<QWidget*>(sender);
        // A sender that is null or no widget cannot have the focus and ends here too.
        if (!widget || !widget->hasFocus())
            return;
    }
    // A typed text that is no number counts as no duration; no error leaves a change event.
    auto lesen = [](auto&& leser) -> qint64 {
        try {
            return leser();
        } catch (const KonvertierungsFehler&) {
            return 0;
        }
    };
    qint64 sekunden = 0;
    // The sender is tested for null first, as a null sender would otherwise equal an edit that was
    // not given.
    if (sender && sender == sekundenEdit) {
        if (!ganzzahl(text(sekundenEdit), sekunden))
            sekunden = 0;
        // Seconds go to minutes by the same division by 60: "5400" gives "90" minutes, and from
        // that text the next line makes "1,50" hours.
        MinutenEditZuStundenEdit(sekundenEdit, minutenEdit, 2);
        MinutenEditZuStundenEditDezimal(minutenEdit, stundenEdit);
    } else if (sender && sender == minutenEdit) {
        StundenEditZuMinutenEdit(minutenEdit, sekundenEdit);
        // The total is read back from the seconds edit filled one line above, so the display shows
        // the same whole seconds as that edit.
        sekunden = lesen([&] { return static_cast<qint64>(TextZuInteger(text(sekundenEdit))); });
        MinutenEditZuStundenEditDezimal(minutenEdit, stundenEdit);
    } else if (sender && sender == stundenEdit) {
        sekunden = lesen([&] {
            const double s = std::trunc(TextZuFloat(text(stundenEdit)) * 3600);
            if (!std::isfinite(s) || std::fabs(s) > 9.0e15)
                throw KonvertierungsFehler(QStringLiteral("Die Zahl ist zu groß."));
            return static_cast<qint64>(s);
        });
        // The minutes must be written first, because the seconds are computed from them: "1,5"
        // hours give "90,00" minutes and then "5400" seconds.
        StundenEditZuMinutenEditDezimal(stundenEdit, minutenEdit);
        StundenEditZuMinutenEdit(minutenEdit, sekundenEdit);
    }
    // The sign is taken off first, since / and % on a negative number would put a minus into the
    // parts. 3725 becomes "01:02:05", -90 becomes "-00:01:30"; a sender that is none of the three
    // edits leaves 0 and shows "00:00:00".
    const qint64 betrag = sekunden < 0 ? -sekunden : sekunden;
    const QString anzeige = (sekunden < 0 ? QStringLiteral("-") : QString())
                            + ZahlMitFuehrendenNullen(betrag / 3600, 2) + QLatin1Char(':')
                            + ZahlMitFuehrendenNullen(betrag % 3600 / 60, 2) + QLatin1Char(':')
                            + ZahlMitFuehrendenNullen(betrag % 60, 2);
    setzen(anzeigeEdit, anzeige);
}

} // namespace korv
