// Connecting to the database once at start-up, with the German explanation when it fails, and the
// database library's shared parts: the scratch query FDQs1, the builders' query FDQ_SQLeditor, the
// download progress hook, the database type names and WertIstWahr.
#pragma once

#include "core/Feldnamen.h"
#include "core/Varianten.h" // WertIstWahr, the rule for stored flags

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>


namespace korv::data {
class Dataset;
} // namespace korv::data

namespace korv {

struct DatConnStart;

// The database library: the queries every database routine shares, all on FDatConn->FDConn.
class TFDBLib : public QObject {
    Q_OBJECT
public:
    // Needs FDatConn. Hands the two queries to the SQL routines.
    explicit TFDBLib(QObject* Parent = nullptr);
    ~TFDBLib() override;

    data::Dataset* FDQs1 = nullptr;
    data::Dataset* FDQ_SQLeditor = nullptr;
    // Filled by the list-control routines; the start-up creates (clears) them after connecting.
    QStringList SLwerte;
    QStringList SLkey;

    // Progress of a download in the main frame's status bar: begin with the announced length,
    // each block with the position reached, end when done.
    void IdHTTP_DownloadWorkBegin(qint64 Gesamt);
    void IdHTTP_DownloadWork(qint64 Position);
    void IdHTTP_DownloadWorkEnd();

private:
    qint64 downloadMaximum_ = 0;
    const void* verbindung_ = nullptr; // the connection handed to the SQL routines
};

// The one instance, made by DBLibErzeugen; nullptr before.
inline TFDBLib* FDBLib = nullptr;
void DBLibErzeugen();
void DBLibFreigeben();

// Connects FDatConn->FDConn from the settings and, when that fails, shows Firebird's reason and
// what may be wrong. For the embedded engine the file is first checked in a process of its own
// (a damaged file must not hang or crash the program): the check DatenbankPruefungStarten began,
// else one started here; none when the stamp of the last clean close still holds. False: the program has to end (the caller ends the start-up with a
// non-zero exit code); nothing is retried.
bool MitDB_Verbinden();

// The tables the start reads besides the system tables: the check reads them, through each of
// their indexes, before the program opens the file.
inline const QStringList StartTabellen = {tabelle::CONFIGALL, tabelle::CONFIGUSER,
                                          tabelle::BENUTZERRECHTE};

// Starts the check of the database file in its own process, so that it runs while the start does
// its own work; MitDB_Verbinden waits for its verdict. Ahead of the set-up with what the settings
// file names (EmbeddedDatenbankDateiVorab), and again once the set-up chose: a check of the same
// file goes on, one of another file or for a server is ended.
void DatenbankPruefungStarten(const DatConnStart& Start);
void DatenbankPruefungStarten();
// Ends a check still running (a start that ends before connecting).
void DatenbankPruefungBeenden();

// A check is skipped when the stamp of the last clean close still holds (Pruefstempel.h); the
// judgement is made once, before the start touches the file. After a run that ended in order and
// closed the connection: stamps the file for the next start, unless the database reported damage
// meanwhile or no full check vouches for it.
void DatenbankSauberGeschlossen(const QString& Datei, const QString& LokalerOrdner);
// The file the embedded engine has open now; empty for a server's database or without a connection.
QString OffeneEmbeddedDatei();

// After a start that did not follow a clean close (the embedded engine's file): checks every table
// in the background, in a process of its own (KorvantisDBPruefung) on a copy of the file made while
// the engine keeps it frozen, and warns the user with DatenbankSchadenGefundenText when it finds
// damage; such a file is not stamped at the close. Called once the start is through; does nothing
// after a clean close, for a server's database or when one runs already.
void HintergrundPruefungStarten();
// Ends a background check still running (the file is thawed, the copy removed).
void HintergrundPruefungBeenden();
bool HintergrundPruefungLaeuft();
// The copy of the background check, in the local data folder, and the limit of its run.
inline const QString HintergrundKopieName = QStringLiteral("Pruefkopie.fdb");
inline constexpr int HintergrundPruefZeitMs = 30 * 60 * 1000;

// What the user is told when the background check found damage: the program goes on, the file
// should be checked or restored from the backup before more is entered.
QString DatenbankSchadenGefundenText(const QString& Datei, const QString& Grund, const QString& Detail = {});

// What the user is told of a damaged database: the file, why it counts as damaged, what to do
// (have its integrity checked, or restore the latest backup), that the program ends, and the
// engine's own text when there is one.
QString DatenbankBeschaedigtText(const QString& Datei, const QString& Grund, const QString& Detail = {});
// The reasons of that message.
QString GrundBeschaedigteDaten();
QString GrundKeineAntwort(int GrenzeMs);
QString GrundAbsturz();

// The program that checks the database file before the embedded engine opens it here: the one
// the start names, else the one beside the program, else beside the running executable; empty
// when there is none (the file is then opened unchecked).
QString PruefProgrammFinden();
QString PruefProgrammFinden(const DatConnStart& Start);

// True when the settings name no server (or were not made yet).
bool KeinServerInParams();

// "Firebird" for 1, "unbekannt" otherwise.
QString DatenbankTypName(int Typ);
// The ending of the database file: "fdb" for 1, empty otherwise.
QString DatenbankTypKennung(int Typ);
// 1 when the driver name begins with "FB" (trimmed, without case), else 2; FDatConn->DriverName.
int DatenbankTypDerVerbindung(const QString& TreiberName);

} // namespace korv
