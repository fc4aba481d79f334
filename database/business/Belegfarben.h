// The colours of the cells of the document lists (orders, daily business, an order's material),
// decided from a row's values and the colour settings handed in; and the reading of a list
// query's current row into those values, for the grids that paint them.
#pragma once

#include "core/Farben.h"
#include "database/settings/Zustandsfarben.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace korv::data {
class Dataset;
}

namespace korv {

// Font and background of a cell; the two system colours mean "drawn as usual".
struct TZellfarbe {
    int Schrift = clWindowText;
    int HiGru = clWindow;
    // Whether the cell is drawn in these colours: either differs from its default.
    bool Gefaerbt() const { return Schrift != clWindowText || HiGru != clWindow; }
    bool operator==(const TZellfarbe&) const = default;
};

// What a row of a document list carries for its colours (orders: the WSA_ fields, daily
// business: the TG_ fields of the same meaning).
struct TBelegZeile {
    QString Zustand = {};
    QString Prio = {};
    // The due day (a day number; below 2: no due date) and its time text ("14:30").
    double ErledigenBisTag = 0;
    QString ErledigenBisZeit = {};
    // The estimated effort in minutes.
    double Minuten = 0;
    bool AnrufenWennFertig = false;
    bool KundeWeissBescheid = false;
    // The material state code of the row's order (AuftragMaterialCode); -1 none.
    int MaterialCode = -1;
};

// The colour settings a list reads once, as its window is created.
struct TBelegfarbenEinstellungen {
    // The daily-business state colours, the priority rules and the material order states.
    TZustandsfarbRegeln Regeln = {};
    // The state colours of the order list ("Basis_WSA_Zustand").
    TFarbArr BelegZustaende = {};
    // The captions of the due-date columns ("Basis_WSA_TerminFelderZuMarkieren",
    // "Basis_TG_TerminFelderZuMarkieren") and of the material column
    // ("Basis_WSAM_MarkierteSpalteWSA").
    QString TerminFelder = {};
    QString MaterialSpalte = {};
};

// The shared state colouring of one cell (ZustandsfarbeZeichnen): mode 0 the priority colour of a
// row whose alert moment has passed (none without a due date), mode 1 the colour of the row's
// material code, mode 2 the pick-up call: a row "OK abholbereit" whose customer is to be called
// and does not know yet. Jetzt is the moment of the decision (a day number with time).
TZellfarbe ZustandsfarbeNachModus(const TZustandsfarbRegeln& Regeln, int Modus,
                                  const TBelegZeile& Zeile, double Jetzt);

// A cell of an order's material list: WSAM_Verfuegbarkeit by its material code, a non-empty
// WSAM_Zustand_ImTG by the daily-business state code; other columns as usual.
TZellfarbe MaterialzeilenFarbe(const TZustandsfarbRegeln& Regeln, const QString& Feld,
                               const QString& Wert);

// The coloured columns of a head list, by the captions of its fields in field order.
struct TFarbspalten {
    QList<int> Termin = {};
    int Material = -1;
};
TFarbspalten FarbspaltenErmitteln(const QStringList& Beschriftungen, const QString& TerminFelder,
                                  const QString& MaterialSpalte);

// A cell of a head list at the field index Spalte (field name Feld). The order list: a due-date
// column in mode 0 unless the row is "OK abholbereit" or "ERLEDIGT"; WSA_Zustand by the order's
// state colours; the material column in mode 1; WSA_AnrufenWennFertig in mode 2. The daily
// business: TG_Zustand by the daily-business state colours; a due-date column in mode 0. Where
// two apply, the later one that colours wins, as each paints over the one before.
TZellfarbe KopfZellfarbe(TFarbListe Liste, const TBelegfarbenEinstellungen& E,
                         const TFarbspalten& Spalten, int Spalte, const QString& Feld,
                         const TBelegZeile& Zeile, double Jetzt);

// The values of the query's current row as the list reads them.
TBelegZeile BelegZeileLesen(TFarbListe Liste, data::Dataset& Q);

// The colour settings of that kind of list as its window takes them at creation: the material
// order states and the daily-business state colours are read anew (the earlier layout of the
// latter converted by TGZustandsfarbenLesen), the priority rules as the start read them;
// the order's state colours and the captions of the coloured columns of the list's settings.
TBelegfarbenEinstellungen BelegfarbenLesen(TFarbListe Liste);

// A head or material list cell of the query's current row, with the settings and columns given,
// judged at the moment Jetzt (a day number with time). The order's material code is asked only
// for the material column: from MaterialCodeHolen where the list keeps the codes it read, else
// read for the row alone (two statements).
TZellfarbe ZellfarbeDerZeile(TFarbListe Liste, const TBelegfarbenEinstellungen& E,
                             const TFarbspalten& Spalten, data::Dataset& Q, const QString& Feld, double Jetzt,
                             const std::function<int()>& MaterialCodeHolen = {});

// The shared state colouring of a cell of the query's current row in one mode, with the global
// rules: font and background (ZellenfarbeErmitteln), and whether the cell is drawn in them.
void ZellenfarbeErmitteln(TFarbListe Liste, data::Dataset& Q, const QString& Spalte, int Modus,
                          int& Schrift, int& HiGru);
bool ZustandsfarbeZeichnen(TFarbListe Liste, data::Dataset& Q, const QString& Spalte, int Modus,
                           int& Schrift, int& HiGru);

} // namespace korv
