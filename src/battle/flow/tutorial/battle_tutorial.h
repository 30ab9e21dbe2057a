// BattleTutorial: the guide of the four tutorial battles. While the scene's `tutorial` is not NONE it takes the frame
// from the battle's steps: it walks the battle through its script, shows the lesson panels and the guide's messages
// over a darkened screen with one widget framed, scripts the kinds of the next order cards and says which one input
// the step allows. The other steps hand it the frame by setting `tutorial` to INIT when what it waits for happens.
#pragma once

#include <functional>
#include <vector>

#include "battle/flow/battle_scene_state.h"
#include "battle/flow/step_owner.h"
#include "battle/flow/tutorial/tutorial_script.h"
#include "data/user/tutorial_sequence.h"
#include "engine/base/ref.h"

class CguiRawImageCtrl;
class Node;
class TutorialMaskCtrl;

namespace battle {

// The widgets that the guide shows, frames or listens to; the screen's holders give them.
struct TutorialWidgets {
  // The overlay of the lesson panels, its picture, the touch prompt below it and its skip button.
  Ref<Node> panel;
  Ref<Node> panelImage;
  Ref<CguiRawImageCtrl> panelPicture;
  Ref<Node> panelTouch;
  Ref<Node> panelSkip;
  // The "Base" of the ACTION and BEAT cut-ins, the wild power's total, the "InfoBase" of the extra action's
  // information, the extra-action gauge, the master skill's button and the skill's information button.
  Ref<Node> actionChain;
  Ref<Node> beatChain;
  Ref<Node> wildPowerTotal;
  Ref<Node> actionInfo;
  Ref<Node> actionGauge;
  Ref<Node> skillButton;
  Ref<Node> skillInfoButton;
  // The master skill's panel, which shows while its swaps are chosen: the words of a step stay clear of its title.
  Ref<Node> skillInfo;
  // The touch areas of each deck slot's card and arts, from slot 1.
  std::vector<Ref<Node>> cards;
  std::vector<Ref<Node>> arts;
  // The shared basic window's right answer while that window is up.
  std::function<Ref<Node>()> windowYes;
};

struct DeckView;
struct MasterSkillView;
struct ActGaugeView;
struct CommandBarView;
// The guide's widgets among the views of the HUD's parts (each bound at the front panel's root), with the basic
// window's right answer.
TutorialWidgets TutorialWidgetsOf(const DeckView& deck, const MasterSkillView& masterSkill,
                                  const ActGaugeView& actGauge, const CommandBarView& bar);

class BattleTutorial final : public TutorialDriver {
 public:
  // `sequence` tells which step of the first-play tutorial the battle is, INVALID outside it.
  BattleTutorial(BattleSceneState& state, TutorialWidgets widgets, std::function<TutorialUtil::Sequence()> sequence);
  ~BattleTutorial() override;

  // The HUD's widgets, once its holders are bound; the overlay that CreatePanel made is kept.
  void SetWidgets(TutorialWidgets widgets);

  // Makes the overlay of the lesson panels, hidden, on the system canvas above the others, and hears its touch area
  // and its skip button; it is destroyed with the guide. Gives the overlay.
  Ref<Node> CreatePanel();

  void OnEnableScene() override;
  // By now the battle's start record has been chosen: the overlay shows for a tutorial battle, and its skip button
  // once the player has control.
  void OnStartSceneFade() override;
  void OnStartControl() override;
  // The overlay and the guide's mask are the battle's: they do not stay over the next scene, however it was left.
  void OnDisableScene() override;
  void UpdateTutorial() override;

  // Set by the guide's message when its last line has been reached.
  bool tutorialMask = false;
  // Seconds since the present panel appeared.
  float tutorialTime = 0;

 private:
  Battle& b() const { return state_.b(); }
  TutorialMaskCtrl& Mask() const;

  void Init();
  void InfoPanel();
  void InfoMask();
  void Term();
  void ShowPanel(const TutorialInfo& info);
  void ShowMessage(const TutorialInfo& info);
  void ShowCaption(const TutorialInfo& caption);
  void Act(const TutorialAction& action);
  // A frame on a mark; a card mark frames the card of `slot`.
  void ShowFrame(int index, TutorialMark mark, int slot = 0) const;
  void OnMessageFinished() { tutorialMask = true; }
  void OnTouchPanel() { state_.currentTouch = widgets_.panel; }
  void OnClickSkip() {
    if (state_.tutorialSkip == TutorialSkip::None) state_.tutorialSkip = TutorialSkip::Asked;
  }
  // The node of a mark; none when the screen lacks it.
  Ref<Node> MarkOf(TutorialMark mark, int slot) const;
  Ref<Node> CardOf(int slot) const;
  Friends* MemberOfSlot(int slot) const;
  // The scene's animations, frozen by a pause, play again.
  void AnimeRestart() const;

  BattleSceneState& state_;
  TutorialWidgets widgets_;
  std::function<TutorialUtil::Sequence()> sequence_;
  TutorialBattleNames names_;
  // The first-play tutorial has been handed on; the guide waits for the scene to change.
  bool handedOn_ = false;
  Ref<Node> ownPanel_;
};

}  // namespace battle
