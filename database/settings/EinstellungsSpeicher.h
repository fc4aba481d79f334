// The settings store behind the core's settings seam: bound settings are answered from GlobConfRec
// (stored value or default), others straight from CONFIGALL; writes go to the table at once.
#pragma once

#include "core/EinstellungsZugriff.h"

namespace korv {

class EinstellungsSpeicher : public EinstellungsZugriff {
public:
    // Bound settings: the binding's value as text (nothing when it holds none). Unbound ones: the
    // CONFIGALL row's text, else its number or flag as text. Throws std::runtime_error when the table cannot be read.
    std::optional<QString> Lesen(const QString& bereich, const QString& schluessel) const override;
    // Writes in the binding's type and place (CONFIGUSER for a per-user binding) and into
    // GlobConfRec. Throws std::runtime_error with the German reason when it was not written.
    void Schreiben(const QString& bereich, const QString& schluessel, const QString& wert) override;
};

// Plugs the settings store into the seam (once, at start-up after connecting; tests too).
void EinstellungsSpeicherEinsetzen();

} // namespace korv
