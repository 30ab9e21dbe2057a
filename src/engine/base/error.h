// The exception that the project throws for misuse and for content that does not fit its code.
#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include <fmt/format.h>

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void FailWith(fmt::string_view format, fmt::format_args args);

// Throws an Error with a formatted message.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  FailWith(format, fmt::make_format_args(args...));
}

// A type's name as it is written in the source, for messages.
std::string TypeName(const std::type_info& type);

// Throws for the use of an empty handle. `pointer` is the type of a pointer to the target, which may be incomplete.
[[noreturn]] void FailEmpty(const char* handle, const std::type_info& pointer);
