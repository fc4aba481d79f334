// The one dispatcher of program functions: a chapter and a topic of the function tree name a
// window to open (through the window's own show routine) or a system function to run.
#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace korv {

// How a row of the dispatcher runs.
enum class ProgFuncArt {
    Fenster,       // a program window's show routine (registered by the window's unit)
    System,        // a system or settings function of the shell and the layers below
};

// One row of the dispatcher's table.
struct TProgFuncZeile {
    QString Gruppe;      // the chapter of its group in lower case; empty: the group for any chapter
    QString Thema;       // compared exactly
    ProgFuncArt Art = ProgFuncArt::Fenster;
    bool Hintergrund = false; // FormImHintergrund is passed on
    QString Fenstername;      // component name of the window handed back; empty: none
    QString Recht;            // a right letter tested for the topic before anything runs
};

// The rows in dispatch order.
const QList<TProgFuncZeile>& ProgFuncTabelle();

// A window's show routine, called with FormImHintergrund (false for rows without it).
using TFensterZeigen = std::function<void(bool ImHintergrund)>;

// Registers the show routine of a topic's window (an empty routine removes it). Until a topic
// has one, the dispatcher answers for it as for an unknown topic.
void ProgFuncZielSetzen(const QString& Thema, TFensterZeigen Zeigen);
bool ProgFuncZielVorhanden(const QString& Thema);
// Whether ProgFunc_Ausfuehren would find a routine to run for chapter and topic (nothing runs).
bool ProgFuncAusfuehrbar(const QString& Kapitel, const QString& Thema);

// Runs the function; false when no function matched (callers then report
// "Programmfunktion  @@  wurde nicht gefunden"). Kapitel is compared in lower case (empty
// matches every chapter), Thema exactly after cutting it at the first "(". With
// FormZurueckgeben the opened window is handed back in *Form (waiting up to some 3 s for it).
bool ProgFunc_Ausfuehren(const QString& Kapitel, const QString& Thema, QWidget** Form,
                         bool FormZurueckgeben, bool FormImHintergrund);

// Pause between the looks for a window that is to be handed back (tests shorten it).
inline int ProgFuncWartePauseMs = 100;

} // namespace korv
