// The character scene's rules: how a visit opens, what the menu bar shows for each screen, when a screen comes up at
// once, and where the menu return leads.
#pragma once

#include <string_view>

#include "data/scene_args/scene_chara_edit_args.h"

namespace chara_edit {

using Mode = CharaEditMode;

enum class Tutorial { kNone, kPartyEdit, kCharaGrow };

// How a visit opens, by its record.
struct Opening {
  // The screen asked for; TOP when the record chose none.
  Mode requestMode = Mode::TOP;
  // The record chose the screen: it comes up in the entry, before the fade-in, and the menu bar waits for it.
  bool recordChose = false;
  Tutorial tutorial = Tutorial::kNone;
  // The growth screen's guide switch: set, cleared, or left as it was (for any other record).
  enum class GrowTutorial { kKeep, kSet, kClear } growTutorial = GrowTutorial::kKeep;
  // The accessory detail window opens again over the top menu.
  bool reopenAccessoryWindow = false;
};
Opening OpeningOf(const SceneCharaEditArgs* args);

// The menu bar over a screen.
struct MenuTitle {
  std::string_view title;
  std::string_view subInfo;
};
MenuTitle MenuTitleOf(Mode mode);

// Whether the screen comes up without the top menu's closing; false without a record.
bool EntersAtOnce(Mode mode, const SceneCharaEditArgs* args);

// What the menu bar's return does.
enum class MenuReturn {
  // The screen's own OnClickMenuReturn, which goes back to the top menu or steps back within the screen.
  kScreen,
  // The record's return scene.
  kBackScene,
  kHome,
};
// `currentSubMode` is the screen's CurrentMode, for the photo and accessory growth screens.
MenuReturn MenuReturnOf(Mode mode, const SceneCharaEditArgs* args, int currentSubMode);

// The scene that the photo or accessory growth screen's return leads to on the record's page, else None.
SceneName ReturnSceneNameOf(Mode mode, const SceneCharaEditArgs* args, int currentSubMode);

}  // namespace chara_edit
