// Pop-up hints of the windows' controls: hints a window adds itself, the user's hint settings
// (display time, hints off) and the standard hints that controls receive by name or caption.
#pragma once

#include <QString>

class QObject;
class QWidget;

namespace korv {

// A control: its hint becomes hint + "\r\n" + Text (Anhaengen) or Text, and its hint display is
// switched to HinweisZeigen. A button of an edit field with buttons (its QAction): the hint only.
// Anything else is left alone.
void HinweisHinzufuegen(QObject* Element, const QString& Text, bool HinweisZeigen, bool Anhaengen);

// Applies the user's hint settings and the standard hints to the window's controls; the answer
// is true when hints are shown or Erzwingen is set.
bool HinweisEinstellungenAnwenden(QWidget* Fenster, bool Erzwingen);

// One control's standard hint by its kind, name and caption (after its display switch).
void StandardHinweisSetzen(QWidget* Control, bool Zeigen);

// The per-control hint display switch: a control switched off shows no hint although it keeps
// its text. Shown hints stay HinweisAnzeigeDauer milliseconds.
void HinweisAnzeigeSetzen(QWidget* Control, bool Zeigen);
bool HinweisAnzeige(const QWidget* Control);

} // namespace korv
