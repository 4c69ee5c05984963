/*
 * Runs the option parser inside the test process and checks what it gives back: nullopt for a
 * parse that went through, otherwise the error text. The tests that need options build a Declared,
 * whose parser delivers into the same object's fields, so they can be read after Parse.
 */
#include "apps/command-line/CommandLine.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace
{

struct Declared
{
    bool quiet = false;
    std::vector<std::string> names;
    std::vector<std::string> operands;
    Tessik::CommandLine commandLine{"prog", "[options] WORD..."};

    Declared()
    {
        // The callbacks below capture this, so a Declared has to stay where it was built: a copy's
        // parser would still fill the original's lists.
        commandLine.AddSwitch("--quiet", "say less", quiet);
        commandLine.AddValue("--name", "NAME", "a name; repeatable",
                             [this](std::string_view _value)
                             {
                                 // The exception's text ends up behind the option's name: an empty
                                 // value gives "--name: needs a name".
                                 if (_value.empty())
                                     throw std::invalid_argument("needs a name");
                                 names.emplace_back(_value);
                             });
        commandLine.AddOperands("WORD", "words",
                                [this](std::string_view _value) { operands.emplace_back(_value); });
    }
};

TEST(CommandLineTest, ParsesSwitchesRepeatedValuesAndOperandsInAnyOrder)
{
    Declared d;
    EXPECT_EQ(d.commandLine.Parse({"one", "--name", "a", "--quiet", "two", "--name", "b"}), std::nullopt);
    EXPECT_TRUE(d.quiet);
    EXPECT_EQ(d.names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(d.operands, (std::vector<std::string>{"one", "two"}));
}

TEST(CommandLineTest, ErrorsNameTheArgument)
{
    struct Case
    {
        std::vector<std::string_view> arguments;
        std::string error;
    };
    // A missing value and an empty one differ: a lone --name never reaches the callback and is
    // reported with its placeholder NAME, while "" is a value that the callback refuses.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus' (try --help)"},
        {{"-x"}, "unknown option '-x' (try --help)"},
        {{"--name"}, "--name needs a NAME"},
        {{"--name", ""}, "--name: needs a name"},
    };
    for (const Case& c : cases)
    {
        // Built anew for each case, so that nothing an earlier parse stored carries over.
        Declared d;
        EXPECT_EQ(d.commandLine.Parse(c.arguments), c.error);
    }
}

TEST(CommandLineTest, OperandsWithoutADeclarationAreRejected)
{
    Tessik::CommandLine commandLine("prog", "[options]");
    EXPECT_EQ(commandLine.Parse({"stray"}), "unexpected argument 'stray' (try --help)");
}

// --help wins over whatever follows it, so a user asking for help is never answered with an error.
TEST(CommandLineTest, HelpStopsParsing)
{
    for (std::string_view help : {"--help", "-h", "--version"})
    {
        Declared d;
        EXPECT_EQ(d.commandLine.Parse({help, "--bogus"}), std::nullopt) << help;
    }
}

TEST(CommandLineTest, UsageListsEveryOption)
{
    Declared d;
    const std::string usage = d.commandLine.Usage();
    EXPECT_TRUE(usage.starts_with("usage: prog [options] WORD...\n")) << usage;
    for (const char* part : {"--help, -h", "--version", "--quiet", "--name NAME", "WORD"})
        EXPECT_NE(usage.find(part), std::string::npos) << part << "\n" << usage;
}

} // namespace
