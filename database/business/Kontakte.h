// Shared routines around contacts: mail and postal address of a contact, the shop's own address,
// tidying typed mail and web addresses and phone numbers, duplicates, places by postcode, contact
// data from marked text lines, and stored rich texts as plain text. In the controls of a window:
// controls/business/KontaktControls.h.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace korv {

// Setting keys (area "Basis") of the phone format and of the clipboard markers.
inline const QString SchluesselTelNrZeichen = QStringLiteral("Basis_TelNr_ZeichenNachVorwahl");
inline const QString SchluesselTelNrBloecke = QStringLiteral("Basis_TelNr_Bloecke");
inline const QString SchluesselClipboard = QStringLiteral("Basis_Kontaktdaten_AusClipboard_");

// KT_EMail, else KT_Job_EMail. With the flag a contact without any address is reported.
void KontaktEMail(int KT_ID, bool MitMeldung, QString& Adresse);
// The same, with the message for a contact without any address instead of showing it (empty
// when there is an address).
void KontaktEMail(int KT_ID, QString& Adresse, QString& Meldung);

// "name(at)host.de" or "name[at]host.de" becomes "name@host.de"; otherwise only trimmed.
QString EMailAdresseKorrigiert(const QString& Adresse);
// Drops a trailing slash, whatever stands before "www", and a leading "http://" or "https://".
QString WebAdresseKorrigiert(const QString& Adresse);
// Separator after the area code and digit blocks of the number, as the global settings choose.
void TelefonnummerFormatieren(const QString& Nummer, QString& Ergebnis);

// Postal address block of a contact (the billing name or address where the contact's own is
// empty); empty for an unknown contact.
void KontaktAnschrift(int KT_ID, QString& Text);
// Address block of the shop from FirmenDaten.
void FirmenAnschrift(QString& Text);
// The stored rich text as plain text; empty for a missing row, a null text or a failing query.
void TextNachTXT_ID(int TXT_ID, QString& Text);

// Whether a record other than the own one holds the value in the value field (the table follows
// from the field); with a display field, its value in the first such record.
bool DuplikatSuchen(const QString& IDFeld, const QVariant& EigeneID, const QString& WertFeld,
                    const QVariant& Wert, const QString& AnzeigeFeld, QString& Anzeige);
bool DuplikatVorhanden(const QString& IDFeld, const QVariant& EigeneID, const QString& WertFeld,
                       const QVariant& Wert);

// Why a typed postcode cannot be looked up (more than five digits, no number); nothing when it can.
std::optional<QString> PLZFehler(const QString& PLZ);
// The places of the postcode (its digits), sorted, and the federal state of the last.
QStringList OrteZurPLZ(const QString& PLZ, QString& Bundesland);

// Contact data read from text lines that start with the configured markers.
struct TKontaktAusClipboard {
    QString Anrede, Vorname, Name, Firma, Mail, Festnetz, Mobil, Bereich, Termin, Bemerkung,
        Adresse, PLZ, Ort;
};
// The same from given lines (the clipboard's text split into lines).
void KontaktdatenAusText(const QString& Text, TKontaktAusClipboard& Daten);
// One field: the first line that starts with the marker of the key (case-free) gives the rest of
// the line and is removed; with a further-lines key that is set, the following lines are joined
// to it and removed too.
void KontaktFeldAusClipboard(QStringList& Zeilen, QString& Wert, const QString& MarkerKey,
                             const QString& FolgezeilenKey);

} // namespace korv
