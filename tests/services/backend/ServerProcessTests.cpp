/*
 * Runs the real server binary against a test database to check what survives a sudden kill and
 * that SIGTERM ends it with status 0. Progress is judged from the client side, by counting
 * replies, and then compared with what a newly started process reads from the same database.
 */
#include "ServerProcess.h"
#include "TestDatabase.h"
#include "services/backend/client/HttpTransport.h"
#include "services/backend/core/BackendError.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace Tessik::Backend
{
namespace
{

using json = nlohmann::json;

// Both logins use the same CustomId, so after a restart the count is read from the same account.
const json login = {{"TitleId", "A1B2"}, {"CustomId", "streamer"}, {"CreateAccount", true}};

int GamesPlayed(HttpTransport& _transport)
{
    const auto ticket =
        _transport.Send(Operation::LoginWithCustomID, login, "")["SessionTicket"].get<std::string>();
    const auto statistics = _transport.Send(Operation::GetPlayerStatistics,
                                            {{"StatisticNames", {"gamesPlayed"}}}, ticket)["Statistics"];
    // A player without recorded games may have no entry at all, which counts as zero.
    return statistics.empty() ? 0 : statistics[0]["Value"].get<int>();
}

TEST(ServerProcess, KilledMidStreamItKeepsEveryAcknowledgedUpdate)
{
    TestDatabase database;
    int acknowledged = 0;
    {
        ServerProcess server(TESSIK_BACKEND_BINARY, database.Location());
        HttpTransport transport(server.Address());
        const auto ticket =
            transport.Send(Operation::LoginWithCustomID, login, "")["SessionTicket"].get<std::string>();
        std::atomic<int> acknowledgedSoFar{0};
        std::thread stream(
            [&]
            {
                const json game = {
                    {"FunctionName", "RecordGameOver"},
                    {"FunctionParameter", {{"gameTime", 1}, {"gameWin", 1}, {"sessionWins", 1}}}};
                try
                {
                    // The loop has no exit of its own: it ends when the kill breaks the connection
                    // and Send throws.
                    for (;;)
                    {
                        transport.Send(Operation::ExecuteCloudScript, game, ticket);
                        // Counted only after Send returns, so the number never includes a game
                        // whose reply did not arrive.
                        ++acknowledgedSoFar;
                    }
                }
                catch (const BackendError& error)
                {
                    EXPECT_EQ(error.Code(), ErrorCode::ConnectionError);
                }
            });
        // Waiting for 100 replies makes sure the kill lands in a running stream.
        while (acknowledgedSoFar < 100)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        server.KillHard();
        stream.join();
        // Read after the join, when the count is final.
        acknowledged = acknowledgedSoFar;
    }
    ServerProcess restarted(TESSIK_BACKEND_BINARY, database.Location());
    // The transport closes its connection at once, so the graceful stop has nothing to wait for.
    const int recorded = GamesPlayed(*std::make_unique<HttpTransport>(restarted.Address()));
    // The call in flight at the kill may or may not have been committed; none acknowledged is lost.
    EXPECT_GE(recorded, acknowledged);
    // One thread sends one call at a time, so at most one is unanswered: 137 replies allow 137 or
    // 138 recorded games.
    EXPECT_LE(recorded, acknowledged + 1);
    EXPECT_EQ(restarted.Stop(), 0);
}

TEST(ServerProcess, StopsGracefullyOnSigterm)
{
    TestDatabase database;
    ServerProcess server(TESSIK_BACKEND_BINARY, database.Location());
    EXPECT_EQ(GamesPlayed(*std::make_unique<HttpTransport>(server.Address())), 0);
    EXPECT_EQ(server.Stop(), 0);
}

} // namespace
} // namespace Tessik::Backend
