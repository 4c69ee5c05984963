// The storage suite: built twice, against SQLite and against PostgreSQL.
#include "TestDatabase.h"
#include "services/backend/storage/SchemaMigrations.h"
#include "services/backend/storage/SqlStorage.h"
#include "services/backend/storage/StorageError.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <random>
#include <thread>
#include <tuple>

namespace Tessik::Backend
{
namespace
{

const std::string title = "T1";

// Gives each test its own database and an SqlStorage on it. The helpers commit before they return,
// so a transaction begun afterwards sees their work.
class StorageSuite : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!TestDatabase::Available())
            GTEST_SKIP() << "no PostgreSQL test server (run through ctest)";
        // Opened here and not in a constructor, because without a test server there is no location
        // to open; the skip above has already returned by then.
        storage = std::make_unique<SqlStorage>(database.Open());
    }

    // Commits the player and its login together. NewPlayer("alice") gives the login "alice", the
    // PlayFab id "id-alice" and a creation time of 1000, which later tests read back as the last
    // login.
    PlayerKey NewPlayer(const std::string& _name, const std::string& _titleId = title)
    {
        auto transaction = storage->Begin(TransactionMode::Write);
        const auto key = transaction->CreatePlayer(_titleId, "id-" + _name, 1000);
        transaction->AddLogin(_titleId, LoginKind::CustomId, _name, key);
        transaction->Commit();
        return key;
    }

    // Writes under the title "T1" whatever title the player was made in. The values come back in
    // the order of the updates, so callers index them by position.
    std::vector<StatisticValue> Update(PlayerKey _player, std::vector<StatisticUpdate> _updates)
    {
        auto transaction = storage->Begin(TransactionMode::Write);
        auto values = transaction->UpdateStatistics(title, _player, _updates);
        transaction->Commit();
        return values;
    }

    // StartSessionByLogin, returning once committed: the player _found saw, checked against what
    // _done got; throws the failure.
    std::optional<PlayerRecord> SignIn(const std::string& _login, const std::string& _ticketKey, TimeMs _now)
    {
        // The callbacks hold references to these two locals. That works because the function waits
        // on the future of done before it returns, so the locals outlive the callbacks' use of
        // them.
        std::optional<PlayerRecord> seen;
        std::promise<bool> done;
        storage->StartSessionByLogin(
            title, LoginKind::CustomId, _login, _ticketKey, _now + 100, _now,
            [&](PlayerRecord _player, StorageTransaction& _reading)
            {
                // The transaction handed over is still usable for reads inside the callback, and
                // the player must be visible in it.
                EXPECT_TRUE(_reading.FindPlayer(_player.key));
                seen = std::move(_player);
            },
            [&](std::exception_ptr _failure, bool _found)
            {
                if (_failure)
                    done.set_exception(_failure);
                else
                    done.set_value(_found);
            });
        // get() blocks until the done callback has run and rethrows the failure stored there. A
        // failed sign-in thus leaves as an exception and the record in seen is dropped with it.
        EXPECT_EQ(done.get_future().get(), seen.has_value());
        return seen;
    }

    // Declared before storage so that it is destroyed after it: the storage lets go of its
    // database before the schema or file is removed.
    TestDatabase database;
    std::unique_ptr<Storage> storage;
};

TEST_F(StorageSuite, PlayersAreFoundByLoginAndAnUncommittedTransactionLeavesNothing)
{
    const auto alice = NewPlayer("alice");
    {
        auto transaction = storage->Begin(TransactionMode::Write);
        // Writes both a player and a login, so the lookups below can show that neither outlives a
        // transaction that was not committed.
        transaction->CreatePlayer(title, "id-ghost", 1000);
        transaction->AddLogin(title, LoginKind::CustomId, "ghost", alice + 1);
    } // destroyed without Commit

    auto transaction = storage->Begin(TransactionMode::Read);
    EXPECT_EQ(transaction->FindLogin(title, LoginKind::CustomId, "alice"), alice);
    // The misses change one part of the key that finds alice at a time: first the login kind, then
    // the title. The lookups that return a whole player must miss in the same way.
    EXPECT_FALSE(transaction->FindLogin(title, LoginKind::AndroidDevice, "alice"));
    EXPECT_FALSE(transaction->FindLogin("T2", LoginKind::CustomId, "alice"));
    EXPECT_FALSE(transaction->FindLogin(title, LoginKind::CustomId, "ghost"));
    EXPECT_EQ(transaction->FindPlayerByLogin(title, LoginKind::CustomId, "alice")->playFabId, "id-alice");
    EXPECT_FALSE(transaction->FindPlayerByLogin(title, LoginKind::AndroidDevice, "alice"));
    EXPECT_FALSE(transaction->FindPlayerByLogin(title, LoginKind::CustomId, "ghost"));
    EXPECT_FALSE(transaction->FindPlayerByPlayFabId(title, "id-ghost"));
    const auto record = transaction->FindPlayerByPlayFabId(title, "id-alice");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->key, alice);
    EXPECT_FALSE(record->displayName);
    EXPECT_EQ(transaction->FindLoginKey(alice, LoginKind::CustomId), "alice");
}

// Display names and logins are unique within a title. The conflict is thrown by the call that
// breaks the rule, not by a later Commit, and the transaction is then dropped.
TEST_F(StorageSuite, UniquenessRulesThrowConflicts)
{
    const auto alice = NewPlayer("alice");
    const auto bob = NewPlayer("bob");
    const auto other = NewPlayer("carol", "T2");
    {
        auto transaction = storage->Begin(TransactionMode::Write);
        // The third argument is the form that is compared, the second the one that is shown:
        // "Alice" and "ALICE" collide because both carry "alice".
        transaction->SetDisplayName(alice, "Alice", "alice");
        transaction->SetDisplayName(other, "ALICE", "alice"); // another title may reuse it
        transaction->Commit();
    }
    {
        auto transaction = storage->Begin(TransactionMode::Write);
        EXPECT_THROW(transaction->SetDisplayName(bob, "ALICE", "alice"), StorageConflict);
    }
    {
        // A new transaction for the second conflict, since PostgreSQL refuses further statements
        // in a transaction once one has failed.
        auto transaction = storage->Begin(TransactionMode::Write);
        EXPECT_THROW(transaction->AddLogin(title, LoginKind::CustomId, "alice", bob), StorageConflict);
    }
    auto transaction = storage->Begin(TransactionMode::Read);
    EXPECT_EQ(transaction->FindPlayer(alice)->displayName, "Alice");
    EXPECT_FALSE(transaction->FindPlayer(bob)->displayName);
}

TEST_F(StorageSuite, SessionsAreFoundByHashUntilSweptAndRecordTheSignIn)
{
    const auto alice = NewPlayer("alice");
    {
        auto transaction = storage->Begin(TransactionMode::Write);
        transaction->StartSession("old", {alice, 5000}, 2000);
        transaction->StartSession("new", {alice, 9000}, 3000);
        // The sweep includes its own time: "old" expires at exactly 5000 and goes, "new" expires
        // at 9000 and stays.
        transaction->DeleteExpiredSessions(5000);
        transaction->Commit();
    }
    auto transaction = storage->Begin(TransactionMode::Read);
    EXPECT_FALSE(transaction->FindSession("old"));
    const auto session = transaction->FindSession("new");
    ASSERT_TRUE(session);
    EXPECT_EQ(session->player, alice);
    EXPECT_EQ(session->expires, 9000);
    EXPECT_EQ(transaction->FindPlayer(alice)->lastLogin, 3000); // the sign-in's time
}

// The record a sign-in hands out dates from before that sign-in, so lastLogin tells when the
// player was last here and not the current time.
TEST_F(StorageSuite, ASignInByLoginGivesThePlayerAsItWasAndChangesNothingWhenItFails)
{
    const auto alice = NewPlayer("alice"); // last signed in at 1000
    const auto first = SignIn("alice", "t1", 2000);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->key, alice);
    EXPECT_EQ(first->playFabId, "id-alice");
    // The sign-in ran at 2000 but reports 1000, from the creation; the one at 3000 then reports
    // 2000.
    EXPECT_EQ(first->lastLogin, 1000);
    EXPECT_EQ(SignIn("alice", "t2", 3000)->lastLogin, 2000);
    // An unknown login is an ordinary result without a player, not an exception, and it must leave
    // no session behind.
    EXPECT_FALSE(SignIn("ghost", "t3", 4000));
    EXPECT_THROW(SignIn("alice", "t1", 5000), StorageConflict); // a ticket key already taken

    auto transaction = storage->Begin(TransactionMode::Read);
    // Still 3000 and not 5000: the sign-in that met the taken ticket key did not move the time.
    EXPECT_EQ(transaction->FindPlayer(alice)->lastLogin, 3000);
    // The first sign-in's expiry, 2000 + 100. The failed attempt with the same key would have made
    // it 5100.
    EXPECT_EQ(transaction->FindSession("t1")->expires, 2100);
    const auto session = transaction->FindSession("t2");
    ASSERT_TRUE(session);
    EXPECT_EQ(session->player, alice);
    EXPECT_EQ(session->expires, 3100);
    EXPECT_FALSE(transaction->FindSession("t3"));
}

TEST_F(StorageSuite, ConcurrentSignInsByLoginEachFindTheirOwnPlayerAndFailAlone)
{
    // Logins that a statement carrying many of them must keep apart and intact.
    const std::vector<std::string> logins = {"plain", "a\"quote", "back\\slash",       "{brace,comma}",
                                             "NULL",  " spaced ", "\u00fcn\u00efcode", ""};
    // Runs parallel to logins: players[i] belongs to logins[i], and the checks at the end rely on
    // that index.
    std::vector<PlayerKey> players;
    for (const auto& login : logins)
        players.push_back(NewPlayer(login));
    storage->Write(
        [&](StorageTransaction& _transaction) {
            // The first sign-in below uses this same ticket key, so it has to fail whatever order
            // the threads run in.
            _transaction.StartSession("taken", {players.front(), 9000}, 1000);
        });

    constexpr int signIns = 64; // the first with a ticket key already taken
    // Sized before the threads start, so each thread writes only its own element and needs no
    // lock.
    std::vector<std::optional<PlayerRecord>> found(signIns);
    std::atomic<int> conflicts{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int signIn = 0; signIn < signIns; ++signIn)
        threads.emplace_back(
            [&, signIn]
            {
                // Holds the threads back until all of them exist, so that the sign-ins overlap as
                // much as possible.
                while (!go)
                    std::this_thread::yield();
                try
                {
                    found[signIn] = SignIn(logins[signIn % logins.size()],
                                           signIn == 0 ? "taken" : "t" + std::to_string(signIn), 2000);
                }
                catch (const StorageConflict&)
                {
                    // Only the expected conflict is counted. Another exception would leave the
                    // thread function and end the whole test program.
                    ++conflicts;
                }
            });
    go = true;
    for (auto& thread : threads)
        thread.join();

    EXPECT_EQ(conflicts, 1);
    // SignIn threw before the assignment, so the slot kept its empty value.
    EXPECT_FALSE(found[0]);
    auto check = storage->Begin(TransactionMode::Read);
    for (int signIn = 1; signIn < signIns; ++signIn)
    {
        SCOPED_TRACE(signIn);
        // The same index as in the threads: sign-in 9 of the 8 logins used logins[1], so it must
        // have found players[1].
        const PlayerKey player = players[signIn % logins.size()];
        ASSERT_TRUE(found[signIn]);
        EXPECT_EQ(found[signIn]->key, player);
        // The session must name the same player as the record, which shows that the ticket keys
        // were not swapped between sign-ins running at the same time.
        const auto session = check->FindSession("t" + std::to_string(signIn));
        ASSERT_TRUE(session);
        EXPECT_EQ(session->player, player);
    }
}

TEST_F(StorageSuite, StatisticUpdatesAggregateAndANewVersionStartsAfresh)
{
    const auto alice = NewPlayer("alice");
    using A = StatisticAggregation;
    // The first round only stores the values. "big" starts one below the limit, so that the next
    // addition has to overflow.
    Update(alice, {{"sum", 1, 5, A::Sum},
                   {"max", 1, 5, A::Max},
                   {"min", 1, 5, A::Min},
                   {"last", 1, 5, A::Last},
                   {"big", 1, INT32_MAX - 1, A::Sum}});
    // A 3 after a 5 tells the aggregations apart: Sum gives 8, Max keeps 5, while Min and Last
    // give 3.
    const auto values = Update(alice, {{"sum", 1, 3, A::Sum},
                                       {"max", 1, 3, A::Max},
                                       {"min", 1, 3, A::Min},
                                       {"last", 1, 3, A::Last},
                                       {"big", 1, 10, A::Sum}});
    ASSERT_EQ(values.size(), 5u);
    EXPECT_EQ(values[0].value, 8);
    EXPECT_EQ(values[1].value, 5);
    EXPECT_EQ(values[2].value, 3);
    EXPECT_EQ(values[3].value, 3);
    EXPECT_EQ(values[4].value, INT32_MAX); // saturates rather than wrapping negative

    const auto reset = Update(alice, {{"sum", 2, 4, A::Sum}});
    // The sum starts again at 4 in version 2; carried over from version 1 it would be 12.
    EXPECT_EQ(reset.at(0).value, 4);
    EXPECT_EQ(reset.at(0).version, 2);
    auto transaction = storage->Begin(TransactionMode::Read);
    // Still five, not six: the new version of "sum" takes the place of the old one.
    EXPECT_EQ(transaction->GetStatistics(alice).size(), 5u);
    // The player also leaves the version 1 ranking, and is counted in version 2 only.
    EXPECT_TRUE(transaction->GetLeaderboard(title, "sum", 1, 0, 10).empty());
    EXPECT_EQ(transaction->GetLeaderboard(title, "sum", 2, 0, 10).size(), 1u);
}

// The rank-count tree against a plain sort: many players, ties, extremes and moves.
TEST_F(StorageSuite, LeaderboardsMatchASortOfAllValues)
{
    // A fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<std::pair<PlayerKey, std::int32_t>> players;
    // Given to the first four players: both ends of the 32-bit range, and the two values on either
    // side of the sign change.
    const std::vector<std::int32_t> extremes = {INT32_MIN, INT32_MAX, 0, -1};
    {
        auto transaction = storage->Begin(TransactionMode::Write);
        for (int i = 0; i < 150; ++i)
        {
            const auto key = transaction->CreatePlayer(title, "p" + std::to_string(i), 1000);
            // The others get values from -10 to 29. With 146 players on 40 values, ties are
            // certain.
            const std::int32_t value = i < 4 ? extremes[static_cast<std::size_t>(i)]
                                             : static_cast<std::int32_t>(random() % 40) - 10; // many ties
            const StatisticUpdate update{"score", 1, value, StatisticAggregation::Last};
            transaction->UpdateStatistics(title, key, std::span(&update, 1));
            players.emplace_back(key, value);
        }
        // Moves: every fifth player gets a new value.
        for (std::size_t i = 0; i < players.size(); i += 5)
        {
            // New values lie between -500 and 499. Thirty players move, the first of them being
            // the holder of INT32_MIN, so the ranking also has to take an extreme value out again.
            players[i].second = static_cast<std::int32_t>(random() % 1000) - 500;
            const StatisticUpdate update{"score", 1, players[i].second, StatisticAggregation::Last};
            transaction->UpdateStatistics(title, players[i].first, std::span(&update, 1));
        }
        transaction->Commit();
    }
    auto expected = players;
    // Higher values come first, and equal values are ordered by the lower key. The swapped sides
    // in the two ties do this: with value 7 for keys 3 and 5, key 3 ranks first.
    std::sort(expected.begin(), expected.end(),
              [](const auto& _a, const auto& _b)
              { return std::tie(_b.second, _a.first) < std::tie(_a.second, _b.first); });

    auto transaction = storage->Begin(TransactionMode::Read);
    const auto check = [&](const std::vector<LeaderboardRow>& _rows, std::int64_t _first, std::size_t _size)
    {
        // A fatal check, because the loop indexes expected by the number of rows and a wrong size
        // could read past its end.
        ASSERT_EQ(_rows.size(), _size);
        for (std::size_t i = 0; i < _rows.size(); ++i)
        {
            const auto& want = expected[static_cast<std::size_t>(_first) + i];
            EXPECT_EQ(_rows[i].position, _first + static_cast<std::int64_t>(i));
            EXPECT_EQ(_rows[i].value, want.second);
            // The name is worked out from the distance to the first key, which relies on the keys
            // growing by one for each player created above.
            EXPECT_EQ(_rows[i].playFabId, "p" + std::to_string(want.first - players.front().first));
        }
    };
    check(transaction->GetLeaderboard(title, "score", 1, 0, 10), 0, 10);
    // Near the end the page is cut short: from position 145 of 150 players only 5 of the 10 rows
    // remain. A start beyond the end gives an empty page.
    check(transaction->GetLeaderboard(title, "score", 1, 145, 10), 145, 5);
    check(transaction->GetLeaderboard(title, "score", 1, 200, 10), 200, 0);
    for (std::size_t rank : {std::size_t{0}, std::size_t{1}, std::size_t{37}, std::size_t{75},
                             std::size_t{148}, std::size_t{149}})
    {
        const auto rows = transaction->GetLeaderboardAroundPlayer(title, "score", 1, expected[rank].first, 9);
        // The window of 9 puts the player in the middle, with 4 rows above, and is pushed inwards
        // at the ends. Rank 37 starts at 33, rank 1 at 0 instead of -3, and rank 149 at 141
        // instead of 145.
        const std::int64_t first = std::clamp<std::int64_t>(static_cast<std::int64_t>(rank) - 4, 0, 150 - 9);
        SCOPED_TRACE(rank);
        check(rows, first, 9);
    }
}

TEST_F(StorageSuite, AroundAPlayerWithoutValueShowsTheBottomOfTheRanking)
{
    const auto alice = NewPlayer("alice");
    const auto bob = NewPlayer("bob");
    const auto carol = NewPlayer("carol");
    Update(alice, {{"wins", 1, 5}});
    Update(bob, {{"wins", 1, 3}});
    auto transaction = storage->Begin(TransactionMode::Read);
    // Carol exists but has no value for "wins", so the single row is the last of the ranking: bob,
    // at position 1 counted from 0.
    const auto rows = transaction->GetLeaderboardAroundPlayer(title, "wins", 1, carol, 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].playFabId, "id-bob");
    EXPECT_EQ(rows[0].position, 1);
    // More rows asked for than exist: all of them, from the top.
    const auto all = transaction->GetLeaderboardAroundPlayer(title, "wins", 1, bob, 10);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].position, 0);
    // A statistic without values gives no rows, even for a player that has other statistics.
    EXPECT_TRUE(transaction->GetLeaderboardAroundPlayer(title, "nothing", 1, alice, 10).empty());
}

TEST_F(StorageSuite, ReadOnlyDataIsReplacedPerKeyAndEventsGetGrowingIds)
{
    const auto alice = NewPlayer("alice");
    {
        auto transaction = storage->Begin(TransactionMode::Write);
        transaction->PutReadOnlyData(alice, {"playerLevel", "1", 10});
        // The second write to the same key replaces both value and time, so one entry is left for
        // it.
        transaction->PutReadOnlyData(alice, {"playerLevel", "2", 20});
        transaction->PutReadOnlyData(alice, {"a", "x", 20});
        // Both events carry the time 30, so only the ids can order them. The second belongs to the
        // title and has no player.
        const auto first = transaction->AppendEvent({title, alice, EventKind::Player, "e", "{}", 30});
        const auto second = transaction->AppendEvent({title, std::nullopt, EventKind::Title, "e", "{}", 30});
        EXPECT_LT(first, second);
        transaction->Commit();
    }
    auto transaction = storage->Begin(TransactionMode::Read);
    const auto data = transaction->GetReadOnlyData(alice);
    ASSERT_EQ(data.size(), 2u);
    // Data comes back sorted by key: "a" was written last and is still first.
    EXPECT_EQ(data[0].key, "a");
    EXPECT_EQ(data[1].value, "2");
    EXPECT_EQ(data[1].updated, 20);
}

// Writers at once, on their own players and on one shared player: no sum loses an addition, no
// two writers deadlock, and the ranking still counts every player once.
TEST_F(StorageSuite, ConcurrentWritersLoseNoUpdate)
{
    constexpr int writers = 8;
    constexpr int rounds = 20;
    const auto shared = NewPlayer("shared");
    std::vector<PlayerKey> own;
    for (int i = 0; i < writers; ++i)
        own.push_back(NewPlayer("writer" + std::to_string(i)));
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int i = 0; i < writers; ++i)
        threads.emplace_back(
            [&, i]
            {
                try
                {
                    for (int round = 0; round < rounds; ++round)
                    {
                        auto transaction = storage->Begin(TransactionMode::Write);
                        // Writer i adds 1 + i in each round, so every writer ends with a different
                        // total and the ranking has no ties.
                        const StatisticUpdate update{"points", 1, 1 + i, StatisticAggregation::Sum};
                        transaction->UpdateStatistics(title, own[static_cast<std::size_t>(i)],
                                                      std::span(&update, 1));
                        // Every writer updates this player too, in the same transaction as its
                        // own, so the additions compete for one value.
                        transaction->UpdateStatistics(title, shared, std::span(&update, 1));
                        transaction->Commit();
                    }
                }
                catch (const std::exception&)
                {
                    // An exception must not leave the thread function, as that would end the
                    // program; it is counted and checked after the join.
                    ++failures;
                }
            });
    for (auto& thread : threads)
        thread.join();
    // The totals below hold only if every round was committed, so nothing further is checked
    // otherwise.
    ASSERT_EQ(failures, 0);

    auto transaction = storage->Begin(TransactionMode::Read);
    const auto board = transaction->GetLeaderboard(title, "points", 1, 0, 100);
    ASSERT_EQ(board.size(), static_cast<std::size_t>(writers + 1));
    EXPECT_EQ(board[0].playFabId, "id-shared");
    // One round adds 1 + 2 + ... + 8 = 36 to the shared player, and 20 rounds make 720.
    EXPECT_EQ(board[0].value, rounds * writers * (writers + 1) / 2);
    // Behind the shared player come the writers from the largest step down: rank 1 has 20 * 8 =
    // 160, rank 8 has 20 * 1 = 20.
    for (std::size_t rank = 1; rank < board.size(); ++rank)
        EXPECT_EQ(board[rank].value, rounds * static_cast<int>(writers + 1 - rank));
    const auto around = transaction->GetLeaderboardAroundPlayer(title, "points", 1, own.front(), 1);
    ASSERT_EQ(around.size(), 1u);
    // The first writer adds only 1 per round and comes last, behind the shared player and seven
    // writers: position 8.
    EXPECT_EQ(around[0].position, writers);
}

// Writes handed to Write may be committed together: each caller still sees only its own outcome,
// and a failing one (an error, a conflict) takes nothing of the others with it.
TEST_F(StorageSuite, ConcurrentWritesCommitTogetherAndFailAlone)
{
    constexpr int writers = 48;
    const auto taken = NewPlayer("taken");
    std::atomic<int> succeeded{0}, conflicts{0}, errors{0};
    std::vector<std::thread> threads;
    for (int writer = 0; writer < writers; ++writer)
        threads.emplace_back(
            [&, writer]
            {
                try
                {
                    storage->Write(
                        [&](StorageTransaction& _transaction)
                        {
                            const auto key =
                                _transaction.CreatePlayer(title, "w" + std::to_string(writer), 0);
                            // Every third writer claims a login that exists; every fifth fails itself.
                            _transaction.AddLogin(title, LoginKind::CustomId,
                                                  writer % 3 == 0 ? "taken" : "w" + std::to_string(writer),
                                                  key);
                            // Thrown after the player and the login were written, so there is work
                            // to undo. For writer 15, which is a multiple of both 3 and 5,
                            // AddLogin throws first and it counts as a conflict.
                            if (writer % 5 == 0)
                                throw std::runtime_error("the work failed");
                        });
                    ++succeeded;
                }
                catch (const StorageConflict&)
                {
                    // Handlers are tried in order, so with this one first a conflict is counted
                    // here and not among the errors.
                    ++conflicts;
                }
                catch (const std::runtime_error&)
                {
                    ++errors;
                }
            });
    for (auto& thread : threads)
        thread.join();
    int expectedSuccesses = 0, expectedConflicts = 0;
    auto check = storage->Begin(TransactionMode::Read);
    for (int writer = 0; writer < writers; ++writer)
    {
        // Of the 48 writers, 16 are multiples of 3 and conflict, 6 are multiples of 5 only and
        // fail themselves, and 26 are kept.
        const bool kept = writer % 3 != 0 && writer % 5 != 0;
        expectedSuccesses += kept ? 1 : 0;
        expectedConflicts += writer % 3 == 0 ? 1 : 0;
        EXPECT_EQ(check->FindPlayerByPlayFabId(title, "w" + std::to_string(writer)).has_value(), kept)
            << writer;
    }
    EXPECT_EQ(succeeded, expectedSuccesses);
    EXPECT_EQ(conflicts, expectedConflicts);
    EXPECT_EQ(errors, writers - expectedSuccesses - conflicts);
    // The login still leads to the player that had it before the threads started.
    EXPECT_EQ(check->FindLogin(title, LoginKind::CustomId, "taken"), taken);
}

TEST_F(StorageSuite, SessionsOpenedBeforeTheirTableLostThePlayerCheckStayOpen)
{
    const auto alice = NewPlayer("alice");
    storage->Write(
        [&](StorageTransaction& _transaction) {
            _transaction.StartSession("t1", {alice, 9000}, 2000);
        });
    {
        // A second, bare connection to the same database, so that the version can be changed
        // without going through the storage.
        const auto raw = database.Open();
        auto transaction = raw->Begin(TransactionMode::Write);
        // Sets back only the recorded number and leaves tables and sessions as they are. The next
        // storage opened takes the database for one at version 4 that already holds "t1".
        transaction->Execute("UPDATE schema_version SET version = 4");
        transaction->Commit();
    }
    // The new storage is built before the assignment destroys the old one, so for a moment both
    // have the database open.
    storage = std::make_unique<SqlStorage>(database.Open());
    storage->Write(
        [&](StorageTransaction& _transaction) {
            _transaction.StartSession("t2", {alice, 9500}, 3000);
        });
    auto transaction = storage->Begin(TransactionMode::Read);
    // "t1" has to survive the reopening, and "t2" shows that sessions can still be written after
    // it.
    EXPECT_EQ(transaction->FindSession("t1")->expires, 9000);
    EXPECT_EQ(transaction->FindSession("t2")->expires, 9500);
}

TEST_F(StorageSuite, ReopeningKeepsDataAndANewerSchemaIsRefused)
{
    NewPlayer("alice");
    storage = std::make_unique<SqlStorage>(database.Open());
    EXPECT_TRUE(storage->Begin(TransactionMode::Read)->FindLogin(title, LoginKind::CustomId, "alice"));

    auto raw = database.Open();
    {
        auto transaction = raw->Begin(TransactionMode::Write);
        // One above the latest known version is the smallest number that has to be refused.
        transaction->Execute("UPDATE schema_version SET version = " +
                             std::to_string(SchemaMigrations::LatestVersion() + 1));
        transaction->Commit();
    }
    try
    {
        SqlStorage refused(std::move(raw));
        FAIL() << "a newer schema was accepted";
    }
    catch (const StorageError& error)
    {
        // The text is checked too, so that a StorageError with another cause does not pass for the
        // refusal.
        EXPECT_NE(std::string(error.what()).find("newer than this server knows"), std::string::npos);
    }
}

} // namespace
} // namespace Tessik::Backend
