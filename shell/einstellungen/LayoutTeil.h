// The report layout page of the global settings window and the text choices of the mail texts:
// pictures and texts chosen by name (the record's ID kept beside the choice) and shown, the head
// sizes in whole millimetres kept within the page, the fonts, copying a layout from one document
// kind to another, and the preview of the report after saving.
#pragma once

#include "shell/einstellungen/EinstellungsTeil.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTextEdit;

namespace korv {

inline constexpr int LayoutNutzbareBreite = 180; // mm
inline constexpr int LayoutKopfHoeheMax = 33;    // mm

// The width rule of a page head: the changed width and its partner (logo or left text) as they
// are kept, and the width left for the right text.
struct TKopfBreiten {
    int Geaendert;
    int Partner;
    int Rechts;
};
TKopfBreiten KopfBreitenRegel(int Geaendert, int Partner);
// The upper head's height as it is kept (0 to 33).
int KopfObenHoeheRegel(int Hoehe);

// The area word in the control names of a document kind ("Vermietung" -> "Verleih", ...).
QString LayoutBereichWort(const QString& Bereich);

class TLayoutTeil : public QObject, public TEinstellungsTeil {
    Q_OBJECT
public:
    void VorDemLesen(QWidget* Fenster) override;
    void NachDemLesen(QWidget* Fenster) override;

    void Cob_Text_Change(QComboBox* Sender);
    void Cob_Logo_Change(QComboBox* Sender);
    void ID_eintragen(const QString& Cobname, const QString& ID);
    void Doku_Kopf_Breite_Hoehe_Change(QLineEdit* Sender);
    void Doku_Kopf_ObenUntenHoehe_Change(QLineEdit* Sender);
    void SchriftartWaehlen(QLineEdit* E_Schriftart, QLineEdit* E_SchriftGroesse);
    void B_LayoutVorschauClick();
    void LayoutImportStart(const QString& Ziel);
    void B_Layout_ImportStartenClick();
    void PC_DokumenteChange();

protected:
    bool eventFilter(QObject* Objekt, QEvent* Event) override;

private:
    QLineEdit* Edit(const QString& Name) const;
    QWidget* Control(const QString& Name) const;
    void Eintragen(QWidget* Control);
    void RechtsBreiteZeigen(const QString& Wort);

    QPointer<QWidget> Fenster_;
    QTextEdit* RE_Layout = nullptr;
    QLabel* IM_Layout = nullptr;
    QListWidget* LB_LayoutImport = nullptr;
    QString LayoutImportZiel;
    QString LayoutImportQuelle;
    bool Aendert_ = false;
};

} // namespace korv
