/*
 * Checks that preferences saved by one store are read back by the next store on the same folder,
 * and that damaged files, failed saves and saves without changes are handled. Each fixture test
 * works in a folder of its own, wiped before and after, and looks at the result through a second
 * store or directly on disk. The last test touches no preference file: it checks how the default
 * folder follows from environment variables.
 */
#include "runtime/prefs/PreferenceStore.h"

#include "runtime/log/LogCapture.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <unistd.h>

namespace
{

using namespace Runtime;
namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test
{
protected:
    // The process id and the test's name keep runs side by side out of each other's folder. Wiping
    // it first removes what a run that was cut short may have left; remove_all on a missing folder
    // is no error.
    PreferenceStoreTest()
        : folder(fs::temp_directory_path() /
                 ("tessik-prefs-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        fs::remove_all(folder);
    }
    ~PreferenceStoreTest() override { fs::remove_all(folder); }

    void WriteFile(const std::string& text)
    {
        fs::create_directories(folder);
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before a store opens the file. Binary mode keeps the line-end bytes of the corrupt
        // samples as they are.
        std::ofstream(folder / PreferenceStore::defaultFileName, std::ios::binary) << text;
    }

    fs::path folder;
};

TEST_F(PreferenceStoreTest, ValuesSurviveSaveAndReload)
{
    {
        PreferenceStore store(folder);
        EXPECT_EQ(store.GetInt("SoundEffectEnabled", 1), 1);
        store.SetInt("SoundEffectEnabled", 0);
        store.SetFloat("Volume", 0.3f);
        store.SetString("Name", "Ünïcode \"quoted\"\n");
        store.SetInt("Gone", 5);
        store.DeleteKey("Gone");
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.HasUnsavedChanges());
        // Set after the last Save(), so only the store's destructor can write it. That is why the
        // store lives in an inner block that ends before the reload.
        store.SetInt("UnsavedButFlushedByDestructor", 9);
    }
    PreferenceStore reloaded(folder);
    EXPECT_EQ(reloaded.GetInt("SoundEffectEnabled", 1), 0);
    // Compared exactly: 0.3f has no exact binary form, yet it must come back from the file as the
    // very same float.
    EXPECT_EQ(reloaded.GetFloat("Volume"), 0.3f);
    EXPECT_EQ(reloaded.GetString("Name"), "Ünïcode \"quoted\"\n");
    EXPECT_EQ(reloaded.GetInt("UnsavedButFlushedByDestructor"), 9);
    EXPECT_FALSE(reloaded.HasKey("Gone"));
    // A value read as another type gives the default.
    EXPECT_EQ(reloaded.GetString("SoundEffectEnabled", "default"), "default");
    EXPECT_FALSE(fs::exists(folder / "preferences.json.tmp"));
}

TEST_F(PreferenceStoreTest, ASaveWithNothingChangedLeavesTheFileAlone)
{
    PreferenceStore store(folder);
    store.SetInt("MusicEnabled", 1);
    ASSERT_TRUE(store.Save());
    const auto written = fs::last_write_time(folder / "preferences.json");
    // Moving the time stamp back an hour makes a rewrite visible even where file times are coarse
    // or the test runs within one tick.
    fs::last_write_time(folder / "preferences.json", written - std::chrono::hours(1));
    store.SetInt("MusicEnabled", 1); // the value it has
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(fs::last_write_time(folder / "preferences.json"), written - std::chrono::hours(1));

    // Nothing has changed in memory here either, so having no unsaved changes is not enough for
    // Save() to skip the write: the file must also still exist.
    fs::remove(folder / "preferences.json");
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(fs::exists(folder / "preferences.json"))
        << "a file gone from under the store is written again";
}

TEST_F(PreferenceStoreTest, CorruptFileIsOneErrorReadsEmptyAndIsRewritten)
{
    // An empty file, JSON cut short, a list at the top level, text in place of a number, an
    // integer beyond 32 bits (the limit is 2147483647), a number in place of a group, and bytes
    // that are not JSON.
    const char* corrupt[] = {
        "",
        "{\"ints\": {\"a\": 1",
        "[1, 2]",
        "{\"ints\": {\"a\": \"text\"}}",
        "{\"ints\": {\"a\": 99999999999}}",
        "{\"floats\": 3}",
        "\x89PNG\r\n\x1a\n\x00\x01garbage",
    };
    for (const char* text : corrupt)
    {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        WriteFile(text);
        {
            // The capture must exist before the store, because the error is logged while the
            // constructor reads the file.
            LogCapture capture;
            PreferenceStore store(folder);
            EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
            EXPECT_TRUE(capture.Contains(LogLevel::Error, "will be rewritten on the next save"));
            EXPECT_FALSE(store.HasKey("a"));
            // The failed read alone marks the store as changed, so Save() replaces the bad file
            // although no value was set.
            EXPECT_TRUE(store.HasUnsavedChanges());
            ASSERT_TRUE(store.Save());
        }
        LogCapture capture;
        PreferenceStore reread(folder);
        EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    }
}

TEST_F(PreferenceStoreTest, UnreadableFileAndUnwritableFolderAreReportedNotFatal)
{
    // A directory where the file should be: it cannot be read, nor replaced by a rename.
    fs::create_directories(folder / PreferenceStore::defaultFileName / "inside");
    LogCapture capture;
    PreferenceStore store(folder);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    store.SetInt("a", 1);
    // A failed save returns false and logs, keeps the value in memory and removes its temporary
    // file. The same store can then save once the obstacle is gone.
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Could not save preferences"));
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(fs::exists(folder / "preferences.json.tmp"));
    fs::remove_all(folder / PreferenceStore::defaultFileName);
    EXPECT_TRUE(store.Save());
}

TEST_F(PreferenceStoreTest, StaleTemporaryFileFromACrashIsIgnored)
{
    {
        PreferenceStore store(folder);
        store.SetInt("kept", 1);
        ASSERT_TRUE(store.Save());
    }
    // Half a JSON document under the temporary name, as an interrupted save would leave it. The
    // store must read only the real file beside it.
    std::ofstream(folder / "preferences.json.tmp") << "{\"ints\": {\"ke";
    PreferenceStore store(folder);
    EXPECT_EQ(store.GetInt("kept"), 1);
    // JSON has no way to write NaN, so the value is refused when it is set and not later during a
    // save.
    EXPECT_THROW(store.SetFloat("x", std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
}

TEST(PreferenceFolderTest, FollowsTheDesktopConventions)
{
    struct Case
    {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data", "/home/p", "/data/tessik"},
        {"", "/home/p", "/home/p/.local/share/tessik"},
        {nullptr, "/home/p", "/home/p/.local/share/tessik"},
    };
    // Copied into strings because a later setenv may invalidate the pointer getenv returned.
    std::string savedXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expected);
        // A null entry stands for a variable that is not set at all, which must give the same
        // folder as an empty one.
        if (c.xdgDataHome)
            ::setenv("XDG_DATA_HOME", c.xdgDataHome, 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        ::setenv("HOME", c.home, 1);
        EXPECT_EQ(PreferenceStore::DefaultFolder(), fs::path(c.expected));
    }
    ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    ::setenv("HOME", savedHome.c_str(), 1);
}

} // namespace
