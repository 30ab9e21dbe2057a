// Preferences: the small key-value store that outlives the process.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/record.h"

namespace platform {

// A key holds an integer or a text; asking for the other kind gives the fallback. It lives in memory until a file is
// opened. The application saves it every second, when it is paused and when it quits.
class Preferences {
 public:
  static Preferences& Current();

  int GetInt(const std::string& key, int fallback = 0) const;
  std::string GetString(const std::string& key, std::string_view fallback = "") const;
  bool HasKey(const std::string& key) const;
  void SetInt(const std::string& key, int value);
  void SetString(const std::string& key, std::string value);
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes the changes now: atomically, and readable by the owner alone. Throws when the disk refuses, and keeps the
  // changes for the next save.
  void Save();
  // The same for whoever goes on without it: a failure is logged, and false.
  bool TrySave();
  // Whether the latest save that had changes to write failed.
  bool SaveFailed() const { return saveFailed_; }
  // Replaces the content by the file's. A damaged or unreadable file is renamed, and the store starts with what the
  // copy of the kept keys holds, or empty.
  void Open(const std::filesystem::path& file);

  // Keys that begin so are also written, with each save that changes them, to a copy of their own beside the file,
  // which Open reads only when the file is damaged. For what a player would lose for good, such as an account's ids.
  void KeepACopy(const std::string& prefix);

  // What the latest Open could not read, until the player has been told.
  enum class Loss : std::uint8_t { kNone, kAllButTheKeptKeys, kAll };
  Loss UntoldLoss() const { return untoldLoss_; }
  void MarkLossTold() { untoldLoss_ = Loss::kNone; }

 private:
  struct Content {
    std::map<std::string, int> integers;
    std::map<std::string, std::string> texts;
    RECORD(integers, texts);
  };

  bool IsKept(const std::string& key) const;
  void Changed(const std::string& key);
  std::filesystem::path CopyFile() const;
  Content KeptContent() const;

  Content content_;
  std::filesystem::path file_;
  std::set<std::string> keptPrefixes_;
  bool changed_ = false;
  bool copyChanged_ = false;
  bool saveFailed_ = false;
  Loss untoldLoss_ = Loss::kNone;
};

}  // namespace platform
