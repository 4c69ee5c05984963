#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tessik
{

// A table of long options ("--name" or "--name VALUE"). Each part of the app declares its own; parsing
// stops at the first bad argument with one message meant for the player.
class CommandLine
{
public:
    // Throws std::invalid_argument from a value parser to reject the value; its message is shown.
    using ValueParser = std::function<void(std::string_view value)>;

    void AddSwitch(std::string name, std::string help, bool& target);
    void AddValue(std::string name, std::string valueName, std::string help, ValueParser parse);

    // The error message, or nothing when every argument was understood.
    std::optional<std::string> Parse(const std::vector<std::string_view>& arguments) const;
    std::string Usage(std::string_view program) const;

private:
    struct Option
    {
        std::string name;
        std::string valueName; // empty for a switch
        std::string help;
        bool* flag = nullptr;
        ValueParser parse;
    };
    std::vector<Option> options;
};

} // namespace Tessik
