// CharaEditScreen: what the character scene asks of each screen that it hosts (the party editor, the growth, photo,
// overview, sale, master-skill and accessory screens), one for each mode, and what such a screen may ask of the scene.
//
// The scene makes its screens once, when it is made, and keeps them hidden until it is destroyed. It shows one at a
// time, in its Update only: a screen never changes the mode itself, it asks through CharaEditHost.
#pragma once

#include <utility>

#include "core/scene/scene_name.h"
#include "data/deck/user_deck_data.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "engine/base/callback.h"
#include "engine/base/shared.h"

class Node;

class CharaEditHost {
 public:
  // Back to the top menu, in the scene's next Update.
  virtual void RequestTop() = 0;
  // The scene to leave to when the screen on `currentSubMode` is where the visit's record returns from, else None. A
  // scene that it names is also the one the scene now leaves to: the screen then does nothing further.
  virtual SceneName OnReturnSceneName(int currentSubMode) = 0;
  // Leaves the scene; a visit with a return scene carries that scene's record instead of `args`.
  virtual void RequestScene(SceneName name, Shared<SceneArgs> args) = 0;
  // Leaves the scene on a screen's own errand (the quest or the shop that an item window leads to), which carries
  // `args` whatever the visit returns to.
  virtual void RequestSceneWithArgs(SceneName name, Shared<SceneArgs> args) { RequestScene(name, std::move(args)); }

 protected:
  ~CharaEditHost() = default;
};

// What a screen is told when it comes up.
struct CharaEditEntry {
  // The visit's record; null when the scene was entered with none of its kind.
  Shared<SceneCharaEditArgs> args;
  // The record chose the screen: it comes up before the fade-in, without the top menu's closing, and reopens the
  // windows that the record asks for.
  bool atOnce = false;
  UserDeckData::Category deckCategory = UserDeckData::Category::NORMAL;
};

class CharaEditScreen {
 public:
  virtual ~CharaEditScreen() = default;

  // Once, when the scene is made: the screen makes its node under the scene's panel and stays hidden.
  virtual void Init(Node& basePanel, CharaEditHost& host) = 0;
  // Shown and set up for its mode.
  virtual void Enter(const CharaEditEntry& entry) = 0;
  // Put away for another mode.
  virtual void Leave() = 0;
  // The scene is left: hidden at once, and what the screen holds for a visit let go.
  virtual void Disable() { Leave(); }
  // When the scene is destroyed.
  virtual void Destroy() {}

  // The menu bar's return: the screen calls `backToTop` after its own closing, or steps back within itself instead.
  virtual void OnClickMenuReturn(Callback<> backToTop) = 0;
  // The menu bar's jump: true takes it over (the screen asks first), false lets the bar jump at once.
  virtual bool OnClickMoveSequenceButton(SceneName /*name*/, const Shared<SceneArgs>& /*args*/) { return false; }
  // Read and clear: the screen wants the top menu back.
  virtual bool ForceReturnTop() { return false; }
  // The page that the screen shows, for a screen whose menu return leaves the scene on one page (PhotoGrowMode,
  // AccessoryGrowMode).
  virtual int CurrentMode() const { return 0; }
  // The growth guide's switch, which limits the growth screen's tabs to the one it points at.
  virtual void SetTutorial(bool /*isTutorial*/) {}
};
