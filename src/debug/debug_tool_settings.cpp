/*
 * Fetches the developers' tool settings from the platform's store on each call.
 */
#include "debug/debug_tool_settings.h"

#include "engine/platform/settings.h"

const DebugToolSettings& DebugTools() { return platform::SettingsOf<DebugToolSettings>(); }
