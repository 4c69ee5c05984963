// Three backend nodes on one PostgreSQL database behave as one service. Built with the PostgreSQL
// suite only.
#include "TestDatabase.h"
#include "services/backend/client/HttpTransport.h"
#include "services/backend/core/BackendService.h"
#include "services/backend/server/HttpServer.h"

#include <atomic>
#include <gtest/gtest.h>
#include <random>
#include <thread>

namespace Tessik::Backend
{
namespace
{

using json = nlohmann::json;

constexpr const char* titleId = "A1B2";
// Sunday 2026-12-27 23:59:00 UTC: weeklyWins resets a minute later.
constexpr TimeMs beforeReset = 1'798'415'940'000;

// Each test gets a fresh database and three services with their own HTTP servers, all in this
// process. The nodes share the database and one adjustable clock, so a test can move time for all
// of them in a single step.
class ThreeNodes : public ::testing::Test
{
protected:
    // The server holds a reference to the service, so the service is declared first and destroyed
    // last.
    struct Node
    {
        std::unique_ptr<BackendService> service;
        std::unique_ptr<HttpServer> server;
        std::thread serving;
        std::string address;
    };

    void SetUp() override
    {
        // The skip leaves SetUp before any node is built. TearDown still runs afterwards, which is
        // why it tests each server pointer.
        if (!TestDatabase::Available())
            GTEST_SKIP() << "no PostgreSQL test server (run through ctest)";
        for (auto& node : nodes)
        {
            BackendSettings settings;
            // The clock reads the fixture's atomic on each call, so server threads see a change
            // made by the test thread without a restart.
            settings.clock = [this] { return now.load(); };
            settings.log = [](const std::string&) {};
            // Each node opens the database itself, with a connection pool of its own.
            node.service =
                std::make_unique<BackendService>(Storage::Open(database.Location()), std::move(settings));
            HttpServerSettings serverSettings;
            // Port 0 lets the system choose a free port. Bind returns the chosen one, so the
            // address is complete before the serving thread starts.
            serverSettings.port = 0;
            serverSettings.threads = 8;
            serverSettings.maxConnectionsPerAddress = 0;
            node.server =
                std::make_unique<HttpServer>(*node.service, serverSettings, [](const std::string&) {});
            node.address = "http://127.0.0.1:" + std::to_string(node.server->Bind());
            // Capturing node by reference holds because the array is a fixture member whose
            // elements never move while the thread runs.
            node.serving = std::thread([&node] { node.server->Run(); });
        }
    }

    void TearDown() override
    {
        for (auto& node : nodes)
            if (node.server)
            {
                // Stop has to come before join, since the thread ends only when Run returns.
                // Destroying a thread that is still joinable would terminate the test program.
                node.server->Stop();
                node.serving.join();
            }
    }

    // A random node, as a load balancer would pick.
    HttpTransport AnyNode()
    {
        // The generator is shared by the client threads and a draw changes its state, so draws are
        // made one at a time.
        std::lock_guard lock(randomMutex);
        return HttpTransport(nodes[random() % nodes.size()].address);
    }

    std::string SignIn(HttpTransport&& _node, const std::string& _customId)
    {
        return _node.Send(Operation::LoginWithCustomID,
                          {{"TitleId", titleId}, {"CustomId", _customId}, {"CreateAccount", true}},
                          "")["SessionTicket"];
    }

    TestDatabase database;
    std::atomic<TimeMs> now{beforeReset};
    // Declared after the database and the clock, so the services are destroyed before the things
    // they use.
    std::array<Node, 3> nodes;
    std::mutex randomMutex;
    // The fixed seed repeats the same sequence of draws in each run, though which client thread
    // gets which draw still depends on scheduling.
    std::mt19937 random{7};
};

TEST_F(ThreeNodes, ATicketIssuedByOneNodeIsAcceptedByEvery)
{
    // Node 0 alone handles the sign-in, so nodes 1 and 2 must recognise a ticket they did not hand
    // out.
    const auto ticket = SignIn(HttpTransport(nodes[0].address), "alice");
    for (const auto& node : nodes)
        EXPECT_TRUE(HttpTransport(node.address)
                        .Send(Operation::GetAccountInfo, json::object(), ticket)["AccountInfo"]
                        .contains("PlayFabId"));
}

// 200 clients, ten per player, each recording two games through random nodes: every sum is exact,
// every node shows the same leaderboard, and the weekly reset is seen by all nodes at once.
TEST_F(ThreeNodes, SumsThroughRandomNodesAreExactAndEveryNodeRanksAlike)
{
    constexpr int players = 20;
    constexpr int clientsPerPlayer = 10;
    std::vector<std::string> tickets;
    for (int player = 0; player < players; ++player)
        tickets.push_back(SignIn(AnyNode(), "player-" + std::to_string(player)));
    std::vector<std::thread> clients;
    std::atomic<int> failures{0};
    for (int client = 0; client < players * clientsPerPlayer; ++client)
        clients.emplace_back(
            [&, client]
            {
                // Clients 0, 20, 40 and so on up to 180 all play for player 0, so ten threads
                // update the same player's sums concurrently. Odd players win each game and even
                // players win none.
                const int player = client % players;
                for (int game = 0; game < 2; ++game)
                {
                    const json result =
                        AnyNode().Send(Operation::ExecuteCloudScript,
                                       {{"FunctionName", "RecordGameOver"},
                                        {"FunctionParameter",
                                         {{"gameTime", 1}, {"gameWin", player % 2}, {"sessionWins", 1}}}},
                                       tickets[static_cast<std::size_t>(player)]);
                    if (result.contains("Error"))
                        ++failures;
                }
            });
    for (auto& client : clients)
        client.join();
    EXPECT_EQ(failures, 0);

    // The limit of 100 is above the 20 players, so the board can hold them all.
    const json request = {{"StatisticName", "gamesPlayed"}, {"MaxResultsCount", 100}};
    const auto first = HttpTransport(nodes[0].address).Send(Operation::GetLeaderboard, request, tickets[0]);
    ASSERT_EQ(first["Leaderboard"].size(), static_cast<std::size_t>(players));
    for (const auto& row : first["Leaderboard"])
        EXPECT_EQ(row["StatValue"], 2 * clientsPerPlayer);
    const json weekly = {{"StatisticName", "weeklyWins"}, {"MaxResultsCount", 100}};
    for (const auto& node : nodes)
    {
        HttpTransport transport(node.address);
        // All players are tied at 20, so comparing the whole reply also demands the same order
        // among ties. It was first read with another player's ticket, so the reply must not depend
        // on who asks.
        EXPECT_EQ(transport.Send(Operation::GetLeaderboard, request, tickets[1]), first);
        const auto weeklyBoard = transport.Send(Operation::GetLeaderboard, weekly, tickets[1]);
        int winners = 0;
        // Only rows with the full 20 wins count, so it does not matter whether players without a
        // win are listed. The odd half of 20 players gives 10 winners.
        for (const auto& row : weeklyBoard["Leaderboard"])
            winners += row["StatValue"] == 2 * clientsPerPlayer ? 1 : 0;
        EXPECT_EQ(winners, players / 2);
    }

    // One addition moves the clock of all three nodes past the reset, with no request in between
    // that could prepare a node for it.
    now += 60'000; // Monday 00:00
    for (const auto& node : nodes)
        EXPECT_EQ(
            HttpTransport(node.address).Send(Operation::GetLeaderboard, weekly, tickets[1])["Leaderboard"],
            json::array());
}

TEST_F(ThreeNodes, OneDisplayNameClaimedOnAllNodesAtOnceHasOneWinner)
{
    constexpr int claimants = 100;
    std::vector<std::string> tickets;
    for (int claimant = 0; claimant < claimants; ++claimant)
        tickets.push_back(SignIn(AnyNode(), "claimant-" + std::to_string(claimant)));
    // Spellings that look alike are one name.
    const std::vector<std::string> spellings = {"Champion", "champion", "CHAMPION", "\uff23hampion"};
    // The ready counter is a starting gate: each thread spins until all 100 have arrived, so the
    // claims overlap instead of running in the order the threads were created.
    std::atomic<int> ready{0}, winners{0}, refused{0};
    std::vector<std::thread> claims;
    for (int claimant = 0; claimant < claimants; ++claimant)
        claims.emplace_back(
            [&, claimant]
            {
                // Node and spelling are picked modulo 3 and 4, which share no factor, so any
                // twelve consecutive claimants cover every pairing. Claimant 7, for example, sends
                // the full-width spelling to node 1. The transport is made before the gate to keep
                // that work out of the race.
                HttpTransport node(nodes[static_cast<std::size_t>(claimant) % nodes.size()].address);
                ++ready;
                while (ready < claimants)
                    std::this_thread::yield();
                try
                {
                    node.Send(
                        Operation::UpdateUserTitleDisplayName,
                        {{"DisplayName", spellings[static_cast<std::size_t>(claimant) % spellings.size()]}},
                        tickets[static_cast<std::size_t>(claimant)]);
                    ++winners;
                }
                catch (const BackendError& error)
                {
                    // Losing the race must be reported as a taken name; another error code, such
                    // as one from a database conflict, fails the test.
                    EXPECT_EQ(error.Code(), ErrorCode::NameNotAvailable) << error.what();
                    ++refused;
                }
            });
    for (auto& claim : claims)
        claim.join();
    EXPECT_EQ(winners, 1);
    // One winner and 99 refusals account for all 100 claimants.
    EXPECT_EQ(refused, claimants - 1);
}

} // namespace
} // namespace Tessik::Backend
