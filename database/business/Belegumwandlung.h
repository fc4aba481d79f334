// The rules of the document conversions: a quote becomes a workshop order, an order becomes a
// debtor invoice. Which states may be invoiced, which address the new document takes, and which
// value of a source row goes into which field of the new row, as functions of values. The
// conversion itself (reading, one transaction, writing) is UmwandlungAbfragen.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <optional>

namespace korv {

// A stored row: field name (as the dictionary spells it) to value, Null for an empty field.
using TQuellZeile = QHash<QString, QVariant>;

// A source line: its values in the order of the fields it was read with (AngebotMaterialFelder(),
// ...). A long document's lines are mapped by place, with no lookup by name per value.
using TQuellWerte = QVariantList;

// A row to insert: the fields in a fixed order per table (so one prepared statement serves every
// row) and their values; a value the source left empty stays Null, it never overwrites anything.
struct TZielZeile {
    QStringList Felder;
    QVariantList Werte;
    void Setzen(const QString& Feld, const QVariant& Wert);
};

// The progress of a conversion: called after each of its UmwandlungSchritte steps with the step
// reached (1 to UmwandlungSchritte).
using TUmwandlungFortschritt = std::function<void(int Schritt, int Schritte)>;
inline constexpr int UmwandlungSchritte = 5;

// What a conversion answered.
struct TUmwandlungErgebnis {
    enum class Art {
        Erzeugt,        // the new document, its lines and both links are written
        NichtsZuTun,    // no source document: nothing happened
        BereitsErzeugt, // the source is linked to a successor already; NeueID is that one
        ZustandFalsch,  // the order's state does not allow an invoice
        Fehlgeschlagen, // a write failed; nothing of the conversion remains
        EinstellungFehlt, // a setting the conversion needs is missing; Meldung is its caption
    };
    Art Ergebnis = Art::NichtsZuTun;
    bool Erzeugt() const { return Ergebnis == Art::Erzeugt; }
    // The new document's key, or the successor's key for BereitsErzeugt.
    qint64 NeueID = 0;
    // The text to show (empty for Erzeugt and NichtsZuTun).
    QString Meldung;
    // The write that failed ("Auftragskopf", "Materialzeile 2", ...), for Fehlgeschlagen.
    QString Fehlschritt;
};

inline const QString MeldungAuftragBereitsErzeugt = QStringLiteral(
    "Aus diesem Angebot wurde bereits ein Auftrag mit der ID (Auftragsnummer)  @@  erzeugt.");
inline const QString MeldungRechnungBereitsErzeugt = QStringLiteral(
    "Aus diesem Auftrag wurde bereits eine Rechnung mit der ID (Rechnungsnummer)  @@  erzeugt.");
inline const QString MeldungRechnungNurInZustand = QStringLiteral(
    "Sie können eine Rechnung erzeugen wenn der Zustand des Auftrags  @@  oder  @@  oder  @@  ist.");
inline const QString FrageRechnungErzeugen = QStringLiteral(
    "Möchten Sie jetzt aus diesem @@ eine Rechnung erzeugen?\r\n(Rechnungen können nicht gelöscht werden).");

// An order may be invoiced in "OK abholbereit", "ERLEDIGT" and "GEBUCHT" (trimmed, without case).
bool RechnungAusZustandMoeglich(const QString& Zustand);
// The refusal for any other state, filled with the three states.
QString RechnungZustandMeldung();
// The question before an order is invoiced, filled.
QString RechnungFrage();

// A stored link to a successor counts when it holds a key (neither empty nor 0).
std::optional<qint64> VerknuepfteID(const QVariant& Link);

// The fields a conversion reads of its source rows.
QStringList AngebotKopfFelder();
QStringList AngebotMaterialFelder();
QStringList AngebotArbeitFelder();
QStringList AuftragKopfFelder();
QStringList AuftragMaterialFelder();
// What the order's material lines take from their article: own number, manufacturer number and
// manufacturer, which the invoice stores.
QStringList ArtikelFelderFuerRechnung();
QStringList AuftragArbeitFelder();

// A row of these fields with every value Null until it is set.
TZielZeile ZielZeileLeer(const QStringList& Felder);
// The fields of a source head that the address rule reads: its invoice address and its customer
// address, under the source's prefix ("WSA_", "MIH_").
QStringList AdressQuellFelder(const QString& QuellPraefix);
// The invoice's address fields (DRH_Kunde_Anrede, DRH_Kunde_Name1, ...).
QStringList RechnungsAdressFelder();
// The address of every invoice made from another document: the source's invoice address when its
// two invoice names (each trimmed) hold anything, else its customer address, whose first name and
// name become the invoice's two names.
void RechnungsadresseUebernehmen(TZielZeile& Z, const TQuellZeile& Q, const QString& QuellPraefix);

// What a conversion stamps into the new head besides the source's values.
struct TNeuerKopf {
    qint64 ID = 0;         // the new document's key
    qint64 QuellID = 0;    // the source document's key
    QString EigeneNr;      // the own number; empty when the format setting asks for none
    double Jetzt = 0;      // the creation moment (days since 1899-12-30)
    QString Benutzer;      // the creator
};

// The order's head from the quote's head. The customer address is the quote's invoice address
// when its two invoice names (each trimmed) hold anything, else the quote's customer address;
// the order's own invoice address stays empty. The order takes the quote's hourly labour rate
// and labour VAT, so that its labour lines cost what the quote said.
TZielZeile AuftragsKopfAusAngebot(const TQuellZeile& Angebot, const TNeuerKopf& Kopf);
// How a line is copied from one document into the next: the target's fields (the head key and
// the line number first) and, for each further one, the place of its value in the source line as
// read. A value the source left empty (Null or an empty text) stays Null.
struct TZeilenAbbild {
    QStringList Ziel;
    QList<qsizetype> Quelle;
};
// The order's material lines from the quote's, read with AngebotMaterialFelder().
const TZeilenAbbild& AuftragsMaterialAbbild();
// The order's labour lines from the quote's, read with AngebotArbeitFelder(): text, time, fixed
// price, percentage and catalogue levels, so that each costs what the quote line cost.
const TZeilenAbbild& AuftragsArbeitAbbild();

// The invoice's head from the order's head, dated on the day of Kopf.Jetzt, in the state
// "angelegt", with the order as its origin. The address rule is the order's: its invoice
// address when its two invoice names hold anything, else its customer address.
TZielZeile RechnungsKopfAusAuftrag(const TQuellZeile& Auftrag, const TNeuerKopf& Kopf);
// The invoice lines from the order's material lines with their articles' fields, read with
// AuftragMaterialFelder() + ArtikelFelderFuerRechnung().
const TZeilenAbbild& RechnungsZeilenAbbild();
// An invoice labour line from an order labour line: its text and the gross price the order line
// shows at the order's hourly rate. Read with AuftragArbeitFelder().
TZielZeile RechnungsArbeitAusAuftrag(const TQuellWerte& Zeile, std::optional<double> StundenlohnBrutto,
                                     qint64 RechnungID, int Nr);

} // namespace korv
