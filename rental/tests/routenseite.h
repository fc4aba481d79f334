// The route page the measuring tests serve on loopback: its script writes the text into the page
// after a delay, as the real page writes its result once the route is computed.
#pragma once

#include <QByteArray>

namespace korv::test {

inline QByteArray Routenseite(const char* Text, int NachMs)
{
    return QByteArray("<html><body><p id=r>Route wird berechnet</p><script>setTimeout(function(){"
                      "document.getElementById('r').innerText='")
        + Text + "';}, " + QByteArray::number(NachMs) + ");</script></body></html>";
}

} // namespace korv::test
