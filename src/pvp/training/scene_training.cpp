/*
 * Drives the dojo's screen from entry to battle. Entry either leads to the first visit's story or
 * requests the training info and lets Fill build the top panel from it; button presses then start
 * one flow each in ienum_, such as a window, the recovery or the party editor. The editor's battle
 * button runs BattleStart, which checks season, cost and party before it asks the server for a
 * session. deckShown_ tells whether the editor or the top panel is in front, and sta_ carries the
 * reason for the entry. All routines run in routines_, so OnLeave can stop them together.
 */
#include "pvp/training/scene_training.h"

#include <fmt/format.h>

#include "battle/rules/snapshot/restart_args.h"
#include "core/prj_util.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/item/data_manager_item.h"
#include "data/period.h"
#include "data/quest/data_manager_quest.h"
#include "data/scene_args/scene_scenario_args.h"
#include "data/scene_args/scene_shop_args.h"
#include "data/shop/data_manager_shop.h"
#include "data/training/data_manager_training.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "pvp/training/recovery_window.h"
#include "pvp/training/training_battle.h"
#include "ui/flow/ask.h"
#include "ui/icons/detail_windows.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/text/amount_text.h"
#include "ui/training/training_enemy_info.h"
#include "ui/windows/chara/chara_window_ctrl.h"
#include "ui/windows/quest/sel_quest_count_recovery_window_ctrl.h"
#include "ui/windows/quest/stamina_recovery_window_ctrl.h"

namespace {

constexpr std::string_view kBackground = "PanelBg_Training";

// The pack is read from the manager at each call and not kept, so a caller that has just awaited a
// request sees the counts as they stand then.
Shared<TrainingPackData> Pack() { return DataManager::DmTraining().GetTrainingPackData(); }

}  // namespace

// The panel is not shown at entry; Fill shows it once its contents are set, or shows it empty when
// no info came.
SceneTraining::SceneTraining()
    : PanelScene({.scene = SceneName::SceneTraining,
                  .panel = "SceneTraining/GUI/Prefab/GUI_Training_Top",
                  .title = std::string(training::kTitle),
                  .background = BgObject(std::string(kBackground)),
                  .music = std::string(training::kMusic),
                  .back = PanelBack::kScene,
                  .showAtEntry = false}) {}

void SceneTraining::PlayBGM() { TrainingEnemyInfo::PlayBGM(); }

void SceneTraining::OnCreatePanel(Node& panel) {
  top_.emplace(panel);
  windows_.emplace();
  // One handler serves all the buttons and tells them apart by which object was pressed.
  for (const Ref<CguiButtonCtrl>& button : top_->Buttons()) {
    button->AddOnClickListener(CguiButtonCtrl::OnClick{this, &SceneTraining::OnClickButton});
  }
}

void SceneTraining::OnEnter(const Shared<SceneArgs>& args) {
  sta_ = args.As<SceneTrainingArgs>();
  // Cleared until Fill sets it again, so nothing can start from the day of an earlier visit.
  dayOfWeekData_ = nullptr;
  routines_.Start(windowsWatch_, windows_->HideWhenClosed());
  const bool tutorial = sta_ && sta_->tutorial;
  // The flag is set only at the end of FirstTutorial. On the return from the story it is therefore
  // still false, and `tutorial` alone lets the entry pass. A player who leaves before closing the
  // pages gets the story again next time.
  if (!DataManager::DmGameStatus().MakeUserFlagData().TutorialFinishFlag.TrainigFirst && !tutorial) {
    // The first visit: the masters' story first, which comes back here with `tutorial`.
    routines_.Start(ienum_, FirstScenaro());
    return;
  }
  // The request goes out before Fill runs, so its answer can arrive while Fill is still loading
  // the voice sheet.
  DataManager::DmTraining().RequestGetTrainingInfo();
  Prepare(Fill());
}

Routine SceneTraining::FirstScenaro() {
  co_await NextFrame();
  auto story = MakeShared<SceneScenarioArgs>();
  story->questId = training::kFirstStoryQuest;
  story->storyType = TellsStory::kBeforeQuest;
  if (const auto quest = DataManager::DmQuest().GetQuestOnePackData(training::kFirstStoryQuest);
      quest && quest->questOne) {
    // If the quest is not in the data, the name stays empty and the story scene is requested all
    // the same.
    story->scenarioName = quest->questOne->scenarioBeforeId;
  }
  story->nextSceneName = SceneName::SceneTraining;
  auto next = MakeShared<SceneTrainingArgs>();
  next->tutorial = true;
  story->nextSceneArgs = next;
  RequestScene({SceneName::SceneScenario, story});
}

Routine SceneTraining::FirstTutorial() {
  co_await NextFrame();
  bool finished = false;
  CanvasManager::HdlCmnFeedPageWindowCtrl().Open(CmnFeedPageWindowCtrl::Type::PAGE_FEED, "", training::TutorialPages(),
                                                 {this, [&finished](bool) { finished = true; }});
  co_await Until([&finished] { return finished; });
  // The flags are read only now, after the pages are closed, and sent back whole with one of them
  // changed, so the others keep their current values.
  UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
  flags.TutorialFinishFlag.TrainigFirst = true;
  DataManager::DmGameStatus().RequestActionUpdateUserFlag(flags);
  co_await RequestsAnswered();
  // The greeting is started here because OnStartControl leaves it out while this routine occupies
  // ienum_.
  routines_.Start(voice_, SetVoice());
}

Routine SceneTraining::Fill() {
  co_await SoundManager::LoadCueSheetWithDownload(std::string(training::kVoiceSheet));
  co_await RequestsAnswered();
  const Shared<TrainingPackData> pack = Pack();
  // Without any info answer the request gate has already told the player; the panel stays empty.
  if (!pack || !pack->staticData || !pack->dynamicData) {
    ShowPanel();
    co_return;
  }
  dayOfWeek_ = pack->dynamicData->currentDayOfWeek;
  seasonId_ = pack->staticData->SeasonId();
  // A day without an entry in the list gives null. The start, recovery and mission buttons then do
  // nothing, and SetButton passes the absence on to the panel.
  dayOfWeekData_ = ValueOr(pack->staticData->dayOfWeekDataList, dayOfWeek_);
  top_->Fill(*pack, dayOfWeekData_, TrainingEnemyInfo::GetBossAttr(dayOfWeekData_.Get()));
  windows_->SetupTabs(dayOfWeek_);
  SetButton();
  // Back to the party editor the top panel stays hidden; otherwise the first entry and the one after the first
  // visit's story bring it in with START, a return with START_SUB, held at its start until control starts.
  const bool deckEntry = sta_ && sta_->deck;
  top_->Gui().Base->SetActive(!deckEntry);
  if (!deckEntry) {
    // With no arguments, or with `tutorial`, the panel uses START. The shop's return passes
    // arguments with no flag set, so it uses START_SUB.
    top_->Gui().anime->ExPauseAnimation(!sta_ || sta_->tutorial ? ExCguiStatus::START : ExCguiStatus::START_SUB);
    top_->ShowHosts();
  }
  ShowPanel();
  if (sta_ && sta_->tutorial) {
    routines_.Start(ienum_, FirstTutorial());
  } else if (sta_ && sta_->deck) {
    routines_.Start(ienum_, DeckOpen());
  }
}

void SceneTraining::OnStartControl() {
  // On an entry straight to the party editor the base is inactive, so neither the animation nor
  // the greeting starts.
  if (!top_ || !top_->Gui().Base->IsActive()) return;
  top_->Gui().anime->ExResumeAnimation({this, &SceneTraining::RestOnEntry});
  if (!ienum_ && seasonId_ != 0) routines_.Start(voice_, SetVoice());
}

void SceneTraining::OnStopControl() {
  // Stopping the routine keeps a second cue that is still waiting for its turn from being played.
  voice_.Stop();
  if (top_ && top_->Gui().Base->IsActive()) top_->Gui().anime->ExPlayAnimation(ExCguiStatus::END);
}

// Both entry animations end here: after START_SUB too, the panel rests on the last frame of START.
void SceneTraining::RestOnEntry() { top_->Gui().anime->ExPauseAnimationLastFrame(ExCguiStatus::START); }

void SceneTraining::SetButton() {
  if (const Shared<TrainingPackData> pack = Pack(); pack && pack->dynamicData) {
    top_->SetButton(*pack, dayOfWeekData_ != nullptr);
  }
}

Routine SceneTraining::SetVoice() {
  const std::string sheet(training::kVoiceSheet);
  const auto cues = training::VoiceCues(dayOfWeek_);
  SoundManager::PlayVoice(sheet, std::string(cues[0]));
  // The second cue waits for the length of the first, so the two lines do not overlap.
  co_await RealSeconds(SoundManager::GetVoiceLength(sheet, std::string(cues[0])));
  SoundManager::PlayVoice(sheet, std::string(cues[1]));
}

void SceneTraining::OnLeave() {
  // The routines go first, so that none of them can reopen a window or touch the editor while the
  // rest is taken down.
  routines_.StopAll();
  if (top_) top_->HideHosts();
  if (windows_) {
    windows_->ForceClose();
    windows_->ClearLists();
  }
  // The editor is reached through CanvasManager and is not part of this scene's panel, so hiding
  // the panel would not hide it.
  if (deckShown_) CanvasManager::HdlSelCharaDeck().SetActive(false, true);
  deckShown_ = false;
  SoundManager::UnloadCueSheet(std::string(training::kVoiceSheet));
}

void SceneTraining::OnClickButton(CguiButtonCtrl& button) {
  // A press made while Busy() holds is dropped before any branch can put a new routine into
  // ienum_.
  if (Busy()) return;
  const TrainingTopView& gui = top_->Gui();
  const auto is = [&button](const Ref<CguiButtonCtrl>& ref) { return ref.Get() == &button; };
  if (is(gui.BtnStart)) {
    if (!dayOfWeekData_) return;
    // The start button reports presses even when it is shown as disabled, and such a press
    // explains that no plays are left.
    routines_.Start(ienum_, gui.BtnStart->ActEnable() ? DeckOpen() : PlayOver());
  } else if (is(gui.BtnAgain)) {
    if (dayOfWeekData_) routines_.Start(ienum_, PlayRecover());
  } else if (is(gui.BtnMission)) {
    if (dayOfWeekData_) routines_.Start(ienum_, MissionDisp());
  } else if (is(gui.BtnItem)) {
    const Shared<TrainingPackData> pack = Pack();
    routines_.Start(
        ienum_, windows_->ItemDisp(pack && pack->staticData ? pack->staticData->rewardList
                                                            : std::vector<Shared<TrainingStaticData::RewardData>>{}));
  } else if (is(gui.BtnRank)) {
    routines_.Start(ienum_, windows_->RankDisp(seasonId_));
  } else if (is(gui.BtnScore)) {
    routines_.Start(ienum_, windows_->ScoreDisp(seasonId_));
  } else if (is(gui.BtnSeason)) {
    routines_.Start(ienum_, windows_->SeasonDisp(seasonId_));
  } else if (is(gui.BtnInfo)) {
    routines_.Start(ienum_, InfoDisp());
  } else if (is(gui.BtnShop)) {
    const auto shops = DataManager::DmShop().GetShopDataList(true, true);
    const auto shop =
        FirstWhere(shops, [](const auto& row) { return ToInt(row->category) == training::kShopCategory; });
    auto args = MakeShared<SceneShopArgs>();
    args->resultNextSceneName = SceneName::SceneTraining;
    // Fresh arguments are passed, not sta_, so the return from the shop repeats neither the
    // tutorial nor the jump to the editor.
    args->resultNextSceneArgs = MakeShared<SceneTrainingArgs>();
    args->shopId = shop ? shop->shopId : 0;
    RequestScene({SceneName::SceneShop, args});
  }
}

Routine SceneTraining::InfoDisp() {
  TrainingEnemyInfo::SetupInfo(dayOfWeekData_.Get(), nullptr);
  const CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowTrainingEnemyInfo();
  // Waiting for the window keeps ienum_ occupied for as long as the window is up.
  co_await Until([&window] { return window.IsIdle(); });
}

Routine SceneTraining::MissionDisp() {
  std::vector<training::Bonus> bonuses;
  // dayOfWeekData_ must be set here; OnClickButton tests it before starting this routine.
  for (const auto& bonus : dayOfWeekData_->missionBonusList) bonuses.push_back({ToInt(bonus.type), bonus.val});
  co_await Tell(PrjUtil::MakeMessage("道場任務"),
                PrjUtil::MakeMessage(training::MissionMessage(dayOfWeekData_->missionConditions(), bonuses)),
                PresetType::CLOSE, false);
}

Routine SceneTraining::PlayOver() { co_await Tell("確認", "本日剩餘次數為0", PresetType::CLOSE, false); }

Routine SceneTraining::PlayRecover() {
  const Shared<TrainingPackData> pack = Pack();
  Node& root = Resources::Instantiate(SelQuestCountRecoveryWindowCtrl::kTemplate);
  SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::SYSTEM, root);
  // The window is created for this one use. The guard destroys it however the routine ends, also
  // when OnLeave stops it halfway, and tests the reference because the node may be gone by then.
  const ScopeGuard destroy([window = Ref<Node>(root)] {
    if (window) window->Destroy();
  });
  const SelQuestCountRecoveryWindowCtrl::Window window(root);
  training::ShowRecovery(window, *pack);
  int choice = -1;
  // The close button counts as the cancel.
  window.owCtrl->Setup(std::nullopt, std::nullopt, PresetType::CANCEL_OK, true, {this, [&choice](int index) {
                                                                                   // A choice below 0 means that no button was pressed
                                                                                   // yet. The close button's -1 becomes 0, the same as
                                                                                   // cancel, which ends the loop below; OK gives 1.
                                                                                   choice = std::max(index, 0);
                                                                                   return true;
                                                                                 }});
  window.owCtrl->Open();
  while (choice < 0) {
    // The caution is rewritten each frame, so its countdown keeps running while the player
    // decides.
    training::ShowRecoveryCaution(window, TimeManager::Now());
    co_await NextFrame();
  }
  if (choice == 1) DataManager::DmTraining().RequestActionRecoveryPlayNum(seasonId_, dayOfWeek_);
  // Answered or refused, the buttons show the plays as the data hold them.
  co_await RequestsAnswered();
  // The window must finish closing before the routine returns, because the guard then destroys it.
  co_await Until([&window] { return window.owCtrl->IsIdle(); });
  SetButton();
}

Routine SceneTraining::DeckOpen() {
  // The top panel plays its leaving animation in full before it is hidden. On an entry straight to
  // the editor it is already inactive, and the step is skipped.
  if (top_->Gui().Base->IsActive()) co_await top_->Gui().anime->PlayToEnd(ExCguiStatus::END);
  top_->Gui().Base->SetActive(false);
  top_->HideHosts();
  PartyEditor& editor = CanvasManager::HdlSelCharaDeck();
  PartyEditor::SetupParam param;
  param.callScene = SceneName::SceneTraining;
  param.callbackGotoBattle = {this, &SceneTraining::OnClickBattleButton};
  param.deckCategory = UserDeckData::Category::TRAINING;
  param.trainingDay = ToInt(dayOfWeek_);
  // The start button requires today's entry, but the direct entry to the editor does not, so -1
  // stands in when there is none.
  editor.Setup(param, dayOfWeekData_ ? dayOfWeekData_->questOneId() : -1);
  editor.SetActive(true, false);
  // Set before WatchEditor starts, since that routine runs only while this is true.
  deckShown_ = true;
  // The watch has its own handle, because it must go on after this routine ends and leaves ienum_
  // free.
  routines_.Start(editorWatch_, WatchEditor());
  CanvasManager::HdlCmnMenu().SetupMenu(true, std::string(training::kDeckTitle),
                                        {this, &SceneTraining::OnClickReturnButton}, "", MenuShortcuts());
  // Back from a screen that a detail window of the editor led to: that window opens again, once.
  if (sta_ && sta_->deck) {
    // sta_ lasts for the whole visit, so the flag is cleared as it is read; opening the editor a
    // second time finds it false. At most one of the three windows is opened.
    if (std::exchange(sta_->openCharaWindow, false)) {
      CanvasManager::HdlCharaWindowCtrl().OpenPrev();
    } else if (std::exchange(sta_->openPhotoWindow, false)) {
      Upcall<PhotoDetailWindow>::Get().OpenPrev();
    } else if (std::exchange(sta_->openAccessoryWindow, false)) {
      Upcall<AccessoryDetailWindow>::Get().OpenPrev();
    }
  }
  co_await NextFrame();
}

// The editor may ask to be left (its forced return to the top): the top panel comes back as after its own return.
Routine SceneTraining::WatchEditor() {
  while (deckShown_) {
    if (CanvasManager::HdlSelCharaDeck().ForceReturnTop()) {
      // The editor is closed directly here, so the wait at the start of DeckClose is met at once.
      CloseEditor();
      routines_.Start(ienum_, DeckClose());
      co_return;
    }
    co_await NextFrame();
  }
}

// Used both for the forced return and as the callback of the editor's own return. Clearing
// deckShown_ ends WatchEditor and lets DeckClose go on.
void SceneTraining::CloseEditor() {
  CanvasManager::HdlSelCharaDeck().SetActive(false, false);
  deckShown_ = false;
}

// After the editor's own closing, which hides it at its end.
Routine SceneTraining::DeckClose() {
  // After the menu's return button the editor may still be closing; the top panel must not come
  // back before it is hidden.
  co_await Until([this] { return !deckShown_; });
  CanvasManager::HdlCmnMenu().SetupMenu(true, std::string(training::kTitle),
                                        {this, &SceneTraining::OnClickReturnButton}, "", MenuShortcuts());
  top_->Gui().Base->SetActive(true);
  top_->Gui().anime->ExPlayAnimation(ExCguiStatus::START_SUB, {this, &SceneTraining::RestOnEntry});
  top_->ShowHosts();
  // The buttons are set again from the data that the manager holds now.
  SetButton();
  co_await NextFrame();
}

// The editor enters its to-battle mode once this callback has returned; only then can a start give up, so both the
// refusal here and the start's own checks hand the editor back a frame later.
bool SceneTraining::OnClickBattleButton() {
  if (Busy() || !dayOfWeekData_) {
    routines_.Start(GiveUpBattleStart());
    return false;
  }
  routines_.Start(ienum_, BattleStart());
  // True says only that the start has begun. A check that fails later takes it back through
  // CancelBattleStart.
  return true;
}

Routine SceneTraining::GiveUpBattleStart() {
  co_await NextFrame();
  CanvasManager::HdlSelCharaDeck().CancelBattleStart();
}

// A season that ended while the player stayed in the dojo sends her home, before anything is spent or sent.
Task<bool> SceneTraining::SeasonEnded() {
  // A missing pack counts as an ended season. When this returns true the way home is already
  // requested, so the caller must stop.
  const Shared<TrainingPackData> pack = Pack();
  if (pack && pack->staticData &&
      IsWithin(TimeManager::Now(), pack->staticData->StartTime(), pack->staticData->EndTime())) {
    co_return false;
  }
  CanvasManager::HdlSelCharaDeck().CancelBattleStart();
  co_await Tell("", "賽季已結束", PresetType::OK);
  RequestScene({SceneName::SceneHome});
  co_return true;
}

Routine SceneTraining::BattleStart() {
  co_await NextFrame();
  if (co_await SeasonEnded()) co_return;
  PartyEditor& editor = CanvasManager::HdlSelCharaDeck();
  // The party's id is read once, so the party that is checked below is also the one sent to the
  // server and into the battle.
  const int deckId = editor.GetEditResultData().currentDeckId;
  // This reference keeps the day's data alive through all the waits below, even if the member
  // changes meanwhile.
  const Shared<TrainingStaticData::DayOfWeekData> day = dayOfWeekData_;
  const Shared<QuestOnePackData> quest = DataManager::DmQuest().GetQuestOnePackData(day->questOneId());
  if (!quest || !quest->questOne) {
    editor.CancelBattleStart();
    co_return;
  }
  const QuestStaticQuestOne& one = *quest->questOne;
  // A quest costs either an item or stamina. If it needs 3 of an item and the player owns 2, she
  // is told of the shortage and the start is cancelled; with no item set, the stamina check
  // decides instead.
  if (one.useItemId > 0) {
    const ItemData owned = DataManager::DmItem().GetUserItemData(one.useItemId);
    if (owned.num < one.useItemNum) {
      const std::string name = owned.staticData ? owned.staticData->GetName() : std::string();
      co_await Tell("確認", fmt::format("{}不足\n\n所需數量　{}", name, AmountText(one.useItemNum)), PresetType::CLOSE,
                    false);
      editor.CancelBattleStart();
      co_return;
    }
  } else if (!co_await CanvasManager::HdlStaminaRecoveryWindowCtrl().StaminaCheckAction(day->questOneId(), 1)) {
    editor.CancelBattleStart();
    co_return;
  }
  // The question appears only if the chosen party is not the one meant for today; a matching party
  // goes straight to the last confirmation. Any answer below 1 gives the start up.
  if (deckId != training::TrainingPartyOf(dayOfWeek_) &&
      co_await Ask("確認", "<color=#ff0000>選擇中的隊伍與今日屬性不符</color>\n\n確認隊伍選擇無誤嗎？",
                   PresetType::CANCEL_OK) < 1) {
    editor.CancelBattleStart();
    co_return;
  }
  if (co_await Ask("確認", "此關卡1天只能挑戰1次\n戰鬥一旦開始便無法重來\n\n確認隊伍設定無誤嗎？",
                   PresetType::CANCEL_OK) < 1) {
    editor.CancelBattleStart();
    co_return;
  }
  // The confirmations may have been left open across the season's end.
  if (co_await SeasonEnded()) co_return;
  DataManagerTraining& trainings = DataManager::DmTraining();
  // The start is sent only after every check and confirmation has passed, so backing out before
  // this point sends no start.
  trainings.RequestActionTrainingStart(seasonId_, dayOfWeek_, day->questOneId(), deckId);
  // A refused start leaves no session to fight under: the editor takes over again.
  if (!co_await RequestsAnswered() || !trainings.LastTrainingStartResponse) {
    editor.CancelBattleStart();
    co_return;
  }
  const Shared<SceneBattleArgs> battle =
      training::MakeBattleArgs({.day = *day,
                                .quest = *quest,
                                .hashId = trainings.LastTrainingStartResponse->hashId,
                                .deckId = deckId,
                                .dayOfWeek = dayOfWeek_,
                                .seasonId = seasonId_,
                                .hiScore = Pack()->dynamicData->hiScore});
  // The restart data are added before the arguments are handed over with the scene request.
  battle::SetRestart(*battle);
  RequestScene({SceneName::SceneBattle, battle});
}

void SceneTraining::OnClickReturnButton() {
  if (Busy()) return;
  // The return button works in two levels: from the top panel it leaves for the quest scene, from
  // the editor it leads back to the top panel.
  if (!deckShown_) {
    RequestScene({SceneName::SceneQuest});
    return;
  }
  // The editor gets the press first. If it answers true, the scene does nothing more; if false,
  // DeckClose waits until the callback has reported the editor closed.
  if (!CanvasManager::HdlSelCharaDeck().OnClickMenuReturn({this, &SceneTraining::CloseEditor})) {
    routines_.Start(ienum_, DeckClose());
  }
}

CguiCmnMenuCtrl::OnClickMoveSequenceButton SceneTraining::MenuShortcuts() {
  // The handler ignores which scene was asked for and answers with Busy() alone; the menu gets the
  // same handler under both of its titles.
  return {this, [this](SceneName, const Shared<SceneArgs>&) { return Busy(); }};
}
