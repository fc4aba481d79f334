// The rules of the debtor invoice window as functions of values: what a booked invoice still
// allows, the refusals of deleting and of payments dated after today, and the values a new
// invoice, line or payment starts with. The window asks them and shows their answers.
#pragma once

#include "database/business/Belegzustand.h"

#include "database/business/Regelantwort.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace korv {

inline const QString FrageGebuchterVorgangKunde =
    MeldungGebuchterVorgang
    + QStringLiteral("\r\nSie können lediglich den Kunden dieses Auftrags in die Kontakte eintrag  en oder ihm eine "
                     "Kunden-ID (aus den Kontakten) zuweisen\r\nMöchten Sie das jetzt tun?");
inline const QString MeldungRechnungNichtLoeschen =
    QStringLiteral("Rechnungen können grundsätzlich nicht gelöscht werden, da sonst Lücken in den Rechnungsnummern "
                   "entstehen würden.\r\nSie können aber z.B. den Zustand auf \"storniert\" setzen.");
inline const QString MeldungZahlungsdatumNachHeute =
    QStringLiteral("Das Datum (@@) kann nicht nach dem heutigen Datum liegen. ");

// "Ändern" of a head: a booked invoice with a customer refuses; without one the user is asked
// whether to link it to a contact, the only change a booked invoice takes.
struct TKopfAendernAntwort {
    enum class Art { Erlaubt, Abgelehnt, KundeZuweisenFragen };
    Art Ergebnis = Art::Erlaubt;
    QString Meldung;
};
TKopfAendernAntwort RechnungAendernPruefen(const QString& Zustand, std::optional<qint64> KundeID);

// Invoices are never deleted, so that their numbers have no gaps.
TRegelAntwort RechnungLoeschenPruefen();

// The saved values of a booked invoice: only its customer ID may change ("Kontakt aktualisieren");
// GeaenderteFelder names the head fields whose values differ from the stored row.
TRegelAntwort GebuchteRechnungSpeichernPruefen(const QString& Zustand, const QStringList& GeaenderteFelder);

// The actions on material lines, labour lines and payments of an invoice in the state Zustand.
// A booked invoice is final: nothing stored may be changed or deleted, and no line or labour
// line is added to it; a new payment is still recorded (a customer pays after booking).
enum class TRechnungTeil { Material, Arbeiten, Zahlung };
enum class TZeilenAktion { Neu, Aendern, Loeschen };
TRegelAntwort RechnungZeileAktionPruefen(const QString& Zustand, TRechnungTeil Teil, TZeilenAktion Aktion);

// A payment (new or changed) cannot be dated after today; Datum is a date-time, HeuteTag the day
// number of today.
TRegelAntwort ZahlungsdatumPruefen(double Datum, int HeuteTag);

// The values of a new invoice. The labour VAT is "0,00" unless the labour VAT name is set and
// has a current rate (ArbeitUStProzent, in percent). The own number is none of them: it is drawn
// as the invoice is saved.
struct TRechnungKopfVorgaben {
    double Rechnungsdatum = 0;
    QString Zustand;
    QString Bereich;
    QString ArbeitUStProzent;
};
TRechnungKopfVorgaben StandardWerte_BeiNeuanlage_Head(int HeuteTag, const QString& ZustandStandard,
                                                      const QString& BereichStandard,
                                                      std::optional<double> ArbeitUStProzent);

// A VAT name with its percent at the invoice date.
struct TUStWahl {
    QString Bezeichnung;
    double Prozent = 0;
    bool operator==(const TUStWahl&) const = default;
};

// The values of a new material line: the standard unit, quantity "1,00" and the standard VAT.
struct TRechnungZeileVorgaben {
    QString Einheit;
    QString Menge;
    TUStWahl USt;
};
TRechnungZeileVorgaben StandardWerte_BeiNeuanlage_Line(const QString& EinheitStandard, const TUStWahl& StandardUSt);

// The VAT a material line is saved with. A rate the user chose is kept, also in a new line (a
// reduced rate picked before the first save must not turn into the standard one); a new line
// whose rate was not touched, or is empty, gets the standard VAT.
TUStWahl UStBeimSpeichernDerZeile(bool NeueZeile, bool VomBenutzerGewaehlt, const TUStWahl& Gewaehlt,
                                  const TUStWahl& StandardUSt);

// The quantity text a new line is saved with: empty becomes "1" when the setting
// "Basis_AnzahlMaterial1WennLeer" is true.
QString MengeBeimSpeichernDerZeile(const QString& MengeText, bool Material1WennLeer);

// The values of a new payment: the standard receiving account.
struct TZahlungVorgaben {
    QString EingangsKonto;
};
TZahlungVorgaben StandardWerte_BeiNeuanlage_Zahlung(const QString& EingangsKontoStandard);

// The invoice address taken from a contact: salutation, name 1, name 2, the two street lines,
// country, postal code and place, each from the contact's invoice address, an empty one from its
// own address (first name into name 1, name into name 2). Both lists hold the eight values in
// that order.
QStringList RechnungsadresseAusKontakt(const QStringList& Rechnungsadresse, const QStringList& Adresse);

} // namespace korv
