// The connection and the two shared queries on which the SQL routines run: the scratch query
// FDQs1 of lookups and counts, and FDQ_SQLeditor, on which builders are executed. The database
// library hands in its connection (and, when it has them, its own two queries) after connecting.
#pragma once

#include <QString>
#include <QVariant>

#include <memory>

namespace korv::data {
class Connection;
class Dataset;
} // namespace korv::data

namespace korv {

// A statement with the values of its "?" markers, in order.
struct SQLAnweisung {
    QString SQL;
    QVariantList Parameter;
};

// Without queries of its own the SQL layer makes the two on the connection when first needed.
void SQLDatenbankSetzen(data::Connection* Verbindung, data::Dataset* Qs1 = nullptr,
                        data::Dataset* SQLeditor = nullptr);
data::Connection* SQLVerbindung();
// The connection when it is open; else data::DbError "Keine Verbindung zur Datenbank.".
data::Connection& SQLVerbindungOffen();
data::Dataset& FDQs1();
data::Dataset& FDQ_SQLeditor();

// A new query on the SQL layer's connection, for a routine that reads rows of its own.
std::unique_ptr<data::Dataset> SQLNeueAbfrage();
// A new query with the SQL text (and the values of its "?" markers), opened; a database error
// reaches the caller.
std::unique_ptr<data::Dataset> SQLAbfrageOeffnen(const QString& SQL, const QVariantList& Parameter = {});

std::unique_ptr<data::Dataset> SQLAbfrageOeffnen(const SQLAnweisung& Anweisung);

// Replaces the query's SQL text and parameters (the query is closed first).
void SQLTextSetzen(data::Dataset& FDQ, const QString& SQL, const QVariantList& Parameter = {});
void SQLTextSetzen(data::Dataset& FDQ, const SQLAnweisung& Anweisung);
// Sets the text into FDQs1 and executes it; a database error reaches the caller.
void SQLAusfuehrenAufFDQs1(const QString& SQL);

// The engine's backup state of the open file: while frozen, the engine sends every write to a
// separate file beside it and leaves the file itself as it is, so that another process may copy
// it whole and consistent. Auftauen merges those writes back. Each in a transaction of its own.
void DatenbankdateiEinfrieren();
void DatenbankdateiAuftauen();
// True when the file is frozen (a program that ended before thawing it leaves it so).
bool DatenbankdateiEingefroren();

} // namespace korv
