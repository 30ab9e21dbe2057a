// Verbose<T>: a log switch for one namespace, declared as `struct Verbose : ORVFW::Common::Verbose<Verbose> {};`.
#pragma once

#include <atomic>
#include <exception>
#include <string_view>

#include "engine/base/diagnostics.h"

namespace ORVFW::Common {

// Lines are written only in a build that defines ORVFW_DEBUG_LOG, while the switch and the engine's log are on.
template <class T>
class Verbose {
 public:
  static constexpr std::string_view CONDITION_SWITCH = "ORVFW_DEBUG_LOG";
  static inline std::atomic<bool> Enabled = false;

  static void Log(std::string_view message) { LogFormat("{}", message); }
  static void LogWarning(std::string_view message) { LogWarningFormat("{}", message); }
  static void LogError(std::string_view message) { LogErrorFormat("{}", message); }
  static void LogException(const std::exception& exception) { Write("exception", "{}", exception.what()); }

  template <class... Args>
  static void LogFormat(fmt::format_string<const Args&...> format, const Args&... args) {
    Write("info", format, args...);
  }
  template <class... Args>
  static void LogWarningFormat(fmt::format_string<const Args&...> format, const Args&... args) {
    Write("warning", format, args...);
  }
  template <class... Args>
  static void LogErrorFormat(fmt::format_string<const Args&...> format, const Args&... args) {
    Write("error", format, args...);
  }

 private:
  Verbose() = default;
  friend T;

#ifdef ORVFW_DEBUG_LOG
  static constexpr bool kCompiledIn = true;
#else
  static constexpr bool kCompiledIn = false;
#endif

  template <class... Args>
  static void Write(std::string_view level, fmt::string_view format, const Args&... args) {
    if (kCompiledIn && Enabled) LogLine(fmt::format("[{}] {}", level, fmt::format(fmt::runtime(format), args...)));
  }
};

}  // namespace ORVFW::Common
