// The portions of a mailing action: which listed contacts get the next addresses, and the writes
// that mark them as served. The choice is a function of values; the writes run in the caller's
// transaction, so that the contacts are marked only together with the addresses handed out.
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace korv {

// The fields of one listed contact the choice looks at.
struct TMailingZeile {
    qint64 ID = 0;
    QString EMail;
    QString JobEMail;
    QString LetzteMailingAktion;
    QString Merkmal4;
    QString Merkmal5;
    // Day number before which the contact is not to be contacted; 0 without a limit.
    qint64 KontaktAb = 0;
    bool inaktiv = false;
    bool KeineKontaktaufnahme = false;
    bool NichtKontaktieren = false;
};

// What never gets a mail: the blacklist, and the private and job addresses of the contacts that
// do not want to be contacted (an address inside one of those texts is blocked too).
struct TMailingSperren {
    QStringList Blacklist;
    QStringList OhneKontakt;
};
bool MailadresseGesperrt(const QString& Adresse, const TMailingSperren& Sperren);

// Whether the feature values (joined by ",", the first four of each count) avoid the excluded
// lines of each feature; an empty fifth feature always passes.
bool MerkmaleErlaubt(const QString& Merkmal4, const QString& Merkmal5, const QStringList& OhneMerkmal4,
                     const QStringList& OhneMerkmal5);

// Walks the listed contacts in list order and takes up to Max addresses not yet served.
class TMailingAuswahl {
public:
    TMailingAuswahl(const QString& Aktion, int Max, qint64 Heute, const QStringList& Bediente,
                    QStringList OhneMerkmal4, QStringList OhneMerkmal5, TMailingSperren Sperren);
    // True when the row's address was taken.
    bool Pruefen(const TMailingZeile& Z);
    bool Voll() const { return IDs.size() >= Max_; }

    // The contacts taken and their addresses, in list order.
    QList<qint64> IDs;
    QStringList Adressen;

private:
    QString Aktion_;
    int Max_;
    qint64 Heute_;
    QSet<QString> Bedient_;
    QStringList OhneMerkmal4_;
    QStringList OhneMerkmal5_;
    TMailingSperren Sperren_;
};

// The private address, else the job address.
QString MailingAdresse(const QString& EMail, const QString& JobEMail);

// The addresses already served in the action (private, else job address of each such contact).
// Database errors reach the caller.
QStringList BedienteMailadressen(const QString& Aktion);
// The blacklist and the addresses of the contacts that want no contact. Errors reach the caller.
TMailingSperren MailingSperrenLesen();

// Marks the contact as served in the action and logs a dialog line for it (the contact's next
// line number, "E-Mail", the action as short text, dated Heute). Runs in the caller's
// transaction; a database error reaches the caller.
void MailingEintragen(qint64 KT_ID, const QString& Aktion, qint64 Heute);

// The contacts that did not take part in the action (no action at all, or another one).
QString NichtTeilgenommenSQL(const QString& Aktion);

} // namespace korv
