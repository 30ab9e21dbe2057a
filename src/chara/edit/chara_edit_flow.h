// CharaEditFlow: the character scene's step machine over the mode asked for and the mode shown. It hosts the screens
// of the modes, made once with the scene and kept hidden until it goes; in its frame it puts the shown screen away and
// brings the asked one up, leaves when asked, and keeps the menu bar, which it disables while the scene is left and in
// the frame after a return. A button or a screen only asks.
#pragma once

#include <map>
#include <memory>

#include "chara/edit/chara_edit_modes.h"
#include "chara/edit/chara_edit_screen.h"
#include "chara/edit/chara_edit_state.h"
#include "chara/edit/chara_edit_top.h"
#include "core/scene/scene_part.h"

namespace chara_edit {

class CharaEditFlow final : public ScenePart, public CharaEditHost {
 public:
  // Makes the screens under the top's panel and gives the top menu's buttons their listener.
  CharaEditFlow(CharaEditState& state, CharaEditTop& top);
  ~CharaEditFlow() override;

  // The menu bar, the music, and how the record opens the visit: a screen that it chose is up before the fade-in.
  void OnEnableScene() override;
  bool Update() override;
  void OnDisableScene() override;

  // The screen of a mode, or none while it is not built.
  CharaEditScreen* ScreenOf(Mode mode) const;

  // The top menu's buttons.
  void OnClickButton(CguiButtonCtrl& button);
  void OnClickButtonMenuRetrun();
  bool OnClickMoveSequenceButton(SceneName sceneName, const Shared<SceneArgs>& sceneArgs);

  // What the hosted screens ask.
  void RequestTop() override { state_.requestMode = Mode::TOP; }
  SceneName OnReturnSceneName(int currentSubMode) override;
  void RequestScene(SceneName name, Shared<SceneArgs> args) override;
  void RequestSceneWithArgs(SceneName name, Shared<SceneArgs> args) override;

 private:
  // The frame's work, which the entry also does once when the record chose a screen.
  void Step();
  // The arguments that a departure carries: the return scene's own when the visit has one, unless a screen's errand
  // brought its own.
  Shared<SceneArgs> DepartureArgs() const;
  void SetupMenu(Mode mode);
  void PutAway(Mode mode);
  void BringUp(Mode mode, Mode from);
  // After the top menu's closing when the screen does not come up at once.
  void SetUp(Mode mode, bool atOnce);
  void AfterBringUp(Mode mode);
  // A mode whose screen is not built stays on the top menu.
  void Request(Mode mode);

  CharaEditState& state_;
  CharaEditTop& top_;
  std::map<Mode, std::unique_ptr<CharaEditScreen>> screens_;
};

}  // namespace chara_edit
