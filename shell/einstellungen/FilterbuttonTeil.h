// The filter-button editors of the global settings window: per window code one group in which
// the stored values of one of its ten buttons are edited (visibility, picture, hint, user filter,
// sort fields and the filter value of each field), kept in memory until the window saves; then
// every stored value is written and the buttons of the open windows of the changed codes are set
// up again.
#pragma once

#include "controls/einstellungen/Filterbuttons.h"
#include "shell/einstellungen/EinstellungsTeil.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

namespace korv {

// The seven window codes in the order of the set-up after a save, with the caption text by which
// an open window is recognised and the table whose field values are offered.
struct TFilterButtonBereich {
    QString Code;
    QString Caption;
    QString Tabelle;
};
const QList<TFilterButtonBereich>& FilterButtonBereiche();

// The stored key of a part of a button: "FBW_" + code + number + "_" + part.
QString FilterButtonKey(const QString& Code, const QString& Nummer, const QString& Teil);

// The entries of the field box of a code: "Hinweistext", the captions of its fields (each once),
// then its extra entries.
QStringList FilterButtonFelder(const QString& Code);

class TFilterbuttonTeil : public TEinstellungsTeil {
public:
    void NachDemLesen(QWidget* Fenster) override;
    bool NachDemSpeichern(QWidget* Fenster) override;

    const TFilterButtonWertArr& FilterButtonWerteListe() const { return Werte_; }

    void FilterButtonWerteLesen();
    // Writes every entry and deletes the stored values that are no longer in the list; the keys
    // that could not be written or deleted.
    QStringList FilterButtonWerteSpeichern();
    void FilterButtonsDerFensterEinstellen(const QString& CaptionText, const QString& Code);
    void MoeglicheFilterButtonFelderEintragen();
    // Shows the stored parts of the chosen button in the grid and the editor; the editor is reset
    // first unless the change comes from the value box.
    void FilterButtons_InSG_eintragen(const QString& Code, bool AusWertBox = false);
    void Filterbuttons_BereichsAenderung(const QString& Code);

    // The handlers of a group's controls.
    void FilterButtonWert_Eintragen(QWidget* Control);
    void WertGeaendert(const QString& Code);
    void FeldGewaehlt(const QString& Code);
    void GridGeklickt(const QString& Code, int Zeile);

private:
    void Einrichten(QWidget* Fenster);
    template <typename T>
    T* Teil(const QString& Vorlage, const QString& Code) const;
    QString Nummer(const QString& Code) const;
    int EintragIndex(const QString& Key) const;
    void WertSetzen(const QString& Key, const QString& Wert);
    void BisherigeWerteEintragen(const QString& Code);
    void BildZeigen(const QString& Code, const QString& Wert);

    TFilterButtonWertArr Werte_;
    QString GeaenderteBereiche_;
    bool Fuellt_ = false;
};

} // namespace korv
