// The names of the developer's plug-in classes, and what stands in for them on a desktop.
#pragma once

namespace NativeClasses {

inline constexpr const char* kActivityPluginHook = "com.ostrel.orv.orvfw.common.actplugin.ActivityPluginHook";
inline constexpr const char* kCustomSchemeHandler = "com.ostrel.orv.orvfw.common.CustomSchemeHandler";
inline constexpr const char* kMemoryChecker = "com.ostrel.orv.orvfw.common.MemoryChecker";
inline constexpr const char* kRuntime = "java.lang.Runtime";
inline constexpr const char* kDeviceInfo = "com.ostrel.orv.orvfw.common.DeviceInfo";
inline constexpr const char* kLogger = "com.ostrel.orv.orvfw.common.Logger";
inline constexpr const char* kClipboard = "com.ostrel.orv.orvfw.common.ClipboardInterface";
inline constexpr const char* kBundleVersion = "com.ostrel.orv.orvfw.common.BundleVersion";

void DefineForDesktop();

}  // namespace NativeClasses
