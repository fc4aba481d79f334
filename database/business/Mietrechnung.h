// The rules of the invoice made from a rental order and of a rental order's VAT split, as
// functions of values: the own number, the number of loads, the content text, the invoice lines of
// the object lines, the logistics and the surcharge, and the adding up of amounts per rate. The
// reading and the one transaction that writes the invoice are MietrechnungAbfragen.
#pragma once

#include "database/business/Belegumwandlung.h"
#include "database/business/UStPreise.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace korv {

// Setting keys (area "Basis").
inline const QString SchluesselMietUStTransport = QStringLiteral("Basis_MIA_UStsatzTransportUndAufpreis");
inline const QString SchluesselMietRgTextAllgemein = QStringLiteral("Basis_Verleih_RgTextMietLeistungAllgemein");
inline const QString SchluesselMietRgTextLogistik = QStringLiteral("Basis_Verleih_RgTextFuerLogistikLeistung");
inline const QString SchluesselMietPlatzProFuhre = QStringLiteral("Basis_Verleih_PlatzProFuhre");

// The control and caption of the missing-setting dialog that the transport rate asks for.
inline const QString MietUStTransportControl = QStringLiteral("Cob_MIA_UStBezTransportUndAufpreis");
inline const QString MietUStTransportTitel = QStringLiteral("Umsatzsteuer für Transport und Aufpreis");

// The own number of a rental invoice from the format setting (nothing when the setting is missing:
// the field is then not written). A format that names the rental words ("jahreszahl",
// "1. buchstabe", or "-nr" outside "Herkunfts-Nr", without case) is put together from them: the year and two blanks, "M"
// and two blanks, the order's ID, in this order. Every other format, the choices the settings
// window offers among them, gives the number the shared rule makes of it (EigeneNrNachRegel, with
// the rental order as origin), so that a rental invoice gets a number wherever an invoice of an
// order gets one.
std::optional<QString> MietrechnungEigeneNr(const std::optional<QString>& Format, int Jahr, qint64 MietID,
                                            const std::function<QString()>& EigeneNrNachRegel);

// The loads of the logistics line: the agreed loads when stored, else the counted loads when
// stored, else 1.
int MietLogistikFuhren(const QVariant& Vereinbart, const QVariant& Gezaehlt);

// Quantity and gross unit price of the logistics line. The price is split over the loads; with no
// loads (0 or fewer) the line is one unit at the whole price, so that it never divides by 0 and
// the invoice still carries the whole logistics price once.
struct TLogistikPosten {
    double Menge = 1;
    double Einzelpreis = 0;
};
TLogistikPosten MietLogistikZeile(double Preis, int Fuhren);

// The invoice's content text: the general text and "\r\n" (nothing without that setting), then
// "Bereich:", the area, "   Start:", the start day text, "   ", the start place, "   Ziel:", the target
// day text, "   ", the target place.
QString MietRechnungsInhalt(const std::optional<QString>& TextAllgemein, const TQuellZeile& Mietauftrag);

// An object line as the rental window holds it: the stored line (MIL_ fields) with the object's
// name, the price line's VAT name (MPL_UStBezeichnung), and what pricing computes for it: the gross
// price of one object, the (negative) reduction for the unused objects, and the line's rate.
struct TMietObjektzeile {
    TQuellZeile Zeile;
    QString ObjektText;
    QString UStBezeichnung;
    double Einzelpreis = 0;
    double Preiskorrektur = 0;
    double UStProzent = 0;
};

// The transport rate: the designation named by the setting and its percent.
struct TTransportUSt {
    QString Bezeichnung;
    double Prozent = 0;
};

// The invoice lines of a rental order in their order: per object line its line and, when objects
// stayed unused, one line for them; then the logistics line; then, when the order carries a
// surcharge, the surcharge line. Lines are numbered from 1.
QList<TZielZeile> MietRechnungsZeilen(const TQuellZeile& Mietauftrag, const QList<TMietObjektzeile>& Zeilen,
                                      const TTransportUSt& Transport, const std::optional<QString>& LogistikText,
                                      int Fuhren, qint64 RechnungID);

// The invoice's head: the customer key, the address (RechnungsadresseUebernehmen), key, state
// "angelegt", creation stamp, date, area "Vermietung", origin "Mietauftrag" and its ID, the own
// number (written only when given) and the content text.
QStringList MietauftragKopfFelder();
TZielZeile MietRechnungsKopf(const TQuellZeile& Mietauftrag, const TNeuerKopf& Kopf,
                             const std::optional<QString>& EigeneNr, const QString& Inhalt);

// A VAT rate as the rental rules take it: percent rounded to hundredths.
double MietUStProzent(int UStProzentHundertstel);

// Adds the amount to the entry with an equal rate, or appends a new entry.
void UStBetragHinzufuegen(TUStRecArr& Liste, double UStSatz, double Betrag);

// One object line of the VAT split: its rate, count, unused count, price of one object and
// reduction per unused object, and the space one object takes.
struct TMietUStZeile {
    double UStSatz = 0;
    int Anzahl = 0;
    int NichtVerwendet = 0;
    double Preis = 0;
    double AbzugProStueck = 0;
    int Platzverbrauch = 0;
};

// The loads the VAT split counts: the agreed loads when stored, else the space of the order
// divided by the space of one load (below 1 counts as 1), rounded up.
int MietUStFuhren(const QVariant& Vereinbart, int Platz, const std::optional<QString>& PlatzProFuhre);

// The VAT split of one order, in the order the rates first occur: each object line's amount
// (count x price - unused x reduction; 0 for a canceled order), then, unless canceled, the
// logistics price and the surcharge at the transport rate.
TUStRecArr MietUStAufteilen(const QList<TMietUStZeile>& Zeilen, bool Storniert, double TransportSatz,
                            double Logistik, double Aufpreis);

} // namespace korv
