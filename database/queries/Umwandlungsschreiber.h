// The writing side shared by the document conversions: reading the source rows by key, and one
// conversion's inserts and link inside its transaction, each step named, so that a failure can
// say which write failed and with which statement.
#pragma once

#include "database/business/Belegumwandlung.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>

namespace korv::data {
class Connection;
class Transaction;
}

namespace korv {

// The rows of a statement with one bound key, each as field -> value (Felder in select order).
QList<TQuellZeile> UmwandlungZeilenLesen(data::Connection& c, const QString& SQL, const QStringList& Felder,
                                         qint64 Schluessel);
// The rows of a statement with one bound key, each as its values in select order: for a long
// document's lines, which are mapped by place (TQuellWerte).
QList<TQuellWerte> UmwandlungZeilenWerteLesen(data::Connection& c, const QString& SQL, qint64 Schluessel);
// The one row of the table with that key (the first field is the key); nothing when there is none.
std::optional<TQuellZeile> UmwandlungKopfLesen(data::Connection& c, const QString& Tabelle, const QStringList& Felder,
                                               qint64 ID);

// The answer for a source that is linked to a successor already: the template filled with its key.
TUmwandlungErgebnis UmwandlungBereitsErzeugt(const QString& Vorlage, qint64 ID);

// One conversion's writes: which step runs, which statement.
class TUmwandlungsschreiber {
public:
    TUmwandlungsschreiber(data::Connection& c, const TUmwandlungFortschritt& f) : c_(c), Fortschritt_(f) {}

    void Schritt(int n, int Schritte = UmwandlungSchritte) const;
    void Beginne(const QString& Schritt, const QString& SQL = {});
    // Inserts the rows into the table through one statement prepared for all rows of the same
    // fields; the step of each row is Name, for numbered rows followed by the row's number.
    // NachSchluesselVergabeHook runs before every row.
    void Einfuegen(const QString& Tabelle, const QList<TZielZeile>& Zeilen, const QString& Name, bool Nummeriert);
    // Copies the lines that LeseSQL reads for QuellID into the table as lines of ZielID, numbered
    // from 1, each by the copy rule A, through one statement for all; the step of each line is
    // Name with its number. NachSchluesselVergabeHook runs before every line.
    void Kopieren(const QString& Tabelle, const QString& LeseSQL, const TZeilenAbbild& A, qint64 QuellID,
                  qint64 ZielID, const QString& Name);
    // Links the source to its successor; false when another conversion linked it meanwhile.
    bool Verknuepfen(const QString& Tabelle, const QString& LinkFeld, const QString& Schluessel, qint64 QuellID,
                     qint64 NeueID, const QString& Name);
    // Links the source to its successor inside T. When another workstation linked it meanwhile,
    // its successor stands: T is rolled back and the answer (Vorlage filled with that successor's
    // key) is returned.
    std::optional<TUmwandlungErgebnis> VerknuepfenOderBereits(data::Transaction& T, const QString& Tabelle,
                                                              const QStringList& KopfFelder, const QString& LinkFeld,
                                                              qint64 QuellID, qint64 NeueID, const QString& Name,
                                                              const QString& Vorlage);
    // Commits T (step "Abschließen") and answers Erzeugt with the new key.
    TUmwandlungErgebnis Abschliessen(data::Transaction& T, qint64 NeueID);
    // The answer for a failed write: the step, and the statement with the engine's reason.
    TUmwandlungErgebnis Fehlgeschlagen(const std::exception& e) const;

private:
    data::Connection& c_;
    const TUmwandlungFortschritt& Fortschritt_;
    QString Schritt_;
    // The numbered row being written (0: none); its name is put together only when it fails, so
    // that a long document builds no text per row.
    qsizetype Zeile_ = 0;
    QString SQL_;
};

} // namespace korv
