// Debug: the project's facade for messages and assertions, which the shipped client swallows.
#pragma once

#include "core/singleton.h"

namespace Debug {

void Log(const auto&... /*message*/) {}
void LogWarning(const auto&... /*message*/) {}
void LogError(const auto&... /*message*/) {}
void LogErrorFormat(const auto&... /*format*/) {}
// A false condition stops nothing.
void Assert(bool /*condition*/, const auto&... /*message*/) {}

}  // namespace Debug

// The place for a developer's switches; it has none.
class GameDebugParameter final : public ORVFW::Common::Singleton<GameDebugParameter> {};
