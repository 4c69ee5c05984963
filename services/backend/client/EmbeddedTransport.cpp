/*
 * Answers a client's calls by calling the backend service directly, and can build that service on
 * a SQLite file.
 */
#include "services/backend/client/EmbeddedTransport.h"

#include "services/backend/core/BackendError.h"
#include "services/backend/storage/StorageError.h"

namespace Tessik::Backend
{

EmbeddedTransport::EmbeddedTransport(std::shared_ptr<BackendService> _service) : service(std::move(_service))
{
}

std::unique_ptr<EmbeddedTransport> EmbeddedTransport::OpenSqlite(const std::filesystem::path& _file,
                                                                 BackendSettings _settings)
{
    // A bare file name has no parent path and needs no folder; for "saves/game.db" the folder
    // "saves" has to exist before the storage opens the file in it.
    if (_file.has_parent_path())
        std::filesystem::create_directories(_file.parent_path());
    std::shared_ptr<Storage> storage = Storage::OpenSqlite(_file);
    return std::make_unique<EmbeddedTransport>(
        std::make_shared<BackendService>(std::move(storage), std::move(_settings)));
}

nlohmann::json EmbeddedTransport::Send(Operation _operation, const nlohmann::json& _request,
                                       const std::string& _sessionTicket)
{
    return service->Call(_operation, _request, _sessionTicket);
}

} // namespace Tessik::Backend
