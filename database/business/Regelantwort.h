// What a rule of values answers: allowed, or refused with the message the window shows.
#pragma once

#include <QString>

namespace korv {

struct TRegelAntwort {
    bool Erlaubt = true;
    QString Meldung;
};

} // namespace korv
