// The texts window: formatted texts that the reports insert into their layout, each stored as
// rich text with an area, a name and a version number. A small tool bar and Ctrl+B, Ctrl+I and
// Ctrl+U format the text; texts are loaded from and saved to rich-text files, and the text of a
// clicked row can go to the clipboard at once.
#pragma once

#include "shell/datenfenster/DatenfensterForm.h"
#include "shell/datenfenster/Fenstermenue.h"

#include <QPointer>

namespace Ui {
class TFTexte;
}

class QMenu;

namespace korv {

class TFTexte : public TDatenfensterForm {
    Q_OBJECT
public:
    TFTexte();
    ~TFTexte() override;

    // Creates the window when needed and shows it (minimised in the background).
    static TFTexte* Fensterzeigen(bool FormImHintergrund);

    Ui::TFTexte& Form() { return *ui; }
    QMenu* PM_Texte() const { return PM_Texte_; }

    void A_NeuExecute(TDatenfensterTabelle& T) override;
    void A_AendernExecute(TDatenfensterTabelle& T) override;

    void TextausDateiladen1Click();
    void TextInDateispeichern1Click();

protected:
    void ListenFuellen() override;
    void NachGridKlick(const TDatenfensterTabelle& T) override;
    bool eventFilter(QObject* Objekt, QEvent* Event) override;

private:
    void WerkzeugeVerbinden();
    void CobBereichChange();
    void AendernVorgangEinleiten_WennNoetig();
    void Text_InFDQSpeichern(int NrNeueVersion);
    bool EditorLeer() const;

    Ui::TFTexte* ui;
    QMenu* PM_Texte_ = nullptr;
};

// The file a text is saved to: the chosen name with the ending ".rtf", which is added unless the
// name already ends in it.
QString TextDateiname(const QString& Gewaehlt);

} // namespace korv
