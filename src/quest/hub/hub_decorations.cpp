/*
 * Runs once per frame and compares what the mission counts and campaign balloons should show with
 * what was last written. Each decoration has its own memo in shown_, which is given the target
 * node and the strings to show; the widget is written only when the memo reports a change. The
 * mission counts are checked whether or not their panel is active, the balloons only for an active
 * panel. Nothing happens before the hub's view exists.
 */
#include "quest/hub/hub_decorations.h"

#include <string>
#include <vector>

#include "data/data_manager.h"
#include "data/mission/data_manager_mission.h"
#include "data/quest/quest_util.h"
#include "quest/chapters/chapter_select_views.h"
#include "quest/hub/hub_panels.h"
#include "quest/hub/quest_hub_gui.h"
#include "quest/panels/sel_chara_story_ctrl.h"
#include "quest/panels/sel_etcetra_story_ctrl.h"
#include "quest/panels/sel_main_story_ctrl.h"
#include "quest/panels/sel_side_story_ctrl.h"
#include "quest/top/quest_top_menu.h"

namespace {

using Category = QuestStaticChapter::Category;

// A balloon's lines and their times, as one list of what it shows.
std::vector<std::string> CampaignLines(QuestUtil::Category category, int chapterId) {
  // The empty string marks where the messages end and the times begin. Without it, messages A and
  // B with no time would compare equal to message A with time B.
  std::vector<std::string> lines = QuestUtil::GetCampaignMessageList(category, chapterId);
  lines.emplace_back();
  for (std::string& time : QuestUtil::GetCampaignTimeList(category, chapterId)) lines.push_back(std::move(time));
  return lines;
}

}  // namespace

// The mission counts and the campaign lines follow a clear, the clock and the panel shown: each is written when what it
// shows changes; the quest top's balloons only keep their loops going.
bool HubDecorations::Update() {
  if (!state_.guiData) return true;
  QuestHubGui& gui = *state_.guiData;
  Shown& shown = shown_;
  const DataManagerMission& missions = DataManager::DmMission();
  // The main-story panel is made on demand, so both the panel and its view are checked before the
  // count is reached.
  if (panels_.IsNotNullMainStoryObj() && state_.selMainStoryCtrl->GuiData()) {
    const Ref<CguiTextCtrl>& count = state_.selMainStoryCtrl->GuiData()->pointSelect.Txt_Mission_Num;
    if (shown.mainMissions.Changes(count->GetNode(), {std::to_string(missions.GetUserClearMissionNum())})) {
      state_.selMainStoryCtrl->UpdateMission();
    }
  }
  // Growth and wild-release events count their own cleared missions in the chapter select; every
  // other selection shows the player's overall count.
  const Shared<EventData>& event = state_.CurrentEnableEventData();
  const bool eventMissions =
      event && (event->eventCategory == EventCategory::Growth || event->eventCategory == EventCategory::WildRelease);
  const int cleared =
      eventMissions ? missions.GetUserClearEventMissionNum(event->eventId) : missions.GetUserClearMissionNum();
  const ChapterSelect& chapterSelect = gui.chapterSelect;
  if (shown.chapterMissions.Changes(chapterSelect.Txt_Mission_Num->GetNode(), {std::to_string(cleared)})) {
    // The badge is tied to the count and changes with it: 0 hides it, 1 or more shows it.
    chapterSelect.Txt_Mission_Num->SetText(std::to_string(cleared));
    chapterSelect.Mission_Badges->SetActive(cleared > 0);
  }

  const QuestUtil::SelectData& selection = *state_.selectData;
  // All balloons of the quest top share one memo, so a change in one category's lines rewrites the
  // balloons of all the listed categories. STORY and MABRIN are left out of the list.
  if (gui.questTopRoot->IsActive()) {
    std::vector<Category> categories;
    std::vector<std::string> lines;
    for (int category = 0; category <= ToInt(Category::STORY2); ++category) {
      if (category == ToInt(Category::STORY) || category == ToInt(Category::MABRIN)) continue;
      categories.push_back(static_cast<Category>(category));
      for (std::string& line : CampaignLines(categories.back(), 0)) lines.push_back(std::move(line));
      // Closes each category's block, so that a line moving from one category to the next still
      // counts as a change.
      lines.emplace_back();
    }
    if (shown.questTop.Changes(gui.questTopRoot, std::move(lines))) {
      for (const Category category : categories) topMenu_.UpdateCampaignInfoCategory(category, 0);
    }
    // A balloon whose animation has stopped starts its loop again, in the frame after, as when it was told each frame.
    topMenu_.KeepCampaignsLooping(categories);
  }
  // The memo gets the balloon's node along with the lines of the selected chapter, so choosing
  // another chapter with other campaigns is noticed without the panel being told.
  const auto balloon = [&selection](ShownDecoration& memo, const QuestUtil::CampaignInfo& campaign, Category category) {
    return memo.Changes(campaign.go, CampaignLines(category, selection.chapterId));
  };
  // A panel that was never made has no root and counts as not shown. The blocks below rely on this
  // when they use its controller unchecked.
  const auto panelShown = [this](quest_hub::HubPanelId panel) {
    const Ref<Node> root = panels_.RootOf(panel);
    return root && root->IsActive();
  };
  if (panelShown(quest_hub::HubPanelId::kCharaSelect)) {
    auto& charaSelect = state_.selCharaStoryCtrl->GuiData()->charaSelect;
    if (balloon(shown.charaSelect, charaSelect.campaignInfo, selection.questCategory)) {
      charaSelect.UpdateCampaignInfoCategory(selection.questCategory, selection.chapterId);
    }
  }
  if (panelShown(quest_hub::HubPanelId::kMainStoryPointSelect)) {
    auto& pointSelect = state_.selMainStoryCtrl->GuiData()->pointSelect;
    if (balloon(shown.pointSelect, pointSelect.campaignInfo, selection.questCategory)) {
      pointSelect.UpdateCampaignInfoCategory(selection.questCategory, selection.chapterId);
    }
  }
  if (panelShown(quest_hub::HubPanelId::kChapterSelect)) {
    if (balloon(shown.chapterSelect, gui.chapterSelect.campaignInfo, selection.questCategory)) {
      gui.chapterSelect.UpdateCampaignInfoCategory(selection.questCategory, selection.chapterId);
    }
  }
  // The two map selects share the mapSelect memo, and the else lets only one of them use it in a
  // frame. Their category is fixed by the panel and not read from the selection.
  if (panelShown(quest_hub::HubPanelId::kSideStoryMapSelect)) {
    auto& mapSelect = state_.selSideStoryCtrl->GuiData()->mapSelect;
    if (balloon(shown.mapSelect, mapSelect.campaignInfo, Category::SIDE_STORY)) {
      mapSelect.UpdateCampaignInfoCategory(selection.chapterId);
    }
  } else if (panelShown(quest_hub::HubPanelId::kEtceteraMapSelect)) {
    auto& mapSelect = state_.selEtcetraStoryCtrl->GuiData()->mapSelect;
    if (balloon(shown.mapSelect, mapSelect.campaignInfo, Category::ETCETERA)) {
      mapSelect.UpdateCampaignInfoCategory(selection.chapterId);
    }
  }
  return true;
}
