// SceneCharaEditArgs: how another screen enters the character screens: a tutorial step, a screen to open at once, the
// character, photo or accessory to grow or show, the windows to open again, and the scene to go back to.
#pragma once

#include <cstdint>

#include "core/scene/scene_name.h"
#include "data/user/tutorial_sequence.h"
#include "engine/base/enums.h"

// The screen that the character scene shows; the numbers are those that other screens store and send.
NAMED_ENUM(CharaEditMode, INVALID, TOP, DECK, CHARA_GROW, PHOTO_GROW, CHARA_PHOTO_ALL, PHOTO_SELL, MASTER_SKILL_GROW,
           ACCESSORY_GROW, ACCESSORY_SELL);

// The pages of the photo growth screen and of the accessory growth screen, in which the menu return leaves the scene.
NAMED_ENUM(PhotoGrowMode, INVALID, PHOTO_SELECT, GROW_MAIN);
NAMED_ENUM(AccessoryGrowMode, INVALID, SELECT, GROW);

struct SceneCharaEditArgs : SceneArgs {
  // PARTY_EDIT runs the party-edit guide, CHARA_GROW the growth guide; 0 for none.
  TutorialUtil::Sequence tutorialSequence{};
  // A screen to open at once. Set, it also spares every later change of screen of the visit the top menu's closing.
  CharaEditMode requestMode = CharaEditMode::INVALID;
  PhotoGrowMode requestSubMode = PhotoGrowMode::INVALID;
  AccessoryGrowMode requestAccessoryGrowSubMode = AccessoryGrowMode::INVALID;
  // The character to open in the growth screen, on this tab, and whether its item window opens again; cleared once
  // used.
  int growCharaId = 0;
  int growTab = 0;
  bool openItemWindow = false;
  bool openDressWindow = false;
  // The character to show in the overview, and in the detail or dress-up window; cleared once used.
  int detailCharaId = 0;
  bool openDetailWindow = false;
  // The scene derives both switches from menuBackSceneName; no caller sets them.
  bool enableLeftRightButton = false;
  bool enableMoreButton = false;
  // Unique ids; 0 for none.
  std::int64_t growPhotoId = 0;
  std::int64_t detailPhotoId = 0;
  std::int64_t growAccessoryId = 0;
  std::int64_t detailAccessoryId = 0;
  // Where the menu return leads, with these arguments; None stays in the scene.
  SceneName menuBackSceneName = SceneName::None;
  Shared<SceneArgs> menuBackSceneArgs;
};
