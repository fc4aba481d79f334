// A grid of texts whose rows are counted as the windows count them: the fixed rows (by default
// one title row, row 0) are ordinary rows of the grid, drawn as titles and not editable, and data
// rows start below them. Fixed columns (none by default) work the same way.
#pragma once

#include <QStringList>
#include <QTableWidget>

namespace korv::ui {

class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit StringGrid(QWidget* parent = nullptr);
    StringGrid(int rows, int columns, QWidget* parent = nullptr);

    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int n);
    int fixedCols() const { return m_fixedCols; }
    void setFixedCols(int n);

    // Cell text; the empty text outside the grid or where no text was written.
    QString cell(int row, int column) const;
    // Writes a cell inside the grid; a cell outside it is left alone.
    void setCell(int row, int column, const QString& text);

    QStringList rowTexts(int row) const;
    // Writes the row's cells from the list; cells beyond the list are emptied.
    void setRowTexts(int row, const QStringList& texts);
    void clearRow(int row);

    bool isFixedCell(int row, int column) const
    {
        return row < m_fixedRows || column < m_fixedCols;
    }

    int defaultRowHeight() const;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    int m_fixedRows = 1;
    int m_fixedCols = 0;
};

} // namespace korv::ui
