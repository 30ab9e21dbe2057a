/*
 * Runs the hub's presentations as routines, each held in a slot that reads as false once its
 * routine has ended. A sequence after a battle reads justBeforeBattle, shows what the clear
 * brought, drops that data and, for the main and side stories, works out the next chapter and its
 * opening. Steps such as the item window or the mode end run in slots of their own while the outer
 * routine waits for the slot to empty. Most touches and window answers arrive through the shared
 * flag state_.touchScreenAuth, so these waits must follow one another and never overlap.
 */
#include "quest/showings/chapter_change_effects.h"

#include <fmt/format.h>

#include "assets/asset_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/item/item_static_base.h"
#include "data/quest/data_manager_quest.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "quest/chapters/story_lines.h"
#include "quest/hub/hub_map.h"
#include "quest/hub/hub_panels.h"
#include "quest/panels/main_story_rules.h"
#include "quest/showings/chapter_change_rules.h"
#include "ui/item_windows/get_item_window_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/text/amount_text.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace {

using AmimeType = CguiAECtrl::AmimeType;
using ChapterChangeRules::Opening;
using Category = QuestStaticChapter::Category;

constexpr int kChapterDigits = 100;

DataManagerQuest& Quests() { return DataManager::DmQuest(); }
const QuestStaticData& Tree() { return *Quests().QuestStaticData; }
Shared<QuestStaticChapter> ChapterOf(int chapterId) { return ValueOr(Tree().chapterDataMap, chapterId); }
// Keeps the last two decimal digits without padding: 112 gives "12" and 205 gives "5".
std::string NumberText(int chapterId) { return std::to_string(chapterId % kChapterDigits); }

// Holds the common touch mask over the panels for as long as a presentation runs.
ScopeGuard<void (*)()> MaskPanels() {
  CanvasManager::SetEnableCmnTouchMask(true);
  // The caller must keep the returned guard in a named local, because the mask is lifted when the
  // guard is destroyed. The unary plus turns the lambda into a plain function pointer, which is
  // what lets the return type be written out.
  return ScopeGuard<void (*)()>(+[] { CanvasManager::SetEnableCmnTouchMask(false); });
}

void SwapClip(const CguiAECtrl& ae, const std::string& id) {
  // A node without a CguiReplaceAECtrl keeps its clip, and nothing else happens.
  if (const auto replace = ae.GetNode().Get<CguiReplaceAECtrl>()) replace->Replace(id);
}

// An empty reference counts as not playing, so a wait built on this also ends when the effect is
// missing.
bool Plays(const Ref<CguiAECtrl>& ae) { return ae && ae->IsPlaying(); }

}  // namespace

// Keeps references to the state, panels, map and difficulty, which must all outlive this object;
// only the views are owned. They are hidden at once, and each presentation turns on what it needs.
ChapterChangeEffects::ChapterChangeEffects(QuestHubState& state, GuiChapterChange gui, HubPanels& panels, HubMap& map,
                                           const Difficulty::DifficultyState& difficulty)
    : state_(state), gui_(std::move(gui)), panels_(panels), map_(map), difficulty_(difficulty) {
  gui_.HideAll();
}

void ChapterChangeEffects::Play(RoutineHandle& slot, Routine presentation) {
  // The old routine is stopped before the new one starts, so two presentations never share a slot.
  slot.Stop();
  slot = StartRoutine(std::move(presentation));
  // The slot is recognised by its address. Only the main story's slot arms the flag that makes
  // Update report the end.
  if (&slot == &mainChapterChangeEffect) mainChapterChanging_ = true;
}

bool ChapterChangeEffects::Update() {
  if (mainChapterChanging_ && !mainChapterChangeEffect) {
    // Cleared before the callback runs, so a callback that plays the main presentation again keeps
    // the flag that Play sets, and each run is reported once.
    mainChapterChanging_ = false;
    if (mainChapterChangeEnded) mainChapterChangeEnded();
  }
  return true;
}

bool ChapterChangeEffects::IsPlaying() const {
  // Lists every slot of the class. A slot added later must be added here too, or its presentation
  // would go unnoticed.
  return mainChapterChangeEffect || sideStoryChapterChangeEffect || charaStoryEffect || modeEndSequenceCtrl ||
         getItemWindowCtrl || chapterChangeEffect || questFirstClearEvent || eventLargeScaleEffect;
}

Shared<ChapterChangeEffects::JustBeforeBattle> ChapterChangeEffects::AfterBattle() const {
  // Null when the hub was opened without quest arguments or when the data has already been
  // consumed; the sequences then skip their part about the battle.
  return state_.questArgs ? state_.questArgs->justBeforeBattle : nullptr;
}

void ChapterChangeEffects::ClearAfterBattle() const {
  // Dropping the data keeps the next presentation from showing the same clear again. The method
  // can be const because it changes the shared arguments and not this object.
  if (state_.questArgs) state_.questArgs->justBeforeBattle = nullptr;
}

Routine ChapterChangeEffects::WaitForTouch(Ref<Node> area) {
  // Reset before the trigger is added, so a touch left over from an earlier step does not end this
  // wait.
  state_.touchScreenAuth = false;
  PrjUtil::AddTouchEventTrigger(*area, {this, [this](Node& /*touched*/) { state_.touchScreenAuth = true; }});
  // Removes the trigger however the routine's frame ends, after the touch or by being destroyed
  // midway. The node is captured by value and tested, since it may be gone by then.
  const ScopeGuard untouchable([area] {
    if (area) PrjUtil::RemoveTouchEventTrigger(*area);
  });
  co_await Until([this] { return state_.touchScreenAuth; });
}

Routine ChapterChangeEffects::ItemWindow(Shared<JustBeforeBattle> args) {
  // Runs the window in its own slot, so that IsPlaying can see it, and then waits for the slot to
  // empty.
  Play(getItemWindowCtrl, GetItemWindowCtrl(std::move(args)));
  co_await Until([this] { return !getItemWindowCtrl; });
}

Routine ChapterChangeEffects::FirstClearFollowUp(int questId) {
  // Held in a member because Resolve runs in another slot and needs its object until it has
  // finished.
  firstClear_ = std::make_unique<QuestFirstClearEvent>(questId);
  Play(questFirstClearEvent, firstClear_->Resolve());
  co_await Until([this] { return !questFirstClearEvent; });
}

// This method has the same name as the window's class and hides it inside the class, which is why
// the window's type is written with a leading "::".
Routine ChapterChangeEffects::GetItemWindowCtrl(Shared<JustBeforeBattle> args) {
  state_.touchScreenAuth = false;
  using Param = GetItemWindowCtrl::WordingCallbackParam;
  ::GetItemWindowCtrl& window = CanvasManager::HdlGetItemWindowCtrl();
  window.Setup(
      args->specialInfoItemList,
      {.isBox = args->specialInfoItemMovePresentBox,
       .strCharaCb =
           Unowned([](const Param& item) { return item.itemStaticBase->GetName() + "\n加入了探險隊\n請確認禮物箱"; }),
       .strPhotoCb = Unowned([](const Param& item) { return "獲得了【" + item.itemStaticBase->GetName() + "】\n"; }),
       .strItemCb = Unowned([](const Param& item) {
         return fmt::format("{}\n× {}已獲得", item.itemStaticBase->GetName(), AmountText(item.itemNum));
       }),
       .windowFinishedCallback = {this, [this](int /*index*/) {
                                    state_.touchScreenAuth = true;
                                    return true;
                                  }}});
  window.Open();
  // The finished callback sets the flag, so the routine goes on only when the window reports that
  // it is done.
  co_await Until([this] { return state_.touchScreenAuth; });
}

// Returns one frame after the window has opened, not when it is closed. A caller that needs the
// player's answer must wait for touchScreenAuth itself, as each of the callers does.
Routine ChapterChangeEffects::Notice(std::string title, std::string text) {
  CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowBasic();
  // The basic window is shared, so this waits until it is idle before replacing its text. The flag
  // is reset only after that wait, so an answer to the earlier window is not taken for this one.
  co_await Until([&window] { return window.IsIdle(); });
  state_.touchScreenAuth = false;
  window.Setup(title, text, PresetType::CLOSE, false, {this, [this](int /*index*/) {
                                                         state_.touchScreenAuth = true;
                                                         return true;
                                                       }});
  window.Open();
  co_await NextFrame();
}

Routine ChapterChangeEffects::ModeReleaseNotices(int questId) {
  auto rows = Where(DataManager::DmServerMst().ModeReleaseDataList,
                    [questId](const auto& row) { return row.QuestId == questId; });
  // Sorted by the category's number, so that several notices released by one quest appear in a
  // fixed order.
  SortBy(rows, [](const auto& row) { return static_cast<int>(row.Category); });
  // One working copy serves the whole loop. Each request sends it with the flags set so far, so a
  // later notice does not undo an earlier one.
  UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
  const DateTime now = TimeManager::Now();
  for (const auto& row : rows) {
    if (!ChapterChangeRules::OwesNotice(row.Category, flags.ReleaseModeFlag,
                                        QuestUtil::IsUnLockInformationMabrinQuest(now),
                                        QuestUtil::IsUnLockInformationMainStory2(now))) {
      continue;
    }
    co_await Notice(row.WindowTitle, row.WindowText);
    if (auto* flag = ChapterChangeRules::NoticeFlagOf(flags.ReleaseModeFlag, row.Category)) {
      *flag = ChapterChangeRules::LockStatus::UnLocked;
    }
    // Sent while the window is still open, before the player's answer is awaited, so a sequence
    // cut short during that wait has already requested the update.
    DataManager::DmGameStatus().RequestActionUpdateUserFlag(flags);
    co_await Until([this] { return state_.touchScreenAuth; });
    // The answer comes before the window has finished closing; waiting for both keeps the next
    // notice, or the step after the loop, from starting over a closing window.
    co_await Until([] { return CanvasManager::HdlOpenWindowBasic().FinishedClose(); });
  }
}

Task<bool> ChapterChangeEffects::HardModeNotice(int questId) {
  const auto pack = Quests().GetQuestOnePackData(questId);
  if (!pack) co_return false;
  const auto release = Difficulty::GetQuestOnePackDataForReleaseIdStoryHardMode(pack->questChapter->category);
  // Only the very quest that the line names as the release of its hard mode brings the notice; any
  // other clear returns false without opening a window.
  if (!release || release->questOne->questId != questId) co_return false;
  co_await Notice("HARD模式解放", "已解放「HARD模式」！");
  co_await Until([this] { return state_.touchScreenAuth; });
  co_return true;
}

int ChapterChangeEffects::NextChapter(int endedChapterId) const {
  const QuestUtil::SelectData& selection = *state_.selectData;
  const auto hardChapters = StoryLines::GetChapterDataByCategory(selection.questCategory, StoryLines::kHardMode);
  // Drops the maps whose chapter is in the hard-mode list, so that playable hard chapters do not
  // count as the newest one. If chapters 1 and 2 are normal and 101 is hard, only the maps of 1
  // and 2 remain.
  const std::vector<int> normalMaps = Where(Quests().GetPlayableMapIdList(selection.questCategory), [&](int mapId) {
    const auto map = ValueOr(Tree().mapDataMap, mapId);
    return map && !FindWhere(hardChapters, [&](const auto& entry) { return entry.first == map->chapterId; });
  });
  // Takes the last entry of the filtered list as the newest map. With no entries newest is null,
  // and newestSeen is then false.
  const auto newest = normalMaps.empty() ? nullptr : ValueOr(Tree().mapDataMap, normalMaps.back());
  const bool newestSeen = newest && Quests().IsFirstAccessEventByChapterId(newest->chapterId);
  return ChapterChangeRules::NextChapterId(Tree(), normalMaps, endedChapterId, selection.chapterId, newestSeen);
}

Task<Ref<Node>> ChapterChangeEffects::ChapterAdd(Category category, std::optional<int> index, Ref<Node> holder) {
  const MainStoryRules::ChapterAddFiles files = MainStoryRules::ChapterAddFilesOf(category);
  // No index, or one outside the line's file list, means that there is no extra animation: nothing
  // is loaded and the caller gets null.
  if (!index || !HasIndex(files, *index)) co_return nullptr;
  const std::string path = files[*index];
  co_await AssetManager::Load(path, AssetManager::OWNER::QuestSelector);
  const Ref<Node> added = AssetManager::InstantiateAssetData(path, holder);
  if (!added) co_return nullptr;
  // Sets the local position and scale explicitly, so the piece sits at its holder's origin at full
  // size. The caller owns the result and destroys it when the presentation ends.
  added->SetLocalPosition({0, 0, 0});
  added->SetLocalScale({1, 1, 1});
  if (const auto ae = holder->GetInChildren<CguiAECtrl>(Search::kAll)) ae->PlayAnimation(AmimeType::START);
  co_return added;
}

Routine ChapterChangeEffects::ModeEnd() {
  gui_.baseObj->SetActive(true);
  gui_.modeEnd.baseObj->SetActive(true);
  // The selection is passed by value, so the sequence works on its own copy while it waits.
  Play(modeEndSequenceCtrl, ModeEndSequenceCtrl(*state_.selectData));
  co_await Until([this] { return !modeEndSequenceCtrl; });
  gui_.modeEnd.baseObj->SetActive(false);
  // Comes after the wait, so the scene is left only once the player has dismissed the mode end.
  // The root view stays on, and the calling sequence hides it.
  ChangeSceneModeEnd();
}

Routine ChapterChangeEffects::MainChapterChangeEffect() {
  const auto mask = MaskPanels();
  QuestUtil::SelectData& selection = *state_.selectData;
  const GuiChapterChange::ChapterEndMain& endMain = gui_.endMain;
  // Stays 0 when no chapter has just been completed, and goes to NextChapter in that form.
  int endedChapterId = 0;
  // The line whose hard mode the clear has opened, if it has.
  std::optional<Category> openedHardLine;
  // The shared pointer keeps the battle data alive across all the waits below, even after
  // ClearAfterBattle has let go of it.
  if (const auto args = AfterBattle()) {
    const auto pack = Quests().GetQuestOnePackData(args->playQuestId);
    // The chapter end needs both a first clear and the all-clear event, while the rewards further
    // down need the first clear alone.
    if (args->isFirstClear && args->isMapAllClearEvent) {
      gui_.baseObj->SetActive(true);
      endMain.baseObj->SetActive(true);
      endMain.Num_Chapter->SetText(pack ? NumberText(pack->questChapter->chapterNumber()) : "");
      endMain.Txt_ChapterName->SetText(pack ? pack->questChapter->chapterTitle : "");
      if (pack) endedChapterId = pack->questChapter->chapterId;
      const bool mabrin = pack && StoryLines::IsMainStoryPart1_5(pack->questChapter->category);
      SoundManager::Play(mabrin ? "prd_se_selector_chapter_end_mabrin" : "prd_se_selector_chapter_end");
      SwapClip(*endMain.AEImage_ChapterEnd, mabrin ? "MABRINN" : "MAIN");
      co_await endMain.AEImage_ChapterEnd->Play(AmimeType::START);
      endMain.AEImage_ChapterEnd->PlayAnimation(AmimeType::LOOP);
      co_await WaitForTouch(endMain.baseObj);
      co_await endMain.AEImage_ChapterEnd->Play(AmimeType::END);
    }
    if (args->isFirstClear) {
      Quests().RequestActionUpdateLastPlayQuestByMap(selection.mapId);
      co_await ItemWindow(args);
      co_await ModeReleaseNotices(args->playQuestId);
      // pack needs no test here: HardModeNotice returns true only after finding the pack of this
      // same quest.
      if (co_await HardModeNotice(args->playQuestId)) openedHardLine = pack->questChapter->category;
      co_await FirstClearFollowUp(args->playQuestId);
    }
    ClearAfterBattle();
  }

  nextChapterId = NextChapter(endedChapterId);
  // A copy with only the chapter changed, so IsHardMode can be asked about the next chapter while
  // the real selection stays where it is.
  QuestUtil::SelectData next = selection;
  next.chapterId = nextChapterId;
  const auto nextChapter = ChapterOf(nextChapterId);
  const Opening opening =
      ChapterChangeRules::OpeningOf({.currentIsHard = QuestUtil::IsHardMode(selection),
                                     .nextIsHard = QuestUtil::IsHardMode(next),
                                     .nextSeen = Quests().IsFirstAccessEventByChapterId(nextChapterId),
                                     .nextExists = nextChapter != nullptr,
                                     .nextHasPlayableMap = !Quests().GetPlayableMapIdList(nextChapterId).empty()});
  if (opening == Opening::ChapterStart) {
    co_await MainChapterStart(nextChapterId, nextChapter);
  } else if (opening == Opening::ModeEnd) {
    co_await ModeEnd();
  }

  // Done after the chapter start or mode end. The lock text takes a pointer, which is null when
  // the line has no release data.
  if (openedHardLine) {
    const auto release = Difficulty::GetQuestOnePackDataForReleaseIdStoryHardMode(*openedHardLine);
    panels_.ReleasePointSelectDifficulty(Difficulty::HardModeLockText(release ? &*release : nullptr));
  }
  // The end view has stayed on since the end of the chapter was shown, so all the views are turned
  // off here, whichever branches ran.
  gui_.endMain.baseObj->SetActive(false);
  gui_.start.baseObj->SetActive(false);
  gui_.baseObj->SetActive(false);
}

// Reads nextChapter without a test, so it may be called only for a chapter that exists. The caller
// passes nextExists to OpeningOf and comes here only on ChapterStart.
Routine ChapterChangeEffects::MainChapterStart(int nextChapterId, Shared<QuestStaticChapter> nextChapter) {
  QuestUtil::SelectData& selection = *state_.selectData;
  const GuiChapterChange::ChapterStart& start = gui_.start;
  start.Num_Chapter->SetText(NumberText(nextChapterId));
  start.Window_Txt_ChapterName->SetText(NumberText(nextChapterId));
  start.Txt_ChapterName->SetText(nextChapter->chapterTitle);
  start.Window_Num_Chapter->SetText(nextChapter->chapterTitle);
  gui_.baseObj->SetActive(true);
  start.baseObj->SetActive(true);
  const int length = Count(MainStoryRules::ChapterAddFilesOf(selection.questCategory));
  const Ref<Node> added = co_await ChapterAdd(
      selection.questCategory, ChapterChangeRules::ChapterAddIndex(selection.questCategory, nextChapterId, length),
      start.Null_AEImage_ChapterAdd);
  // The selection moves before the panel is requested, so the point panel is asked for with the
  // new chapter already in place.
  selection.chapterId = nextChapterId;
  state_.RequestNextSequence(panels_.RootOf(quest_hub::HubPanelId::kMainStoryPointSelect));
  const std::vector<int> maps = Quests().GetPlayableMapIdList(nextChapterId);
  if (!maps.empty()) Quests().RequestActionUpdateLastPlayQuestByMap(maps.front());
  const bool mabrin = StoryLines::IsMainStoryPart1_5(selection.questCategory);
  SoundManager::Play(mabrin ? "prd_se_selector_chapter_start_mabrin" : "prd_se_selector_chapter_start");
  SwapClip(*start.AEImage_ChapterStart, mabrin ? "MABRINN" : "MAIN");
  CguiAECtrl& bg = *start.Bg;
  // The background goes from START to LOOP through its own callback, so it needs no wait here; the
  // routine follows the title animation instead.
  bg.PlayAnimation(AmimeType::START, {&bg, [&bg] { bg.PlayAnimation(AmimeType::LOOP); }});
  co_await start.AEImage_ChapterStart->Play(AmimeType::START);
  start.AEImage_ChapterStart->PlayAnimation(AmimeType::LOOP);
  co_await WaitForTouch(start.baseObj);
  start.Bg->PlayAnimation(AmimeType::END);
  start.AEImage_ChapterStart->PlayAnimation(AmimeType::END);
  // Both END animations were started together, so the wait lasts until the longer one is over.
  // Only then is the added piece destroyed.
  co_await Until([&start] { return !Plays(start.Bg) && !Plays(start.AEImage_ChapterStart); });
  if (added) added->Destroy();
  // Recorded last, so a start that is stopped partway is not reported as finished.
  Quests().RequestActionUpdateFinishChapterEvent(nextChapterId);
}

Routine ChapterChangeEffects::SideStoryChapterChangeEffect() {
  const auto mask = MaskPanels();
  QuestUtil::SelectData& selection = *state_.selectData;
  const GuiChapterChange::ChapterEndSub& endSub = gui_.endSub;
  int endedChapterId = 0;
  if (const auto args = AfterBattle()) {
    if (args->isFirstClear && args->isMapAllClearEvent) {
      const auto pack = Quests().GetQuestOnePackData(args->playQuestId);
      gui_.baseObj->SetActive(true);
      endSub.baseObj->SetActive(true);
      if (pack) {
        endSub.Num_Chapter->SetText(pack->questChapter->chapterName);
        endSub.Txt_ChapterName->SetText(pack->questChapter->chapterTitle);
        endedChapterId = pack->questChapter->chapterId;
      }
      SoundManager::Play("prd_se_selector_chapter_end");
      // One view serves both the end and the start of a side story chapter, and the clip chosen
      // here or in the start branch decides which is shown.
      SwapClip(*endSub.AEImage_ChapterEnd, "END");
      co_await endSub.AEImage_ChapterEnd->Play(AmimeType::START);
      endSub.AEImage_ChapterEnd->PlayAnimation(AmimeType::LOOP);
      co_await WaitForTouch(endSub.baseObj);
      co_await endSub.AEImage_ChapterEnd->Play(AmimeType::END);
      // Unlike the main story, the end view is hidden before the item window opens; the start
      // branch turns it on again if it is needed.
      endSub.baseObj->SetActive(false);
      gui_.baseObj->SetActive(false);
    }
    if (args->isFirstClear) {
      Quests().RequestActionUpdateLastPlayQuestByMap(selection.mapId);
      co_await ItemWindow(args);
      co_await FirstClearFollowUp(args->playQuestId);
    }
    ClearAfterBattle();
  }

  nextChapterId = NextChapter(endedChapterId);
  const auto nextChapter = ChapterOf(nextChapterId);
  const std::vector<int> nextMaps = Quests().GetPlayableMapIdList(nextChapterId);
  // The two hard-mode fields are left at their defaults, as the side story path does not ask about
  // difficulty.
  const Opening opening =
      ChapterChangeRules::OpeningOf({.nextSeen = Quests().IsFirstAccessEventByChapterId(nextChapterId),
                                     .nextExists = nextChapter != nullptr,
                                     .nextHasPlayableMap = !nextMaps.empty()});
  if (opening == Opening::ChapterStart) {
    gui_.baseObj->SetActive(true);
    endSub.baseObj->SetActive(true);
    SoundManager::Play("prd_se_selector_chapter_side_story_start");
    SwapClip(*endSub.AEImage_ChapterEnd, "START");
    endSub.Num_Chapter->SetText(nextChapter->chapterName);
    endSub.Txt_ChapterName->SetText(nextChapter->chapterTitle);
    selection.chapterId = nextChapterId;
    // front() needs a non-empty list, which is why nextHasPlayableMap is passed to OpeningOf
    // above. The map is set along with the chapter, since the requested panel shows the maps of
    // one chapter.
    selection.mapId = nextMaps.front();
    state_.RequestNextSequence(panels_.RootOf(quest_hub::HubPanelId::kSideStoryMapSelect));
    Quests().RequestActionUpdateLastPlayQuestByMap(selection.mapId);
    // START runs straight into END with no touch in between, so this opening finishes by itself.
    co_await endSub.AEImage_ChapterEnd->Play(AmimeType::START);
    co_await endSub.AEImage_ChapterEnd->Play(AmimeType::END);
    Quests().RequestActionUpdateFinishChapterEvent(nextChapterId);
  } else if (opening == Opening::ModeEnd) {
    co_await ModeEnd();
  }
  endSub.baseObj->SetActive(false);
  gui_.baseObj->SetActive(false);
}

Routine ChapterChangeEffects::CharaStoryEffect() {
  const auto mask = MaskPanels();
  if (const auto args = AfterBattle()) {
    if (args->isFirstClear) {
      co_await ItemWindow(args);
      co_await FirstClearFollowUp(args->playQuestId);
    }
    // Checked apart from the first clear, so a repeated clear that releases it still gets the
    // notice.
    if (args->isReleaseMaxArts) {
      co_await Notice("確認", "沛卡奇蹟＋已解放！");
      co_await Until([this] { return state_.touchScreenAuth; });
    }
    ClearAfterBattle();
  }
  // Character stories do not move on to another chapter, so the current one is stored.
  nextChapterId = state_.selectData->chapterId;
}

Routine ChapterChangeEffects::EventLargeScaleEffect() {
  const auto args = AfterBattle();
  // Without battle data there is nothing to show. This sequence takes no touch mask and leaves
  // nextChapterId as it was.
  if (!args) co_return;
  if (args->isFirstClear) {
    Quests().RequestActionUpdateLastPlayQuestByMap(state_.selectData->mapId);
    co_await ItemWindow(args);
    co_await FirstClearFollowUp(args->playQuestId);
  }
  ClearAfterBattle();
}

Routine ChapterChangeEffects::ChapterChangeEffect(Shared<QuestStaticChapter> chapterData, Category windowCategory) {
  const Category category = chapterData->category;
  const StoryLines::ChapterMode mode =
      Difficulty::IsNormalMode(difficulty_.selectDifficultCount) ? StoryLines::kNormalMode : StoryLines::kHardMode;
  const StoryLines::ChapterList chapters = StoryLines::GetChapterDataByCategory(category, mode);
  const int found = IndexWhere(chapters, [&](const auto& entry) { return entry.first == chapterData->chapterId; });
  // A chapter that is not in the list of the current mode falls back to position 0. In a list of
  // 11, 12 and 13, chapter 13 gives position 2.
  const int position = std::max(found, 0);

  const auto mask = MaskPanels();
  const GuiChapterChange::ChapterChange& change = gui_.change;
  gui_.baseObj->SetActive(true);
  change.baseObj->SetActive(true);
  if (!chapters.empty()) {
    change.Num_Chapter->SetText(NumberText(chapters[position].first));
    change.Txt_Chapter->SetText(chapters[position].second->chapterTitle);
  }
  SoundManager::Play("prd_se_selector_chapter_change");
  const bool mainLine = StoryLines::IsMainStory(category);
  const Ref<Node> added = co_await ChapterAdd(
      category,
      mainLine ? ChapterChangeRules::ChapterChangeAddIndex(position, Count(MainStoryRules::ChapterAddFilesOf(category)))
               : std::optional<int>(0),
      change.Null_AEImage_ChapterAdd);
  change.Null_AEImage_ChapterAdd->SetActive(true);
  change.AEImage_ChapterStart->GetNode().SetActive(true);
  change.AEImage_ChapterStart->PlayAnimation(AmimeType::START);
  change.Bg->PlayAnimation(AmimeType::START);
  PrjUtil::RemoveTouchEventTrigger(*change.baseObj);

  // Written after the asset has loaded and before the map or panel is touched, so both requests
  // below are made with the picked chapter already selected.
  state_.selectData->chapterId = chapterData->chapterId;
  state_.selectData->questCategory = category;
  if (category != windowCategory) {
    panels_.InitMainStory();
    map_.StartMapInstantiation(std::string(StoryLines::GetMainStoryMapPath(category)));
    // The panel is requested only after the other line's map has been built. A chapter of the same
    // line skips this block and keeps the present map.
    co_await Until([this] { return !map_.IsInstantiating(); });
  }
  state_.RequestNextSequence(panels_.RootOf(quest_hub::HubPanelId::kMainStoryPointSelect));
  // No LOOP is started in this presentation, so it closes when both START animations are over,
  // without a touch.
  co_await Until([&change] { return !Plays(change.Bg) && !Plays(change.AEImage_ChapterStart); });
  change.baseObj->SetActive(false);
  gui_.baseObj->SetActive(false);
  if (added) added->Destroy();
}

Routine ChapterChangeEffects::ModeEndSequenceCtrl(QuestUtil::SelectData selectData) {
  const GuiChapterChange::ModeEnd& modeEnd = gui_.modeEnd;
  // Uses its own flag instead of touchScreenAuth, so OnTouchMask cannot end this wait.
  touch = false;
  modeEnd.SetActiveEnd(true);
  const auto chapter = ChapterOf(selectData.chapterId);
  const ChapterChangeRules::ModeEndLook look = ChapterChangeRules::ModeEndLookOf(selectData.questCategory);
  // An unknown chapter leaves endType empty, and ModeEndPicture receives it in that form.
  const std::optional<QuestStaticChapter::ChapterEndType> endType =
      chapter ? std::optional(chapter->EndType) : std::nullopt;
  if (look.mainText) {
    modeEnd.SetTextModeMain(look.title);
    if (look.spriteIndex) modeEnd.Mode_Main->Replace(*look.spriteIndex);
  } else {
    modeEnd.SetTextModeBrisa(look.title);
  }
  if (endType == look.endType) modeEnd.SetActiveEnd(false);
  (look.mainText ? modeEnd.Image_Mode_Main : modeEnd.Image_Mode_Brisa)
      ->SetRawImage(ChapterChangeRules::ModeEndPicture(look, endType));

  SoundManager::Play("prd_se_selector_up_to_here");
  co_await modeEnd.AEImage_ModeEnd->Play(AmimeType::START);
  modeEnd.AEImage_ModeEnd->PlayAnimation(AmimeType::LOOP);
  // Added only after the START animation, so touches during it are ignored and the player sees the
  // whole entrance.
  PrjUtil::AddTouchEventTrigger(*modeEnd.baseObj, {this, [this](Node& /*touched*/) { touch = true; }});
  const Ref<Node> area = modeEnd.baseObj;
  const ScopeGuard untouchable([area] {
    if (area) PrjUtil::RemoveTouchEventTrigger(*area);
  });
  co_await Until([this] { return touch; });
  co_await modeEnd.AEImage_ModeEnd->Play(AmimeType::END);
}

void ChapterChangeEffects::ChangeSceneModeEnd() {
  const QuestUtil::SelectData& selection = *state_.selectData;
  const auto chapter = ChapterOf(selection.chapterId);
  // Whether to leave depends on both the line and the chapter's end type. Otherwise no scene is
  // requested and the hub stays open.
  if (ChapterChangeRules::LeavesForHomeAfterModeEnd(selection.questCategory,
                                                    chapter ? std::optional(chapter->EndType) : std::nullopt)) {
    state_.RequestNextScene(SceneName::SceneHome);
  }
}
