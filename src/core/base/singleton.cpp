/*
 * Reduces a runtime type name to the bare class name, which `ComponentSingleton` uses to name the
 * objects it creates.
 */
#include "core/base/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string ShortTypeName(const std::type_info& type) {
  // The demangled text is allocated with malloc, hence the `free` deleter; on failure the pointer
  // is null and the raw name is used.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = readable ? readable.get() : type.name();
  // For "A::B" this cuts after the last colon and gives "B". Without a colon, `rfind` gives
  // `npos`, and adding 1 wraps to 0, which keeps the whole name.
  return name.substr(name.rfind(':') + 1);
}
