/*
 * Drives the window in which the player picks a chapter, steps between story lines and switches
 * normal and hard mode. The line is held as category and as an index into SwitchCategoryCtrlList,
 * and the mode is derived from a click counter; the chosen chapter is remembered per mode. Init
 * comes first, then Setup, which refreshes the marks, arrows and lock and starts Anim to rebuild
 * the rows. The arrows and the mode button change the index or the counter and run Setup again.
 * Rows and chapters are matched by position, with the highest key first.
 */
#include "quest/top/quest_chapter_change_window_ctrl.h"

#include <algorithm>

#include "core/prj_util.h"
#include "core/scene/scene_manager.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_util.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "engine/ui/canvas_group.h"
#include "quest/chapters/difficulty.h"
#include "quest/chapters/story_lines.h"
#include "quest/top/quest_top_rules.h"
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"
#include "ui/shell/canvas_manager.h"

namespace ChapterChangeRules {

// Highest key first, so row 0 is the latest entry and front() is the default choice.
QuestChapterChangeWindowCtrl::ChapterList Sorted(QuestChapterChangeWindowCtrl::ChapterList chapters) {
  StableSort(chapters, [](const auto& a, const auto& b) { return b.first < a.first; });
  return chapters;
}

// The marks count up from the lowest key while the rows count down from the highest, so the index
// is mirrored: with ten chapters row 0 takes mark 9 and row 9 takes mark 0. With twelve chapters
// and ten marks, row 0 would need mark 11 and gets -1.
int MarkOf(int pairCount, int row, int markCount) {
  const int mark = pairCount - 1 - row;
  return mark >= 0 && mark < markCount ? mark : -1;
}

bool RowShown(int dataIndex, int pairCount) {
  return dataIndex >= 0 && dataIndex < QuestChapterChangeWindowCtrl::kShownRows && dataIndex < pairCount;
}

// A chapter that was not found has position -1 and falls to row 0. The inner max keeps the upper
// bound from dropping below the lower one when there are no rows, so the result can be 0 for an
// empty list and callers must check it.
int CurrentRow(int position, int rowCount) { return std::clamp(position, 0, std::max(rowCount - 1, 0)); }

Completion CompletionOf(const QuestStaticChapter& chapter, const QuestDynamicData& progress) {
  Completion completion{.maps = Count(chapter.mapDataList)};
  for (const auto& map : chapter.mapDataList) {
    const auto group = FirstWhere(map->questGroupList, [&](const auto& g) { return g->mapId == map->mapId; });
    // A map without a group of its own has nothing left to complete.
    if (!group) continue;
    const int completed = Count(Where(group->questOneList, [&](const auto& quest) {
      // A quest without a record counts as not completed.
      const auto record = progress.Find(quest->questId);
      return record && record->status() == QuestOneStatus::COMPLETE;
    }));
    // A map counts once all quests of its group are complete: five of five adds one, four of five
    // adds nothing. A group with no quests passes as 0 >= 0.
    if (completed >= Count(group->questOneList)) ++completion.complete;
  }
  return completion;
}

int LineSprite(Category category) {
  if (category == Category::STORY2) return 3;
  if (category == Category::MABRIN) return 2;
  return 1;
}

bool ArrowShown(bool left, int index, int size, bool candidateHasContent, bool mabrinAnnounced) {
  // With three lines, index 0 has no left arrow and index 2 no right one. Setup passes the current
  // line itself as the neighbour at an end, so this test is what hides the arrow there.
  const bool inside = left ? index > 0 : index < size - 1;
  return candidateHasContent && mabrinAnnounced && inside;
}

int SteppedIndex(int index, bool left, int size) {
  // Guards the modulo below against division by zero.
  if (size <= 0) return 0;
  // Adding size first keeps a step left from 0 positive: (0 - 1 + 3) % 3 = 2. A step right from 2
  // gives 6 % 3... that is (2 + 1 + 3) % 3 = 0. The last line corrects an index that started out
  // below the range.
  const int stepped = (index + (left ? -1 : 1) + size) % size;
  return stepped < 0 ? stepped + size : stepped;
}

}  // namespace ChapterChangeRules

namespace {

// Marks reads ten entries from its first number, so with these eleven that number can be 0 or 1.
const char* const kCheckMarkNumbers[] = {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10"};

}  // namespace

std::vector<Ref<CguiAECtrl>> QuestChapterChangeWindowCtrl::GUI::Marks(std::string_view prefix, int first,
                                                                      bool required) const {
  std::vector<Ref<CguiAECtrl>> marks;
  for (int number = first; number < first + 10; ++number) {
    const std::string path = std::string(prefix) + kCheckMarkNumbers[number];
    const Ref<CguiAECtrl> mark = required ? Bind<CguiAECtrl>(path) : BindOptional<CguiAECtrl>(path);
    // Absent optional marks are skipped, not stored as null, so a gap moves the later marks down
    // by one index.
    if (!mark) continue;
    mark->GetNode().SetActive(false);
    marks.push_back(mark);
  }
  return marks;
}

Node& QuestChapterChangeWindowCtrl::CreateWindowObject() {
  Node& root = Resources::Instantiate(kQuestChapterChangeWindowTemplate);
  SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::SYSTEM, root, true);
  return root;
}

// Starts from scratch: the new GUI has an empty row list, and the remembered chapters, line and
// mode are reset. The callback is kept because Setup hands it to the window again on every change
// of line or mode.
void QuestChapterChangeWindowCtrl::Init(Node& mainObj, CguiOpenWindowCtrl::Callback cb) {
  currentChapterMap.clear();
  pushedCB = std::move(cb);
  SwitchCategoryCtrlIndex = 0;
  selectDifficultCount = 0;
  guiData.emplace(mainObj);
  guiData->Mark_Hard->GetNode().SetActive(false);
  auto& scroll = *guiData->ScrollView;
  scroll.InitForce();
  // Added before the list is set up, so rows started by Setup are recorded and filled.
  scroll.onStartItem.Add(this, &QuestChapterChangeWindowCtrl::OnStartWindowItem);
  scroll.onUpdateItem.Add(this, &QuestChapterChangeWindowCtrl::OnUpdateWindowItem);
  scroll.Setup(10, 0);
  guiData->Btn_Sel_Difficult->AddOnClickListener(Callback<>{this, &QuestChapterChangeWindowCtrl::OnClickDifficult});
  guiData->Btn_Yaji_Left->AddOnClickListener(
      CguiButtonCtrl::OnClick{this, &QuestChapterChangeWindowCtrl::OnClickButtonLR});
  guiData->Btn_Yaji_Right->AddOnClickListener(
      CguiButtonCtrl::OnClick{this, &QuestChapterChangeWindowCtrl::OnClickButtonLR});
  // The order is the order in which the arrows step through the lines.
  SwitchCategoryCtrlList = {Category::STORY, Category::MABRIN, Category::STORY2};
}

void QuestChapterChangeWindowCtrl::OnStartWindowItem(int /*index*/, Node& go) {
  // Rows are appended in the order they start, and the rest of the class takes the entry at
  // position n as the row of the nth chapter.
  guiData->chapterChangeList.push_back(CreateChapterChange(go));
}

QuestChapterChangeWindowCtrl::ChapterChange QuestChapterChangeWindowCtrl::CreateChapterChange(Node& go) {
  ChapterChange row(go);
  row.Current->SetActive(false);
  row.Base_Hard->SetActive(false);
  // All rows share one handler, which tells them apart by the button's address.
  row.Quest_ListBar_ChapterChange->AddOnClickListener(
      CguiButtonCtrl::OnClick{this, &QuestChapterChangeWindowCtrl::OnClickChapterChangeButton});
  return row;
}

bool QuestChapterChangeWindowCtrl::IsNormalMode() const { return Difficulty::IsNormalMode(selectDifficultCount); }

QuestChapterChangeWindowCtrl::MainStoryDifficulty QuestChapterChangeWindowCtrl::GetMainStoryDifficulty() const {
  return IsNormalMode() ? MainStoryDifficulty::Normal : MainStoryDifficulty::Hard;
}

void QuestChapterChangeWindowCtrl::UpdateCurrentChapterData(const Shared<QuestStaticChapter>& chapterData) {
  // The key is the mode at the time of the call, so selectDifficultCount must be set before this
  // runs. Each mode keeps its own choice.
  currentChapterMap[GetMainStoryDifficulty()] = chapterData;
}

QuestChapterChangeWindowCtrl::ChapterList QuestChapterChangeWindowCtrl::SortedChapterList() const {
  return ChapterChangeRules::Sorted(
      StoryLines::GetChapterDataByCategory(category, IsNormalMode() ? StoryLines::kNormalMode : StoryLines::kHardMode));
}

Shared<QuestStaticChapter> QuestChapterChangeWindowCtrl::GetCurrentChapterData() const {
  const auto held = currentChapterMap.find(GetMainStoryDifficulty());
  // A null entry, left by an id that the chapter map lacks, counts as no choice and falls through
  // to the first chapter of the sorted list.
  if (held != currentChapterMap.end() && held->second) return held->second;
  const ChapterList chapters = SortedChapterList();
  return chapters.empty() ? nullptr : chapters.front().second;
}

int QuestChapterChangeWindowCtrl::GetChapterId() const {
  DataManagerQuest& quests = DataManager::DmQuest();
  // Read from the index and not from category, because OnClickButtonLR moves the index first and
  // category follows only in Setup.
  const Category line = HasIndex(SwitchCategoryCtrlList, SwitchCategoryCtrlIndex)
                            ? SwitchCategoryCtrlList.at(SwitchCategoryCtrlIndex)
                            : Category::STORY;
  const std::vector<int> maps = quests.GetPlayableMapIdList(line);
  if (maps.empty()) return 0;
  // The chapter is the one that holds the line's lowest playable map id; the empty check above is
  // needed because min has no result for an empty range.
  const auto map = ValueOr(quests.QuestStaticData->mapDataMap, std::ranges::min(maps));
  const auto chapter = map ? ValueOr(quests.QuestStaticData->chapterDataMap, map->chapterId) : nullptr;
  if (!chapter) return 0;
  // The map leads to the normal chapter, which carries the id of its hard counterpart.
  return IsNormalMode() ? chapter->chapterId : chapter->hardChapterId;
}

// The reference points into guiData, so it must not be kept across another Init.
const std::vector<Ref<CguiAECtrl>>& QuestChapterChangeWindowCtrl::GetAECheckMark() const {
  if (category == Category::MABRIN) return guiData->AEImage_CheckMarkMabrin;
  if (category == Category::STORY2) return guiData->AEImage_CheckMark2;
  return guiData->AEImage_CheckMark;
}

void QuestChapterChangeWindowCtrl::SetInactive() {
  for (const ChapterChange& row : guiData->chapterChangeList) row.Current->SetActive(false);
  // The marks of all three lines are cleared, since the one still lit may belong to the line shown
  // before.
  for (const auto* marks :
       {&guiData->AEImage_CheckMark, &guiData->AEImage_CheckMarkMabrin, &guiData->AEImage_CheckMark2}) {
    for (const Ref<CguiAECtrl>& mark : *marks) mark->GetNode().SetActive(false);
  }
}

// Brings the mode nodes, the current row and its check mark in step with category and mode, so
// both must be set before the call. Everything is cleared first, then one row and at most one mark
// are lit.
void QuestChapterChangeWindowCtrl::SwitchDifficultButton() {
  if (guiData->Mode_Normal) guiData->Mode_Normal->SetActive(IsNormalMode());
  if (guiData->Mode_Hard) guiData->Mode_Hard->SetActive(!IsNormalMode());
  SetInactive();
  const ChapterList chapters = SortedChapterList();
  const Shared<QuestStaticChapter> current = GetCurrentChapterData();
  // Chapters are compared as shared pointers, by identity and not by id.
  const int position = IndexWhere(chapters, [&](const auto& pair) { return pair.second == current; });
  const int row = ChapterChangeRules::CurrentRow(position, Count(guiData->chapterChangeList));
  if (HasIndex(guiData->chapterChangeList, row)) guiData->chapterChangeList.at(row).Current->SetActive(true);
  const auto& marks = GetAECheckMark();
  // With ten chapters and the third one current, row 2 lights mark 7.
  const int mark = ChapterChangeRules::MarkOf(Count(chapters), row, Count(marks));
  if (mark >= 0) {
    marks.at(mark)->GetNode().SetActive(true);
    marks.at(mark)->PlayAnimation(CguiAECtrl::AmimeType::START);
  }
}

bool QuestChapterChangeWindowCtrl::LineHasContent(Category line) const {
  DataManagerQuest& quests = DataManager::DmQuest();
  if (IsNormalMode()) return !quests.GetPlayableMapIdList(line).empty();
  const Shared<QuestOnePackData> release = Difficulty::GetQuestOnePackDataForReleaseIdStoryHardMode(line);
  if (!release) return !quests.GetPlayableMapIdList(0).empty();
  // In hard mode the line is judged by the hard counterpart of the chapter that holds its release
  // quest.
  return !quests.GetPlayableMapIdList(release->questChapter->hardChapterId).empty();
}

// Shows one line in one mode with the given chapter chosen. It also runs while the window is
// already up, for each change made with the arrows or the mode button.
void QuestChapterChangeWindowCtrl::Setup(Category _category, int count, int chapterId) {
  category = _category;
  selectDifficultCount = count;
  // Needs the new count from the line above, or the chapter would be stored under the old mode.
  UpdateCurrentChapterData(ValueOr(DataManager::DmQuest().QuestStaticData->chapterDataMap, chapterId));
  SwitchDifficultButton();
  const int index = IndexOf(SwitchCategoryCtrlList, category);
  // A category outside the list gives -1 and is treated as the first line for the arrows.
  SwitchCategoryCtrlIndex = std::max(index, 0);
  const int sprite = ChapterChangeRules::LineSprite(category);
  guiData->Mark_StorySelect->Replace(sprite);
  guiData->Fint_StorySelect->Replace(sprite);

  const int size = Count(SwitchCategoryCtrlList);
  const bool announced = QuestUtil::IsUnLockInformationMabrinQuest(TimeManager::Now());
  // The neighbours are clamped to the list, so at() stays in range at both ends.
  const Category leftLine = SwitchCategoryCtrlList.at(std::max(SwitchCategoryCtrlIndex - 1, 0));
  const Category rightLine = SwitchCategoryCtrlList.at(std::min(SwitchCategoryCtrlIndex + 1, size - 1));
  guiData->Btn_Yaji_Left->GetNode().SetActive(
      ChapterChangeRules::ArrowShown(true, SwitchCategoryCtrlIndex, size, LineHasContent(leftLine), announced));
  guiData->Btn_Yaji_Right->GetNode().SetActive(
      ChapterChangeRules::ArrowShown(false, SwitchCategoryCtrlIndex, size, LineHasContent(rightLine), announced));

  guiData->owCtrl->Setup(PrjUtil::MakeMessage("章節變更"), "", CguiOpenWindowCtrl::PresetType::CANCEL_OK, true,
                         pushedCB);
  guiData->owCtrl->Open();
  // The window's own routine: it ends once the window has opened, or with the window.
  guiData->owCtrl->StartRoutine(Anim());
  SetupDifficultLock();
}

void QuestChapterChangeWindowCtrl::SetupDifficultLock() {
  const Shared<QuestOnePackData> release = Difficulty::GetQuestOnePackDataForReleaseIdStoryHardMode(category);
  // The callback below may run after category has changed, so it captures this copy and keeps
  // asking about the line it was made for.
  const Category line = category;
  // The lock follows the release quest's clear. Asking whether that quest's own chapter were a hard one, as the
  // condition once did, never holds, and would keep hard mode shut for good.
  guiData->markLock->Setup(
      {.releaseFlag = Difficulty::IsHardModeReleased(line),
       .tagetObject = guiData->Btn_Sel_Difficult->GetNode(),
       .text = Difficulty::HardModeLockText(release.Get()),
       .updateUserFlagDataCallback = {this, [] {}},
       .updateConditionCallback = {this, [line] { return Difficulty::IsHardModeReleased(line); }}});
}

void QuestChapterChangeWindowCtrl::OnUpdateWindowItem(int index, Node& go) {
  // The list is built anew for the current line and mode, so a reused row shows what is selected
  // now.
  const ChapterList chapters = SortedChapterList();
  const QuestDynamicData& progress = *DataManager::DmQuest().QuestDynamicData;
  for (int d = 0; d < SCROLL_ITEM_NUN_H; ++d) {
    const int i = index * SCROLL_ITEM_NUN_H + d;
    if (!ChapterChangeRules::RowShown(i, Count(chapters)) || !HasIndex(guiData->chapterChangeList, i)) {
      go.SetActive(false);
      continue;
    }
    ChapterChange& row = guiData->chapterChangeList.at(i);
    row.baseObj->SetActive(true);
    const Shared<QuestStaticChapter>& chapter = chapters.at(i).second;
    if (!chapter) continue;
    row.Num_Chapter->SetText(chapter->chapterName);
    row.Txt_Chapter->SetText(chapter->chapterTitle);
    row.Base_Hard->SetActive(!IsNormalMode());
    const ChapterChangeRules::Completion completion = ChapterChangeRules::CompletionOf(*chapter, progress);
    row.Num_Complete->SetText(PrjUtil::MakeMessage(fmt::format("{}/{}", completion.complete, completion.maps)));
    row.Mark_Complete_Fnt->SetActive(completion.all());
    const auto* group = row.anim->GetNode().Peek<ui::CanvasGroup>();
    // A row that is still partly transparent gets its END animation once. The flag stops later
    // updates from starting it over, until Anim clears it.
    if (group && group->alpha < 1 && !row.SimpleAnimationPlayRequestFlag) {
      row.anim->ExPlayAnimation(ExCguiStatus::END);
      row.SimpleAnimationPlayRequestFlag = true;
    }
  }
}

// Moves the highlight and remembers the pick for the current mode; nothing is loaded or closed
// here.
void QuestChapterChangeWindowCtrl::OnClickChapterChangeButton(CguiButtonCtrl& button) {
  SetInactive();
  const ChapterList chapters = SortedChapterList();
  const int row = IndexWhere(guiData->chapterChangeList, [&](const ChapterChange& held) {
    return held.Quest_ListBar_ChapterChange.Get() == &button;
  });
  // The old highlight is already gone at this point, so an unknown button leaves no row lit.
  if (row < 0) return;
  guiData->chapterChangeList.at(row).Current->SetActive(true);
  const auto& marks = GetAECheckMark();
  if (row >= Count(marks)) return;
  const int mark = ChapterChangeRules::MarkOf(Count(chapters), row, Count(marks));
  if (mark >= 0) {
    marks.at(mark)->GetNode().SetActive(true);
    marks.at(mark)->PlayAnimation(CguiAECtrl::AmimeType::START);
  }
  // Chapters and rows share the index, and there may be fewer chapters than rows.
  if (HasIndex(chapters, row)) UpdateCurrentChapterData(chapters.at(row).second);
}

void QuestChapterChangeWindowCtrl::OnClickDifficult() {
  if (!guiData->markLock->IsActive()) {
    // The counter moves before the calls below, because SwitchDifficultButton and GetChapterId
    // both derive the mode from it.
    ++selectDifficultCount;
    SwitchDifficultButton();
    Setup(SwitchCategoryCtrlList.at(SwitchCategoryCtrlIndex), selectDifficultCount, GetChapterId());
    return;
  }
  // While the lock is active a click explains the condition instead, provided the line has a
  // release quest.
  const Shared<QuestOnePackData> release = Difficulty::GetQuestOnePackDataForReleaseIdStoryHardMode(category);
  if (!release) return;
  CanvasManager::HdlCmnReleaseConditionWindowCtrl().Open(PrjUtil::MakeMessage("解放條件"),
                                                         {{Difficulty::HardModeLockText(release.Get()), false}});
}

void QuestChapterChangeWindowCtrl::OnClickButtonLR(CguiButtonCtrl& button) {
  // The two arrows share this handler, and any other button is ignored.
  const bool left = &button == guiData->Btn_Yaji_Left.Get();
  if (!left && &button != guiData->Btn_Yaji_Right.Get()) return;
  // The index is stored before GetChapterId is called, which reads it to find the new line's
  // chapter. A step left from index 1 leads to 0, the STORY line.
  SwitchCategoryCtrlIndex =
      ChapterChangeRules::SteppedIndex(SwitchCategoryCtrlIndex, left, Count(SwitchCategoryCtrlList));
  Setup(SwitchCategoryCtrlList.at(SwitchCategoryCtrlIndex), selectDifficultCount, GetChapterId());
}

void QuestChapterChangeWindowCtrl::ClearSimpleAnimationPlayRequestFlag() {
  for (ChapterChange& row : guiData->chapterChangeList) row.SimpleAnimationPlayRequestFlag = false;
}

// Plays the old rows' START animation, swaps the list's contents, then places the scroll. The mode
// and chapter are read again after the waits, so the routine works with what is selected by then.
Routine QuestChapterChangeWindowCtrl::Anim() {
  ExAnimator& hard = *guiData->Mark_Hard;
  if (hard.GetNode().IsActive()) {
    // The hard mark finishes its END animation first and stays on only if hard mode is still
    // selected.
    co_await hard.PlayToEnd(ExCguiStatus::END);
    hard.GetNode().SetActive(!IsNormalMode());
  }
  for (const ChapterChange& row : guiData->chapterChangeList) {
    if (row.baseObj->IsActive()) row.anim->ExPlayAnimation(ExCguiStatus::START);
  }
  // Gives the animations a frame to begin, so that the wait below does not find them idle and pass
  // at once.
  co_await NextFrame();
  co_await Until([this] { return !AnyRowPlaying(); });
  const ChapterList chapters = SortedChapterList();
  const Shared<QuestStaticChapter> current = GetCurrentChapterData();
  const int position = IndexWhere(chapters, [&](const auto& pair) { return pair.second == current; });
  // Must come before Resize and Refresh, or the row updates would take the END animation as
  // already requested.
  ClearSimpleAnimationPlayRequestFlag();
  guiData->ScrollView->Resize(Count(chapters), 0);
  co_await NextFrame();
  co_await Until([this] { return !AnyRowPlaying(); });
  hard.GetNode().SetActive(!IsNormalMode());
  if (!IsNormalMode()) hard.ExPlayAnimation(ExCguiStatus::START);
  // Closing counts too, so a window that is shut early does not leave the routine waiting for an
  // opening.
  co_await Until([this] { return guiData->owCtrl->FinishedOpen() || guiData->owCtrl->FinishedClose(); });
  // Each position moves the list by half its size, so position 4 moves it by two full sizes.
  guiData->ScrollView->SetAnchoredPosition(-guiData->ScrollView->Size() * static_cast<float>(position) * 0.5F);
  guiData->ScrollView->Refresh();
}

// Inactive rows are left out, so a hidden row's animator cannot hold up the waits in Anim.
bool QuestChapterChangeWindowCtrl::AnyRowPlaying() const {
  return std::ranges::any_of(guiData->chapterChangeList, [](const ChapterChange& row) {
    return row.baseObj->IsActive() && row.anim->ExIsPlaying();
  });
}
