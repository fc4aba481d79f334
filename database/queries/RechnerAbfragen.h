// What the calculator windows and the import of their catalogues read and write: the rims, hubs
// and chain-component tables.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace korv::data {
class Dataset;
}

namespace korv {

// The catalogue row of Tabelle whose key field Schluessel holds Id (a bound value), opened; it may
// be empty. A database error reaches the caller.
std::unique_ptr<data::Dataset> KatalogZeileLesen(const QString& Tabelle, const QString& Schluessel, qint64 Id);
// The values of Felder of every row of Tabelle, a list a row in the order of Felder. A statement
// that cannot be built throws std::runtime_error; a database error reaches the caller.
QList<QVariantList> KatalogWerteLesen(const QString& Tabelle, const QStringList& Felder);
// Inserts a row of the field values into Tabelle, within the caller's transaction. A statement
// that cannot be built throws std::runtime_error; a database error reaches the caller.
void KatalogZeileEinfuegen(const QString& Tabelle, const QList<QPair<QString, QVariant>>& Werte);

} // namespace korv
