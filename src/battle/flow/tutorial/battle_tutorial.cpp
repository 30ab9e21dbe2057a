/*
 * Drives the scripted lessons of a tutorial battle as a state machine held in the shared
 * state_.tutorial. UpdateTutorial runs one handler for each call: Init moves the battle's
 * tutorialStep on by one, then shows a panel, shows a message or performs the step's scripted
 * action. The panel and message states wait for the player, while NEXT and TERM wait for the timer
 * that Act sets. Act also publishes the step's card, arts, add and skill values in the shared
 * state, and Init clears them before the next step. The guide's mask is reached through
 * CanvasManager, so whatever a step leaves on it stays until a later step changes it.
 */
#include "battle/flow/tutorial/battle_tutorial.h"

#include "battle/flow/tutorial/tutorial_panel_view.h"
#include "battle/rules/damage/folds.h"
#include "battle/view/hud/battle_gui.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/user/tutorial_util.h"
#include "engine/base/diagnostics.h"
#include "engine/templates/record_asset.h"
#include "engine/templates/resources.h"
#include "engine/ui/label.h"
#include "ui/shell/canvas_manager.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace battle {
namespace {

// Slots count from 1 while the widget lists count from 0, so this lesson's arts button is
// widgets_.arts[2].
constexpr int kArtsLessonSlot = 3;

// The HUD's nodes that the lessons point at beyond those that the HUD itself uses: the bases of the ACTION and BEAT
// cut-ins and the extra action's information.
struct LessonTargetsView : View<LessonTargetsView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneBattle/GUI/Prefab/GUI_BattleFront", ""}};
  using View::View;

  Ref<Node> actionChain = Bind("AEImage_OrederCutIn_B/Base");
  Ref<Node> beatChain = Bind("AEImage_OrederCutIn_R/Base");
  Ref<Node> actionInfo = Bind("ActInfoAll/ActInfo/InfoBase");
};

// A null node is skipped, so callers can pass widgets that were never set.
void SetActive(const Ref<Node>& node, bool active) {
  if (node) node->SetActive(active);
}

// What the button that the guide points at reads: its first label.
std::string LabelOf(const Ref<Node>& node) {
  // A missing node or label gives an empty string. Act relies on this, because it asks for the
  // label even when the step has no cursor mark.
  if (!node) return {};
  const Ref<ui::Label> label = node->GetInChildren<ui::Label>();
  return label ? label->PlainText() : std::string();
}

}  // namespace

TutorialWidgets TutorialWidgetsOf(const DeckView& deck, const MasterSkillView& masterSkill,
                                  const ActGaugeView& actGauge, const CommandBarView& bar) {
  const LessonTargetsView targets(*deck.root);
  // windowYes is a function and not a node: the window's button is looked up each time a step
  // marks it, not when the HUD's widgets are gathered.
  TutorialWidgets widgets{.actionChain = targets.actionChain,
                          .beatChain = targets.beatChain,
                          .wildPowerTotal = bar.NumYaseiTotal->GetNode().Parent(),
                          .actionInfo = targets.actionInfo,
                          .actionGauge = actGauge.ActGageBase,
                          .skillButton = &masterSkill.BtnPlayerSkill->GetNode(),
                          .skillInfoButton = &masterSkill.BtnInfoSkill->GetNode(),
                          .skillInfo = &masterSkill.InfoPlayerSkill->GetNode(),
                          .cards = Select(deck.Chara, [](const CharaSlotView& slot) { return slot.TouchCollision; }),
                          .arts = Select(deck.EffArtsOk, [](const ArtsGlowView& glow) { return glow.TouchCollision; }),
                          .windowYes = [] { return Ref<Node>(&CanvasManager::HdlOpenWindowBasic().choiceR()); }};
  return widgets;
}

BattleTutorial::BattleTutorial(BattleSceneState& state, TutorialWidgets widgets,
                               std::function<TutorialUtil::Sequence()> sequence)
    : state_(state), widgets_(std::move(widgets)), sequence_(std::move(sequence)) {}

// Destroys only a panel that CreatePanel made; one handed in through the widgets stays with its
// owner.
BattleTutorial::~BattleTutorial() {
  if (ownPanel_) ownPanel_->Destroy();
}

// Can follow CreatePanel: the five panel fields of the old set are then carried into the new one,
// since the assignment would otherwise lose the panel made here. Without an own panel the new set
// is taken as it is.
void BattleTutorial::SetWidgets(TutorialWidgets widgets) {
  if (ownPanel_) {
    widgets.panel = widgets_.panel;
    widgets.panelImage = widgets_.panelImage;
    widgets.panelPicture = widgets_.panelPicture;
    widgets.panelTouch = widgets_.panelTouch;
    widgets.panelSkip = widgets_.panelSkip;
  }
  widgets_ = std::move(widgets);
}

Ref<Node> BattleTutorial::CreatePanel() {
  Node& panel = Resources::Instantiate(TutorialPanelView::kPlaces[0].templatePath);
  SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::SYSTEM, panel);
  // As the last sibling it is drawn over the other panels under the same parent at this moment.
  panel.SetAsLastSibling();
  panel.SetActive(false);
  ownPanel_ = panel;
  const TutorialPanelView view(panel);
  widgets_.panel = panel;
  widgets_.panelImage = view.image;
  widgets_.panelPicture = view.picture;
  widgets_.panelTouch = view.touchPrompt;
  widgets_.panelSkip = &view.skip->GetNode();
  // Both listeners hold this object, which is why the destructor takes the panel down with it.
  view.touchArea->Add<CguiTouchTrigger>().AddListener({this, &BattleTutorial::OnTouchPanel});
  view.skip->AddOnClickListener({this, &BattleTutorial::OnClickSkip});
  return panel;
}

TutorialMaskCtrl& BattleTutorial::Mask() const { return CanvasManager::HdlTutorialMaskCtrl(); }

// Resets what belongs to one battle's run. handedOn_ must fall back to false here, or a later
// battle could not ask for its next scene. When the names cannot be loaded, names_ keeps what it
// held and the lessons still run.
void BattleTutorial::OnEnableScene() {
  tutorialMask = false;
  tutorialTime = 0;
  handedOn_ = false;
  state_.tutorialCard = state_.tutorialArts = 0;
  state_.tutorialAdd = state_.tutorialSkill = false;
  if (const auto names = Resources::Load<RecordAsset<TutorialBattleNames>>(std::string(kTutorialNamesPath))) {
    names_ = names->data;
  } else {
    LogLine(fmt::format("The tutorial battles' names are missing at {}", kTutorialNamesPath));
  }
  SetActive(widgets_.panel, false);
}

void BattleTutorial::OnStartSceneFade() {
  // The overlay stays up for the whole of a tutorial battle; its picture and prompt only while a panel shows.
  SetActive(widgets_.panel, sequence_() != TutorialUtil::Sequence::INVALID);
  // The three parts start hidden whatever the last battle left: ShowPanel brings up the picture
  // and the prompt, OnStartControl the skip button.
  SetActive(widgets_.panelImage, false);
  SetActive(widgets_.panelTouch, false);
  SetActive(widgets_.panelSkip, false);
}

void BattleTutorial::OnStartControl() { SetActive(widgets_.panelSkip, sequence_() != TutorialUtil::Sequence::INVALID); }

void BattleTutorial::OnDisableScene() {
  SetActive(widgets_.panel, false);
  // A skipped battle leaves in the middle of a lesson, with the guide's words up; they must not come back with the
  // next scene's guide.
  if (sequence_() != TutorialUtil::Sequence::INVALID) {
    Mask().SetCharaInfo({.dispType = TutorialMaskCtrl::CharaDispType::OUT_QUICK});
    Mask().SetEnable(false);
  }
}

// A handler only sets the next state, which is acted on at the next call; a panel touched now
// leads to Init one call later.
void BattleTutorial::UpdateTutorial() {
  switch (state_.tutorial) {
    case Tutorial::INFO_MASK:
      InfoMask();
      break;
    case Tutorial::INFO_PANEL:
      InfoPanel();
      break;
    case Tutorial::INIT:
      Init();
      break;
    case Tutorial::NEXT:
      // The timer was set by Act, so the step's action stands for that time before Init moves on.
      if (state_.machine.IsTimeOut()) state_.tutorial = Tutorial::INIT;
      break;
    case Tutorial::TERM:
      Term();
      break;
    case Tutorial::NONE:
      break;
  }
}

void BattleTutorial::InfoMask() {
  const TutorialStep step = b().tutorialStep;
  // A touch on the framed third card or its arts button is passed to the mask as if the mask had
  // been touched. currentTouch is tested first because an empty touch would equal an empty widget,
  // and HasIndex covers a list shorter than three.
  if (ForwardsThirdCardTouch(step) && state_.currentTouch &&
      (state_.currentTouch == CardOf(kArtsLessonSlot) ||
       (HasIndex(widgets_.arts, kArtsLessonSlot - 1) && state_.currentTouch == widgets_.arts[kArtsLessonSlot - 1]))) {
    Mask().OnTouchMask();
  }
  // Init cleared this flag; until it is set again the message stays and nothing below runs.
  if (!tutorialMask) return;
  if (!KeepsMessageUp(step)) Mask().SetCharaInfo({.dispType = TutorialMaskCtrl::CharaDispType::OUT});
  // NONE means that the guide falls silent for now, so the mask and the pause that ShowMessage may
  // have set are both lifted here. With any other following state they stay as they are, and a
  // later step has to deal with them.
  if (AfterMessage(step) == Tutorial::NONE) {
    // The attack that the message interrupted goes on.
    Mask().SetEnable(false);
    TimeManager::SetPause(false);
    AnimeRestart();
  }
  state_.tutorial = AfterMessage(step);
}

void BattleTutorial::InfoPanel() {
  // Counts from the zero set in Init, so PanelTouchCounts can weigh how long the panel has been
  // up.
  tutorialTime += TimeManager::DeltaTime();
  const bool touched = state_.currentTouch && state_.currentTouch == widgets_.panel;
  if (!PanelTouchCounts(tutorialTime, touched)) return;
  SetActive(widgets_.panelImage, false);
  SetActive(widgets_.panelTouch, false);
  SoundManager::Play("prd_se_click");
  state_.tutorial = Tutorial::INIT;
}

// Clears the finished step's values before advancing, so that none of them leaks into a step that
// does not set its own.
void BattleTutorial::Init() {
  tutorialMask = false;
  tutorialTime = 0;
  state_.tutorialSkill = state_.tutorialAdd = false;
  state_.tutorialCard = state_.tutorialArts = 0;
  b().tutorialOrder.clear();
  // Steps run in the order of their enumerator values: the step with value 4 is followed by the
  // one with value 5. Inserting or reordering enumerators therefore changes the lesson itself.
  b().tutorialStep = static_cast<TutorialStep>(ToInt(b().tutorialStep) + 1);
  // A step is either words or an action: when it has a panel or message, TutorialActionOf is not
  // consulted.
  if (const std::optional<TutorialInfo> info = TutorialInfoOf(b().tutorialStep, names_)) {
    if (info->IsPanel()) {
      ShowPanel(*info);
    } else {
      ShowMessage(*info);
    }
    return;
  }
  Act(TutorialActionOf(b().tutorialStep));
}

void BattleTutorial::ShowPanel(const TutorialInfo& info) {
  Mask().SetEnable(false);
  SetActive(widgets_.panelImage, true);
  if (widgets_.panelPicture) widgets_.panelPicture->SetRawImage(TutorialPanelPath(info.panel));
  SetActive(widgets_.panelTouch, true);
  state_.tutorial = Tutorial::INFO_PANEL;
}

void BattleTutorial::ShowMessage(const TutorialInfo& info) {
  const TutorialStep step = b().tutorialStep;
  TutorialMaskCtrl& mask = Mask();
  mask.SetEnable(true);
  mask.SetBlackMask(true);
  // The special move's lesson frames the third member's card.
  ShowFrame(0, MessageFrameOf(step), kArtsLessonSlot);
  // Lifted again only in InfoMask, when AfterMessage gives NONE, so a step that pauses must lead
  // to such a step.
  if (InterruptsAttack(step)) TimeManager::SetPause(true);
  // An earlier Act may have left a second frame or a pointer on the mask; a message shows neither.
  mask.SetFrame(1, false);
  mask.SetStickCursor(false);
  mask.SetCharaInfo({.dispType = TutorialMaskCtrl::CharaDispType::IN,
                     .postion = Vec2{kMessageX, kMessageY},
                     .dispInfoChara = true,
                     .enableTouchNext = !KeepsMessageUp(step),
                     .charaImagePath = TutorialIconPath(info.icon),
                     .messageList = info.lines,
                     .finishCallBack = {this, &BattleTutorial::OnMessageFinished}});
  state_.tutorial = Tutorial::INFO_MASK;
}

// Applies one scripted step: first the battle's values, then the published card, arts, add and
// skill, then the mask, pointer and caption, and last the state that follows.
void BattleTutorial::Act(const TutorialAction& action) {
  TutorialMaskCtrl& mask = Mask();
  b().tutorialOrder = ScriptedOrder(action, MemberOfSlot(1) != nullptr);
  // The gauge is set, not added to: kHalf gives half of addActionUse and kFull the whole, whatever
  // was there before. Other values leave it alone.
  if (action.addAction == TutorialAddAction::kHalf) b().addAction = addActionUse / 2;
  if (action.addAction == TutorialAddAction::kFull) b().addAction = addActionUse;
  if (action.fullMpSlot3) {
    // Both values go to the same maximum, so no difference between them remains. With no member in
    // slot 3 the step goes on without filling anything.
    if (Friends* member = MemberOfSlot(kArtsLessonSlot)) member->nowKp = member->newKp = MaxMP(b(), *member, true);
  }
  state_.tutorialCard = action.card;
  state_.tutorialArts = action.arts;
  state_.tutorialAdd = action.add;
  state_.tutorialSkill = action.skill;

  // A change other than kOff and kBlack keeps the mask as the previous step left it.
  if (action.mask == TutorialMaskChange::kOff) mask.SetEnable(false);
  if (action.mask == TutorialMaskChange::kBlack) {
    mask.SetEnable(true);
    mask.SetBlackMask(true);
    // A step that names card 2 frames card 2; one with card 0 falls back to the third slot.
    ShowFrame(0, action.frame0, action.card > 0 ? action.card : kArtsLessonSlot);
    ShowFrame(1, action.frame1);
  }
  // The pointer rests on what it points at, clear of the guide's own way out beside the gauge.
  if (action.cursor != TutorialMark::None) {
    if (const Ref<Node> node = MarkOf(action.cursor, 0)) mask.SetStickCursor(*node);
  }
  // Comes after the pointer is placed, so hiding wins when a step asks for both.
  if (action.hideCursor) mask.SetStickCursor(false);
  if (const std::optional<TutorialInfo> caption =
          TutorialCaptionOf(b().tutorialStep, names_, LabelOf(MarkOf(action.cursor, 0)))) {
    ShowCaption(*caption);
  }
  // NEXT and TERM wait on this timer. With NONE nothing waits, and the guide rests until
  // state_.tutorial is set again.
  if (action.next != Tutorial::NONE) state_.machine.SetTimer(action.timer);
  state_.tutorial = action.next;
}

// The words stay up while the step waits for its tap; a touch beside it does not take them away.
void BattleTutorial::ShowCaption(const TutorialInfo& caption) {
  std::vector<Rect> panels;
  // The information panel counts only while it is really visible, hidden parents included;
  // otherwise CaptionYOf gets an empty list. No finish callback is passed, so a caption does not
  // end the step by itself.
  if (widgets_.skillInfo && widgets_.skillInfo->IsActiveInHierarchy()) {
    panels.push_back(Mask().PlaceOf(*widgets_.skillInfo));
  }
  Mask().SetCharaInfo({.dispType = TutorialMaskCtrl::CharaDispType::IN,
                       .postion = Vec2{kMessageX, CaptionYOf(panels)},
                       .dispInfoChara = true,
                       .enableTouchNext = false,
                       .charaImagePath = TutorialIconPath(caption.icon),
                       .messageList = caption.lines});
}

void BattleTutorial::Term() {
  if (!state_.machine.IsTimeOut()) return;
  Mask().SetEnable(false);
  if (HandsOnAtEnd(b().tutorialStep)) {
    // The first-play tutorial goes on in its next scene; the guide waits here until the scene changes.
    if (!std::exchange(handedOn_, true)) TutorialUtil::RequestNextSequence(sequence_());
    return;
  }
  state_.tutorial = Tutorial::NONE;
  // Back at NONE, a later Init would begin again with the step that follows NONE.
  b().tutorialStep = TutorialStep::NONE;
}

void BattleTutorial::ShowFrame(int index, TutorialMark mark, int slot) const {
  TutorialMaskCtrl& mask = Mask();
  // The field has no node to frame, so it uses a fixed rectangle. For other marks a missing node
  // switches the frame off, so the previous step's frame does not linger.
  if (mark == TutorialMark::FieldRect) {
    mask.SetFrame(index, true, Rect{kFieldRectX, kFieldRectY, kFieldRectWidth, kFieldRectHeight}, true);
    return;
  }
  const Ref<Node> node = MarkOf(mark, slot);
  if (node) {
    mask.SetFrame(index, *node, true);
  } else {
    mask.SetFrame(index, false);
  }
}

// Only Card uses the slot; Arts3 is bound to the lesson's slot. Marks without a node, and widgets
// that are not there, give an empty Ref, which callers must check.
Ref<Node> BattleTutorial::MarkOf(TutorialMark mark, int slot) const {
  switch (mark) {
    case TutorialMark::ActionChain:
      return widgets_.actionChain;
    case TutorialMark::WildPowerTotal:
      return widgets_.wildPowerTotal;
    case TutorialMark::BeatChain:
      return widgets_.beatChain;
    case TutorialMark::ActionInfo:
      return widgets_.actionInfo;
    case TutorialMark::Card:
      return CardOf(slot);
    case TutorialMark::Arts3:
      return HasIndex(widgets_.arts, kArtsLessonSlot - 1) ? widgets_.arts[kArtsLessonSlot - 1] : Ref<Node>();
    case TutorialMark::ActionGauge:
      return widgets_.actionGauge;
    case TutorialMark::SkillButton:
      return widgets_.skillButton;
    case TutorialMark::SkillInfoButton:
      return widgets_.skillInfoButton;
    case TutorialMark::WindowYes:
      return widgets_.windowYes ? widgets_.windowYes() : Ref<Node>();
    case TutorialMark::FieldRect:
    case TutorialMark::None:
      break;
  }
  return {};
}

Ref<Node> BattleTutorial::CardOf(int slot) const {
  // Slot 1 is cards[0]; slot 0 and slots past the end give an empty Ref.
  return slot >= 1 && HasIndex(widgets_.cards, slot - 1) ? widgets_.cards[slot - 1] : Ref<Node>();
}

Friends* BattleTutorial::MemberOfSlot(int slot) const {
  // Matches the member's own number, not its position in the list; callers check for null when no
  // member has it.
  return FirstWhere(b().player, [slot](const Friends* member) { return member->number == slot; });
}

void BattleTutorial::AnimeRestart() const {
  for (const Friends* member : b().player) state_.fighters.Of(*member).dspAtr = -1;
}

}  // namespace battle
