/*
 * Checks that LogCapture collects what goes through Log while it is alive, hands logging back to
 * the previous capture when it ends, and takes entries from several threads.
 */
#include "runtime/log/LogCapture.h"

#include "runtime/log/Log.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace
{

using namespace Runtime;

TEST(LogCaptureTest, RecordsEachLevelAndRestoresThePreviousSink)
{
    LogCapture outer;
    {
        LogCapture inner;
        Log::Info("info");
        Log::Warning("warn");
        Log::Error("error");
        EXPECT_EQ(inner.Entries(),
                  (std::vector<LogEntry>{
                      {LogLevel::Info, "info"}, {LogLevel::Warning, "warn"}, {LogLevel::Error, "error"}}));
    }
    // The inner capture is gone, so this reaches the outer one, which saw none of the three
    // entries before it.
    Log::Warning("after");
    EXPECT_EQ(outer.Entries(), (std::vector<LogEntry>{{LogLevel::Warning, "after"}}));
    EXPECT_TRUE(outer.Contains(LogLevel::Warning, "aft"));
    EXPECT_FALSE(outer.Contains(LogLevel::Error, "aft"));
}

TEST(LogCaptureTest, AcceptsEntriesFromSeveralThreads)
{
    LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(
            []
            {
                for (int i = 0; i < 100; ++i)
                    Log::Info("worker");
            });
    // Joining first makes the count final: 4 threads * 100 entries = 400.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(capture.Count(LogLevel::Info), 400u);
}

} // namespace
