#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tessik
{

// The command line of every Tessik program: long options ("--name" or "--name VALUE") and bare operands,
// each declared with a parser. Every program gets --help (-h) and --version, both printed on stdout; a bad
// argument is one line on stderr and exit code 2.
class CommandLine
{
public:
    // Throws std::invalid_argument to reject the value; its message is shown.
    using ValueParser = std::function<void(std::string_view value)>;

    // _synopsis follows "usage: PROGRAM " on the first line of the help.
    CommandLine(std::string _program, std::string _synopsis);

    void AddSwitch(std::string _name, std::string _help, bool& _target);
    // The parser runs each time the option is given, so repeating it can build a list.
    void AddValue(std::string _name, std::string _valueName, std::string _help, ValueParser _parse);
    // Every argument that does not start with '-', in order.
    void AddOperands(std::string _valueName, std::string _help, ValueParser _parse);

    // The exit code when the program ends here: 0 after --help or --version, 2 after a bad argument.
    // Nothing when every argument was understood and the program goes on.
    std::optional<int> Run(int _argc, const char* const* _argv);
    // The error message, or nothing when every argument was understood. Stops after --help or --version.
    std::optional<std::string> Parse(const std::vector<std::string_view>& _arguments);
    // For checks after parsing ("--port is required"): the message as one line on stderr; returns 2.
    int Reject(std::string_view _message) const;
    std::string Usage() const;

private:
    struct Option
    {
        std::vector<std::string> names;
        std::string valueName; // empty for a switch
        std::string help;
        bool* flag = nullptr;
        ValueParser parse;
    };
    std::string program;
    std::string synopsis;
    std::vector<Option> options;
    std::optional<Option> operands;
    bool help = false;
    bool version = false;
};

} // namespace Tessik
