// SceneBattleSelector: the way from a chosen quest to its battle: the helper list, then the party editor with the
// chosen helper, then the start of the battle, through its before-story when there is one.
#pragma once

#include <string>

#include "battle/selector/sel_battle_helper_ctrl.h"
#include "core/scene/scene_facts.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_answers.h"
#include "data/scene_args/scene_battle_args.h"
#include "data/scene_args/scene_battle_selector_args.h"
#include "ui/shell/panel_scene.h"
#include "ui/shell/party_editor.h"

class SceneBattleSelector final : public PanelScene, public TellsSceneArgs {
 public:
  SceneBattleSelector();

  const SceneBattleSelectorArgs* BsArgs() const { return bsArgs.Get(); }
  // A detail window's way elsewhere comes back to the quest, helper and party on show.
  Shared<SceneArgs> CurrentSceneArgs() const override { return bsArgs; }

 private:
  void OnCreatePanel(Node& panel) override;
  void OnEnter(const Shared<SceneArgs>& args) override;
  void OnStartSceneFade() override;
  void OnLeave() override;
  void OnClickReturnButton() override { OnClickButtonMenuRetrun(); }
  CguiCmnMenuCtrl::OnClickMoveSequenceButton MenuShortcuts() override {
    return {this, &SceneBattleSelector::OnClickMoveSequenceButton};
  }

  // The helper list's choice, the party editor's to-battle button and the menu bar's two callbacks.
  void OnFriendSelect(Shared<HelperPackData> helperPackData, int attrIndex);
  bool OnClickBattleButton();
  void OnClickButtonMenuRetrun();
  bool OnClickMoveSequenceButton(SceneName sceneName, const Shared<SceneArgs>& sceneArgs);

  // The shared party editor.
  static PartyEditor& Editor();
  bool IsBusy() const;
  bool IsTutorial() const;
  int QuestId() const;
  void SetupMenu(const std::string& title);
  void SetupCaution() const;
  void ShowEditor(bool shown);
  // The blur of the backdrop's camera.
  static void BlurBack(bool blurred);
  void RequestNextScene(SceneName name, Shared<SceneArgs> args);

  Routine WaitForHelpers();
  Routine FriendSelectInternal(Shared<HelperPackData> helperPackData, int attrIndex);
  Routine MenuRetrunInternal();
  Routine MenuRetrunInternal2();
  Routine WatchForceReturn();
  Routine TutorialInternal();
  Routine TutorialPicture();
  Routine TutorialInternal2();
  // In battle_start_sequence.cpp.
  Routine RequestBattleStart();
  // The helper that the start asks for, and the start record that the server's answer fills.
  DataManagerQuest::BattleHelper ChosenHelper() const;
  void FillBattleArgs(const QuestStartData& start, const QuestOnePackData& qopd,
                      const PartyEditor::EditResultData& erd);
  // Ends the start without a battle: the editor leaves its to-battle mode.
  void CancelBattleStart();

  Ref<SelBattleHelperCtrl> selBattleHelperCtrl;
  Shared<SceneBattleSelectorArgs> bsArgs;
  SceneName requestNextScene = SceneName::None;
  Shared<SceneBattleArgs> sceneBattleArg;
  std::string playScenarioName;
  Shared<HelperPackData> selectHelper;
  int selectAttrIndex = 0;
  int selectQuestOneId = 0;
  PartyEditor::SetupParam setupParam;
  bool editorShown_ = false;

  RoutineHandle helperChoice_;
  RoutineHandle IERequestBattleStart;
  RoutineHandle IEMenuRetrunInternal;
  RoutineHandle IEMenuRetrunInternal2;
  RoutineHandle forceReturnWatch_;
  RoutineHandle tutorial_;
  // The scene's own sequences, which end when it is left. Last, so that its routines are the first to go.
  RoutineHost routines_;
};
