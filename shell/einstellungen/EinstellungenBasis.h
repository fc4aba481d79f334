// The global settings window: the settings that hold for every workstation, each shown in the
// control its binding names, recorded as the user edits it and written on "Speichern". Parts of
// the window that do more than show one setting (TEinstellungsTeil) are called at fixed moments
// of its build and save.
#pragma once

#include "controls/ControlAdapter.h"
#include "database/settings/EinstellLib.h"
#include "shell/einstellungen/EinstellungsFenster.h"
#include "shell/einstellungen/EinstellungsTeil.h"

#include <QHash>
#include <QList>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QPushButton;
class QTabWidget;
class QLineEdit;

namespace korv {

class TFEin_Basis : public TEinstellungsFenster {
    Q_OBJECT
public:
    // The one instance; null while the window is closed.

    // Opens the window (or brings it to the front) after the right to see; without the right to
    // change, "Speichern" is disabled. no window opens when the user may not see it.
    static void Fensterzeigen();

    // Makes a part for every window built from now on; the window owns the parts it made.
    using TTeilErzeuger = std::function<std::unique_ptr<TEinstellungsTeil>()>;
    static void TeilErzeugerAnmelden(TTeilErzeuger Erzeuger);
    // Forgets every registered maker (tests).
    static void TeilErzeugerLeeren();

    ~TFEin_Basis() override;

    // Records a user's edit: the sender's value is taken only while it has the focus.
    void Control_Edited(QWidget* Sender);
    // Records the sender's value whether or not it has the focus (values written by code, a
    // typed value as the user leaves it). Both are called by the controls' reports.
    void Control_Edited_AuchOhneFokus(QWidget* Sender);
    // Saves; closes the window on success unless the sender is the layout preview. True when
    // every recorded setting was written.
    bool BspeichernMouseUp(QObject* Sender);

    // The help context of the shown page and sub-page.
    int HilfeKontext() const;

    QTabWidget* PC_Ein_Basis = nullptr;
    QPushButton* Bspeichern = nullptr;
    QPushButton* Babbrechen = nullptr;

protected:
    bool eventFilter(QObject* Objekt, QEvent* Event) override;

private:
    TFEin_Basis();
    void FormCreate();
    void ControlsVerbinden();
    void HinweiseSetzen();
    // Shows every page on the way from the control to the window and focuses the control.
    void ControlZeigen(QWidget* Control);
    // A bound control's change report: the user's choice, the user's typing (recorded on
    // leaving) or the program's own writing, which counts at once; nothing while the window
    // shows the stored settings.
    void Geaendert(QWidget* Control, bool Getippt);

    // The typed controls and the values they showed when the stored settings were last put in.
    static QString GetippterWert(QWidget* c);
    void GezeigteWerteMerken();
    QList<QPointer<QWidget>> Getippte_;
    QHash<const QWidget*, QString> Gezeigt_;

    std::vector<std::unique_ptr<TEinstellungsTeil>> Teile_;
    // The change and leave reports of the bound controls, ended before the controls go.
    TAenderungsmeldungen Aenderungsmeldungen_;
    // While the window puts the stored settings into its controls (build, after a save).
    bool ZeigtGespeichertes_ = false;
    // While a part writes into bound controls as the user's edit (TEinstellungsTeil::AlsBearbeitung).
    bool SchreibtFuerBenutzer_ = false;
};

} // namespace korv
