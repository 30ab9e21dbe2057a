// Device: what the game may know of the machine and of its own build, and the desktop's clipboard and browser.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/record.h"
#include "engine/platform/service.h"

namespace platform {

struct ApplicationSettings {
  static constexpr std::string_view kSection = "application";
  std::string title;
  std::string identifier;
  std::string version;
  // Its name among the user's data and cache folders.
  std::string folder;
  RECORD(title, identifier, version, folder);
};

class Device {
 public:
  static Device& Current();

  static std::string Model();
  // As "zh_TW", from the environment.
  static std::string Locale();
  static std::int64_t TotalMemoryBytes();
  static std::int64_t FreeMemoryBytes();
  // What this process holds.
  static std::int64_t UsedMemoryBytes();

  static constexpr std::string_view kNoIdentifier = "n/a";

  // A desktop has none that it should give away.
  std::string uniqueIdentifier{kNoIdentifier};
  // A desktop cannot tell, so only the driver and tests switch it off.
  bool networkReachable = true;
  // What the command line holds besides the program's own options, as from a launcher.
  std::vector<std::string> launchArguments;
};

// The window provides the real one.
class Desktop {
 public:
  using Local = class LocalDesktop;
  virtual ~Desktop() = default;

  virtual std::string Clipboard() = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  // Shows a page in the player's browser. False, and nothing happens, for anything but http and https.
  bool OpenUrl(const std::string& url);

 private:
  virtual bool Browse(const std::string& url) = 0;
};

class LocalDesktop final : public Desktop {
 public:
  std::string Clipboard() override { return clipboard_; }
  void SetClipboard(const std::string& text) override { clipboard_ = text; }

  std::vector<std::string> openedUrls;

 private:
  bool Browse(const std::string& url) override;

  std::string clipboard_;
};

inline bool OpenUrl(const std::string& url) { return Service<Desktop>().OpenUrl(url); }

}  // namespace platform
