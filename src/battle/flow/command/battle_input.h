// BattleInput: the battle screen's buttons and touch areas only note what was touched in the frame's input of the
// shared state; the steps read it back through the queries here, once a frame, and the step machine clears it after the
// step. The menu's buttons, the auto and speed toggles and the retire question are answered here too, through the
// states of the overlays, which their owner plays.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/flow/battle_scene_state.h"
#include "core/scene/scene_part.h"
#include "engine/base/ref.h"

class CguiButtonCtrl;
class CguiToggleButtonCtrl;
class Node;

namespace battle {

// What the battle tutorial lets through; outside the tutorial everything.
struct TutorialGate {
  bool runs = false;
  int card = 0;
  int arts = 0;
  bool add = false;
  bool skill = false;

  int Card(int slot) const { return !runs || slot == card ? slot : 0; }
  int Arts(int slot) const { return !runs || slot == card || slot == arts ? slot : 0; }
  bool Add(bool touched) const { return touched && (!runs || add); }
  bool Skill(bool pressed) const { return pressed && (!runs || skill); }
};

// The 1-based position of `touch` among `nodes`; 0 when it is none of them.
int TouchedSlot(const std::vector<Ref<Node>>& nodes, const Ref<Node>& touch);

// The states in which a click on the HUD's buttons and toggles is ignored.
struct BusyFacts {
  int continueStep = 0;
  DebugStep debugStep = DebugStep::Closed;
  MenuStep menuStep = MenuStep::Closed;
  TrainingMissionStep trainingMissionStep = TrainingMissionStep::Idle;
  int tacticsStep = 0;
  TutorialSkip tutorialSkip = TutorialSkip::None;
  bool debugShown = false;
  bool menuShown = false;
  bool playing = true;
  bool productionShown = false;
};
bool IsBusy(const BusyFacts& facts);

// Which toggle was clicked, and what refuses it besides the busy states.
NAMED_ENUM(ToggleKind, Other, Auto, Fast);
struct ToggleFacts {
  bool busy = false;
  bool tutorialRuns = false;
  // A party's or the opponent's turn plays its arts.
  bool artsPlaying = false;
  int autoOrder = 0;
  bool noCaptain = false;
  int pvpTraining = 0;
  int timeScale = 0;
};
bool AcceptsToggle(ToggleKind kind, const ToggleFacts& facts);
// The switch's value after an accepted click on a toggle that stood at `index`.
inline int SwitchedValue(int index) { return index == 0 ? 1 : 0; }

// The retire question's texts; `coinName` is the name of the coin item.
struct RetireQuestion {
  std::string title;
  std::string message;
};
RetireQuestion RetireQuestionOf(bool trainingBattle, const std::string& coinName);

class BattleInput : public ScenePart {
 public:
  // The HUD's touch areas and buttons that the queries and handlers tell apart.
  struct Widgets {
    std::vector<Ref<Node>> TouchChara;
    std::vector<Ref<Node>> TouchWait;
    std::vector<Ref<Node>> TouchArts;
    Ref<Node> TouchActGage;
    Ref<CguiButtonCtrl> BtnPlayerSkill;
    Ref<CguiButtonCtrl> BtnInfoSkill;
    Ref<CguiButtonCtrl> BtnMenu;
    Ref<CguiToggleButtonCtrl> BtnAuto;
    Ref<CguiToggleButtonCtrl> BtnFast;
    // Held down while the auto button is locked.
    Ref<Node> BtnAutoLock;
    // The menu window's buttons.
    Ref<CguiButtonCtrl> btnInfo;
    Ref<CguiButtonCtrl> btnRetire;
    Ref<CguiButtonCtrl> btnCancel;
    Ref<CguiButtonCtrl> btnClose;
    // Whose being shown makes the HUD's buttons busy.
    Ref<Node> menuWindow;
    Ref<Node> debugWindow;
    // Where the tutorial's panel is kept once its driver has made it; while it shows, the menu stays shut.
    const Ref<Node>* tutorialPanel = nullptr;
  };
  // The fighter whose gauge is the touched node, among the wave's enemies and then the opponent's party; none when it
  // is no gauge.
  using GaugeOwner = std::function<const Chara*(const Ref<Node>& touch)>;

  explicit BattleInput(BattleSceneState& state) : state_(state) {}

  // Takes the widgets and makes them tell their clicks and touches to the handlers below.
  void SetWidgets(Widgets widgets);
  void SetGaugeOwner(GaugeOwner owner) { gaugeOwner_ = std::move(owner); }
  const Widgets& GetWidgets() const { return widgets_; }

  // The queries of the frame's input.
  int touchCard() const;
  int touchArts() const;
  bool touchAddAction() const;
  // The touched opponent's idx, with a click; kNoTarget when none was touched.
  int touchTarget() const;
  bool btnSkill() const;
  bool btnInfo() const;
  bool btnCancel() const;

  // The handlers that the widgets call.
  void OnClickTouch(const Ref<Node>& touch) { state_.currentTouch = touch; }
  void OnTouchNode(Node& touch) { OnClickTouch(Ref<Node>(touch)); }
  void OnClickCancelCard() { state_.cancelCardBtn = true; }
  void OnClickButton(CguiButtonCtrl& button);
  // `index` is the toggle's index before the click; true lets the toggle move on.
  bool OnClickToggle(CguiToggleButtonCtrl& toggle, int index);
  void OnClickMenu(CguiButtonCtrl& button);
  // The retire question's answer; it always closes.
  bool RetireWindow(int index);
  RetireQuestion RetireQuestionText() const;

  // The HUD's buttons are not heard in these states.
  bool IsBusy() const;

 private:
  void OnClickMenuButton(CguiButtonCtrl& button) { OnClickMenu(button); }
  void PressAutoLock() { state_.autoInfo |= 1; }
  void ReleaseAutoLock() { state_.autoInfo &= ~1; }
  TutorialGate Gate() const;
  BusyFacts Busy() const;

  BattleSceneState& state_;
  Widgets widgets_;
  GaugeOwner gaugeOwner_;
};

}  // namespace battle
