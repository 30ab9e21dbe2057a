// EnginePath: the way from text to a NodePath outside the views: for the engine's own walks (a template's links and
// models, a clip's tracks, a world's roots), which follow paths that data gives them, and for the tests, benchmarks and
// the driver, which look nodes up as a player's eye finds them ("Base/Btn_OK"_path). The client's rooms above the
// engine never include this; check-rooms refuses it there, and a screen binds its nodes in a view.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/scene/node_path.h"

// It refers to the text, which must outlive the lookup.
NodePath EnginePath(std::string_view text);

inline NodePath operator""_path(const char* text, std::size_t size) { return EnginePath({text, size}); }
