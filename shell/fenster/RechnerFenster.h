// A small window of its own beside the data windows, such as a calculator: non-modal and top
// level, released when it closes, its help page opened by F1. Shown through Zeigen, which brings
// the open one back to the front.
#pragma once

#include "controls/FensterRegister.h"

#include <QWidget>

class QKeyEvent;

namespace korv {

class TRechnerFenster : public QWidget {
    Q_OBJECT
public:
    TRechnerFenster(const QString& Name, int HilfeKontext);

    // The open window of this kind, or a new one; shown in front, neither minimised nor
    // maximised, and active.
    template <typename TFenster>
    static TFenster* Zeigen()
    {
        TFenster* f = FensterRegister::OffenOderNeu<TFenster>();
        f->NachVorn();
        return f;
    }
    void NachVorn();

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    int HilfeKontext_ = 0;
};

} // namespace korv
