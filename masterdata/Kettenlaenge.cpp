#include "masterdata/Kettenlaenge.h"
#include "controls/FensterRegister.h"

#include "core/Fahrradrechner.h"
#include "controls/Fenster.h"
#include "controls/ZahlenEdits.h"
#include "shell/dialoge/Suchergebnis.h"

#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace korv {

namespace {
constexpr int KetteHilfeKontext = 1516;
}

TF_Kettenlaenge::TF_Kettenlaenge()
    : QWidget(nullptr, Qt::Window)
{
    ui.setupUi(this);
    setObjectName(u"F_Kettenlaenge"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    // The labels keep their design values until an input changes.
    for (QLineEdit* e : {ui.E_Kettenstrebe, ui.E_Kettenblatt_Zaehne, ui.E_Ritzel_Zaehne}) {
        TastenfilterSetzen(e, TasteNurGanzzahl, false);
        connect(e, &QLineEdit::textChanged, this, &TF_Kettenlaenge::KettenlaengeBerechnen);
    }
}

TF_Kettenlaenge* TF_Kettenlaenge::Fensterzeigen()
{
    TF_Kettenlaenge* f = FensterRegister::OffenOderNeu<TF_Kettenlaenge>();
    f->setWindowState(f->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    f->show();
    f->raise();
    f->activateWindow();
    return f;
}

void TF_Kettenlaenge::KettenlaengeBerechnen()
{
    const int n = KettenGlieder(EditZuInteger(ui.E_Kettenstrebe), EditZuInteger(ui.E_Kettenblatt_Zaehne),
                                EditZuInteger(ui.E_Ritzel_Zaehne));
    ui.LErgebnisGlieder->setText(QString::number(n));
    ui.Lergebnismm->setText(QString::number(KettenLaengeMm(n)));
}

void TF_Kettenlaenge::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_F1 && Event->modifiers() == Qt::NoModifier) {
        if (HilfeKontextZeigen)
            HilfeKontextZeigen(KetteHilfeKontext);
        Event->accept();
        return;
    }
    QWidget::keyPressEvent(Event);
}

void TF_Kettenlaenge::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    FensterPositionieren(this);
}

} // namespace korv
