// The main menu every data window carries: "Datei", "Bearbeiten" with the head table's delete,
// new and change actions, "Suchen" with its search action and "SQL ausführen", "Report" with the
// label items and "Hilfe" with the program version. The window adds its own items to the menus
// it is handed back.
#pragma once

#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace korv {

class TDatenfensterForm;
struct TDatenfensterTabelle;

struct TFenstermenue {
    QMenuBar* MM = nullptr;
    QMenu* Datei = nullptr;
    QMenu* Bearbeiten = nullptr;
    QMenu* Suchen = nullptr;
    QMenu* Report = nullptr;
    QMenu* Hilfe = nullptr;
    QAction* SQLausfuehren = nullptr;
    // "Schild/Etikett": preview, print and print with the choice of the standard settings, each
    // for the labels of the window's topic and its current record.
    QAction* MI_Vorschau_Schild = nullptr;
    QAction* MI_Drucken_Schild = nullptr;
    QAction* MI_DruckenMitWahl_Schild = nullptr;
    QAction* Programmversion = nullptr;
    QAction* KorvantisHilfe = nullptr;
};

// What differs between the windows' main menus.
struct TFenstermenueArt {
    bool MitDatei = true;
    bool MitReport = true;
    // The help page of "Korvantis Hilfe"; 0: none.
    int HilfeKontext = 0;
    // The topic whose labels the window prints; empty: the topic the dispatcher opens it under.
    QString Thema = {};
};

// Builds the menu bar "MM" at the top of the window's layout (or at its top edge when it has
// none). "SQL ausführen" runs a typed query into the head table's list; "Programmversion" shows
// the program information; "Korvantis Hilfe" opens the window's help page where the program has
// a way to show one, and stays disabled otherwise.
TFenstermenue FenstermenueAufbauen(TDatenfensterForm* Form, TDatenfensterTabelle& Kopf,
                                   QAction* A_Neu, QAction* A_Aendern, QAction* A_Loeschen,
                                   QAction* A_Suchen, const TFenstermenueArt& Art = {});

} // namespace korv
