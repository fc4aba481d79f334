// The workshop's bicycle calculators as functions of values: the speedometer figure of a tyre,
// the links and length of a chain, the spoke lengths of a wheel and a hub's installation width.
#pragma once

#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace korv {

// What the speedometer figure gives.
enum class TTachoErgebnis { Umfang, Radius, Durchmesser };

// The bead-seat diameter (ETRTO) of a list entry such as "622 ( 28\"/29\" )": its first three
// characters as a whole number; nullopt when they are none.
std::optional<int> FelgenDurchmesserAusEintrag(const QString& Eintrag);

// The tyre width is a typed text read as a whole number (trimmed); nullopt when it is none. The
// result, rounded with halves to the even neighbour: circumference (2·w + d)·π, radius d/2 + w,
// diameter 2·w + d, all in mm.
std::optional<int> TachoMasszahl(const QString& Reifenbreite, int Durchmesser, TTachoErgebnis Art);

// A chain for the chain stay (mm) and the largest chainring and sprocket: the whole part of
// 0.157·stay + 0.5·ring + 0.5·sprocket + 2, made even by one more link.
int KettenGlieder(int Kettenstrebe, int KettenblattZaehne, int RitzelZaehne);
// The length of that many links of 12.7 mm, rounded to whole mm.
int KettenLaengeMm(int Glieder);

// A hub's dimensions in mm: L and R from the locknuts to the flanges, FF between the flanges,
// FL and FR the diameters of the spoke-hole circles, S the spoke hole.
struct TNabenMasse {
    double L = 0;
    double FF = 0;
    double R = 0;
    double FL = 0;
    double FR = 0;
    double S = 0;
};

// L + FF + R.
double Einbaubreite(const TNabenMasse& Nabe);

struct TSpeichenlaengen {
    double Links = 0;
    double Rechts = 0;
};

// The greatest spoke lengths of both sides for the rim's effective diameter, the hub, the number
// of spokes and the crossings; nullopt unless the diameter and all six dimensions are greater
// than 0 and there is at least one spoke.
std::optional<TSpeichenlaengen> Speichenlaengen(double Felgendurchmesser, const TNabenMasse& Nabe,
                                                int Speichenzahl, int Kreuzungen);

// The first pair of properties a hub cannot have together, in the order (Vorderrad, Hinterrad),
// (Vorderrad, Kassettennabe), (Vorderrad, RBN), (Vorderrad, Schraubkranz); nullopt when the
// checked properties hold none of them.
std::optional<QPair<QString, QString>> NabenEigenschaftenWiderspruch(const QStringList& Angehakt);

// The compatibility text of a crank set from its line lists, each in the order its grid lists
// them: four headed blocks, each block's values from the last to the first joined by " , ",
// lines ended by CR LF.
QString KompatibilitaetsText(const QStringList& Ketten, const QStringList& Kassetten,
                             const QStringList& Innenlager, const QStringList& Kettenblaetter);

// A length with exactly two decimals, rounded, with the decimal comma ("290,49").
QString LaengeAlsText(double Laenge);

} // namespace korv
