// The workshop's labour-item catalogue: the works with their standard times, prices and
// construction types, their additional works, the works they are contained in and the questions
// at order intake, arranged in a tree the user orders freely. The tree is the catalogue's only
// structure and follows every saved work by its text. Export and import of the catalogue live
// in the "Datei" menu.
#pragma once

#include "database/business/ArbeitswerteDatei.h"
#include "shell/datenfenster/DatenfensterForm.h"
#include "shell/datenfenster/Fenstermenue.h"
#include "ui_Arbeitswerte.h"

#include <QPointer>

class QTreeWidget;
class QTreeWidgetItem;

namespace korv {

class TF_WerkstattAW : public TDatenfensterForm {
    Q_OBJECT
public:
    TF_WerkstattAW();

    static TF_WerkstattAW* Fensterzeigen(bool FormImHintergrund);
    // Shows the window on the work of that text: the tree nodes holding the text are selected
    // and revealed, the work's row is shown; a selected node without a row is offered for
    // deletion.
    static TF_WerkstattAW* ArbeitZeigen(const QString& ArbeitsText);

    TDatenfensterTabelle& Zusatz();
    TDatenfensterTabelle& EnthaltenIn();
    TDatenfensterTabelle& Frage();

    void A_NeuExecute(TDatenfensterTabelle& T) override;
    void A_AendernExecute(TDatenfensterTabelle& T) override;
    void A_LoeschenExecute(TDatenfensterTabelle& T) override;

    // The tree's click: the node's work shown in the list and the fields; Sender is the tree,
    // or the list when the list's own click leads here.
    void TVClick(QObject* Sender);
    void NeuerWurzelknoten();
    void NachObenClick();
    void NachUntenClick();
    // A node dropped on another node (or on none).
    void KnotenAblegen(QTreeWidgetItem* Ziel);

    void AWsexportieren1Click();
    void AWsimportieren1Click();
    void AWsausfrhererKorvantisVersionbis4laden1Click();

    // The selected node: the current one when selected, else the first selected; nullptr.
    QTreeWidgetItem* GewaehlterKnoten() const;
    void BaumSpeichern();

    Ui::TF_WerkstattAW ui;

protected:
    bool eventFilter(QObject* Objekt, QEvent* Event) override;

private:
    QString ZeilenText();
    // The list on the work of that text (exact); reopened with all works when it does not hold it.
    void ListeAufArbeit(const QString& Text);
    void AlleArbeitenZeigen();
    void MinutenAktualisieren();
    void MinutenGetippt();
    // The open workshop-order or quote window that forbids an import; true when one is open
    // (and was named).
    bool ImportGesperrt();
    // The import's last steps, once the user agreed to lose every labour item: the notes of
    // reading the file into the log, the catalogue in place of the old one, the tree and the
    // list shown anew. False when the user refused or the tables could not be emptied (both
    // told).
    bool KatalogErsetzen(const TAWKatalog& K, const QTreeWidget& Baum, const TAWAltLog& Log = {});
    // After an import: the tree from the database, the list with all works.
    void NachImport();
    bool KnotenOhneArbeitLoeschenFragen(QTreeWidgetItem* Knoten);
    bool MinutenSperre_ = false;
    // Set once the form is built: the base's filter sees every event of the application, some
    // before the form's components exist.
    QPointer<QWidget> TVViewport_;
    QPointer<QWidget> Liste_;
};

} // namespace korv
