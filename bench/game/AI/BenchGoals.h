#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The goals the AI benchmarks print: each is checked once measured, and the program's exit code says
// whether all were met (a missed goal is named on stderr).
class BenchGoals
{
public:
    static void Check(bool _met, const std::string& _goal)
    {
        std::printf("goal %s: %s\n", _met ? "met" : "MISSED", _goal.c_str());
        if (!_met)
        {
            Missed().push_back(_goal);
        }
    }

    // The exit code: 0 when every goal was met.
    static int Report()
    {
        for (const std::string& goal : Missed())
        {
            std::fprintf(stderr, "goal missed: %s\n", goal.c_str());
        }
        return Missed().empty() ? 0 : 1;
    }

private:
    static std::vector<std::string>& Missed()
    {
        static std::vector<std::string> missed;
        return missed;
    }
};
