// LoggerBase: an output of lines with a level filter, and the ways of combining such outputs. Any thread may write.
#pragma once

#include <atomic>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/base/enums.h"
#include "engine/base/shared.h"

namespace HX::Foundation::Loggers {

NAMED_ENUM(LogLevel, Off, Error, Warn, Info, Debug);

// As lines show it: "DBUG", "INFO", "WARN" or "EROR".
std::string_view LevelName(LogLevel level);

// By itself it writes nothing.
class LoggerBase {
 public:
  virtual ~LoggerBase() = default;

  // Stands for no logger wherever one is required.
  static const Shared<LoggerBase>& NullLogger();

  virtual LogLevel Level() const { return level_; }
  // A value that is no level means Off.
  virtual void SetLevel(LogLevel level) { level_ = IsDefined(level) ? level : LogLevel::Off; }

  virtual void Log(LogLevel level, std::string_view message) {
    if (level <= Level()) Write(level, message);
  }
  // Each takes a message, or a format with its arguments.
  template <class... Args>
  void Debug(std::string_view message, const Args&... formatArgs) {
    LogFormat(LogLevel::Debug, message, formatArgs...);
  }
  template <class... Args>
  void Info(std::string_view message, const Args&... formatArgs) {
    LogFormat(LogLevel::Info, message, formatArgs...);
  }
  template <class... Args>
  void Warn(std::string_view message, const Args&... formatArgs) {
    LogFormat(LogLevel::Warn, message, formatArgs...);
  }
  template <class... Args>
  void Error(std::string_view message, const Args&... formatArgs) {
    LogFormat(LogLevel::Error, message, formatArgs...);
  }

  virtual void Dispose() {}

 protected:
  // Gets the lines that pass the filter.
  virtual void Write(LogLevel /*level*/, std::string_view /*message*/) {}

 private:
  template <class... Args>
  void LogFormat(LogLevel level, std::string_view message, const Args&... args) {
    if constexpr (sizeof...(args) == 0) {
      Log(level, message);
    } else {
      Log(level, fmt::format(fmt::runtime(message), args...));
    }
  }

  std::atomic<LogLevel> level_ = LogLevel::Info;
};

using Logger = Shared<LoggerBase>;

// Passes every line to its members, each of which filters for itself.
class LoggerContainer final : public LoggerBase {
 public:
  explicit LoggerContainer(std::vector<Logger> members) : Loggers(std::move(members)) {}

  void SetLevel(LogLevel level) override;
  void Log(LogLevel level, std::string_view message) override;
  void Dispose() override;

  const std::vector<Logger> Loggers;
};

// Keeps its identity while the logger behind it is replaced.
class InternalLogger final : public LoggerBase {
 public:
  Logger Wrapped() const;
  void Wrap(Logger logger);

  LogLevel Level() const override { return Wrapped()->Level(); }
  void SetLevel(LogLevel level) override { Wrapped()->SetLevel(level); }
  void Log(LogLevel level, std::string_view message) override { Wrapped()->Log(level, message); }

 private:
  mutable std::mutex mutex_;
  Logger logger_ = NullLogger();
};

// A new container, or NullLogger when it would be empty. Taking from anything but a container changes nothing.
Logger operator+(const Logger& logger1, const Logger& logger2);
Logger operator-(const Logger& logger1, const Logger& logger2);

}  // namespace HX::Foundation::Loggers
