#include "runtime/object/ClassName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Runtime
{

std::string ClassName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Strip the namespace of the class itself, not of template arguments: cut at the last "::" that
    // comes before any '<'.
    std::size_t templateStart = name.find('<');
    std::size_t cut =
        name.rfind("::", templateStart == std::string::npos ? std::string::npos : templateStart);
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

} // namespace Runtime
