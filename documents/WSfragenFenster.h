// The checklist of a job's questions and hints: a small window kept on top beside the quote or
// order window it belongs to, with one tickable entry per question. Nothing of it is stored; a
// new collection replaces its entries.
#pragma once

#include <QStringList>
#include <QWidget>

namespace korv {

namespace ui {
class CheckListBox;
}

class TF_WSfragen : public QWidget {
    Q_OBJECT
public:
    // Shows the questions, none ticked. The window is made beside Form when none is open:
    // HauptDBG_Top below the form's top, along its right edge; an open one keeps its place.
    static TF_WSfragen* Fensterzeigen(QWidget* Form, int HauptDBG_Top, const QStringList& SLFragen);
    // Closes the open checklist, if there is one.
    static void Schliessen();

    ui::CheckListBox* CLB_Fragen = nullptr;

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    explicit TF_WSfragen(const QRect& Platz);
};

} // namespace korv
