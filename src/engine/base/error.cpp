/*
 * Throws the project's formatted errors and makes type names readable for them.
 */
#include "engine/base/error.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

void FailWith(fmt::string_view format, fmt::format_args args) { throw Error(fmt::vformat(format, args)); }

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, so free releases the name. On failure it gives null, and
  // the raw name is used.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

void FailEmpty(const char* handle, const std::type_info& pointer) {
  std::string target = TypeName(pointer);
  // Drops the "*" of the pointer type: "Foo*" becomes "Foo".
  target.pop_back();
  Fail("use of an empty {}<{}>", handle, target);
}
