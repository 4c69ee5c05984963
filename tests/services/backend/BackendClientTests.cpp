/*
 * Tests the client that queues calls and hands their results back when Service is called, first
 * over the fixture's service and then over a database file. A test queues its calls and then has
 * ServiceUntil pump the client until the expected number of callbacks has run. Callbacks therefore
 * run on the test's own thread, between one step of the loop and the next.
 */
#include "ServiceFixture.h"
#include "services/backend/client/BackendClient.h"
#include "services/backend/client/EmbeddedTransport.h"

#include <chrono>
#include <thread>

namespace Tessik::Backend
{
namespace
{

using json = nlohmann::json;

class BackendClientTest : public ServiceFixture
{
protected:
    // Services the client like a game's frames do until _count callbacks have run.
    void ServiceUntil(BackendClient& _client, std::size_t _count)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::size_t delivered = 0;
        while (delivered < _count && std::chrono::steady_clock::now() < deadline)
        {
            // Service returns how many callbacks it ran, possibly several in one go. The check
            // after the loop asks for the exact number, so one too many fails as well as one too
            // few.
            delivered += _client.Service();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(delivered, _count);
    }
};

TEST_F(BackendClientTest, CallsQueuedBehindTheSignInCarryItsTicketAndResultsArriveOnlyInService)
{
    // The client takes over the fixture's service, which is null from here on; the rest of the
    // test has to go through the client.
    BackendClient client(
        std::make_unique<EmbeddedTransport>(std::shared_ptr<BackendService>(std::move(service))), titleId);
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> order;
    const auto onMain = [&](const std::string& _what)
    {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        order.push_back(_what);
    };
    EXPECT_FALSE(client.IsClientLoggedIn());
    client.Call(
        Operation::LoginWithAndroidDeviceID, {{"AndroidDeviceId", "device-7"}, {"CreateAccount", true}},
        [&](const json& _result) { onMain("login " + _result["PlayFabId"].get<std::string>()); },
        [&](const BackendError& _error) { onMain(_error.GenerateErrorReport()); });
    // Queued while the sign-in is still unanswered, so there is no ticket yet at this point.
    client.Call(
        Operation::GetAccountInfo, json::object(),
        [&](const json& _result)
        { onMain("info " + _result["AccountInfo"]["PlayFabId"].get<std::string>()); },
        [&](const BackendError& _error) { onMain(_error.GenerateErrorReport()); });
    // "x" is too short a name, so this call fails; its error must still arrive third, in the order
    // of the calls.
    client.Call(
        Operation::UpdateUserTitleDisplayName, {{"DisplayName", "x"}},
        [&](const json&) { onMain("renamed"); }, [&](const BackendError& _error) { onMain(_error.Error()); });

    // Gives the transport time to finish work, so that an early callback would show up.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(order.empty()); // nothing runs between frames
    ServiceUntil(client, 3);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], "login " + client.PlayFabId());
    EXPECT_EQ(order[1], "info " + client.PlayFabId());
    EXPECT_EQ(order[2], "InvalidParams");
    EXPECT_TRUE(client.IsClientLoggedIn());
}

TEST_F(BackendClientTest, TheEmbeddedTransportKeepsItsDataInAFileAcrossRuns)
{
    const auto file = database.Folder() / "user" / "online.db";
    std::string firstId;
    for (int run = 0; run < 2; ++run)
    {
        // The client lives for one pass, so the second pass opens the file again instead of
        // sharing an open one.
        BackendClient client(EmbeddedTransport::OpenSqlite(file), titleId);
        std::string playFabId;
        client.Call(
            Operation::LoginWithCustomID, {{"CustomId", "phone"}, {"CreateAccount", true}},
            [&](const json& _result) { playFabId = _result["PlayFabId"]; }, nullptr);
        ServiceUntil(client, 1);
        if (run == 0)
            firstId = playFabId;
        // This says something in the second pass alone: had the data been lost, CreateAccount
        // would have made a new account with another id.
        EXPECT_EQ(playFabId, firstId);
    }
}

} // namespace
} // namespace Tessik::Backend
