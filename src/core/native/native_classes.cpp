#include "core/native/native_classes.h"

#include <cstdio>

#include "core/native/custom_scheme.h"
#include "engine/base/collections.h"
#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/platform/services/native_plugins.h"
#include "engine/platform/settings.h"

namespace NativeClasses {
namespace {

using namespace platform;
namespace CustomScheme = ORVFW::Common::NativePlugin::CustomScheme;
using Methods = std::map<std::string, NativeObject::Method>;

// A method that ignores its arguments.
template <class Function>
NativeObject::Method Answer(Function function) {
  return [function](const NativeArguments&) -> NativeValue { return function(); };
}

NativeObject::Method InstanceOf(const char* className) {
  return Answer([className] { return NativePlugins::Current().Create(className); });
}

void Define(const char* className, Methods methods) {
  NativePlugins::Current().Define(className,
                                  [methods = std::move(methods)] { return MakeShared<NativeObject>(methods); });
}

// A desktop hands a link to a program as an argument.
void RecordLaunchUrls() {
  std::vector<std::string> list = CustomScheme::GetURLSchemeList().value_or(std::vector<std::string>());
  for (const std::string& argument : Device::Current().launchArguments) {
    const bool isUrl = HasText(argument, "://") && argument.find_first_of("/=:") == argument.find("://");
    if (!isUrl || HasText(argument, CustomScheme::kDelimiter) || Contains(list, argument)) continue;
    list.push_back(argument);
    CustomScheme::SetURLSchemeList(list);
  }
}

Methods SchemeHandler() {
  const auto analysed = MakeShared<bool>(false);
  const auto analyse = [analysed] {
    if (!std::exchange(*analysed, true)) RecordLaunchUrls();
    return true;
  };
  return {{"analyzeCustomScheme", Answer(analyse)}, {"isReady", Answer([analysed] { return *analysed; })}};
}

NativeValue PluginForClass(const NativeArguments& arguments) {
  return NativePlugins::Current().Create(std::get<std::string>(arguments.at(0)));
}

NativeValue SetClipboard(const NativeArguments& arguments) {
  Service<Desktop>().SetClipboard(std::get<std::string>(arguments.at(0)));
  return {};
}

int FreeBytes() { return static_cast<int>(std::min<std::int64_t>(Device::FreeMemoryBytes(), INT_MAX)); }

std::string Country() {
  const std::vector<std::string> parts = Split(Device::Locale(), "_");
  return parts.size() > 1 ? parts[1] : "";
}

}  // namespace

void DefineForDesktop() {
  Define(kActivityPluginHook,
         {{"Instance", InstanceOf(kActivityPluginHook)}, {"getPluginInstanceForClass", PluginForClass}});
  Define(kCustomSchemeHandler, SchemeHandler());
  Define(kMemoryChecker, {{"instance", InstanceOf(kMemoryChecker)}, {"_getFreeMemory", Answer(FreeBytes)}});
  Define(kRuntime, {{"totalMemory", Answer(Device::UsedMemoryBytes)}});
  Define(kDeviceInfo, {{"GetDeviceLocale", Answer(Device::Locale)},
                       {"GetDeviceCountryCode", Answer(Country)},
                       {"GetDeviceRegion", Answer(Country)}});
  // Here the logs are the standard streams.
  Define(kLogger, {{"SaveLogs", Answer([] { return std::fflush(nullptr); })}});
  Define(kClipboard, {{"setTextToClipBoard", SetClipboard}});
  Define(kBundleVersion, {{"getVersionName", Answer([] { return SettingsOf<ApplicationSettings>().version; })},
                          {"getPackageName", Answer([] { return SettingsOf<ApplicationSettings>().identifier; })}});
}

}  // namespace NativeClasses
