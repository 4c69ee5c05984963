/*
 * Checks the two ways to reach the logger, the message formats and use from several threads.
 * Instance gives a logger only while the global switch is on, whereas Live gives one regardless.
 * Output is read back through a LogCapture held by the fixture.
 */
#include "core/System/Logging/Logging.h"

#include "runtime/log/LogCapture.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace Quorvel::Core::CoreSystem
{
namespace
{

using Runtime::LogEntry;
using Runtime::LogLevel;
using LogType = Logging::LogType;

struct LoggingTest : ::testing::Test
{
    // The switch outlives the fixture, so it is put back to off for the next test.
    ~LoggingTest() override { Logging::EnableLogging = false; }

    Runtime::LogCapture capture;
};

TEST_F(LoggingTest, InstanceExistsOnlyWhileLoggingIsOnAndLiveAlways)
{
    Logging::EnableLogging = false;
    EXPECT_EQ(Logging::Instance(), nullptr);
    ASSERT_NE(Logging::Live(), nullptr);
    Logging::EnableLogging = true;
    ASSERT_NE(Logging::Instance(), nullptr);
    EXPECT_EQ(Logging::Instance(), Logging::Instance());
    EXPECT_EQ(Logging::Live(), Logging::Live());
}

TEST_F(LoggingTest, EntriesFormatPositionalPlaceholdersAtTheirLevelWithNothingAdded)
{
    Logging* log = Logging::Live();
    log->Log("{0}.Awake - [{1}] then {0} again", "Board", 3);
    // Placeholders pick arguments by index, not by position in the text, so {1} prints "first"
    // although it comes first.
    log->LogWarning("{1} before {0}", "second", "first");
    log->LogError("plain");
    EXPECT_EQ(capture.Entries(),
              (std::vector<LogEntry>{{LogLevel::Info, "Board.Awake - [3] then Board again"},
                                     {LogLevel::Warning, "first before second"},
                                     {LogLevel::Error, "plain"}}));
}

TEST_F(LoggingTest, TheFiveArgumentFormAppendsCallerFileAndLineFromTheCallSite)
{
    // Holds the number of the line directly below, where Log picks up its call site. Nothing may
    // be inserted between the two statements, or the expected text no longer matches.
    const int line = __LINE__ + 1;
    Logging::Live()->Log(LogType::Warn, "Lost the room");
    ASSERT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(
        capture.Entries()[0].message,
        fmt::format("Lost the room \n-Caller:TestBody\n-FilePath:{0}\n-LineNumber:{1}", __FILE__, line));

    Logging::Live()->Log(LogType::Info, "Ready", "Awake", "Board.cpp", 12);
    EXPECT_EQ(capture.Entries()[1],
              (LogEntry{LogLevel::Info, "Ready \n-Caller:Awake\n-FilePath:Board.cpp\n-LineNumber:12"}));
}

TEST_F(LoggingTest, TheFiveArgumentFormWritesNothingForAnUnknownType)
{
    Logging::Live()->Log(static_cast<LogType>(3), "never");
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(LoggingTest, WorkerThreadsMayLogWhileTheMainThreadSwitchesLogging)
{
    std::vector<std::thread> workers;
    for (int worker = 0; worker < 4; ++worker)
        workers.emplace_back(
            [worker]
            {
                for (int i = 0; i < 200; ++i)
                {
                    // The main thread may flip the switch at any moment, so the pointer is fetched
                    // once and tested before use.
                    if (auto* log = Logging::Instance())
                        log->Log("worker {0} step {1}", worker, i);
                    Logging::Live()->Log("worker {0} live {1}", worker, i);
                }
            });
    for (int i = 0; i < 200; ++i)
        Logging::EnableLogging = i % 2 == 0;
    for (std::thread& worker : workers)
        worker.join();
    // Live alone accounts for 4 x 200 = 800 entries. Those written through Instance depend on
    // timing, so only a lower bound can be checked.
    EXPECT_GE(capture.Count(LogLevel::Info), 800u);
}

} // namespace
} // namespace Quorvel::Core::CoreSystem
