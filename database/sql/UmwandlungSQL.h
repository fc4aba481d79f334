// The statements of the document conversions (quote to order, order to invoice) and of the bulk
// state change: each text is built once from dictionary names and run with bound values for
// every row, so that a long document or a long selection prepares each statement only once.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace korv::UmwandlungSQL {

// (key): the fields of the one row of a table with that key.
QString ZeileLesen(const QString& Tabelle, const QStringList& Felder, const QString& Schluessel);
// (head key): the fields of a document's lines, in line order.
QString ZeilenLesen(const QString& Tabelle, const QStringList& Felder, const QString& KopfFeld,
                    const QString& ZeilenFeld);
// (head key): the order's material lines with the fields of their articles (Null for a free
// line or an article that no longer exists), in line order.
QString AuftragsMaterialMitArtikel(const QStringList& Felder, const QStringList& ArtikelFelder);
// (values of the fields in their order)
QString Einfuegen(const QString& Tabelle, const QStringList& Felder);
// (new link, key): sets a document's link to its successor only while it has none, so that two
// workstations converting the same document cannot both link it.
QString VerknuepfungSetzen(const QString& Tabelle, const QString& LinkFeld, const QString& Schluessel);
// (state[, moment], key): a row's state, unless the row is booked. With a moment field the moment
// of the change is stamped as well.
QString ZustandSetzen(const QString& Tabelle, const QString& ZustandFeld, const QString& Schluessel,
                      const QString& WechselFeld = {});
// Key, state and due day of every order with a due day.
QString Abholtermine();
// Every row of the orders with these keys (a long list split into lists the database takes).
QString AuftraegeNachIDs(const QList<qint64>& IDs);

} // namespace korv::UmwandlungSQL
