#include "controls/Verweisedit.h"

#include "core/TextVergleich.h"
#include "platform/ui/ButtonedEdit.h"

#include <QAction>
#include <QEvent>

namespace korv {

namespace {

void KnopfSetzen(ui::ButtonedEdit* Edit)
{
    Edit->leftButton()->setEnabled(Edit->isEnabled() && TextNichtLeer(Edit->text()));
}

// The edit's own enabling and disabling (also through a disabled parent) changes no text.
class FreigabeFilter : public QObject {
public:
    explicit FreigabeFilter(ui::ButtonedEdit* Edit) : QObject(Edit), Edit_(Edit) {}
    bool eventFilter(QObject* Objekt, QEvent* Event) override
    {
        if (Objekt == Edit_ && Event->type() == QEvent::EnabledChange)
            KnopfSetzen(Edit_);
        return false;
    }

private:
    ui::ButtonedEdit* Edit_;
};

} // namespace

void VerweisEditEinrichten(ui::ButtonedEdit* Edit, std::function<void(const QString& Schluessel)> Zeigen)
{
    if (!Edit)
        return;
    Edit->setLeftButtonVisible(true);
    QObject::connect(Edit, &QLineEdit::textChanged, Edit, [Edit] { KnopfSetzen(Edit); });
    // Whoever enables the button (the editability of the window's fields enables both buttons of
    // an edit) gets the rule back; setting the same state again changes nothing, so this ends.
    QObject::connect(Edit->leftButton(), &QAction::changed, Edit, [Edit] { KnopfSetzen(Edit); });
    Edit->installEventFilter(new FreigabeFilter(Edit));
    QObject::connect(Edit, &ui::ButtonedEdit::leftButtonClicked, Edit, [Edit, Zeigen = std::move(Zeigen)] {
        const QString Schluessel = TextTrimmen(Edit->text());
        if (!Schluessel.isEmpty() && Zeigen)
            Zeigen(Schluessel);
    });
    KnopfSetzen(Edit);
}

} // namespace korv
