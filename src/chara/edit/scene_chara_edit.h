// SceneCharaEdit: the scene of the player's characters: a top menu with 露米, whom a touch makes react, and the
// screens that it hosts one at a time (the party editor, growth, photos, the overview, sales, master skills,
// accessories), each behind CharaEditScreen. A scene of parts: the top menu, the entry's refresh, the step machine over
// the requested and the shown mode, and the first-play guides, which share a CharaEditState. The scene is kept when it
// is left, and so are its screens.
#pragma once

#include "chara/edit/chara_edit_gui.h"
#include "chara/edit/chara_edit_state.h"
#include "core/scene/parts_scene.h"
#include "core/scene/scene_facts.h"

class ItemStaticBase;

class SceneCharaEdit final : public PartsScene, public TellsSceneArgs {
 public:
  using Mode = CharaEditMode;
  using Args = SceneCharaEditArgs;
  using GUI = chara_edit::GUI;

  SceneCharaEdit();
  ~SceneCharaEdit() override;

  // True for a story photo (ids 7001 to 8000); false for none.
  static bool IsStoryPhoto(const ItemStaticBase* isb);

  // A detail window's way elsewhere comes back to the screen on show.
  Shared<SceneArgs> CurrentSceneArgs() const override;

  Mode CurrentMode() const { return state_.currentMode; }
  const GUI& Gui() const;

 protected:
  void CreateParts() override;
  // The visit's record.
  void OnEnter(const Shared<SceneArgs>& args) override;

 private:
  struct Parts;

  chara_edit::CharaEditState state_;
  Parts* parts_ = nullptr;
};
