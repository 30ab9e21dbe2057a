/*
 * Queues each console line for the log worker, which prints it in the colour of its level, to
 * standard error for errors and to standard output otherwise.
 */
#include "Modules/Foundation/Loggers/console_logger.h"

#include <unistd.h>

namespace HX::Foundation::Loggers {

void WriteInColor(std::FILE* stream, ConsoleColor color, std::string_view text) {
  const std::string shown = isatty(fileno(stream))
                                ? fmt::format("\x1b[{}m{}\x1b[{}m", ToInt(color), text, ToInt(ConsoleColor::Default))
                                : std::string(text);
  std::fwrite(shown.data(), 1, shown.size(), stream);
  std::fflush(stream);
}

const Shared<ConsoleLogger>& ConsoleLogger::Default() {
  static const auto& logger = *new Shared(MakeShared<ConsoleLogger>());
  return logger;
}

void ConsoleLogger::Write(LogLevel level, std::string_view message) {
  // Indexed by the level's number, so the first entry stands for Off. The colour is read now, and
  // a later change leaves lines already queued as they were.
  const std::array<ConsoleColor, 5> colors = {ConsoleColor::Default, ErrorColor, WarnColor, InfoColor, DebugColor};
  scheduler_.EnqueueLine(level, message, [color = colors.at(ToInt(level))](const LogObject& record) {
    WriteInColor(record.Level == LogLevel::Error ? stderr : stdout, color, record.Line());
  });
}

}  // namespace HX::Foundation::Loggers
