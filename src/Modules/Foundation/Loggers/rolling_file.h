// RollingFile: a log file that is renamed away at midnight and when it is full. One thread at a time may use it.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "Modules/Foundation/Concurrency/concurrent.h"
#include "Modules/Foundation/Utilities/text_encoding.h"
#include "engine/base/date_time.h"

namespace HX::Foundation::Loggers {

// The file is "<name>.log", a rolled one "<name>-<day>-<index>.log". Failures go to the console and lose one line.
class RollingFile {
 public:
  static constexpr std::uintmax_t kMaxFileSize = 104'857'600;
  static constexpr int kMaxFileCount = 100;

  RollingFile(std::string path, TextEncoding encoding, std::uintmax_t maxFileSize = kMaxFileSize);

  // The path, with a number after it once opening or rolling has failed. Any thread may ask.
  std::string FileName() const;

  void CreateFile();
  void CloseFile();
  void RecreateFile(TextEncoding encoding);
  void Rolling();
  void WriteLine(std::string_view line, DateTime logTime);
  void Flush() { output_.flush(); }

 private:
  std::string CurrentPath() const { return FileName() + ".log"; }
  std::string RolledPath(int index) const;
  void Open();
  void Put(std::string_view bytes);
  int FreeRolledIndex();

  const std::string path_;
  const std::uintmax_t maxFileSize_;
  TextEncoding encoding_;
  DateTime today_;
  std::ofstream output_;
  std::uintmax_t countedLength_ = 0;
  int rollingCount_ = 0;
  std::atomic<int> extraIndex_ = 0;
};

}  // namespace HX::Foundation::Loggers
