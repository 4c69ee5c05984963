/*
 * Demangles a type's name through the C++ ABI, falling back to the raw name on failure, then
 * strips the leading qualifiers.
 */
#include "core/System/Utilities/ClassName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Quorvel::Core::CoreSystem
{

std::string ClassName(const std::type_info& _type)
{
    int status = 0;
    // The demangler returns a buffer from malloc, hence std::free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(_type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : _type.name();

    // Cut at the last "::" outside template brackets, so "A::B<C::D>" gives "B<C::D>".
    int depth = 0;
    std::size_t start = 0;
    // In "A::B<C::D>" the "::" at index 1 sets start to 3, and the one at 6 is skipped because
    // depth is 1.
    for (std::size_t i = 0; i + 1 < name.size(); ++i)
    {
        if (name[i] == '<')
            ++depth;
        else if (name[i] == '>')
            --depth;
        else if (depth == 0 && name[i] == ':' && name[i + 1] == ':')
            start = i + 2;
    }
    return name.substr(start);
}

} // namespace Quorvel::Core::CoreSystem
