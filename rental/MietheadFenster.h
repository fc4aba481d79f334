// The rental-order window: the list of rental orders, the chosen order with its customer, dates,
// places, crew and amounts on the page "Basis", its rented objects with their prices on the page
// "Objekte", and its number, invoice, time stamps and partner payments on the page "Diverses".
// The order's rules (states, refusals, prices) are those of database/business; the window shows
// their messages and keeps the start and end of the rental in order while they are entered.
#pragma once

#include "database/business/Regelantwort.h"
#include "shell/datenfenster/DatenfensterForm.h"
#include "ui_MietheadFenster.h"

#include <QDateTime>
#include <QSet>

#include <optional>
#include <utility>

class QAction;

namespace korv {

class TFmiethead : public TDatenfensterVon<TFmiethead> {
    Q_OBJECT
public:
    TFmiethead();

    // Shows the order of that number; refused with its message while the window holds unsaved
    // input.
    static TFmiethead* MietAuftragAnzeigen_NachID(const QString& IDtext);
    // The same for a window that reaches this one through the dispatcher only (the calendar's
    // double-click), by name.
    Q_INVOKABLE void MietAuftragAnzeigen_NachID(int ID) { MietAuftragAnzeigen_NachID(QString::number(ID)); }
    // Fills the line's object list: groups in bold, each followed by its objects. The rental
    // objects window asks for it by name after its saves.
    Q_INVOKABLE void ObjekteInCobEintragen();
    // Shows the orders starting on that day; refused as above.
    static TFmiethead* MietAuftragAnzeigen_NachDatum(int Datum);
    // The contract preview the global settings show for the layout of the rental: the shown
    // order, else the newest one (rental/MietheadAusgabe.cpp).
    Q_INVOKABLE void LayoutVorschau();

    // The date controls for editing (the pickers) or for searching (the range edits with their
    // month calendars).
    void ControlsEinstellen(bool SuchUmgebung, bool FormVisible);

    // The list commands of the menu "Ansicht".
    void AlleAuftraege();
    void AuftraegeOhneFahrer();
    void AuftraegeNachKurzwahlZeigen(QAction* Sender);
    // The free objects on the order's start day, of all areas or of the order's area only.
    void MI_Verfuegbarkeit_ObjekteClick();
    void MI_Verfuegbarkeit_ObjekteBereichClick();
    // The commands of MietheadSammelbefehle: the current order's value of the field given to every
    // listed order (with AuchGefuellte also where one is set), the current order's objects copied,
    // the orders with an open task listed, and the cooperation data sent when the last saved
    // change lies long enough after the last sending run.
    void WertAnAngezeigteZuweisen(const QString& Feld, bool AuchGefuellte);
    void ObjekteInZwischenablage();
    void AufgabenZeigen();
    void Pruefung_MuessenPartnerDatenZumServer();

    TDatenfensterTabelle& Kopfzeilen();
    TDatenfensterTabelle& Zeilen();

    // When the last change of an order was saved in this window, and when the shop's
    // cooperation data were last sent; both unset when the window is created.
    QDateTime ZeitpunktLetzteAenderung;
    QDateTime ZeitpunktLetztesKoopSenden;

    Ui::TFmiethead ui;

    // Inside a line's save: with "Verfügbarkeit beachten" on, the free quantity read again with
    // the object held; a unit booked meanwhile refuses the save.
    void VerfuegbarkeitSichern(const TDatContRecArray& Recs, bool ZeileWirdGeaendert);

protected:
    void ListenFuellen() override;
    std::function<void()> StandardWerte(const TDatenfensterTabelle& T) override;
    bool NeuPruefen(const TDatenfensterTabelle& T) override;
    bool AendernPruefen(const TDatenfensterTabelle& T) override;
    void NachGridKlick(const TDatenfensterTabelle& T) override;
    void A_NeuExecute(TDatenfensterTabelle& T) override;
    void A_AendernExecute(TDatenfensterTabelle& T) override;
    void A_LoeschenExecute(TDatenfensterTabelle& T) override;
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Objekt, QEvent* Event) override;
    bool event(QEvent* Event) override;

private:
    // The logistics and add-on objects of the order, kept in a file of their own.
    friend class TMietheadLogistik;
    void Verbinden();
    void HinweiseSetzen();
    // The order of the controls' values as the pricing reads it.
    struct TKopfWerte;
    int AktuelleID() const;
    // Start and end picker: the other day follows when the order of the two would break.
    void StartdatumGewaehlt();
    void ZieldatumGewaehlt();
    void FeiertageAnzeigen(bool MitInfo);
    void ZieldatumWeg();
    void ZeitGeaendert(QComboBox* Box);
    void ZustandGewaehlt();
    void OrteEintragen();
    void KalenderUmschalten(QCalendarWidget* Kalender, QLineEdit* Edit, bool AmAuftragsstart);
    void KalenderGeklickt(QCalendarWidget* Kalender, QLineEdit* Edit, const QString& Feld, const QDate& Tag);
    void KundeLookup();
    void KundeAusKontaktEintragen();
    void KundeEintragen();
    void KundeIDGeaendert();
    void ZeilenpreiseBerechnen();
    // A line's object chosen by the user: its key, the quantity against the free quantity, its
    // price line and serial numbers.
    void CobObjektChange();
    // A quantity chosen or typed: checked against the free quantity of the chosen object.
    void CobObjektAnzahlChange();
    // The number of objects not used: more than ordered is refused and emptied.
    void CoBObjektNichtVerwendetChange();
    bool ObjektpreislinieAendern_MitOderOhneStandardtour();
    void Objekt_Verfuegbarkeit_Sicherstellen(int ObjektID);
    void MoeglicheSeriennummernEintragen(int ObjektID, bool NurAktiveEintragen);
    void VerfuegbarkeitZeigen(bool NachBereich);
    void ZeileAnzeigen();
    void SummenAnzeigen();
    void NachZeileGespeichert();
    // A line's new or change action: its rule checked when it starts, the order's summary
    // rewritten when it saved.
    void Zeilenaktion(TDatenfensterTabelle& T, TActionQuelle Modus, const std::function<TRegelAntwort()>& Pruefen,
                      const std::function<void()>& Ausfuehren);
    void NachKopfGespeichert();
    // The open rental calendar recomputed after a save or deletion, when the user wants it and
    // the order lies inside its days.
    void MietkalenderAktualisieren();
    // A list command is refused with its message while the window holds unsaved input.
    bool ErstSpeichern();
    // Opens the order list on the statement set on it (SQL, for the message of a failure), shows
    // its first row and the number of rows.
    bool ListeZeigen(const QString& SQL, bool Fokus);
    QString Kuerzel_;
    // The first day clicked in a month calendar, the start of a range chosen with Shift.
    QDate KalenderAnker_;
    // The date pickers and time boxes being typed into.
    QSet<QObject*> Getippt_;
    // The object and quantity the user kept when asked, overbooking the order on purpose; the
    // guard of the line's save lets that quantity pass.
    std::optional<std::pair<int, int>> BewusstUeberbucht_;
};

} // namespace korv
