// Filling of message templates: each placeholder ("@@") receives the next of four values; "#" stands
// for no value, and values left over are appended after a blank.
#pragma once

#include <QString>
#include <QStringList>

namespace korv {

// The core rule. An empty (after trimming) placeholder means "@@". With mitAnfuehrungszeichen every
// value that is not empty is placed between double quote characters.
QString MeldungMitPlatzhaltern(const QString& platzhalter, const QString& vorlage, const QString& wert1,
                               const QString& wert2, const QString& wert3, const QString& wert4,
                               bool mitAnfuehrungszeichen);

// "@@" and no quotes. Pass "#" for the values not used.
QString MeldungMitWerten(const QString& vorlage, const QString& wert1, const QString& wert2 = QStringLiteral("#"),
                         const QString& wert3 = QStringLiteral("#"), const QString& wert4 = QStringLiteral("#"));

// "@@" with quotes, for values that name records, files, fields or program functions.
QString MeldungMitWertenInAnfuehrungszeichen(const QString& vorlage, const QString& wert1,
                                             const QString& wert2 = QStringLiteral("#"),
                                             const QString& wert3 = QStringLiteral("#"),
                                             const QString& wert4 = QStringLiteral("#"));

// Unlike MeldungMitWerten: any number of values, and values beyond the placeholders are dropped.
QString MeldungFuellen(QString vorlage, const QStringList& werte);

} // namespace korv
