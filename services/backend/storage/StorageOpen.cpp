// Storage::Open, with the PostgreSQL driver: its own library, so only the programs that can talk
// to a PostgreSQL server load libpq.
#include "services/backend/storage/PostgresDatabase.h"
#include "services/backend/storage/SqlStorage.h"
#include "services/backend/storage/StorageError.h"

#include <string_view>

namespace Tessik::Backend
{

std::unique_ptr<Storage> Storage::Open(const std::string& _location)
{
    constexpr std::string_view sqlitePrefix = "sqlite:";
    if (_location.starts_with(sqlitePrefix))
        return OpenSqlite(_location.substr(sqlitePrefix.size()));
    if (_location.starts_with("postgres://") || _location.starts_with("postgresql://"))
        return std::make_unique<SqlStorage>(std::make_unique<PostgresDatabase>(_location));
    throw StorageError("unknown database location (expected sqlite:FILE or postgres://...): " +
                       std::string(_location.substr(0, _location.find(':'))));
}

} // namespace Tessik::Backend
