// The ready-made selections of the contact list and the country assignment of the listed
// contacts: the statements through the select builder, the choice of rows as values.
#pragma once

#include <QList>
#include <QString>

namespace korv {

// The active contacts that are partners resp. suppliers (a contact without a value in its
// inactive mark counts as active; the partner's or supplier's own mark is not looked at).
QString AllePartnerSQL();
QString AlleLieferantenSQL();
// The active contacts whose employer or head office is that contact.
QString BeschaeftigteSQL(qint64 KT_ID);
// The contacts without any value in feature 4 resp. 5.
QString OhneMerkmalSQL(int Merkmal);
// The contacts of those keys, ordered by up to two fields (all of them when the list is long:
// the statement splits the key list as the database requires).
QString KontakteNachIDsSQL(const QList<qint64>& IDs, const QString& Sort1, const QString& Sort2 = {});

// One listed contact and its country.
struct TLandZeile {
    qint64 ID = 0;
    QString Land;
};
// The contacts whose country differs from the new one (trimmed, without letter case), in list
// order.
QList<qint64> LandAendern(const QList<TLandZeile>& Zeilen, const QString& NeuesLand);
// Sets the country of the contact; runs in the caller's transaction, errors reach the caller.
void LandSetzen(qint64 KT_ID, const QString& Land);

} // namespace korv
