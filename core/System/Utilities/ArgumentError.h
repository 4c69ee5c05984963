#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace Quorvel::Core::CoreSystem
{

// An invalid-argument error that names the parameter it is about.
class ArgumentError : public std::invalid_argument
{
public:
    ArgumentError(const std::string& _message, std::string _paramName)
        : std::invalid_argument(_message), paramName(std::move(_paramName))
    {
    }

    const std::string& ParamName() const { return paramName; }

private:
    std::string paramName;
};

} // namespace Quorvel::Core::CoreSystem
