// PrjJson: the facade through which requests, answers, master tables and the battle snapshot become text and back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

// The conventions that the server and stored files rely on are those of engine/base/json.h.
namespace PrjJson {

using ::FromJson;
using ::ToJson;

template <class T>
std::vector<T> FromJsonList(std::string_view text) {
  return FromJson<std::vector<T>>(text);
}

}  // namespace PrjJson
