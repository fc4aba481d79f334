// What the amounts of debtor invoices read from the database: the lines, labour lines and
// payments of one invoice, or the totals of a whole block of invoice heads at once, handed to the
// amount rules (database/business/Rechnungsbetraege.h) so that the list, the window and the
// printout show the same cents; and the search for invoices with an open amount.
#pragma once

#include "database/binding/DatControlRec.h"
#include "database/business/Rechnungsbetraege.h"
#include "database/sql/SQLAbfragen.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <array>
#include <optional>

namespace korv {

// The material totals of a stored invoice: net, gross and whether a line carries a surcharge;
// 0, 0 and false without lines. A database error reaches the caller.
TMaterialSummen PositionsBetraegeBerechnen_AusDB(qint64 RechnungID);
// The sum of the payments of an invoice; 0 without payments (and for an invoice without ID).
double ZahlungsBetraegeSummieren_AusDB(std::optional<qint64> RechnungID);
// The computed head values of one stored invoice; empty totals for an invoice that does not exist.
TRechnungKopfBetraege RechnungKopfBetraege_AusDB(qint64 RechnungID);

// What an invoice's head values are computed from besides its head: the labour lines' gross in
// line order, the material totals and the payments' sum.
struct TRechnungZeilenBetraege {
    QList<std::optional<double>> ArbeitenBrutto = {};
    TMaterialSummen Material = {};
    double Zahlungen = 0;
};
// The head values of an invoice of that state and labour VAT with these lines and payments.
TRechnungKopfBetraege RechnungKopfBetraegeAusZeilen(const QString& Zustand, std::optional<double> ArbeitUStProzent,
                                                    const TRechnungZeilenBetraege& Zeilen);

// The computed head values of every given invoice, the same as RechnungKopfBetraege_AusDB gives
// one by one: a block of invoices takes one range of keys per table (heads, labour lines, material
// lines, payments) instead of four statements per invoice. An invoice without a row gets empty totals. A list
// keeps one reader for as long as it shows its invoices: the reader keeps the statement texts it
// has built.
class TRechnungBetraegeLeser {
public:
    // A database error reaches the caller.
    QHash<qint64, TRechnungKopfBetraege> Lesen(const QList<qint64>& RechnungIDs);
    // The lines and payments of every given invoice without its head, for a list that holds the
    // heads' state and labour VAT in its rows already (RechnungKopfBetraegeAusZeilen then gives
    // what Lesen gives): three ranges of keys per block instead of four. An invoice without lines
    // and payments gets none. A database error reaches the caller.
    QHash<qint64, TRechnungZeilenBetraege> ZeilenLesen(const QList<qint64>& RechnungIDs);

private:
    // The rows of one block of sorted keys: the lines and payments into Zeilen, the heads into
    // Koepfe when asked for.
    struct TKopf {
        qint64 ID;
        QString Zustand;
        std::optional<double> UStProzent;
    };
    void BlockLesen(const QList<qint64>& Teil, QList<TKopf>* Koepfe, QHash<qint64, TRechnungZeilenBetraege>& Zeilen);
    std::array<QString, 4> Texte_;
};

// "Offener Betrag vorhanden": the rows of the invoice search Suche (its text bound as it was)
// that have an open amount, negative ones included, in the search's order; for any number of
// invoices. The statement is set into the query, which is opened. A database error reaches the
// caller.
void OffeneRechnungenSuchen(data::Dataset& FDQ, const SQLAnweisung& Suche);

// The quick search of the invoice window over the text fields of its head bindings, the typed
// text bound as a parameter; finished invoices only with Shift.
SQLAnweisung RechnungSchnellsucheAnweisung(const TDatContRecArray& ControlRecs, const QString& Suchtext, bool MitShift);

// The short names offered as responsible employees of an invoice.
QStringList RechnungZustaendigeLesen();
// The invoices still to be worked on without a responsible employee, set into the query (not
// opened).
void RechnungenOhneZustaendigenAbfrage(data::Dataset& FDQ);
// The invoices still to be worked on of the employee whose short-dial key ("F5" … "F12") is
// Taste, set into the query (not opened); all of them when no employee holds the key any more. A
// database error reaches the caller.
void RechnungenKurzwahlAbfrage(data::Dataset& FDQ, const QString& Taste);
// The articles a material line's quick search offers for the typed text (trimmed; it travels as a
// parameter): their number, own number, three descriptions, manufacturer and original number.
SQLAnweisung RechnungArtikelSchnellsuche(const QString& Suchtext);

// The kinds of document an invoice is made from, as its origin names them.
inline const QString HerkunftAuftrag = QStringLiteral("Auftrag");
inline const QString HerkunftMietauftrag = QStringLiteral("Mietauftrag");
// Whether the invoice's source document (an order for "Auftrag", a rental order for
// "Mietauftrag") is still stored; false for any other kind.
bool RechnungsHerkunftVorhanden(const QString& Bereich, qint64 HerkunftID);
// Removes the link between an invoice and its source document, both ways and in one transaction:
// the document's back link (when it is still stored) and the invoice's origin kind and ID. Both
// records stay. A database error reaches the caller and writes nothing.
void RechnungsHerkunftEntfernen(qint64 RechnungID, const QString& Bereich, std::optional<qint64> HerkunftID);

} // namespace korv
