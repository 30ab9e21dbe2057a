// Config<T>: base of the publisher's settings, each an asset among the built-in resources, loaded on first use.
#pragma once

#include "Modules/Foundation/Loggers/share_logger.h"
#include "Modules/Framework/Common/singleton.h"
#include "engine/templates/resources.h"

namespace HX::Framework::Common {

// T lists its FIELDS, is registered with REGISTER_ASSET_WITH_FIELDS, and may name a Folder of its own.
template <class T>
class Config : public Asset {
 public:
  static constexpr std::string_view Folder = "";

  // Empty, with a line in the log, when the asset is missing.
  static Shared<T> Instance() {
    Shared<T>& instance = World::System<Slot>().instance;
    if (instance) return instance;
    if (Singleton<>::ApplicationIsQuitting()) {
      WarnOfUseAfterQuit(Singleton<>::kName, TypeName(typeid(T)));
      return nullptr;
    }
    instance = Resources::Load<T>(GetPath());
    if (!instance) Foundation::Loggers::ShareLogger::Instance()->Error(GetPath() + " is not exists");
    return instance;
  }

  static std::string GetPath() {
    const std::string fullName = TypeName(typeid(T));
    return fmt::format("{}{}{}", T::Folder, T::Folder.empty() ? "" : "/", fullName.substr(fullName.rfind(':') + 1));
  }

 private:
  Config() = default;
  friend T;

  struct Slot {
    Shared<T> instance;
  };
};

}  // namespace HX::Framework::Common
