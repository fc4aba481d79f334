// The computed columns a window's description names for a table (TRechenfeld): added to the
// table's query with their captions, and filled for every row the query reads.
#pragma once

#include "database/datenfenster/Fensterbeschreibung.h"

#include <optional>

namespace korv {

// Adds the fields to the query (a field it holds already is kept) and sets its row calculation:
// the day texts and looked-up names first, then Berechnen. A looked-up name is read once per key
// while the query stays open. Without fields and Berechnen the query is left alone.
void RechenfelderAnlegen(data::Dataset& Q, const QList<TRechenfeld>& Felder,
                         std::function<void(data::Dataset&)> Berechnen);

// A computed amount of money of the list, shown in the control of the row shown (typed into when
// Bearbeitbar: a net price from which the gross one follows).
TRechenfeld GeldRechenfeld(const QString& Feld, const QString& Titel, const QString& Control, bool Bearbeitbar);

// A day number of the row as a date, in a column wide enough for "ddd dd.MM.yyyy" with its
// weekday, for "dd.MM.yyyy" without.
TRechenfeld TagRechenfeld(const QString& Feld, const QString& Titel, TFeldName TagVon, bool MitWochentag = true);
// The name behind a key of the row: the field Ergebnis of the row whose Schluessel is the row's
// field Von.
TRechenfeld NamensRechenfeld(const QString& Feld, const QString& Titel, TFeldName Von, TFeldName Schluessel,
                             TFeldName Ergebnis, int Laenge = 50);

// A list column's title other than the field's caption (a short title for a long caption).
void SpaltenTitelSetzen(data::Dataset* Q, const QString& Feld, const QString& Titel);

// The day number as a computed column shows it: "ddd dd.MM.yyyy" (German short weekday) or
// "dd.MM.yyyy"; empty for no day or one below Ab.
QString RechenfeldTagText(std::optional<qint64> Tag, bool MitWochentag, int Ab = 1);

} // namespace korv
