// Where the parameter assets of characters, enemies and skills lie.
#pragma once

#include <string>
#include <utility>

#include <fmt/format.h>

#include "data/parameter_assets.h"

inline std::string CharaParameterPath(const std::string& name) { return "Charas/Parameter/" + name; }

// The record of the formatted name, or empty.
template <class T, class... Args>
Shared<T> CharaParameter(fmt::format_string<Args...> name, Args&&... args) {
  return ParameterAssets::Current().Record<T>(CharaParameterPath(fmt::format(name, std::forward<Args>(args)...)));
}
