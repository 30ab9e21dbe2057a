/*
 * Combines loggers and passes levels and lines on to them. Addition flattens both sides into one
 * new container, subtraction filters the members of a container, and an empty result becomes
 * NullLogger. A container's member list is fixed, whereas InternalLogger swaps its target under a
 * mutex and hands out a shared reference that keeps the target alive during a call.
 */
#include "Modules/Foundation/Loggers/logger_base.h"

#include "engine/base/collections.h"

namespace HX::Foundation::Loggers {
namespace {

// With x wrapping a container of a and b, x + b yields a and b. Wrappers are resolved at this
// moment, so a later Wrap does not reach the result.
void Collect(const Logger& logger, std::vector<Logger>& members) {
  if (const auto wrapper = logger.As<InternalLogger>()) {
    Collect(wrapper->Wrapped(), members);
  } else if (const auto container = logger.As<LoggerContainer>()) {
    for (const Logger& member : container->Loggers) Collect(member, members);
  } else if (logger && logger != LoggerBase::NullLogger() && !Contains(members, logger)) {
    members.push_back(logger);
  }
}

Logger Combined(std::vector<Logger> members) {
  return members.empty() ? LoggerBase::NullLogger() : Logger(MakeShared<LoggerContainer>(std::move(members)));
}

}  // namespace

std::string_view LevelName(LogLevel level) {
  constexpr std::array kNames = {"", "EROR", "WARN", "INFO", "DBUG"};
  return kNames.at(ToInt(level));
}

const Logger& LoggerBase::NullLogger() {
  static const Logger& logger = *new Logger(MakeShared<LoggerBase>());
  return logger;
}

void LoggerContainer::SetLevel(LogLevel level) {
  // Kept for Level() alone, as Log leaves the filtering to the members.
  LoggerBase::SetLevel(level);
  for (const Logger& member : Loggers) member->SetLevel(level);
}

void LoggerContainer::Log(LogLevel level, std::string_view message) {
  for (const Logger& member : Loggers) member->Log(level, message);
}

void LoggerContainer::Dispose() {
  for (const Logger& member : Loggers) member->Dispose();
}

Logger InternalLogger::Wrapped() const {
  const std::lock_guard lock(mutex_);
  return logger_;
}

void InternalLogger::Wrap(Logger logger) {
  if (!logger) logger = NullLogger();
  const std::lock_guard lock(mutex_);
  // The old logger goes with the parameter, after the lock is released, because destroying it may
  // mean waiting for the log worker.
  std::swap(logger_, logger);
}

Logger operator+(const Logger& logger1, const Logger& logger2) {
  std::vector<Logger> members;
  Collect(logger1, members);
  Collect(logger2, members);
  return Combined(std::move(members));
}

Logger operator-(const Logger& logger1, const Logger& logger2) {
  const auto wrapper = logger1.As<InternalLogger>();
  Logger left = wrapper ? wrapper->Wrapped() : logger1;
  const auto container = left.As<LoggerContainer>();
  if (!container) return left;
  const auto right = logger2.As<LoggerContainer>();
  // {a, b, c} - {b, c} gives a container of a, and taking a from that gives NullLogger.
  return Combined(Where(container->Loggers, [&](const Logger& member) {
    return right ? !Contains(right->Loggers, member) : member != logger2;
  }));
}

}  // namespace HX::Foundation::Loggers
