// The article groups: their twelve property definitions and the tree that arranges them, kept
// in step with the list. The table holds no parent reference; the tree (stored as a whole in
// BLOBDIV) is the hierarchy, its nodes carrying the groups' texts.
#pragma once

#include "masterdata/ArtikelgruppenBaum.h"
#include "shell/datenfenster/DatenfensterForm.h"
#include "shell/datenfenster/Fenstermenue.h"
#include "ui_Artikelgruppen.h"

#include <QPointer>

#include <array>

class QCheckBox;
class QMenu;

namespace korv {

namespace ui {
class ButtonedEdit;
}

// The property definitions a new sub-group starts with: those of the group selected before.
struct TErbschaft {
    std::array<QString, 12> Eigenschaft;
    std::array<bool, 12> Vererben{};
    std::array<bool, 12> NurZahlen{};
};

class TF_Artikelgruppen : public TDatenfensterForm {
    Q_OBJECT
public:
    TF_Artikelgruppen();

    static TF_Artikelgruppen* Fensterzeigen(bool FormImHintergrund = false);
    // Shows the group with that text (list and tree); an empty text does nothing.
    static void ArtikelgruppeZeigen(const QString& Artikelgruppe);
    // The list with every group.
    void AlleArtikelgruppenAnzeigen();

    // Hands each property marked "vererben" (with the flag: only those whose mark was just
    // changed) down to every group below the selected node, after asking; the number of groups
    // that received a property.
    int Vererbung_Zusatzeigenschaften_Pruefen(bool NurWennGeaendert);
    // Unchecks both marks of every property without a name.
    void UeberfluessigeHaekchenEntfernen();
    // The property edit of a check box ("CB_Zusatzeigenschaft5_IstZahl" -> "E_Zusatzeigenschaft5").
    QLineEdit* ZugehoerigesEditSuchen(const QObject* Sender) const;

    // "Position: Wurzelknoten": the selected node to the top level; the tree sorted and stored.
    void KnotenAlsWurzel();
    // The tree click: the list shows the selected node's group.
    void TVClick(QObject* Sender);

    Ui::TF_Artikelgruppen ui;
    TFenstermenue Menue;
    QMenu* PM_TV = nullptr;
    QAction* MI_Vererben = nullptr;
    QAction* MI_Wurzelknoten = nullptr;

    void A_NeuExecute(TDatenfensterTabelle& T) override;
    void A_AendernExecute(TDatenfensterTabelle& T) override;
    void A_LoeschenExecute(TDatenfensterTabelle& T) override;

protected:
    bool eventFilter(QObject* Objekt, QEvent* Event) override;

private:
    ui::ButtonedEdit* EigenschaftEdit(int n) const;
    QCheckBox* IstZahlBox(int n) const;
    QCheckBox* VererbenBox(int n) const;
    TErbschaft ErbschaftLesen() const;
    void ErbschaftSchreiben(const TErbschaft& E);
    QString AktuellerText() const;
    // Selects and shows the first node with that text; false when there is none.
    bool KnotenWaehlen(const QString& Text);
    void BaumSpeichern();
    void BaumSortieren();
    void Darf_CBzusatzEigenschaft_gechecktSein(QCheckBox* Box);
    void PopupZeigen(const QPoint& Pos);
};

} // namespace korv
