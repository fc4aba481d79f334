// The shell's services for the widget routines.
#include "controls/FensterDienste.h"

#include <QApplication>
#include <QPointer>

namespace korv {

namespace {

// Disables the program's top-level windows while the mail program has the mail, and enables
// exactly those again on every way out.
class ModalZustand {
public:
    ModalZustand()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isEnabled()) {
                w->setEnabled(false);
                gesperrt_.append(w);
            }
        }
    }
    ~ModalZustand()
    {
        for (const QPointer<QWidget>& w : gesperrt_) {
            if (w)
                w->setEnabled(true);
        }
    }
    ModalZustand(const ModalZustand&) = delete;
    ModalZustand& operator=(const ModalZustand&) = delete;

private:
    QList<QPointer<QWidget>> gesperrt_;
};

} // namespace

std::shared_ptr<void> FensterDienste::FensterSperren()
{
    return std::make_shared<ModalZustand>();
}

FensterDienste& Fensterdienste()
{
    static FensterDienste leise;
    auto* d = dynamic_cast<FensterDienste*>(&Shell());
    return d ? *d : leise;
}

} // namespace korv
