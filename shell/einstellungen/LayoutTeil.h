// The report layout page of the global settings window and the text choices of the mail texts:
// pictures and texts chosen by name (the record's ID kept beside the choice) and shown, the head
// sizes in whole millimetres kept within the page, the fonts, copying a layout from one document
// kind to another, and the preview of the report after saving.
#pragma once

#include "database/queries/Einstellungsabfragen.h"
#include "shell/einstellungen/EinstellungsTeil.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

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
    void RechtsBreiteZeigen(const QString& Wort);
    // Takes a picture or text choice: "[leer]" clears it, any other is looked up by its three
    // parts, shown by Zeigen and its ID kept beside it. False when nothing more is to be done.
    using TLayoutSuche = std::optional<TLayoutEintrag> (*)(const QString&, const QString&, const QString&);
    bool WahlUebernehmen(QComboBox* Sender, TLayoutSuche Suche,
                         const std::function<void(const TLayoutEintrag&)>& Zeigen, const QString& Routine);

    QTextEdit* RE_Layout = nullptr;
    QLabel* IM_Layout = nullptr;
    QListWidget* LB_LayoutImport = nullptr;
    QString LayoutImportZiel;
    QString LayoutImportQuelle;
    bool Aendert_ = false;
};

} // namespace korv
