// The amounts of debtor invoices as functions of values. None of them is stored: the invoice
// window, its list, the printout and the conversions compute them from the stored lines, labour
// lines and payments whenever an invoice is shown. Material lines are priced as the lines of
// quotes and orders (database/business/Auftragsbetraege.h); labour lines are gross prices at the
// head's labour VAT, and their net total is taken from the sum, not from the lines.
//
// An empty stored value counts as 0. A canceled invoice ("STORNIERT") costs nothing while its
// lines and payments stay, so its payments show as a negative open amount.
#pragma once

#include "database/business/Auftragsbetraege.h"

#include <QList>
#include <QString>

#include <optional>

namespace korv {

// "STORNIERT", trimmed and without case.
bool RechnungStorniert(const QString& Zustand);

// Net and gross of one material line: unit and surcharge net rounded to cents, the surcharge once
// for "Gesamtmenge", per unit otherwise ("Stück", also when empty); the line totals unrounded.
TMaterialzeilenWerte PositionsbetraegeBerechnen(const TMaterialzeile& Zeile);

// The totals of page "Material" over the lines the grid shows: the lines' net and gross amounts
// added up, the VAT their difference; all 0 when the state is exactly "STORNIERT" (this check, unlike
// the head's, respects case and blanks).
struct TPositionsSummen {
    double Netto = 0;
    double Brutto = 0;
    double USt = 0;
};
TPositionsSummen GezeigtePositionenSummieren(const QString& Zustand, const QList<TMaterialzeilenWerte>& Zeilen);

// The net of one labour line as its edit shows it: gross at the head's labour VAT, rounded to
// cents.
double ArbeitszeileNetto(std::optional<double> Brutto, std::optional<double> UStProzent);

// The labour totals of an invoice: gross is the plain sum of the lines, net that sum at the labour
// VAT rounded to cents (so two lines of 50,00 at 19 % give 84,03, not 2 x 42,02), VAT the rest.
struct TRechnungArbeiten {
    double Brutto = 0;
    double Netto = 0;
    double USt = 0;
};
TRechnungArbeiten RechnungArbeitenBerechnen(const QList<std::optional<double>>& Bruttobetraege,
                                            std::optional<double> UStProzent);

// The plain sum of the payments, in the order given.
double ZahlungenSummieren(const QList<std::optional<double>>& Betraege);

// What a head row shows. The five money values of the list are empty instead of 0; the parts
// (labour and material) are those the amount boxes show, 0 for a canceled invoice.
struct TRechnungKopfBetraege {
    std::optional<double> Netto = {};
    std::optional<double> USt = {};
    std::optional<double> Brutto = {};
    std::optional<double> Zahlungen = {};
    std::optional<double> BetragOffen = {};
    bool MaterialAufpreiseVorhanden = false;
    TRechnungArbeiten Arbeiten = {};
    TMaterialSummen Material = {};
};

TRechnungKopfBetraege RechnungKopfBetraegeBerechnen(const QString& Zustand, const TRechnungArbeiten& Arbeiten,
                                                    const TMaterialSummen& Material, double Zahlungen);

// The payment state of the amount boxes: invoice amount (0 when canceled), paid and open amount,
// all as numbers; the list's payment column is empty when nothing was paid. The open amount is
// shown in bold when it is greater than 0 (by at least the cent the box shows).
struct TZahlungsZustand {
    double Rechnungsbetrag = 0;
    double Gezahlt = 0;
    double Offen = 0;
    std::optional<double> Zahlungen = {};
    bool OffenFett = false;
};

// Brutto is the head's current gross total (empty counts as 0).
TZahlungsZustand ZahlungsZustand(const QString& Zustand, std::optional<double> Brutto, double Gezahlt);

// An open amount counts as present when it shows as at least one cent: sums of floating-point
// amounts may leave a rest far below a cent that no one can pay or see.
bool OffenerBetragVorhanden(double Offen);
inline constexpr double kKleinsterOffenerBetrag = 0.005;

// The text of an amount box: two decimals with the decimal comma, 0,00 for an empty value.
QString BetragsfeldText(std::optional<double> Betrag);

} // namespace korv
