// What the start and the main frame read from the program's database: whether it has its
// settings table yet, the shop's name, the refresh timer's setting; and the time limit under
// which the start reads, so that an engine that hangs on a damaged page cannot hang the start.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace korv {

namespace data {
class CallLimit;
}

// Whether the settings table exists: a new database gets its tables only at the first display.
// A database error reaches the caller.
bool EinstellungstabelleVorhanden();

// The shop name stored in the global settings (the text of the row "Firma_Name1"), also from a
// settings table of an earlier layout; empty without an open connection, without the settings
// table or without the row. A database error reaches
// the caller. A caller that has just looked up whether the table exists passes the answer, and the
// table is not looked up a second time.
QString FirmennameLesen(std::optional<bool> TabelleVorhanden = std::nullopt);

// The text of the global setting with the key on the start's connection, which is opened
// first when it is closed; nothing without a connection or without the row. A database error
// reaches the caller.
std::optional<QString> RahmenEinstellungLesen(const QString& Key);

// Closes the start's connection; the program connects again when it next needs the database.
void DatenbankVerbindungTrennen();

// The time limit of the start's reading steps on its connection, with the limit the start was
// given: a call that passes it is cancelled. Armed until the object goes.
class TStartZeitgrenze {
public:
    TStartZeitgrenze();
    ~TStartZeitgrenze();
    TStartZeitgrenze(const TStartZeitgrenze&) = delete;
    TStartZeitgrenze& operator=(const TStartZeitgrenze&) = delete;

    bool Abgelaufen() const;
    int GrenzeMs() const;

private:
    std::unique_ptr<data::CallLimit> Grenze_;
};

// While the user is asked something no time runs against a limit (Fragt true), and again after
// the answer (false).
void ZeitgrenzenWaehrendFrage(bool Fragt);
// What runs when an engine call has not come back even after it was cancelled: it gets the limit
// in milliseconds and must not return (the thread that waits is still inside the engine).
void HaengendeDatenbankBehandeln(std::function<void(int GrenzeMs)> Behandlung);

} // namespace korv
