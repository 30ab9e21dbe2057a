// ScenePvpDeck: the shared party editor on the PvP parties of one season; the chosen party goes to the server before
// the way back to the lobby.
#pragma once

#include "data/scene_args/scene_pvp_args.h"
#include "ui/shell/panel_scene.h"
#include "ui/shell/party_editor.h"

// The part of the party scene that lives in frames: it watches the editor's wish to leave, and runs the choice.
class PvpDeckCtrl : public Component {
 public:
  // The editor belongs to the canvas shell: everything is set up at each entry.
  void Init() {}
  // The record that an entry with these arguments shows.
  Shared<ScenePvpDeckArgs> ArgsOfEntry(Shared<ScenePvpDeckArgs> args) const;
  // With the record of ArgsOfEntry.
  void Enter(Shared<ScenePvpDeckArgs> args);
  void Leave();
  void OnClickReturnButton();
  bool OnClickMoveSequenceButton(SceneName sceneName, const Shared<SceneArgs>& sceneArgs);
  bool IsBusy() const { return static_cast<bool>(choice_); }

  Callback<void(SceneRequest)> onRequestScene;

 private:
  void Update() override;
  bool OnClickGotoBattle();
  void BackToLobby();
  Routine RequestPvPDeckSelect(int pvpSeasonId, int deckId);

  Shared<ScenePvpDeckArgs> currentArgs;
  bool special_ = false;
  bool shown_ = false;
  RoutineHandle choice_;
};

class ScenePvpDeck final : public PanelSceneOf<PvpDeckCtrl> {
 public:
  ScenePvpDeck();

 private:
  void OnCreatePanel(Node& panel) override;
  void OnEnter(const Shared<SceneArgs>& args) override;
  void OnLeave() override { controller().Leave(); }
  void OnClickReturnButton() override { controller().OnClickReturnButton(); }
  CguiCmnMenuCtrl::OnClickMoveSequenceButton MenuShortcuts() override;
  bool HoldsMenu() const override { return controller().IsBusy(); }
};
