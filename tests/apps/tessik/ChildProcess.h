#pragma once

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Tessik::Tests
{

// A program started by a test, its stdout and stderr going to one file, with its own environment
// additions. Killed (SIGKILL) when it has not exited by destruction.
class ChildProcess
{
public:
    ChildProcess(const std::string& _binary, const std::vector<std::string>& _arguments,
                 const std::string& _outputFile, const std::vector<std::string>& _environment = {})
        : outputFile(_outputFile)
    {
        pid = ::fork();
        if (pid == 0)
        {
            const int out = ::open(_outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out, 1);
            ::dup2(out, 2);
            for (const std::string& entry : _environment)
                ::putenv(const_cast<char*>(entry.c_str()));
            std::vector<char*> argv{const_cast<char*>(_binary.c_str())};
            for (const std::string& argument : _arguments)
                argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            ::execv(_binary.c_str(), argv.data());
            ::_exit(127);
        }
    }
    ~ChildProcess()
    {
        if (running())
        {
            Kill(SIGKILL);
            Wait(std::chrono::seconds(5));
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void Kill(int _signal) const { ::kill(pid, _signal); }

    // The exit code, or -1 when it was killed by a signal or did not exit in time.
    int Wait(std::chrono::milliseconds _timeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + _timeout;
        while (running() && std::chrono::steady_clock::now() < deadline)
        {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid)
            {
                exited = true;
                exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return exited ? exitCode : -1;
    }

    std::string Output() const
    {
        std::ifstream in(outputFile);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Waits until the output has a line starting with _prefix; false when the time ran out first.
    bool WaitForLine(const std::string& _prefix, std::chrono::milliseconds _timeout) const
    {
        const auto deadline = std::chrono::steady_clock::now() + _timeout;
        while (std::chrono::steady_clock::now() < deadline)
        {
            const std::string output = "\n" + Output();
            if (output.find("\n" + _prefix) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

private:
    bool running() const { return pid > 0 && !exited; }

    std::string outputFile;
    pid_t pid = -1;
    bool exited = false;
    int exitCode = -1;
};

} // namespace Tessik::Tests
