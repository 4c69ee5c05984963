/*
 * Turns each room notification into one line of text appended to events, and offers two ways to
 * search those lines. The tests compare whole lines, so the wording, spacing and number format
 * here are part of what they expect. Remote calls go through Describe, which writes every argument
 * with its type.
 */
#include "RecordingListener.h"

#include <algorithm>
#include <fmt/format.h>

namespace Tessik::Rooms::Testing
{

// Compares the whole line, wherever it stands: "left 2 Bo" is not found in "left 2 Bo inactive".
bool RecordingListener::Saw(const std::string& _event) const
{
    return std::find(events.begin(), events.end(), _event) != events.end();
}

std::vector<std::string> RecordingListener::Calls() const
{
    std::vector<std::string> calls;
    std::copy_if(events.begin(), events.end(), std::back_inserter(calls),
                 [](const std::string& e) { return e.starts_with("call "); });
    return calls;
}

void RecordingListener::OnDisconnected(DisconnectCause _cause)
{
    events.push_back(fmt::format("disconnected {}", ToString(_cause)));
}

void RecordingListener::OnCreateRoomFailed(ReturnCode _code, const std::string&)
{
    // The message text is dropped, so tests depend on the code and not on its wording.
    events.push_back(fmt::format("create failed {}", ToString(_code)));
}

void RecordingListener::OnJoinRoomFailed(ReturnCode _code, const std::string&)
{
    events.push_back(fmt::format("join failed {}", ToString(_code)));
}

void RecordingListener::OnJoinRandomFailed(ReturnCode _code, const std::string&)
{
    events.push_back(fmt::format("random failed {}", ToString(_code)));
}

void RecordingListener::OnOperationFailed(MessageType, ReturnCode _code, const std::string&)
{
    // The refused operation's type is dropped too, so a test has to know which request it sent.
    events.push_back(fmt::format("refused {}", ToString(_code)));
}

void RecordingListener::OnPlayerEnteredRoom(const Player& _player)
{
    events.push_back(fmt::format("entered {} {}", _player.actorNumber, _player.nickName));
}

void RecordingListener::OnPlayerLeftRoom(const Player& _player)
{
    // A player who keeps a place is reported with the suffix, and once more without it when the
    // place expires.
    events.push_back(fmt::format("left {} {}{}", _player.actorNumber, _player.nickName,
                                 _player.isInactive ? " inactive" : ""));
}

void RecordingListener::OnMasterClientSwitched(const Player& _player)
{
    events.push_back(fmt::format("master {}", _player.actorNumber));
}

void RecordingListener::OnInstantiated(const Instantiated& _object)
{
    events.push_back(fmt::format("instantiated {} {} by {}", _object.prefab, _object.viewId, _object.owner));
}

void RecordingListener::OnViewsDestroyed(std::int32_t _owner)
{
    // An owner of 0 is what arrives when the master destroys everything in the room.
    events.push_back(fmt::format("destroyed {}", _owner));
}

void RecordingListener::OnRemoteCall(const RemoteCallEvent& _call)
{
    std::string arguments;
    for (const Argument& argument : _call.arguments)
    {
        // The comma depends on the text so far being empty, which works because Describe puts a
        // type tag even before an empty value. Two arguments give "u8:7,i16:-300".
        arguments += (arguments.empty() ? "" : ",") + Describe(argument);
    }
    events.push_back(
        fmt::format("call {}({}) on {} from {}", _call.method, arguments, _call.viewId, _call.sender));
}

std::string Describe(const Argument& _argument)
{
    // The tag keeps equal numbers of different types apart, such as "u8:1" and "i32:1". The last
    // branch takes whatever is not listed above it, so a new argument type needs its own branch or
    // it would be labelled as a string.
    return std::visit(
        [](const auto& _value) -> std::string
        {
            using T = std::decay_t<decltype(_value)>;
            if constexpr (std::is_same_v<T, std::uint8_t>)
                return fmt::format("u8:{}", _value);
            else if constexpr (std::is_same_v<T, std::int16_t>)
                return fmt::format("i16:{}", _value);
            else if constexpr (std::is_same_v<T, std::int32_t>)
                return fmt::format("i32:{}", _value);
            else if constexpr (std::is_same_v<T, float>)
                return fmt::format("f:{}", _value);
            else if constexpr (std::is_same_v<T, Vector3>)
                return fmt::format("v:{}/{}/{}", _value.x, _value.y, _value.z);
            else
                return fmt::format("s:{}", _value);
        },
        _argument);
}

} // namespace Tessik::Rooms::Testing
