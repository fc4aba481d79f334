// The main frame: the application's main window, a thin bar with the quick-start tool bar and
// the status bar. It implements the shell services for the layers below, makes the update check
// of its first display and carries the shutdown.
#pragma once

#include "controls/FensterDienste.h"

#include <QMainWindow>
#include <QPoint>
#include <QPointer>

class QIcon;
class QMenu;
class QTimer;
class QToolBar;
class QToolButton;

namespace korv {

class TStatusleiste;

class TFrahmen : public QMainWindow, public FensterDienste {
    Q_OBJECT
public:
    // Creates the frame and installs it as the shell services.
    TFrahmen();
    ~TFrahmen() override;

    void ToolButtonsEinlesen() override;
    // The frame's tool buttons in bar order. Each stands for an action of the bar, which carries
    // the button's tag (property "tag"): the picture number of its program function, below 1 a
    // spacer.
    QList<QToolButton*> ToolButtons() const;
    // A click on a tool button: runs its program function through the dispatcher.
    void ToolButtonKlick(QToolButton* Button);
    // Moves a button to the place of the button at Ziel (tool-bar coordinates), or to the end
    // when Ziel lies after the last one; what a Shift-drag with the mouse does.
    void ButtonVerschieben(QToolButton* Button, const QPoint& Ziel);
    // The tool bar's popup menu, rebuilt for the mouse position in tool-bar coordinates.
    QMenu* PM_ToolbarPopup(const QPoint& Position);
    void PM_Toolbar_AddSpacer();
    void PM_Toolbar_AddButton(const QString& Beschriftung);
    void Buttonentfernen(const QPoint& Position);

    // The check of the first display: the update check (the schema check ran in the start). False
    // when the frame closes because of it.
    bool ErsteAnzeigePruefungen();

    // Shell services.
    void StartbildSchritt(const QString& Text) override;
    QWidget* Rahmen() const override;
    QWidget* Cockpit() const override;
    void StatusbarTextSetzen(const QString& Text, int Panel) override;
    void FortschrittStarten(int Maximum, int Schritt, bool MitAbbrechen) override;
    void FortschrittSchritt(int Schrittweite, const QString& Text) override;
    void FortschrittBeenden() override;
    bool FortschrittSichtbar() const override;
    void FortschrittEinSchritt() override;
    void FortschrittSetzen(int Maximum, int Position) override;
    void TimerFuerFDQaktualisierungEinstellen() override;
    // The value dialog for the layers below (shell/dialoge/RahmenWertDialog.cpp).
    void WertDialogSG_FensterErzeugen(int Spalten, QChar Art, const QString& Hinweis,
                                      const QString& Caption) override;
    void WertDialogSG_SpaltenUeberschriftenEintragen(const QStringList& Titel) override;
    ui::StringGrid* WertDialogSG_Grid() const override;
    QString WertDialogSG_Zeigen() override;
    void OffeneFensterSchliessen(bool MitCockpit) override;
    void UpdateErfolgMelden(bool Erfolg) override;
    bool ProgFunc_Ausfuehren(const QString& Kapitel, const QString& Thema, QWidget** Fenster,
                             bool AufFensterWarten, bool ImHintergrund) override;
    bool ButtonAufblenden(QWidget* Fenster, QAction* Action, bool MitMeldung) override;
    void Action_Abbrechen(QWidget* Fenster, TDatContRecArray* ControlRecs, TActionQuelle& AQ,
                          ui::ActionList* AL, bool Flag) override;
    void EinBasisFensterZeigen() override;
    QWidget* EinBasisFenster() const override;
    ui::StringGrid* EinBasisPrioFarbenGrid() const override;

    // The first display asks the download server for a newer program (the program sets it).
    bool MitUpdatePruefung = false;

    QToolBar* Toolbar = nullptr;
    TStatusleiste* StatusBar = nullptr;
    QTimer* Ti_FDQaktualisieren = nullptr;
    QPoint MousePoint_PM;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QToolButton* ButtonAnhaengen(int Tag, const QString& Caption, const QString& Hinweis);
    // Size, picture and the frame's mouse handling for the button of an action on the bar.
    void ButtonEinrichten(QAction* Aktion);
    bool ZiehenBehandeln(QObject* o, QEvent* e);
    QPointer<QAction> gezogen_;
    void FormCloseQuery(QCloseEvent* e);
    void FormClose();
    // A user whose only recent window is the rental order works in it full-screen.
    void EinzigesMietfensterMaximieren();
    // A status text shown on the splash while the frame is not shown yet.
    void StartbildStand(const QString& Text);
    bool erstesZeigen_ = true;
    bool wiedereintritt_ = false;
    bool updatePruefungErledigt_ = false;
};

// The title rule: "Korvantis - " + shop name cut back to a blank within 36 characters.
QString RahmenTitelText();

// The picture of a program function: the desktop's icon theme under the function's standard
// name, else a drawn picture with the topic's initial; none below 1 (spacers).
QIcon ProgFuncBild(int Bildindex);

// Replaces the version manager's program by a downloaded "_Temp" copy in the folder, if any.
void VersionsManagerTauschen(const QString& ProgrammOrdner);

} // namespace korv
