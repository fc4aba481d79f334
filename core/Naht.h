// A seam between layers: the implementation a higher layer plugs in, else the default held with
// it (quiet, or in memory), so that the layers below and their tests work without the higher one.
#pragma once

namespace korv {

template <typename Schnittstelle, typename Vorgabe = Schnittstelle>
class TNaht {
public:
    Schnittstelle& Aktuell() { return eingesetzt_ ? *eingesetzt_ : vorgabe_; }
    // Not owned; null returns to the default.
    void Einsetzen(Schnittstelle* s) { eingesetzt_ = s; }

private:
    Vorgabe vorgabe_;
    Schnittstelle* eingesetzt_ = nullptr;
};

} // namespace korv
