// The page loader on pages served on loopback: a script that writes the values after a delay is
// waited for; a page that never writes them ends at the limit with its text; the caller's cancel
// ends the wait; a page that cannot be reached fails; and a hostile page's requests to other
// hosts are refused, so nothing beyond the page's own host is contacted. The engine runs in the
// page reader process: a reader that is missing or dies during a load fails that load, and the
// next load starts a new one.
#include "platform/web/PageTextLoader.h"
#include "tests/support/Seitenserver.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>

#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace korv::web {
namespace {

using test::Seitenserver;

QByteArray Seite(const char* Skript)
{
    return QByteArray("<html><head><meta charset=utf-8></head><body><p id=r>Route wird berechnet</p><script>")
        + Skript + "</script></body></html>";
}

bool HatWerte(const QString& t)
{
    return t.contains(u"Distanz:"_s) && t.contains(u"Zeit:"_s);
}

class PageTextLoaderTest : public ::testing::Test {};

// The running page readers this process started.
QList<pid_t> Seitenleser()
{
    QList<pid_t> pids;
    for (const QString& name : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
        QFile stat(u"/proc/"_s + name + u"/stat"_s);
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (comm) state ppid …: the name may hold blanks, the parent follows its ")".
        const QByteArray text = stat.readAll();
        const qsizetype end = text.lastIndexOf(')');
        const QList<QByteArray> rest = text.mid(end + 2).split(' ');
        if (text.contains("(KorvantisSeiten") && rest.size() > 1 && rest[1].toInt() == getpid())
            pids << name.toInt();
    }
    return pids;
}

TEST_F(PageTextLoaderTest, WartetAufWerteDieEinSkriptSpaeterSchreibt)
{
    Seitenserver s(Seite("setTimeout(function(){document.getElementById('r').innerText="
                         "'Routenanweisungen: Distanz: 5km. Zeit: 0:07.';}, 1200);"));
    PageTextLoader l;
    int Schritte = 0;
    const PageTextResult r = l.load(
        s.Adresse(), HatWerte,
        [&](std::chrono::milliseconds) {
            ++Schritte;
            return true;
        },
        {20s, 200ms, true});
    EXPECT_EQ(r.outcome, PageTextOutcome::Complete);
    EXPECT_EQ(r.text.trimmed().toStdString(), "Routenanweisungen: Distanz: 5km. Zeit: 0:07.");
    EXPECT_GE(Schritte, 5); // the values came after 1.2 s, asked every 0.2 s
    EXPECT_EQ(l.refusedRequests(), 0);
}

TEST_F(PageTextLoaderTest, EndetAnDerGrenzeMitDemLetztenText)
{
    PageTextLoader l;
    {
        // The limit counts from the start of the load, the browser engine's own start included,
        // which takes seconds on a busy machine: the engine is started by a page that delivers.
        Seitenserver Vorher(Seite("document.getElementById('r').innerText='Routenanweisungen: Distanz: 1km. Zeit: 1.';"));
        ASSERT_EQ(l.load(Vorher.Adresse(), HatWerte, nullptr, {60s, 200ms, true}).outcome, PageTextOutcome::Complete);
    }
    Seitenserver s(Seite(""));
    const PageTextResult r = l.load(s.Adresse(), HatWerte, nullptr, {2s, 200ms, true});
    EXPECT_EQ(r.outcome, PageTextOutcome::TimedOut);
    EXPECT_EQ(r.text.trimmed().toStdString(), "Route wird berechnet");
}

TEST_F(PageTextLoaderTest, AbbruchDesAufrufers)
{
    Seitenserver s(Seite(""));
    PageTextLoader l;
    const PageTextResult r =
        l.load(s.Adresse(), HatWerte, [](std::chrono::milliseconds t) { return t < 600ms; }, {20s, 200ms, true});
    EXPECT_EQ(r.outcome, PageTextOutcome::Cancelled);
}

TEST_F(PageTextLoaderTest, NichtErreichbareSeite)
{
    QTcpServer Frei;
    Frei.listen(QHostAddress::LocalHost, 0);
    const quint16 Port = Frei.serverPort();
    Frei.close(); // nobody listens there now
    PageTextLoader l;
    const PageTextResult r =
        l.load(QUrl(u"http://127.0.0.1:%1/"_s.arg(Port)), HatWerte, nullptr, {20s, 200ms, true});
    EXPECT_EQ(r.outcome, PageTextOutcome::LoadFailed);
}

TEST_F(PageTextLoaderTest, FeindlicheSeiteErreichtKeinenAnderenHost)
{
    // Text that looks like markup and values, and requests to other hosts: a picture, a script,
    // a data request and a frame. Each is refused; the text is read as text.
    Seitenserver s(Seite("document.getElementById('r').innerText='<b>Routenanweisungen:</b> Distanz: "
                         "1e308km. Zeit: \\'; DROP TABLE x; --';"
                         "var i=new Image(); i.src='http://192.0.2.1/a.png';"
                         "fetch('http://example.invalid/b').catch(function(){});"
                         "var f=document.createElement('iframe'); f.src='http://198.51.100.7/'; "
                         "document.body.appendChild(f);"
                         "var c=document.createElement('script'); c.src='https://203.0.113.9/c.js'; "
                         "document.head.appendChild(c);"));
    PageTextLoader l;
    int Gelesen = 0;
    const PageTextResult r = l.load(
        s.Adresse(),
        [&](const QString& t) {
            // Done once the script has written its text and a few reads have passed.
            return t.contains(u"DROP"_s) && ++Gelesen >= 3;
        },
        nullptr, {20s, 200ms, true});
    EXPECT_EQ(r.outcome, PageTextOutcome::Complete);
    EXPECT_TRUE(r.text.contains(u"<b>Routenanweisungen:</b>"_s));
    EXPECT_GE(l.refusedRequests(), 3);
    EXPECT_GE(s.Anfragen, 1); // the page itself, perhaps its icon from the same host
    EXPECT_LE(s.Anfragen, 2);
}

TEST_F(PageTextLoaderTest, FehlenderOderBeendeterSeitenleser)
{
    {
        PageTextLoader Ohne(u"/nirgends/KorvantisSeitenleser"_s);
        const PageTextResult r = Ohne.load(QUrl(u"http://127.0.0.1:1/"_s), HatWerte, nullptr, {20s, 200ms, true});
        EXPECT_EQ(r.outcome, PageTextOutcome::LoadFailed);
        EXPECT_TRUE(r.readerFault.contains(u"/nirgends/KorvantisSeitenleser"_s)) << r.readerFault.toStdString();
    }
    // Killed while it waits for a page that never writes the values: the load fails at once,
    // not at its limit, and the same loader reads the next page with a new reader.
    Seitenserver Leer(Seite(""));
    PageTextLoader l;
    bool Beendet = false;
    const PageTextResult r = l.load(
        Leer.Adresse(), HatWerte,
        [&](std::chrono::milliseconds t) {
            if (!Beendet && t >= 400ms) {
                const QList<pid_t> Leser = Seitenleser();
                EXPECT_EQ(Leser.size(), 1);
                for (pid_t p : Leser)
                    ::kill(p, SIGKILL);
                Beendet = true;
            }
            return true;
        },
        {60s, 200ms, true});
    EXPECT_EQ(r.outcome, PageTextOutcome::LoadFailed);
    EXPECT_TRUE(Beendet);
    EXPECT_FALSE(r.readerFault.isEmpty());
    Seitenserver Voll(Seite("document.getElementById('r').innerText='Routenanweisungen: Distanz: 2km. Zeit: 3.';"));
    const PageTextResult Weiter = l.load(Voll.Adresse(), HatWerte, nullptr, {60s, 200ms, true});
    EXPECT_EQ(Weiter.outcome, PageTextOutcome::Complete);
    EXPECT_TRUE(Weiter.readerFault.isEmpty());
}

TEST_F(PageTextLoaderTest, SeitenleserEndetMitDemLader)
{
    {
        Seitenserver s(Seite("document.getElementById('r').innerText='Routenanweisungen: Distanz: 1km. Zeit: 1.';"));
        PageTextLoader l;
        ASSERT_EQ(l.load(s.Adresse(), HatWerte, nullptr, {60s, 200ms, true}).outcome, PageTextOutcome::Complete);
        EXPECT_EQ(Seitenleser().size(), 1);
    }
    EXPECT_TRUE(Seitenleser().isEmpty());
}

} // namespace
} // namespace korv::web
