// The settings of the global settings window that do more than show a value, outside the lists,
// colours, filter buttons, layouts, article import and rental mails: the administrator password,
// the visual style, the VAT designations and the rental cooperation areas offered, the hourly
// rate, the kilometre allowance caption, the contact features' names, the caption of the rental
// order's own number, and the partner colours.
#pragma once

#include "shell/einstellungen/EinstellungsTeil.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QLineEdit;

namespace korv {

// What is wrong with a new administrator password (trimmed): empty when it may be used. An empty
// password is refused without a message (the user gave up).
QString AdminPasswortRegelVerletzt(const QString& Neu);
inline constexpr int AdminPasswortMindestLaenge = 5;

// The caption of the kilometre allowance for the currency symbol of the number format.
QString KmPauschaleBeschriftung(const QString& Waehrung);

class TAllgemeinTeil : public QObject, public TEinstellungsTeil {
    Q_OBJECT
public:
    void VorDemLesen(QWidget* Fenster) override;
    void NachDemLesen(QWidget* Fenster) override;

    void B_AdminPasswortZeigenClick();
    void B_AdminPasswortAendernClick();
    void Cob_ProgrammDesignCloseUp(const QString& Stil);
    void TS_Verleih_BasisShow();
    void E_Partnerfarbe_KuerzelExit(int Nr);
    void E_Partnerfarbe_FarbeChange(int Nr);
    void E_Kontakte_MerkmalExit(int Nr);
    void E_WSA_StundensatzExit();
};

} // namespace korv
