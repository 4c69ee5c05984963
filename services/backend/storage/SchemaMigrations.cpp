#include "services/backend/storage/SchemaMigrations.h"

#include "services/backend/storage/DisplayNameKey.h"
#include "services/backend/storage/SqlDatabase.h"
#include "services/backend/storage/StorageError.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace Tessik::Backend
{
namespace
{

struct Migration
{
    // Written once in the common dialect; "{id}" becomes each engine's auto-numbered key column.
    std::string_view sql;
    // A step SQL cannot express, run after it in the same transaction.
    void (*then)(SqlTransaction&) = nullptr;
};

constexpr SqlStatement namedPlayers{"SELECT player_id, title_id, display_name FROM players WHERE "
                                    "display_name IS NOT NULL ORDER BY player_id"};
constexpr SqlStatement setNameKey{"UPDATE players SET display_name_key = $2 WHERE player_id = $1"};

// Names compared by ASCII case only become names compared by DisplayNameKey. Every stored name
// stays as it is; where two stored names now look alike, the older account keeps the key and the
// newer one gets a key no name can have (so its name stays, and no one else can take it again).
void RekeyDisplayNames(SqlTransaction& _transaction)
{
    std::map<std::string, std::set<std::string>> taken; // per title
    for (const auto& row : _transaction.Query(namedPlayers, {}))
    {
        std::string key = DisplayNameKey(AsText(row.at(2)));
        if (!taken[AsText(row.at(1))].insert(key).second)
            key += "\x1f" + std::to_string(AsInt(row.at(0)));
        const SqlValue parameters[] = {row.at(0), key};
        _transaction.Query(setNameKey, parameters);
    }
    _transaction.Execute("CREATE UNIQUE INDEX players_display_name ON players (title_id, display_name_key)");
}

constexpr std::array<Migration, 5> migrations = {{
    // 1: players, their sign-in keys and session tickets
    {R"(CREATE TABLE players (
        player_id {id},
        title_id TEXT NOT NULL,
        playfab_id TEXT NOT NULL UNIQUE,
        display_name TEXT,
        display_name_key TEXT,
        avatar_url TEXT,
        created_ms BIGINT NOT NULL,
        last_login_ms BIGINT NOT NULL);
    CREATE UNIQUE INDEX players_display_name ON players (title_id, display_name_key);
    CREATE TABLE logins (
        title_id TEXT NOT NULL,
        kind BIGINT NOT NULL,
        login_key TEXT NOT NULL,
        player_id BIGINT NOT NULL REFERENCES players (player_id),
        PRIMARY KEY (title_id, kind, login_key));
    CREATE INDEX logins_player ON logins (player_id);
    CREATE TABLE sessions (
        ticket_hash TEXT PRIMARY KEY,
        player_id BIGINT NOT NULL REFERENCES players (player_id),
        expires_ms BIGINT NOT NULL);
    CREATE INDEX sessions_expiry ON sessions (expires_ms);)"},
    // 2: statistics with their ranking counts
    {R"(CREATE TABLE statistics (
        player_id BIGINT NOT NULL REFERENCES players (player_id),
        title_id TEXT NOT NULL,
        name TEXT NOT NULL,
        version BIGINT NOT NULL,
        value BIGINT NOT NULL,
        sort_key BIGINT NOT NULL,
        PRIMARY KEY (player_id, name));
    CREATE INDEX statistics_ranking ON statistics (title_id, name, version, sort_key);
    CREATE TABLE rank_counts (
        title_id TEXT NOT NULL,
        name TEXT NOT NULL,
        version BIGINT NOT NULL,
        level BIGINT NOT NULL,
        prefix BIGINT NOT NULL,
        entries BIGINT NOT NULL,
        PRIMARY KEY (title_id, name, version, level, prefix));)"},
    // 3: read-only player data and events
    {R"(CREATE TABLE read_only_data (
        player_id BIGINT NOT NULL REFERENCES players (player_id),
        data_key TEXT NOT NULL,
        value TEXT NOT NULL,
        updated_ms BIGINT NOT NULL,
        PRIMARY KEY (player_id, data_key));
    CREATE TABLE events (
        event_id {id},
        title_id TEXT NOT NULL,
        player_id BIGINT,
        kind BIGINT NOT NULL,
        name TEXT NOT NULL,
        body TEXT NOT NULL,
        created_ms BIGINT NOT NULL);)"},
    // 4: display names unique by how they look, not by ASCII case
    {"DROP INDEX players_display_name", RekeyDisplayNames},
    // 5: sessions without their reference to players, whose check cost every sign-in another lookup
    // of its player: a session only ever opens for a player just found, and players are never deleted
    {R"(CREATE TABLE sessions_by_ticket (
        ticket_hash TEXT PRIMARY KEY,
        player_id BIGINT NOT NULL,
        expires_ms BIGINT NOT NULL);
    INSERT INTO sessions_by_ticket (ticket_hash, player_id, expires_ms)
        SELECT ticket_hash, player_id, expires_ms FROM sessions;
    DROP TABLE sessions;
    ALTER TABLE sessions_by_ticket RENAME TO sessions;
    CREATE INDEX sessions_expiry ON sessions (expires_ms);)"},
}};

std::string ForDialect(std::string_view _sql, SqlDialect _dialect)
{
    const std::string_view idColumn = _dialect == SqlDialect::Sqlite
                                          ? "INTEGER PRIMARY KEY"
                                          : "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY";
    std::string sql(_sql);
    for (auto at = sql.find("{id}"); at != std::string::npos; at = sql.find("{id}", at))
        sql.replace(at, 4, idColumn);
    return sql;
}

constexpr SqlStatement readVersion{"SELECT version FROM schema_version"};
constexpr SqlStatement insertVersion{"INSERT INTO schema_version (version) VALUES ($1)"};
constexpr SqlStatement updateVersion{"UPDATE schema_version SET version = $1"};

} // namespace

int SchemaMigrations::LatestVersion()
{
    return static_cast<int>(migrations.size());
}

void SchemaMigrations::Apply(SqlDatabase& _database)
{
    auto transaction = _database.Begin(TransactionMode::Write);
    transaction->Execute("CREATE TABLE IF NOT EXISTS schema_version (version BIGINT NOT NULL)");
    // Two servers starting on one PostgreSQL database migrate one after the other.
    if (_database.Dialect() == SqlDialect::Postgres)
        transaction->Execute("SELECT pg_advisory_xact_lock(7007001)");
    const auto rows = transaction->Query(readVersion, {});
    std::int64_t version = 0;
    if (rows.empty())
    {
        const SqlValue zero = std::int64_t{0};
        transaction->Query(insertVersion, {&zero, 1});
    }
    else
        version = AsInt(rows.front().at(0));
    if (version > LatestVersion())
        throw StorageError("the database schema is version " + std::to_string(version) +
                           ", newer than this server knows (" + std::to_string(LatestVersion()) + ")");
    for (; version < LatestVersion(); ++version)
    {
        const Migration& migration = migrations[static_cast<std::size_t>(version)];
        transaction->Execute(ForDialect(migration.sql, _database.Dialect()));
        if (migration.then != nullptr)
            migration.then(*transaction);
        const SqlValue next = version + 1;
        transaction->Query(updateVersion, {&next, 1});
    }
    transaction->Commit();
}

} // namespace Tessik::Backend
