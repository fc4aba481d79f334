// The label designer: labels (PREISSCHILD) with their page size, margins and the window they are
// printed from, and their fields (PSFELD): texts, pictures, lines and barcodes placed in
// millimetres. The preview runs through the target window, with its current record.
#pragma once

#include "shell/datenfenster/DatenfensterForm.h"
#include "shell/datenfenster/Fenstermenue.h"
#include "shell/schilder/SchildRegeln.h"
#include "ui_Preisschild.h"

#include <QFont>
#include <QPointer>
#include <QStringList>

#include <optional>

namespace korv {

class TF_Preisschild : public TDatenfensterForm {
    Q_OBJECT
public:
    TF_Preisschild();

    static TF_Preisschild* Fensterzeigen();

    TDatenfensterTabelle& Feld();

    // The handlers the user's choices run.
    void CobBereichChange();
    void Cob_PS_StandardformatChange();
    void Seite_Integritaet(QWidget* Verlassen);
    void Feld_Integritaet(QWidget* Verlassen);
    void ControlsNachTypEinstellen();
    void Cob_PSF_FesterTextChange();
    void Cob_PSF_FestesBildChange();
    void Cob_PSF_TabFelderCloseUp();
    void B_PSF_TabFeldEntfernenClick();
    void TabFeldVerschieben(bool NachUnten);
    // Fills the offered table fields from the main grid of the window of chapter and topic.
    void MoeglicheTabellenFelderEintragen(const QString& Kapitel, const QString& Thema);
    void PaintBoxClick();
    void PaintBox_RahmenClick();
    void B_PDF_SchriftartWaehlenClick();
    void Vorschau1Click();
    void B_PSF_VorschauClick();
    // The barcode field's contradiction, shown; true when there is one.
    bool WiderspruchInEingaben();

    Ui::TF_Preisschild ui;

protected:
    void ListenFuellen() override;
    std::function<void()> StandardWerte(const TDatenfensterTabelle& T) override;
    bool NeuPruefen(const TDatenfensterTabelle& T) override;
    void NachGridKlick(const TDatenfensterTabelle& T) override;
    bool eventFilter(QObject* Objekt, QEvent* Event) override;

private:
    void StandardWertePSF_BeiNeuanlage();
    bool NameVergeben();
    void FarbenZeigen();
    int FarbWert(const QString& Feld) const;
    int ZahlAus(QWidget* Edit) const;
    void AlsBearbeitet(QWidget* Control);
    // A fixed text or picture chosen by its "Bereich | Bezeichnung | Version" entry: its key
    // into the ID edit, both marked as edited; "[leer]" empties the choice and sets the key -1.
    // The key set; nullopt when the entry names no row.
    std::optional<int> FestenEintragWaehlen(QComboBox* Auswahl, QLineEdit* IdEdit, const QString& Key,
                                            const QString& Bereich, const QString& Bezeichnung,
                                            const QString& Version);
    void VorschauErneuern();
    void CobAusDB_Einstellen();

    std::optional<QFont> LetzteGewaehlteSchrift;
    QStringList SL_Cob_TabFelderTeil1;
    bool VorschauOffen_ = false;
};

} // namespace korv
