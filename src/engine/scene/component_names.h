// The names under which components are registered, for tools that describe every component a template may name.
#pragma once

#include <string_view>
#include <vector>

// In order. See REGISTER_COMPONENT.
std::vector<std::string_view> RegisteredComponentNames();
