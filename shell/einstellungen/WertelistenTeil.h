// The editable value lists of the global settings window: one shared popup menu for adding,
// deleting, changing, moving and colouring entries and for choosing a list's default value; the
// design's own entries are fixed values that cannot be deleted or changed and come back when a
// stored list lacks them; the combo boxes fed by lists; the contact colour list.
#pragma once

#include "shell/einstellungen/EinstellungsTeil.h"

#include <QList>
#include <QListWidget>
#include <QPointer>
#include <QString>
#include <QStringList>

class QColor;
class QLineEdit;
class QMenu;
class QPushButton;

namespace korv {

// An entry "text|font|background" split into its parts (missing parts empty).
struct TListenEintrag {
    QString Text;
    QString Schrift;
    QString Hintergrund;
};
TListenEintrag ListenEintragZerlegen(const QString& Eintrag);
// The part before the first "|".
QString ListenEintragText(const QString& Eintrag);
// The part from the first "|" on; empty without one.
QString ListenEintragFarbteil(const QString& Eintrag);

// The names of the list boxes whose entries may carry colours.
bool ListeMitFarben(const QString& ListBoxName);

class TWertelistenTeil : public TEinstellungsTeil {
public:
    ~TWertelistenTeil() override;

    void VorDemLesen(QWidget* Fenster) override;
    void NachDemLesen(QWidget* Fenster) override;
    void VorDemSpeichern(QWidget* Fenster, TEinRecArr& Aenderungen) override;

    // The list boxes the whole-window steps cover: on a page of "PC_Ein_Basis", on a page of a
    // page control lying on such a page, or in a group box lying directly on one of these pages.
    static QList<QListWidget*> ErfassteListBoxen(QWidget* Fenster);

    // True when "[" + name + "]" + entry was a design entry of that list box (name without
    // case, entry exactly).
    bool EintragNichtLoeschbar(const QListWidget* LB, const QString& Eintrag) const;
    // 0: records the design entries; 1: adds those a list box lacks; 2: records the list boxes.
    void NichtLoeschbareLBEintraege_Eintragen(int LB_Aktion, TEinRecArr* Aenderungen = nullptr);
    // Refills the combo boxes that take their items from the list box.
    void CobAktualisieren(QListWidget* LB);

    // The menu's handlers (also what the window's keys and buttons reach).
    void LB_MouseDown(QListWidget* LB);
    void PM_ListboxPopup();
    void Hinzufuegen();
    void Loeschen();
    void Aendern();
    void StandardWaehlen();
    void StandardEntfernen();
    void Verschieben(bool NachUnten);
    void FarbeFestlegen();
    void EintragFarbeAendern(QPushButton* Knopf);
    void FarbButtonsZeigen(bool Zeigen);

private:
    void Einrichten(QWidget* Fenster);
    void ListBoxEintragen(QWidget* Control);
    bool TextVorhanden(const QListWidget* LB, const QString& Text) const;
    QString AufLaengeKuerzen(const QString& Text) const;
    void KontaktFarbenFuellen();
    void DropDownsFuellen();

    QPointer<QMenu> Menue_;
    QPointer<QPushButton> BSchrift_;
    QPointer<QPushButton> BHintergrund_;
    // The list box last pressed and its default edit: the target of the menu and of the colour
    // buttons.
    QPointer<QListWidget> AktuelleListBox_;
    QPointer<QLineEdit> AktuellesStandardEdit_;
    int MaxLaenge_ = 0;
    QStringList NichtLoeschbare_;
    QList<QPointer<QWidget>> Vorgemerkt_;
    QList<QPointer<QObject>> Filter_;
};

} // namespace korv
