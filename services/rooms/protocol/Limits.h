#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace Tessik::Rooms::Limits
{

// Raised whenever a message changes shape; a server refuses every other version.
inline constexpr std::uint16_t ProtocolVersion = 2;

// A frame whose payload is longer than this closes the connection that sent it.
inline constexpr std::size_t MaxFramePayload = 64 * 1024;
// Relayed calls grow by the stamped sender, so the client's call must leave room for it.
inline constexpr std::size_t MaxCallArgumentBytes = 60 * 1024;

inline constexpr std::size_t MaxNameLength = 64; // room, scene, prefab, method, app id, version
inline constexpr std::size_t MaxNicknameLength = 64;
inline constexpr std::size_t MaxArguments = 32;
inline constexpr std::size_t MaxMessageTextLength = 256; // failure and closing texts

inline constexpr std::uint8_t MaxPlayersPerRoom = 16;
// View ids are actor * ViewsPerActor + n with n in 1..ViewsPerActor-1; ids below it are scene views.
inline constexpr std::int32_t ViewsPerActor = 1000;
inline constexpr std::size_t MaxBufferedCallsPerRoom = 1024;
inline constexpr std::size_t MaxBufferedBytesPerRoom = 1 << 20;

inline constexpr std::chrono::milliseconds MaxTimeToLive{5 * 60 * 1000};
inline constexpr std::chrono::milliseconds MinDisconnectTimeout{1000};
inline constexpr std::chrono::milliseconds MaxDisconnectTimeout{120 * 1000};
inline constexpr std::chrono::milliseconds DefaultDisconnectTimeout{10 * 1000};
// "host:port" of a node, as a redirect names it.
inline constexpr std::size_t MaxAddressLength = 255;

} // namespace Tessik::Rooms::Limits
