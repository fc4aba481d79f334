// Computer and user names, the server probe and the desktop hand-off.
#include "platform/os/FirebirdProbe.h"
#include "platform/os/Shell.h"
#include "platform/os/SpecialFolders.h"
#include "platform/os/SystemInfo.h"
#include "tests/support/TempDir.h"

#include <QElapsedTimer>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace korv::os;

// Covers the cut at the first dot, the trimming and the length limit: the long name has 36
// characters and keeps its first 30.
TEST(ComputerName, HostNameRule)
{
    struct Case {
        const char* host;
        const char* expected;
    } cases[] = {
        { "kasse1", "kasse1" },
        { "kasse1.laden.example", "kasse1" },
        { " werkstatt ", "werkstatt" },
        { "werkstatt-kasse-nummer-eins-im-laden", "werkstatt-kasse-nummer-eins-im" },
        { "", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(computerNameFromHostName(QString::fromUtf8(c.host)), QString::fromUtf8(c.expected)) << c.host;
    // One character over the limit is the smallest input that must be cut.
    EXPECT_EQ(computerNameFromHostName(QString(31, u'a')).size(), kComputerNameMaxLength);
}

TEST(ComputerName, ThisHostAndUser)
{
    // The zeroed buffer and the size less one leave a terminating zero even if the system
    // truncates the name.
    char host[256] = {};
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    EXPECT_EQ(computerName(), computerNameFromHostName(QString::fromLocal8Bit(host)));
    EXPECT_FALSE(computerName().isEmpty());
    // The entry lies in storage of the C library that a later getpwuid may overwrite. loginName
    // can run before the comparison because it uses getpwuid_r with its own buffer.
    const passwd* pw = getpwuid(geteuid());
    ASSERT_NE(pw, nullptr);
    EXPECT_EQ(loginName(), QString::fromLocal8Bit(pw->pw_name));
}

namespace {

// A port on loopback that is bound but not listening, so a connect to it is refused.
struct ClosedPort {
    int fd = -1;
    // Stays 0 when bind fails, which the test checks before it uses the port.
    quint16 port = 0;
    ClosedPort()
    {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port in the address is still 0, so the system picks a free one; getsockname then
        // reads back which one it was, in network byte order.
        if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
            socklen_t len = sizeof a;
            getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
            port = ntohs(a.sin_port);
        }
    }
    // The socket stays open for the object's lifetime, so no other program can be given the port
    // while the probe is tested.
    ~ClosedPort() { close(fd); }
};

} // namespace

TEST(FirebirdProbe, RunningStoppedUnknown)
{
    ClosedPort closed;
    ASSERT_NE(closed.port, 0);
    // The first two rows need a server answering on kFirebirdPort of this computer. A refused
    // connection counts as stopped, while a name that cannot be resolved (".invalid" is reserved
    // for that) or a blank host says nothing about a server and counts as unknown.
    struct Case {
        QString host;
        quint16 port;
        int expected;
    } cases[] = {
        { "127.0.0.1", kFirebirdPort, kServerRunning },
        { "localhost", kFirebirdPort, kServerRunning },
        { "127.0.0.1", closed.port, kServerStopped },
        { "nicht-vorhanden.invalid", kFirebirdPort, kServerUnknown },
        { "  ", kFirebirdPort, kServerUnknown },
    };
    for (const Case& c : cases) {
        QElapsedTimer t;
        t.start();
        EXPECT_EQ(firebirdServerState(c.host, c.port), c.expected) << c.host.toStdString() << ":" << c.port;
        // The bound applies to each row separately and includes the name lookup.
        EXPECT_LT(t.elapsed(), 5000) << "the probe must answer quickly";
    }
}

TEST(FirebirdProbe, UnreachableAddressCountsAsStoppedAfterTimeout)
{
    // A documentation address (TEST-NET-1) never answers; the probe gives up after its timeout.
    QElapsedTimer t;
    t.start();
    // Silence counts as stopped, like a refusal. The timeout of 300 ms is passed explicitly, and
    // the bound of 3000 ms leaves room for a loaded machine.
    const int state = firebirdServerState("192.0.2.1", kFirebirdPort, 300);
    EXPECT_EQ(state, kServerStopped);
    EXPECT_LT(t.elapsed(), 3000);
}

TEST(Shell, OpensPathsAndAddressesThroughTheHandler)
{
    QList<QUrl> opened;
    // Records the address in place of opening it, and reports success so that openFileOrUrl
    // returns true.
    setOpenHandler([&](const QUrl& u) {
        opened << u;
        return true;
    });
    // Local paths must arrive as file addresses with blanks kept and ".." resolved:
    // "/tmp/x/../y.pdf" becomes "/tmp/y.pdf". Texts with a scheme must pass through with their
    // query or mail address intact.
    struct Case {
        QString text;
        QUrl expected;
    } cases[] = {
        { "/tmp/Log/Log24.12.2026.txt", QUrl::fromLocalFile("/tmp/Log/Log24.12.2026.txt") },
        { "/tmp/mit blank/a b.txt", QUrl::fromLocalFile("/tmp/mit blank/a b.txt") },
        { "/tmp/x/../y.pdf", QUrl::fromLocalFile("/tmp/y.pdf") },
        { "https://example.org/hilfe?x=1", QUrl("https://example.org/hilfe?x=1") },
        { "mailto:werkstatt@example.org", QUrl("mailto:werkstatt@example.org") },
    };
    for (const Case& c : cases) {
        opened.clear();
        EXPECT_TRUE(openFileOrUrl(c.text));
        // ASSERT, because first() on an empty list is not allowed.
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened.first(), c.expected) << c.text.toStdString();
    }
    opened.clear();
    // A blank text is turned down before the handler is reached, so nothing is recorded.
    EXPECT_FALSE(openFileOrUrl("   "));
    EXPECT_TRUE(opened.isEmpty());
    // The handler refers to the local list, so it must be gone before the list is.
    setOpenHandler({});
}

// Points the XDG variables at a temporary folder and expects the user's folders to follow them,
// while the system-wide menu stays where it is.
TEST(SpecialFolders, FollowXdgDirectories)
{
    korv::test::TempDir dir;
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_DATA_HOME", (dir.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit());
    EXPECT_EQ(specialFolderPath(SpecialFolder::UserApplications), dir.path() + "/data/applications");
    EXPECT_EQ(specialFolderPath(SpecialFolder::UserData), dir.path() + "/data");
    EXPECT_EQ(specialFolderPath(SpecialFolder::Autostart), dir.path() + "/config/autostart");
    EXPECT_EQ(specialFolderPath(SpecialFolder::SystemApplications), "/usr/share/applications");
    // The desktop's location depends on the user's own settings, so only its form is checked.
    EXPECT_FALSE(specialFolderPath(SpecialFolder::Desktop).endsWith('/'));
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing; the test on null restores exactly the earlier state. The checks above are EXPECTs,
    // so a failure still gets here.
    oldData.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", oldData);
    oldConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oldConfig);
}
