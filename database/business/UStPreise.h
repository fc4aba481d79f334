// VAT and prices: the VAT rate valid on a day, gross and net amounts, the VAT breakdown of a
// document, and an article's sale and purchase prices. In the controls of a window:
// controls/business/UStPreisControls.h.
#pragma once

#include "core/ShellDienste.h"
#include "database/binding/DatControlRec.h"

#include <QList>
#include <QString>

#include <stdexcept>

namespace korv {

// One rate of a document's VAT breakdown: UStSatz in percent (19.0), BetragBrutto the gross
// amount at that rate.
struct TUStRec {
    double UStSatz = 0.0;
    double BetragBrutto = 0.0;
};
using TUStRecArr = QList<TUStRec>;

// The totals of one document.
struct TDokBetraege {
    QString Typ;
    int ID = 0;
    double Brutto = 0.0;
    double USt = 0.0;
};

// A VAT name that is empty, unknown, or has no rate valid on the asked day. The message is German
// and meant for the user.
class UStFehler : public std::runtime_error {
public:
    explicit UStFehler(const QString& meldung)
        : std::runtime_error(meldung.toStdString()), meldung_(meldung) {}
    const QString& meldung() const { return meldung_; }

private:
    QString meldung_;
};

inline const QString UStMeldungOhneName =
    QStringLiteral("Es ist keine Umsatzsteuer angegeben. Bitte wählen Sie einen Umsatzsteuersatz.");
inline const QString UStMeldungUnbekannt =
    QStringLiteral("Für die Umsatzsteuer \"@@\" ist am @@ kein gültiger Satz hinterlegt.");

// The rate (hundredths of a percent, 1900 = 19 %) of the name valid on the day of Datum: the row
// with the latest start day not after that day. A day below 1 means today. Throws UStFehler for
// an empty name or when no row is valid on that day; database errors reach the caller.
int UStSatzAktuell(const QString& UStName, double Datum);

// Gross / (rate / 10000 + 1). Throws UStFehler as UStSatzAktuell does.
double NettoAusBruttoNachUStName(const QString& UStName, double Brutto, double Datum);

// The standard rate: the name of a row marked standard (empty when none), selected in a combo box,
// and its rate valid today in percent (0 when there is none).
void UStStandardName(QString& Name);
double UStStandardProzent();

// The VAT breakdown of a document; the shown VAT amounts add up to the rounded total.
void UStAufteilungText(const TUStRecArr& Arr, bool Kurz, QString& Text);

bool IstRechnungOderMietauftrag(const QString& DokArt);

// Price rows (ARTIKELVK, ARTIKELEK) valid on the day of Datum for the quantity: start day set and
// not after the day, end day empty or not before it, quantity tier empty or not above the
// quantity. Of the valid rows the one with the latest start day, then the highest quantity tier,
// then the highest line number is taken, whatever order the database returns.

// Price kind '1' gross, 'n' net (at the price's VAT rate on that day), 's' strike-through price;
// 0 when no row is valid. A net price with an unknown VAT name throws UStFehler.
double ArtikelVKPreis(int ArtikelID, QChar Preisart, double Menge, double Datum);
// The gross price and VAT name of the row ArtikelVKPreis takes; false without a valid row.
bool ArtikelVKZeile(int ArtikelID, double Menge, double Datum, QString& UStBezeichnung, double& Preis);
// The supplier's purchase price and order number; false (price 0, empty number) without a valid row.
bool LieferantenPreis(int LieferantID, int ArtikelID, QString& BestellNr, double Menge, double Datum,
                      double& Preis);
// The article's main supplier when it has one, else the supplier with the lowest valid price
// (equal prices: the lowest supplier ID). False when no supplier was found.
bool GuenstigsterLieferant(int ArtikelID, int& LieferantID, QString& LieferantName, double Menge,
                           double Datum, QString& BestellNr, double& Preis);

} // namespace korv
