// What a person sees of a window, checked as text lines: the window inside the work area of its
// screen, no caption (label, button, check box, group title, tab) wider than its widget, no
// control lying over another of the same container or reaching out of it. Each fault is one line
// naming the window and the widgets; an empty list is a window that fits.
#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>

class QWidget;

namespace korv::test {

QStringList FensterPlatzFehler(const QWidget* Fenster);
QStringList BeschriftungsFehler(const QWidget* Fenster);
QStringList UeberlappungsFehler(const QWidget* Fenster);

// All three.
QStringList DarstellungsFehler(const QWidget* Fenster);

// DarstellungsFehler on every page the window shows: each tab of each visible page control is
// clicked in turn, as the user looks at it, and the page shown first is clicked again at the end.
QStringList FehlerAufAllenSeiten(QWidget* Fenster);

// The program's windows a person sees now (no pop-up list, no tooltip).
QList<QWidget*> SichtbareFenster();

// The windows seen now that were not among `Vorher`: what an action opened.
QList<QPointer<QWidget>> NeueFenster(const QList<QWidget*>& Vorher);

} // namespace korv::test
