/*
 * Works out the bare class name that Singleton puts in its holder's name, such as "Foo" from
 * "a::Foo".
 */
#include "shell/singleton.h"

#include <cxxabi.h>

#include <cstdlib>

namespace thistlecap::shell {

std::string className(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const std::string full = demangled ? demangled : type.name();
    // The demangler's buffer comes from malloc; when it fails the pointer is null, which free
    // ignores.
    std::free(demangled);
    const std::size_t lastColon = full.rfind(':');
    return lastColon == std::string::npos ? full : full.substr(lastColon + 1);
}

} // namespace thistlecap::shell
