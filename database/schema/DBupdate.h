// Schema check and upgrade: brings the database into line with the data dictionary (renamed
// tables, missing tables and fields, tables whose columns differ) and keeps its "DB-Version".
#pragma once

#include "core/Datenfelder.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace korv {

// The mode texts of the three callers; the messages show them.
inline const QString DBupdateModusProgrammstart = QStringLiteral("Prüfung bei Programmstart");
inline const QString DBupdateModusFunktionsAufruf = QStringLiteral("Prüfung bei Funktions-Aufruf");
inline const QString DBupdateModusBenutzer = QStringLiteral("Aufruf durch Benutzer");

// What the upgrade takes from units around it. Unset members use the program's own routines.
struct DBupdateDienste {
    // The running program's version "a.b.c.d" (unset: ProgrammVersion()).
    std::function<QString()> ProgrammVersion;
    // Backs the database up at once; the result text for status panel 3 ("DB Kopie erstellt",
    // "DB Kopie misslungen", empty when the user declined). Unset: DatenbankKopieSichern.
    std::function<QString()> DatenbankKopieSichern;
    // The connection's parameters as "Name=Wert" lines for the closing log line, without the
    // password (unset: those of FDatConn, else database and user of the SQL layer's connection).
    std::function<QString()> VerbindungsParameterText;
    // Called at the marks of each committing step of a table rebuild with the step's name and
    // table: where it begins, where its commit begins once its statements ran, and where it
    // ended, committed or failed. Tests end the process at and between these marks to check that
    // every moment can be resumed. Unset in the program.
    enum class UmbauMarke { Beginn, Commit, Ende };
    std::function<void(UmbauMarke, const QString& Schritt, const QString& Tabelle)> UmbauSchritt;
};
inline DBupdateDienste DBupdateHooks;

// Told once when a database without any table got its schema (no copy is made of it first).
inline const QString DBupdateNeuEingerichtet = QStringLiteral("Die Datenbank war leer und wurde neu eingerichtet.");
// Asked when the copy before an upgrade failed; "Nein" (the default) leaves the database as it is.
inline const QString DBupdateKopieMisslungenFrage = QStringLiteral(
    "Die Kopie der Datenbank konnte nicht angelegt werden.\r\nSoll das Update der Datenbank trotzdem, ohne Kopie, durchgeführt werden?");

// The answer of DatenbankAktualisieren for a database whose version cannot be read: it is damaged,
// the user was told so, nothing was touched, and the caller ends the program.
inline const QString DBupdateDatenbankBeschaedigt = QStringLiteral(" -2");

// The answer of DatenbankAktualisieren for an upgrade that was due but not made because the user
// declined it (no copy of the database could be made first): the database is as it was.
inline const QString DBupdateNichtDurchgefuehrt = QStringLiteral(" -3");

// The whole check and upgrade. Ergebnis: "Datenbank und Programm haben die gleiche Version @@."
// (filled) for equal versions, " -1" when the database is newer than the program (nothing is
// touched; the caller ends the program), DBupdateDatenbankBeschaedigt, DBupdateNichtDurchgefuehrt,
// otherwise empty (the upgrade ran, or the user cancelled it in a mode other than the start's).
// Fragen: ask whether to upgrade even when the versions are equal. Runs on the SQL layer's
// connection (SQLVerbindung()).
void DatenbankAktualisieren(const QString& Modus, bool Fragen, QString& Ergebnis);

// 0 equal, 1 database newer, 2 program newer (also when CONFIGALL or "DB-Version" is missing).
// The versions are compared part by part.
int DBVersionenVergleichen(QString& ProgrammVersionText, QString& DBVersionText);

// The stages of the upgrade without any question, notice or backup: table renames, missing
// tables, field check and rebuilds. True when every table is in line. Also the way to give a
// test database the whole schema:
//   SQLDatenbankSetzen(&db.connection()); FeldRecordsErzeugen(); SchemaAngleichen();
// Holding tables of interrupted rebuilds are finished first. Hinweise: what the user must be
// told (holding tables that could not be read or cleared), in German.
bool SchemaAngleichen(QStringList* Hinweise = nullptr);
// Writes the running program's version as "DB-Version" (area "Basis" of CONFIGALL).
bool DBVersionSchreiben(const QString& Version);
// "DB-Version" as stored, also in an earlier layout of CONFIGALL; empty when the row, the table or
// its columns are missing. A failure to read them (a damaged table) throws data::DbError: it never
// counts as a missing version.
QString DBVersionLesen();

// Table list and field lists of the dictionary, in dictionary order.
QStringList DefinierteTabellenSammeln();
QStringList DefinierteFelderSammeln(const QString& Tabelle);
// The column names of an existing table, in column order.
QStringList ExistierendeFelderSammeln(const QString& Tabelle);
// First slot whose table and field equal the names exactly (with case); -1 when none.
int FeldRecIndex(const QString& Tabelle, const QString& Feld);

// Column type of a dictionary type ("VARCHAR", "BOOLEAN", …; empty for m and x).
QString SpaltentypText(Tdatentyp Datentyp);
// Names of the field types in the log and the type messages, ordinal 0 to 51; empty otherwise.
QString FeldtypName(int Ordinal);
// Display name of a dictionary type in the type messages ("String", "Long-Integer", …).
QString DatentypAnzeigeName(Tdatentyp Datentyp);
// One column's type against its definition; false with Meldung when they do not match.
bool FeldtypPruefen(const QString& Tabelle, const QString& Feld, int ExistierenderTyp,
                    Tdatentyp DefinierterTyp, int ExistierendeGroesse, int DefinierteLaenge,
                    QString& Meldung);

// The statements of the upgrade, as texts.
QString TabelleErzeugenSQL(const QString& Tabelle, const QString& DefinitionsTabelle);
QString FeldHinzufuegenSQL(const QString& Tabelle, const TFeldRec& Feld);

// Single steps. Database errors of TabelleExistiert reach the caller; the others log their
// failures as error lines and answer false.
bool TabelleExistiert(const QString& Tabelle);
bool TabelleNeuErzeugen(const QString& Tabelle, const QString& DefinitionsTabelle = {});
bool TabellenfeldHinzufuegen(const QString& Tabelle, const QString& Feld);
bool TabelleLoeschen(const QString& Tabelle);
// Adds missing fields; false when the table must be rebuilt.
bool TabelleAktuellPruefen(const QString& Tabelle);
// Rebuilds Tabelle from its definition with its rows, from itself (QuellTabelle empty, through
// a holding table, see HaltetabellenName) or from the old table of a rename, which it then drops.
// No table is dropped in the transaction that copies its rows; the holding table records each
// step reached, so that the next run finishes a rebuild that was interrupted.
bool TabelleNeuErzeugenUndDatenUebernehmen(const QString& Tabelle, const QString& QuellTabelle);
// The holding table of a rebuild: "TEMP_" + Tabelle, or, where that name is held by one of Reste
// (a drop killed while it committed leaves a remnant that the engine can neither read nor drop),
// the first of "TEMP_2_" + Tabelle, "TEMP_3_" + Tabelle, … that is not.
QString HaltetabellenName(const QString& Tabelle, const QStringList& Reste);
// Whether Name is one of those holding-table names of Tabelle.
bool IstHaltetabelle(const QString& Name, const QString& Tabelle);

} // namespace korv
