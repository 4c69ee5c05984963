#include "ServiceFixture.h"
#include "services/backend/client/HttpTransport.h"
#include "services/backend/core/HttpProtocol.h"
#include "services/backend/server/HttpServer.h"

#include <filesystem>
#include <fstream>
#include <httplib.h>
#include <thread>

namespace Tessik::Backend
{
namespace
{

using json = nlohmann::json;

class HttpServerTest : public ServiceFixture
{
protected:
    void Start(int _threads)
    {
        HttpServerSettings settings;
        settings.port = 0;
        settings.threads = _threads;
        server = std::make_unique<HttpServer>(*service, settings, [](const std::string&) {});
        port = server->Bind();
        serving = std::thread([this] { server->Run(); });
    }

    void TearDown() override
    {
        if (server)
        {
            server->Stop();
            serving.join();
        }
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }

    std::unique_ptr<HttpServer> server;
    std::thread serving;
    int port = 0;
};

TEST_F(HttpServerTest, BadRequestsGetClearErrorsAndTheServerKeepsServing)
{
    Start(4);
    const auto alice = SignIn("alice");
    httplib::Client client(Address());
    struct Case
    {
        std::string path;
        std::string body;
        std::string ticket;
        int status;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"/Client/LoginWithCustomID", "{\"TitleId\": \"A1B2\",", "", 400, "InvalidRequest"},
        {"/Client/LoginWithCustomID", "[1, 2]", "", 400, "InvalidRequest"},
        {"/Client/LoginWithCustomID", "{\"TitleId\": 5, \"CustomId\": [true]}", "", 400, "InvalidParams"},
        {"/Client/LoginWithCustomID", std::string(200, '[') + std::string(200, ']'), "", 400,
         "InvalidRequest"},
        {"/Client/GetAccountInfo", "{\"x\": \"" + std::string(70 * 1024, 'a') + "\"}", "", 413,
         "RequestTooLarge"},
        {"/Client/DeleteEverything", "{}", alice.ticket, 404, "UnknownOperation"},
        {"/Server/GetAccountInfo", "{}", alice.ticket, 404, "UnknownOperation"},
        {"/Client/GetAccountInfo", "{}", "forged", 401, "NotAuthenticated"},
        {"/Client/GetAccountInfo", "", "", 401, "NotAuthenticated"},
        {"/Client/GetLeaderboard", "{\"StatisticName\": \"wins\", \"MaxResultsCount\": \"ten\"}",
         alice.ticket, 400, "InvalidParams"},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.path + " " + testCase.body.substr(0, 60));
        httplib::Headers headers;
        if (!testCase.ticket.empty())
            headers.emplace(HttpProtocol::ticketHeader, testCase.ticket);
        const auto response = client.Post(testCase.path.c_str(), headers, testCase.body, "application/json");
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, testCase.status);
        const auto body = json::parse(response->body, nullptr, false);
        ASSERT_TRUE(body.is_object()) << response->body;
        EXPECT_EQ(body["error"], testCase.error);
        EXPECT_EQ(body["code"], testCase.status);
    }
    const auto wrongMethod = client.Get("/Client/GetAccountInfo");
    ASSERT_TRUE(wrongMethod);
    EXPECT_EQ(json::parse(wrongMethod->body)["error"], "UnknownOperation");

    HttpTransport transport(Address());
    EXPECT_EQ(
        transport.Send(Operation::GetAccountInfo, json::object(), alice.ticket)["AccountInfo"]["PlayFabId"],
        alice.playFabId);
}

TEST_F(HttpServerTest, ErrorsReachTheClientWithTheirDetailsAndAnUnreachableServerIsAConnectionError)
{
    Start(2);
    try
    {
        HttpTransport(Address()).Send(Operation::LoginWithCustomID, {{"TitleId", titleId}, {"CustomId", 3}},
                                      "");
        FAIL();
    }
    catch (const BackendError& error)
    {
        EXPECT_EQ(error.Code(), ErrorCode::InvalidParams);
        EXPECT_EQ(error.ErrorDetails().at("CustomId"), std::vector<std::string>{"must be a string"});
    }
    server->Stop();
    serving.join();
    server.reset();
    try
    {
        HttpTransport(Address()).Send(Operation::GetAccountInfo, json::object(), "");
        FAIL();
    }
    catch (const BackendError& error)
    {
        EXPECT_EQ(error.Code(), ErrorCode::ConnectionError);
    }
}

TEST_F(HttpServerTest, StoppingAnswersTheRequestsInFlight)
{
    const auto folder = database.Folder();
    // The script says it has started, then works for a while.
    std::ofstream(folder / "slow.lua") << R"(handlers.Slow = function()
        server.UpdateUserReadOnlyData({Data = {started = "yes"}})
        local n = 0
        for i = 1, 2e7 do n = n + i end
        return {messageValue = "finished"}
    end)";
    std::ofstream(folder / "titles.json")
        << R"({"Titles": [{"TitleId": "A1B2", "CloudScript": "slow.lua"}]})";
    BackendSettings settings;
    settings.titles = TitleCatalog::FromFile(folder / "titles.json");
    settings.scriptLimits.instructionBudget = 1'000'000'000;
    service = std::make_unique<BackendService>(Storage::Open(database.Location()), std::move(settings));
    Start(2);
    const auto alice = SignIn("alice");

    std::thread slowCall(
        [&]
        {
            const auto result = HttpTransport(Address()).Send(Operation::ExecuteCloudScript,
                                                              {{"FunctionName", "Slow"}}, alice.ticket);
            EXPECT_EQ(result["FunctionResult"]["messageValue"], "finished");
        });
    while (!Call(Operation::GetUserReadOnlyData, json::object(), alice.ticket)["Data"].contains("started"))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server->Stop();
    serving.join();
    slowCall.join();
    server.reset();
}

// Every player's games all count, however many play at once.
TEST_F(HttpServerTest, OneHundredConcurrentClientsLoseNoUpdate)
{
    constexpr int clients = 100;
    constexpr int gamesEach = 4;
    Start(clients);
    std::vector<std::thread> players;
    std::atomic<int> failures{0};
    for (int i = 0; i < clients; ++i)
        players.emplace_back(
            [&, i]
            {
                try
                {
                    HttpTransport transport(Address());
                    const auto login = transport.Send(Operation::LoginWithCustomID,
                                                      {{"TitleId", titleId},
                                                       {"CustomId", "player-" + std::to_string(i)},
                                                       {"CreateAccount", true}},
                                                      "");
                    for (int game = 0; game < gamesEach; ++game)
                    {
                        const auto result = transport.Send(
                            Operation::ExecuteCloudScript,
                            {{"FunctionName", "RecordGameOver"},
                             {"FunctionParameter",
                              {{"gameTime", 10}, {"gameWin", game % 2}, {"sessionWins", game}}}},
                            login["SessionTicket"]);
                        if (result.contains("Error"))
                            ++failures;
                    }
                }
                catch (const std::exception& error)
                {
                    ADD_FAILURE() << error.what() << " (player " << i << ")";
                    ++failures;
                }
            });
    for (auto& player : players)
        player.join();
    EXPECT_EQ(failures, 0);

    const auto reader = SignIn("reader");
    const auto board = Call(Operation::GetLeaderboard,
                            {{"StatisticName", "gamesPlayed"}, {"MaxResultsCount", 100}}, reader.ticket);
    ASSERT_EQ(board["Leaderboard"].size(), static_cast<std::size_t>(clients));
    for (const auto& row : board["Leaderboard"])
        EXPECT_EQ(row["StatValue"], gamesEach);
    const auto wins =
        Call(Operation::GetLeaderboard, {{"StatisticName", "wins"}, {"MaxResultsCount", 100}}, reader.ticket);
    for (const auto& row : wins["Leaderboard"])
        EXPECT_EQ(row["StatValue"], gamesEach / 2);
}

} // namespace
} // namespace Tessik::Backend
