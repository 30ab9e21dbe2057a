// FileLogger: appends lines to a rolling file, on the log worker, and flushes about a second after writing.
#pragma once

#include "Modules/Foundation/Loggers/log_scheduler.h"
#include "Modules/Foundation/Utilities/text_encoding.h"

namespace HX::Foundation::Loggers {

class FileLogger final : public LoggerBase {
 public:
  // `path` has no ending. A logger whose folder cannot be made is Off.
  explicit FileLogger(const std::string& path, TextEncoding encoding = TextEncoding::Utf8(),
                      bool alwaysNewfile = false);
  // Writes to "logs/<program>".
  explicit FileLogger(TextEncoding encoding = TextEncoding::Utf8(), bool alwaysNewfile = false);
  ~FileLogger() override { Dispose(); }

  std::string FileName() const;
  TextEncoding Encoding() const { return encoding_; }
  void Dispose() override;

 private:
  struct Output;

  void Write(LogLevel level, std::string_view message) override;

  TextEncoding encoding_;
  // Shared with the work that is queued.
  const Shared<Output> output_;
};

}  // namespace HX::Foundation::Loggers
