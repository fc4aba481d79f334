/*
 * A small calculator window: each change in one of three inputs recomputes the number of chain
 * links and, from that, the length in millimetres.
 */
#include "masterdata/Kettenlaenge.h"
#include "controls/FensterRegister.h"

#include "core/Fahrradrechner.h"
#include "controls/Fenster.h"
#include "controls/ZahlenEdits.h"
#include "shell/dialoge/Suchergebnis.h"


using namespace Qt::StringLiterals;

namespace korv {

TF_Kettenlaenge::TF_Kettenlaenge()
    : TRechnerFenster(u"F_Kettenlaenge"_s, 1516)
{
    ui.setupUi(this);
    // The labels keep their design values until an input changes.
    for (QLineEdit* e : {ui.E_Kettenstrebe, ui.E_Kettenblatt_Zaehne, ui.E_Ritzel_Zaehne}) {
        TastenfilterSetzen(e, TasteNurGanzzahl, false);
        // Connected after setupUi, so the texts set there do not start a computation.
        connect(e, &QLineEdit::textChanged, this, &TF_Kettenlaenge::KettenlaengeBerechnen);
    }
}

TF_Kettenlaenge* TF_Kettenlaenge::Fensterzeigen()
{
    return Zeigen<TF_Kettenlaenge>();
}

void TF_Kettenlaenge::KettenlaengeBerechnen()
{
    // The length below is derived from this whole number of links and not from the inputs, so the
    // two results shown belong together.
    const int n = KettenGlieder(EditZuInteger(ui.E_Kettenstrebe), EditZuInteger(ui.E_Kettenblatt_Zaehne),
                                EditZuInteger(ui.E_Ritzel_Zaehne));
    ui.LErgebnisGlieder->setText(QString::number(n));
    ui.Lergebnismm->setText(QString::number(KettenLaengeMm(n)));
}

void TF_Kettenlaenge::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    FensterPositionieren(this);
}

} // namespace korv
