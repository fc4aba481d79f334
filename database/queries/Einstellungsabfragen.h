// What the pages of the global settings window read from the database besides the settings store:
// the stored texts and pictures the report layouts choose, the filter-button values of the shop
// area, the values a field of a table holds already, and the captions of fields.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace korv {

// A stored text or picture as a layout choice names it: its key and its content (the rich text as
// a string, the picture's bytes); an invalid content when the row holds none.
struct TLayoutEintrag {
    QString ID;
    QVariant Inhalt;
};

// The text (TEXTE) or picture (BILDER) of that area, name and version; nothing when none has
// them. A database error reaches the caller.
std::optional<TLayoutEintrag> LayoutTextSuchen(const QString& Bereich, const QString& Bezeichnung,
                                               const QString& Version);
std::optional<TLayoutEintrag> LayoutBildSuchen(const QString& Bereich, const QString& Bezeichnung,
                                               const QString& Version);
// The content of the text or picture with the key ID; invalid when none has the key or it holds
// none. A database error reaches the caller.
QVariant LayoutTextZurID(int ID);
QVariant LayoutBildZurID(int ID);

// A stored filter-button value: its key (FBW_…, trimmed) and its value.
struct TFilterButtonEintrag {
    QString Key;
    QString Wert;
};
// Every filter-button value stored in the area "Basis", in the database's order. A database error
// reaches the caller.
QList<TFilterButtonEintrag> FilterButtonEintraegeLesen();

// The values the field of Tabelle with the caption Caption holds, each once; none when the table
// has no field of that caption. The statement is logged. A database error reaches the caller.
QStringList VorhandeneFeldwerte(const QString& Tabelle, const QString& Caption);

// The caption of each field, in order ("?" for a field the dictionary does not know).
QStringList FeldAnzeigeNamen(const QStringList& Felder);

} // namespace korv
