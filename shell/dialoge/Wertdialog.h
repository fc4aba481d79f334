// The filter dialog: asks for up to three check boxes and one date range, described by a list
// of filter entries, and hands the chosen values back in the same entries.
#pragma once

#include "shell/dialoge/WertDialogFilter.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;

namespace Ui {
class TF_Wertdialog;
}

namespace korv {

class TF_Wertdialog : public QDialog {
    Q_OBJECT
public:
    explicit TF_Wertdialog(QWidget* Parent = nullptr);
    ~TF_Wertdialog() override;


    TWertDialogFilterArray* WertDialog_Werte = nullptr;
    bool FilterGewaehlt = false;
    Ui::TF_Wertdialog* ui;

    // Shows the controls the entries ask for, with their captions and values.
    void EintraegeZeigen();
    void B_OKClick();
    void Button1Click();

private:
    QCheckBox* CheckBox(const QString& Name) const;
};

// Shows the filter dialog modally for the entries; true when "OK" was pressed, and then the
// entries carry the chosen values. The control that had the focus has it again afterwards.
bool WertDialogFilterWaehlen(const QString& Caption, TWertDialogFilterArray& Filter);

} // namespace korv
