// The two rental mail pages of the global settings window (order confirmation and quote): the
// order details that replace the "@@" of the mail body, chosen in order and kept filled from the
// top, and the attachment folders chosen by a click into their edit.
#pragma once

#include "shell/einstellungen/EinstellungsTeil.h"

#include <QComboBox>
#include <QObject>
#include <QPointer>

#include <functional>

class QLineEdit;

namespace korv {

// A detail choice: it asks before its list opens whether another choice should be filled first.
class TMailDetailAuswahl : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;
    // False: the list stays closed (another choice took the focus).
    std::function<bool(TMailDetailAuswahl*)> VorAufklappen;
};

class TKundenmailTeil : public QObject, public TEinstellungsTeil {
    Q_OBJECT
public:
    void VorDemLesen(QWidget* Fenster) override;
    void NachDemLesen(QWidget* Fenster) override;

    // The items of every detail choice, the empty one first.
    static const QStringList& Details();
    // The first empty choice above the sender within its part (the sender when choice n - 1 is
    // filled or the sender is choice 1).
    static QComboBox* NaechstHoeherer_LeererMailCob(QComboBox* Sender);
    void KoerperCloseUp(QComboBox* Sender);
    bool KoerperDropDown(QComboBox* Sender);
    void E_OrdnerClick(QWidget* Edit);

protected:
    bool eventFilter(QObject* Objekt, QEvent* Event) override;
};

} // namespace korv
