/*
 * Keeps a table of declared options and matches the program's arguments against it, in order.
 * Declarations come first; Run then passes everything after argv[0] to Parse, which sets switch
 * flags or calls value parsers, and turns the outcome into an exit code or nothing. A parser
 * refuses its input by throwing std::invalid_argument, which Parse converts into a message. Usage
 * prints from the same table, so a declared option needs no separate help entry.
 */
#include "apps/command-line/CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace Tessik
{

CommandLine::CommandLine(std::string _program, std::string _synopsis)
    : program(std::move(_program)), synopsis(std::move(_synopsis))
{
    // These entries point at this object's own members, so the object has to stay where it was
    // built: a copy's table would still set the flags of the original.
    options.push_back({{"--help", "-h"}, {}, "show this help", &help, {}});
    options.push_back({{"--version"}, {}, "print the version", &version, {}});
}

void CommandLine::AddSwitch(std::string _name, std::string _help, bool& _target)
{
    // Only the address of _target is kept, so the variable must live until parsing is done.
    options.push_back({{std::move(_name)}, {}, std::move(_help), &_target, {}});
}

void CommandLine::AddValue(std::string _name, std::string _valueName, std::string _help, ValueParser _parse)
{
    options.push_back(
        {{std::move(_name)}, std::move(_valueName), std::move(_help), nullptr, std::move(_parse)});
}

void CommandLine::AddOperands(std::string _valueName, std::string _help, ValueParser _parse)
{
    operands = Option{{}, std::move(_valueName), std::move(_help), nullptr, std::move(_parse)};
}

std::optional<int> CommandLine::Run(int _argc, const char* const* _argv)
{
    if (auto error = Parse(std::vector<std::string_view>(_argv + 1, _argv + _argc)))
        return Reject(*error);
    // Errors are handled first, so "--bogus --help" is rejected, while "--help --bogus" prints the
    // help because Parse stops at --help.
    if (help)
    {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (version)
    {
        std::printf("%s %s\n", program.c_str(), TESSIK_VERSION);
        return 0;
    }
    return std::nullopt;
}

std::optional<std::string> CommandLine::Parse(const std::vector<std::string_view>& _arguments)
{
    for (std::size_t i = 0; i < _arguments.size() && !help && !version; ++i)
    {
        const std::string_view argument = _arguments[i];
        // The test looks at the first character alone: "-5" or a lone "-" is looked up as an
        // option, never taken as an operand.
        if (!argument.starts_with('-'))
        {
            if (!operands)
                return "unexpected argument '" + std::string(argument) + "' (try --help)";
            try
            {
                operands->parse(argument);
            }
            catch (const std::invalid_argument& e)
            {
                return e.what();
            }
            continue;
        }
        auto option =
            std::find_if(options.begin(), options.end(),
                         [&](const Option& o)
                         { return std::find(o.names.begin(), o.names.end(), argument) != o.names.end(); });
        if (option == options.end())
            return "unknown option '" + std::string(argument) + "' (try --help)";
        if (option->flag != nullptr)
        {
            *option->flag = true;
            continue;
        }
        if (i + 1 == _arguments.size())
            return std::string(argument) + " needs a " + option->valueName;
        try
        {
            // The next argument is consumed whatever it looks like, so an option's value may start
            // with '-'.
            option->parse(_arguments[++i]);
        }
        catch (const std::invalid_argument& e)
        {
            return std::string(argument) + ": " + e.what();
        }
    }
    return std::nullopt;
}

int CommandLine::Reject(std::string_view _message) const
{
    // A string_view need not end in a null character, so the length is passed along with the
    // pointer.
    std::fprintf(stderr, "%s: %.*s\n", program.c_str(), static_cast<int>(_message.size()), _message.data());
    return 2;
}

std::string CommandLine::Usage() const
{
    std::string text = "usage: " + program + " " + synopsis + "\n";
    // Pads the left column to 22 characters: "--help, -h" has 10 and gets 12 spaces. Longer
    // entries still get one space.
    auto line = [&](std::string left, const std::string& help)
    { text += "  " + left + std::string(left.size() < 22 ? 22 - left.size() : 1, ' ') + help + "\n"; };
    for (const Option& option : options)
    {
        std::string names;
        for (const std::string& name : option.names)
            names += (names.empty() ? "" : ", ") + name;
        line(names + (option.valueName.empty() ? "" : " " + option.valueName), option.help);
    }
    if (operands)
        line(operands->valueName, operands->help);
    return text;
}

} // namespace Tessik
