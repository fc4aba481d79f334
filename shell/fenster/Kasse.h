// The cash-register window: the layout of a receipt window with its receipt list, pages and
// menus. It binds no control and opens no list; only typed SQL and help answer. Closing only
// hides it, so that showing it again reuses the same window.
#pragma once

#include "core/Programmwerte.h"
#include "controls/Fenster.h"

#include <QPointer>

#include <memory>
#include <QString>
#include <QWidget>

namespace Ui {
class TFKasse;
}

namespace korv {

namespace data {
class Dataset;
}
namespace ui {
class ActionList;
}

class TFKasse : public QWidget {
    Q_OBJECT
public:
    explicit TFKasse(QWidget* Parent = nullptr);
    ~TFKasse() override;

    // Shows the window after the right to see "Kasse"; creates it the first time. Minimised with
    // FormImHintergrund. The window shown, or nullptr when the right was refused.
    static TFKasse* Fensterzeigen(bool FormImHintergrund);

    data::Dataset* FDQ_KasseHead() const { return FDQ_KasseHead_; }
    data::Dataset* FDQ_KasseLine() const { return FDQ_KasseLine_; }
    ui::ActionList* AL_KasseHead() const { return AL_KasseHead_; }

    // The page left at the last page change, and the button prefix of that page's table.
    const TTabSeite& TabSheetVorWechsel() const { return TabSheetVorWechsel_; }
    const QString& AktiveSeitePraefix() const { return AktiveSeitePraefix_; }

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;

private:
    std::unique_ptr<Ui::TFKasse> ui_;

    void KorvantisHilfe1Click();
    void SQLausfuehrenClick();
    void PC_KasseChanging(int Neu);

    data::Dataset* FDQ_KasseHead_ = nullptr;
    data::Dataset* FDQ_KasseLine_ = nullptr;
    ui::ActionList* AL_KasseHead_ = nullptr;
    int PCSeite_ = 0;
    TTabSeite TabSheetVorWechsel_;
    QString AktiveSeitePraefix_;
};


// The help page number of the window.
inline constexpr int KasseHilfeKontext = 1300;

} // namespace korv
