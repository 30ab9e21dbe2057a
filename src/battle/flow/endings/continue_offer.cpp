/*
 * Runs the offer to continue a lost battle as a sequence of steps held in the scene's
 * continueStep, which Update advances each frame. The window has to be built by OnCreateSceneWait
 * first; its buttons then change the step, and an accepted continue is sent to the server and
 * noted in the preferences. Once the window has closed and the answer routine is over, Continue
 * revives the party, offers again or enters the lost step. The tutorial takes a path of its own,
 * with a spoken line in place of window and request.
 */
#include "battle/flow/endings/continue_offer.h"

#include "battle/flow/endings/ending_rules.h"
#include "battle/rules/endings/endings.h"
#include "battle/view/field/field_upkeep.h"
#include "core/animation/ex_animator.h"
#include "core/scene/scene_manager.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_def.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_static_quest_one.h"
#include "engine/base/waits.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/templates/resources.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/feature_windows.h"
#include "ui/text/amount_text.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"

namespace battle {
namespace {

constexpr std::string_view kWindowPath = "SceneBattle/GUI/Prefab/GUI_BattleContinue_Window";
// The friend who will not let the tutorial's party give up, and her one line.
constexpr std::string_view kTutorialSpeaker = "Texture2D/Icon_Chara/Chara/icon_chara_0022";
constexpr std::string_view kTutorialLine = "不可以認輸喔！";
constexpr Vec2 kTutorialLinePlace{200, 500};
constexpr float kTutorialReviveDelay = 0.5F;
// The tutorial's own values of the shared continue step: the line is being spoken, it has been
// read, the revival is waiting for its timer. Continue branches off to the tutorial before it
// compares any step, so they do not mix with the window's.
constexpr int kTutorialLine1 = 2;
constexpr int kTutorialLineDone = 3;
constexpr int kTutorialRevive = 4;
// How far above its rest a slot camera looks down at its fallen member.
constexpr float kPortraitRise = 2;

// A negative count is shown and reckoned as 0.
int StonesOwned() { return std::max(0, DataManager::DmItem().GetUserItemData(ItemDef::ITEM_ID_STONE_UNION).num); }

// An unknown item gives an empty name, and likewise an empty icon path below, instead of failing.
std::string ItemName(int itemId) {
  const auto item = DataManager::DmItem().GetItemStaticBase(itemId);
  return item ? item->GetName() : std::string();
}
std::string ItemIcon(int itemId) {
  const auto item = DataManager::DmItem().GetItemStaticBase(itemId);
  return item ? item->GetIconName() : std::string();
}

void KeepAwake(bool awake) { platform::Screen::Current().neverSleep = awake; }

// The accepted continue until its answer, among the preferences, so that the start after a kill knows of it.
constexpr std::string_view kSentContinueKey = "battleContinueSent";

// Gives nothing when no continue is noted; otherwise the result depends on whether the stored text
// can be read.
std::optional<SentContinue> StoredSentContinue() {
  const platform::Preferences& prefs = platform::Preferences::Current();
  const std::string key(kSentContinueKey);
  return prefs.HasKey(key) ? SentContinueOf(prefs.GetString(key)) : std::nullopt;
}

void StoreSentContinue(const SentContinue& sent) {
  platform::Preferences& prefs = platform::Preferences::Current();
  prefs.SetString(std::string(kSentContinueKey), SentContinueText(sent));
  // Saved right away, since the note is meant for a start after the game was killed.
  prefs.TrySave();
}

void ForgetSentContinue() {
  platform::Preferences& prefs = platform::Preferences::Current();
  const std::string key(kSentContinueKey);
  if (prefs.HasKey(key)) prefs.DeleteKey(key);
}

}  // namespace

ContinueOffer::ContinueOffer(BattleSceneState& state, FieldUpkeep& upkeep) : state_(state), upkeep_(upkeep) {}

ContinueOffer::~ContinueOffer() {
  // The holder refers to parts of the panel, so it goes before the panel is destroyed.
  continueGui.reset();
  if (continuePanel) continuePanel->Destroy();
}

bool ContinueOffer::OnCreateSceneWait() {
  // A later call keeps the panel and its listeners, so that a click is not handled twice.
  if (continuePanel) return true;
  continuePanel = Resources::Instantiate(kWindowPath);
  SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::SYSTEM, *continuePanel);
  continuePanel->SetAsFirstSibling();
  continueGui.emplace(*continuePanel);
  ContinueGUI& gui = *continueGui;
  // All three buttons share one handler, which tells just the yes button apart; no and close both
  // refuse.
  gui.btnYes->AddOnClickListener({this, &ContinueOffer::OnClickContinue}, CguiButtonCtrl::SoundType::DISIDE);
  gui.btnNo->AddOnClickListener({this, &ContinueOffer::OnClickContinue}, CguiButtonCtrl::SoundType::CANCEL);
  gui.btnClose->AddOnClickListener({this, &ContinueOffer::OnClickContinue}, CguiButtonCtrl::SoundType::CANCEL);
  gui.btnClose->androidBackKeyTarget = true;
  gui.coin->SetRawImage(ItemIcon(ItemDef::ITEM_ID_T_COIN));
  gui.coinTitle->SetText("獲得" + ItemName(ItemDef::ITEM_ID_T_COIN));
  gui.stone->SetRawImage(ItemIcon(ItemDef::ITEM_ID_STONE_UNION));
  // The price is written into the message once, when the window is made; the stones owned and left
  // are filled in at each opening.
  gui.message->ReplaceTextByDefault("Param01", AmountText(DataManager::DmQuest().GetContinueStoneNum()));
  continuePanel->SetActive(false);
  return true;
}

// Clears what an earlier battle left behind, as the panel and this object are used again for the
// next one.
void ContinueOffer::OnEnableScene() {
  continueSent_ = false;
  resending_ = false;
  sentAfter_ = nullptr;
  if (continuePanel) continuePanel->SetActive(false);
  if (!continueGui) return;
  for (const Ref<CguiReplaceSpriteCtrl>& box : continueGui->dropItem) box->GetNode().SetActive(false);
}

void ContinueOffer::OnDisableScene() {
  if (continuePanel) continuePanel->SetActive(false);
  // Left before the window could close, as by the reload that the continue's refusal asks for: the leave waits for
  // the continue's answer, and one that was not taken is forgotten, so that the battle entered anew asks again, as the
  // closing window would have, instead of sending it unasked.
  if (continueSent_) Conclude(ForgetUnanswered(sentAfter_));
  continueSent_ = false;
  resending_ = false;
}

// While this routine runs, its handle keeps Continue from acting on the closed window. When the
// requests end without a refusal the note is left in place, and Continue removes it once it has
// judged the answer.
Routine ContinueOffer::AwaitAnswer() {
  // The refusal's window may start the game again before it closes: the continue is forgotten as soon as the gate
  // refuses it, so that the start after it offers the continue anew instead of sending it unasked. The offer closes
  // once the window has been answered.
  if (!co_await FinishedBefore(RequestsAnswered(), [] { return DataManager::Gate().IsFailing(); })) {
    ForgetSentContinue();
    co_await RequestsAnswered();
  }
}

// The earlier response is taken by value, because the routine runs on after the caller has
// returned and the member may have changed. If the latest response is still that one, the continue
// was not answered.
Routine ContinueOffer::ForgetUnanswered(Shared<QuestEndData> sentAfter) {
  co_await RequestsAnswered();
  if (DataManager::DmQuest().LastQuestEndResponse == sentAfter) ForgetSentContinue();
}

bool ContinueOffer::IsWindowShown() const { return continuePanel && continuePanel->IsActive(); }

// While any of these is open or running the offer stands still: no window opens, no step moves and
// no answer is acted upon.
bool ContinueOffer::IsPaused() const {
  return state_.menuStep != MenuStep::Closed || state_.b().trainingMissionStep != TrainingMissionStep::Idle ||
         state_.b().tacticsStep != 0 || state_.tutorialSkip != TutorialSkip::None ||
         state_.debugStep != DebugStep::Closed;
}

bool ContinueOffer::IsDebug() const { return state_.resultArgs->debug; }

bool ContinueOffer::Update() {
  Continue();
  return true;
}

// The checks run in a fixed order: pause, tutorial, an open offer or shop, a closing window, and
// last the revived party's return. Each branch that applies ends the frame's work, so a step set
// here takes effect in the next frame.
void ContinueOffer::Continue() {
  if (IsPaused()) return;
  if (state_.resultArgs->battleArgs.tutorialSequence != TutorialUtil::Sequence::INVALID) {
    TutorialContinue();
    return;
  }
  int& continueStep = state_.continueStep;
  const Battle& b = state_.b();
  if (continueStep >= kContinueOffered) {
    const auto& quest = state_.resultArgs->quest.staticOneData;
    const bool forbidden = quest && quest->questOne && quest->questOne->ContinueImpossible;
    // Battles against players, training battles and quests that forbid it are lost at once,
    // without a window.
    if (b.pvpBattle || b.trainingBattle || forbidden) {
      LoseStep();
      return;
    }
    if (!IsWindowShown()) {
      if (ResendsContinueOf(state_.resultArgs->restart, state_.resultArgs->battleArgs.hash_id, b.continueCount,
                            StoredSentContinue())) {
        // A continue accepted before a restart is sent without asking again. Passing false removes
        // the note first, so that it cannot cause yet another unasked sending.
        SendContinue(false);
        // Stands in for the shown window, so that the closing branch below handles the answer
        // although no window was opened.
        resending_ = true;
        continueStep = kContinueAccepted;
        return;
      }
      OpenWindow();
      return;
    }
    // After a visit to the shop this waits until the purchase window has closed. The stones are
    // then counted again, and the step goes back so that the buttons take clicks as before.
    if (continueStep < kContinueShop || Upcall<StonePurchaseWindow>::Get().isActiveWindow()) return;
    ContinueCost();
    continueStep = kContinueOffered;
    return;
  }
  if (continueStep <= 0 && (IsWindowShown() || resending_)) {
    // Both have to be over, the window's closing animation and the answer routine, whichever takes
    // longer.
    if ((IsWindowShown() && continueGui->anim->ExIsPlaying()) || answer_) return;
    continuePanel->SetActive(false);
    resending_ = false;
    // A continue counts only once the server has answered it; a refused or failed one is offered again.
    const bool answered = !continueSent_ || DataManager::DmQuest().LastQuestEndResponse != sentAfter_;
    switch (ContinueClosedOf(continueStep, answered)) {
      case ContinueClosed::kRevive:
        ForgetSentContinue();
        Revive();
        break;
      case ContinueClosed::kOfferAgain:
        ForgetSentContinue();
        // The window is hidden by now, so the next frame opens it afresh.
        continueStep = kContinueOffered;
        break;
      case ContinueClosed::kLose:
        LoseStep();
        break;
    }
    continueSent_ = false;
    return;
  }
  // After the revival the step stays below zero until the whole party has returned to its place; 0
  // ends the continue.
  if (continueStep < 0 && !IsWindowShown() && AllBackInLine()) continueStep = 0;
}

void ContinueOffer::OpenWindow() {
  // The window plays at normal speed even if the battle ran faster; Revive sets the battle's speed
  // again.
  TimeManager::SetTimeScale(1);
  ShowEarnings();
  ContinueCost();
  continuePanel->SetActive(true);
  // The window's frame starts hidden, as every window's does.
  continueGui->anim->GetNode().SetActive(true);
  continueGui->anim->ExPlayAnimation("Open");
  AimPortraits(true);
  // The device may go to sleep while the question waits; Revive decides anew whether the battle
  // keeps it awake.
  KeepAwake(false);
}

void ContinueOffer::ShowEarnings() {
  const Battle& b = state_.b();
  ContinueGUI& gui = *continueGui;
  if (const auto counter = WaveCounterOf(b.currentWave, b.numberWave, b.trainingBattle, b.pvpBattle))
    gui.numWave->SetText(*counter);
  gui.numTurn->SetText(std::to_string(b.turnCount));
  const auto& quest = state_.resultArgs->quest.staticOneData;
  gui.numCoin->SetText(AmountText(quest && quest->questOne ? quest->questOne->goldNum : 0));
  // A treasure box for each drop of an enemy that has fallen, in the colour of its rarity.
  std::size_t shown = 0;
  for (const Enemy* enemy : b.enemy) {
    // Drops beyond the number of boxes are not shown. With five boxes and three drops, boxes 0 to
    // 2 are lit and the loop below hides 3 and 4, which an earlier offer may have left on.
    if (enemy->nowHp >= enemy->escapeHp || !enemy->dropItem || shown >= gui.dropItem.size()) continue;
    const Ref<CguiReplaceSpriteCtrl>& box = gui.dropItem[shown++];
    const auto& item = enemy->dropItem->staticData;
    // A drop whose item data is missing gets picture 1.
    box->Replace(item ? ToInt(item->GetRarity()) : 1);
    box->GetNode().SetActive(true);
  }
  for (; shown < gui.dropItem.size(); ++shown) gui.dropItem[shown]->GetNode().SetActive(false);
}

// Raises the slot cameras over the fallen members for the offer, or puts them back to rest after a
// revival. A camera resting at height 1 goes up to 3 and looks down at the model; with false it
// returns to 1 and its resting angle.
void ContinueOffer::AimPortraits(bool offered) {
  const Battle& b = state_.b();
  const std::size_t slots = upkeep_.charaCamera.size();
  for (std::size_t i = 0; i < slots; ++i) {
    const Ref<Node>& camera = upkeep_.charaCamera[i];
    const Ref<Node> slot = i < upkeep_.backChara.size() ? upkeep_.backChara[i] : nullptr;
    const auto member =
        std::ranges::find_if(b.player, [i](const Friends* m) { return m->number == static_cast<int>(i) + 1; });
    // Slot 0 belongs to member number 1. A slot is passed over when its camera or back node is
    // missing or inactive, or when no member has its number.
    if (!camera || !slot || !slot->IsActive() || member == b.player.end() || !camera->IsActive()) continue;
    const FighterView& view = state_.fighters.Of(**member);
    const Vec3 rest = view.commandCameraPos;
    camera->SetPosition({rest.x, rest.y + (offered ? kPortraitRise : 0), rest.z + (*member)->offZ});
    camera->SetEuler(view.commandCameraRot);
    // Comes after the resting angle and replaces it; a member without a model keeps that angle.
    if (offered && view.model) camera->LookAt(view.model->GetHaraPos());
    if (i < upkeep_.bgCamera.size() && upkeep_.bgCamera[i]) upkeep_.bgCamera[i]->target = nullptr;
  }
}

// Shows either the stones left or the notice of too few with the way to the shop. OnClickContinue
// reads that notice to choose between accepting and the shop, so this must have run before a click
// can count.
void ContinueOffer::ContinueCost() {
  ContinueGUI& gui = *continueGui;
  const ContinuePrice price = ContinuePriceOf(StonesOwned(), DataManager::DmQuest().GetContinueStoneNum());
  gui.numBefore->SetText(AmountText(price.owned));
  gui.numAfter->GetNode().SetActive(!price.shortOfStones);
  gui.notStone->SetActive(price.shortOfStones);
  gui.buyStone->SetActive(price.shortOfStones);
  gui.numAfter->SetText(AmountText(price.left));
}

void ContinueOffer::OnClickContinue(const CguiButtonCtrl& button) {
  ContinueGUI& gui = *continueGui;
  int& continueStep = state_.continueStep;
  const bool yes = &button == gui.btnYes.Get();
  // The current step goes into the decision, so that a click can be ignored when it comes at the
  // wrong moment, in which case nothing changes.
  switch (ContinueClickOf(continueStep, yes, gui.notStone->IsActive(), IsDebug())) {
    case ContinueClick::kIgnored:
      return;
    case ContinueClick::kOpenShop:
      Upcall<StonePurchaseWindow>::Get().Open();
      continueStep = kContinueShop;
      return;
    case ContinueClick::kAccept:
      continueStep = kContinueAccepted;
      // Sent before the closing animation starts, so the answer can arrive while it plays. A debug
      // battle goes on without the server.
      if (!IsDebug()) SendContinue(true);
      gui.anim->ExPlayAnimation("Close");
      return;
    case ContinueClick::kRefuse:
      continueStep = kContinueRefused;
      gui.anim->ExPlayAnimation("Close");
      return;
  }
}

void ContinueOffer::SendContinue(bool keep) {
  const Battle& b = state_.b();
  DataManagerQuest& quests = DataManager::DmQuest();
  // Must be read before the request, whose answer replaces it; comparing the two later tells
  // whether an answer came.
  sentAfter_ = quests.LastQuestEndResponse;
  continueSent_ = true;
  if (keep) {
    // Noted before the request goes out, so that a kill in between does not lose the accepted
    // continue. The count is the one this continue will reach: after one earlier continue, 2 is
    // both noted and sent.
    StoreSentContinue({.battle = state_.resultArgs->battleArgs.hash_id, .count = b.continueCount + 1});
  } else {
    ForgetSentContinue();
  }
  quests.RequestActionBattleContinue(QuestIdOf(*state_.resultArgs), {.arrivalWave = b.currentWave,
                                                                     .continueCnt = b.continueCount + 1,
                                                                     .okawariCnt = b.okawari,
                                                                     .maxChainNum = b.maxChain,
                                                                     .chainCnt = b.chainExec,
                                                                     .maxDamage = b.maxDmg});
  answer_ = StartRoutine(AwaitAnswer());
}

void ContinueOffer::Revive() {
  Battle& b = state_.b();
  // The qualified name calls the battle rule; without it this method would call itself.
  battle::Revive(b);
  AimPortraits(false);
  TimeManager::SetTimeScale(static_cast<float>(SpeedOf(b.timeScale, state_.superSpeed)));
  KeepAwake(KeepsAwake(b.autoOrder, b.noCaptain, b.pvpTraining));
}

void ContinueOffer::LoseStep() {
  state_.machine.Enter(STEP::GameLose);
  // Back to 0, so that the offer does not start again by itself after the loss.
  state_.continueStep = 0;
}

bool ContinueOffer::AllBackInLine() const {
  return std::ranges::all_of(state_.b().player, [](const Friends* member) { return member->inBack >= 0; });
}

// Revives without window, price or request, and offers no way to refuse. The offered step starts
// the line, the mask's callback moves the step on once it has been read, and a short timer runs
// while the speaker leaves. Steps with no case of their own wait in the default branch.
void ContinueOffer::TutorialContinue() {
  int& continueStep = state_.continueStep;
  TutorialMaskCtrl& mask = CanvasManager::HdlTutorialMaskCtrl();
  switch (continueStep) {
    case kContinueOffered:
      TimeManager::SetTimeScale(1);
      continueStep = kTutorialLine1;
      mask.SetEnable(true);
      mask.SetBlackMask(true);
      mask.SetFrame(0, false, std::nullopt, true);
      mask.SetFrame(1, false, std::nullopt, true);
      mask.SetStickCursor(false);
      mask.SetCharaInfo({.dispType = TutorialMaskCtrl::CharaDispType::IN,
                         .postion = kTutorialLinePlace,
                         .dispInfoChara = true,
                         .enableTouchNext = true,
                         .charaImagePath = std::string(kTutorialSpeaker),
                         .messageList = {std::string(kTutorialLine)},
                         .finishCallBack = {this, [this] { state_.continueStep = kTutorialLineDone; }}});
      KeepAwake(false);
      return;
    case kTutorialLineDone:
      continueStep = kTutorialRevive;
      state_.machine.SetTimer(kTutorialReviveDelay);
      mask.SetCharaInfo({.dispType = TutorialMaskCtrl::CharaDispType::OUT});
      return;
    case kTutorialRevive:
      if (!state_.machine.IsTimeOut()) return;
      mask.SetEnable(false);
      Revive();
      // Joins the ordinary course after an accepted continue, with the default branch ending it
      // once the party is back in line.
      continueStep = kContinueAccepted;
      return;
    default:
      if (continueStep < 0 && AllBackInLine()) continueStep = 0;
      return;
  }
}

}  // namespace battle
