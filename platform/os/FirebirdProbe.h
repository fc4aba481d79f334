// Is the database server running on a computer? Asked by a short TCP connect to its port, since
// the service manager of the server's computer cannot be asked from here.
#pragma once

#include <QString>

namespace korv::os {

inline constexpr int kServerStopped = 1;
inline constexpr int kServerRunning = 4;
inline constexpr int kServerUnknown = -1;
inline constexpr quint16 kFirebirdPort = 3050;

// kServerRunning when the port accepts a connection within timeoutMs, kServerStopped when it is
// refused or times out, kServerUnknown when the host name cannot be resolved.
int firebirdServerState(const QString& host, quint16 port = kFirebirdPort, int timeoutMs = 1500);

} // namespace korv::os
