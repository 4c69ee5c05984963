// Play on the local network: addresses as players type them, the beacon's codec against junk, the
// bounded list of hosted games, and a hosted room service on loopback that its beacon announces.
#include "TestPlayer.h"
#include "services/rooms/client/TcpTransport.h"
#include "services/rooms/lan/BeaconSocket.h"
#include "services/rooms/lan/HostPort.h"
#include "services/rooms/lan/HostedGames.h"
#include "services/rooms/lan/LanHost.h"

#include <gtest/gtest.h>
#include <thread>

namespace Tessik::Rooms::Testing
{
namespace
{

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(HostPortTest, ParsesWhatAPlayerTypesAndRefusesTheRest)
{
    struct Case
    {
        const char* text;
        std::optional<HostPort> expected;
    };
    const Case cases[] = {
        {"192.168.1.5:5056", HostPort{"192.168.1.5", 5056}},
        {"  192.168.1.5  ", HostPort{"192.168.1.5", 5000}}, // the default port
        {"host.lan", HostPort{"host.lan", 5000}},
        {"[::1]:7000", HostPort{"::1", 7000}},
        {"[::1]", HostPort{"::1", 5000}},
        {"fe80::1", HostPort{"fe80::1", 5000}},
        {"", std::nullopt},
        {"192.168.1.5:", std::nullopt},
        {"192.168.1.5:0", std::nullopt},
        {"192.168.1.5:65536", std::nullopt},
        {"192.168.1.5:50x", std::nullopt},
        {":5056", std::nullopt},
        {"two words:5056", std::nullopt},
        {"[::1]x:5056", std::nullopt},
    };
    for (const Case& test : cases)
    {
        const auto parsed = HostPort::Parse(test.text, 5000);
        // Fatal, so that below both optionals are known to hold a value whenever the parsed one
        // does.
        ASSERT_EQ(parsed.has_value(), test.expected.has_value()) << test.text;
        if (parsed)
        {
            EXPECT_EQ(parsed->host, test.expected->host) << test.text;
            EXPECT_EQ(parsed->port, test.expected->port) << test.text;
        }
    }
    // With no default given, a missing port makes the whole text invalid.
    EXPECT_FALSE(HostPort::Parse("192.168.1.5")) << "no default port";
    // Port 0 is refused for joining but allowed for listening, where the system then picks the
    // number.
    EXPECT_EQ(HostPort::ParseListen("127.0.0.1:0")->port, 0) << "any free port";
    EXPECT_FALSE(HostPort::ParseListen("host.lan:5056")) << "listening needs a numeric address";
    // The brackets come back for an IPv6 host, or its colons would run into the port's.
    EXPECT_EQ((HostPort{"::1", 7000}.ToString()), "[::1]:7000");
}

// The fields are port, app id, game version and host name. The offsets in the junk cases below
// rest on "Alice" being the last field and 5 bytes long.
BeaconMessage SomeBeacon()
{
    return {5056, "tessik", "1.2.0", "Alice"};
}

TEST(BeaconTest, ABeaconRoundTripsAndEveryOtherDatagramIsRefused)
{
    const std::vector<std::uint8_t> good = SomeBeacon().Encode();
    const auto decoded = BeaconMessage::Decode(good);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->port, 5056);
    EXPECT_EQ(decoded->appId, "tessik");
    EXPECT_EQ(decoded->gameVersion, "1.2.0");
    EXPECT_EQ(decoded->hostName, "Alice");
    // App id and version may be empty; only the host name may not, as the "no host name" case
    // shows.
    EXPECT_TRUE(BeaconMessage::Decode(BeaconMessage{1, "", "", "Ωmega 玩家"}.Encode())) << "UTF-8 names";

    // Works on a copy of the good beacon, so each case is wrong in one respect and its refusal can
    // be put down to that.
    const auto changed = [&](auto _change)
    {
        std::vector<std::uint8_t> bytes = good;
        _change(bytes);
        return bytes;
    };
    // The host name is last: its u16 length just before its text, the last 5 bytes.
    const std::size_t nameText = good.size() - 5;
    // The bytes touched are the magic at 0 to 3, the version at 4, the port at 5 and 6, and at
    // nameText - 1 the low byte of the host name's length. Length 6 claims one byte more than the
    // 5 that remain; 65 is one over the cap. 0xC0 0xAF is a two-byte form of '/', which UTF-8
    // allows only as one byte, and 0xED 0xA0 0x80 would be the surrogate U+D800.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> junk = {
        {"empty", {}},
        {"magic alone", {'T', 'S', 'K', 'B'}},
        {"another magic", changed([](auto& _b) { _b[0] = 'X'; })},
        {"another version", changed([](auto& _b) { _b[4] = 2; })},
        {"port 0", changed([](auto& _b) { _b[5] = _b[6] = 0; })},
        {"cut short", changed([](auto& _b) { _b.pop_back(); })},
        {"a byte left over", changed([](auto& _b) { _b.push_back('x'); })},
        {"a length past the end", changed([&](auto& _b) { _b[nameText - 1] = 6; })},
        {"a length past its cap", changed([&](auto& _b) { _b[nameText - 1] = 65; })},
        {"a control character", changed([&](auto& _b) { _b[nameText] = '\n'; })},
        {"a stray continuation byte", changed([&](auto& _b) { _b[nameText] = 0x80; })},
        {"an overlong form", changed([&](auto& _b) { _b[nameText] = 0xC0, _b[nameText + 1] = 0xAF; })},
        {"a surrogate",
         changed([&](auto& _b) { _b[nameText] = 0xED, _b[nameText + 1] = 0xA0, _b[nameText + 2] = 0x80; })},
        {"no host name", changed([&](auto& _b) { _b[nameText - 1] = 0, _b.resize(nameText); })},
        {"oversized", std::vector<std::uint8_t>(BeaconMessage::MaxSize + 1, 'T')},
    };
    for (const auto& [what, bytes] : junk)
        EXPECT_FALSE(BeaconMessage::Decode(bytes)) << what;
    // Encode holds to the limits Decode checks: a name of 65 bytes or of none throws instead of
    // producing a datagram that listeners would refuse.
    EXPECT_THROW((BeaconMessage{5056, "tessik", "1.2.0", std::string(65, 'a')}.Encode()),
                 std::invalid_argument);
    EXPECT_THROW((BeaconMessage{5056, "tessik", "1.2.0", ""}.Encode()), std::invalid_argument);
}

TEST(HostedGamesTest, ListsOnlyThisGamesHostsBoundedAndForgetsTheSilentOnes)
{
    HostedGames games;
    games.Match("tessik", "1.2.0");
    const auto start = Clock::now();
    EXPECT_TRUE(games.Heard(SomeBeacon(), "192.168.1.5", start));
    EXPECT_FALSE(games.Heard({5056, "tessik", "1.1.0", "Old"}, "192.168.1.6", start)) << "another version";
    EXPECT_FALSE(games.Heard({5056, "other", "1.2.0", "Else"}, "192.168.1.7", start)) << "another game";
    ASSERT_EQ(games.Games().size(), 1u);
    // The host part is the address the datagram came from; the port is the one inside the beacon.
    EXPECT_EQ(games.Games()[0].address.ToString(), "192.168.1.5:5056");

    // Heard again: one entry, refreshed; renamed: shown anew.
    const auto revision = games.Revision();
    // True means the beacon belongs to this game, not that the entry is new. The revision stays
    // put because nothing a player sees has changed.
    EXPECT_TRUE(games.Heard(SomeBeacon(), "192.168.1.5", start + 3s));
    EXPECT_EQ(games.Revision(), revision);
    EXPECT_TRUE(games.Heard({5056, "tessik", "1.2.0", "Alice B"}, "192.168.1.5", start + 3s));
    EXPECT_NE(games.Revision(), revision);
    EXPECT_EQ(games.Games().size(), 1u);

    // A flood of made-up hosts fills the list but pushes nothing out.
    for (int i = 0; i < 100; ++i)
        games.Heard({static_cast<std::uint16_t>(6000 + i), "tessik", "1.2.0", "Flood"}, "10.0.0.1",
                    start + 3s);
    // The 100 beacons share one source but carry ports 6000 to 6099, so each counts as a separate
    // host. Once the list is full, newcomers are turned away and older entries keep their place.
    EXPECT_EQ(games.Games().size(), HostedGames::MaxGames);
    EXPECT_EQ(games.Games()[0].hostName, "Alice B");

    // The flood falls silent and goes; Alice, still heard, stays.
    games.Heard({5056, "tessik", "1.2.0", "Alice B"}, "192.168.1.5", start + 6s);
    // The flood was last heard at 3 s and Alice at 6 s. At 4 s plus Lifetime the flood has been
    // silent for Lifetime + 1 s and goes; Alice has been silent for Lifetime - 2 s and stays.
    games.Expire(start + 3s + HostedGames::Lifetime + 1s);
    ASSERT_EQ(games.Games().size(), 1u);
    EXPECT_EQ(games.Games()[0].hostName, "Alice B");
    games.Match("tessik", "1.3.0");
    EXPECT_TRUE(games.Games().empty()) << "another version's list starts empty";
}

// A UDP port nobody uses now: bound once to learn a free number.
std::uint16_t FreeUdpPort()
{
    asio::io_context io;
    // Port 0 lets the system choose. The probe closes on return, which leaves the number for the
    // listener to bind.
    asio::ip::udp::socket probe(io, {asio::ip::address_v4::loopback(), 0});
    return probe.local_endpoint().port();
}

TEST(LanHostTest, AHostedServiceIsAnnouncedOnLoopbackJoinedAndEndsTheRoomForItsPlayersWhenItGoes)
{
    const asio::ip::udp::endpoint beacon(asio::ip::address_v4::loopback(), FreeUdpPort());
    // Bound before anything is sent, so datagrams wait in its socket until the first Poll.
    BeaconListener listener(beacon);
    ServerConfig config;
    config.allowedAppIds = {"tessik"};
    auto host = std::make_unique<LanHost>(HostPort{"127.0.0.1", 0}, beacon, config);
    // Port 0 was asked for; Port() gives the number the system chose.
    ASSERT_NE(host->Port(), 0);
    ASSERT_EQ(host->Addresses().size(), 1u);
    EXPECT_EQ(host->Addresses()[0].ToString(), host->LocalAddress().ToString());

    // Junk on the beacon port is ignored beside the real beacon.
    asio::io_context io;
    asio::ip::udp::socket junk(io, asio::ip::udp::v4());
    // The magic and version are right, but the datagram ends after the first of the port's two
    // bytes.
    const std::uint8_t garbage[] = {'T', 'S', 'K', 'B', 1, 0};
    junk.send_to(asio::buffer(garbage), beacon);
    HostedGames games;
    games.Match("tessik", "1.0");
    ASSERT_TRUE(host->BeaconDue(Clock::now()));
    // The 0 is only a placeholder: the host puts in its own port, as the listed address shows
    // below.
    host->SendBeacon(Clock::now(), {0, "tessik", "1.0", "Alice"});
    EXPECT_FALSE(host->BeaconDue(Clock::now()));
    // Waits up to 200 times 5 ms, about a second, and stops at the first listed game.
    for (int i = 0; i < 200 && games.Games().empty(); ++i)
    {
        std::this_thread::sleep_for(5ms);
        listener.Poll(games, Clock::now());
    }
    ASSERT_EQ(games.Games().size(), 1u);
    EXPECT_EQ(games.Games()[0].address.ToString(), "127.0.0.1:" + std::to_string(host->Port()));
    EXPECT_EQ(games.Games()[0].hostName, "Alice");

    // The listed address is a room service: two players meet there.
    const auto address = games.Games()[0].address;
    TestPlayer alice(std::make_unique<TcpTransport>(address.host, address.port), Clock::now, "Alice");
    TestPlayer bob(std::make_unique<TcpTransport>(address.host, address.port), Clock::now, "Bob");
    // Both clients are serviced on each turn, since each step of one may need the other to move.
    // The condition is tested once more at the end, so success on the last turn still counts.
    const auto serviceUntil = [&](const std::function<bool()>& _done)
    {
        for (int i = 0; i < 1000 && !_done(); ++i)
        {
            alice.client.Service();
            bob.client.Service();
            std::this_thread::sleep_for(1ms);
        }
        return _done();
    };
    alice.client.Connect();
    bob.client.Connect();
    ASSERT_TRUE(
        serviceUntil([&] { return alice.client.IsConnectedAndReady() && bob.client.IsConnectedAndReady(); }));
    alice.client.CreateRoom("table", TwoPlayers());
    ASSERT_TRUE(serviceUntil([&] { return alice.client.InRoom(); }));
    // Sent only once Alice is in the room; before that the name might not exist yet.
    bob.client.JoinRoom("table");
    ASSERT_TRUE(serviceUntil([&] { return bob.client.InRoom(); }));

    // The hosting game quits: both hear that the service shut down.
    host.reset();
    ASSERT_TRUE(serviceUntil([&] { return bob.client.State() == ClientState::Disconnected; }));
    EXPECT_TRUE(bob.events.Saw("left room"));
    EXPECT_TRUE(bob.events.Saw("disconnected ServerShutdown"));
}

TEST(LanHostTest, AnAddressInUseIsRefusedWithTheReason)
{
    asio::io_context io;
    // Holds a loopback TCP port for the whole test, so the host's bind has to fail. The beacon's
    // port is a free one, which leaves the TCP address as the only reason.
    asio::ip::tcp::acceptor taken(io, {asio::ip::address_v4::loopback(), 0});
    const asio::ip::udp::endpoint beacon(asio::ip::address_v4::loopback(), FreeUdpPort());
    EXPECT_THROW(LanHost(HostPort{"127.0.0.1", taken.local_endpoint().port()}, beacon, {}),
                 asio::system_error);
    // A host name is refused here as in ParseListen, but by exception.
    EXPECT_THROW(LanHost(HostPort{"host.lan", 0}, beacon, {}), asio::system_error);
}

} // namespace
} // namespace Tessik::Rooms::Testing
