#include "services/rooms/protocol/Types.h"

namespace Tessik::Rooms
{

std::string_view ToString(ReturnCode _code)
{
    switch (_code)
    {
    case ReturnCode::Ok:
        return "Ok";
    case ReturnCode::GameDoesNotExist:
        return "GameDoesNotExist";
    case ReturnCode::GameFull:
        return "GameFull";
    case ReturnCode::GameClosed:
        return "GameClosed";
    case ReturnCode::NoRandomMatchFound:
        return "NoRandomMatchFound";
    case ReturnCode::GameIdAlreadyExists:
        return "GameIdAlreadyExists";
    case ReturnCode::NotInRoom:
        return "NotInRoom";
    case ReturnCode::AlreadyInRoom:
        return "AlreadyInRoom";
    case ReturnCode::NotMasterClient:
        return "NotMasterClient";
    case ReturnCode::InvalidArgument:
        return "InvalidArgument";
    case ReturnCode::RejoinNotFound:
        return "RejoinNotFound";
    case ReturnCode::InvalidView:
        return "InvalidView";
    case ReturnCode::LimitReached:
        return "LimitReached";
    case ReturnCode::JoinTokenNotFound:
        return "JoinTokenNotFound";
    case ReturnCode::DirectoryUnavailable:
        return "DirectoryUnavailable";
    }
    return "Unknown";
}

std::string_view ToString(DisconnectCause _cause)
{
    switch (_cause)
    {
    case DisconnectCause::None:
        return "None";
    case DisconnectCause::DisconnectByClient:
        return "DisconnectByClient";
    case DisconnectCause::ExceptionOnConnect:
        return "ExceptionOnConnect";
    case DisconnectCause::ConnectionLost:
        return "ConnectionLost";
    case DisconnectCause::ClientTimeout:
        return "ClientTimeout";
    case DisconnectCause::ServerTimeout:
        return "ServerTimeout";
    case DisconnectCause::InvalidAuthentication:
        return "InvalidAuthentication";
    case DisconnectCause::ProtocolVersionMismatch:
        return "ProtocolVersionMismatch";
    case DisconnectCause::ProtocolViolation:
        return "ProtocolViolation";
    case DisconnectCause::FrameTooLarge:
        return "FrameTooLarge";
    case DisconnectCause::RateLimited:
        return "RateLimited";
    case DisconnectCause::ReplacedByRejoin:
        return "ReplacedByRejoin";
    case DisconnectCause::SlowConsumer:
        return "SlowConsumer";
    case DisconnectCause::ServerShutdown:
        return "ServerShutdown";
    }
    // A cause decoded by Closing::Read does not get this far, since that refuses numbers above 13;
    // this covers values cast elsewhere and gives every path a return.
    return "Unknown";
}

} // namespace Tessik::Rooms
