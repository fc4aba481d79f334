// The VAT rates window: name, first valid day, rate in hundredths of a percent (shown as a
// decimal), the one standard rate and the inactive mark.
#pragma once

#include "shell/datenfenster/DatenfensterForm.h"
#include "shell/datenfenster/Fenstermenue.h"
#include "ui_Umsatzsteuer.h"

#include <QPointer>

namespace korv {

namespace ui {
class DateTimePicker;
}

// The rate in hundredths of a percent as the decimal the user reads: 1900 -> "19,00",
// 750 -> "7,50".
QString ProzentAlsText(qint64 Hundertstel);

class TFUST : public TDatenfensterForm {
    Q_OBJECT
public:
    TFUST();

    static TFUST* Fensterzeigen(bool FormImHintergrund);

    Ui::TFUST ui;
    ui::DateTimePicker* DTP_UST_GueltigAb = nullptr;

protected:
    bool NeuPruefen(const TDatenfensterTabelle& T) override;
    bool AendernPruefen(const TDatenfensterTabelle& T) override;
    void NachGridKlick(const TDatenfensterTabelle&) override { Eprozent_IntegerChange(); }

private:
    // The rules of the standard rate before a save; false (with the message shown) refuses it.
    bool StandardRegelnPruefen(bool Aenderung);
    void Eprozent_IntegerChange();
    void EprozentsatzEdited(const QString& Text);
};

} // namespace korv
