// The main frame's status bar: four text panels, the progress bar PB1 laid over panel 2 and the
// cancel button laid over panel 1 while a long operation runs.
#pragma once

#include <QStatusBar>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;

namespace korv {

class TStatusleiste : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int PanelAnzahl = 4;

    explicit TStatusleiste(QWidget* Eltern = nullptr);

    // Panel text; a negative index or one beyond the last panel writes panel 1.
    void TextSetzen(const QString& Text, int Index);
    QString PanelText(int Index) const;

    // The progress protocol of long operations.
    void FortschrittStarten(int Maximum, int Schritt, bool MitAbbrechen);
    // Advances by Delta, by the bar's own step when Delta is 0; at the maximum the bar starts
    // again at 0. A text goes into panel 3. Pending events are processed so a click on the
    // cancel button is seen.
    void FortschrittSchritt(int Delta, const QString& Text);
    void FortschrittBeenden();
    void FortschrittSetzen(int Maximum, int Position);

    // Lays PB1 over panel 2 and the cancel button over panel 1.
    void ProgressBar_PositionIn_Statusbar();
    // The cancel button's click: sets FortschrittAbbrechen and hides button and bar.
    void B_STB_abbrechenClick();

    // The label of a panel (0 to 3), and the least width the panel keeps.
    QLabel* Panel(int Index) const;
    static int PanelMindestbreite(int Index);

    QProgressBar* PB1() const { return pb1_; }
    QPushButton* B_STB_abbrechen() const { return abbrechen_; }
    int Schritt() const { return schritt_; }
    // Panel 2 holds the refresh interval without showing it.
    QString Panel2Wert() const { return panel2_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QLabel* panels_[PanelAnzahl] = {};
    QString panel2_;
    QProgressBar* pb1_ = nullptr;
    QPushButton* abbrechen_ = nullptr;
    int schritt_ = 1;
};

// A text into panel 3 of the main frame's status bar (the record actions' results and hints);
// nothing while the frame does not exist.
void StatuszeileText3(const QString& Text);

} // namespace korv
