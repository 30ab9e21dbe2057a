// ConsoleLogger: coloured lines on standard output, and errors on standard error, written by the log worker.
#pragma once

#include <cstdio>

#include "Modules/Foundation/Loggers/log_scheduler.h"

namespace HX::Foundation::Loggers {

// Numbered as a terminal's escape sequences number them.
NAMED_ENUM(ConsoleColor, Default = 39, Red = 91, Green, Yellow, Blue, Magenta, Cyan, White);

// Without the colour when the stream is no terminal.
void WriteInColor(std::FILE* stream, ConsoleColor color, std::string_view text);

class ConsoleLogger final : public LoggerBase {
 public:
  static const Shared<ConsoleLogger>& Default();

  void Dispose() override { scheduler_.Dispose(); }

  std::atomic<ConsoleColor> DebugColor = ConsoleColor::Default;
  std::atomic<ConsoleColor> InfoColor = ConsoleColor::Default;
  std::atomic<ConsoleColor> WarnColor = ConsoleColor::Yellow;
  std::atomic<ConsoleColor> ErrorColor = ConsoleColor::Red;

 private:
  void Write(LogLevel level, std::string_view message) override;

  LogScheduler scheduler_{"ConsoleLogger"};
};

}  // namespace HX::Foundation::Loggers
