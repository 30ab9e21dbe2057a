/*
 * Turns touches and clicks on the battle's widgets into answers and state changes for the rest of
 * the battle. SetWidgets stores the widgets and binds the listeners to this object. Card, arts,
 * gauge and skill input is a comparison of the touch or button held in the shared state with those
 * widgets, passed through the tutorial's gate. The menu, the toggles and the retire window instead
 * change the shared state directly, after checking that nothing else holds the screen.
 */
#include "battle/flow/command/battle_input.h"

#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_def.h"
#include "data/item/item_static_base.h"
#include "engine/platform/screen.h"
#include "render/production/auth_player.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace battle {

// Slots count from 1, so that 0 can mean no touch: a touch on the third node has index 2 and gives
// slot 3. A node outside the list gives 0 as long as IndexWhere reports -1 for no match.
int TouchedSlot(const std::vector<Ref<Node>>& nodes, const Ref<Node>& touch) {
  if (!touch) return 0;
  const int index = IndexWhere(nodes, [&touch](const Ref<Node>& node) { return node == touch; });
  return index + 1;
}

// One fact is enough to block input. Only playing counts the other way round, so facts without a
// running battle are busy.
bool IsBusy(const BusyFacts& facts) {
  return facts.continueStep != 0 || facts.debugStep != DebugStep::Closed || facts.menuStep != MenuStep::Closed ||
         facts.trainingMissionStep != TrainingMissionStep::Idle || facts.tacticsStep != 0 ||
         facts.tutorialSkip != TutorialSkip::None || facts.debugShown || facts.menuShown || !facts.playing ||
         facts.productionShown;
}

// A negative autoOrder or timeScale locks its toggle, while 0 is merely switched off: timeScale 0
// can still be toggled, -1 cannot. Auto also needs a captain and a battle that is no PvP training.
bool AcceptsToggle(ToggleKind kind, const ToggleFacts& facts) {
  if (facts.busy || facts.tutorialRuns || facts.artsPlaying) return false;
  switch (kind) {
    case ToggleKind::Auto:
      return facts.autoOrder >= 0 && !facts.noCaptain && facts.pvpTraining == 0;
    case ToggleKind::Fast:
      return facts.timeScale >= 0;
    case ToggleKind::Other:
      return false;
  }
  return false;
}

RetireQuestion RetireQuestionOf(bool trainingBattle, const std::string& coinName) {
  RetireQuestion question{.title = "確定撤退", .message = "確定要撤退嗎？"};
  if (trainingBattle) {
    question.message += "\n\n<color=red>已記錄當前分數\n本日無法再進行挑戰</color>";
  } else {
    // The coin's name goes between two fixed parts of the sentence, so an empty name still leaves
    // a readable list of experience and items.
    question.message += "\n\n<color=red>將無法獲得經驗值、" + coinName + "及道具</color>";
  }
  return question;
}

namespace {

// A missing node counts as hidden, so optional windows need no check of their own at the callers.
bool Shown(const Ref<Node>& node) { return node && node->IsActiveInHierarchy(); }

}  // namespace

// The listeners keep a pointer to this object, so it must stay at its address while the widgets
// can still call it. The nodes in the three touch lists are dereferenced unchecked and must all be
// set; the single widgets may be absent.
void BattleInput::SetWidgets(Widgets widgets) {
  widgets_ = std::move(widgets);
  using Sound = CguiButtonCtrl::SoundType;
  for (const std::vector<Ref<Node>>* touches : {&widgets_.TouchChara, &widgets_.TouchWait, &widgets_.TouchArts}) {
    for (const Ref<Node>& touch : *touches) PrjUtil::AddTouchEventTrigger(*touch, {this, &BattleInput::OnTouchNode});
  }
  if (widgets_.TouchActGage) PrjUtil::AddTouchEventTrigger(*widgets_.TouchActGage, {this, &BattleInput::OnTouchNode});
  for (const Ref<CguiButtonCtrl>& button : {widgets_.BtnPlayerSkill, widgets_.BtnInfoSkill, widgets_.BtnMenu}) {
    if (button) button->AddOnClickListener(CguiButtonCtrl::OnClick{this, &BattleInput::OnClickButton}, Sound::DEFAULT);
  }
  if (widgets_.BtnMenu) widgets_.BtnMenu->androidBackKeyTarget = true;
  for (const Ref<CguiToggleButtonCtrl>& toggle : {widgets_.BtnAuto, widgets_.BtnFast}) {
    if (toggle) toggle->AddOnClickListener({this, &BattleInput::OnClickToggle});
  }
  if (widgets_.BtnAutoLock) {
    widgets_.BtnAutoLock->GetOrAdd<CguiTouchTrigger>().AddListener(
        nullptr, nullptr, nullptr, {this, &BattleInput::PressAutoLock}, {this, &BattleInput::ReleaseAutoLock});
  }
  for (const auto& [button, sound] : {std::pair{widgets_.btnInfo, Sound::DISIDE},
                                      {widgets_.btnRetire, Sound::DISIDE},
                                      {widgets_.btnCancel, Sound::CANCEL},
                                      {widgets_.btnClose, Sound::CANCEL}}) {
    if (button) button->AddOnClickListener(CguiButtonCtrl::OnClick{this, &BattleInput::OnClickMenuButton}, sound);
  }
  if (widgets_.btnClose) widgets_.btnClose->androidBackKeyTarget = true;
}

// The battle is tested first because b() is only meaningful once one exists; without a battle the
// gate does not count as running.
TutorialGate BattleInput::Gate() const {
  return {.runs = state_.battle && state_.b().tutorialStep != TutorialStep::NONE,
          .card = state_.tutorialCard,
          .arts = state_.tutorialArts,
          .add = state_.tutorialAdd,
          .skill = state_.tutorialSkill};
}

int BattleInput::touchCard() const { return Gate().Card(TouchedSlot(widgets_.TouchChara, state_.currentTouch)); }

int BattleInput::touchArts() const { return Gate().Arts(TouchedSlot(widgets_.TouchArts, state_.currentTouch)); }

bool BattleInput::touchAddAction() const {
  return Gate().Add(state_.currentTouch && state_.currentTouch == widgets_.TouchActGage);
}

// Despite being const, a hit plays the click sound, so asking twice about the same touch sounds
// twice. A running tutorial, no touch, no owner lookup or a node that belongs to nobody gives
// kNoTarget, silently.
int BattleInput::touchTarget() const {
  if (Gate().runs || !state_.currentTouch || !gaugeOwner_) return kNoTarget;
  const Chara* owner = gaugeOwner_(state_.currentTouch);
  if (!owner) return kNoTarget;
  state_.view.PlaySound("prd_se_click");
  return owner->idx;
}

bool BattleInput::btnSkill() const {
  return Gate().Skill(state_.currentBtn && state_.currentBtn == widgets_.BtnPlayerSkill);
}

// Shares the gate of the skill button, so the tutorial's skill setting governs both.
bool BattleInput::btnInfo() const {
  return Gate().Skill(state_.currentBtn && state_.currentBtn == widgets_.BtnInfoSkill);
}

bool BattleInput::btnCancel() const { return state_.cancelCardBtn && !Gate().runs; }

BusyFacts BattleInput::Busy() const {
  // Without a battle its two steps fall back to their idle values instead of being read, and
  // playing is false, which alone makes the input busy.
  const bool battle = static_cast<bool>(state_.battle);
  return {.continueStep = state_.continueStep,
          .debugStep = state_.debugStep,
          .menuStep = state_.menuStep,
          .trainingMissionStep = battle ? state_.b().trainingMissionStep : TrainingMissionStep::Idle,
          .tacticsStep = battle ? state_.b().tacticsStep : 0,
          .tutorialSkip = state_.tutorialSkip,
          .debugShown = Shown(widgets_.debugWindow),
          .menuShown = Shown(widgets_.menuWindow),
          .playing = battle && state_.machine.IsPlaying(),
          .productionShown = state_.authPlayer && state_.authPlayer->GetNode().IsActiveInHierarchy()};
}

// The qualifier is needed because this member hides the free function of the same name.
bool BattleInput::IsBusy() const { return battle::IsBusy(Busy()); }

void BattleInput::OnClickButton(CguiButtonCtrl& button) {
  if (IsBusy()) return;
  if (widgets_.BtnMenu.Get() != &button) {
    // Other buttons are only remembered here; btnSkill and btnInfo later compare this reference
    // with their widgets.
    state_.currentBtn = Ref<CguiButtonCtrl>(button);
    return;
  }
  // BtnMenu can be dereferenced because it has just matched the clicked button. The tutorial panel
  // needs two checks, one for the holder and one, inside Shown, for the node it holds.
  if (widgets_.BtnMenu->GetNode().IsActiveInHierarchy() && button.ActEnable() && !Gate().runs &&
      !(widgets_.tutorialPanel && Shown(*widgets_.tutorialPanel)))
    state_.menuStep = MenuStep::Open;
}

bool BattleInput::OnClickToggle(CguiToggleButtonCtrl& toggle, int index) {
  // An unknown toggle becomes Other, which AcceptsToggle refuses, so the else branch further down
  // can only mean Fast.
  const ToggleKind kind = widgets_.BtnAuto.Get() == &toggle   ? ToggleKind::Auto
                          : widgets_.BtnFast.Get() == &toggle ? ToggleKind::Fast
                                                              : ToggleKind::Other;
  if (!state_.battle) return false;
  Battle& b = state_.b();
  const StepState& machine = state_.machine;
  const bool arts =
      (machine.step == STEP::PlayerTurn || machine.step == STEP::VersusTurn) && machine.subStep == SUBSTEP::Arts;
  if (!AcceptsToggle(kind, {.busy = IsBusy(),
                            .tutorialRuns = Gate().runs,
                            .artsPlaying = arts,
                            .autoOrder = b.autoOrder,
                            .noCaptain = b.noCaptain,
                            .pvpTraining = b.pvpTraining,
                            .timeScale = b.timeScale}))
    return false;
  if (kind == ToggleKind::Auto) {
    b.autoOrder = SwitchedValue(index);
    // The screen is kept awake only while auto is on, since the player may then not touch it for
    // long.
    platform::Screen::Current().neverSleep = b.autoOrder == 1;
  } else {
    b.timeScale = SwitchedValue(index);
    // With super speed the scale stays 10 whichever way the toggle goes, but the choice is still
    // stored in timeScale.
    TimeManager::SetTimeScale(static_cast<float>(SpeedOf(b.timeScale, state_.superSpeed)));
  }
  state_.view.PlaySound("prd_se_click");
  return true;
}

void BattleInput::OnClickMenu(CguiButtonCtrl& button) {
  // The retire question and the info window each block the menu's buttons until they are closed,
  // so the two cannot be opened together from here.
  if (state_.menuStep != MenuStep::Open || state_.retireStep != RetireStep::None || state_.infoStep != kInfoClosed)
    return;
  if (widgets_.btnInfo.Get() == &button) {
    state_.infoStep = kInfoOpen;
  } else if (widgets_.btnRetire.Get() == &button) {
    state_.retireStep = RetireStep::Asked;
  } else {
    // Any button other than info and retire closes the menu.
    state_.menuStep = MenuStep::Closing;
  }
}

bool BattleInput::RetireWindow(int index) {
  constexpr int kYes = 1;
  // Yes counts only while the menu is open and the question is really on screen. With index 0 the
  // battle goes on and the menu stays open.
  if (state_.menuStep == MenuStep::Open && index == kYes && state_.retireStep == RetireStep::OnScreen) {
    // Enter also resets the sub-step and counter, so the retreat begins at Init whatever step was
    // interrupted.
    state_.machine.Enter(STEP::Retire);
    state_.menuStep = MenuStep::Closing;
  }
  // Every answer clears the question, which lets OnClickMenu accept buttons again.
  state_.retireStep = RetireStep::None;
  return true;
}

RetireQuestion BattleInput::RetireQuestionText() const {
  const Shared<ItemStaticBase> coin = DataManager::DmItem().GetItemStaticBase(ItemDef::ITEM_ID_T_COIN);
  return RetireQuestionOf(state_.battle && state_.b().trainingBattle, coin ? coin->GetName() : std::string());
}

}  // namespace battle
