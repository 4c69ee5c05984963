// Two games on this machine meet through a tessik-rooms on loopback and autoplay a round: directly,
// started at the same instant, through a proxy that delays every chunk, with one of them killed
// mid-round, and with a third arriving after the start; and on the local network, one hosting the room
// service in its process and the other joining it by address or by its beacon.
#include "services/backend/client/HttpTransport.h"
#include "tests/apps/tessik/ChildProcess.h"
#include "tests/apps/tessik/DelayingProxy.h"

#include <algorithm>
#include <asio.hpp>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <sstream>

namespace Tessik::Tests
{
namespace
{

using namespace std::chrono_literals;

// Lines of the output that start with one of the prefixes, in order.
std::vector<std::string> Lines(const std::string& _output, std::initializer_list<const char*> _prefixes)
{
    std::vector<std::string> lines;
    std::istringstream in(_output);
    for (std::string line; std::getline(in, line);)
        for (const char* prefix : _prefixes)
            if (line.starts_with(prefix))
                lines.push_back(line);
    return lines;
}

// The port in the line a server prints once it listens (the first group of _line), or 0.
std::uint16_t ListeningPort(const std::string& _output, const std::regex& _line)
{
    std::smatch match;
    return std::regex_search(_output, match, _line) ? static_cast<std::uint16_t>(std::stoi(match[1].str()))
                                                    : 0;
}

// Games autoplaying from the lobby, each on its own user data folder, and what they print.
// The lines up to the first result line.
std::vector<std::string> UpToTheResult(std::vector<std::string> _lines)
{
    const auto result =
        std::ranges::find_if(_lines, [](const std::string& _line) { return _line.starts_with("result: "); });
    _lines.erase(result == _lines.end() ? result : result + 1, _lines.end());
    return _lines;
}

class AutoplayGamesTest : public ::testing::Test
{
protected:
    AutoplayGamesTest()
    {
        folder = std::filesystem::temp_directory_path() /
                 ("tessik-online-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~AutoplayGamesTest() override { std::filesystem::remove_all(folder); }

    std::unique_ptr<ChildProcess> StartGame(const std::string& _name, std::vector<std::string> _options)
    {
        const std::filesystem::path home = folder / _name;
        std::filesystem::create_directories(home);
        std::vector<std::string> arguments = {"--headless", "--autoplay", "--scene", "OnlineLobby"};
        arguments.insert(arguments.end(), _options.begin(), _options.end());
        return std::make_unique<ChildProcess>(TESSIK_BINARY, arguments, (folder / (_name + ".out")).string(),
                                              std::vector<std::string>{"HOME=" + home.string()});
    }

    // Both play to the end and report the same round.
    static void ExpectTheSameRound(ChildProcess& _first, ChildProcess& _second)
    {
        EXPECT_EQ(_first.Wait(180s), 0) << _first.Output();
        EXPECT_EQ(_second.Wait(60s), 0) << _second.Output();
        const auto first = UpToTheResult(Lines(_first.Output(), {"scene: Online", "move ", "result: "}));
        const auto second = Lines(_second.Output(), {"scene: Online", "move ", "result: "});
        ASSERT_GE(first.size(), 4u) << _first.Output();
        EXPECT_EQ(first.front(), "scene: OnlineLobby");
        EXPECT_EQ(first[1], "scene: Online3x3");
        EXPECT_TRUE(first.back().starts_with("result: ")) << _first.Output();
        // The one that ends last may see the other quit, and load its lobby, after the result.
        EXPECT_EQ(first, UpToTheResult(second)) << _second.Output();
    }

    std::filesystem::path folder;
};

class OnlineAutoplayTest : public AutoplayGamesTest
{
protected:
    OnlineAutoplayTest()
    {
        rooms = std::make_unique<ChildProcess>(TESSIK_ROOMS_BINARY,
                                               std::vector<std::string>{"--port", "0", "--host", "127.0.0.1"},
                                               (folder / "rooms.out").string());
        EXPECT_TRUE(rooms->WaitForLine("tessik-rooms: listening on 127.0.0.1:", 10s)) << rooms->Output();
        roomsPort = ListeningPort(rooms->Output(), std::regex("listening on 127\\.0\\.0\\.1:([0-9]+)"));
    }

    // A player's game against the room service at _port; _options go to the game as well.
    std::unique_ptr<ChildProcess> StartPlayer(const std::string& _name, std::uint16_t _port,
                                              std::vector<std::string> _options = {})
    {
        _options.insert(_options.begin(), {"--rooms", "127.0.0.1:" + std::to_string(_port)});
        return StartGame(_name, _options);
    }

    // The first creates the room the second then joins, so the first is the master.
    std::pair<std::unique_ptr<ChildProcess>, std::unique_ptr<ChildProcess>>
    StartPair(std::uint16_t _port, const std::vector<std::string>& _options = {})
    {
        auto first = StartPlayer("first", _port, _options);
        EXPECT_TRUE(first->WaitForLine("Room [", 30s)) << first->Output();
        return {std::move(first), StartPlayer("second", _port, _options)};
    }

    std::unique_ptr<ChildProcess> rooms;
    std::uint16_t roomsPort = 0;
};

TEST_F(OnlineAutoplayTest, TwoGamesMeetAndPlayTheSameRound)
{
    ASSERT_NE(roomsPort, 0);
    auto [first, second] = StartPair(roomsPort);
    ExpectTheSameRound(*first, *second);
}

TEST_F(OnlineAutoplayTest, EachGameRecordsItsOwnPlayersResultAtTheBackend)
{
    ASSERT_NE(roomsPort, 0);
    ChildProcess backend(TESSIK_BACKEND_BINARY,
                         {"--port", "0", "--db", "sqlite:" + (folder / "backend.sqlite").string()},
                         (folder / "backend.out").string());
    ASSERT_TRUE(backend.WaitForLine("tessik-backend: serving on http://127.0.0.1:", 10s)) << backend.Output();
    const std::string address =
        "http://127.0.0.1:" +
        std::to_string(
            ListeningPort(backend.Output(), std::regex("serving on http://127\\.0\\.0\\.1:([0-9]+)")));
    auto [first, second] = StartPair(roomsPort, {"--backend", address});
    ExpectTheSameRound(*first, *second);
    const std::string result = Lines(first->Output(), {"result: "}).at(0);

    // Read as a third player of the title the games sign in to (a debug build uses the development one).
#ifdef NDEBUG
    const char* title = "7A51";
#else
    const char* title = "D3E5";
#endif
    using ::Tessik::Backend::Operation;
    ::Tessik::Backend::HttpTransport observer(address);
    const std::string ticket = observer.Send(
        Operation::LoginWithCustomID, {{"TitleId", title}, {"CustomId", "observer"}, {"CreateAccount", true}},
        "")["SessionTicket"];
    const auto ranking = [&](const char* _statistic)
    {
        return observer.Send(Operation::GetLeaderboard,
                             {{"StatisticName", _statistic}, {"StartPosition", 0}, {"MaxResultsCount", 10}},
                             ticket)["Leaderboard"];
    };
    // A round the move cap stopped never ended, so nothing was recorded.
    const bool ended = result.find("nobody won") == std::string::npos;
    const auto played = ranking("gamesPlayed");
    ASSERT_EQ(played.size(), ended ? 2u : 0u) << result << "\n" << played.dump();
    for (const auto& row : played)
        EXPECT_EQ(row["StatValue"], 1) << played.dump();
    int wins = 0;
    for (const auto& row : ranking("wins"))
        wins += row["StatValue"].get<int>();
    EXPECT_EQ(wins, result.find(" wins") != std::string::npos ? 1 : 0) << result;
}

TEST_F(OnlineAutoplayTest, TwoGamesStartedAtTheSameInstantMeetToo)
{
    ASSERT_NE(roomsPort, 0);
    // Both may find no room and make one each; the one alone looks again and joins the other's.
    auto first = StartPlayer("first", roomsPort);
    auto second = StartPlayer("second", roomsPort);
    ExpectTheSameRound(*first, *second);
}

TEST_F(OnlineAutoplayTest, TheSameRoundThroughADelayOf80PlusMinus40MillisecondsEachWay)
{
    ASSERT_NE(roomsPort, 0);
    DelayingProxy proxy(roomsPort);
    auto [first, second] = StartPair(proxy.Port());
    ExpectTheSameRound(*first, *second);
}

TEST_F(OnlineAutoplayTest, APlayerKilledMidRoundSendsTheOtherBackToTheLobby)
{
    ASSERT_NE(roomsPort, 0);
    auto [first, second] = StartPair(roomsPort);
    ASSERT_TRUE(first->WaitForLine("move 1:", 60s)) << first->Output();
    second->Kill(SIGKILL);
    const auto killed = std::chrono::steady_clock::now();
    // Back in the lobby within the service's time-out (10 s) and the notice's 3 s.
    const auto backInLobby = [&] { return Lines(first->Output(), {"scene: OnlineLobby"}).size() >= 2; };
    while (!backInLobby() && std::chrono::steady_clock::now() - killed < 15s)
        std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(backInLobby()) << first->Output();
    EXPECT_TRUE(Lines(first->Output(), {"result: "}).empty()) << first->Output();
}

TEST_F(OnlineAutoplayTest, AThirdPlayerArrivingAfterTheStartGetsARoomOfItsOwn)
{
    ASSERT_NE(roomsPort, 0);
    auto [first, second] = StartPair(roomsPort);
    ASSERT_TRUE(first->WaitForLine("scene: Online3x3", 60s)) << first->Output();
    ASSERT_TRUE(second->WaitForLine("scene: Online3x3", 60s)) << second->Output();
    auto third = StartPlayer("third", roomsPort);
    EXPECT_TRUE(third->WaitForLine("warning: Failed to Join Random Room. Error Code: 4", 30s))
        << third->Output();
    EXPECT_TRUE(third->WaitForLine("Room [", 30s)) << third->Output();
    EXPECT_NE(third->Output().find("] Created"), std::string::npos) << third->Output();
    ExpectTheSameRound(*first, *second);
    EXPECT_TRUE(Lines(third->Output(), {"scene: Online3x3"}).empty()) << third->Output();
}

// Two games on the local network without a room service: one hosts it in its process, the other
// joins by address or by the beacon. Everything stays on loopback: the host listens there and the
// beacon goes to a loopback port.
class LanAutoplayTest : public AutoplayGamesTest
{
protected:
    LanAutoplayTest()
    {
        asio::io_context io;
        // A room service nobody runs (its connection is refused at once) and a free beacon port.
        asio::ip::tcp::acceptor closed(io, {asio::ip::address_v4::loopback(), 0});
        noRoomService = "127.0.0.1:" + std::to_string(closed.local_endpoint().port());
        asio::ip::udp::socket beacon(io, {asio::ip::address_v4::loopback(), 0});
        beaconAddress = "127.0.0.1:" + std::to_string(beacon.local_endpoint().port());
    }

    std::unique_ptr<ChildProcess> StartLanGame(const std::string& _name, const std::string& _lan)
    {
        return StartGame(_name, {"--rooms", noRoomService, "--lan", _lan, "--lan-listen", "127.0.0.1:0",
                                 "--lan-beacon", beaconAddress});
    }

    // The host, once it says where it listens.
    std::unique_ptr<ChildProcess> StartHost()
    {
        auto host = StartLanGame("host", "host");
        EXPECT_TRUE(host->WaitForLine("lan: hosting on 127.0.0.1:", 30s)) << host->Output();
        static const std::regex hosting("lan: hosting on (127\\.0\\.0\\.1:[0-9]+)");
        std::smatch match;
        const std::string output = host->Output();
        hostAddress = std::regex_search(output, match, hosting) ? match[1].str() : "";
        return host;
    }

    std::string noRoomService;
    std::string beaconAddress;
    std::string hostAddress;
};

TEST_F(LanAutoplayTest, AGameHostedHereIsJoinedByAddressAndTheyPlayARound)
{
    auto host = StartHost();
    ASSERT_FALSE(hostAddress.empty()) << host->Output();
    auto guest = StartLanGame("guest", hostAddress);
    ExpectTheSameRound(*host, *guest);
}

TEST_F(LanAutoplayTest, AGameHostedHereIsJoinedThroughItsBeaconAndTheyPlayARound)
{
    auto host = StartHost();
    ASSERT_FALSE(hostAddress.empty()) << host->Output();
    auto guest = StartLanGame("guest", "found");
    EXPECT_TRUE(guest->WaitForLine("lan: joining ", 30s)) << guest->Output();
    EXPECT_NE(guest->Output().find(" at " + hostAddress), std::string::npos) << guest->Output();
    ExpectTheSameRound(*host, *guest);
}

TEST_F(LanAutoplayTest, AHostThatQuitsMidRoundEndsTheRoomAndTheOtherIsBackInTheLobby)
{
    auto host = StartHost();
    ASSERT_FALSE(hostAddress.empty()) << host->Output();
    auto guest = StartLanGame("guest", hostAddress);
    ASSERT_TRUE(guest->WaitForLine("move 1:", 60s)) << guest->Output();
    host->Kill(SIGTERM);
    EXPECT_EQ(host->Wait(10s), 0) << host->Output();
    // The disconnect notice for its 3 s, then the lobby, where the service is gone for good.
    EXPECT_EQ(guest->Wait(15s), 1) << guest->Output();
    EXPECT_EQ(Lines(guest->Output(), {"scene: OnlineLobby"}).size(), 2u) << guest->Output();
    EXPECT_TRUE(Lines(guest->Output(), {"result: "}).empty()) << guest->Output();
    EXPECT_NE(guest->Output().find("online autoplay stopped: the room service shut down"), std::string::npos)
        << guest->Output();
}

} // namespace
} // namespace Tessik::Tests
