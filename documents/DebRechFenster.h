// The debtor invoices: the list of invoice heads above the pages of one invoice with its
// customer, its labour lines, its material lines, its payments and its origin. An invoice is
// never deleted and a booked one never changes (it only takes a customer ID); its amounts are
// computed from the stored lines and payments whenever it is shown.
#pragma once

#include "documents/RechnungDruck.h"
#include "shell/datenfenster/DatenfensterForm.h"
#include "ui_DebRechFenster.h"

#include "database/business/RechnungRegeln.h"
#include "database/queries/RechnungAbfragen.h"

#include <QHash>

#include <optional>

namespace korv {

class TFDebRech : public TDatenfensterVon<TFDebRech> {
    Q_OBJECT
public:
    TFDebRech();

    // Shows the invoice of that number (a whole number of 0 or more as text; anything else does
    // nothing), opening the window when needed. Refused while the window holds unsaved work.
    static TFDebRech* RechnungAnzeigen(const QString& IDText);
    // The same for a window that reaches this one through the dispatcher only (the rental's
    // invoice of an order, a trip's origin), by name.
    Q_INVOKABLE bool RechnungZeigen(const QString& IDText) { return RechnungAnzeigen(IDText) != nullptr; }

    TDatenfensterTabelle& Kopftabelle() { return Kopf(); }
    TDatenfensterTabelle& Positionen();
    TDatenfensterTabelle& Arbeiten();
    TDatenfensterTabelle& Zahlungen();

    // The commands of the menus.
    void AlleZeigen();
    void OhneZustaendigenZeigen();
    void KurzwahlZeigen(const QString& Taste);
    void BeziehungEntfernen();
    void HerkunftZeigen();
    void RechnungenKopieren();
    void PositionenKopieren();
    void HerkunftVergleichen();
    // The contact lookup of the customer ID, and "Kontakt eintragen"/"Kontakt aktualisieren".
    void KontaktLookup();
    void KontaktEintragen();
    // The article lookup of the material line: with a search text its quick search, without one
    // the lookup of the article ID.
    void ArtikelLookup(bool MitSuchtext);

    // The amount boxes of the shown invoice: its parts, totals, paid and open amount.
    void ZahlungsZustandZeigen();
    // The lines, labour lines and payments of the invoice the window shows by itself (its first
    // display, a show-by-number request), before the list has the focus.
    void ZeilenDerRechnungZeigen();

    void A_NeuExecute(TDatenfensterTabelle& T) override;
    void A_AendernExecute(TDatenfensterTabelle& T) override;
    void A_LoeschenExecute(TDatenfensterTabelle& T) override;

    Ui::TFDebRech ui;
    // The commands of the menu "Report".
    TRechnungDruck* Druck = nullptr;
    // The layout preview the global settings ask for.
    Q_INVOKABLE void LayoutVorschau() { Druck->LayoutVorschau(); }

protected:
    void ListenFuellen() override;
    std::function<void()> StandardWerte(const TDatenfensterTabelle& T) override;
    bool NeuPruefen(const TDatenfensterTabelle& T) override;
    bool AendernPruefen(const TDatenfensterTabelle& T) override;
    void NachGridKlick(const TDatenfensterTabelle& T) override;
    bool event(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Objekt, QEvent* Event) override;

private:
    // The part of the invoice a line table holds.
    TRechnungTeil TeilDerTabelle(const TDatenfensterTabelle& T);
    void BerechneteFelderAnlegen();
    void KopfZeileBerechnen(data::Dataset& Q);
    void SucheGeaendert();
    // "Offener Betrag vorhanden": the list keeps the rows of its search whose amounts show an
    // open amount (negative ones too), as they are read.
    void OffenenBetragFiltern(data::Dataset& Q);
    // The lines and payments of these invoices read into Zeilen_ with one statement per table and
    // block of keys.
    void ZeilenLesen(const QList<qint64>& IDs);
    // The shown invoice's key and state; none without a shown invoice.
    std::optional<qint64> AktuelleRechnungID() const;
    // Whether the shown invoice is still in the database, its row read again; a damaged database
    // is thrown on.
    bool RechnungNochVorhanden();
    QString AktuellerZustand() const;
    // After a saved line, labour line or payment: the head row and the boxes computed anew.
    void NachZeilenAenderung(const TDatenfensterTabelle& T);
    // "Bitte speichern Sie zunächst Ihre Änderungen." when some table holds a new or changed
    // record; true then.
    bool UngespeichertGemeldet();
    void AufpreisControlsZeigen();
    void ArbeitenBetragRechnen(bool VonNetto);
    void ZustandGewaehlt();
    void TransferAntwortUebernehmen();
    void ExtrasMenueVorbereiten();
    // The window's answers to its controls' events, for its description.
    QList<TReaktion> Reaktionen();
    // The material line computed anew in its edits after a change of that control.
    void PositionRechnen(QObject* Sender, bool Voll);

    QHash<qint64, TRechnungZeilenBetraege> Zeilen_;
    TRechnungBetraegeLeser Leser_;
    // The VAT name of the new line was chosen by the user.
    bool UStGewaehlt_ = false;
    bool ErsteAnzeigeVorbei_ = false;
    // A booked invoice asked the contacts window for its customer.
    bool KundeWirdZugewiesen_ = false;
    QString ZustandVorher_;
    QString ArbeitenUStVorher_;
};

} // namespace korv
