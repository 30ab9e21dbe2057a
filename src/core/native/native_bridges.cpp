/*
 * Answers questions about the bundle, memory, device and screen, mostly by calling named methods
 * on native objects. Kept makes one object for a class name and holds it in the world's Objects,
 * while Create gives a fresh one. Memory figures are divided by 1024 before they are narrowed to
 * int.
 */
#include "core/native/native_bridges.h"

#include "core/native/native_classes.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"

namespace {

using namespace NativeClasses;
using Native = Shared<platform::NativeObject>;

constexpr std::int64_t kKilo = 1024;

struct Objects {
  std::map<std::string, Native> byClass;
};

Native Create(const char* className) { return platform::NativePlugins::Current().Create(className); }

// make runs only while the entry is empty, so later calls ignore it. The entry keeps the returned
// object alive, until Log::Dispose erases it in the logger's case.
platform::NativeObject& Kept(const char* className, Native (*make)(const char*) = Create) {
  Native& object = World::System<Objects>().byClass[className];
  if (!object) object = make(className);
  return *object;
}

}  // namespace

Native ActivityPluginHook::Instance() { return Create(kActivityPluginHook)->Call<Native>("Instance"); }

Native ActivityPluginHook::GetPluginInstance(const std::string& className) {
  return Instance()->Call<Native>("getPluginInstanceForClass", {className});
}

std::string BundleVersion::GetBuildVersion() { return Kept(kBundleVersion).Call<std::string>("getVersionName"); }
std::string BundleVersion::GetBundleIdentifier() { return Kept(kBundleVersion).Call<std::string>("getPackageName"); }

std::string BundleVersion::GetBundleName() {
  const std::string identifier = GetBundleIdentifier();
  // a.b.game gives game. Without a dot rfind gives npos, and adding 1 wraps to 0, so the whole
  // identifier is returned.
  return identifier.substr(identifier.rfind('.') + 1);
}

namespace ORVFW::Common::NativePlugin {

// Rounds down to whole units of 1024 * 1024 bytes, then counts in units of 1024: 3000000 bytes
// give 2 and thus 2048.
int Memory::TotalMemory() { return static_cast<int>(platform::Device::TotalMemoryBytes() / kKilo / kKilo * kKilo); }

int Memory::FreeMemory() {
  // Kept must hold the object that instance returns, not the one Create makes to ask for it.
  const auto instance = [](const char* className) { return Create(className)->Call<Native>("instance"); };
  return static_cast<int>(Kept(kMemoryChecker, instance).Call<int>("_getFreeMemory") / kKilo);
}

int Memory::UseMemory() { return static_cast<int>(Kept(kRuntime).Call<std::int64_t>("totalMemory") / kKilo); }

std::string DeviceInfo::GetDeviceLocale() { return Kept(kDeviceInfo).Call<std::string>("GetDeviceLocale"); }
std::string DeviceInfo::GetDeviceCountryCode() { return Kept(kDeviceInfo).Call<std::string>("GetDeviceCountryCode"); }
std::string DeviceInfo::GetDeviceRegion() { return Kept(kDeviceInfo).Call<std::string>("GetDeviceRegion"); }

void Log::SaveLogs() { Kept(kLogger).Call("SaveLogs"); }
// The next SaveLogs makes a new logger object.
void Log::Dispose() { World::System<Objects>().byClass.erase(kLogger); }

void Clipboard::SetTextToClipboard(const std::string& str) { Create(kClipboard)->Call("setTextToClipBoard", {str}); }

int ScreenInfo::GetRenderScreenWidth() { return platform::Screen::Current().Width(); }
int ScreenInfo::GetRenderScreenHeight() { return platform::Screen::Current().Height(); }

}  // namespace ORVFW::Common::NativePlugin
