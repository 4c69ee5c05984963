/*
 * Matches arguments against a table of declared options. AddSwitch and AddValue fill the table,
 * Parse acts on it and Usage prints it in the order of declaration. A non-null flag pointer marks
 * a switch; other entries pass the next argument to their parser. The switch targets must outlive
 * the calls to Parse.
 */
#include "apps/tessik/CommandLine.h"

#include <algorithm>
#include <stdexcept>

namespace Tessik
{

void CommandLine::AddSwitch(std::string name, std::string help, bool& target)
{
    options.push_back({std::move(name), {}, std::move(help), &target, {}});
}

void CommandLine::AddValue(std::string name, std::string valueName, std::string help, ValueParser parse)
{
    options.push_back({std::move(name), std::move(valueName), std::move(help), nullptr, std::move(parse)});
}

// Options before the bad argument have already taken effect when the message comes back. Names
// must match in full, so "--frames=5" is unknown.
std::optional<std::string> CommandLine::Parse(const std::vector<std::string_view>& arguments) const
{
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        std::string_view argument = arguments[i];
        auto option =
            std::find_if(options.begin(), options.end(), [&](const Option& o) { return o.name == argument; });
        if (option == options.end())
            return "unknown option '" + std::string(argument) + "' (try --help)";
        if (option->flag != nullptr)
        {
            *option->flag = true;
            continue;
        }
        if (i + 1 == arguments.size())
            return option->name + " needs a " + option->valueName;
        try
        {
            option->parse(arguments[++i]);
        }
        catch (const std::invalid_argument& e)
        {
            return option->name + ": " + e.what();
        }
    }
    return std::nullopt;
}

std::string CommandLine::Usage(std::string_view program) const
{
    std::string text = "usage: " + std::string(program) + " [options]\n";
    for (const Option& option : options)
    {
        std::string left = option.name + (option.valueName.empty() ? "" : " " + option.valueName);
        // Help texts line up at a width of 22: "--frames N" is 10 long and gets 12 spaces. Longer
        // entries get one space, and the test keeps the unsigned subtraction from wrapping.
        text += "  " + left + std::string(left.size() < 22 ? 22 - left.size() : 1, ' ') + option.help + "\n";
    }
    return text;
}

} // namespace Tessik
