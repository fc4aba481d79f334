/*
 * Offers fixed lists of tyre widths and rim diameters and recomputes one figure from the current
 * choices. All three boxes lead to the same handler, which reads them anew each time and keeps no
 * state between calls.
 */
#include "masterdata/Tachomasszahl.h"
#include "controls/FensterRegister.h"

#include "core/Fahrradrechner.h"
#include "controls/fenster/Layouts.h"
#include "shell/dialoge/Suchergebnis.h"

#include <QCloseEvent>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace korv {

TF_Tachomasszahl::TF_Tachomasszahl()
    : TRechnerFenster(u"F_Tachomasszahl"_s, 1514)
{
    ui.setupUi(this);
    ui.CBbreite->addItems({u"18"_s, u"20"_s, u"22"_s, u"23"_s, u"25"_s, u"28"_s, u"32"_s, u"35"_s, u"37"_s,
                           u"38"_s, u"40"_s, u"42"_s, u"43"_s, u"47"_s, u"50"_s, u"54"_s, u"60"_s});
    // Entry 13 is the width 47 and, below, entry 10 the diameter 622. Inserting entries before
    // them shifts these defaults.
    ui.CBbreite->setCurrentIndex(13);
    ui.CBdurchmesser->addItems({u"288 ( 12\" )"_s, u"305 ( 16\" )"_s, u"355 ( 18\" )"_s, u"406 ( 20\" )"_s,
                                u"507 ( 24\" )"_s, u"540 ( 24x1 3/8\" )"_s, u"559 ( 26\" )"_s,
                                u"571 ( 26\" Renn )"_s, u"584 ( 27,5 )"_s, u"590 ( 26x1 3/8\" )"_s,
                                u"622 ( 28\"/29\" )"_s, u"630 ( 27\" )"_s, u"635 ( 28x1.5\" )"_s});
    ui.CBdurchmesser->setCurrentIndex(10);
    ui.CoBErgebnistyp->addItems({u"Reifenumfang (z.B. Fahrradcomputer) "_s, u"Reifenradius"_s, u"Reifendurchmesser"_s});
    ui.CoBErgebnistyp->setCurrentIndex(0);
    // Comes after the lists and defaults and before the signals, so whatever it changes in the
    // boxes starts no calculation; the call at the end computes once.
    ReadUserConfig(this);

    connect(ui.CBbreite, &QComboBox::currentTextChanged, this, &TF_Tachomasszahl::CBbreiteChange);
    connect(ui.CBdurchmesser, &QComboBox::currentIndexChanged, this, &TF_Tachomasszahl::CBbreiteChange);
    connect(ui.CoBErgebnistyp, &QComboBox::currentIndexChanged, this, &TF_Tachomasszahl::CBbreiteChange);
    CBbreiteChange();
}

TF_Tachomasszahl* TF_Tachomasszahl::Fensterzeigen()
{
    return Zeigen<TF_Tachomasszahl>();
}

void TF_Tachomasszahl::CBbreiteChange()
{
    const std::optional<int> d = FelgenDurchmesserAusEintrag(ui.CBdurchmesser->currentText());
    // Radius is the fallback for index 1 and for a box without a choice (-1).
    TTachoErgebnis Art = TTachoErgebnis::Radius;
    if (ui.CoBErgebnistyp->currentIndex() == 0)
        Art = TTachoErgebnis::Umfang;
    else if (ui.CoBErgebnistyp->currentIndex() == 2)
        Art = TTachoErgebnis::Durchmesser;
    // A missing diameter skips the calculation and shows "Fehler", just like a width that can't be
    // used.
    const std::optional<int> Ergebnis = d ? TachoMasszahl(ui.CBbreite->currentText(), *d, Art) : std::nullopt;
    ui.Eergebnis->setText(Ergebnis ? QString::number(*Ergebnis) : u"Fehler"_s);
}

void TF_Tachomasszahl::changeEvent(QEvent* Event)
{
    // ActivationChange comes on losing the focus too; only gaining it recomputes.
    if (Event->type() == QEvent::ActivationChange && isActiveWindow())
        CBbreiteChange();
    QWidget::changeEvent(Event);
}

void TF_Tachomasszahl::closeEvent(QCloseEvent* Event)
{
    // Escape ends up here as well, since close() sends this event, so the settings are written
    // either way.
    WriteUserConfig(this, {}, {}, {}, 0);
    QWidget::closeEvent(Event);
}

void TF_Tachomasszahl::keyReleaseEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_Escape) {
        close();
        Event->accept();
        return;
    }
    QWidget::keyReleaseEvent(Event);
}

} // namespace korv
