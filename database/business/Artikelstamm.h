// The rules of articles and article groups that need no window: the price of an article on a
// document's day, its purchase price, its additional properties as one line, the values known
// for a property, EAN-13 numbers held and handed out, and a property handed down to groups.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace korv {

// One of the twelve property slots: the article field holding the value and the group field
// holding its name.
struct TZusatz {
    QString Artikelfeld;
    QString Artikelgruppenfeld;
};
inline constexpr int ZusatzAnzahl = 12;
// ART_Eigenschaft1/AGR_Eigenschaft1 … ART_Eigenschaft12/AGR_Eigenschaft12.
const QList<TZusatz>& ZusatzPaare();

// The gross unit price and VAT name of the article (ID as text) on the day for the quantity. The
// row is chosen as the article list chooses its current price (ArtikelVKPreis): start day not
// after the day, end day empty or not before it, quantity tier not above the quantity; of those
// the latest start, then the highest tier, then the highest line. So a document and the list
// always show the same price. False, outputs untouched, when no row is valid.
bool ArtikelVKErmitteln(const QString& ID, int Datum, QString& UStBezeichnung, double& VK,
                        double Menge = 1.0);

// The purchase price on the day, valid rows chosen as above. Lieferant is a filter (a supplier's
// contact ID as text, empty: any) and a result. Without a filter and with valid prices of more
// than one supplier: true with empty supplier and order number and price 0. Otherwise the
// supplier, its order number and price. False, outputs untouched, when no row is valid.
bool ArtikelEKErmitteln(const QString& ID, int Datum, QString& Lieferant, QString& LieferantBestNr,
                        double& EK, double Menge = 1.0);

// "Name: Wert   " for each filled property of the article, in slot order; empty for an
// article without filled properties or a missing article.
void ArtikelZusatztextErmitteln(int ArtikelID, QString& Text);

// The name of a property slot (1..12) in the group of that ID; empty without one.
QString EigenschaftsName(int GruppenID, int Nr);
// Every value that any article holds under the property name, whatever slot the name has in
// its group: distinct (exact comparison), not empty, in slot order, then group, then article.
QStringList EigenschaftsWerte(const QString& Eigenschaftsname);

// The ID of another article than EigeneID that holds the EAN-13; 0 when none does.
int EANInhaber(qint64 EAN, int EigeneID);
// The next number of the program's own range ("40…") that no article holds, counting on from the
// highest one generated so far. Abbrechen is asked before each try; empty after a cancel.
QString EAN13Erzeugen(const std::function<bool()>& Abbrechen = {});

// Writes property slot Nr (name, numbers-only mark, hand-down mark set) into every group whose
// text is in the list and matches exactly one row, with the change stamp; the number of groups
// written.
int EigenschaftAnGruppenVererben(const QStringList& Gruppentexte, int Nr, const QString& Name,
                                 bool NurZahlen);

} // namespace korv
