// QuestHub: the quest hub's parts and the collaborators they call (the panels and menus, the chapter select, the
// windows), made in the order in which they need each other and wired once; they share a QuestHubState. The scene
// (SceneQuest) keeps it from its creation to its destruction, so its panels and selection live from one visit to the
// next, and walks its parts; their routines end with each visit.
#pragma once

#include <optional>

#include "engine/base/ref.h"
#include "quest/chapters/chapter_select_ctrl.h"
#include "quest/hub/hub_chapter_host.h"
#include "quest/hub/hub_decorations.h"
#include "quest/hub/hub_flow.h"
#include "quest/hub/hub_map.h"
#include "quest/hub/hub_next_scene.h"
#include "quest/hub/hub_panels.h"
#include "quest/hub/hub_tutorial.h"
#include "quest/hub/hub_visit.h"
#include "quest/hub/quest_hub_gui.h"
#include "quest/hub/quest_hub_state.h"
#include "quest/showings/chapter_change_effects.h"
#include "quest/showings/hub_item_windows.h"
#include "quest/top/quest_top_menu.h"

class QuestHub final : public Tracked {
 public:
  // Builds the hub's screens, the map box and the windows, hidden until the first entry.
  QuestHub();
  ~QuestHub();
  QuestHub(const QuestHub&) = delete;

  QuestHubState& State() { return state_; }
  const QuestHubState& State() const { return state_; }

  // The parts, for the scene's walks.
  HubVisit& Visit() { return *visit_; }
  HubFlow& Flow() { return flow_; }
  HubMap& Map() { return map_; }
  HubTutorial& Guide() { return tutorial_; }
  QuestTopMenu& TopMenu() { return *topMenu_; }
  ChapterChangeEffects& Showings() { return *showings_; }
  HubDecorations& Decorations() { return *decorations_; }
  HubNextScene& NextScene() { return nextScene_; }
  HubPanels& Panels() { return panels_; }

 private:
  // What the guide frames, as the hub has it when the guide gets there.
  HubTutorial::Targets GuideTargets();
  void BuildScreens();
  // Binds the hub's item, schedule and chapter windows, and the point select's reward icons that open them.
  void SetupWindows(const QuestWindowsView& windows);

  QuestHubState state_;
  std::optional<QuestHubGui> gui_;
  HubMap map_;
  HubPanels panels_;
  HubFlow flow_;
  HubTutorial tutorial_;
  std::optional<ChapterChangeEffects> showings_;
  RewardWindows rewardWindows_;
  QuestScheduleWindowCtrl scheduleWindow_;
  std::optional<QuestTopMenu> topMenu_;
  std::optional<HubChapterHost> chapterHost_;
  std::optional<ChapterSelectCtrl> chapters_;
  std::optional<HubDecorations> decorations_;
  std::optional<HubVisit> visit_;
  HubNextScene nextScene_{state_};
};
