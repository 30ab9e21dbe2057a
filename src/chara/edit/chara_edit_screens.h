// The table of the character scene's screens, by mode: those that are built, and the class that each mode waits for.
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "chara/edit/chara_edit_screen.h"

namespace chara_edit {

// One for each mode whose screen is built; TOP is the scene's own.
std::map<CharaEditMode, std::unique_ptr<CharaEditScreen>> MakeScreens();

// The class of a mode's screen, for the marker of one that is not built.
std::string_view ScreenClassOf(CharaEditMode mode);

}  // namespace chara_edit
