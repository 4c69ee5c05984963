#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace
{

struct Outcome
{
    int exitCode;
    std::string output; // stdout and stderr together
};

// _prefix: a command put before the binary (an environment change).
Outcome RunTessik(const std::string& arguments, const std::string& _prefix = "")
{
    std::string command = _prefix + std::string(TESSIK_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return {-1, "popen failed"};
    std::string output;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), n);
    int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(TessikAppTest, CommandLineOutcomes)
{
    struct Case
    {
        const char* arguments;
        int exitCode;
        const char* expected; // must appear in the output
    };
    // Code 2 marks a bad command line and 1 a scene that does not exist. The run with --frames 10
    // ends before the 61 frames the scene would take by itself.
    const Case cases[] = {
        {"--version", 0, "tessik 0.1.0"},
        {"--help", 0, "--scene NAME"},
        // The routine starts in frame 1 and waits one second of 1/60 s frames: it quits in frame 61.
        {"--headless --scene Smoke", 0, "Smoke: quitting after 61 updates"},
        {"--headless --scene Smoke", 0, "tessik: ran 61 frames"},
        {"--headless --scene Smoke --frames 10", 0, "tessik: ran 10 frames"},
        {"--bogus", 2, "tessik: unknown option '--bogus' (try --help)"},
        {"--headless --frames", 2, "tessik: --frames needs a N"},
        {"--headless --frames ten", 2, "tessik: --frames: needs a positive whole number, got 'ten'"},
        {"--headless --frames 0", 2, "positive whole number"},
        {"--headless --scene Nowhere", 1, "tessik: no scene named 'Nowhere'; known scenes:"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.arguments);
        Outcome outcome = RunTessik(c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.output;
        EXPECT_NE(outcome.output.find(c.expected), std::string::npos) << outcome.output;
    }
}

// A one-frame run quits while the embedded backend is still signing the device in on its worker; it
// must end cleanly every time (OpenSSL's exit handler once freed it under that worker: a crash in
// about one run in six).
TEST(TessikAppTest, QuittingWhileTheBackendSignsInEndsCleanly)
{
    for (int run = 0; run < 25; ++run)
    {
        const Outcome outcome = RunTessik("--headless --scene MainMenu --frames 1");
        ASSERT_EQ(outcome.exitCode, 0) << "run " << run << ": " << outcome.output;
    }
}

TEST(TessikAppTest, ErrorsAreOneLine)
{
    for (const char* arguments : {"--bogus", "--headless --scene Nowhere", "--frames x"})
    {
        SCOPED_TRACE(arguments);
        std::string output = RunTessik(arguments).output;
        // The first newline must also be the last character: in "ab\n" it is at 2 = 3 - 1, while a
        // second line would put it earlier.
        EXPECT_EQ(output.find('\n'), output.size() - 1) << output;
    }
}

// What a player reads on a machine without display or sound: one message per problem, nothing from
// the libraries underneath (the game's own notices, such as the sign-in's fallback, may come too).
TEST(TessikAppTest, TheConsoleStaysClean)
{
    const auto lines = [](const std::string& _output, const std::string& _part)
    {
        int count = 0;
        for (std::size_t at = _output.find(_part); at != std::string::npos; at = _output.find(_part, at + 1))
            ++count;
        return count;
    };
    struct Case
    {
        const char* prefix;
        const char* arguments;
        const char* message; // the one line the problem gets, or "" for none
        const char* subject; // a word only that line has
    };
    const Case cases[] = {
        {"", "--headless --scene MainMenu --frames 2", "", "screenshot"},
        {"", "--headless --scene MainMenu --screenshot /nonexistent/folder/menu.png",
         "Cannot write the screenshot /nonexistent/folder/menu.png", "screenshot"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ", "", "tessik: No display is available",
         "display"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.prefix) + c.arguments);
        const std::string output = RunTessik(c.arguments, c.prefix).output;
        EXPECT_EQ(lines(output, c.subject), *c.message != 0 ? 1 : 0) << output;
        if (*c.message != 0)
        {
            EXPECT_NE(output.find(c.message), std::string::npos) << output;
        }
        for (const char* noise : {"ALSA", "XDG_RUNTIME_DIR", "wayland", "Wayland"})
            EXPECT_EQ(output.find(noise), std::string::npos) << noise << " in: " << output;
    }
}

// The report of an autoplayed round, read back: the seats, the moves replayed on a board of letters,
// the drawn board and the winning row.
struct AutoplayRound
{
    std::map<std::string, char> letters; // seat name -> its colour's letter on the drawn board
    std::string firstMover;
    std::map<std::pair<int, int>, char> replayed; // cell -> letter, from the move lines
    std::string drawnBoard;                       // the drawn rows, spaces removed
    std::vector<std::pair<int, int>> winningRow;
    std::string result;
};

// Fails the test on a line that does not read back or a move that breaks the rules the report claims.
void ReadAutoplay(const std::string& _output, AutoplayRound& round)
{
    std::istringstream lines(_output);
    bool board = false;
    int moves = 0;
    for (std::string line; std::getline(lines, line);)
    {
        int n = 0, fromX = 0, fromY = 0, toX = 0, toY = 0;
        if (board && line.starts_with("  "))
        {
            std::erase(line, ' ');
            round.drawnBoard += line;
            continue;
        }
        board = line == "board:";
        if (line.starts_with("seat: ") && line.find(" plays ") != std::string::npos)
        {
            // "seat: Player One plays green[ and moves first]"
            const std::size_t plays = line.find(" plays ");
            const std::string seat = line.substr(6, plays - 6);
            round.letters[seat] = static_cast<char>(std::toupper(line[plays + 7]));
            if (line.ends_with(" and moves first"))
                round.firstMover = seat;
        }
        else if (line.starts_with("move "))
        {
            const std::size_t colon = line.find(": ");
            const std::size_t arrow = line.find(" \u2192 (");
            ASSERT_NE(arrow, std::string::npos) << line;
            std::string mover = line.substr(colon + 2, arrow - colon - 2);
            const bool slide = mover.ends_with(")");
            if (slide)
            {
                const std::size_t open = mover.rfind(" (");
                ASSERT_EQ(std::sscanf(mover.c_str() + open, " (%d, %d)", &fromX, &fromY), 2) << line;
                mover.resize(open);
            }
            ASSERT_EQ(std::sscanf(line.c_str() + arrow + 5, "(%d, %d)", &toX, &toY), 2) << line;
            ASSERT_EQ(std::sscanf(line.c_str(), "move %d:", &n), 1) << line;
            EXPECT_EQ(n, ++moves) << line;
            if (moves == 1)
            {
                EXPECT_EQ(mover, round.firstMover) << line;
            }
            ASSERT_TRUE(round.letters.contains(mover)) << line;
            const char letter = round.letters[mover];
            if (slide)
            {
                const std::pair<int, int> from{fromX, fromY};
                EXPECT_EQ(round.replayed[from], letter) << "not the mover's piece: " << line;
                EXPECT_LE(std::max(std::abs(toX - fromX), std::abs(toY - fromY)), 1)
                    << "not a neighbour: " << line;
                round.replayed.erase(from);
            }
            EXPECT_FALSE(round.replayed.contains({toX, toY})) << "point taken: " << line;
            round.replayed[{toX, toY}] = letter;
        }
        else if (line.starts_with("winning row:"))
        {
            std::istringstream cells(line.substr(12));
            for (std::string cell; std::getline(cells, cell, ')');)
                if (std::sscanf(cell.c_str(), " (%d, %d", &toX, &toY) == 2)
                    round.winningRow.emplace_back(toX, toY);
        }
        else if (line.starts_with("result: "))
            round.result = line;
    }
}

// The computer plays both seats of a versus round to its end, printing who plays which colour, each
// move, who won and how, the final board and the winning row; the moves replayed give the same board.
TEST(TessikAppTest, AutoplayReportsARoundThatReplaysToItsBoard)
{
    const Outcome outcome = RunTessik("--headless --scene Versus3x3 --autoplay");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    AutoplayRound round;
    ReadAutoplay(outcome.output, round);
    ASSERT_FALSE(HasFatalFailure()) << outcome.output;

    ASSERT_EQ(round.letters.size(), 2u) << outcome.output;
    EXPECT_NE(round.letters.at("Player One"), round.letters.at("Player Two")) << outcome.output;
    EXPECT_FALSE(round.firstMover.empty()) << outcome.output;

    EXPECT_TRUE(round.result.starts_with("result: Player One wins with a ") ||
                round.result.starts_with("result: Player Two wins with a "))
        << round.result;
    bool how = false;
    for (const char* row : {" horizontal row after ", " vertical row after ", " diagonal row after "})
        how = how || round.result.find(row) != std::string::npos;
    EXPECT_TRUE(how) << round.result;

    // The drawn 3x3 board holds the replayed pieces, and nothing else but free points.
    ASSERT_EQ(round.drawnBoard.size(), 9u) << outcome.output;
    for (const auto& [seat, letter] : round.letters)
    {
        const auto replayed = std::count_if(round.replayed.begin(), round.replayed.end(),
                                            [letter](const auto& _cell) { return _cell.second == letter; });
        EXPECT_EQ(std::count(round.drawnBoard.begin(), round.drawnBoard.end(), letter), replayed) << seat;
    }
    EXPECT_EQ(std::count(round.drawnBoard.begin(), round.drawnBoard.end(), '.'),
              9 - static_cast<long>(round.replayed.size()))
        << outcome.output;

    // The winning row: three of the winner's pieces on one line.
    const std::string winner = round.result.substr(8, round.result.find(" wins") - 8);
    ASSERT_EQ(round.winningRow.size(), 3u) << outcome.output;
    for (const auto& cell : round.winningRow)
        EXPECT_EQ(round.replayed.at(cell), round.letters.at(winner)) << outcome.output;
    const auto [a, b, c] = std::tuple{round.winningRow[0], round.winningRow[1], round.winningRow[2]};
    EXPECT_EQ((b.first - a.first) * (c.second - a.second), (b.second - a.second) * (c.first - a.first))
        << "not on one line: " << outcome.output;
}

// Whether the process catches the signal yet: its handlers are in place once main() has started.
bool Catches(pid_t _pid, int _signal)
{
    std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("SigCgt:"))
            return (std::stoull(line.substr(7), nullptr, 16) >> (_signal - 1) & 1) != 0;
    return false;
}

// Runs without --frames until a signal stops it; the exit status, or -1 if it was still running a
// second after the signal (it is then killed).
int StopWithSignal(const std::vector<std::string>& _arguments, int _signal)
{
    std::vector<char*> argv{const_cast<char*>(TESSIK_BINARY)};
    for (const std::string& argument : _arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0)
    {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    const auto started = std::chrono::steady_clock::now();
    while (!Catches(child, _signal) && std::chrono::steady_clock::now() - started < std::chrono::seconds(30))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ::kill(child, _signal);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0)
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(TessikAppTest, EveryRunEndsCleanlyOnInterruptAndTerminate)
{
    const std::vector<std::vector<std::string>> runs = {
        {"--headless"},
        {"--headless", "--scene", "MainMenu"},
        {"--headless", "--autoplay", "--scene", "VersusComputer3x3"},
    };
    for (const auto& run : runs)
        for (const int signal : {SIGINT, SIGTERM})
        {
            std::ostringstream what;
            for (const std::string& argument : run)
                what << argument << ' ';
            what << (signal == SIGINT ? "SIGINT" : "SIGTERM");
            EXPECT_EQ(StopWithSignal(run, signal), 0) << what.str() << ": exit 0 within a second";
        }
}

} // namespace
