// The bridges to the developer's plug-in classes. Each object is made on first use and kept; failures pass through.
#pragma once

#include <string>

#include "core/log/verbose.h"
#include "engine/platform/services/native_plugins.h"

namespace ActivityPluginHook {
Shared<platform::NativeObject> Instance();
// The caller keeps it.
Shared<platform::NativeObject> GetPluginInstance(const std::string& className);
}  // namespace ActivityPluginHook

namespace BundleVersion {
std::string GetBuildVersion();
std::string GetBundleIdentifier();
// What follows the identifier's last full stop.
std::string GetBundleName();
}  // namespace BundleVersion

namespace ORVFW::Common::NativePlugin {

struct Verbose : Common::Verbose<Verbose> {};

// In kilobytes.
namespace Memory {
int TotalMemory();
int FreeMemory();
int UseMemory();
}  // namespace Memory

namespace DeviceInfo {
std::string GetDeviceLocale();
std::string GetDeviceCountryCode();
std::string GetDeviceRegion();
}  // namespace DeviceInfo

namespace Log {
void SaveLogs();
// Releases the logger; the next SaveLogs makes another.
void Dispose();
}  // namespace Log

namespace Clipboard {
void SetTextToClipboard(const std::string& str);
}  // namespace Clipboard

namespace ScreenInfo {
int GetRenderScreenWidth();
int GetRenderScreenHeight();
}  // namespace ScreenInfo

}  // namespace ORVFW::Common::NativePlugin
