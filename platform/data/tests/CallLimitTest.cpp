// Time limits of engine calls: a call that runs past its limit is cancelled and comes back with
// an error; time spent asking the user does not count; a call that does not come back even then
// reaches the hang handler.
#include "DataTestSupport.h"

#include "platform/data/CallLimit.h"
#include "platform/data/DbError.h"

#include <QElapsedTimer>

#include <chrono>
#include <future>
#include <thread>

namespace korv::data::testing {

namespace {

// Runs for minutes unless it is cancelled.
const QString EndloseSchleife = QStringLiteral(
    "EXECUTE BLOCK AS DECLARE I BIGINT = 0; BEGIN WHILE (I < 100000000000) DO I = I + 1; END");

TEST(CallLimitTest, LaufenderAufrufWirdNachDerGrenzeAbgebrochen)
{
    TestDatabase db;
    QElapsedTimer uhr;
    uhr.start();
    bool abgebrochen = false;
    {
        const CallLimit grenze(&db.connection(), 300);
        try {
            db.connection().execute(EndloseSchleife);
        } catch (const DbError&) {
            abgebrochen = true;
        }
        EXPECT_TRUE(grenze.expired());
    }
    EXPECT_TRUE(abgebrochen);
    EXPECT_LT(uhr.elapsed(), 30000);
    // The connection goes on working after the cancel.
    db.exec(QStringLiteral("CREATE TABLE NACH_ABBRUCH (ID INTEGER)"));
}

TEST(CallLimitTest, ZeitDerFrageZaehltNicht)
{
    TestDatabase db;
    const CallLimit grenze(&db.connection(), 1000);
    CallLimit::pause();
    // The user takes longer to answer than the limit allows an engine call.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    CallLimit::resume();
    db.exec(QStringLiteral("CREATE TABLE NACH_FRAGE (ID INTEGER)"));
    EXPECT_FALSE(grenze.expired());
}

TEST(CallLimitTest, NichtZurueckgekehrterAufrufErreichtDenHaengeHandler)
{
    std::promise<int> gerufen;
    CallLimit::setHangHandler([&](int grenzeMs) { gerufen.set_value(grenzeMs); }, 50);
    {
        // Only watched (a detach is not cancelled): nothing comes back, so the handler runs.
        const CallLimit grenze(nullptr, 50, false);
        auto f = gerufen.get_future();
        ASSERT_EQ(f.wait_for(std::chrono::seconds(30)), std::future_status::ready);
        EXPECT_EQ(f.get(), 50);
        EXPECT_TRUE(grenze.expired());
    }
    CallLimit::setHangHandler(nullptr);
}

} // namespace

} // namespace korv::data::testing
