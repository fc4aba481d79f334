// The shops read from a dealer page written into the contacts: a known shop (found by its
// landline, else among the contacts of its postcode) is completed, a new one inserted. One page
// is one transaction: a cancel or an error leaves the contacts as they were.
#pragma once

#include "database/business/Haendlerseiten.h"

#include <QString>
#include <QStringList>

namespace korv {

struct TWebImportErgebnis {
    int Hinzugefuegt = 0; // contacts inserted
    int Aktualisiert = 0; // single fields of known contacts changed
    bool Abgebrochen = false;
    QString Fehler;       // not empty: nothing was written, this is why
};

// Writes the shops of one page of that source. Progress steps and the cancel button of the
// status bar are served per shop.
TWebImportErgebnis LaedenEintragen(const THaendlerQuelle& Quelle, const QList<TLaden>& Laeden);

// The result text: the file, the shops inserted and the fields updated.
QString WebImportErgebnisText(const QString& Datei, const TWebImportErgebnis& Ergebnis);

// One e-mail domain and the number of addresses with it.
struct TMailserver {
    QString Server;
    int Anzahl = 0;
    bool operator==(const TMailserver&) const = default;
};
// The domains of the addresses (behind the last "@", the whole text without one; equal when
// equal trimmed and without case), in order of first appearance; empty addresses count not.
QList<TMailserver> MailserverZaehlen(const QStringList& Adressen);
// The domains with five or more addresses, one a line as "domain (n)", headed by their sum;
// empty when there is no domain at all.
QString MailserverStatistik(const QList<TMailserver>& Server);

// --- The rules of the comparison, as functions of values ---

// The street word w ("strasse", "str.") written out as "Straße": after a blank, after a hyphen or
// glued to the street name, its first occurrence, without case.
void StrassenwortNormieren(QString& Adresse, const QString& Wort);
// The German country code at the start of the number ("+49", "0049", blanks behind it) becomes
// "0"; the same digits further on stay. A number that stays international ("00", "+") is not
// taken: phone and e-mail are emptied.
void TelefonNormieren(QString& Telefon, QString& EMail);
// Trimmed, without a leading "http://" and one trailing "/".
void WebAdresseNormieren(QString& Web);
// The country of a foreign top-level domain at the end of the text; others leave Land as it is.
void LandAusDomain(const QString& Text, QString& Land);
// Whether the imported address may replace the stored one: not when its domain holds one of the
// free-mail fragments, and within the same domain not over a stored "info@", "service@" or
// "kontakt@". The program names no providers of its own: the fragments are the caller's.
bool MailPasstZuWeb(const QString& Neu, const QString& Gespeichert, const QStringList& Freemail = {});
// The stored list of sources ("a,b") with the source added once; a source is there when an item
// equals it as a whole (trimmed, without case).
QString QuelleInListe(const QString& Gespeichert, const QString& Quelle);
// The text's digits only.
QString NurZiffern(const QString& Text);

} // namespace korv
