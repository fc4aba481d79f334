// The rules of the contacts window that need no widget: the captions that follow the salutation,
// the first-name rule, which web addresses may be opened, which mail addresses go on the
// blacklist, the supplier and partner duplicate texts, the date texts of the lists, the contact
// key of a transfer from another window and the selection of due follow-ups.
#pragma once

#include "core/Programmwerte.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

namespace korv {

// Captions of the address block: a firm has a head office and branches, a person a private
// address and an employer.
struct TAnredeBeschriftung {
    QString DatenPrivat;        // Ldaten_privat
    QString Vorname;            // label of EVorname
    QString Name;               // label of Ename
    QString DatenJob;           // Ldaten_Job
    QString ArbeitgeberKontakt; // L_ArbeitgeberKontakt
};
// "Firma" whatever the case and the blanks around it.
bool AnredeIstFirma(const QString& Anrede);
TAnredeBeschriftung AnredeBeschriftung(const QString& Anrede);
// Caption and hint of the takeover button for the captions of the two address blocks.
QString UebernehmenBeschriftung(const QString& DatenPrivat);
QString UebernehmenHinweis(const QString& DatenPrivat, const QString& Rechnungsadresse);

// A name typed into the first-name field alone is the name: moves it over and answers true.
bool VornameAlsNameUebernehmen(QString& Vorname, QString& Name);

// The address of the web field as the browser is to get it. Empty (or blank) text: Leer. Text that begins
// neither with "htt" nor "www" gets "www." in front (EditText then holds the new text of the
// field). Only http and https open (a bare "www." address as http); every other scheme, a
// broken address or one without host is refused.
enum class TWebAdresse { Leer, Oeffnen, Abgelehnt };
TWebAdresse WebAdresseZumOeffnen(QString& EditText, QUrl& Url);
inline const QString WebAdresseAbgelehntMeldung = QStringLiteral(
    "Die Adresse @@ kann nicht im Browser angezeigt werden: nur Web-Adressen (http oder https) "
    "werden geöffnet.");
// The refusal of the typed web address (trimmed, in quotes).
QString WebAdresseAbgelehntText(const QString& Text);

// Whether the save puts the contact's mail addresses on the blacklist: one of the two
// "no contact" marks was set in this entry.
bool BlacklistEintragNoetig(bool KeineKontaktaufnahmeGeaendert, bool KeineKontaktaufnahme,
                            bool NichtKontaktierenGeaendert, bool NichtKontaktieren);
// The addresses (trimmed, not empty) that are not yet listed, compared without letter case, each
// once.
QStringList BlacklistNeueAdressen(const QStringList& Adressen, const QStringList& Vorhandene);
// Whether the address stands in the list, compared without letter case; an empty one never does.
bool AdresseInBlacklist(const QString& Adresse, const QStringList& Vorhandene);
// Every listed address; the database's error reaches the caller.
QStringList BlacklistAdressenLesen();
// Inserts the addresses (cut to the field's length) into the running transaction of the caller;
// the database's error reaches the caller.
void BlacklistAdressenEintragen(const QStringList& Adressen);

// "Es gibt bereits einen Datensatz mit der Eigenschaft @@. " for the value.
QString DuplikatMeldung(const QString& Wert);
// The supplier number and the short name of the supplier that holds it: "4711(Rad AG)".
QString LieferantenNrDuplikatText(const QString& Nummer, const QString& Kurzname);

// "DD.MM.yyyy" of a day number; empty below 1 (or without a number).
QString TagText(const QVariant& Tag);
// The short weekday and the date of a day number ("Mo 14.12.2026"); empty without a number.
QString TagMitWochentagText(const QVariant& Tag);

// The contact key handed over: the value of the last entry "KT_ID"; without such an entry, or
// with an empty one, none (a new contact is wanted). A key that is no whole number gives -1, so
// that it finds no contact.
bool TransferKontaktID(const QList<TTransferRec>& Liste, qint64& ID);

// The contacts with open follow-ups, once per follow-up: with NaechsteXtage <> 0 those due up to
// today plus that many days (the name unused); else with "alle" every open one, with an empty name
// those without an employee in charge, otherwise those of that employee. The text is built through
// the select builder; the name travels as a value.
QString FaelligeKontaktaufnahmenSQL(const QString& MitarbeiterName, int NaechsteXtage, int Heute);

} // namespace korv
