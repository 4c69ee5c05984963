#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace Tessik::Testing
{

// The CPU time a process has used so far (user and system, all its threads), in seconds, from
// /proc/PID/stat; 0 when the process is gone.
inline double ProcessCpuSeconds(pid_t _pid)
{
    std::ifstream stat("/proc/" + std::to_string(_pid) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t command = text.rfind(')');
    if (command == std::string::npos)
        return 0;
    // After the command name (which may hold spaces and parentheses) the state is field 3;
    // utime and stime are fields 14 and 15.
    std::size_t at = command + 2;
    for (int field = 3; field < 14; ++field)
    {
        at = text.find(' ', at);
        if (at == std::string::npos)
            return 0;
        ++at;
    }
    char* end = nullptr;
    const double user = std::strtod(text.c_str() + at, &end);
    const double system = std::strtod(end, nullptr);
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace Tessik::Testing
