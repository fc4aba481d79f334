// The labour page of the quote and order windows: the labour-item catalogue as a tree beside the
// labour lines, cut to the bicycle's construction types and searched by the typed text; a node
// taken into the line's edits with its time, rate and fixed price; the duration shown in seconds,
// minutes, hours and h:Min:Sek at once; a free text work with the shop's default minutes; and
// after each saved or deleted line the catalogue's rules on the document's lines (a contained
// work costs nothing, additional works are added, lines without costs are brought into line
// with the catalogue again). Both windows have the page; the names come from the window.
#pragma once

#include "core/ShellDienste.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QLineEdit;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace korv {

class TDBGrid_plus;
class TWerkstattbelegFenster;
struct TDatenfensterTabelle;

class TArbeitsseite : public QObject {
    Q_OBJECT
public:
    // Wires the page of the window; run once the window's tables and bindings are made.
    explicit TArbeitsseite(TWerkstattbelegFenster& Fenster);

    // The bicycle's construction types changed since the tree was last cut to them: the next new
    // or change of a labour line cuts it again.
    bool BauartGeaendert() const { return BauartGeaendert_; }

    QTreeWidget* Baum() const { return Baum_; }
    QMenu* Kontextmenue() const { return Menue_; }

    // Takes the selected catalogue node into the labour edits (recorded while the line is new).
    void KnotenUebernehmen();
    // "Dem Auftrag neu hinzufügen": the selected node becomes a new labour line at once.
    void NeuHinzufuegen();
    // Reveals and selects the nodes whose caption holds the text; the others collapse.
    void BaumSuchen(const QString& Text, bool GanzeBeschriftung, bool Mehrfach);
    // Reloads the stored tree without the works that do not fit the head's construction types.
    void AnBauartAnpassen();

protected:
    bool eventFilter(QObject* Objekt, QEvent* Event) override;

private:
    TDatenfensterTabelle& Arbeiten() const;
    QLineEdit* Edit(const char* Rest) const;
    qint64 BelegID() const;
    QTreeWidgetItem* GewaehlterKnoten() const;
    // The text and line number of the labour row shown.
    QString ZeilenText() const;
    qint64 ZeilenNummer() const;

    void NeuAusfuehren();
    void AendernAusfuehren();
    void LoeschenAusfuehren();
    // The rules after a save (with the saved line) or a deletion, then the page and the head shown
    // anew from the database.
    void RegelnAusfuehren(bool Gespeichert, const QString& Text, qint64 Zeile);
    void Auffrischen();
    void KnotenEbenenSetzen(const QTreeWidgetItem* Knoten, bool Geaendert);
    void FreieArbeitMinuten();

    TWerkstattbelegFenster& F_;
    QPointer<QTreeWidget> Baum_;
    QPointer<TDBGrid_plus> Grid_;
    QPointer<TDBGrid_plus> KopfGrid_;
    QPointer<QMenu> Menue_;
    QString Vorsatz_;
    bool BauartGeaendert_ = false;
};

} // namespace korv
