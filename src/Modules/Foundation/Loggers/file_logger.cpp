/*
 * Writes a logger's lines to a rolling file through the log worker. The constructor opens the file
 * on the caller's thread, before a line can be queued; after that, writing, flushing and closing
 * are queued work. File and scheduler live in an Output that the queued work holds too, so they
 * outlast the logger while work is waiting.
 */
#include "Modules/Foundation/Loggers/file_logger.h"

#include <cerrno>
#include <ctime>
#include <filesystem>

#include "Modules/Foundation/Loggers/console_logger.h"
#include "Modules/Foundation/Loggers/logger_extension.h"
#include "Modules/Foundation/Loggers/rolling_file.h"
#include "Modules/Foundation/Utilities/accurate_timer.h"
#include "engine/base/date_time.h"

namespace HX::Foundation::Loggers {
namespace {

constexpr int kFlushDelay = 1000;

std::string DefaultPath() {
  const std::string program = program_invocation_short_name;
  return "logs/" + (program.empty() ? "Application" : program);
}

// The zone's standard offset: a line written in summer names the same zone as one written in winter.
std::string ZoneText() {
  tzset();
  // `timezone` counts seconds west of UTC, hence the minus: -3600 gives "(UTC+01)".
  return fmt::format(" (UTC{:+03})", TimeSpan::FromSeconds(-timezone).Hours());
}

}  // namespace

struct FileLogger::Output : std::enable_shared_from_this<Output> {
  Output(const std::string& path, TextEncoding encoding) : file(path, encoding) {}

  void WriteLine(const LogObject& record) {
    file.WriteLine(record.Line(offset), record.LogTime);
    // Only the first line after a flush starts the timer. Those that follow before the next flush
    // are covered by it.
    if (std::exchange(needFlush, true)) return;
    Utilities::AccurateTimer::Schedule([self = shared_from_this()] { self->ScheduleFlush(); }, kFlushDelay);
  }

  void ScheduleFlush() {
    // The timer only queues the flush, so that the file and needFlush are used on the worker alone
    // once lines are being written.
    scheduler.Enqueue([self = shared_from_this()] {
      self->file.Flush();
      self->needFlush = false;
    });
  }

  const std::string offset = ZoneText();
  LogScheduler scheduler{"FileLogger"};
  RollingFile file;
  bool needFlush = false;
};

FileLogger::FileLogger(const std::string& path, TextEncoding encoding, bool alwaysNewfile)
    : encoding_(encoding), output_(MakeShared<Output>(path, encoding)) {
  // A failure to roll or open does not turn the logger off: RollingFile reports it without
  // throwing.
  const bool ready = Attempt(ConsoleLogger::Default(), [&] {
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    if (alwaysNewfile) output_->file.Rolling();
    output_->file.CreateFile();
  });
  if (!ready) SetLevel(LogLevel::Off);
}

FileLogger::FileLogger(TextEncoding encoding, bool alwaysNewfile)
    : FileLogger(DefaultPath(), encoding, alwaysNewfile) {}

std::string FileLogger::FileName() const { return output_->file.FileName(); }

void FileLogger::Dispose() {
  // Closing runs as the last work, after the lines already queued, and holds the output in case
  // the logger is gone by then.
  output_->scheduler.Dispose([output = output_] { output->file.CloseFile(); });
}

void FileLogger::Write(LogLevel level, std::string_view message) {
  output_->scheduler.EnqueueLine(level, message,
                                 [output = output_](const LogObject& record) { output->WriteLine(record); });
}

}  // namespace HX::Foundation::Loggers
