// String grids sized, searched, sorted and kept with one empty row at their end. Row 0 is the
// title row of grids that sort or search data rows (korv::ui::StringGrid counts rows that way).
#pragma once

#include <QString>

namespace korv {
namespace ui {
class StringGrid;
}

void StringGridSpaltenbreitenAnpassen(ui::StringGrid* Grid, bool FesteZeilen, int Spalte,
                                      int Rand, int MaxSpaltenbreite, int MaxFormbreite,
                                      int ZusatzFormbreite);
// The first row (from row 0) whose cell in the column equals the text (trimmed, case-free)
// becomes the current row; its index, or -1.
int StringGridZeileFinden(ui::StringGrid* Grid, const QString& Text, int Spalte);
void StringGridLeeren(ui::StringGrid* Grid);
bool StringGridZeileVorhanden(const ui::StringGrid* Grid, int Zeile);
// Some cell of the row (-1: the last row) outside the ignored column holds text.
bool StringGridZeileHatText(const ui::StringGrid* Grid, int Zeile, int OhneSpalte);
void StringGridZeileLoeschen(ui::StringGrid* Grid, int Zeile);
// Appends an empty row when the last row holds text; the index of the last row.
int StringGridNeueZeile(ui::StringGrid* Grid);
void StringGridSpaltenEinfuegen(ui::StringGrid* Grid, int Index, int Anzahl);
int StringGridErsteDatenspalte(const ui::StringGrid* Grid);
// Keeps exactly one empty row at the end of a grid the user fills row by row.
void StringGridLeerzeilePflegen(ui::StringGrid* Grid, const QString& ErsteZelle);
// Sorts rows 1 … last by the column's text, by character codes, equal texts keeping their
// order; while the main frame's progress bar shows, it advances by the given steps.
void StringGridSortieren(ui::StringGrid* Grid, int Spalte, bool Aufsteigend, int Fortschritte);

} // namespace korv
