// SceneTraining: the weekday dojo. Its top panel, the party editor that the play button opens, and the flows.
#pragma once

#include <optional>

#include "data/scene_args/scene_training_args.h"
#include "pvp/training/training_top.h"
#include "pvp/training/training_windows.h"
#include "ui/shell/panel_scene.h"
#include "ui/shell/party_editor.h"

class SceneTraining : public PanelScene {
 public:
  SceneTraining();

  static void PlayBGM();

  // Control starts once the screen has faded in: the top panel's entry plays on, and the hosts speak unless a routine
  // runs. As control stops the top panel leaves, and a pending second line stays unsaid.
  void OnStartControl() override;
  void OnStopControl() override;

 protected:
  void OnCreatePanel(Node& panel) override;
  void OnEnter(const Shared<SceneArgs>& args) override;
  void OnLeave() override;
  void OnClickReturnButton() override;
  CguiCmnMenuCtrl::OnClickMoveSequenceButton MenuShortcuts() override;
  bool HoldsMenu() const override { return Busy(); }

 private:
  bool Busy() const { return static_cast<bool>(ienum_) || (windows_ && windows_->IsShown()); }
  void OnClickButton(CguiButtonCtrl& button);
  bool OnClickBattleButton();
  void SetButton();
  // Where the top panel's entry, START or START_SUB, comes to rest: START's last frame.
  void RestOnEntry();

  Routine Fill();
  Routine SetVoice();
  Routine FirstScenaro();
  Routine FirstTutorial();
  Routine DeckOpen();
  Routine DeckClose();
  Routine WatchEditor();
  void CloseEditor();
  Routine PlayOver();
  Routine PlayRecover();
  Task<bool> SeasonEnded();
  Routine BattleStart();
  Routine GiveUpBattleStart();
  Routine InfoDisp();
  Routine MissionDisp();

  std::optional<TrainingTop> top_;
  std::optional<TrainingWindows> windows_;
  Shared<SceneTrainingArgs> sta_;
  Shared<TrainingStaticData::DayOfWeekData> dayOfWeekData_;
  DayOfWeek dayOfWeek_{};
  int seasonId_ = 0;
  bool deckShown_ = false;
  RoutineHandle ienum_;
  RoutineHandle voice_;
  RoutineHandle editorWatch_;
  RoutineHandle windowsWatch_;
  RoutineHost routines_;
};
