// The e-mail blacklist: addresses that never receive serial mails, one per row.
#pragma once

#include "shell/datenfenster/DatenfensterForm.h"
#include "shell/datenfenster/Fenstermenue.h"
#include "ui_Blacklist.h"

#include <QPointer>

namespace korv {

class TF_Blacklist : public TDatenfensterForm {
    Q_OBJECT
public:
    TF_Blacklist();

    static TF_Blacklist* Fensterzeigen();
    // Shows the window on the first listed address that begins with the given text (case
    // matters); when none does, the current row stays.
    static TF_Blacklist* MailadresseZeigen(const QString& Mailadresse);

    // Whether the entered address holds "@"; otherwise says so and puts the focus on it.
    bool MailadressOK();

    Ui::TF_Blacklist ui;
    TFenstermenue Menue;

protected:
    bool NeuPruefen(const TDatenfensterTabelle&) override { return MailadressOK(); }

private:
    void AdresseSuchen(const QString& Mailadresse);
};

} // namespace korv
