/*
 * Translates operations to their text names and back through one shared table, and tells sign-ins
 * from the rest. Going to text indexes the table by enum value; going from text scans it, and an
 * unknown name yields nothing rather than an error.
 */
#include "services/backend/core/Operation.h"

#include <array>
#include <utility>

namespace Tessik::Backend
{
namespace
{

// Entries must keep the enum's declaration order, because NameOf uses the enum value as the index:
// GetAccountInfo has value 5 and reads the sixth entry.
constexpr std::array<std::pair<Operation, std::string_view>, 15> names = {{
    {Operation::LoginWithCustomID, "LoginWithCustomID"},
    {Operation::LoginWithAndroidDeviceID, "LoginWithAndroidDeviceID"},
    {Operation::LoginWithGoogleAccount, "LoginWithGoogleAccount"},
    {Operation::LoginWithIOSDeviceID, "LoginWithIOSDeviceID"},
    {Operation::LoginWithGameCenter, "LoginWithGameCenter"},
    {Operation::GetAccountInfo, "GetAccountInfo"},
    {Operation::UpdateUserTitleDisplayName, "UpdateUserTitleDisplayName"},
    {Operation::GetPlayerProfile, "GetPlayerProfile"},
    {Operation::GetUserReadOnlyData, "GetUserReadOnlyData"},
    {Operation::ExecuteCloudScript, "ExecuteCloudScript"},
    {Operation::GetPlayerStatistics, "GetPlayerStatistics"},
    {Operation::GetLeaderboard, "GetLeaderboard"},
    {Operation::GetLeaderboardAroundPlayer, "GetLeaderboardAroundPlayer"},
    {Operation::WritePlayerEvent, "WritePlayerEvent"},
    {Operation::WriteTitleEvent, "WriteTitleEvent"},
}};

} // namespace

std::string_view NameOf(Operation _operation)
{
    return names[static_cast<std::size_t>(_operation)].second;
}

std::optional<Operation> OperationNamed(std::string_view _name)
{
    for (const auto& [operation, name] : names)
        if (name == _name)
            return operation;
    return std::nullopt;
}

bool IsLogin(Operation _operation)
{
    // A new sign-in operation must be listed here too, or it falls to the default and counts as
    // needing a ticket.
    switch (_operation)
    {
    case Operation::LoginWithCustomID:
    case Operation::LoginWithAndroidDeviceID:
    case Operation::LoginWithGoogleAccount:
    case Operation::LoginWithIOSDeviceID:
    case Operation::LoginWithGameCenter:
        return true;
    default:
        return false;
    }
}

} // namespace Tessik::Backend
