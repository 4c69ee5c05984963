/*
 * Checks the files the online layer keeps on disk, the device id and the events stored while
 * offline, across restarts, damaged contents and overflow. Some writes happen in the background,
 * so the fixture flushes them before it touches the folder itself. A restart is imitated by asking
 * for the id again or by opening a second store on the same file.
 */
#include "core/Online/Common/BackgroundFileWriter.h"
#include "core/Online/Common/DeviceUniqueIdentifier.h"
#include "core/Online/Tracking/OfflineEventStore.h"
#include "runtime/log/LogCapture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Quorvel::Core::Online
{
namespace
{

class OnlineFilesTest : public ::testing::Test
{
protected:
    OnlineFilesTest() { std::filesystem::remove_all(folder); }
    ~OnlineFilesTest() override
    {
        // A write still waiting could bring the folder back after its removal, so the flush comes
        // first.
        BackgroundFileWriter::Flush();
        std::filesystem::remove_all(folder);
    }

    void WriteFile(const std::string& _name, const std::string& _contents)
    {
        // Flushed first, so that an earlier queued write cannot replace the contents written here.
        BackgroundFileWriter::Flush();
        std::filesystem::create_directories(folder);
        std::ofstream(folder / _name) << _contents;
    }
    std::size_t Warnings() const { return log.Count(Runtime::LogLevel::Warning); }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tessik-online-files-" + std::to_string(::getpid()));
    Runtime::LogCapture log;
};

TEST_F(OnlineFilesTest, TheDeviceIdIsMadeOnceKeptForTheUserOnlyAndNeverLogged)
{
    const std::string id = DeviceUniqueIdentifier::Get(folder);
    // 32 hexadecimal digits, which is 128 bits.
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(DeviceUniqueIdentifier::Get(folder), id); // the next start, before the write is done
    BackgroundFileWriter::Flush();
    EXPECT_EQ(DeviceUniqueIdentifier::Get(folder), id); // and after
    struct stat status
    {
    };
    ASSERT_EQ(::stat((folder / DeviceUniqueIdentifier::fileName).c_str(), &status), 0);
    // The mask drops the file type bits; 0600 leaves reading and writing to the owner alone.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    // The id belongs to its folder and is not one value for the whole process.
    EXPECT_NE(DeviceUniqueIdentifier::Get(folder / "other"), id);
    for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.message.find(id), std::string::npos);
}

TEST_F(OnlineFilesTest, ACorruptDeviceIdFileGivesOneWarningAndANewKeptId)
{
    WriteFile(DeviceUniqueIdentifier::fileName, "not an id\n");
    const std::string id = DeviceUniqueIdentifier::Get(folder);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(Warnings(), 1u);
    EXPECT_EQ(DeviceUniqueIdentifier::Get(folder), id);
    // Still one warning: the second call finds the replacement and not the damaged text.
    EXPECT_EQ(Warnings(), 1u);
}

TEST_F(OnlineFilesTest, KeptEventsSurviveARestartOldestFirstAndTakingThemEmptiesTheFile)
{
    {
        // The inner scope destroys this store before the next one opens the file.
        OfflineEventStore store(folder / "events.json");
        store.Keep("first", {{"n", 1}});
        store.Keep("second", {{"n", 2}});
    }
    OfflineEventStore reopened(folder / "events.json");
    const auto taken = reopened.TakeAll();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].first, "first");
    EXPECT_EQ(taken[1].second["n"], 2);
    EXPECT_TRUE(OfflineEventStore(folder / "events.json").Empty());
    EXPECT_EQ(Warnings(), 0u);
}

TEST_F(OnlineFilesTest, BeyondTheCapTheOldestEventsGoWithOneWarning)
{
    OfflineEventStore store(folder / "events.json");
    // n runs from 0 to maxEvents + 4. The five oldest, 0 to 4, are dropped, so the first one left
    // carries 5.
    for (std::size_t i = 0; i < OfflineEventStore::maxEvents + 5; ++i)
        store.Keep("event", {{"n", i}});
    EXPECT_EQ(store.Count(), OfflineEventStore::maxEvents);
    EXPECT_EQ(Warnings(), 1u);
    const auto taken = OfflineEventStore(folder / "events.json").TakeAll();
    ASSERT_EQ(taken.size(), OfflineEventStore::maxEvents);
    EXPECT_EQ(taken.front().second["n"], 5);
}

TEST_F(OnlineFilesTest, AnUnreadableEventsFileGivesOneWarningAndAnEmptyStore)
{
    // Broken JSON, valid JSON that is not a list, and a list whose event name is a number.
    for (const char* contents : {"{not json", "{\"EventName\": \"x\"}", "[{\"EventName\": 3, \"Body\": {}}]"})
    {
        WriteFile("events.json", contents);
        // The log keeps growing through the loop, so each round compares with its own starting
        // count.
        const std::size_t before = Warnings();
        OfflineEventStore store(folder / "events.json");
        EXPECT_TRUE(store.Empty()) << contents;
        EXPECT_EQ(Warnings(), before + 1) << contents;
        store.Keep("after", {});
        // A new event replaces the unreadable contents, and a store opened afterwards finds just
        // that one.
        EXPECT_EQ(OfflineEventStore(folder / "events.json").Count(), 1u) << contents;
    }
}

} // namespace
} // namespace Quorvel::Core::Online
