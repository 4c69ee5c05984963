#pragma once

#include "services/backend/client/BackendTransport.h"
#include "services/backend/core/BackendService.h"

#include <filesystem>
#include <memory>

namespace Tessik::Backend
{

// The backend core in the game's own process: every feature works on one machine, no server.
class EmbeddedTransport final : public BackendTransport
{
public:
    explicit EmbeddedTransport(std::shared_ptr<BackendService> _service);
    // The game's default: a SQLite file in the user's data folder (created with its folder).
    static std::unique_ptr<EmbeddedTransport> OpenSqlite(const std::filesystem::path& _file,
                                                         BackendSettings _settings = {});

    nlohmann::json Send(Operation _operation, const nlohmann::json& _request,
                        const std::string& _sessionTicket) override;

private:
    std::shared_ptr<BackendService> service;
};

} // namespace Tessik::Backend
