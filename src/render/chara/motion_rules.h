// MotionRules: the motions that a character model treats in a way of their own, by name.
#pragma once

#include <string>

namespace MotionRules {

// A motion without a variant for the other skirt keeps its name.
std::string skirt2long(const std::string& str);
std::string skirt2short(const std::string& str);

// Sitting and lying, which meet the furniture or the ground only without the character's own height.
bool ResetsRoot(std::string_view motion);
bool StartsWithoutFade(std::string_view motion);
bool HidesTail(std::string_view motion);

}  // namespace MotionRules
