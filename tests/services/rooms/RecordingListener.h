/*
 * Declares a listener that a test can hand to a room client to collect its notifications as text,
 * and the function that renders a call's arguments. Each callback adds one line to a shared list,
 * which tests compare, search or empty between steps.
 */
#pragma once

#include "services/rooms/client/RoomClient.h"

#include <string>
#include <vector>

namespace Tessik::Rooms::Testing
{

// Writes every notification as a short line, so a test states the expected sequence in plain text.
class RecordingListener final : public RoomListener
{
public:
    // Lines stand in order of arrival, so comparing the whole vector also checks order and
    // repeats.
    std::vector<std::string> events;

    bool Saw(const std::string& _event) const;
    // Remote calls only, as "method(args) from sender", in delivery order.
    std::vector<std::string> Calls() const;
    // Called after the setup of a test, so that later comparisons see the tested step alone.
    void Clear() { events.clear(); }

    void OnConnected() override { events.push_back("connected"); }
    void OnConnectedToMaster() override { events.push_back("connected to master"); }
    void OnDisconnected(DisconnectCause _cause) override;
    void OnCreatedRoom() override { events.push_back("created"); }
    void OnCreateRoomFailed(ReturnCode _code, const std::string&) override;
    void OnJoinedRoom() override { events.push_back("joined"); }
    void OnJoinRoomFailed(ReturnCode _code, const std::string&) override;
    void OnJoinRandomFailed(ReturnCode _code, const std::string&) override;
    void OnLeftRoom() override { events.push_back("left room"); }
    void OnOperationFailed(MessageType, ReturnCode _code, const std::string&) override;
    void OnPlayerEnteredRoom(const Player& _player) override;
    void OnPlayerLeftRoom(const Player& _player) override;
    void OnMasterClientSwitched(const Player& _player) override;
    void OnRoomFlagsChanged() override { events.push_back("flags changed"); }
    void OnInstantiated(const Instantiated& _object) override;
    void OnViewsDestroyed(std::int32_t _owner) override;
    void OnRemoteCall(const RemoteCallEvent& _call) override;
};

// Gives the type and value as text, for example "i16:-300".
std::string Describe(const Argument& _argument);

} // namespace Tessik::Rooms::Testing
