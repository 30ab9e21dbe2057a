// QuestTopMenu: the quest hub's first panel. It answers every press of the quest top (closure, lock, which panel the
// hub opens, the selection preset that follows), turns the main story's strip, redraws what the buttons carry (new
// marks, locks with their unlock, campaign balloons, the story photo, the Mabrin line's introduction) and supplies the
// main-story panel's chapter rewards and the answer of the seen-story playback window. A part of the hub: the release
// flags that its presses store are sent by its routine, and those still waiting as the hub is left are sent before
// the exit goes on.
#pragma once

#include <string>
#include <vector>

#include "core/scene/scene_part.h"
#include "data/game_status/user_flag_data.h"
#include "data/quest/quest_dynamic_data.h"
#include "quest/panels/sel_main_story_ctrl.h"
#include "quest/top/quest_event_entries.h"
#include "quest/top/quest_top_buttons.h"
#include "quest/top/quest_top_campaign.h"
#include "quest/top/quest_top_views.h"

class ChapterChangeEffects;
class HubFlow;
class HubMap;
class HubPanels;
class QuestScheduleWindowCtrl;

class QuestTopMenu final : public ScenePart {
 public:
  using Category = QuestStaticChapter::Category;
  using LockStatus = UserFlagData::ReleaseMode::LockStatus;
  using Flag = LockStatus UserFlagData::ReleaseMode::*;

  // `gui` is the hub's "QuestTop" node. A press hands its work to the part that does it: the panels open the line's
  // panel, the map loads the main story's, the presentations play its chapter change; the state and the parts
  // outlive the menu.
  QuestTopMenu(QuestHubState& state, HubPanels& panels, HubMap& map, ChapterChangeEffects& showings, HubFlow& flow,
               QuestScheduleWindowCtrl& schedule, Node& gui);

  // Registers OnClickButtonQuestTop on every button of the panel.
  void Listen();
  // The flags not sent yet hold the exit until they are.
  void OnDisableScene() override;

  // Every press of the quest top, through the table of its buttons (quest_top_buttons.h) or the event list.
  void OnClickButtonQuestTop(CguiButtonCtrl& button);
  // The closure schedule has closed the menu that the button leads to.
  bool CheckSeal(const CguiButtonCtrl& button) const;
  int StoryQuestSwitchCount() const { return storyQuestSwitchCount_; }
  void StoryQuestSwitchCount(int page) { storyQuestSwitchCount_ = page; }

  // The full redraw, whenever the quest top is the panel shown.
  void UpdateQuestTopDecoration();
  void UpdateBtnStorySelect();
  void SetupQuestTopDecorationMabrin(const UserFlagData& flags);
  void UpdateCampaignInfoCategory(Category category, int chapterId);
  void ResetCampaignInfoCategory(Category category, int chapterId);
  // The balloons of these kinds play their loop again once it has stopped.
  void KeepCampaignsLooping(const std::vector<Category>& categories);

  // One reward icon of the main-story panel's chapter block.
  struct RewardIcon {
    Shared<QuestStaticQuestOne> quest;
    QuestOneStatus status = QuestOneStatus::INVALID;
    // "{0}話", or for arc 2 the map's name over 通關.
    std::string label;
    bool cleared() const { return status == QuestOneStatus::CLEAR || status == QuestOneStatus::COMPLETE; }
  };

  // The main-story panel's callback: the first quest with rewards of each map of the selected chapter, by map id,
  // also kept in `rewards`. None unless a main-story line is selected.
  std::vector<RewardIcon> ChapterRewards();
  // Opens the window of a reward's quest: what it gives, or, once it is cleared, what it gave.
  using RewardWindowOpener = Callback<void(const QuestStaticQuestOne& quest, bool cleared)>;
  // The main-story panel's reward icons for the selected chapter, in the information block of its line; a touch on
  // an icon opens its quest's window through `open`.
  void SetupChapterRewards(SelMainStoryCtrl::GuiPointSelect& pointSelect, RewardWindowOpener open);
  // The same for the main-story panel once it is made, with the windows of `SetRewardWindows`; nothing before.
  void SetupMainStoryRewards();
  void SetRewardWindows(RewardWindowOpener open) { openRewardWindow_ = std::move(open); }
  // The main story's button, which the quest guide points at.
  Ref<Node> StoryQuestButton() const;

  // The seen-story playback window's answer: OK flips whether seen stories play again, and the chapter select's
  // switch shows the new state.
  bool OnSelectOpenWindowButtonCallback(int index, CguiButtonCtrl& sortFilterOnOff);

  QuestTop& Gui() { return gui_; }
  const QuestTop& Gui() const { return gui_; }
  QuestEventEntries& Events() { return events_; }

  // The quests whose first reward each map shows, refilled by ChapterRewards.
  std::vector<Shared<QuestStaticQuestOne>> rewards;

 private:
  // The strip's page dots and arrows (StoryQuestParts of the widget record).
  void SetupStoryQuestParts(int currentIndex);
  int GetMainStorySize();
  void SetActiveMarkNew(int page);
  // The press of a button that no lock keeps shut; true when the panel that it opens keeps the selection of its line.
  bool Press(const QuestTopButton& row, CguiButtonCtrl& button);
  bool PressStoryQuest();
  void OnClickStorySelect(CguiButtonCtrl& button);
  // A locked button explains its lock and opens nothing.
  bool OpenLockedRelease(const MarkLockCtrl& lock, Category category);
  void ShowBrisaIntroduction();
  void OnMabrinIntroductionClosed(bool toShop);
  void SetupModeLock(MarkLockCtrl& lock, CguiButtonCtrl& button, Category category, Flag flag);
  void SetupTrainingLock();
  // Queues the flag's change; one update at a time, each after the requests before it are answered.
  void StoreReleaseFlag(Flag flag, LockStatus status);
  Routine StoreFlags();
  void PresetSelection(Category before, bool reuse);
  // None for a category without a balloon.
  QuestTopCampaign* CampaignOf(Category category);

  QuestHubState& state_;
  HubPanels& panels_;
  HubMap& map_;
  ChapterChangeEffects& showings_;
  QuestTop gui_;
  QuestEventEntries events_;
  void OnTouchReward(Node& icon);

  // The icons shown by SetupChapterRewards, with their quests.
  std::vector<std::pair<Ref<Node>, RewardIcon>> rewardIcons_;
  RewardWindowOpener openRewardWindow_;
  QuestTopCampaign campaignStory_, campaignGrow_, campaignChara_, campaignAnother_, campaignTraining_,
      campaignEtcetera_;
  int storyQuestSwitchCount_ = 0;
  struct FlagChange {
    Flag flag;
    LockStatus status;
  };
  std::vector<FlagChange> unsentFlags_;
  RoutineHandle storeFlags_;
};
