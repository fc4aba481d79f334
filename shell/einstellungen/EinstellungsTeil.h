// A part of the global settings window whose controls do more than show one setting each (the
// editable value lists, the priority colours, the filter buttons). The window owns its parts and
// calls them at fixed moments of its build and its save; a part finds its controls in the window
// by their names and keeps its own state.
#pragma once

#include "controls/ControlAdapter.h"
#include "database/settings/EinstellLib.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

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
    // Set by the window: runs the part's writes into bound controls as an edit of the user's, so
    // that the controls' change reports record them whatever their kind (a chosen value otherwise
    // counts only as the user chooses it, a typed one as the program writes it too).
    std::function<void(const std::function<void()>& Schreiben)> AlsBearbeitung;
    // Set by the window: whether it holds edits that are not saved.
    std::function<bool()> Ungespeichert;

protected:
    // The control of that name in the part's window; null without a window or such a control.
    QWidget* Control(const QString& Name) const;
    // The edit of that name; null when the control of the name is none.
    QLineEdit* Edit(const QString& Name) const;
    // Runs the writes through AlsBearbeitung, or just runs them while the window set none.
    void AlsBearbeitungSchreiben(const std::function<void()>& Schreiben) const;
    // Calls the function whenever the user leaves the control (the leave report of its adapter);
    // the reports end with the part.
    void BeimVerlassen(QWidget* Control, std::function<void()> Reaktion);
    // The platform's folder dialog with the title, opened at Start: a chosen folder that exists
    // or was created and takes files goes, cleaned, into the edit (whose change report records
    // it).
    void OrdnerWaehlenUndEintragen(QWidget* Edit, const QString& Titel, const QString& Start) const;
    // An empty edit (trimmed) gets the value.
    void MinimumIntegerWert_InEdit_WennLeer(QLineEdit* Edit, int Wert) const;

    // The window the part works in, from its first call on.
    QPointer<QWidget> Fenster_;

private:
    TAenderungsmeldungen Verlassen_;
};

} // namespace korv
