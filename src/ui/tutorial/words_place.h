// WordsPlace: where the guide's words stand. They stand where the step asks; where they would lie over what the guide
// frames or over words on the screen there, they stand at the nearest place on the screen that lies over neither, and
// where there is none, where the step asks.
#pragma once

#include <span>

#include "engine/base/geometry.h"

// How far apart the places tried lie.
inline constexpr float kWordsPlaceStep = 8;

// The centre of a box of `size` nearest to `wanted` that lies within `screen` and meets none of `taken`, on a grid of
// kWordsPlaceStep around `wanted`; `wanted` itself when it meets none there, or when no place does. All places share
// one space.
Vec2 WordsPlaceFor(Vec2 wanted, Vec2 size, const Rect& screen, std::span<const Rect> taken);
