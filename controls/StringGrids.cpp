// String grid routines over korv::ui::StringGrid.
#include "controls/StringGrids.h"

#include "core/TextVergleich.h"
#include "core/ShellDienste.h"
#include "platform/ui/StringGrid.h"

#include <QFontMetrics>

#include <algorithm>

namespace korv {

void StringGridSpaltenbreitenAnpassen(ui::StringGrid* Grid, bool FesteZeilen, int Spalte,
                                      int Rand, int MaxSpaltenbreite, int MaxFormbreite,
                                      int ZusatzFormbreite)
{
    if (!Grid || Grid->columnCount() == 0)
        return;
    const QFontMetrics fm(Grid->font());
    // With FesteZeilen the row after the fixed ones is measured too: one fixed row in a grid of 10
    // gives rows 0 and 1. The cap keeps a grid that has only fixed rows within its range.
    const int bisZeile = FesteZeilen ? qMin(Grid->fixedRows(), Grid->rowCount() - 1)
                                     : Grid->rowCount() - 1;
    const int von = Spalte < 0 ? 0 : Spalte;
    // A negative Spalte means all columns. One past the end does nothing: column 7 of 5 gives von
    // 7 and bis 4, so the loop does not run.
    const int bis = Spalte < 0 ? Grid->columnCount() - 1 : qMin(Spalte, Grid->columnCount() - 1);
    for (int c = von; c <= bis; ++c) {
        int breite = 8;
        for (int r = 0; r <= bisZeile; ++r)
            breite = qMax(breite, fm.horizontalAdvance(Grid->cell(r, c)));
        // The cap applies to the text and the margin comes on top: a text of 300 with a maximum of
        // 200 and a Rand of 10 gives 210. An empty column gets 8 plus the margin.
        Grid->setColumnWidth(c, qMin(breite, MaxSpaltenbreite) + Rand);
    }
    // 0 leaves the window's size alone. Otherwise all columns count, even if only one was fitted:
    // an extra of 40 and columns of 500 give 540, or MaxFormbreite if that is smaller. The height
    // stays.
    if (MaxFormbreite != 0) {
        int summe = 0;
        for (int c = 0; c < Grid->columnCount(); ++c)
            summe += Grid->columnWidth(c);
        if (QWidget* form = Grid->window())
            form->resize(qMin(ZusatzFormbreite + summe, MaxFormbreite), form->height());
    }
}

int StringGridZeileFinden(ui::StringGrid* Grid, const QString& Text, int Spalte)
{
    if (!Grid || Grid->rowCount() == 0 || Spalte < 0 || Spalte >= Grid->columnCount())
        return -1;
    for (int r = 0; r < Grid->rowCount(); ++r)
        if (TextGleich(Grid->cell(r, Spalte), Text)) {
            // Keeps the user's current column and moves only the row; the searched column is used
            // when no cell is current yet.
            Grid->setCurrentCell(r, Grid->currentColumn() < 0 ? Spalte : Grid->currentColumn());
            return r;
        }
    return -1;
}

void StringGridLeeren(ui::StringGrid* Grid)
{
    if (!Grid)
        return;
    // Leaves the fixed rows and one row below them. That row may still hold old texts, so it is
    // cleared afterwards.
    Grid->setRowCount(Grid->fixedRows() + 1);
    Grid->clearRow(Grid->rowCount() - 1);
}

bool StringGridZeileVorhanden(const ui::StringGrid* Grid, int Zeile)
{
    return Grid && Zeile >= 0 && Zeile < Grid->rowCount();
}

bool StringGridZeileHatText(const ui::StringGrid* Grid, int Zeile, int OhneSpalte)
{
    if (!Grid)
        return false;
    // In a grid without rows this gives -1 again, which the row check below turns into false.
    if (Zeile == -1)
        Zeile = Grid->rowCount() - 1;
    if (!StringGridZeileVorhanden(Grid, Zeile))
        return false;
    // Spaces count as text here, whereas StringGridNeueZeile trims first. An OhneSpalte of -1
    // leaves no column out.
    for (int c = 0; c < Grid->columnCount(); ++c)
        if (c != OhneSpalte && !Grid->cell(Zeile, c).isEmpty())
            return true;
    return false;
}

void StringGridZeileLoeschen(ui::StringGrid* Grid, int Zeile)
{
    if (!StringGridZeileVorhanden(Grid, Zeile))
        return;
    // Moves the rows below up by one, from top to bottom so that none is overwritten before it is
    // copied. Deleting row 2 of rows 0 to 4 copies 3 to 2 and 4 to 3.
    for (int r = Zeile; r < Grid->rowCount() - 1; ++r)
        Grid->setRowTexts(r, Grid->rowTexts(r + 1));
    const int letzte = Grid->rowCount() - 1;
    Grid->clearRow(letzte);
    // One row below the fixed ones always stays: with one fixed row, 3 rows shrink to 2, but 2
    // rows stay and the last is only emptied.
    if (Grid->rowCount() - 1 >= Grid->fixedRows() + 1)
        Grid->setRowCount(letzte);
}

int StringGridNeueZeile(ui::StringGrid* Grid)
{
    if (!Grid)
        return -1;
    const int letzte = Grid->rowCount() - 1;
    // A row of blanks counts as empty and is used again. A grid without rows gets none, and the
    // result is then -1.
    if (letzte >= 0 && !TextTrimmen(Grid->rowTexts(letzte).join(QString())).isEmpty()) {
        Grid->setRowCount(Grid->rowCount() + 1);
        Grid->clearRow(Grid->rowCount() - 1);
    }
    return Grid->rowCount() - 1;
}

void StringGridSpaltenEinfuegen(ui::StringGrid* Grid, int Index, int Anzahl)
{
    if (!Grid || Anzahl <= 0)
        return;
    Index = qBound(0, Index, Grid->columnCount());
    // Each insertion at the same index pushes the earlier ones to the right, so the new columns
    // end up side by side from Index on. Index may equal the column count, which appends them.
    for (int i = 0; i < Anzahl; ++i)
        Grid->insertColumn(Index);
}

int StringGridErsteDatenspalte(const ui::StringGrid* Grid)
{
    if (!Grid)
        return -1;
    // Columns count from 0, so the number of fixed columns is also the index of the first one
    // after them; -1 when all are fixed.
    return Grid->fixedCols() < Grid->columnCount() ? Grid->fixedCols() : -1;
}

void StringGridLeerzeilePflegen(ui::StringGrid* Grid, const QString& ErsteZelle)
{
    if (!Grid || Grid->rowCount() == 0)
        return;
    // Column 0 is left out because it receives ErsteZelle, which would otherwise make the spare
    // row look filled.
    if (StringGridZeileHatText(Grid, -1, 0)) {
        const int neu = StringGridNeueZeile(Grid);
        Grid->setCell(neu, 0, ErsteZelle);
    } else {
        // Deletes the last row only while the one before it is empty too, so one spare row
        // remains. With text in row 1 and rows 2 to 4 empty, 4 and 3 go and 2 stays.
        while (Grid->rowCount() > 2 && Grid->rowCount() > Grid->fixedRows() + 1
               && !StringGridZeileHatText(Grid, Grid->rowCount() - 1, 0)
               && !StringGridZeileHatText(Grid, Grid->rowCount() - 2, 0)) {
            const int vorher = Grid->rowCount();
            StringGridZeileLoeschen(Grid, vorher - 1);
            // Without this exit a deletion that only empties the row would repeat endlessly.
            if (Grid->rowCount() == vorher)
                break;
        }
    }
    Grid->setRowHeight(Grid->rowCount() - 1, Grid->defaultRowHeight());
}

void StringGridSortieren(ui::StringGrid* Grid, int Spalte, bool Aufsteigend, int Fortschritte)
{
    // A title and one data row need no sorting; this return also skips the progress steps. The
    // column check protects the at() calls in the comparison.
    if (!Grid || Grid->rowCount() <= 2 || Spalte < 0 || Spalte >= Grid->columnCount())
        return;
    // Rows 1 … last, ordered by character codes; equal texts are never swapped, so a stable
    // sort gives the order that exchanging neighbours would.
    QList<QStringList> zeilen;
    for (int r = 1; r < Grid->rowCount(); ++r)
        zeilen.append(Grid->rowTexts(r));
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [Spalte, Aufsteigend](const QStringList& a, const QStringList& b) {
                         // Compares character codes, not numbers or dictionary order: "10" comes
                         // before "9" and "Z" before "a".
                         const int c = QString::compare(a.at(Spalte), b.at(Spalte),
                                                        Qt::CaseSensitive);
                         // Descending turns the comparison round instead of reversing the sorted
                         // list, so equal texts keep their order both ways. It must stay strict,
                         // as std::stable_sort requires.
                         return Aufsteigend ? c < 0 : c > 0;
                     });
    // Grid row r takes entry r - 1, because the title row was not collected.
    for (int r = 1; r < Grid->rowCount(); ++r)
        Grid->setRowTexts(r, zeilen.at(r - 1));
    if (Shell().FortschrittSichtbar())
        for (int i = 0; i < Fortschritte; ++i)
            Shell().FortschrittEinSchritt();
}

} // namespace korv
