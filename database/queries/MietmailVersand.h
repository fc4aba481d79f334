// "E-Mail Angebot" and "E-Mail Auftragsbestätigung" of the rental order window, and its PDF copy of
// the contract: the mail of the stored order composed from the settings of its topic (subject,
// three body blocks with their keywords, attachment folders), handed to the user's mail program.
// The texts themselves: database/business/Mietmails.h.
#pragma once

#include <QString>

namespace korv {

// "Als PDF speichern und anzeigen": the contract as PDF copy with the prefix "MA", the order's
// number, its start day and the customer's name. Pfad is the file written, empty when none (the
// reason has been shown, or the order cannot be made into a contract).
void MietauftragAlsPDFspeichern(qint64 MIH_ID, double Heute, bool Anzeigen, QString& Pfad);

enum class TMietmailThema { Mietangebot, Mietauftrag };

struct TMietmailVersand {
    // The mail program took the mail.
    bool Uebergeben = false;
    // What the user is told when it was not (no recipient, the contract PDF not written, the
    // mail program's failure); empty when it was.
    QString Meldung;
};

// The command after the window's check for unsaved work. With the setting
// "Basis_MailMAuftrBest_PDFimAnhang" both mails carry the contract as PDF; a contract that could
// not be written stops the mail, which is then not handed over at all.
TMietmailVersand MietmailSenden(qint64 MIH_ID, TMietmailThema Thema, double Heute);

inline const QString MeldungKeinEmpfaenger = QStringLiteral("Es gibt keinen Empfänger");
inline const QString MeldungVertragsPdfFehlt =
    QStringLiteral("Der Mietvertrag konnte nicht als PDF gespeichert werden. Die E-Mail wurde deshalb nicht übergeben.");

} // namespace korv
