#pragma once

#include <functional>
#include <map>
#include <string>

// The goals a benchmark program prints, and its exit code: each goal is checked on what was measured
// (a missed one named again on stderr at the end), and the program exits 1 when any was missed.
// Run also keeps what every benchmark reported, so goals are checked on the printed figures, one
// benchmark against another included: a file of benchmarks declares its checks as an AfterRun, and
// Main (GoalsMain.cpp is a program's main) runs them once every benchmark ran.
class BenchGoals
{
public:
    // What one benchmark run reported, as printed.
    struct Figures
    {
        double realNanoseconds = 0; // per iteration
        std::map<std::string, double> counters;

        // Per item with SetItemsProcessed, else per iteration.
        double NanosecondsPerItem() const;
        double Counter(const std::string& _name) const;
    };

    // A check of goals on the figures, run by Main after the benchmarks; declared at namespace scope.
    class AfterRun
    {
    public:
        explicit AfterRun(std::function<void()> _checks);
    };

    static void Check(bool _met, const std::string& _goal);
    // Runs the benchmarks the command line selects, printed as usual; false on an unknown argument.
    static bool Run(int& _argc, char** _argv);
    // The figures of the benchmark _name with its arguments ("BM_X", "BM_X/1000", without suffixes
    // such as "/iterations:3"); nullptr when it did not run (filtered out) or failed (which misses a
    // goal by itself).
    static const Figures* Find(const std::string& _name);
    // The exit code: 0 when every goal was met.
    static int Report();
    // A program's main: Run, every AfterRun, then Report (2 on a bad argument).
    static int Main(int _argc, char** _argv);
};
