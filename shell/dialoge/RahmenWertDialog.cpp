// The main frame hands the value dialog to the layers below, which fill its grid and read the
// choice that showing it returns.
#include "shell/Rahmen.h"
#include "controls/FensterRegister.h"
#include "controls/FensterDienste.h"
#include "shell/dialoge/WertDialogSG.h"
#include "ui_WertDialogSG.h"

namespace korv {

void TFrahmen::WertDialogSG_FensterErzeugen(int Spalten, QChar Art, const QString& Hinweis,
                                            const QString& Caption)
{
    TF_WertDialogSG::FensterErzeugen(Spalten, Art, Hinweis, Caption);
}

void TFrahmen::WertDialogSG_SpaltenUeberschriftenEintragen(const QStringList& Titel)
{
    if (TF_WertDialogSG* d = FensterRegister::Offen<TF_WertDialogSG>()) {
        QString t[7];
        for (int i = 0; i < 7 && i < Titel.size(); ++i)
            t[i] = Titel[i];
        d->SpaltenUeberschriftenEintragen(t[0], t[1], t[2], t[3], t[4], t[5], t[6]);
    }
}

ui::StringGrid* TFrahmen::WertDialogSG_Grid() const
{
    TF_WertDialogSG* d = FensterRegister::Offen<TF_WertDialogSG>();
    return d ? d->ui->SG : nullptr;
}

QString TFrahmen::WertDialogSG_Zeigen()
{
    TF_WertDialogSG* d = FensterRegister::Offen<TF_WertDialogSG>();
    return d ? d->Zeigen() : QString();
}

} // namespace korv
