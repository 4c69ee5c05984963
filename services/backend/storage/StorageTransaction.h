#pragma once

#include "services/backend/storage/StorageRecords.h"

#include <span>
#include <vector>

namespace Tessik::Backend
{

// Every storage operation, inside one transaction. Nothing is visible to others before Commit;
// destroying the transaction uncommitted undoes it. Uniqueness failures throw StorageConflict.
class StorageTransaction
{
public:
    virtual ~StorageTransaction() = default;
    virtual void Commit() = 0;

    // Players and their sign-in keys
    virtual std::optional<PlayerKey> FindLogin(const std::string& _titleId, LoginKind _kind,
                                               const std::string& _loginKey) = 0;
    virtual PlayerKey CreatePlayer(const std::string& _titleId, const std::string& _playFabId,
                                   TimeMs _now) = 0;
    virtual void AddLogin(const std::string& _titleId, LoginKind _kind, const std::string& _loginKey,
                          PlayerKey _player) = 0;
    virtual std::optional<std::string> FindLoginKey(PlayerKey _player, LoginKind _kind) = 0;
    virtual std::optional<PlayerRecord> FindPlayer(PlayerKey _player) = 0;
    // FindLogin and FindPlayer in one query.
    virtual std::optional<PlayerRecord> FindPlayerByLogin(const std::string& _titleId, LoginKind _kind,
                                                          const std::string& _loginKey) = 0;
    virtual std::optional<PlayerRecord> FindPlayerByPlayFabId(const std::string& _titleId,
                                                              const std::string& _playFabId) = 0;
    // _uniqueKey is the name folded for the per-title uniqueness rule.
    virtual void SetDisplayName(PlayerKey _player, const std::string& _displayName,
                                const std::string& _uniqueKey) = 0;

    // Session tickets, by their storage key (SessionTicket::StorageKey)
    // A sign-in at _now: the player's last sign-in becomes _now, and the session opens.
    virtual void StartSession(const std::string& _ticketKey, const SessionRecord& _session, TimeMs _now) = 0;
    virtual std::optional<SessionRecord> FindSession(const std::string& _ticketKey) = 0;
    virtual void DeleteExpiredSessions(TimeMs _now) = 0;

    // Statistics and their rankings
    virtual std::vector<StatisticValue> GetStatistics(PlayerKey _player) = 0;
    // Applies the updates atomically for this player and returns the resulting values. Rankings
    // reflect them from Commit on.
    virtual std::vector<StatisticValue> UpdateStatistics(const std::string& _titleId, PlayerKey _player,
                                                         std::span<const StatisticUpdate> _updates) = 0;
    virtual std::vector<LeaderboardRow> GetLeaderboard(const std::string& _titleId, const std::string& _name,
                                                       std::int64_t _version, std::int64_t _startPosition,
                                                       std::int64_t _count) = 0;
    // Rows around the player, or the bottom of the ranking when the player has no value.
    virtual std::vector<LeaderboardRow> GetLeaderboardAroundPlayer(const std::string& _titleId,
                                                                   const std::string& _name,
                                                                   std::int64_t _version, PlayerKey _player,
                                                                   std::int64_t _count) = 0;

    // Read-only player data (written by the server side only)
    virtual std::vector<DataRecord> GetReadOnlyData(PlayerKey _player) = 0;
    virtual void PutReadOnlyData(PlayerKey _player, const DataRecord& _record) = 0;

    // Events
    virtual std::int64_t AppendEvent(const EventRecord& _event) = 0;
};

} // namespace Tessik::Backend
