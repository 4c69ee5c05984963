// Two games on this machine meet through a tessik-rooms on loopback and autoplay a round: directly,
// through a proxy that delays every chunk, with one of them killed mid-round, and with a third arriving
// after the start.
#include "tests/apps/tessik/ChildProcess.h"
#include "tests/apps/tessik/DelayingProxy.h"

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

class OnlineAutoplayTest : public ::testing::Test
{
protected:
    OnlineAutoplayTest()
    {
        folder = std::filesystem::temp_directory_path() /
                 ("tessik-online-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        rooms = std::make_unique<ChildProcess>(TESSIK_ROOMS_BINARY,
                                               std::vector<std::string>{"--port", "0", "--host", "127.0.0.1"},
                                               (folder / "rooms.out").string());
        EXPECT_TRUE(rooms->WaitForLine("tessik-rooms: listening on 127.0.0.1:", 10s)) << rooms->Output();
        const std::smatch found = [&]
        {
            static const std::regex listening("listening on 127\\.0\\.0\\.1:([0-9]+)");
            std::smatch match;
            static std::string output;
            output = rooms->Output();
            std::regex_search(output, match, listening);
            return match;
        }();
        roomsPort = found.size() > 1 ? static_cast<std::uint16_t>(std::stoi(found[1].str())) : 0;
    }
    ~OnlineAutoplayTest() override { std::filesystem::remove_all(folder); }

    // A player's game on its own user data folder, autoplaying from the lobby.
    std::unique_ptr<ChildProcess> StartPlayer(const std::string& _name, std::uint16_t _port)
    {
        const std::filesystem::path home = folder / _name;
        std::filesystem::create_directories(home);
        return std::make_unique<ChildProcess>(
            TESSIK_BINARY,
            std::vector<std::string>{"--headless", "--autoplay", "--scene", "OnlineLobby", "--rooms",
                                     "127.0.0.1:" + std::to_string(_port)},
            (folder / (_name + ".out")).string(), std::vector<std::string>{"HOME=" + home.string()});
    }

    // The first creates the room the second then joins, so the first is the master.
    std::pair<std::unique_ptr<ChildProcess>, std::unique_ptr<ChildProcess>> StartPair(std::uint16_t _port)
    {
        auto first = StartPlayer("first", _port);
        EXPECT_TRUE(first->WaitForLine("Room [", 30s)) << first->Output();
        return {std::move(first), StartPlayer("second", _port)};
    }

    // Both play to the end and report the same round.
    void ExpectTheSameRound(ChildProcess& _first, ChildProcess& _second)
    {
        EXPECT_EQ(_first.Wait(180s), 0) << _first.Output();
        EXPECT_EQ(_second.Wait(60s), 0) << _second.Output();
        const auto first = Lines(_first.Output(), {"scene: Online", "move ", "result: "});
        const auto second = Lines(_second.Output(), {"scene: Online", "move ", "result: "});
        ASSERT_GE(first.size(), 4u) << _first.Output();
        EXPECT_EQ(first.front(), "scene: OnlineLobby");
        EXPECT_EQ(first[1], "scene: Online3x3");
        EXPECT_TRUE(first.back().starts_with("result: ")) << _first.Output();
        EXPECT_EQ(first, second) << _second.Output();
    }

    std::filesystem::path folder;
    std::unique_ptr<ChildProcess> rooms;
    std::uint16_t roomsPort = 0;
};

TEST_F(OnlineAutoplayTest, TwoGamesMeetAndPlayTheSameRound)
{
    ASSERT_NE(roomsPort, 0);
    auto [first, second] = StartPair(roomsPort);
    ExpectTheSameRound(*first, *second);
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

} // namespace
} // namespace Tessik::Tests
