// What the refresh timer between workstations reads: the newest change mark another workstation
// wrote for a window, and a window's list read anew with its last search, back on the same row.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace korv::data {
class Dataset;
}

namespace korv {

// The newest change mark (CLC_TimeStamp) that a workstation other than Arbeitsplatz wrote for the
// window; 0 when there is none or the program has no connection. A database error reaches the
// caller.
double NeuesteFremdeAenderungLesen(const QString& Fenstername, const QString& Arbeitsplatz);

// A list's current row by the first (up to three) key fields of its table, to be found again once
// the list was read anew. Without values when the list is closed or empty.
struct TGemerkteZeile {
    QStringList Felder;
    QVariantList Werte;
};
TGemerkteZeile ZeileMerken(const data::Dataset* Liste, const QString& Tabelle);

// Reads the list anew with the statement (the window's last search) and goes back to the
// remembered row, or to the first row when it is gone. A database error reaches the caller.
void SucheWiederholen(data::Dataset& Liste, const QString& SQL, const TGemerkteZeile& Zeile);

} // namespace korv
