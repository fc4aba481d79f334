// A part of the global settings window whose controls do more than show one setting each (the
// editable value lists, the priority colours, the filter buttons). The window owns its parts and
// calls them at fixed moments of its build and its save; a part finds its controls in the window
// by their names and keeps its own state.
#pragma once

#include "database/settings/EinstellLib.h"

#include <QString>

#include <functional>

class QWidget;

namespace korv {

// The text the control of that name in the window shows, read through the adapter of its kind
// (an edit's or a combo box's text, a label's caption, the lines of a list); empty when the
// window has no control of the name.
QString ControlTextLesen(const QWidget* Fenster, const QString& Name);
// Puts the text into the control of that name through the adapter of its kind; false, nothing
// changed, when the window has no control of the name.
bool ControlTextSetzen(QWidget* Fenster, const QString& Name, const QString& Text);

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
};

} // namespace korv
