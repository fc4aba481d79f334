/*
 * Computes bicycle figures from the passed values alone and keeps nothing between calls. Typed
 * texts that are no whole number, and wheel dimensions that are not positive, give nullopt instead
 * of a figure. Results in whole millimetres share one rounding helper, while spoke lengths stay
 * unrounded until LaengeAlsText formats them.
 */
#include "core/Fahrradrechner.h"

#include <cmath>
#include <numbers>

namespace korv {

namespace {

// Halves to the even neighbour, as the figures of the calculators are given.
int GeradeRunden(double Wert)
{
    // nearbyint follows the current rounding mode, by default to nearest even: 2.5 gives 2 and 3.5
    // gives 4.
    return int(std::nearbyint(Wert));
}

bool GanzeZahl(const QString& Text, int& Zahl)
{
    bool ok = false;
    Zahl = Text.trimmed().toInt(&ok);
    return ok;
}

} // namespace

std::optional<int> FelgenDurchmesserAusEintrag(const QString& Eintrag)
{
    int d = 0;
    if (!GanzeZahl(Eintrag.left(3), d))
        return std::nullopt;
    return d;
}

std::optional<int> TachoMasszahl(const QString& Reifenbreite, int Durchmesser, TTachoErgebnis Art)
{
    int w = 0;
    if (!GanzeZahl(Reifenbreite, w))
        return std::nullopt;
    const double d = Durchmesser;
    switch (Art) {
    case TTachoErgebnis::Umfang:
        // Width 47 on 622 gives 716 · π = 2249.38, so 2249.
        return GeradeRunden((2.0 * w + d) * std::numbers::pi);
    case TTachoErgebnis::Durchmesser:
        return GeradeRunden(2.0 * w + d);
    case TTachoErgebnis::Radius:
        break;
    }
    return GeradeRunden(d / 2.0 + w);
}

// Stay 430, ring 44 and sprocket 28 give 105510 thousandths, cut to 105 and made even as 106.
int KettenGlieder(int Kettenstrebe, int KettenblattZaehne, int RitzelZaehne)
{
    // In thousandths of a link, so that a sum that is a whole number is not cut below it by the
    // binary fraction of 0.157.
    const qint64 Tausendstel = 157LL * Kettenstrebe + 500LL * KettenblattZaehne + 500LL * RitzelZaehne + 2000;
    qint64 n = Tausendstel / 1000;
    // The step goes away from zero, so a negative odd count becomes even too: -3 gives -4.
    if (n % 2 != 0)
        n += n > 0 ? 1 : -1;
    return int(n);
}

int KettenLaengeMm(int Glieder)
{
    return GeradeRunden(Glieder * 12.7);
}

double Einbaubreite(const TNabenMasse& Nabe)
{
    return Nabe.L + Nabe.FF + Nabe.R;
}

std::optional<TSpeichenlaengen> Speichenlaengen(double Felgendurchmesser, const TNabenMasse& Nabe,
                                                int Speichenzahl, int Kreuzungen)
{
    // Written as !(v > 0) so that NaN is refused as well.
    for (double v : {Felgendurchmesser, Nabe.L, Nabe.FF, Nabe.R, Nabe.FL, Nabe.FR, Nabe.S})
        if (!(v > 0))
            return std::nullopt;
    if (Speichenzahl <= 0)
        return std::nullopt;
    // The angle between a spoke's hub end and its rim end: 720° times the crossings per spoke.
    const double alpha = 4.0 * std::numbers::pi * Kreuzungen / Speichenzahl;
    const double r = Felgendurchmesser / 2.0;
    const double a = Einbaubreite(Nabe) / 2.0;
    // Law of cosines in the wheel's plane, with the flange's sideways distance w from the wheel's
    // centre added at a right angle. 36 spokes with 3 crossings make alpha 60°. The root's
    // argument cannot be negative, as the plane part is at least (r - p)².
    auto Laenge = [&](double Flanschdurchmesser, double Abstand) {
        const double p = Flanschdurchmesser / 2.0;
        const double w = a - Abstand;
        return std::sqrt(r * r + p * p + w * w - 2.0 * r * p * std::cos(alpha)) - Nabe.S / 2.0;
    };
    return TSpeichenlaengen{Laenge(Nabe.FL, Nabe.L), Laenge(Nabe.FR, Nabe.R)};
}

std::optional<QPair<QString, QString>> NabenEigenschaftenWiderspruch(const QStringList& Angehakt)
{
    const QString Vorne = QStringLiteral("Vorderrad");
    if (!Angehakt.contains(Vorne))
        return std::nullopt;
    // The order decides which pair is reported when several apply.
    for (const char* Hinten : {"Hinterrad", "Kassettennabe", "RBN", "Schraubkranz"})
        if (Angehakt.contains(QString::fromLatin1(Hinten)))
            return QPair<QString, QString>{Vorne, QString::fromLatin1(Hinten)};
    return std::nullopt;
}

QString KompatibilitaetsText(const QStringList& Ketten, const QStringList& Kassetten,
                             const QStringList& Innenlager, const QStringList& Kettenblaetter)
{
    const QString Zeilenende = QStringLiteral("\r\n");
    // "A", "B", "C" become "C , B , A"; an empty list leaves an empty line under its heading.
    auto Liste = [&](const QStringList& Werte) {
        QStringList Umgekehrt(Werte.crbegin(), Werte.crend());
        return Umgekehrt.join(QStringLiteral(" , ")) + Zeilenende;
    };
    return QStringLiteral("Kompatible Ketten") + Zeilenende + Liste(Ketten) + Zeilenende
           + QStringLiteral("Kompatible Kassetten") + Zeilenende + Liste(Kassetten) + Zeilenende
           + QStringLiteral("Kompatible Innenlager-Längen") + Zeilenende + Liste(Innenlager) + Zeilenende
           + QStringLiteral("Kompatible Kettenblätter von Kurbelsätzen") + Zeilenende + Liste(Kettenblaetter);
}

QString LaengeAlsText(double Laenge)
{
    // QString::number writes a point and no thousands marks in any locale, so the swap to the
    // comma is enough.
    QString t = QString::number(std::round(Laenge * 100.0) / 100.0, 'f', 2);
    t.replace(u'.', u',');
    return t;
}

} // namespace korv
