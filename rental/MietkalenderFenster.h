// The rental calendar window: per day a group column and a unit column over one row per unit of each shown
// rental object under its group; free, rented, not rentable and overbooked cells in their colours. The
// calendar's data is the engine object TMietkalender (database/business); the grid is a table model over it,
// drawn by a delegate. Read-only: a click tells about a cell, a double-click opens the order of the cell in
// the rental-order window through the dispatcher.
#pragma once

#include "database/business/Mietkalender.h"
#include "ui_MietkalenderFenster.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QWidget>

namespace korv {

// The calendar's cells: column 2t is the group column of day t, 2t+1 its unit column; a row per data row of
// the calendar, its designation in the row header.
class TMietkalenderModell : public QAbstractTableModel {
    Q_OBJECT
public:
    // The cell's own text ("", "x", "4711", "4711!!") beside the drawn one (DisplayRole).
    static constexpr int ZellenTextRolle = Qt::UserRole + 1;
    // Whether the row is a group row.
    static constexpr int GruppenzeileRolle = Qt::UserRole + 2;

    TMietkalenderModell(const TMietkalender& K, QObject* Parent);

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Rolle) const override;
    QVariant headerData(int Abschnitt, Qt::Orientation Richtung, int Rolle) const override;

    // Around a change of the calendar's days or cells.
    void NeuBeginnen() { beginResetModel(); }
    void NeuBeenden() { endResetModel(); }
    // Around days added at one edge: their columns Erste..Letzte are new, the others keep their cells.
    void SpaltenEinfuegenBeginnen(int Erste, int Letzte) { beginInsertColumns({}, Erste, Letzte); }
    void SpaltenEinfuegenBeenden() { endInsertColumns(); }

private:
    const TMietkalender& K_;
};

// Draws a cell in its colour with its mark, and the lines between the days and above the groups.
class TMietkalenderDelegat : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* Maler, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
};

class TF_Mietkalender : public QWidget {
    Q_OBJECT
public:
    TF_Mietkalender();
    ~TF_Mietkalender() override;

    // Opens the calendar for the days Startdatum..Zieldatum (0 and 0: today); a calendar already open keeps
    // its range and is only brought forward.
    static TF_Mietkalender* Fensterzeigen(int Startdatum, int Zieldatum);
    // Whether the user wants the open calendar refreshed after changes of orders and objects.
    static bool AutomatischAktualisieren();
    // After a change of the rental objects: the open calendar closed and opened again for its days
    // (its rows follow the objects), when the user wants it.
    static void NachObjektaenderung();

    // Objects, rows and group ranges read once; then the days of the range with units not rentable.
    void Vorbereitungen(int Startdatum, int Zieldatum);
    // The days Startdatum..Zieldatum computed into the grid (columns added where missing).
    void VerfuegbarkeitBerechnen(int Startdatum, int Zieldatum, bool MitKranken);
    // Recomputes the remembered range, keeping the top row and the left column in view; the rental-order
    // window calls it after a save.
    Q_INVOKABLE void Update(bool MitAktuellNichtVermietbaren);
    // Selects the group row above (NachOben) or below the current row.
    void NaechsteObjektGruppeZeigen(bool NachOben);

    const TMietkalender& Kalender() const { return K_; }
    TMietkalenderModell* Modell() const { return Modell_; }
    // Grid column of day index t (group or unit column) and back.
    static int Spalte(int TagIndex, bool Gruppenspalte) { return 2 * TagIndex + (Gruppenspalte ? 0 : 1); }

    Ui::TF_Mietkalender ui;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    bool eventFilter(QObject* Objekt, QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void LegendeAnlegen();
    void KopfRollbarMachen();
    bool TasteVerarbeiten(QKeyEvent* Event);
    void LinksLoggen(const QString& Anlass) const;
    void Neuzeichnen(const std::function<void()>& Aenderung);
    // The widths of the columns Von..Bis-1 (all without a range).
    void SpaltenbreitenSetzen(int Von = 0, int Bis = -1);
    void GruppenknoepfeSetzen();
    void ZelleKlick(const QModelIndex& Index);
    void ZelleDoppelklick(const QModelIndex& Index);
    static void AuftragOeffnen(int ID);
    void MonatZeigen(const QString& Knopfname);
    void Erweitern(bool NachRechts);
    void DatumGewaehlt();
    void GruppenknopfKlick(const QString& Beschriftung);
    void BereichNeu(int Von, int Bis);
    int Heute() const;

    TMietkalender K_;
    TMietkalenderModell* Modell_ = nullptr;
    QWidget* Kopfbereich_ = nullptr;
};

} // namespace korv
