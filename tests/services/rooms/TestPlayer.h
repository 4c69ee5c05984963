#pragma once

#include "RecordingListener.h"

#include <memory>

namespace Tessik::Rooms::Testing
{

// A client and the record of everything it was told.
struct TestPlayer
{
    TestPlayer(std::unique_ptr<Transport> _transport, RoomClient::Clock _clock, const std::string& _nickname,
               const std::string& _gameVersion = "1.0")
        : client(std::move(_transport), std::move(_clock))
    {
        client.AppId("tessik");
        client.GameVersion(_gameVersion);
        client.NickName(_nickname);
        // Events is declared after client, so it exists only once the constructor body runs.
        client.AddListener(events);
    }

    RoomClient client;
    RecordingListener events;
};

// Both times are in milliseconds: TwoPlayers(5000) sets playerTtlMs to 5000 and leaves
// emptyRoomTtlMs at 0.
inline RoomOptions TwoPlayers(std::uint32_t _playerTtlMs = 0, std::uint32_t _emptyRoomTtlMs = 0)
{
    RoomOptions options;
    options.maxPlayers = 2;
    options.playerTtlMs = _playerTtlMs;
    options.emptyRoomTtlMs = _emptyRoomTtlMs;
    return options;
}

} // namespace Tessik::Rooms::Testing
