// The pictures window: logos and other pictures of the reports, each stored with an area, a name
// and a version number. A picture is loaded from a file, shown, saved with its row and written
// back to a file.
#pragma once

#include "shell/datenfenster/DatenfensterForm.h"
#include "shell/datenfenster/Fenstermenue.h"
#include "shell/fenster/BildDatei.h"

#include <QPointer>

namespace Ui {
class TFBilder;
}

class QMenu;

namespace korv {

class TFBilder : public TDatenfensterForm {
    Q_OBJECT
public:
    TFBilder();
    ~TFBilder() override;

    // Creates the window when needed and shows it in its normal state.
    static TFBilder* Fensterzeigen();

    Ui::TFBilder& Form() { return *ui; }
    QMenu* PM_Image() const { return PM_Image_; }
    // The picture held in the image: the bytes as they are stored and written to a file.
    const TBildDaten& Bild() const { return Bild_; }

    void A_NeuExecute(TDatenfensterTabelle& T) override;
    void A_AendernExecute(TDatenfensterTabelle& T) override;

    void BildausDateiladen1Click();
    void BildinDateispeichern1Click();

protected:
    void ListenFuellen() override;
    bool NeuPruefen(const TDatenfensterTabelle& T) override;
    void NachGridKlick(const TDatenfensterTabelle& T) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void CobBereichChange();
    bool BereichUndNamePruefen();
    void BildSetzen(const TBildDaten& Bild);
    void BildAnzeigen();
    void KontextmenueOeffnen();
    void Bild_InFDQSpeichern(int NrNeueVersion);

    Ui::TFBilder* ui;
    QMenu* PM_Image_ = nullptr;
    TBildDaten Bild_;
};

} // namespace korv
