#pragma once

#include <optional>
#include <string_view>

namespace Tessik::Backend
{

// The calls of the account backend, named as the game names them.
enum class Operation
{
    LoginWithCustomID,
    LoginWithAndroidDeviceID,
    LoginWithGoogleAccount,
    LoginWithIOSDeviceID,
    LoginWithGameCenter,
    GetAccountInfo,
    UpdateUserTitleDisplayName,
    GetPlayerProfile,
    GetUserReadOnlyData,
    ExecuteCloudScript,
    GetPlayerStatistics,
    GetLeaderboard,
    GetLeaderboardAroundPlayer,
    WritePlayerEvent,
    WriteTitleEvent
};

std::string_view NameOf(Operation _operation);
std::optional<Operation> OperationNamed(std::string_view _name);
// Sign-in calls are the only ones that need no session ticket.
bool IsLogin(Operation _operation);

} // namespace Tessik::Backend
