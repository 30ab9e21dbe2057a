// ContinueOffer: the continue that a fallen party is offered before the battle is lost. Its window shows what the
// battle has earned and the stones that going on costs; a YES reports the continue to the server at once and, once
// that has been answered, stands the party up again. A battle resumed after a restart that came between the YES and
// its answer sends that continue again instead of asking for it anew. A first-play tutorial's battle offers no window:
// a friend says one line and the party stands up for free.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/flow/battle_scene_state.h"
#include "core/scene/scene_part.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

class ExAnimator;
struct QuestEndData;

namespace battle {

class FieldUpkeep;

// The continue window's widgets, below its root.
struct ContinueGUI : View<ContinueGUI> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/GUI/Prefab/GUI_BattleContinue_Window", ""}};
  using View::View;

  Ref<CguiButtonCtrl> btnYes = Bind<CguiButtonCtrl>("Base/Window/ButtonR");
  Ref<CguiButtonCtrl> btnNo = Bind<CguiButtonCtrl>("Base/Window/ButtonL");
  Ref<CguiButtonCtrl> btnClose = Bind<CguiButtonCtrl>("Base/Window/BtnClose");
  Ref<ExAnimator> anim = Bind<ExAnimator>("Base");
  Ref<CguiTextCtrl> message = Bind<CguiTextCtrl>("Base/Window/Message");
  Ref<CguiTextCtrl> numWave = Bind<CguiTextCtrl>("Base/Window/Box01/Param01/Num01");
  Ref<CguiTextCtrl> numTurn = Bind<CguiTextCtrl>("Base/Window/Box01/Param02/Num02");
  Ref<CguiRawImageCtrl> coin = Bind<CguiRawImageCtrl>("Base/Window/Box02/Coin");
  Ref<CguiTextCtrl> coinTitle = Bind<CguiTextCtrl>("Base/Window/Box02/Title_03");
  Ref<CguiTextCtrl> numCoin = Bind<CguiTextCtrl>("Base/Window/Box02/Param01/Num03");
  std::vector<Ref<CguiReplaceSpriteCtrl>> dropItem =
      BindList<CguiReplaceSpriteCtrl>("Base/Window/Box03/Icon_TreasureBox/Box");
  Ref<CguiRawImageCtrl> stone = Bind<CguiRawImageCtrl>("Base/Window/Shizai/Ishi");
  Ref<CguiTextCtrl> numBefore = Bind<CguiTextCtrl>("Base/Window/Shizai/Num04");
  Ref<CguiTextCtrl> numAfter = Bind<CguiTextCtrl>("Base/Window/Shizai/Num05");
  Ref<Node> notStone = Bind("Base/Window/Shizai/Txt_None");
  Ref<Node> buyStone = Bind("Base/Window/ButtonR/BaseImage/Txt_Buy");
};

class ContinueOffer final : public ScenePart {
 public:
  ContinueOffer(BattleSceneState& state, FieldUpkeep& upkeep);
  ~ContinueOffer() override;

  // The window is made once, with the scene.
  bool OnCreateSceneWait() override;
  void OnEnableScene() override;
  // The offer of the frame; it never ends the frame, but the turns wait while `continueStep` is not 0.
  bool Update() override;
  void OnDisableScene() override;

  void Continue();
  void OnClickContinue(const CguiButtonCtrl& button);
  // Refreshes the stones owned and those left after paying.
  void ContinueCost();
  // Stands the party up again (the rules' Revive) and restores the speed and the screen's sleep.
  void Revive();

  // The window's widgets, once made.
  const ContinueGUI* Gui() const { return continueGui ? &*continueGui : nullptr; }
  bool IsWindowShown() const;

 private:
  void OpenWindow();
  // Reports the continue, and keeps it on the device until it is answered. The one sent again after a restart is not
  // kept: should it fail too, so that the scene is left before its answer, the battle entered anew offers it with its
  // window, rather than send it again and again.
  void SendContinue(bool keep);
  // Until the continue's answer, or the gate's refusal of it and the player's answer to that.
  Routine AwaitAnswer();
  // The leave's wait for a continue sent in the visit: one that the server has not answered is forgotten.
  static Routine ForgetUnanswered(Shared<QuestEndData> sentAfter);
  // What the battle has earned so far: the wave, the turn, the quest's coins and the treasures dropped.
  void ShowEarnings();
  void LoseStep();
  void TutorialContinue();
  bool AllBackInLine() const;
  bool IsPaused() const;
  bool IsDebug() const;
  // The party's slot cameras: raised to look at their members while the window shows, back at rest after a revival.
  void AimPortraits(bool offered);

  BattleSceneState& state_;
  FieldUpkeep& upkeep_;
  Ref<Node> continuePanel;
  std::optional<ContinueGUI> continueGui;
  // The last end that the data layer held when the continue was sent: a new one is its answer.
  Shared<QuestEndData> sentAfter_;
  bool continueSent_ = false;
  // Runs from the send until the continue's answer, or its refusal, has come.
  RoutineHandle answer_;
  // The continue accepted before a restart, sent again without its window.
  bool resending_ = false;
};

}  // namespace battle
