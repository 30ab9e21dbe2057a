// Settings: the build's hosts, keys and addresses, from config/settings.yaml. Each room declares its own section:
//
//   struct NetSettings {                                      net:
//     static constexpr std::string_view kSection = "net";       root: ${server}/game/
//     std::string root;
//     RECORD(root);
//   };
//   platform::SettingsOf<NetSettings>().root
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/value.h"

namespace platform {

// Starts with the settings.yaml beside the program. Every failure is an Error that names the file and the setting.
class Settings {
 public:
  static Settings& Current();
  Settings();

  // Lays values over the present ones, field by field. What Get gave earlier stays valid but keeps the old values.
  void OverrideFromFile(const std::filesystem::path& file);
  void Override(std::string_view yaml, const std::string& origin = "settings");
  // The root address that ${server} stands for, without a closing slash.
  const std::string& Server() const { return server_; }
  void SetServer(std::string_view url);

  // Reads every section that the program uses, so that a mistake shows at the start.
  void CheckAll();

  template <class T>
  const T& Get() {
    static_cast<void>(kIsDeclared<T>);
    std::shared_ptr<void>& section = sections_[typeid(T)];
    if (!section) {
      auto fresh = std::make_shared<T>();
      Read(T::kSection, Value::Of(*fresh));
      section = everRead_.emplace_back(std::move(fresh));
    }
    return *static_cast<const T*>(section.get());
  }

 private:
  struct Layer {
    std::string origin;
    std::map<std::string, std::string, std::less<>> jsonOfSection;
  };
  using Check = void (*)(Settings&);

  static bool Declare(Check check);
  template <class T>
  static void CheckSection(Settings& settings) {
    settings.Get<T>();
  }
  template <class T>
  static inline const bool kIsDeclared = Declare(&CheckSection<T>);

  void Read(std::string_view section, Value into) const;

  std::vector<Layer> layers_;
  std::string server_;
  std::map<std::type_index, std::shared_ptr<void>> sections_;
  std::vector<std::shared_ptr<void>> everRead_;
};

template <class T>
const T& SettingsOf() {
  return Settings::Current().Get<T>();
}

}  // namespace platform
