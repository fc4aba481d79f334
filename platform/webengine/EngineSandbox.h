// The browser engine that reads route pages runs its page processes in a sandbox. The sandbox
// cannot start for the root user, nor where the system offers no unprivileged user namespaces;
// the engine then ends the whole program the moment a page is first loaded. This decides, before
// the application object exists, whether the sandbox can work for the user running the program,
// and switches it off only where it cannot.
#pragma once

#include <QString>

namespace korv::web {

struct SandboxFacts {
    bool runAsRoot = false;
    // /proc/sys/kernel/unprivileged_userns_clone and /proc/sys/user/max_user_namespaces as read
    // (empty where the system has no such file).
    QString unprivilegedUsernsClone;
    QString maxUserNamespaces;
};

// The facts of the running process and system.
SandboxFacts currentSandboxFacts();

// Why the sandbox cannot work under these facts; empty when it can.
QString sandboxUnusableReason(const SandboxFacts& facts);

// Sets the engine's switch for a program without sandbox when the sandbox cannot work here and
// the caller's environment did not decide already. Returns the reason it was switched off (empty
// when the sandbox stays on or the environment decided). Call before QApplication exists.
QString prepareEngineSandbox();

} // namespace korv::web
