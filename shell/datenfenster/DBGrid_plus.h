// The list control of every data window: a row-selecting table view over a query, sorted by
// clicks on column titles, with a context menu for columns and sort orders, a copy of all rows to
// the clipboard, a guard against repeated row clicks and one row click after the wheel or the
// arrow keys. What the editing engine reads and sets lives in its TGridZustand.
#pragma once

#include "database/datenfenster/GridZustand.h"
#include "database/settings/Zustandsfarben.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTableView>

#include <functional>

class QTimer;

namespace korv::data {
class Dataset;
class DatasetModel;
} // namespace korv::data

namespace korv {

class TDBGrid_plus : public QTableView, public TGridZustandHalter {
    Q_OBJECT
public:
    explicit TDBGrid_plus(QWidget* parent = nullptr);
    ~TDBGrid_plus() override;

    // Shows the query (the grid makes its model) and records it as the grid's FDQ.
    void AbfrageSetzen(data::Dataset* FDQ);
    data::Dataset* FDQ() const { return Zustand_.FDQ; }
    data::DatasetModel* Modell() const;

    // The first column whose field name equals Feldname (trimmed, without case); -1 when none.
    int ColIndex(const QString& Feldname) const;
    // Hides the column of the field (width 0) when Bedingung holds.
    void Spaltenbreite0(const QString& Feld, bool Bedingung);
    // A column's width; 0 for a hidden column. Width 0 hides it, a width above 0 shows it.
    int Spaltenbreite(int Spalte) const;
    void SpaltenbreiteSetzen(int Spalte, int Breite);
    // Where a column stands (0 = leftmost) and moving it there.
    int Spaltenposition(int Spalte) const;
    void SpaltenpositionSetzen(int Spalte, int Position);

    // Whether the current row click is to be ignored; every cell-click handler asks first. TS:
    // the page the grid lies on, when the click should only count while that page is shown.
    bool CellClickUnnoetig(QWidget* TS = nullptr, bool ImmerKlicken = false);
    // All rows as tab-separated text with a header line of the columns' captions; the query
    // stays at its last row.
    void DatenInClipboard();
    // The row-change check of the grid's query (hooked to it when the layout is read).
    void FDQ_RowWechsel_Pruefen();
    void ZeilenwechselEinhaengen();

    // Sorts by the column's field as a click on its title does.
    void TitleClick(int Spalte);

    // The window's last search and its moment, kept in the window's state.
    QString LetzteSucheSQL() const;
    void SetLetzteSucheSQL(const QString& Sql);
    double LetzterDTsuchenOrEdit() const;
    void SetLetzterDTsuchenOrEdit(double Moment);

    // Extra items a window hands in; added to the context menu when it opens.
    QPointer<QAction> ZusatzItem1;
    QPointer<QAction> ZusatzItem2;
    QPointer<QAction> ZusatzItem3;
    QPointer<QAction> ZusatzItem4;
    // The grid's context menu; built on the first right click.
    QMenu* PopM() const { return PopM_; }
    // The column under the mouse at the last right click, -1 when there was none.
    int ZuVeraenderndeSpalte() const { return ZuVeraenderndeSpalte_; }
    // The wheel timer; made on the first wheel event.
    QTimer* NachScroll_Timer() const { return NachScroll_Timer_; }

    // Where the click guard reads the time (a day number with time); tests set their own clock.
    void SetUhr(std::function<double()> Uhr);

    // Cell colours: a rule gives font and background of a cell of the query's current row as the
    // colour routines of the settings do (system colours for "as usual"); false keeps the look.
    using Zellfarbe = std::function<bool(data::Dataset& FDQ, const QString& Spalte, int& Schrift, int& HiGru)>;
    void SetZellfarbe(Zellfarbe Regel);
    // The state and priority colours of one of the lists that have them.
    void ZustandsfarbenVerwenden(TFarbListe Liste, int Modus);
    // The colours of the rule for a shown cell; false when the cell keeps its look.
    bool ZellfarbeErmitteln(int Zeile, int Spalte, int& Schrift, int& HiGru) const;

signals:
    // A row click that the window's cell-click handler takes; Spalte is -1 when no column was
    // clicked (arrow keys).
    void ZellKlick(int Spalte);

protected:
    void mouseReleaseEvent(QMouseEvent* Ereignis) override;
    void wheelEvent(QWheelEvent* Ereignis) override;
    void keyReleaseEvent(QKeyEvent* Ereignis) override;
    void currentChanged(const QModelIndex& Aktuell, const QModelIndex& Vorher) override;

private:
    void MenueAufbauen();
    void OnMenuPopup();
    void SpaltenMenueFuellen();
    void NeuOderLoeschen(const QString& Beschriftung);
    // The input box for a whole-number property of the column under the mouse ("Spaltenbreite",
    // "Spaltenposition"), preset with Bisher; a value within Min and Max goes to Setzen.
    void SpaltenwertErfragen(const QString& Was, int Bisher, int Min, int Max,
                             void (TDBGrid_plus::*Setzen)(int Spalte, int Wert));
    void OnPopMClick_Spaltenbreite();
    void OnPopMClick_Spaltenposition();
    void OnPopMClick_OptimaleSpaltenbreite(bool AlleSpalten);
    void OnPopMClick_Spalten_EinAusblenden(QAction* Item);
    void OnPopMClick_SortierungLoeschen();
    void OnPopMClick_StandardSortierungLoeschen();
    void OnPopMClick_AktuelleSortierungAlsStandard();
    void OnPopMClick_StandardSortierungAnwenden();
    void OnPopMClick_SortierungAnzeigen();
    void NachScrollAbgelaufen();
    // Follows the query's current row with the view's current row.
    void ZeileAnzeigen();
    int AktuelleZeile() const;

    data::DatasetModel* Modell_ = nullptr;
    QMenu* PopM_ = nullptr;
    QMenu* SpaltenMenue_ = nullptr;
    QTimer* NachScroll_Timer_ = nullptr;
    int NachScrollZeile_ = 0;
    int ZuVeraenderndeSpalte_ = -1;
    int RadRest_ = 0;
    // Set while the view follows the query, so that the view does not move the query back.
    bool Folgen_ = false;
    // Set while a routine of the grid walks the query's rows.
    bool Durchlauf_ = false;
    std::function<double()> Uhr_;
    Zellfarbe Zellfarbe_;
};

} // namespace korv
