// The style that every page starts from, before its own: how each element shows when the page says nothing of it.
#pragma once

#include <string_view>

namespace ui {

extern const std::string_view kPageDefaultStyle;

}  // namespace ui
