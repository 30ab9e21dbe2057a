/*
 * Runs the quest top screen. A press passes the closure check, the running-animation check and the
 * lock before it opens a panel, and then the selection shared with the hub is preset for the
 * chosen category. The redraw picks the page of the main story strip first, since its photo, lock,
 * marks and balloon follow the page counter, and then sets the other modes' marks and locks.
 * Changes to release flags go through a queue that sends them one by one. It also fills the reward
 * icons of a main story chapter and answers their touches.
 */
#include "quest/top/quest_top_menu.h"

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/home/data_manager_home.h"
#include "data/quest/data_manager_quest.h"
#include "data/user/data_manager_user_info.h"
#include "quest/chapters/difficulty.h"
#include "quest/chapters/story_lines.h"
#include "quest/hub/hub_flow.h"
#include "quest/hub/hub_map.h"
#include "quest/hub/hub_panels.h"
#include "quest/hub/hub_tutorial.h"
#include "quest/hub/quest_hub_state.h"
#include "quest/panels/sel_chara_story_ctrl.h"
#include "quest/showings/chapter_change_effects.h"
#include "quest/top/quest_top_buttons.h"
#include "quest/top/quest_top_rules.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace {

using Category = QuestStaticChapter::Category;
using LockStatus = UserFlagData::ReleaseMode::LockStatus;
using Flag = LockStatus UserFlagData::ReleaseMode::*;

constexpr std::string_view kMabrinIntroduction = "Texture2D/Tutorial_Window/Mabrin/tutorial_Mabrin_01";
constexpr std::string_view kBrisaIntroduction = "Texture2D/Tutorial_Window/Brisasanjournal/tutorial_brisasanjournal_01";

bool PlayableMapsAreNew(Category category) {
  const DataManagerQuest& quests = DataManager::DmQuest();
  return QuestTopRules::SetDispNew(*quests.QuestStaticData, *quests.QuestDynamicData,
                                   quests.GetPlayableMapIdList(category));
}

// Both ask the clock at each call, so the number of pages on the strip can change between two
// redraws.
bool MabrinAnnounced() { return QuestUtil::IsUnLockInformationMabrinQuest(TimeManager::Now()); }
bool Story2Announced() { return QuestUtil::IsUnLockInformationMainStory2(TimeManager::Now()); }

Shared<QuestOnePackData> ReleasePack(Category category) {
  return DataManager::DmQuest().GetQuestOnePackData(QuestUtil::ClearConditionQuestOneId(category));
}

// The callback at the end of START begins LOOP. It holds the animator by reference, so the
// animator has to be alive when START ends.
void PlayStartThenLoop(ExAnimator& anim) {
  anim.ExPlayAnimation(ExCguiStatus::START, {&anim, [&anim] { anim.ExPlayAnimation(ExCguiStatus::LOOP); }});
}

void ShowNewMark(CguiNestPrefab& mark, bool show) {
  mark.InitForce();
  mark.GetNode().SetActive(show);
}

}  // namespace

// The event list and the balloons are built from parts of `gui_`, so the class must declare `gui_`
// before them: members are initialised in the order of their declaration, not of this list.
QuestTopMenu::QuestTopMenu(QuestHubState& state, HubPanels& panels, HubMap& map, ChapterChangeEffects& showings,
                           HubFlow& flow, QuestScheduleWindowCtrl& schedule, Node& gui)
    : state_(state),
      panels_(panels),
      map_(map),
      showings_(showings),
      gui_(gui),
      events_(state, panels, flow, schedule, gui_),
      campaignStory_(gui_.storyQuestParts.CampaignStoryQuest),
      campaignGrow_(gui_.CampaignGrowQuest),
      campaignChara_(gui_.CampaignCharQuest),
      campaignAnother_(gui_.CampaignAnotherStory),
      campaignTraining_(gui_.CampaignTraining),
      campaignEtcetera_(gui_.CampaignEtceteraQuest) {
  gui_.AnotherStory_Mark_New->GetNode().SetActive(false);
}

// Fixed buttons, banners and list rows all report to one handler, which works out the kind of
// press itself. The list's rows get the handler through `onClickRow` instead of a listener added
// here.
void QuestTopMenu::Listen() {
  for (const QuestTopButton& row : QuestTopButtons()) {
    row.button(gui_)->AddOnClickListener(CguiButtonCtrl::OnClick{this, &QuestTopMenu::OnClickButtonQuestTop});
  }
  for (const Ref<CguiButtonCtrl>& button : gui_.eventButton) {
    button->AddOnClickListener(CguiButtonCtrl::OnClick{this, &QuestTopMenu::OnClickButtonQuestTop});
  }
  events_.onClickRow = {this, &QuestTopMenu::OnClickButtonQuestTop};
}

// Without a home check result nothing counts as closed. A button of the table is looked up by its
// schedule name; any other button has no name, so the last argument tells whether it belongs to an
// event.
bool QuestTopMenu::CheckSeal(const CguiButtonCtrl& button) const {
  const Shared<HomeCheckResult> check = DataManager::DmHome().GetHomeCheckResult();
  if (!check) return false;
  if (const QuestTopButton* row = QuestTopButtonOf(gui_, button)) {
    return quest_hub::IsSealedButton(check->sealedData, row->sealName, false);
  }
  return quest_hub::IsSealedButton(check->sealedData, "", events_.IsEventButton(button));
}

// The closure check comes first, so a closed button explains itself even while an animation plays;
// other presses are dropped during one. Past both checks, the old panels and the event entered
// last are cleared before anything opens. The preset at the end runs even when a lock stopped the
// press, then with no change of category and no reuse.
void QuestTopMenu::OnClickButtonQuestTop(CguiButtonCtrl& button) {
  if (CheckSeal(button)) {
    CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowBasic();
    window.Setup("", PrjUtil::MakeMessage("目前無法使用"), CguiOpenWindowCtrl::PresetType::OK, false);
    window.Open();
    return;
  }
  if (state_.IsPlayingAnim) return;
  panels_.DestSelectionPanels();
  events_.currentEnableEventData = nullptr;
  // Read before the press, which may change the category; the preset needs both the old and the
  // new one.
  const Category before = state_.selectData->questCategory;
  bool reuse = false;
  // The main story's row has no lock here, because PressStoryQuest checks it against the current
  // page.
  if (const QuestTopButton* row = QuestTopButtonOf(gui_, button)) {
    // A locked button explains its release quest and opens nothing.
    if (!row->lock || !OpenLockedRelease(*row->lock(gui_), row->line)) reuse = Press(*row, button);
  } else if (events_.IsEventButton(button)) {
    reuse = events_.EnterEvent(button);
  }
  PresetSelection(before, reuse);
}

// Returns whether the preset may reuse the last played quest. Presses that open no panel, such as
// the arrows, the training and the event list, leave the category as it is.
bool QuestTopMenu::Press(const QuestTopButton& row, CguiButtonCtrl& button) {
  QuestUtil::SelectData& select = *state_.selectData;
  switch (row.press) {
    case QuestTopPress::kGrowQuest:
      panels_.Request(quest_hub::HubPanelId::kChapterSelect);
      select.questCategory = row.line;
      return false;
    case QuestTopPress::kEtceteraQuest:
      panels_.EnterEtcetraStory();
      select.questCategory = row.line;
      return true;
    case QuestTopPress::kCharQuest:
      panels_.EnterCharaStory();
      select.questCategory = row.line;
      return false;
    case QuestTopPress::kStoryQuest:
      return PressStoryQuest();
    case QuestTopPress::kStorySelect:
      OnClickStorySelect(button);
      return false;
    case QuestTopPress::kAnotherStory:
      panels_.EnterSideStory();
      showings_.Play(showings_.sideStoryChapterChangeEffect, showings_.SideStoryChapterChangeEffect());
      select.questCategory = row.line;
      ShowBrisaIntroduction();
      return true;
    case QuestTopPress::kTraining:
      state_.RequestNextScene(SceneName::SceneTraining);
      return false;
    case QuestTopPress::kEventAll:
      events_.OnClickButtonEventAll();
      return false;
  }
  return false;
}

// The page counter decides the story line. On a page outside the strip the category stays
// untouched and the map falls back to that of the first story.
bool QuestTopMenu::PressStoryQuest() {
  const auto& story = gui_.storyQuestParts;
  const int page = storyQuestSwitchCount_;
  // Only the pages of the lines that open later have a lock that counts.
  const bool lockCounts = page == QuestTopRules::kPageMabrin || page == QuestTopRules::kPagePart2;
  // Checked before the category is written, so a press on a locked page leaves the selection as it
  // was.
  if (lockCounts && OpenLockedRelease(*story.markLock, QuestTopRules::CategoryOfPage(page))) return false;
  QuestUtil::SelectData& select = *state_.selectData;
  const bool onStrip = page >= QuestTopRules::kPagePart1 && page <= QuestTopRules::kPagePart2;
  if (onStrip) select.questCategory = QuestTopRules::CategoryOfPage(page);
  panels_.EnterMainStory();
  if (state_.IsQuestGuide()) HubTutorial::TakeMaskDown();
  map_.StartMapInstantiation(
      std::string(StoryLines::GetMainStoryMapPath(onStrip ? select.questCategory : Category::STORY)));
  showings_.Play(showings_.mainChapterChangeEffect, showings_.MainChapterChangeEffect());
  return true;
}

// True means that the press is used up. That holds for every active lock, even when the release
// quest's chapter or group is missing and no window can open, so a locked button never goes on to
// its panel.
bool QuestTopMenu::OpenLockedRelease(const MarkLockCtrl& lock, Category category) {
  if (!lock.IsActive()) return false;
  const Shared<QuestOnePackData> release = ReleasePack(category);
  if (release && release->questChapter && release->questGroup) {
    CanvasManager::HdlCmnReleaseConditionWindowCtrl().Open(PrjUtil::MakeMessage("解放條件"),
                                                           {{Difficulty::HardModeLockText(release.Get()), false}});
  }
  return true;
}

// The page shows only while the flag is Locked. Storing Released right after opening it keeps it
// from coming back on later visits.
void QuestTopMenu::ShowBrisaIntroduction() {
  UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
  if (flags.ReleaseModeFlag.BrisaDiaryOpen != LockStatus::Locked) return;
  CanvasManager::HdlCmnFeedPageWindowCtrl().Open(CmnFeedPageWindowCtrl::Type::PAGE_FEED, "",
                                                 {std::string(kBrisaIntroduction)});
  StoreReleaseFlag(&UserFlagData::ReleaseMode::BrisaDiaryOpen, LockStatus::Released);
}

// Gathers what the preset rule needs and writes its result into the selection that the hub shares.
// `before` is the category from before the press.
void QuestTopMenu::PresetSelection(Category before, bool reuse) {
  DataManagerQuest& quests = DataManager::DmQuest();
  QuestUtil::SelectData& select = *state_.selectData;
  const Shared<UserOptionData>& options = DataManager::DmUserInfo().optionData;
  const std::vector<int> lastPlayedList = options ? options->LastPlayQuestOneIdList() : std::vector<int>{};
  const int category = ToInt(select.questCategory);
  // The list is indexed by the number of the category. A category beyond its end gives 0, which
  // stands for no quest played, so no quest is looked up for it.
  const int lastPlayedId = HasIndex(lastPlayedList, category) ? lastPlayedList.at(category) : 0;
  const Shared<QuestOnePackData> lastPlayed = lastPlayedId != 0 ? quests.GetQuestOnePackData(lastPlayedId) : nullptr;
  const QuestTopRules::PresetResult result = QuestTopRules::PresetSelection(
      {.selectData = select,
       .before = before,
       .reuse = reuse,
       .lastPlayed = lastPlayed.Get(),
       .playableMapIds = select.questCategory == Category::TRAINING ? std::vector<int>{}
                                                                    : quests.GetPlayableMapIdList(select.questCategory),
       .chapterOfMap = [&quests](int mapId) {
         // A map missing from the master data counts as chapter 0.
         const auto map = ValueOr(quests.QuestStaticData->mapDataMap, mapId);
         return map ? map->chapterId : 0;
       }});
  select = result.selectData;
  if (!result.alignDifficulty) return;
  // A reference into the hub's state, so the aligned count is written back there. The hard mode
  // test reads the selection just preset, so this has to follow the assignment above.
  int& count = state_.difficulty.selectDifficultCount;
  count = QuestTopRules::AlignedDifficultCount(count, Difficulty::IsNormalMode(count), QuestUtil::IsHardMode(select));
}

// The left arrow steps by -1 and the right one by 1. A disabled arrow steps by 0: the page stays
// and no photo animation plays, but the strip is still redrawn.
void QuestTopMenu::OnClickStorySelect(CguiButtonCtrl& button) {
  const auto& story = gui_.storyQuestParts;
  const int size = GetMainStorySize();
  const bool enabled = button.ActEnable();
  const int step = !enabled ? 0 : &button == story.Btn_StorySelectL.Get() ? -1 : 1;
  storyQuestSwitchCount_ = QuestTopRules::TurnedPage(storyQuestSwitchCount_, step, size);
  if (enabled) {
    story.StoryPhoto_Anim->ExPlayAnimation(ExCguiStatus::START);
    const Category category = QuestTopRules::CategoryOfPage(storyQuestSwitchCount_);
    // The pages of the strip share one balloon, whose running loop would go on with the previous
    // page's lines. The reset stops it, so that the update starts a loop with the new page's
    // lines.
    ResetCampaignInfoCategory(category, 0);
    UpdateCampaignInfoCategory(category, 0);
  }
  SetupStoryQuestParts(storyQuestSwitchCount_);
  UpdateBtnStorySelect();
  // UnLocked means that the introduction has been shown and the arrows glow. The first turn of the
  // strip ends that. It must come after SetupStoryQuestParts, which switches the lights on again
  // while the flag still reads UnLocked.
  if (DataManager::DmGameStatus().MakeUserFlagData().ReleaseModeFlag.MabrinQuestOpen == LockStatus::UnLocked) {
    story.Btn_StorySelectL_Light->GetNode().SetActive(false);
    story.Btn_StorySelectR_Light->GetNode().SetActive(false);
    StoreReleaseFlag(&UserFlagData::ReleaseMode::MabrinQuestOpen, LockStatus::Released);
  }
}

// Besides counting the pages, it shows or hides the page dots to match what has been announced.
// The visibility list must cover every dot of the view, since `at` throws beyond its end.
int QuestTopMenu::GetMainStorySize() {
  const bool mabrin = MabrinAnnounced();
  const bool story2 = Story2Announced();
  const auto visible = QuestTopRules::VisibleDots(mabrin, story2);
  const auto& dots = gui_.storyQuestParts.PageDots;
  for (std::size_t i = 0; i < dots.size(); ++i) dots[i].pageDot->GetNode().SetActive(visible.at(i));
  return QuestTopRules::MainStorySize(mabrin, story2);
}

void QuestTopMenu::SetupStoryQuestParts(int currentIndex) {
  const auto& story = gui_.storyQuestParts;
  for (const Ref<CguiButtonCtrl>& arrow : {story.Btn_StorySelectL, story.Btn_StorySelectR}) {
    arrow->SetSoundType(arrow->ActEnable() ? CguiButtonCtrl::SoundType::DEFAULT : CguiButtonCtrl::SoundType::INVALID);
  }
  // Must run before the loop over the dots below, which reads the visibility that this call sets.
  const int size = GetMainStorySize();
  const QuestTopRules::StripLook look =
      QuestTopRules::StripLookOf(currentIndex, size, MabrinAnnounced() || Story2Announced());
  story.Btn_StorySelectL->SetActEnable(look.leftEnabled, true);
  story.Btn_StorySelectR->SetActEnable(look.rightEnabled, true);
  // The dots that show are the first `size` of those that the unlocks leave, in order.
  std::size_t sprite = 0;
  // The sprite index moves on only for a visible dot. If the second of three dots is hidden, the
  // first takes sprite 0 and the third sprite 1.
  for (const QuestTop::PageDot& dot : story.PageDots) {
    if (!dot.pageDot->GetNode().IsActive() || sprite >= look.dotSprites.size()) continue;
    dot.pageDot->Replace(look.dotSprites.at(sprite++));
  }
  story.Fint_Story->Replace(look.titleSprite);
  const bool glow =
      DataManager::DmGameStatus().MakeUserFlagData().ReleaseModeFlag.MabrinQuestOpen == LockStatus::UnLocked;
  for (const Ref<CguiAECtrl>& light : {story.Btn_StorySelectL_Light, story.Btn_StorySelectR_Light}) {
    light->GetNode().SetActive(glow);
    if (glow) light->PlayAnimation(CguiAECtrl::AmimeType::LOOP);
  }
}

// Redraws the whole quest top and needs the user's option data to be loaded. The strip's page is
// chosen from which main story lines have new maps and which line was played last. Each balloon is
// reset before its update, so that its loop starts over with fresh lines.
void QuestTopMenu::UpdateQuestTopDecoration() {
  DataManagerQuest& quests = DataManager::DmQuest();
  const auto lastMain =
      quests.GetQuestOnePackData(DataManager::DmUserInfo().optionData->LastPlayQuestOneIdByMainScenario);
  // INVALID stands for no main story quest played yet, or one whose chapter is not found.
  const Category lastPlayed = lastMain && lastMain->questChapter ? lastMain->questChapter->category : Category::INVALID;
  const Category chosen =
      QuestTopRules::StripCategory(PlayableMapsAreNew(Category::STORY), PlayableMapsAreNew(Category::MABRIN),
                                   PlayableMapsAreNew(Category::STORY2), lastPlayed);
  storyQuestSwitchCount_ = QuestTopRules::PageOfCategory(chosen, storyQuestSwitchCount_);
  SetupStoryQuestParts(storyQuestSwitchCount_);
  UpdateBtnStorySelect();
  ResetCampaignInfoCategory(chosen, 0);
  UpdateCampaignInfoCategory(chosen, 0);
  PlayStartThenLoop(*gui_.storyQuestParts.Btn_StoryQuestAnim);

  ShowNewMark(*gui_.GrowQuest_Mark_New, PlayableMapsAreNew(Category::GROW));
  ResetCampaignInfoCategory(Category::GROW, 0);
  UpdateCampaignInfoCategory(Category::GROW, 0);
  PlayStartThenLoop(*gui_.Btn_GrowQuestAnim);

  ShowNewMark(*gui_.EtceteraQuest_Mark_New, PlayableMapsAreNew(Category::ETCETERA));
  ResetCampaignInfoCategory(Category::ETCETERA, 0);
  UpdateCampaignInfoCategory(Category::ETCETERA, 0);
  PlayStartThenLoop(*gui_.Btn_EtceteraQuestAnim);

  // The character stories take their maps from their own panel's list, not from the playable maps
  // of the category.
  ShowNewMark(*gui_.CharQuest_Mark_New,
              QuestTopRules::SetDispNew(*quests.QuestDynamicData, SelCharaStoryCtrl::GetPlayableMapDataList()));
  ResetCampaignInfoCategory(Category::CHARA, 0);
  UpdateCampaignInfoCategory(Category::CHARA, 0);

  ShowNewMark(*gui_.AnotherStory_Mark_New, PlayableMapsAreNew(Category::SIDE_STORY));
  ResetCampaignInfoCategory(Category::SIDE_STORY, 0);
  UpdateCampaignInfoCategory(Category::SIDE_STORY, 0);

  ShowNewMark(*gui_.Training_Mark_New, false);
  ResetCampaignInfoCategory(Category::TRAINING, 0);
  UpdateCampaignInfoCategory(Category::TRAINING, 0);

  gui_.ladyBugAnim->ExPlayAnimation(ExCguiStatus::LOOP);
  PlayStartThenLoop(*gui_.pallAnim);

  const UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
  // The introduction opens while the flag is Locked, and the flag is stored as UnLocked at once,
  // without waiting for the window to close. The flag thus goes from Locked to UnLocked here, and
  // to Released at the first press of an arrow.
  if (MabrinAnnounced() && flags.ReleaseModeFlag.MabrinQuestOpen == LockStatus::Locked) {
    CanvasManager::HdlCmnFeedPageWindowCtrl().Open(CmnFeedPageWindowCtrl::Type::PAGE_FEED, "",
                                                   {std::string(kMabrinIntroduction)},
                                                   {this, &QuestTopMenu::OnMabrinIntroductionClosed});
    StoreReleaseFlag(&UserFlagData::ReleaseMode::MabrinQuestOpen, LockStatus::UnLocked);
  }

  events_.UpdateEventList();

  // A mode whose release quest has never been cleared shows no new mark, whatever its maps hold.
  const std::vector<int> cleared = quests.GetPlayableQuestIdList(true);
  const std::pair<Category, Ref<CguiNestPrefab>> modeMarks[] = {{Category::GROW, gui_.GrowQuest_Mark_New},
                                                                {Category::CHARA, gui_.CharQuest_Mark_New},
                                                                {Category::SIDE_STORY, gui_.AnotherStory_Mark_New},
                                                                {Category::TRAINING, gui_.Training_Mark_New},
                                                                {Category::ETCETERA, gui_.EtceteraQuest_Mark_New}};
  // This only turns marks off, so it has to follow the code above that sets them from the maps.
  for (const auto& [category, mark] : modeMarks) {
    if (!Contains(cleared, QuestUtil::ClearConditionQuestOneId(category))) mark->GetNode().SetActive(false);
  }

  SetupModeLock(*gui_.markLockGrowQuest, *gui_.Btn_GrowQuest, Category::GROW, &UserFlagData::ReleaseMode::GrowthQuest);
  SetupModeLock(*gui_.markLockEtceteraQuest, *gui_.Btn_EtceteraQuest, Category::ETCETERA,
                &UserFlagData::ReleaseMode::EtceteraQuest);
  SetupModeLock(*gui_.markLockCharaQuest, *gui_.Btn_CharQuest, Category::CHARA,
                &UserFlagData::ReleaseMode::FriendsStory);
  SetupModeLock(*gui_.markLockAnotherStoryQuest, *gui_.Btn_AnotherStory, Category::SIDE_STORY,
                &UserFlagData::ReleaseMode::BrisaDiary);
  SetupTrainingLock();
  SetupQuestTopDecorationMabrin(flags);
}

// The strip was drawn while the flag still read Locked, which left the arrows dark. They light up
// here, once the player has closed the introduction, to point to the new page.
void QuestTopMenu::OnMabrinIntroductionClosed(bool /*toShop*/) {
  const auto& story = gui_.storyQuestParts;
  for (const Ref<CguiAECtrl>& light : {story.Btn_StorySelectL_Light, story.Btn_StorySelectR_Light}) {
    light->GetNode().SetActive(true);
    light->PlayAnimation(CguiAECtrl::AmimeType::LOOP);
  }
}

// `flag` is a pointer to a member, so one method serves every mode. The callbacks capture the flag
// and the category by value, because they may run after this call has returned.
void QuestTopMenu::SetupModeLock(MarkLockCtrl& lock, CguiButtonCtrl& button, Category category, Flag flag) {
  const Shared<QuestOnePackData> release = ReleasePack(category);
  const bool released = DataManager::DmGameStatus().MakeUserFlagData().ReleaseModeFlag.*flag == LockStatus::Released;
  lock.Setup(
      {.releaseFlag = released,
       .tagetObject = button.GetNode(),
       .text = Difficulty::HardModeLockText(release.Get()),
       .updateUserFlagDataCallback = {this, [this, flag] { StoreReleaseFlag(flag, LockStatus::Released); }},
       .updateConditionCallback = {this, [category] { return QuestUtil::ClearConditionGrayOutButton(category); }}});
}

void QuestTopMenu::SetupTrainingLock() {
  SetupModeLock(*gui_.markLockTrainingQuest, *gui_.Btn_Training, Category::TRAINING,
                &UserFlagData::ReleaseMode::TrainingByQuestTop);
}

// One lock and one button serve all pages of the strip, so each page has to set both. The flags
// come from the caller's copy and do not show a change queued since it was made.
void QuestTopMenu::SetupQuestTopDecorationMabrin(const UserFlagData& flags) {
  const auto& story = gui_.storyQuestParts;
  switch (storyQuestSwitchCount_) {
    // The first story has no lock. Hiding the mark and enabling the button undoes what the lock of
    // another page may have left.
    case QuestTopRules::kPagePart1:
      story.markLock->GetNode().SetActive(false);
      story.Btn_StoryQuest->SetActEnable(true, true);
      return;
    case QuestTopRules::kPageMabrin:
    case QuestTopRules::kPagePart2: {
      const bool mabrin = storyQuestSwitchCount_ == QuestTopRules::kPageMabrin;
      const Category category = mabrin ? Category::MABRIN : Category::STORY2;
      const Flag flag = mabrin ? &UserFlagData::ReleaseMode::MabrinQuest : &UserFlagData::ReleaseMode::MainStory2;
      const Shared<QuestOnePackData> release = ReleasePack(category);
      story.markLock->Setup(
          {.releaseFlag = flags.ReleaseModeFlag.*flag == LockStatus::Released,
           .tagetObject = story.Btn_StoryQuest->GetNode(),
           .text = Difficulty::HardModeLockText(release.Get()),
           .updateUserFlagDataCallback = {this, [this, flag] { StoreReleaseFlag(flag, LockStatus::Released); }},
           .updateConditionCallback = {this, [category] { return QuestUtil::ClearConditionGrayOutButton(category); }},
           .ignoreDisableColorChangeList = {"Cmn_Mark_New"}});
      return;
    }
    default:
      return;
  }
}

// Redraws what depends on the page: the arrows' new marks, the lock, the photo and the page's own
// new mark. An arrow's mark lights at the first line on its side that has new maps.
void QuestTopMenu::UpdateBtnStorySelect() {
  const auto& story = gui_.storyQuestParts;
  const int page = storyQuestSwitchCount_;
  story.Btn_StorySelectL_New->SetActive(false);
  for (const Category category : QuestTopRules::GetBtnStorySelectLNewList(page)) {
    if (!PlayableMapsAreNew(category)) continue;
    story.Btn_StorySelectL_New->SetActive(true);
    break;
  }
  story.Btn_StorySelectR_New->SetActive(false);
  const UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
  // The right arrow's mark needs a later line that is both announced and released. With the Mabrin
  // line announced but not released and the second story not announced, the mark stays off even if
  // there are new maps.
  const bool rightCounts = (MabrinAnnounced() && flags.ReleaseModeFlag.MabrinQuest == LockStatus::Released) ||
                           (Story2Announced() && flags.ReleaseModeFlag.MainStory2 == LockStatus::Released);
  if (rightCounts) {
    for (const Category category : QuestTopRules::GetBtnStorySelectRNewList(page)) {
      if (!PlayableMapsAreNew(category)) continue;
      story.Btn_StorySelectR_New->SetActive(true);
      break;
    }
  }
  SetupQuestTopDecorationMabrin(flags);
  const auto chapter = DataManager::DmQuest().GetChapterByNewestStory(QuestTopRules::CategoryOfPage(page));
  // Without a newest chapter the photo stays as it was.
  if (chapter) story.Texture_StoryPhoto->SetRawImage(chapter->topBoardImagePath());
  SetActiveMarkNew(page);
}

void QuestTopMenu::SetActiveMarkNew(int page) {
  if (page < QuestTopRules::kPagePart1 || page > QuestTopRules::kPagePart2) return;
  ShowNewMark(*gui_.storyQuestParts.StoryQuest_Mark_New, PlayableMapsAreNew(QuestTopRules::CategoryOfPage(page)));
}

// The three main story lines share the strip's balloon. Other categories, such as events, have
// none, and the callers skip a null result.
QuestTopCampaign* QuestTopMenu::CampaignOf(Category category) {
  switch (category) {
    case Category::STORY:
    case Category::MABRIN:
    case Category::STORY2:
      return &campaignStory_;
    case Category::GROW:
      return &campaignGrow_;
    case Category::CHARA:
      return &campaignChara_;
    case Category::SIDE_STORY:
      return &campaignAnother_;
    case Category::TRAINING:
      return &campaignTraining_;
    case Category::ETCETERA:
      return &campaignEtcetera_;
    default:
      return nullptr;
  }
}

void QuestTopMenu::UpdateCampaignInfoCategory(Category category, int chapterId) {
  if (QuestTopCampaign* campaign = CampaignOf(category)) {
    campaign->DispCampaign(QuestUtil::GetCampaignMessageList(category, chapterId));
  }
}

void QuestTopMenu::ResetCampaignInfoCategory(Category category, int /*chapterId*/) {
  if (QuestTopCampaign* campaign = CampaignOf(category)) campaign->ResetCampaign();
}

void QuestTopMenu::KeepCampaignsLooping(const std::vector<Category>& categories) {
  for (const Category category : categories) {
    if (QuestTopCampaign* campaign = CampaignOf(category)) campaign->KeepLooping();
  }
}

// Queues the change and starts the sending routine unless one is held already. A running routine
// tests the queue again after each change, so it also picks up those added meanwhile.
void QuestTopMenu::StoreReleaseFlag(Flag flag, LockStatus status) {
  unsentFlags_.push_back({flag, status});
  if (!storeFlags_) storeFlags_ = StartRoutine(StoreFlags());
}

Routine QuestTopMenu::StoreFlags() {
  while (!unsentFlags_.empty()) {
    // One flag update at a time: a second one queued behind the first would be refused.
    co_await RequestsAnswered();
    // The change stays in the queue during the wait above and leaves it just before it is sent. If
    // the scene goes away during the wait, OnDisableScene still finds it there.
    const FlagChange change = unsentFlags_.front();
    unsentFlags_.erase(unsentFlags_.begin());
    // The flags are read again for each change, after the wait, so the request is built on the
    // answers to earlier ones and does not put old values back.
    UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
    flags.ReleaseModeFlag.*change.flag = change.status;
    DataManager::DmGameStatus().RequestActionUpdateUserFlag(flags);
  }
}

// Changes still waiting when the scene is disabled are handed to a new run of StoreFlags, which
// works on the same queue. An empty queue starts nothing.
void QuestTopMenu::OnDisableScene() {
  if (!unsentFlags_.empty()) Conclude(StoreFlags());
}

// Gives at most one icon per map: the first quest with a reward in the first group that belongs to
// the map. `rewards` is emptied even when the method returns early, so nothing stays from another
// chapter.
std::vector<QuestTopMenu::RewardIcon> QuestTopMenu::ChapterRewards() {
  rewards.clear();
  std::vector<RewardIcon> icons;
  const QuestUtil::SelectData& select = *state_.selectData;
  if (!QuestStaticChapter::IsMainStory(select.questCategory)) return icons;
  DataManagerQuest& quests = DataManager::DmQuest();
  const auto chapter = ValueOr(quests.QuestStaticData->chapterDataMap, select.chapterId);
  if (!chapter) return icons;
  const int playable = Count(quests.GetPlayableMapIdList(select.chapterId));
  const bool story2 = select.questCategory == Category::STORY2;
  // A copy: the master list keeps its own order.
  std::vector<Shared<QuestStaticMap>> maps = chapter->mapDataList;
  SortBy(maps, [](const Shared<QuestStaticMap>& map) { return map->mapId; });
  // `position` counts maps, not icons, so the label follows the map's place in the chapter. If the
  // second of three maps has no reward, the third map gives the second icon but is still labelled
  // from position 2.
  for (int position = 0; position < Count(maps); ++position) {
    const Shared<QuestStaticMap>& map = maps.at(position);
    const auto group = FirstWhere(map->questGroupList, [&](const auto& g) { return g->mapId == map->mapId; });
    if (!group) continue;
    const auto quest = FirstWhere(group->questOneList, [](const auto& q) { return !q->RewardItemList.empty(); });
    if (!quest) continue;
    rewards.push_back(quest);
    const auto record = quests.QuestDynamicData->Find(quest->questId);
    // A quest without a record of the player's gets the status INVALID.
    icons.push_back({.quest = quest,
                     .status = record ? record->status() : QuestOneStatus::INVALID,
                     .label = QuestTopRules::RewardLabel(position, playable, story2, map->mapName)});
  }
  return icons;
}

// Refills the icons with the window opener given earlier. The opener is passed by value, so the
// member is copied before the callee moves the copy back into it. Does nothing before the main
// story panel exists.
void QuestTopMenu::SetupMainStoryRewards() {
  if (!panels_.IsNotNullMainStoryObj()) return;
  SetupChapterRewards(state_.selMainStoryCtrl->GuiData()->pointSelect, openRewardWindow_);
}

Ref<Node> QuestTopMenu::StoryQuestButton() const { return Gui().storyQuestParts.Btn_StoryQuest->GetNode(); }

void QuestTopMenu::SetupChapterRewards(SelMainStoryCtrl::GuiPointSelect& pointSelect, RewardWindowOpener open) {
  const Category category = state_.selectData->questCategory;
  if (!QuestStaticChapter::IsMainStory(category)) return;
  openRewardWindow_ = std::move(open);
  const std::vector<RewardIcon> icons = ChapterRewards();
  // Each main story line has its own block of icons: 0 for the first story, 1 for Mabrin and 2 for
  // the second story.
  const int block = category == Category::MABRIN ? 1 : category == Category::STORY2 ? 2 : 0;
  const SelMainStoryCtrl::ChapterInfo& info = pointSelect.chapterInfoList.at(block);
  rewardIcons_.clear();
  // Runs over the icon views, not the rewards, so that spare views are hidden. With five views and
  // three rewards, three are filled and two hidden; rewards beyond the last view are not shown.
  for (int i = 0; i < Count(info.itemInfoIcons); ++i) {
    const SelMainStoryCtrl::ItemInfoIcon& view = info.itemInfoIcons.at(i);
    const bool shown = i < Count(icons);
    view.baseObj->SetActive(shown);
    if (!shown) continue;
    const RewardIcon& icon = icons.at(i);
    view.SetItemInfo(icon.cleared(), icon.label);
    if (category == Category::STORY2) view.SetEmptyStr();
    PrjUtil::AddTouchEventTrigger(*view.baseObj, {this, &QuestTopMenu::OnTouchReward});
    rewardIcons_.emplace_back(view.baseObj, icon);
  }
  info.ItemInfo->SetActive(!icons.empty());
}

// Finds the reward by the address of the touched node among the icons filled last. A touch on any
// other node, or one without a window opener set, does nothing.
void QuestTopMenu::OnTouchReward(Node& icon) {
  const auto* touched = FindWhere(rewardIcons_, [&icon](const auto& held) { return held.first.Get() == &icon; });
  if (touched && openRewardWindow_) openRewardWindow_(*touched->second.quest, touched->second.cleared());
}

// The On face shows when seen stories are played, the Off face when they are skipped.
void ShowSeenStoryFaces(Node& seenStorySwitch, bool skipsSeenStories) {
  const SeenStorySwitchView faces(seenStorySwitch);
  faces.On->SetActive(!skipsSeenStories);
  faces.Off->SetActive(skipsSeenStories);
}

// Only button 1 flips the skip option; every press returns true. The switch changes its face at
// once, without waiting for the answer to the request.
bool QuestTopMenu::OnSelectOpenWindowButtonCallback(int index, CguiButtonCtrl& sortFilterOnOff) {
  if (index != 1) return true;
  const UserOptionData& options = *DataManager::DmUserInfo().optionData;
  const bool old = options.secondScenarioSkip;
  ShowSeenStoryFaces(sortFilterOnOff.GetNode(), !old);
  // The change is made on a copy, so the loaded options keep their old value here and the new one
  // goes out with the request.
  UserOptionData changed = options.Clone();
  changed.secondScenarioSkip = !old;
  DataManager::DmUserInfo().RequestActionUpdateUserOption(changed);
  return true;
}
