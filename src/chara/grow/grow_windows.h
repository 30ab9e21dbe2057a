// The growth screen's windows: each tab's template of windows is placed on the system panel just below the common
// touch mask, so that the mask covers them while a flow runs and the shared windows (messages, received items) open
// above them.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace chara_grow {

Node& InstantiateGrowWindows(std::string_view templatePath);

}  // namespace chara_grow
