/*
 * Stores players, logins, sessions, statistics, leaderboards, player data and events through SQL
 * statements that mostly serve both SQLite and PostgreSQL. A storage transaction wraps one driver
 * transaction, sends its statements through a small helper and turns the rows back into records.
 * Statistic updates write their rows at once but gather the matching changes to the tree of counts
 * in memory; the wrapper's own commit adds them, and the leaderboard reads then rely on those
 * counts to find positions. Sign-ins by login take a path of their own: grouped into one statement
 * on PostgreSQL, a read followed by a queued write on SQLite. The constructor migrates the schema
 * before any of this can run.
 */
#include "services/backend/storage/SqlStorage.h"

#include "services/backend/storage/RankKey.h"
#include "services/backend/storage/SchemaMigrations.h"
#include "services/backend/storage/SqliteDatabase.h"
#include "services/backend/storage/StorageError.h"

#include <algorithm>
#include <future>
#include <initializer_list>
#include <map>
#include <tuple>

namespace Tessik::Backend
{
namespace
{

constexpr SqlStatement findLogin{
    "SELECT player_id FROM logins WHERE title_id = $1 AND kind = $2 AND login_key = $3"};
// $3 fills both times, so a new player's last sign-in equals its creation. The display name and
// its key stay NULL, which the unique index on names accepts for any number of players.
constexpr SqlStatement insertPlayer{
    "INSERT INTO players (title_id, playfab_id, created_ms, last_login_ms) VALUES ($1, $2, $3, $3) "
    "RETURNING player_id"};
// The primary key (title_id, kind, login_key) makes a second insert of the same login fail instead
// of moving it to another player.
constexpr SqlStatement insertLogin{
    "INSERT INTO logins (title_id, kind, login_key, player_id) VALUES ($1, $2, $3, $4)"};
constexpr SqlStatement findLoginKey{"SELECT login_key FROM logins WHERE player_id = $1 AND kind = $2"};
constexpr SqlStatement findPlayer{
    "SELECT player_id, title_id, playfab_id, display_name, avatar_url, created_ms, "
    "last_login_ms FROM players WHERE player_id = $1"};
// playfab_id is unique by itself; the title condition is there so that a player of another title
// is not found. The parameters run id first, title second.
constexpr SqlStatement findPlayerByPlayFabId{"SELECT player_id, title_id, playfab_id, display_name, "
                                             "avatar_url, created_ms, last_login_ms FROM players "
                                             "WHERE playfab_id = $1 AND title_id = $2"};
constexpr SqlStatement findPlayerByLogin{
    "SELECT p.player_id, p.title_id, p.playfab_id, p.display_name, p.avatar_url, p.created_ms, "
    "p.last_login_ms FROM logins l JOIN players p ON p.player_id = l.player_id "
    "WHERE l.title_id = $1 AND l.kind = $2 AND l.login_key = $3"};
constexpr SqlStatement recordLogin{"UPDATE players SET last_login_ms = $2 WHERE player_id = $1"};
// Does not check whether the name is taken: the unique index on (title_id, display_name_key) makes
// the statement fail when another player of the title holds the key.
constexpr SqlStatement setDisplayName{
    "UPDATE players SET display_name = $2, display_name_key = $3 WHERE player_id = $1"};
// A no-op write that takes the player's row lock, so concurrent statistic updates of one player
// queue on PostgreSQL (SQLite already runs one writer at a time).
constexpr SqlStatement lockPlayer{"UPDATE players SET last_login_ms = last_login_ms WHERE player_id = $1"};

constexpr SqlStatement insertSession{
    "INSERT INTO sessions (ticket_hash, player_id, expires_ms) VALUES ($1, $2, $3)"};
// Both in one statement, one round trip (PostgreSQL only: SQLite has no UPDATE inside WITH).
constexpr SqlStatement recordLoginAndInsertSession{
    "WITH signed_in AS (UPDATE players SET last_login_ms = $4 WHERE player_id = $2) "
    "INSERT INTO sessions (ticket_hash, player_id, expires_ms) VALUES ($1, $2, $3)"};
// Sign-ins of existing players, any number in one autocommitted statement (PostgreSQL only: SQLite
// has no UPDATE inside WITH): each found player as it was, numbered n as in the arrays, with its last
// sign-in recorded and its session opened; no row and no change for a login without a player. The
// players are locked in one order, so that groups on other nodes never wait on each other in a cycle.
constexpr SqlStatement signInsByLogin{
    "WITH wanted AS (SELECT * FROM unnest($1::text[], $2::bigint[], $3::text[], $4::text[], $5::bigint[], "
    "$6::bigint[]) WITH ORDINALITY AS w (title_id, kind, login_key, ticket_hash, expires_ms, now_ms, n)), "
    "found AS (SELECT w.n, w.ticket_hash, w.expires_ms, w.now_ms, p.player_id, p.title_id, p.playfab_id, "
    "p.display_name, p.avatar_url, p.created_ms, p.last_login_ms FROM wanted w JOIN logins l ON "
    "l.title_id = w.title_id AND l.kind = w.kind AND l.login_key = w.login_key "
    "JOIN players p ON p.player_id = l.player_id ORDER BY p.player_id FOR NO KEY UPDATE OF p), "
    "signed_in AS (UPDATE players SET last_login_ms = f.now_ms FROM (SELECT player_id, MAX(now_ms) AS "
    "now_ms FROM found GROUP BY player_id) f WHERE players.player_id = f.player_id), "
    "opened AS (INSERT INTO sessions (ticket_hash, player_id, expires_ms) "
    "SELECT ticket_hash, player_id, expires_ms FROM found) "
    "SELECT n, player_id, title_id, playfab_id, display_name, avatar_url, created_ms, last_login_ms FROM "
    "found"};
// Returns the expiry without testing it: an expired session is still found until
// deleteExpiredSessions removes its row, so the reader has to compare the time.
constexpr SqlStatement findSession{"SELECT player_id, expires_ms FROM sessions WHERE ticket_hash = $1"};
// The bound is inclusive: a session whose expires_ms equals the given time is deleted.
constexpr SqlStatement deleteExpiredSessions{"DELETE FROM sessions WHERE expires_ms <= $1"};

constexpr SqlStatement selectStatistics{
    "SELECT name, version, value FROM statistics WHERE player_id = $1 ORDER BY name"};
// The key is (player_id, name) without the version, so a player has one row per statistic and
// writing another version replaces the earlier one, which then drops out of its ranking.
constexpr SqlStatement upsertStatistic{
    "INSERT INTO statistics (player_id, title_id, name, version, value, sort_key) VALUES ($1, $2, $3, $4, "
    "$5, $6) "
    "ON CONFLICT (player_id, name) DO UPDATE SET version = excluded.version, value = excluded.value, "
    "sort_key = excluded.sort_key"};
// $6 is a change, not a total: it becomes the count of a new row or is added to an existing one. A
// count that falls to 0 keeps its row, which is why childCounts asks for entries > 0.
constexpr SqlStatement addRankCount{
    "INSERT INTO rank_counts (title_id, name, version, level, prefix, entries) VALUES ($1, $2, $3, $4, $5, "
    "$6) "
    "ON CONFLICT (title_id, name, version, level, prefix) DO UPDATE SET entries = rank_counts.entries + "
    "excluded.entries"};
// Finds nothing when the player's row belongs to another version, so such a player counts as
// unranked in the version asked for.
constexpr SqlStatement selectSortKey{
    "SELECT sort_key FROM statistics WHERE player_id = $1 AND name = $2 AND version = $3"};
// Entries ahead of a sort key: its siblings at level 0 in the table itself, then at each level of the tree.
constexpr SqlStatement countAhead{"SELECT CAST(COALESCE(SUM(n), 0) AS BIGINT) FROM ("
                                  "SELECT COUNT(*) AS n FROM statistics WHERE title_id = $1 AND name = $2 "
                                  "AND version = $3 AND sort_key >= $4 "
                                  "AND sort_key < $5"
                                  " UNION ALL SELECT SUM(entries) FROM rank_counts WHERE title_id = $1 AND "
                                  "name = $2 AND version = $3 AND level "
                                  "= 1 AND prefix >= $6 AND prefix < $7"
                                  " UNION ALL SELECT SUM(entries) FROM rank_counts WHERE title_id = $1 AND "
                                  "name = $2 AND version = $3 AND level "
                                  "= 2 AND prefix >= $8 AND prefix < $9"
                                  " UNION ALL SELECT SUM(entries) FROM rank_counts WHERE title_id = $1 AND "
                                  "name = $2 AND version = $3 AND level "
                                  "= 3 AND prefix >= $10 AND prefix < $11"
                                  " UNION ALL SELECT SUM(entries) FROM rank_counts WHERE title_id = $1 AND "
                                  "name = $2 AND version = $3 AND level "
                                  "= 4 AND prefix >= $12 AND prefix < $13"
                                  " UNION ALL SELECT SUM(entries) FROM rank_counts WHERE title_id = $1 AND "
                                  "name = $2 AND version = $3 AND level "
                                  "= 5 AND prefix >= $14 AND prefix < $15"
                                  " UNION ALL SELECT SUM(entries) FROM rank_counts WHERE title_id = $1 AND "
                                  "name = $2 AND version = $3 AND level "
                                  "= 6 AND prefix >= $16 AND prefix < $17"
                                  " UNION ALL SELECT SUM(entries) FROM rank_counts WHERE title_id = $1 AND "
                                  "name = $2 AND version = $3 AND level "
                                  "= 7 AND prefix >= $18 AND prefix < $19"
                                  ") AS parts"};
// Level 7 is the top of the tree: a 63-bit key shifted right by 56 leaves 7 bits, so at most 128
// rows add up to the size of the whole ranking.
constexpr SqlStatement countEntries{
    "SELECT CAST(COALESCE(SUM(entries), 0) AS BIGINT) FROM rank_counts WHERE title_id = $1 AND name = $2 AND "
    "version = $3 AND level = 7"};
// The children of one prefix, best first. The order matters to GetLeaderboard, which subtracts
// their counts one after the other.
constexpr SqlStatement childCounts{"SELECT prefix, entries FROM rank_counts WHERE title_id = $1 AND name = "
                                   "$2 AND version = $3 AND level = $4 "
                                   "AND prefix >= $5 AND prefix < $6 AND entries > 0 ORDER BY prefix"};
// Has a lower bound only, so a page that begins under one prefix runs on into the following ones.
constexpr SqlStatement leaderboardFrom{
    "SELECT p.playfab_id, p.display_name, p.avatar_url, s.value FROM statistics s JOIN players p ON "
    "p.player_id = "
    "s.player_id WHERE s.title_id = $1 AND s.name = $2 AND s.version = $3 AND s.sort_key >= $4 "
    "ORDER BY s.sort_key LIMIT $5 OFFSET $6"};
// Nearest to the key first, so that LIMIT keeps the entries just ahead of it. The caller reverses
// the rows into ranking order.
constexpr SqlStatement leaderboardBefore{
    "SELECT p.playfab_id, p.display_name, p.avatar_url, s.value FROM statistics s JOIN players p ON "
    "p.player_id = "
    "s.player_id WHERE s.title_id = $1 AND s.name = $2 AND s.version = $3 AND s.sort_key < $4 "
    "ORDER BY s.sort_key DESC LIMIT $5"};
// Worst entry first, so that LIMIT keeps the end of the ranking; the caller reverses these rows
// too.
constexpr SqlStatement leaderboardBottom{
    "SELECT p.playfab_id, p.display_name, p.avatar_url, s.value FROM statistics s JOIN players p ON "
    "p.player_id = "
    "s.player_id WHERE s.title_id = $1 AND s.name = $2 AND s.version = $3 ORDER BY s.sort_key DESC LIMIT $4"};

constexpr SqlStatement selectReadOnlyData{
    "SELECT data_key, value, updated_ms FROM read_only_data WHERE player_id = $1 ORDER BY data_key"};
constexpr SqlStatement upsertReadOnlyData{
    "INSERT INTO read_only_data (player_id, data_key, value, updated_ms) VALUES ($1, $2, $3, $4) "
    "ON CONFLICT (player_id, data_key) DO UPDATE SET value = excluded.value, updated_ms = "
    "excluded.updated_ms"};
constexpr SqlStatement insertEvent{
    "INSERT INTO events (title_id, player_id, kind, name, body, created_ms) VALUES ($1, $2, $3, $4, $5, $6) "
    "RETURNING event_id"};

std::optional<std::string> OptionalText(const SqlValue& _value)
{
    return IsNull(_value) ? std::nullopt : std::optional<std::string>(AsText(_value));
}

// Without a current value the new one is stored as it is, whatever the aggregation. A first Min of
// 50 therefore gives 50 and does not compete with an implied 0.
std::int32_t Aggregate(StatisticAggregation _aggregation, std::optional<std::int32_t> _current,
                       std::int32_t _value)
{
    if (!_current)
        return _value;
    // Widened to 64 bits so that the sum is exact before it is clamped: 2147483647 + 1 gives
    // 2147483648 here and is then stored as 2147483647.
    const std::int64_t current = *_current;
    switch (_aggregation)
    {
    case StatisticAggregation::Sum:
        // Saturates instead of wrapping, so a runaway total cannot turn into a low score.
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(current + _value, INT32_MIN, INT32_MAX));
    case StatisticAggregation::Max:
        return std::max(*_current, _value);
    case StatisticAggregation::Min:
        return std::min(*_current, _value);
    case StatisticAggregation::Last:
        break;
    }
    return _value;
}

// The player in the columns from _first on.
PlayerRecord PlayerIn(const SqlRow& _row, std::size_t _first)
{
    // Rows of signInsByLogin carry their number n in column 0, so their player starts at column 1;
    // the plain player queries start at 0. The select lists of all these statements must keep the
    // same column order.
    const auto column = [&](std::size_t _index) -> const SqlValue& { return _row.at(_first + _index); };
    return PlayerRecord{AsInt(column(0)),        AsText(column(1)),       AsText(column(2)),
                        OptionalText(column(3)), OptionalText(column(4)), AsInt(column(5)),
                        AsInt(column(6))};
}

// The player queries match on unique keys, so there is at most one row, and none means there is no
// such player.
std::optional<PlayerRecord> FirstPlayer(const std::vector<SqlRow>& _rows)
{
    if (_rows.empty())
        return std::nullopt;
    return PlayerIn(_rows.front(), 0);
}

// Appends _text to a PostgreSQL array literal as one element: quoted, its quotes and backslashes escaped.
void AppendElement(std::string& _array, const std::string& _text)
{
    // The literal starts as "{", so a size above 1 means that an element is already there and a
    // comma is due. Appending a"b to "{" gives {"a\"b"; the caller adds the closing brace. The
    // quotes also keep an empty text an element and the word NULL a text.
    _array += _array.size() > 1 ? ",\"" : "\"";
    for (const char c : _text)
    {
        if (c == '"' || c == '\\')
            _array += '\\';
        _array += c;
    }
    _array += '"';
}

void AppendElement(std::string& _array, std::int64_t _value)
{
    _array += _array.size() > 1 ? "," : "";
    _array += std::to_string(_value);
}

// Names one row of rank_counts. The defaulted comparison goes through the fields in the order they
// are declared, and that is the order in which Commit takes the row locks. Servers that share a
// database must agree on it, so reordering the fields changes more than this struct.
struct RankCountKey
{
    std::string titleId;
    std::string name;
    std::int64_t version;
    int level;
    std::int64_t prefix;
    auto operator<=>(const RankCountKey&) const = default;
};

class SqlStorageTransaction final : public StorageTransaction
{
public:
    SqlStorageTransaction(std::unique_ptr<SqlTransaction> _transaction, SqlDialect _dialect)
        : owned(std::move(_transaction)), transaction(owned.get()), dialect(_dialect)
    {
    }
    // Over a transaction that the caller owns (SqlDatabase::WriteAsync's).
    SqlStorageTransaction(SqlTransaction& _transaction, SqlDialect _dialect)
        : transaction(&_transaction), dialect(_dialect)
    {
    }

    // The rows in statistics are written as updates arrive, while rank_counts learns of them only
    // here, in the same commit. Before that, a leaderboard read in this transaction sees the new
    // rows with the old counts. A delta of 0, left where the old and the new sort key share a
    // prefix, needs no statement and no lock.
    void Commit() override
    {
        // Rank counts are shared by every writer of a statistic: taking their row locks only now,
        // all in one global order, means two writers can never wait on each other in a cycle.
        for (const auto& [key, delta] : pendingCounts)
            if (delta != 0)
                Run(addRankCount,
                    {key.titleId, key.name, key.version, std::int64_t{key.level}, key.prefix, delta});
        pendingCounts.clear();
        transaction->Commit();
    }

    std::optional<PlayerKey> FindLogin(const std::string& _titleId, LoginKind _kind,
                                       const std::string& _loginKey) override
    {
        // The login kind is stored as its enumerator's number, so renumbering LoginKind would
        // detach the logins already stored.
        const auto rows = Run(findLogin, {_titleId, static_cast<std::int64_t>(_kind), _loginKey});
        if (rows.empty())
            return std::nullopt;
        return AsInt(rows.front()[0]);
    }

    PlayerKey CreatePlayer(const std::string& _titleId, const std::string& _playFabId, TimeMs _now) override
    {
        const PlayerKey key = AsInt(Run(insertPlayer, {_titleId, _playFabId, _now}).at(0).at(0));
        // The key must fit the low 31 bits of a ranking's sort key: 2147483648 would spill into
        // the bits of the value and disturb the order. The row is already inserted at this point,
        // and the exception leaves it to be rolled back with the uncommitted transaction.
        if (key > RankKey::maxPlayerKey)
            throw StorageError("the player table is full");
        return key;
    }

    void AddLogin(const std::string& _titleId, LoginKind _kind, const std::string& _loginKey,
                  PlayerKey _player) override
    {
        Run(insertLogin, {_titleId, static_cast<std::int64_t>(_kind), _loginKey, _player});
    }

    std::optional<std::string> FindLoginKey(PlayerKey _player, LoginKind _kind) override
    {
        const auto rows = Run(findLoginKey, {_player, static_cast<std::int64_t>(_kind)});
        if (rows.empty())
            return std::nullopt;
        return AsText(rows.front()[0]);
    }

    std::optional<PlayerRecord> FindPlayer(PlayerKey _player) override
    {
        return FirstPlayer(Run(findPlayer, {_player}));
    }

    std::optional<PlayerRecord> FindPlayerByPlayFabId(const std::string& _titleId,
                                                      const std::string& _playFabId) override
    {
        return FirstPlayer(Run(findPlayerByPlayFabId, {_playFabId, _titleId}));
    }

    std::optional<PlayerRecord> FindPlayerByLogin(const std::string& _titleId, LoginKind _kind,
                                                  const std::string& _loginKey) override
    {
        return FirstPlayer(Run(findPlayerByLogin, {_titleId, static_cast<std::int64_t>(_kind), _loginKey}));
    }

    void SetDisplayName(PlayerKey _player, const std::string& _displayName,
                        const std::string& _uniqueKey) override
    {
        Run(setDisplayName, {_player, _displayName, _uniqueKey});
    }

    void StartSession(const std::string& _ticketKey, const SessionRecord& _session, TimeMs _now) override
    {
        // PostgreSQL runs the UPDATE inside WITH even though the INSERT never refers to it, so one
        // statement does what the two below do on SQLite. The cast drops the empty result.
        if (dialect == SqlDialect::Postgres)
            return static_cast<void>(
                Run(recordLoginAndInsertSession, {_ticketKey, _session.player, _session.expires, _now}));
        Run(recordLogin, {_session.player, _now});
        Run(insertSession, {_ticketKey, _session.player, _session.expires});
    }

    std::optional<SessionRecord> FindSession(const std::string& _ticketKey) override
    {
        const auto rows = Run(findSession, {_ticketKey});
        if (rows.empty())
            return std::nullopt;
        return SessionRecord{AsInt(rows.front()[0]), AsInt(rows.front()[1])};
    }

    void DeleteExpiredSessions(TimeMs _now) override { Run(deleteExpiredSessions, {_now}); }

    std::vector<StatisticValue> GetStatistics(PlayerKey _player) override
    {
        std::vector<StatisticValue> values;
        // The column is BIGINT but upsertStatistic is only given 32-bit values, so the narrowing
        // loses nothing.
        for (const auto& row : Run(selectStatistics, {_player}))
            values.push_back({AsText(row[0]), AsInt(row[1]), static_cast<std::int32_t>(AsInt(row[2]))});
        return values;
    }

    // Applies the updates in order and returns one result for each. Every update takes the
    // player's old entry out of the counts and puts the new one in, so the tree keeps matching the
    // table once Commit has run.
    std::vector<StatisticValue> UpdateStatistics(const std::string& _titleId, PlayerKey _player,
                                                 std::span<const StatisticUpdate> _updates) override
    {
        // The lock has to come before the read. Two updates working from the same old row would
        // lose one of the values and both take the same old sort key out of the counts.
        Run(lockPlayer, {_player});
        std::map<std::string, StatisticValue> stored;
        for (auto& value : GetStatistics(_player))
            stored.emplace(value.name, value);

        // Records a change at levels 1 to 7 of the tree, in memory only. Level 0 needs no count
        // because it is the statistics table itself.
        const auto changeCounts =
            [&](const std::string& _name, std::int64_t _version, std::int64_t _sortKey, std::int64_t _delta)
        {
            for (int level = 1; level <= RankKey::levels; ++level)
                pendingCounts[{_titleId, _name, _version, level, RankKey::Prefix(_sortKey, level)}] += _delta;
        };

        std::vector<StatisticValue> results;
        for (const auto& update : _updates)
        {
            auto found = stored.find(update.name);
            std::optional<std::int32_t> current;
            // A value carries over only within its version. With 100 stored under version 3, a Sum
            // of 5 for version 4 gives 5, not 105.
            if (found != stored.end() && found->second.version == update.version)
                current = found->second.value;
            const StatisticValue next{update.name, update.version,
                                      Aggregate(update.aggregation, current, update.value)};
            const std::int64_t sortKey = RankKey::Of(next.value, _player);
            // Going from 100 to 150, the inverted value drops from 2147483547 to 2147483497. The
            // prefixes differ at levels 1 to 4, so each of those gets a -1 and a +1 on separate
            // rows; at levels 5 to 7 they are equal and the two cancel to 0.
            if (found != stored.end())
                changeCounts(update.name, found->second.version, RankKey::Of(found->second.value, _player),
                             -1);
            changeCounts(update.name, next.version, sortKey, +1);
            Run(upsertStatistic,
                {_player, _titleId, next.name, next.version, std::int64_t{next.value}, sortKey});
            // Lets a later update of the same name in this call build on this one: Sum 5 and then
            // Sum 3 on a missing statistic return 5 and 8, and the second takes out the entry for
            // 5.
            stored.insert_or_assign(update.name, next);
            results.push_back(next);
        }
        return results;
    }

    std::vector<LeaderboardRow> GetLeaderboard(const std::string& _titleId, const std::string& _name,
                                               std::int64_t _version, std::int64_t _startPosition,
                                               std::int64_t _count) override
    {
        // Walk down the count tree to the level-1 prefix holding the start position, so that a deep
        // page costs what the first one does.
        std::int64_t prefix = 0;
        // Entries still to pass before the page starts, with positions counted from 0. If a
        // level's children hold 300 and 50 entries and the start is 320, the first child is
        // passed, leaving 20, and the walk goes down into the second.
        std::int64_t skip = _startPosition;
        for (int level = RankKey::levels; level >= 1; --level)
        {
            // At the top level the prefix is 0, and the range 0 to 255 covers every level-7
            // prefix, since those stay below 128.
            const std::int64_t first = prefix << RankKey::bitsPerLevel;
            bool found = false;
            for (const auto& row : Run(childCounts, {_titleId, _name, _version, std::int64_t{level}, first,
                                                     first + (1 << RankKey::bitsPerLevel)}))
            {
                const std::int64_t entries = AsInt(row[1]);
                if (skip < entries)
                {
                    prefix = AsInt(row[0]);
                    found = true;
                    break;
                }
                skip -= entries;
            }
            // The counts ran out before the start position, so the page lies past the end of the
            // ranking or the ranking is empty.
            if (!found)
                return {};
        }
        // The prefix is now a level-1 prefix, and shifting it gives the smallest sort key under
        // it. Sort keys are unique because they contain the player key, so at most 256 entries
        // share the prefix and the OFFSET left in skip stays below 256.
        return Rows(
            Run(leaderboardFrom, {_titleId, _name, _version, prefix << RankKey::bitsPerLevel, _count, skip}),
            _startPosition);
    }

    std::vector<LeaderboardRow> GetLeaderboardAroundPlayer(const std::string& _titleId,
                                                           const std::string& _name, std::int64_t _version,
                                                           PlayerKey _player, std::int64_t _count) override
    {
        const auto keyRows = Run(selectSortKey, {_player, _name, _version});
        if (keyRows.empty())
        {
            // An unranked player is shown the end of the ranking. With 1000 entries and a count of
            // 10, the rows start at position 990.
            const std::int64_t total = AsInt(Run(countEntries, {_titleId, _name, _version}).at(0).at(0));
            auto bottom = Run(leaderboardBottom, {_titleId, _name, _version, _count});
            std::reverse(bottom.begin(), bottom.end());
            return Rows(bottom, total - static_cast<std::int64_t>(bottom.size()));
        }
        const std::int64_t sortKey = AsInt(keyRows.front()[0]);
        const std::int64_t rank = CountAhead(_titleId, _name, _version, sortKey);

        // Centre the player, then fill from the other side where the ranking ends.
        std::int64_t wantedBefore = (_count - 1) / 2;
        // Reads the player and those behind, taking over the places that cannot be filled ahead.
        // With a count of 10, four are wanted ahead; at rank 1 only one exists, so the limit
        // becomes 9 instead of 6.
        const auto from = Run(leaderboardFrom, {_titleId, _name, _version, sortKey,
                                                _count - std::min(wantedBefore, rank), std::int64_t{0}});
        // Worked out again from the rows that came back, which covers the other end. For the last
        // of 500 players (rank 499) only one row came, so nine are read ahead and the page starts
        // at position 490.
        wantedBefore = _count - static_cast<std::int64_t>(from.size());
        auto before = Run(leaderboardBefore, {_titleId, _name, _version, sortKey, wantedBefore});
        std::reverse(before.begin(), before.end());
        before.insert(before.end(), from.begin(), from.end());
        // By now `before` holds both halves, so the difference in size is the number of rows ahead
        // of the player.
        return Rows(before, rank - static_cast<std::int64_t>(before.size() - from.size()));
    }

    std::vector<DataRecord> GetReadOnlyData(PlayerKey _player) override
    {
        std::vector<DataRecord> records;
        for (const auto& row : Run(selectReadOnlyData, {_player}))
            records.push_back({AsText(row[0]), AsText(row[1]), AsInt(row[2])});
        return records;
    }

    void PutReadOnlyData(PlayerKey _player, const DataRecord& _record) override
    {
        Run(upsertReadOnlyData, {_player, _record.key, _record.value, _record.updated});
    }

    std::int64_t AppendEvent(const EventRecord& _event) override
    {
        SqlValue player;
        // events.player_id is nullable and has no reference to players, so an event can stand
        // without a player.
        if (_event.player)
            player.emplace<std::int64_t>(*_event.player);
        return AsInt(Run(insertEvent, {_event.titleId, player, static_cast<std::int64_t>(_event.kind),
                                       _event.name, _event.bodyJson, _event.created})
                         .at(0)
                         .at(0));
    }

private:
    // The span views the temporaries of the braced list, which live until the calling expression
    // ends. It is valid during Query and must not be kept longer.
    std::vector<SqlRow> Run(SqlStatement _statement, std::initializer_list<SqlValue> _parameters)
    {
        return transaction->Query(_statement, std::span(_parameters.begin(), _parameters.size()));
    }

    // Counts the entries better than a key by adding up, at each level, the siblings before its
    // own prefix. For the key 0x020305 that is the keys 0x020300 to 0x020304 in the table, the
    // level-1 prefixes 0x0200 to 0x0202 and the level-2 prefixes 0 and 1; the ranges above are
    // empty. Together they cover every smaller key once.
    std::int64_t CountAhead(const std::string& _titleId, const std::string& _name, std::int64_t _version,
                            std::int64_t _sortKey)
    {
        std::vector<SqlValue> parameters{_titleId, _name, _version, RankKey::FirstSibling(_sortKey, 0),
                                         _sortKey};
        // Appends one pair of bounds per level, in the order of $6 to $19. The statement spells
        // out its seven levels, so it has to change together with RankKey::levels.
        for (int level = 1; level <= RankKey::levels; ++level)
        {
            parameters.emplace_back(RankKey::FirstSibling(_sortKey, level));
            parameters.emplace_back(RankKey::Prefix(_sortKey, level));
        }
        return AsInt(transaction->Query(countAhead, parameters).at(0).at(0));
    }

    // Turns leaderboard rows, already in ranking order, into records with consecutive positions.
    // The size is read before the row is added, so the first row gets _firstPosition itself. The
    // leaderboard statements share this column order.
    static std::vector<LeaderboardRow> Rows(const std::vector<SqlRow>& _rows, std::int64_t _firstPosition)
    {
        std::vector<LeaderboardRow> rows;
        rows.reserve(_rows.size());
        for (const auto& row : _rows)
            rows.push_back({AsText(row[0]), OptionalText(row[1]), OptionalText(row[2]),
                            static_cast<std::int32_t>(AsInt(row[3])),
                            _firstPosition + static_cast<std::int64_t>(rows.size())});
        return rows;
    }

    // Empty when the caller owns the transaction. It must stay declared before the pointer below,
    // which is initialised from it.
    std::unique_ptr<SqlTransaction> owned;
    SqlTransaction* transaction;
    SqlDialect dialect;
    // Changes to rank_counts waiting for Commit. The sorted map both merges changes to the same
    // row and supplies the order of the locks, which an unordered container would not.
    std::map<RankCountKey, std::int64_t> pendingCounts;
};

} // namespace

std::unique_ptr<StorageTransaction> SqlStorage::Begin(TransactionMode _mode)
{
    return std::make_unique<SqlStorageTransaction>(database->Begin(_mode), database->Dialect());
}

void SqlStorage::WriteAsync(WriteWork _work, WriteDone _done)
{
    database->WriteAsync(
        [work = std::move(_work), dialect = database->Dialect()](SqlTransaction& _transaction)
        {
            // Made anew for each run: an engine may run the work again after undoing it, and
            // counts gathered in the undone run must not carry over. Committing through the
            // wrapper is what writes those counts; if the work throws, the commit is skipped.
            SqlStorageTransaction transaction(_transaction, dialect);
            work(transaction);
            transaction.Commit();
        },
        std::move(_done));
}

// One sign-in waiting in a group. It refers to the arguments of StartSessionByLogin and lives on
// that call's stack, so it may be used only until Run returns. With neither player nor failure set
// afterwards, the login has no player.
struct SqlStorage::SignInCall
{
    const std::string& titleId;
    LoginKind kind;
    const std::string& loginKey;
    const std::string& ticketKey;
    TimeMs expires;
    TimeMs now;
    std::optional<PlayerRecord> player; // as it was, when the login has one
    std::exception_ptr failure;
};

SqlStorage::SqlStorage(std::unique_ptr<SqlDatabase> _database)
    : database(std::move(_database)), signIns(std::make_unique<GroupedCalls<SignInCall>>(
                                          signInGroupsRunning, minSignInGroupBeside, maxSignInGroup,
                                          [this](std::span<SignInCall* const> _calls) { SignInAll(_calls); }))
{
    // Throws when the schema is newer than this build knows, in which case no storage object comes
    // into being. Since this runs in the constructor, other calls find the tables at the latest
    // version.
    SchemaMigrations::Apply(*database);
}

// Defined here because SignInCall is complete only in this file, and destroying the grouped calls
// may need the full type.
SqlStorage::~SqlStorage() = default;

// Hands _found the player as it was before this sign-in, together with a read transaction. On
// PostgreSQL the session is already committed by then; on SQLite it is written afterwards, so an
// exception from _found means no session is opened there. The flag given to _done is false only
// when the login has no player; a failure passes true.
void SqlStorage::StartSessionByLogin(const std::string& _titleId, LoginKind _kind,
                                     const std::string& _loginKey, const std::string& _ticketKey,
                                     TimeMs _expires, TimeMs _now, const FoundWork& _found, SignInDone _done)
{
    // _done is called once, outside the try: a completion that threw must not be called again.
    std::exception_ptr failure;
    std::optional<PlayerKey> player;
    bool grouped = false;
    try
    {
        if (database->Dialect() == SqlDialect::Postgres)
        {
            // Concurrent sign-ins share one statement: PostgreSQL's cost of a statement and of its
            // commit, which outweighs that of its rows many times, is paid once for all of them.
            grouped = true;
            SignInCall call{_titleId, _kind, _loginKey, _ticketKey, _expires, _now, std::nullopt, nullptr};
            signIns->Run(call);
            if (call.failure)
                std::rethrow_exception(call.failure);
            if (call.player)
            {
                // The key is kept before the record is moved into _found, because the flag for
                // _done depends on it later.
                player = call.player->key;
                _found(std::move(*call.player), *Begin(TransactionMode::Read));
            }
        }
        else
        {
            // SQLite: the read beside other readers, so that only the write queues for the one writer.
            auto reading = Begin(TransactionMode::Read);
            if (auto found = reading->FindPlayerByLogin(_titleId, _kind, _loginKey))
            {
                player = found->key;
                _found(std::move(*found), *reading);
            }
        }
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // Nothing is left to write after a failure, for a login without a player, or when the grouped
    // statement has already opened the session. The SQLite read transaction ended with its block
    // above, so it is not held while the write waits.
    if (failure || grouped || !player)
        return _done(std::move(failure), player.has_value() || failure != nullptr);
    // The ticket and the session are copied into the work, which may run after this method has
    // returned and its reference arguments are gone. It may also run more than once, so it leaves
    // its copies intact.
    WriteAsync([ticketKey = _ticketKey, session = SessionRecord{*player, _expires}, _now](
                   StorageTransaction& _transaction) { _transaction.StartSession(ticketKey, session, _now); },
               [done = std::move(_done)](std::exception_ptr _failure) { done(std::move(_failure), true); });
}

// Sends a group of sign-ins as one statement and leaves each call with its player, its failure or
// neither. When a group of several fails, every call is sent again as a group of one, so the
// recursion goes one level deep.
void SqlStorage::SignInAll(std::span<SignInCall* const> _calls)
{
    try
    {
        // Six array literals in parallel: element i of each belongs to call i, so every call must
        // add one element to all of them.
        std::string titles = "{", kinds = "{", logins = "{", tickets = "{", expiries = "{", nows = "{";
        for (const SignInCall* call : _calls)
        {
            AppendElement(titles, call->titleId);
            AppendElement(kinds, static_cast<std::int64_t>(call->kind));
            AppendElement(logins, call->loginKey);
            AppendElement(tickets, call->ticketKey);
            AppendElement(expiries, call->expires);
            AppendElement(nows, call->now);
        }
        const SqlValue parameters[] = {titles + "}",  kinds + "}",    logins + "}",
                                       tickets + "}", expiries + "}", nows + "}"};
        // WITH ORDINALITY numbers from 1, hence the - 1. The rows may come in any order and are
        // placed by that number; a login without a player has no row, and its call keeps an empty
        // player. Two sign-ins of one player in a group each get their row and their session.
        for (const auto& row : database->Autocommit(signInsByLogin, parameters))
            _calls[static_cast<std::size_t>(AsInt(row.at(0)) - 1)]->player = PlayerIn(row, 1);
    }
    catch (...)
    {
        // A failure of one sign-in fails the whole statement: alone, each meets only its own.
        if (_calls.size() == 1)
            _calls.front()->failure = std::current_exception();
        else
            for (SignInCall* const& call : _calls)
                SignInAll({&call, 1});
    }
}

// Blocks until the work is committed or has failed, and rethrows the failure on the calling
// thread. The callback refers to the local promise, which the wait keeps in place until a result
// is set. Called from a thread that itself has to run the write, it would wait forever.
void Storage::Write(WriteWork _work)
{
    std::promise<void> committed;
    WriteAsync(std::move(_work),
               [&](std::exception_ptr _failure)
               {
                   if (_failure)
                       committed.set_exception(_failure);
                   else
                       committed.set_value();
               });
    committed.get_future().get();
}

// The schema is migrated before this returns, and an error from opening the file or migrating
// reaches the caller as an exception.
std::unique_ptr<Storage> Storage::OpenSqlite(const std::filesystem::path& _file)
{
    return std::make_unique<SqlStorage>(std::make_unique<SqliteDatabase>(_file));
}

} // namespace Tessik::Backend
