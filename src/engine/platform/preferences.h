// Preferences: the small key-value store that outlives the process.
#pragma once

#include <filesystem>
#include <map>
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
  // Replaces the content by the file's. A damaged file is renamed, and the store starts empty.
  void Open(const std::filesystem::path& file);

 private:
  struct Content {
    std::map<std::string, int> integers;
    std::map<std::string, std::string> texts;
    RECORD(integers, texts);
  };

  Content content_;
  std::filesystem::path file_;
  bool changed_ = false;
  bool saveFailed_ = false;
};

}  // namespace platform
