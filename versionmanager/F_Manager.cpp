#include "versionmanager/F_Manager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <limits>

namespace korv {

namespace {

// While a transfer runs the window is repainted and its events handled this often, not on
// every block.
constexpr qint64 AnzeigeAbstandMs = 50;
// The status field and, while a transfer runs, the cancel button beside it.
const QRect StatusFeld(360, 4, 273, 21);
constexpr int KnopfBreite = 80;

// The bar counts in ints; a size beyond them is counted in KB.
int Balkenwert(qint64 Wert, qint64 Gesamt)
{
    return int(Gesamt > std::numeric_limits<int>::max() ? Wert / 1024 : Wert);
}

} // namespace

TF_Manager::TF_Manager(const TManagerOrt& Ort, QWidget* Parent)
    : QWidget(Parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , lauf_(Ort, *this)
{
    setObjectName(QStringLiteral("F_Manager"));
    setWindowTitle(QStringLiteral("Korvantis Versions-Manager"));
    QFont Schrift(QStringLiteral("Tahoma"));
    Schrift.setPixelSize(11);
    setFont(Schrift);
    setFixedSize(635, 32);

    PB = new QProgressBar(this);
    PB->setObjectName(QStringLiteral("PB"));
    PB->setGeometry(0, 4, 354, 21);
    PB->setRange(0, 100);
    PB->setValue(0);
    PB->setTextVisible(false);

    E_Status = new QLineEdit(this);
    E_Status->setObjectName(QStringLiteral("E_Status"));
    E_Status->setGeometry(StatusFeld);
    E_Status->setEnabled(false);

    B_Abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    B_Abbrechen->setObjectName(QStringLiteral("B_Abbrechen"));
    B_Abbrechen->setGeometry(StatusFeld.right() + 1 - KnopfBreite, StatusFeld.top(), KnopfBreite, StatusFeld.height());
    B_Abbrechen->hide();
    connect(B_Abbrechen, &QPushButton::clicked, this, &TF_Manager::UebertragungAbbrechen);
}

void TF_Manager::UebertragungAbbrechen()
{
    if (!uebertragung_)
        return;
    abbrechen_ = true;
    B_Abbrechen->setEnabled(false);
}

void TF_Manager::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_Escape && uebertragung_) {
        UebertragungAbbrechen();
        return;
    }
    QWidget::keyPressEvent(Event);
}

void TF_Manager::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    // The run starts once per program start, after the window is on the screen, and not again
    // when the window is shown anew after a message box.
    if (!gestartet_) {
        gestartet_ = true;
        QTimer::singleShot(0, this, &TF_Manager::FormActivate);
    }
}

void TF_Manager::FormActivate()
{
    laeuft_ = true;
    lauf_.Ausfuehren();
    laeuft_ = false;
    emit LaufBeendet();
    if (beendet_)
        close();
}

void TF_Manager::closeEvent(QCloseEvent* Event)
{
    // A run is one sequence of steps that ends by itself; it is not cut off half-way. Closing
    // the window while a transfer runs cancels that transfer, and the run ends in order.
    if (laeuft_ && !beendet_) {
        UebertragungAbbrechen();
        Event->ignore();
    } else {
        QWidget::closeEvent(Event);
    }
}

void TF_Manager::StatusZeigen(const QString& Text)
{
    E_Status->setText(Text);
    QCoreApplication::processEvents();
}

void TF_Manager::FortschrittBeginnen()
{
    PB->setRange(0, 100);
    PB->setValue(0);
    PB->show();
    uebertragung_ = true;
    abbrechen_ = false;
    E_Status->resize(StatusFeld.width() - KnopfBreite - 4, StatusFeld.height());
    B_Abbrechen->setEnabled(true);
    B_Abbrechen->show();
    letzteAnzeige_.start();
    QCoreApplication::processEvents();
}

bool TF_Manager::FortschrittSetzen(qint64 Position, qint64 Gesamt)
{
    if (Gesamt > 0 && PB->maximum() != Balkenwert(Gesamt, Gesamt))
        PB->setRange(0, Balkenwert(Gesamt, Gesamt));
    // The window answers also while nothing arrives: the cancel button must be heard then.
    if (letzteAnzeige_.elapsed() >= AnzeigeAbstandMs) {
        if (Gesamt > 0)
            PB->setValue(Balkenwert(std::min(Position, Gesamt), Gesamt));
        letzteAnzeige_.start();
        QCoreApplication::processEvents();
    }
    return !abbrechen_;
}

void TF_Manager::FortschrittBeenden()
{
    PB->setValue(PB->maximum());
    PB->hide();
    uebertragung_ = false;
    B_Abbrechen->hide();
    E_Status->setGeometry(StatusFeld);
    E_Status->clear();
    QCoreApplication::processEvents();
}

void TF_Manager::Beenden()
{
    beendet_ = true;
}

} // namespace korv
