// One reading of stored settings rows that answers every question asked while a scope is alive,
// instead of one statement per question: opening a window asks a few dozen. The reading is made
// at the first question; a write meanwhile forgets it (the next question reads afresh), and a
// reading that fails leaves the questions to their own statements. Scopes nest.
#pragma once

#include <optional>
#include <utility>

namespace korv {

template <typename Stand>
class TGeteilteLesung {
public:
    void Beginnen() { ++Tiefe_; }
    void Beenden()
    {
        if (--Tiefe_ == 0)
            Vergessen();
    }
    void Vergessen()
    {
        Stand_.reset();
        Fehlt_ = false;
    }
    // The reading, made by `Lesen` (an empty answer when it failed) at the first question of a
    // scope; nullptr outside one or after a failed reading.
    template <typename Leser>
    const Stand* Lesen(Leser&& Lesen)
    {
        if (Tiefe_ == 0 || Fehlt_)
            return nullptr;
        if (!Stand_) {
            Stand_ = Lesen();
            Fehlt_ = !Stand_;
        }
        return Stand_ ? &*Stand_ : nullptr;
    }

    // For a reading that another routine makes anyway: whether a scope is alive, the reading it
    // hands over (kept only inside a scope), and that reading when there is one.
    bool Offen() const { return Tiefe_ > 0; }
    void Setzen(Stand s)
    {
        if (Tiefe_ > 0) {
            Stand_ = std::move(s);
            Fehlt_ = false;
        }
    }
    const Stand* Vorhanden() const { return Tiefe_ > 0 && Stand_ ? &*Stand_ : nullptr; }

private:
    int Tiefe_ = 0;
    std::optional<Stand> Stand_;
    bool Fehlt_ = false;
};

} // namespace korv
