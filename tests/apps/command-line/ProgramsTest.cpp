// Every program answers --help and --version the same way, and rejects a bad argument the same way.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

struct Outcome
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the command through the shell, so _arguments is split at spaces: "--frames ten" arrives as
// two arguments. The pipe carries stdout alone; stderr takes a detour through a file to be checked
// separately.
Outcome RunProgram(const std::string& _binary, const std::string& _arguments)
{
    // The process id keeps test processes running side by side apart. Runs within one process
    // share the name, which works because each removes its file before the next starts.
    const std::filesystem::path errFile = std::filesystem::temp_directory_path() /
                                          ("tessik-command-line-" + std::to_string(::getpid()) + ".err");
    const std::string command = _binary + " " + _arguments + " 2>" + errFile.string() + " </dev/null";
    Outcome outcome;
    FILE* pipe = ::popen(command.c_str(), "r");
    // The exit code stays -1 here, which no program can return, so a run that failed to start
    // matches no expected code.
    if (pipe == nullptr)
        return outcome;
    std::array<char, 4096> buffer{};
    // Reads to the end of the output before waiting for the exit; a program blocked on a full pipe
    // would otherwise never finish.
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        outcome.out.append(buffer.data(), n);
    // Waits for the program to end, so its stderr file is complete when it is read below.
    const int status = ::pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream err;
    // Inserting an empty file sets the stream's fail bit, but str() still gives "", which is what
    // a silent program should yield.
    err << std::ifstream(errFile).rdbuf();
    outcome.err = err.str();
    std::filesystem::remove(errFile);
    return outcome;
}

struct Program
{
    const char* name;
    const char* binary;
    const char* badValue; // an option with a value it rejects
};

// Each bad value is wrong in one respect: 70000 is above 65535, the highest port, and the arena
// line still names two opponents, so only "many" is at fault.
const Program programs[] = {
    {"tessik", TESSIK_BINARY, "--frames ten"},
    {"tessik-arena", TESSIK_ARENA_BINARY, "--rounds many specified random"},
    {"tessik-rooms", TESSIK_ROOMS_BINARY, "--threads 0"},
    {"tessik-backend", TESSIK_BACKEND_BINARY, "--port 70000"},
};

TEST(ProgramsTest, HelpAndVersionPrintOnStdoutAndSucceed)
{
    for (const Program& program : programs)
    {
        SCOPED_TRACE(program.name);
        for (const char* help : {"--help", "-h"})
        {
            const Outcome outcome = RunProgram(program.binary, help);
            EXPECT_EQ(outcome.exitCode, 0);
            // The space after the name matters: without it "usage: tessik" would also accept the
            // usage of tessik-arena.
            EXPECT_TRUE(outcome.out.starts_with(std::string("usage: ") + program.name + " ")) << outcome.out;
            EXPECT_NE(outcome.out.find("--version"), std::string::npos) << outcome.out;
            EXPECT_EQ(outcome.err, "");
        }
        const Outcome version = RunProgram(program.binary, "--version");
        EXPECT_EQ(version.exitCode, 0);
        EXPECT_EQ(version.out, std::string(program.name) + " " + TESSIK_VERSION + "\n");
        EXPECT_EQ(version.err, "");
    }
}

TEST(ProgramsTest, ABadArgumentIsOneLineOnStderrAndExitCode2)
{
    for (const Program& program : programs)
    {
        for (const std::string& arguments : {std::string("--bogus"), std::string(program.badValue)})
        {
            SCOPED_TRACE(std::string(program.name) + " " + arguments);
            const Outcome outcome = RunProgram(program.binary, arguments);
            EXPECT_EQ(outcome.exitCode, 2);
            EXPECT_EQ(outcome.out, "");
            EXPECT_TRUE(outcome.err.starts_with(std::string(program.name) + ": ")) << outcome.err;
            // The first newline must be the last character: in "ab\n" both sides are 2. For empty
            // text both sides would be npos, so it is the prefix check above that demands a
            // message.
            EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
        }
    }
}

// Redirected players connect to the advertised address: one that is not HOST:PORT is refused at start.
TEST(ProgramsTest, ARoomNodeRefusesAnAdvertisedAddressWithoutAPort)
{
    // Everything else is valid: a node that got as far as its Redis (none listens there) would exit 1.
    const std::string valid = "--port 5055 --redis redis://127.0.0.1:1 --advertise ";
    // In turn: a port that is not a number, no host, no port at all, and port zero.
    for (const char* advertised : {"127.0.0.1:http", ":5055", "host", "host:0"})
    {
        SCOPED_TRACE(advertised);
        const Outcome outcome = RunProgram(TESSIK_ROOMS_BINARY, valid + advertised);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_TRUE(outcome.err.starts_with("tessik-rooms: ")) << outcome.err;
    }
}

// The services' one required option, and the arena's two opponents, are checked after parsing.
TEST(ProgramsTest, MissingRequiredArgumentsAreOneLine)
{
    // The messages are compared whole, including the newline, so a second line on stderr fails as
    // well.
    const std::pair<const char*, const char*> cases[] = {
        {TESSIK_ARENA_BINARY, "tessik-arena: name exactly two opponents\n"},
        {TESSIK_ROOMS_BINARY, "tessik-rooms: --port is required (try --help)\n"},
        {TESSIK_BACKEND_BINARY, "tessik-backend: --db is required (try --help)\n"},
    };
    for (const auto& [binary, message] : cases)
    {
        const Outcome outcome = RunProgram(binary, "");
        EXPECT_EQ(outcome.exitCode, 2) << binary;
        EXPECT_EQ(outcome.err, message);
    }
}

} // namespace
