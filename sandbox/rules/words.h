// What a player may write where others read it: names and comments of profiles and rooms.
#pragma once

#include <string>

namespace sandbox {

// No longer than `longest` UTF-16 units, and no markup brackets.
bool IsAcceptable(const std::string& text, int longest);
// Holds a word that would pass a player off as the game's staff.
bool IsReserved(const std::string& text);

}  // namespace sandbox
