// DeckScreen: the character scene's DECK mode, which is the shared party editor set up for this scene.
#pragma once

#include "chara/edit/chara_edit_screen.h"

class PartyEditor;

class DeckScreen final : public CharaEditScreen {
 public:
  // The editor is the shell's, made on first use: nothing of it is made here.
  void Init(Node& /*basePanel*/, CharaEditHost& /*host*/) override {}
  void Enter(const CharaEditEntry& entry) override;
  void Leave() override;
  void Disable() override;
  void OnClickMenuReturn(Callback<> backToTop) override;
  bool OnClickMoveSequenceButton(SceneName name, const Shared<SceneArgs>& args) override;
  bool ForceReturnTop() override;

 private:
  static PartyEditor& Editor();

  // Whether this scene has shown the editor since it last put it away.
  bool shown_ = false;
};
