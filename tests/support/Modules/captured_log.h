// CapturedLog: takes the lines of the shared logger for as long as it lives.
#pragma once

#include "Modules/Foundation/Loggers/share_logger.h"

class LineLogger final : public HX::Foundation::Loggers::LoggerBase {
 public:
  // Everything since the last call, each line ended by a bar.
  std::string Take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(text_, "");
  }

 private:
  void Write(HX::Foundation::Loggers::LogLevel /*level*/, std::string_view message) override {
    const std::lock_guard lock(mutex_);
    text_.append(message).append("|");
  }

  std::mutex mutex_;
  std::string text_;
};

class CapturedLog {
 public:
  CapturedLog() { HX::Foundation::Loggers::ShareLogger::SetInstance(lines_); }
  ~CapturedLog() { HX::Foundation::Loggers::ShareLogger::SetInstance(before_); }

  std::string Take() const { return lines_->Take(); }

 private:
  HX::Foundation::Loggers::Logger before_ = HX::Foundation::Loggers::ShareLogger::Output();
  Shared<LineLogger> lines_ = MakeShared<LineLogger>();
};
