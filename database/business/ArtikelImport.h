// Reading the article files from outside, without the database: a supplier's price list whose
// first line names its columns (mapped to article fields by the global settings), and the export
// file of the previous program generation with its blocks of fixed lines. Each line or block
// becomes a record of values or the reason why it cannot be read.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace korv {

// ---------------------------------------------------------------------------------------------
// Price list with column mapping

// The import settings of area "Basis": Spalten holds the column names by the last part of their
// key ("EigeneNr" for "Basis_ArtikelImportFeld_EigeneNr"), Preistypen the price-type values by
// theirs ("VKpro1" for "Basis_ArtikelImportPreistyp_VKpro1").
struct TArtikelImportEinstellungen {
    QString Datei;
    int Trennzeichen = 0;
    QHash<QString, QString> Spalten;
    QHash<QString, QString> Preistypen;
    QString Spalte(const QString& Name) const { return Spalten.value(Name).trimmed(); }
};

// The column keys in the order the records are built ("EigeneNr" … "Hauptlieferant").
const QStringList& ArtikelImportSpaltenSchluessel();

// The separator of the setting: 0 tab, 1 ";", 2 "|", anything else none (empty).
QString ArtikelImportTrennzeichen(int Einstellung);

// One configured column: which field it feeds and where the file holds it.
struct TImportRec {
    QString Schluessel;                // the setting's key ("EigeneNr", "inaktiv", …)
    QString KorvFeld;                  // ART_…, ARTVK_… or ARTEK_… field
    QString Korv_Lookup_KeyFeld;       // LFT_Kurzname / LFT_LieferantenNr, empty without lookup
    QString Korv_Lookup_RueckgabeFeld; // LFT_Kontakt_ID with a lookup
    QString Preisliste;                // price type of the lines it is taken from, empty: every line
    QString DateiFeld;                 // the column's name in the first line
    int SpaltenPositionDatei = 0;      // 1-based; 0 not found
    int Feldlaenge = 0;                // longest text the field takes; 0 no text field
    bool IstZahl = false;              // the value must read as a number
    bool IstGanzzahl = false;          // … as a whole number
};

// The records of the configured columns (a column left empty gives none), in key order. The text
// lengths are those of the article, sale and purchase tables.
QList<TImportRec> ImportRecArrayFuellen(const TArtikelImportEinstellungen& E);

// What the first line says about the columns.
struct TImportKopf {
    QString Trennzeichen;
    QList<TImportRec> Recs;
    int Spaltenzahl = 0;
    int PreistypPos = 0;
    int EigeneNrPos = 0;
    int GruppePos = 0;
    // The ARTIKEL fields the lines write (ART_EigeneNr, ART_ArtikelgruppeID and
    // ART_HauptlieferantID excluded: they are written from their own values), in record order.
    QStringList ArtikelFelder;
    bool MitEigenschaften = false;
    bool MitInaktiv = false;     // an "inaktiv" column is configured
    bool MitBeschaffung = false; // a "Beschaffung" column is configured
    bool MitGruppe = false;
    bool MitHauptlieferant = false;
    bool HauptlieferantUeberNr = false; // the main supplier is looked up by supplier number
    bool MitLieferantName = false;
    bool MitLieferantNr = false;
    bool MitEK = false;
};

// Why the first line cannot be used.
enum class TKopfFehler { Keiner, TrennzeichenFehlt, SpaltenFehlen };

// Reads the first line. TrennzeichenFehlt: the line does not contain the separator.
// SpaltenFehlen: configured columns are missing from it; Fehlend names them.
TKopfFehler ImportKopfLesen(const QString& Zeile, const TArtikelImportEinstellungen& E, TImportKopf& Kopf,
                            QStringList& Fehlend);

// One article line, read.
struct TArtikelImportZeile {
    QString EigeneNr;
    QString Gruppe;
    QString Preistyp;
    QVariantList ArtikelWerte;       // parallel to TImportKopf::ArtikelFelder; null clears
    QString Eigenschaften;           // "Inaktiv", "nicht beschaffen", joined by ","
    std::optional<double> VK;        // taken from this line
    std::optional<double> Streichpreis;
    std::optional<double> EK;
    bool EKAusZeile = false;         // the purchase column applies to this line's price type
    QString LieferantName;
    QString LieferantNr;
    QString BestellNr;
    QString Hauptlieferant;
};

// Reads one article line; an empty result is the reason why it cannot be read.
QString ArtikelImportZeileLesen(const QString& Zeile, const TImportKopf& Kopf, TArtikelImportZeile& Z);

// The property entries of an article after an import line: the entries the configured yes/no
// columns own ("Inaktiv", "nicht beschaffen", without regard to case) taken from Neu, every other
// entry of Bisher kept in its place.
QString EigenschaftenZusammenfuehren(const QString& Bisher, const QString& Neu, bool MitInaktiv, bool MitBeschaffung);

// The text of a line of a file from outside: UTF-8 when it is valid UTF-8, else Windows-1252; the
// line end (LF, CR LF) and a leading byte-order mark are dropped.
QString ImportZeileDekodieren(QByteArray Bytes);

// ---------------------------------------------------------------------------------------------
// Export file of the previous program generation: 14 lines an article.

inline constexpr int AltBlockZeilen = 14;

struct TArtikelAltEK {
    QString Lieferant;     // short name
    int AbDatum = 0;       // day number
    double Preis = 0.0;
    QString BestellNr;
};

struct TArtikelAlt {
    QString EigeneNr;
    QString Gruppe;
    QString Bez1, Bez2, Bez3;
    double VK = 0.0;
    std::optional<double> Streichpreis; // only when above the sale price
    bool NichtImportieren = false;      // the price line holds more than its ten characters
    QString PreisZeile;
    QList<TArtikelAltEK> EKs;
    QString EKFehler;                   // why the purchase entries stop early
    std::optional<qint64> EAN;
    QString Hersteller;
    std::optional<double> Meldebestand;
    QString Hauptlieferant;
};

// Reads one block (fewer than 14 lines count as blank lines). Heute is today's day number: a
// purchase entry without a readable date applies from 365 days before it.
TArtikelAlt ArtikelAltBlockLesen(const QStringList& Zeilen, int Heute);

// The value between "[-" + tag and tag + "-]" of a line; empty when there is none.
QString AltTagWert(const QString& Zeile, QChar Tag);

} // namespace korv
