// What the contacts window reads and writes besides its record: the statements of its list (set
// on the list's dataset, not opened), the values of one contact, the follow-ups due, the employee
// of a short-dial key, the supplier and partner short names taken, the last mailing action.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace korv::data {
class Dataset;
}

namespace korv {

// The contacts created during the last Tage days (the database's day), as the list opens. The
// list keeps a statement without parameters: its rows are read anew by it; the day is a number.
void NeueKontakteAbfrage(data::Dataset* Abfrage, int Tage);
// The contact with the key ID, with the list's statement without parameters as above.
void KontaktMitIdAbfrage(data::Dataset* Abfrage, qint64 ID);
// The ready-made selections of the list, as the business rules build them: all partners, all
// suppliers, the employees of a firm, the contacts without a value in a feature, the contacts of a
// list of keys (sorted), the contacts that did not take part in a mailing action.
void AllePartnerAbfrage(data::Dataset* Abfrage);
void AlleLieferantenAbfrage(data::Dataset* Abfrage);
void BeschaeftigteAbfrage(data::Dataset* Abfrage, qint64 KT_ID);
void OhneMerkmalAbfrage(data::Dataset* Abfrage, int Merkmal);
void KontakteNachIDsAbfrage(data::Dataset* Abfrage, const QList<qint64>& IDs, const QString& Sort1,
                            const QString& Sort2);
void NichtTeilgenommenAbfrage(data::Dataset* Abfrage, const QString& Aktion);
// The contacts with open follow-ups as FaelligeKontaktaufnahmenSQL selects them, up to today (the
// database's day).
void FaelligeKontaktaufnahmenAbfrage(data::Dataset* Abfrage, const QString& MitarbeiterName,
                                     int NaechsteXtage);

// The values of the fields of the contact with the key ID (bound), in the order of Felder;
// nothing when no contact has the key. A database error reaches the caller.
std::optional<QVariantList> KontaktWerteLesen(const QVariant& ID, const QStringList& Felder);
// The short name of the employee whose short-dial key is Taste; empty when none has it.
QString MitarbeiterZurKurzwahl(const QString& Taste);
// Whether a row of Tabelle (a supplier or partner table, keyed by the contact) other than the one
// of the contact Eigene holds Kurzname in Kurznamefeld.
bool KurznameVergeben(const QString& Tabelle, const QVariant& Eigene, const QString& Kurznamefeld,
                      const QString& Kurzname);
// The short name of the supplier other than the one of the contact Eigene that holds the supplier
// number Nummer; nothing when none does.
std::optional<QString> LieferantenNrInhaber(const QString& Nummer, const QVariant& Eigene);
// Whether Feld is a field of the contacts table.
bool IstKontaktFeld(const QString& Feld);
// Every contact with its key and Felder, read at once (opened, all fetched). A database error
// reaches the caller.
std::unique_ptr<data::Dataset> KontaktFelderAlleLesen(const QStringList& Felder);
// The texts of Feld of every contact, in the database's order. A database error reaches the caller.
QStringList KontaktSpalteLesen(const QString& Feld);
// The number of contacts whose feature 5 is like Erste, or like Erste or Zweite when it is given.
int KontakteMitMerkmal5Zaehlen(const QString& Erste, const QString& Zweite);
// The contacts whose Feld holds one of the street words "strasse" or "str." (any case), with the
// key and that field, all fetched; the statement is logged. A database error reaches the caller.
std::unique_ptr<data::Dataset> StrassenwortZeilenLesen(const QString& Feld);
// Writes Wert into the Feld of the contact KT_ID. A database error reaches the caller.
void KontaktFeldSetzen(qint64 KT_ID, const QString& Feld, const QString& Wert);
// Writes the mailing action into the contact (within the caller's transaction, when one is
// open); false when the statement failed (the error was shown).
bool LetzteMailingAktionSetzen(const QVariant& Kontakt, const QString& Aktion);

} // namespace korv
