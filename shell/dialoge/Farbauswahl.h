// The colour choice dialog: the user ticks the colours of a bicycle and the chosen names go,
// joined by "/", into the edit it was opened from. The list of colours, their item colours and
// the texts in and out are plain functions of values beside the dialog.
#pragma once

#include <QColor>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class QLineEdit;
class QPainter;

namespace Ui {
class TF_Farbauswahl;
}

namespace korv {

struct TFahrradfarbe {
    QString Name;
    QColor Hintergrund;
    QColor Schrift;
};

// The nine colours in the order of the list.
const QList<TFahrradfarbe>& Fahrradfarben();
// The colours of an item by its trimmed text (TextGleich); nothing for another text.
std::optional<TFahrradfarbe> FahrradfarbeZuText(const QString& Text);
// Per colour of the list: whether its name occurs in the edit's text (without case), so that
// "hellblau" ticks blau.
QList<bool> FarbenAusText(const QString& EditText);
// The ticked names in list order, joined by "/"; empty when none is ticked.
QString FarbenAlsText(const QList<bool>& Angehakt);

// Draws one item into its area: cleared to the list's colour, then the item's colour over the
// whole area when ticked and over its left half otherwise, the name in the item's letters (bold
// when ticked) one pixel in from the filled area's left edge.
void FarbeintragZeichnen(QPainter& Painter, const QRect& Bereich, const QString& Text,
                         bool Angehakt, const QColor& Listenfarbe);

class TF_Farbauswahl : public QDialog {
    Q_OBJECT
public:
    explicit TF_Farbauswahl(QWidget* Parent = nullptr);
    ~TF_Farbauswahl() override;

    // Creates the dialog, shows it modally for the edit (nullptr allowed) and releases it; the
    // edit has the focus again afterwards.
    static void Fensterzeigen(QLineEdit* ZielEdit);

    QPointer<QLineEdit> ExternesEdit;
    Ui::TF_Farbauswahl* ui;

    // The ticks of the list, in list order.
    QList<bool> Angehakt() const;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void Vorbereiten();
    void B_OKClick();
    void B_LeerClick();
    // What the dialog hands to the edit once it is closed: nothing after a cancel.
    std::optional<QString> Ergebnis_;
};

} // namespace korv
