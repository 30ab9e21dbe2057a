// LogScheduler: one logger's share of the worker that writes every console and file line, in the order of queueing.
#pragma once

#include <string>

#include "Modules/Foundation/Concurrency/concurrent.h"
#include "Modules/Foundation/Loggers/logger_base.h"
#include "engine/base/date_time.h"

namespace HX::Foundation::Loggers {

inline constexpr std::string_view kLogTimePattern = "yyyy-MM-dd HH:mm:ss.fff";

struct LogObject {
  // "[<time><zone>] [INFO] [0007] - <message>", with its line break.
  std::string Line(std::string_view zone = "") const;

  std::string Message;
  LogLevel Level = LogLevel::Info;
  int ThreadId = 0;
  DateTime LogTime;
};

class LogScheduler {
 public:
  explicit LogScheduler(const std::string& name) : name_("LoggerScheduler<" + name + ">") {}

  // Both drop their work once this is disposed. A line is stamped with the caller's thread and time.
  void Enqueue(Concurrency::Action action);
  void EnqueueLine(LogLevel level, std::string_view message, std::function<void(const LogObject&)> write);
  // Waits, for a second at most, until what was queued before and then `last` have run. Only the first call acts.
  void Dispose(Concurrency::Action last = nullptr);

  const std::string& ToString() const { return name_; }

 private:
  const std::string name_;
  Concurrency::ConcurrentBoolIndicator disposedIndicator_;
};

}  // namespace HX::Foundation::Loggers
