// Measuring the road distance between two deployment sites on the route page: the page of the
// global setting's address is loaded without being shown, waited for with the caller's progress
// and cancel, and the kilometres and minutes its text holds belong to the pair measured.
#pragma once

#include "database/business/Einsatzstellen.h"

#include <chrono>
#include <functional>
#include <optional>

namespace korv {

namespace web {
class PageTextLoader;
}

struct TDistanzErgebnis {
    std::optional<TEntfernungswerte> Werte; // what the page delivered
    bool Abgebrochen = false;               // cancelled or out of time: a running fill-in run stops
    QString Meldung;                        // why nothing was measured or stored, for the user
};

// What the user reads when the route page's host cannot be reached (no connection).
QString RoutenseiteNichtErreichbarMeldung(const QString& Host);

// Measures the pair; with Eintragen the values are stored for it (with bound values), otherwise
// the caller takes them into the distance being entered. Schritt is asked about once a second
// with the seconds waited and cancels by answering false. Grenze: 201 waits of a second.
TDistanzErgebnis DistanzBerechnen(web::PageTextLoader& Lader, const TMessauftrag& Paar, bool Eintragen,
                                  const std::function<bool(int)>& Schritt,
                                  std::chrono::milliseconds Grenze = std::chrono::seconds(201));

} // namespace korv
