// The value dialog: the user picks one value from a list, a table or the pictures of the tool
// bar that the calling routine filled. Its sizing and the colours of an availability overview
// are plain functions of values beside it.
#pragma once

#include <QColor>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>

#include <optional>

namespace Ui {
class TF_WertDialogSG;
}

namespace korv {

// A column's width from its widest text: at least 40, plus 15.
int WertDialogSpaltenbreite(int BreitesterText);
// The window's size from the column widths and the rows: the widths' sum + 60; (row height +
// grid line) per row + 100, at most the screen height − 50.
QSize WertDialogGroesse(const QList<int>& Spaltenbreiten, int Zeilenhoehe, int Gitterlinie,
                        int Zeilen, int Bildschirmhoehe);

// The caption of an availability overview asks for the cell colours below.
bool VerfuegbarkeitsFarbenAn(const QString& Caption);
struct TVerfuegbarkeitsFarbe {
    QColor Hintergrund;
    QColor Schrift;
};
// The colours of a data cell of an availability overview: column 2 red with white letters for
// a shortfall ("-"), pale green for another count; column 4 light sky blue, column 5 gold; a
// "0" (and an empty cell) keeps the grid's colours.
std::optional<TVerfuegbarkeitsFarbe> VerfuegbarkeitsFarbe(int Spalte, const QString& Text);

class TF_WertDialogSG : public QDialog {
    Q_OBJECT
public:
    explicit TF_WertDialogSG(QWidget* Parent = nullptr);
    ~TF_WertDialogSG() override;

    // Creates the dialog when it does not exist and sets it up: Typ 'B' list box, 'G' string
    // grid, 'V' the tool bar's pictures, one item per picture (item index = picture index).
    static TF_WertDialogSG* FensterErzeugen(int AnzahlSpalten, QChar Typ, const QString& Hinweis,
                                           const QString& Ueberschrift);

    // Each non-empty text becomes the title of its grid column, where the grid has one.
    void SpaltenUeberschriftenEintragen(const QString& Spalte0, const QString& Spalte1 = {},
                                        const QString& Spalte2 = {}, const QString& Spalte3 = {},
                                        const QString& Spalte4 = {}, const QString& Spalte5 = {},
                                        const QString& Spalte6 = {});

    // Shows the dialog modally, releases it and gives the choice (empty after a cancel). The
    // control that had the focus has it again afterwards.
    QString Zeigen();

    // The choice: empty at start and after a cancel.
    QString WertDialogSG_Ergebnis;
    Ui::TF_WertDialogSG* ui;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void Einrichten(int AnzahlSpalten, QChar Typ, const QString& Hinweis,
                    const QString& Ueberschrift);
    void GroesseAnpassen();
    void Uebernehmen();
};

} // namespace korv
