// The main frame's status bar and its progress display.
#include "shell/Statusleiste.h"

#include "core/ShellDienste.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace korv {

namespace {
// The panels' least widths; a wider window shares its extra room among them in this proportion,
// so that long texts (the database path, a step text) are not cut.
constexpr int PanelBreiten[TStatusleiste::PanelAnzahl] = {400, 90, 150, 400};
}

// An index outside the range is clamped to the nearest panel, so -1 gives panel 0's 400.
int TStatusleiste::PanelMindestbreite(int Index)
{
    return PanelBreiten[qBound(0, Index, PanelAnzahl - 1)];
}

TStatusleiste::TStatusleiste(QWidget* Eltern)
    : QStatusBar(Eltern)
{
    setObjectName(QStringLiteral("StatusBar"));
    setFixedHeight(19 + 4);
    setSizeGripEnabled(false);
    for (int i = 0; i < PanelAnzahl; ++i) {
        panels_[i] = new QLabel(this);
        panels_[i]->setObjectName(QStringLiteral("Panel%1").arg(i));
        panels_[i]->setMinimumWidth(PanelBreiten[i]);
        panels_[i]->setFrameShape(QFrame::Panel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        // The stretch factors come out as 40, 9, 15 and 40.
        addWidget(panels_[i], PanelBreiten[i] / 10);
    }
    // The bar and the cancel button are not added with addWidget, so no layout places them;
    // ProgressBar_PositionIn_Statusbar lays them over panels 2 and 1.
    pb1_ = new QProgressBar(this);
    pb1_->setObjectName(QStringLiteral("PB1"));
    pb1_->setTextVisible(false);
    pb1_->hide();
    abbrechen_ = new QPushButton(QStringLiteral("Abbrechen"), this);
    abbrechen_->setObjectName(QStringLiteral("B_STB_abbrechen"));
    abbrechen_->hide();
    connect(abbrechen_, &QPushButton::clicked, this, &TStatusleiste::B_STB_abbrechenClick);
    // The hint of the control under the mouse goes into panel 3.
    connect(this, &QStatusBar::messageChanged, this, [this](const QString& m) {
        // An empty text means the message was cleared; skipping it leaves the last hint standing.
        if (!m.isEmpty())
            panels_[3]->setText(m);
    });
}

void TStatusleiste::TextSetzen(const QString& Text, int Index)
{
    // An index out of range means panel 1, not the nearest one. PanelText maps it the same way, so
    // a text set with index 9 is read back with 9.
    if (Index < 0 || Index >= PanelAnzahl)
        Index = 1;
    if (Index == 2) {
        // Painted blank: the interval is kept, not shown.
        panel2_ = Text;
        return;
    }
    panels_[Index]->setText(Text);
    // What does not fit, the mouse shows.
    panels_[Index]->setToolTip(Text);
}

QLabel* TStatusleiste::Panel(int Index) const
{
    return panels_[qBound(0, Index, PanelAnzahl - 1)];
}

QString TStatusleiste::PanelText(int Index) const
{
    if (Index < 0 || Index >= PanelAnzahl)
        Index = 1;
    return Index == 2 ? panel2_ : panels_[Index]->text();
}

void TStatusleiste::FortschrittStarten(int Maximum, int Schritt, bool MitAbbrechen)
{
    pb1_->setRange(0, Maximum);
    schritt_ = Schritt;
    pb1_->setValue(0);
    pb1_->show();
    // Reset here so that a cancel from an earlier run does not carry over into this one.
    FortschrittAbbrechen = false;
    if (MitAbbrechen)
        abbrechen_->show();
    ProgressBar_PositionIn_Statusbar();
}

void TStatusleiste::FortschrittSchritt(int Delta, const QString& Text)
{
    // A Delta of 0 stands for the step width given to FortschrittStarten.
    int pos = pb1_->value() + (Delta == 0 ? schritt_ : Delta);
    // The bar wraps to 0 instead of showing its maximum: with maximum 100 and step 30 it goes 30,
    // 60, 90, 0.
    if (pos >= pb1_->maximum())
        pos = 0;
    pb1_->setValue(pos);
    if (!Text.isEmpty())
        panels_[3]->setText(Text);
    // Lets a click on the cancel button arrive while the caller is still working; other pending
    // events run here too.
    QApplication::processEvents();
}

// FortschrittAbbrechen is left as it is, so it can still be read after the display has gone.
void TStatusleiste::FortschrittBeenden()
{
    pb1_->hide();
    abbrechen_->hide();
    panels_[3]->clear();
}

// Sets an absolute position without wrapping, and does not show a hidden bar.
void TStatusleiste::FortschrittSetzen(int Maximum, int Position)
{
    pb1_->setMaximum(Maximum);
    pb1_->setValue(Position);
}

void TStatusleiste::ProgressBar_PositionIn_Statusbar()
{
    pb1_->setGeometry(panels_[2]->geometry());
    abbrechen_->setGeometry(panels_[1]->geometry());
    pb1_->raise();
    abbrechen_->raise();
}

// Stops nothing by itself: it sets the flag, which the running work has to query.
void TStatusleiste::B_STB_abbrechenClick()
{
    FortschrittAbbrechen = true;
    abbrechen_->hide();
    pb1_->hide();
}

void TStatusleiste::resizeEvent(QResizeEvent* e)
{
    QStatusBar::resizeEvent(e);
    ProgressBar_PositionIn_Statusbar();
}

void StatuszeileText3(const QString& Text)
{
    StatusbarTextSetzen(Text, 3);
}

} // namespace korv
