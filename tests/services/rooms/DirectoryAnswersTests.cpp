// The service as one node of several, against a directory whose answers the test writes: what a
// node does with each answer, and what it gives back when the player is gone by then.
#include "services/rooms/protocol/ServerMessages.h"
#include "services/rooms/server/RoomService.h"

#include <gtest/gtest.h>
#include <map>

namespace Tessik::Rooms::Testing
{
namespace
{

// Stores what the service asks for and answers nothing on its own. A test decides when, and
// whether, an answer comes by calling RoomService::Answered itself.
class ScriptedDirectory final : public DirectoryLink
{
public:
    void Submit(DirectoryRequest _request) override { requests.push_back(std::move(_request)); }
    // The sink is dropped because no answer travels through this link.
    void SetAnswerSink(AnswerSink) override {}

    std::vector<DirectoryRequest> requests;
};

class RecordingLink final : public PeerLink
{
public:
    void Send(PeerId _peer, std::span<const std::uint8_t> _frame) override
    {
        // The first 4 bytes are the frame's header; the decoder takes only the payload behind it.
        sent[_peer].push_back(DecodeServerMessage(_frame.subspan(4)));
    }
    void Close(PeerId) override {}

    std::map<PeerId, std::vector<ServerMessage>> sent;
};

class DirectoryAnswersTest : public ::testing::Test
{
protected:
    template <typename Message> void Receive(PeerId _peer, const Message& _message)
    {
        // Goes through the real encoding, then cuts off the 4-byte header, since the service is
        // handed payloads.
        ByteWriter writer;
        EncodeFrame(writer, _message);
        service.Receive(_peer, writer.Bytes().subspan(4), now);
    }

    void SayHello(PeerId _peer)
    {
        // A peer has to be connected before anything is received from it.
        service.Connect(_peer, "local", now);
        Receive(_peer, Hello{Limits::ProtocolVersion, "tessik", "1.0", "Ann", 10000});
    }

    // Answers the latest request, whatever its kind. The name and address are the same for every
    // outcome, so a test that needs others, or an older request, calls Answered directly.
    void Answer(DirectoryAnswer::Outcome _outcome, ReturnCode _code = ReturnCode::Ok)
    {
        service.Answered(DirectoryAnswer{directory.requests.back(), _outcome, _code, "hall", "10.0.0.2:5055"},
                         now);
    }

    // The peer must have been sent something already, as back() of an empty vector is undefined.
    // SayHello sees to that with the Welcome it brings.
    const ServerMessage& LastSent(PeerId _peer) { return link.sent[_peer].back(); }

    ScriptedDirectory directory;
    RecordingLink link;
    // Declared after the link and the directory it refers to, so it is built after them and
    // destroyed before them.
    RoomService service{ServerConfig{}, link, &directory};
    // Never advanced, so no time passes for the service during a test.
    RoomService::TimePoint now{};
};

TEST_F(DirectoryAnswersTest, WhatWasTakenForAPlayerWhoLeftMeanwhileIsGivenBack)
{
    using Kind = DirectoryRequest::Kind;
    using Outcome = DirectoryAnswer::Outcome;
    struct Case
    {
        Outcome outcome;
        std::size_t requestsAfter; // the request, and what gives back its result
        // Where nothing is given back, the last request is still the random join itself, hence
        // JoinRandom in those rows.
        Kind givenBack;
    };
    const Case cases[] = {
        {Outcome::JoinHere, 2, Kind::ReleaseSeat},
        {Outcome::Created, 2, Kind::RemoveRoom},
        {Outcome::Redirect, 1, Kind::JoinRandom}, // the held place comes back when its token expires
        {Outcome::Refused, 1, Kind::JoinRandom},
    };
    // The service lives through all four cases, so each one uses a new peer, 1 to 4.
    PeerId peer = 1;
    for (const Case& c : cases)
    {
        // Emptied so that the count below covers this case alone.
        directory.requests.clear();
        SayHello(peer);
        Receive(peer, JoinRandomRoom{});
        // The player leaves while the request is pending; the answer then finds nobody to tell.
        service.Disconnect(peer, now);
        Answer(c.outcome);
        ASSERT_EQ(directory.requests.size(), c.requestsAfter) << int(c.outcome);
        EXPECT_EQ(directory.requests.back().kind, c.givenBack) << int(c.outcome);
        // A give-back names the room from the answer; a random join's own request names none.
        EXPECT_EQ(directory.requests.back().name, c.requestsAfter == 2 ? "hall" : "") << int(c.outcome);
        ++peer;
    }
}

TEST_F(DirectoryAnswersTest, ARedirectCarriesTheRequestsTokenAndARefusalItsCode)
{
    SayHello(1);
    Receive(1, JoinRoom{"hall"});
    Receive(1, JoinRandomRoom{});
    // The second join was refused by the node itself and never reached the directory.
    ASSERT_EQ(directory.requests.size(), 1u) << "one request at a time";
    EXPECT_EQ(std::get<OperationFailed>(LastSent(1)).code, ReturnCode::AlreadyInRoom);
    Answer(DirectoryAnswer::Outcome::Redirect);
    const auto& redirect = std::get<Redirect>(LastSent(1));
    EXPECT_EQ(redirect.address, "10.0.0.2:5055");
    // The token is the one the service put in its request; the scripted answer adds none of its
    // own.
    EXPECT_EQ(redirect.token, directory.requests.back().token);
    EXPECT_NE(redirect.token, 0u);

    // After a redirect the same connection may ask again: the earlier request no longer blocks it.
    Receive(1, JoinRoom{"hall"});
    Answer(DirectoryAnswer::Outcome::Refused, ReturnCode::GameFull);
    EXPECT_EQ(std::get<OperationFailed>(LastSent(1)).operation, MessageType::JoinRoom);
    EXPECT_EQ(std::get<OperationFailed>(LastSent(1)).code, ReturnCode::GameFull);
}

TEST_F(DirectoryAnswersTest, AnAnswerMeetsOnlyTheRequestItAnswers)
{
    SayHello(1);
    Receive(1, JoinRoom{"hall"});
    // A copy, because later requests change what back() is and may move the vector's elements.
    const DirectoryRequest first = directory.requests.back();
    Answer(DirectoryAnswer::Outcome::JoinHere); // but this node has no such room
    EXPECT_EQ(std::get<OperationFailed>(LastSent(1)).code, ReturnCode::GameDoesNotExist);
    EXPECT_EQ(directory.requests.back().kind, DirectoryRequest::Kind::ReleaseSeat);
    EXPECT_EQ(directory.requests.back().peer, 0u) << "the give-back is answered to nobody";
    Receive(1, JoinRandomRoom{});
    const std::size_t told = link.sent[1].size();
    // Both requests come from peer 1, so the peer's number alone cannot tell this answer from one
    // to the pending random join.
    service.Answered(DirectoryAnswer{first, DirectoryAnswer::Outcome::Refused, ReturnCode::GameFull, {}, {}},
                     now);
    EXPECT_EQ(link.sent[1].size(), told) << "a late answer to the first request";
    // The random join is still pending after the stale answer and gets its own.
    Answer(DirectoryAnswer::Outcome::Refused, ReturnCode::NoRandomMatchFound);
    EXPECT_EQ(std::get<OperationFailed>(LastSent(1)).code, ReturnCode::NoRandomMatchFound);
}

TEST_F(DirectoryAnswersTest, AServerChosenNameTakenOnAnotherNodeIsChosenAgain)
{
    SayHello(1);
    // An empty name leaves the choice to the server.
    Receive(1, CreateRoom{"", {}});
    const std::string first = directory.requests.back().name;
    Answer(DirectoryAnswer::Outcome::Refused, ReturnCode::GameIdAlreadyExists);
    ASSERT_EQ(directory.requests.size(), 2u);
    EXPECT_EQ(directory.requests.back().kind, DirectoryRequest::Kind::Create);
    EXPECT_NE(directory.requests.back().name, first);
    EXPECT_TRUE(std::holds_alternative<Welcome>(LastSent(1))) << "nothing said to the player yet";
    // Built by hand because Answer would name the room "hall"; the player is told the name in the
    // answer.
    service.Answered(
        DirectoryAnswer{
            directory.requests.back(), DirectoryAnswer::Outcome::Created, ReturnCode::Ok, "room-2", {}},
        now);
    EXPECT_EQ(std::get<RoomJoined>(LastSent(1)).name, "room-2");
    // A name the player chose is not changed: the player hears it is taken.
    SayHello(2);
    Receive(2, CreateRoom{"hall", {}});
    Answer(DirectoryAnswer::Outcome::Refused, ReturnCode::GameIdAlreadyExists);
    EXPECT_EQ(std::get<OperationFailed>(LastSent(2)).code, ReturnCode::GameIdAlreadyExists);
}

} // namespace
} // namespace Tessik::Rooms::Testing
