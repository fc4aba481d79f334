// Care of the database file: the backup through the Firebird backup service when it is due or
// asked for, the copy of the document folder after it, and the restore of a backup into a new
// database file that is checked before it gets its name.
#pragma once

#include "platform/data/Services.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace korv {

// Global settings of the backup (area "Basis").
inline const QString SchluesselSicherungsOrdner = QStringLiteral("Basis_DB_SicherungsOrdner_Extern");
inline const QString SchluesselSichernAbStunden = QStringLiteral("Basis_DB_SichernAbAlterJuengsteKopie_Stunden");
inline const QString SchluesselSichernOhneNachfrage = QStringLiteral("Basis_DB_SichernOhneNachfrage");
inline const QString SchluesselLetzteSicherungZeitpunkt = QStringLiteral("Basis_LetzteSicherung_Extern_Zeitpunkt");
inline const QString SchluesselLetzteSicherungDatei = QStringLiteral("Basis_LetzteSicherung_Extern_Datei");
inline const QString SchluesselDokumenteSynchronisieren = QStringLiteral("Basis_OrdnerDokumenteSynchronisieren");
inline const QString SchluesselOrdnerDokumente = QStringLiteral("Basis_OrdnerDokumente");
inline const QString SchluesselOrdnerDokumenteExtern = QStringLiteral("Basis_OrdnerDokumente_Extern");

// The age in hours that a missing or unreadable last-backup moment counts as (ten years).
inline constexpr int SicherungAlterUnbekannt = 87600;

// What the backup takes from outside: its clock (file name, age of the last copy; tests set a
// fixed one, unset: now) and the pause before the backup service starts, so that the progress
// display is seen.
struct TSicherungUmgebung {
    std::function<QDateTime()> Uhr;
    int PauseMs = 500;
};
inline TSicherungUmgebung SicherungUmgebung;

// The backup when it is due (or forced), with the question unless the settings or the flag spare
// it, then the document folder copy. Ergebnis: "DB Kopie erstellt", "DB Kopie misslungen", or
// empty when nothing was done. Never refuses anything to the caller (the close goes on).
void DatenbankKopieSichern(bool Erzwingen, bool OhneNachfrage, QString& Ergebnis);
// The backup proper; Text "Backup gelungen" or "Backup misslungen.". Every failure is shown.
void Firebird_DB_KopieAufServerAnlegen(bool& Erfolg, QString& Text);
// Copies new and changed files of the document folder to its external copy.
void DokumenteSynchronisieren();
// The restore with its dialogs; Ergebnis "Restore gelungen nach " + target, "Restore misslungen",
// or empty when the user stopped.
void DatenbankAusSicherungWiederherstellen(QString& Ergebnis);

// What the steps of the restore share.
struct TWiederherstellung {
    QString Quelle;
    QString Ziel;
    QString Host;
    // The database server is this computer: files are chosen in file dialogs.
    bool ServerLokal = true;
};
// The source: a backup file (server on this computer) or a path typed as the server sees it.
bool QuelleWaehlen(TWiederherstellung& W);
bool SicherungsdateiWaehlen(TWiederherstellung& W);
bool QuellDatenbankEingeben(TWiederherstellung& W);
// The new database file; its folder must exist and the file must not.
bool ZielDatenbankWaehlen(TWiederherstellung& W);

// Building blocks.
// Folder + "/" + DBDateiName + "_Backup_" + yyyyMMdd_hhmmss, no extension.
QString SicherungsDateiName(const QString& Ordner, const QDateTime& Zeitpunkt);
// A moment as date-time text in the process-wide format (24.12.2026 09:15:02) and back.
QString SicherungsZeitpunktText(const QDateTime& Zeitpunkt);
bool SicherungsZeitpunktLesen(const QString& Text, QDateTime& Zeitpunkt);
// Hours since the last backup, rounded half to even; SicherungAlterUnbekannt when the setting is
// missing, does not read as a moment, or lies in the future.
int AlterJuengsteKopieStunden();
// The service login for the engine that holds the database: that of the open connection, else the
// server named by the connection set-up (none for single-workstation use: the embedded engine).
data::ServiceParams SicherungsDienstParameter();
// Restores Quelle into the new file Ziel and checks that every table of it can be read. A local
// target is restored under a temporary name beside it and renamed only after the check; nothing
// is left behind on failure, and an existing file is never replaced. Throws data::DbError.
void DatenbankWiederherstellen(const data::ServiceParams& Dienst, const QString& Quelle, const QString& Ziel);

} // namespace korv
