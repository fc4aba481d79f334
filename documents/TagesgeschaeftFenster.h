// The daily-business board: the small jobs of the counter that must be followed up (parts to
// order for a customer, customers to call, bicycles to fetch), one case a row, with its article
// line and amounts, its customer, its deadline and where it came from. Other windows show cases
// through VorfallAnzeigen and VorfaelleAnzeigen_NachHerkunftID.
#pragma once

#include "database/business/Lieferantenbestellung.h"
#include "documents/TagesgeschaeftDruck.h"
#include "shell/datenfenster/DatenfensterForm.h"
#include "shell/datenfenster/Fenstermenue.h"
#include "ui_TagesgeschaeftFenster.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <optional>

namespace korv {

struct SQLAnweisung;
class TTerminbereichSuche;

class TFTagesgeschaeft : public TDatenfensterVon<TFTagesgeschaeft> {
    Q_OBJECT
public:
    TFTagesgeschaeft();

    // Shows one case; a text that is empty or no whole number of 0 or more does nothing, and a
    // window holding unsaved input refuses with its message.
    static TFTagesgeschaeft* VorfallAnzeigen(const QString& IDtext);
    // Shows every case of one origin ("Auftrag" takes the older "Werkstatt" along).
    static TFTagesgeschaeft* VorfaelleAnzeigen_NachHerkunftID(const QString& Herkunft, const QString& Herkunft_ID);

    void A_NeuExecute(TDatenfensterTabelle& T) override;
    void A_AendernExecute(TDatenfensterTabelle& T) override;
    void A_LoeschenExecute(TDatenfensterTabelle& T) override;
    // While search values are entered the deadline takes a day or a range of days.
    void A_SuchenExecute(TDatenfensterTabelle& T) override;
    void A_AbbrechenExecute(TDatenfensterTabelle& T) override;

    // The menu's lists: all cases, those without a responsible employee, those of the employee
    // holding the function key ("F5" … "F12").
    void AlleVorfaelle();
    void AuftraegeohneZustaendigen();
    void AuftraegeNachKurzwahlZeigen(const QString& Taste);
    // "Zustand wechseln (Auswahl)": one new state for every shown case, then exactly the changed
    // cases listed.
    void ZustandwechselnAuswahl1Click();

    // The lookups behind the right buttons. A chosen article brings its texts, its sale price of
    // the case's day and the supplier with the best purchase price; a cleared one empties them.
    void ArtikelWaehlen();
    void ArtikelUebernehmen();
    // Empties the article's texts, supplier and prices; with MitID ("0") the whole panel.
    void ArtikelLeeren(bool MitID);
    void LieferantWaehlen();
    void KundeWaehlen();

    // The mail of that kind over the shown cases or the current one, handed to the mail program;
    // afterwards the follow-up question and, with "Ja", the cases' new state and note.
    void MailSenden(TTGMailArt Art);

    // Purchase prices shown or hidden as the user's options say; at the window's start with the
    // option for the start.
    void EKsAnzeigenOderVerbergen(bool FensterStart);
    // The amounts of the edits: totals, payable amount after the deposit, purchase total.
    void BetraegeAnzeigen();

    // The keys of the shown cases in their order.
    QList<qint64> AngezeigteIDs() const;

    // The layout preview the global settings ask for: the cases of type "Bestellung" still
    // "angelegt", else the window's search; the current case in its preview.
    Q_INVOKABLE void DSmitLayoutZeigen();

    Ui::TFTagesgeschaeft ui;
    TFenstermenue Menue;
    // The commands of the menu "Report".
    TTagesgeschaeftDruck* Druck = nullptr;

protected:
    std::function<void()> StandardWerte(const TDatenfensterTabelle& T) override;
    bool NeuPruefen(const TDatenfensterTabelle& T) override;
    // Stamps the moment of the state change when the save changes the state.
    bool AendernPruefen(const TDatenfensterTabelle& T) override;
    void NachGridKlick(const TDatenfensterTabelle& T) override;
    void ListenFuellen() override;
    bool eventFilter(QObject* Objekt, QEvent* Event) override;

private:
    // The window's tables, lists, menu and behaviour.
    TFensterBeschreibung TagesgeschaeftBeschreibung();
    // The report menu's commands, the deadline range search and the origin's link to its order.
    void DruckTerminUndHerkunftVerbinden();
    // Opens the list on the statement; with a filter the list shows only the rows whose key is
    // in it, otherwise every row the statement selects.
    void ListeOeffnen(const SQLAnweisung& Anweisung, const QSet<qint64>& Filter = {});
    QList<TMenueEintrag> MailEintraege();
    // The window shown on the cases the statement selects (none: nothing happens).
    static TFTagesgeschaeft* AnweisungZeigen(const std::optional<SQLAnweisung>& Anweisung);
    // A list of the menu, unless the window holds unsaved input.
    void ListeMitAnweisung(const SQLAnweisung& Anweisung);
    // The list focused, its current row shown and its rows counted.
    void ListeZeigen();
    void ZeileSuchen(const QString& ID);
    // Whether the current row is booked; a booked row is told and refused.
    bool GebuchtVerweigert();
    QString AktuellerWert(const QString& Feld) const;
    void Anrufnotiz(const QString& Text);
    // The panel or the receipt number shown, the button bold while the panel shows.
    void EKsZeigen();
    TTerminbereichSuche* Terminsuche_ = nullptr;
    bool EKsichtbar_ = false;
};

} // namespace korv
