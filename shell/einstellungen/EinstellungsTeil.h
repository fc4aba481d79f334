// A part of the global settings window whose controls do more than show one setting each (the
// editable value lists, the priority colours, the filter buttons). The window owns its parts and
// calls them at fixed moments of its build and its save; a part finds its controls in the window
// by their names and keeps its own state.
#pragma once

#include "database/settings/EinstellLib.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QEvent;
class QLineEdit;
class QPainter;
class QStyleOptionViewItem;

namespace korv {

// The text the control of that name in the window shows, read through the adapter of its kind
// (an edit's or a combo box's text, a label's caption, the lines of a list); empty when the
// window has no control of the name.
QString ControlTextLesen(const QWidget* Fenster, const QString& Name);
// Puts the text into the control of that name through the adapter of its kind; false, nothing
// changed, when the window has no control of the name.
bool ControlTextSetzen(QWidget* Fenster, const QString& Name, const QString& Text);

// Whether the event is the focus leaving a control: not a combo box dropping its list down, nor
// the window merely losing the activation.
bool ControlVerlassen(const QEvent* Event);

// The whole number in the trimmed text; nothing when it holds none.
std::optional<int> GetrimmteGanzzahl(const QString& Text);

// Begins drawing a list cell in stored colours: saves the painter, fills the cell with the
// background colour and takes the font colour as pen, each the palette's own where the stored
// colour gives none. The caller draws its text and restores the painter.
void FarbZelleBeginnen(QPainter* P, const QStyleOptionViewItem& Option, std::optional<int> Schrift,
                       std::optional<int> Hintergrund);

class TEinstellungsTeil {
public:
    virtual ~TEinstellungsTeil() = default;

    // Before the stored settings are read into the window's controls (the design's own content
    // is still untouched).
    virtual void VorDemLesen(QWidget* Fenster) { (void)Fenster; }
    // After every bound control shows its stored setting.
    virtual void NachDemLesen(QWidget* Fenster) { (void)Fenster; }
    // At "Speichern", before the change list is written: the part may add its controls' values.
    virtual void VorDemSpeichern(QWidget* Fenster, TEinRecArr& Aenderungen)
    {
        (void)Fenster;
        (void)Aenderungen;
    }
    // After the change list was written successfully: the part writes what it keeps outside the
    // change list. False when something could not be written (the part has said what).
    virtual bool NachDemSpeichern(QWidget* Fenster)
    {
        (void)Fenster;
        return true;
    }

    // Set by the window: the part calls it when the user changed something in it, so that
    // closing asks before discarding.
    std::function<void()> Bearbeitet;
    // Set by the window: records a bound control's value in the change list whether or not it
    // has the focus and marks the window changed (values a part writes into bound controls).
    // While it is not set, the part records such controls itself at the next save.
    std::function<void(QWidget* Control)> OhneFokusEintragen;
    // Set by the window: records a user's edit of a bound control, taken only while the control
    // has the focus, as the window's own change reports do.
    std::function<void(QWidget* Control)> MitFokusEintragen;
    // Set by the window: whether it holds edits that are not saved.
    std::function<bool()> Ungespeichert;

protected:
    // The control of that name in the part's window; null without a window or such a control.
    QWidget* Control(const QString& Name) const;
    // The edit of that name; null when the control of the name is none.
    QLineEdit* Edit(const QString& Name) const;
    // Records a control the part wrote into through OhneFokusEintragen, while the window set it.
    void OhneFokusMelden(QWidget* Control) const;
    // The platform's folder dialog with the title, opened at Start: a chosen folder that exists
    // or was created and takes files goes, cleaned, into the edit and is recorded without focus.
    void OrdnerWaehlenUndEintragen(QWidget* Edit, const QString& Titel, const QString& Start) const;
    // An empty edit (trimmed) gets the value, recorded without focus.
    void MinimumIntegerWert_InEdit_WennLeer(QLineEdit* Edit, int Wert) const;

    // The window the part works in, from its first call on.
    QPointer<QWidget> Fenster_;
};

} // namespace korv
