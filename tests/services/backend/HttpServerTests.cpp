#include "ServiceFixture.h"
#include "services/backend/client/HttpTransport.h"
#include "services/backend/core/HttpProtocol.h"
#include "services/backend/server/HttpServer.h"

#include <arpa/inet.h>
#include <filesystem>
#include <fstream>
#include <httplib.h>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace Tessik::Backend
{
namespace
{

using json = nlohmann::json;

// A client socket that writes raw bytes and reads whole HTTP answers, with a bound on every wait so
// that a server that never answers fails the test instead of hanging it.
class RawConnection
{
public:
    struct Answer
    {
        int status = 0; // 0: the server closed (or did not answer in time) before an answer
        std::string body;
    };

    explicit RawConnection(int _port, const char* _fromAddress = "127.0.0.1")
        : socketFd(::socket(AF_INET, SOCK_STREAM, 0))
    {
        const timeval wait{3, 0};
        setsockopt(socketFd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        setsockopt(socketFd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        sockaddr_in from{};
        from.sin_family = AF_INET;
        inet_pton(AF_INET, _fromAddress, &from.sin_addr);
        bind(socketFd, reinterpret_cast<sockaddr*>(&from), sizeof from);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<std::uint16_t>(_port));
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        connected = ::connect(socketFd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    }
    ~RawConnection() { ::close(socketFd); }

    bool Send(std::string_view _bytes)
    {
        while (!_bytes.empty())
        {
            const auto sent = ::send(socketFd, _bytes.data(), _bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            _bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    Answer Read()
    {
        Answer answer;
        std::size_t headEnd;
        while ((headEnd = input.find("\r\n\r\n")) == std::string::npos)
            if (!Fill())
                return answer;
        const auto lengthAt = input.find("Content-Length: ");
        const std::size_t length =
            lengthAt < headEnd ? std::stoul(input.substr(lengthAt + 16)) : std::size_t{0};
        while (input.size() < headEnd + 4 + length)
            if (!Fill())
                return answer;
        answer.status = std::stoi(input.substr(9, 3));
        answer.body = input.substr(headEnd + 4, length);
        input.erase(0, headEnd + 4 + length);
        return answer;
    }

    // True when the server closed the connection (rather than the wait running out).
    bool ClosedByServer()
    {
        char byte;
        const auto got = ::recv(socketFd, &byte, 1, 0);
        return got == 0 || (got < 0 && errno == ECONNRESET);
    }

    bool connected = false;

private:
    bool Fill()
    {
        char chunk[4096];
        const auto got = ::recv(socketFd, chunk, sizeof chunk, 0);
        if (got <= 0)
            return false;
        input.append(chunk, static_cast<std::size_t>(got));
        return true;
    }

    int socketFd;
    std::string input;
};

std::string Post(const std::string& _path, const std::string& _body, const std::string& _extraHeaders = {})
{
    return "POST " + _path + " HTTP/1.1\r\nHost: test\r\nContent-Type: application/json\r\n" + _extraHeaders +
           "Content-Length: " + std::to_string(_body.size()) + "\r\n\r\n" + _body;
}

const std::string signIn = R"({"TitleId": "A1B2", "CustomId": "honest", "CreateAccount": true})";

class HttpServerTest : public ServiceFixture
{
protected:
    void Start(int _threads, HttpServerSettings _settings = {})
    {
        _settings.port = 0;
        _settings.threads = _threads;
        server = std::make_unique<HttpServer>(*service, _settings, [](const std::string&) {});
        port = server->Bind();
        serving = std::thread([this] { server->Run(); });
    }

    void TearDown() override
    {
        // Null when the test never called Start, as after a skip, or when it stopped the server
        // itself. Such a test must also reset server, because joining the thread a second time
        // would throw.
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
        // When empty, the ticket header is left out altogether.
        std::string ticket;
        int status;
        std::string error;
    };
    // The cases also pin the order of the checks. The body of just over 70 KiB has no ticket and
    // still gets 413, so size is judged before the ticket. An empty body without a ticket gets
    // 401, so it is not refused as malformed JSON. A valid ticket does not help on an unknown
    // path.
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
        // Cut to 60 characters, since one of the bodies is over 70 KiB long.
        SCOPED_TRACE(testCase.path + " " + testCase.body.substr(0, 60));
        httplib::Headers headers;
        if (!testCase.ticket.empty())
            headers.emplace(HttpProtocol::ticketHeader, testCase.ticket);
        const auto response = client.Post(testCase.path.c_str(), headers, testCase.body, "application/json");
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, testCase.status);
        // With exceptions turned off, an answer that is not JSON gives a discarded value, which
        // fails the is_object check and prints the raw response.
        const auto body = json::parse(response->body, nullptr, false);
        ASSERT_TRUE(body.is_object()) << response->body;
        EXPECT_EQ(body["error"], testCase.error);
        EXPECT_EQ(body["code"], testCase.status);
    }
    const auto wrongMethod = client.Get("/Client/GetAccountInfo");
    ASSERT_TRUE(wrongMethod);
    EXPECT_EQ(json::parse(wrongMethod->body)["error"], "UnknownOperation");

    // A valid call after all the bad ones shows that the server still works and that alice's
    // ticket is still good.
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
        // Reached only if Send did not throw. FAIL returns from the test, and TearDown then stops
        // the server.
        FAIL();
    }
    catch (const BackendError& error)
    {
        EXPECT_EQ(error.Code(), ErrorCode::InvalidParams);
        EXPECT_EQ(error.ErrorDetails().at("CustomId"), std::vector<std::string>{"must be a string"});
    }
    // Stopped by hand so that nothing listens on the port any more; the reset keeps TearDown from
    // joining again. The port number stays set, so Address() still names the old address.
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

// The transport keeps its connection between calls; once the server has closed it for idling, the
// next call opens a new one instead of failing on the dead one.
TEST_F(HttpServerTest, ATransportCallsAgainAfterTheServerClosedItsIdleConnection)
{
    HttpServerSettings settings;
    settings.keepAliveTimeout = std::chrono::milliseconds(50);
    Start(2, settings);
    const auto alice = SignIn("alice");
    HttpTransport transport(Address());
    for (int call = 0; call < 3; ++call)
    {
        EXPECT_EQ(transport.Send(Operation::GetAccountInfo, json::object(),
                                 alice.ticket)["AccountInfo"]["PlayFabId"],
                  alice.playFabId)
            << "call " << call;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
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
    // Each ofstream is a temporary that closes at the end of its statement, so both files are
    // complete before FromFile reads the catalog.
    std::ofstream(folder / "titles.json")
        << R"({"Titles": [{"TitleId": "A1B2", "CloudScript": "slow.lua"}]})";
    BackendSettings settings;
    settings.titles = TitleCatalog::FromFile(folder / "titles.json");
    // The loop runs 20 million rounds, so the budget is raised to a billion instructions to let
    // the script finish.
    settings.scriptLimits.instructionBudget = 1'000'000'000;
    // Opens the same database again with fresh settings, so the fixture's clock and verifier do
    // not apply in this test.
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
    // Waits until the script's first write is visible, which proves that the request is being
    // worked on. Stopping earlier could reach the server before the call does, and then nothing
    // would be in flight.
    while (!Call(Operation::GetUserReadOnlyData, json::object(), alice.ticket)["Data"].contains("started"))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Arrives while the script is still counting. The expectation inside slowCall then shows that
    // the answer was delivered in spite of the stop.
    server->Stop();
    serving.join();
    slowCall.join();
    server.reset();
}

// Hundreds of connections that are idle, or send one byte at a time and never finish, hold no
// thread: honest clients are served meanwhile, and each slow one is cut off at its deadline.
TEST_F(HttpServerTest, IdleAndSlowConnectionsDoNotDenyTheService)
{
    HttpServerSettings settings;
    settings.requestDeadline = std::chrono::milliseconds(1'500);
    settings.maxConnectionsPerAddress = 0;
    Start(2, settings);
    std::vector<std::unique_ptr<RawConnection>> idle, slow;
    for (int i = 0; i < 200; ++i)
    {
        idle.push_back(std::make_unique<RawConnection>(port));
        slow.push_back(std::make_unique<RawConnection>(port));
        ASSERT_TRUE(slow.back()->Send("P"));
    }
    for (int round = 0; round < 3; ++round)
    {
        for (auto& connection : slow)
            connection->Send("O");
        RawConnection honest(port);
        ASSERT_TRUE(honest.Send(Post("/Client/LoginWithCustomID", signIn)));
        EXPECT_EQ(honest.Read().status, 200) << "round " << round;
    }
    // Past the deadline for the whole head, a slow connection is closed however it trickles.
    std::this_thread::sleep_for(settings.requestDeadline);
    EXPECT_TRUE(slow.front()->ClosedByServer());
}

TEST_F(HttpServerTest, OneAddressCannotTakeMoreThanItsShareOfConnections)
{
    HttpServerSettings settings;
    settings.maxConnectionsPerAddress = 4;
    Start(2, settings);
    std::vector<std::unique_ptr<RawConnection>> greedy;
    for (int i = 0; i < 4; ++i)
        greedy.push_back(std::make_unique<RawConnection>(port, "127.0.0.3"));
    // The server has taken the four when the last answers.
    ASSERT_TRUE(greedy.back()->Send(Post("/Client/LoginWithCustomID", signIn)));
    EXPECT_EQ(greedy.back()->Read().status, 200);
    RawConnection fifth(port, "127.0.0.3");
    EXPECT_TRUE(fifth.ClosedByServer());
    RawConnection other(port, "127.0.0.4");
    ASSERT_TRUE(other.Send(Post("/Client/LoginWithCustomID", signIn)));
    EXPECT_EQ(other.Read().status, 200);
    greedy.clear();
    // Closed connections give their places back.
    for (int attempt = 0;; ++attempt)
    {
        RawConnection again(port, "127.0.0.3");
        again.Send(Post("/Client/LoginWithCustomID", signIn));
        if (again.Read().status == 200)
            break;
        ASSERT_LT(attempt, 100);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Every limit holds whatever the transfer coding, and is answered as soon as it is passed, while
// the rest of the request has not been sent.
TEST_F(HttpServerTest, LimitsAreAnsweredAsSoonAsPassedForEveryTransferCoding)
{
    Start(2);
    const std::string chunkedHead =
        "POST /Client/LoginWithCustomID HTTP/1.1\r\nHost: test\r\nTransfer-Encoding: chunked\r\n\r\n";
    std::string manyLines;
    for (int i = 0; i < 1'000; ++i)
        manyLines += "X-" + std::to_string(i) + ": a\r\n";
    struct Case
    {
        const char* what;
        std::string bytes;
        int status;
    };
    const std::vector<Case> cases = {
        // One chunk announced as 16 MiB, of which 100 KiB are sent.
        {"a large chunk", chunkedHead + "1000000\r\n" + std::string(100 * 1024, 'a'), 413},
        // Small chunks adding up past the limit.
        {"many chunks",
         chunkedHead +
             []
             {
                 std::string chunks;
                 for (int i = 0; i < 80; ++i)
                     chunks += "400\r\n" + std::string(1024, 'b') + "\r\n";
                 return chunks;
             }(),
         413},
        {"a declared length",
         "POST /Client/LoginWithCustomID HTTP/1.1\r\nHost: t\r\nContent-Length: 10000000\r\n\r\n{", 413},
        {"many header lines", "POST /Client/LoginWithCustomID HTTP/1.1\r\nHost: t\r\n" + manyLines, 431},
        {"a long header", "POST /Client/LoginWithCustomID HTTP/1.1\r\nX-Long: " + std::string(20'000, 'l'),
         431},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.what);
        RawConnection connection(port);
        connection.Send(testCase.bytes);
        const auto answer = connection.Read();
        EXPECT_EQ(answer.status, testCase.status);
        if (answer.status != 0)
        {
            EXPECT_EQ(json::parse(answer.body)["code"], testCase.status);
        }
    }
    // A chunked body within the limit is served.
    RawConnection chunked(port);
    chunked.Send(chunkedHead +
                 []
                 {
                     std::ostringstream hex;
                     hex << std::hex << signIn.size();
                     return hex.str();
                 }() +
                 "\r\n" + signIn + "\r\n0\r\n\r\n");
    EXPECT_EQ(chunked.Read().status, 200);
}

// Requests sent back to back on one connection are all answered, in order.
TEST_F(HttpServerTest, PipelinedRequestsAreAnsweredInOrder)
{
    Start(2);
    RawConnection connection(port);
    connection.Send(Post("/Client/NoSuchThing", "{}") + Post("/Client/LoginWithCustomID", signIn) +
                    Post("/Client/GetAccountInfo", "{}"));
    EXPECT_EQ(connection.Read().status, 404);
    const auto signedIn = connection.Read();
    EXPECT_EQ(signedIn.status, 200);
    EXPECT_EQ(connection.Read().status, 401);
    // And the connection is still good for more.
    const auto ticket = json::parse(signedIn.body)["data"]["SessionTicket"].get<std::string>();
    connection.Send(Post("/Client/GetAccountInfo", "{}",
                         std::string(HttpProtocol::ticketHeader) + ": " + ticket + "\r\n"));
    const auto info = connection.Read();
    EXPECT_EQ(info.status, 200);
    // Byte for byte the envelope clients have always read.
    EXPECT_EQ(info.body,
              json({{"code", 200}, {"status", "OK"}, {"data", json::parse(info.body)["data"]}}).dump());
}

// Every player's games all count, however many play at once.
TEST_F(HttpServerTest, OneHundredConcurrentClientsLoseNoUpdate)
{
    constexpr int clients = 100;
    constexpr int gamesEach = 4;
    // One server thread per client, so that the players can be served at the same time.
    Start(clients);
    std::vector<std::thread> players;
    std::atomic<int> failures{0};
    // The lambda takes i by value, because the loop changes it while the threads are already
    // running.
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
                        // A failing script is reported inside a normal answer, not as an
                        // exception, so both ways have to be counted.
                        if (result.contains("Error"))
                            ++failures;
                    }
                }
                catch (const std::exception& error)
                {
                    // An exception that left the thread function would terminate the whole test
                    // program.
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
    // The games 0 to 3 send gameWin as 0, 1, 0, 1, so a player ends with two wins, which is
    // gamesEach / 2.
    const auto wins =
        Call(Operation::GetLeaderboard, {{"StatisticName", "wins"}, {"MaxResultsCount", 100}}, reader.ticket);
    for (const auto& row : wins["Leaderboard"])
        EXPECT_EQ(row["StatValue"], gamesEach / 2);
}

} // namespace
} // namespace Tessik::Backend
