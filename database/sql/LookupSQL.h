// The statements and captions of the lookups, built without a window: which columns a lookup
// lists, which rows the typed text and the filters leave, and the map between the customer
// fields of the documents and the contacts table.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace korv {

class TSQL_Select;

// One filter of a lookup: the field, the value, and up to three further columns in which the
// value may also stand.
struct TLookupFilter {
    QString Feld;
    QString Wert;
    QStringList OderFelder;
};

// What xFelderLookup selects (the calling control and the target edit apart).
struct TxFelderLookupParameter {
    QString LookupFeld;
    QStringList Anzeigefelder; // up to 12
    bool AlleWerteZeigen = false;
    bool GenauGleich = false;
    QString SortFeld1;
    QString SortFeld2;
    QString JoinFeld1;
    QString JoinFeld2;
    QList<TLookupFilter> Filter; // up to 22
};

// One filter group of xFelderLookupOder: the field and up to four alternative values.
struct TLookupOderGruppe {
    QString Feld;
    QStringList Werte;
};

struct TxFelderLookupOderParameter {
    QString LookupFeld;
    QStringList Anzeigefelder; // up to 12
    bool GenauGleich = false;
    QString SortFeld1;
    QString SortFeld2;
    QList<TLookupOderGruppe> Gruppen; // up to 4
};

// What LookupDialogZeigen selects.
struct TLookupDialogParameter {
    QString LookupFeld;
    QStringList Anzeigefelder; // up to 5
    QString FilterFeld1;
    QString FilterWert1;
    QString FilterFeld2;
    QString FilterWert2;
    bool FilterNurTabelle = false;
    bool Distinct = false;
    bool ErsteSpalteVerbergen = false;
};

inline constexpr int LookupMaxAnzeigefelder = 12;
inline constexpr int LookupMaxFilter = 22;
inline constexpr int LookupFilterImTitel = 8;

// The condition of one search term: nothing for an empty field or value; with AlleWerte every
// non-empty value of a text field (in the field or one of the further columns); otherwise
// equality for other types and with GenauGleich, else a case-free containment test in the field
// or any further column.
void SuchbegriffBedingung(TSQL_Select& S, const QString& Feld, const QString& Wert, bool AlleWerte,
                          bool GenauGleich, const QStringList& OderFelder = {});

// "Suche nach <caption>", with the captions of the first eight filters that hold a value.
QString xFelderLookupTitel(const TxFelderLookupParameter& P);
// Fills the builder; the typed text narrows the list only when the lookup shows one column.
void xFelderLookupSQL(TSQL_Select& S, const TxFelderLookupParameter& P, const QString& GetippterText);

QString xFelderLookupOderTitel(const TxFelderLookupOderParameter& P);
void xFelderLookupOderSQL(TSQL_Select& S, const TxFelderLookupOderParameter& P);

void LookupDialogSQL(TSQL_Select& S, const TLookupDialogParameter& P);

// The contact fields the customer search lists, in the grid's order.
const QStringList& KundenSucheFelder();

// The customer-field maps of a document table towards the target table: pairs (document field,
// contact field). Only the invoice table has an address map. Both empty for other tables or a
// target other than "KONTAKTE".
using TFeldPaare = QList<QPair<QString, QString>>;
void KundenfeldZuordnungLaden(const QString& Dokumenttabelle, const QString& Zieltabelle,
                              TFeldPaare& Haupt, TFeldPaare& Adresse);
// The partner of a field in a map, either side; empty when it has none.
QString ZuordnungKontaktfeld(const TFeldPaare& Paare, const QString& Dokumentfeld);
QString ZuordnungDokumentfeld(const TFeldPaare& Paare, const QString& Kontaktfeld);

} // namespace korv
