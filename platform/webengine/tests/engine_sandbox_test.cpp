// Whether the browser engine's sandbox can work for the user running the program: it is switched
// off only for root and where the system offers no unprivileged user namespaces.
#include "platform/webengine/EngineSandbox.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::web {
namespace {

TEST(EngineSandbox, OffOnlyWhereItCannotWork)
{
    const struct {
        bool root;
        const char* clone;
        const char* maxNs;
        bool unusable;
    } cases[] = {
        {false, "", "", false},     // a system without the switch files: the sandbox works
        {false, "1", "63000", false}, {true, "1", "63000", true}, {true, "", "", true},
        {false, "0", "63000", true}, {false, "1", "0", true},     {false, "", "0", true},
    };
    for (const auto& c : cases) {
        const SandboxFacts f{c.root, QString::fromLatin1(c.clone), QString::fromLatin1(c.maxNs)};
        EXPECT_EQ(!sandboxUnusableReason(f).isEmpty(), c.unusable) << c.root << " " << c.clone << " " << c.maxNs;
    }
}

TEST(EngineSandbox, TheEnvironmentsChoiceStands)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "0");
    EXPECT_TRUE(prepareEngineSandbox().isEmpty());
    EXPECT_EQ(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), "0");
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    const QString reason = prepareEngineSandbox();
    EXPECT_EQ(reason, sandboxUnusableReason(currentSandboxFacts()));
    EXPECT_EQ(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"), !reason.isEmpty());
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
}

} // namespace
} // namespace korv::web
