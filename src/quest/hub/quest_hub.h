// QuestHub: the record of the quest hub's parts and collaborators (the panel switch and menus, the map and its touch,
// the flows of panel changes and the hand-off, the presentations, the guide, the quest top, the decorations), which
// share a QuestHubState, and what the quest top and the presentations ask of them. The scene (SceneQuest) keeps it
// from its creation to its destruction, so its panels and selection live from one visit to the next, and walks its
// parts; their routines end with each visit.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/scene_args/scene_quest_args.h"
#include "engine/base/ref.h"
#include "quest/chapters/chapter_select_ctrl.h"
#include "quest/hub/hub_chapter_host.h"
#include "quest/hub/hub_decorations.h"
#include "quest/hub/hub_entry.h"
#include "quest/hub/hub_flow.h"
#include "quest/hub/hub_map.h"
#include "quest/hub/hub_next_scene.h"
#include "quest/hub/hub_panels.h"
#include "quest/hub/hub_tutorial.h"
#include "quest/hub/quest_hub_gui.h"
#include "quest/hub/quest_hub_state.h"
#include "quest/showings/chapter_change_effects.h"
#include "quest/showings/hub_item_windows.h"
#include "quest/top/quest_chapter_change_window_ctrl.h"
#include "quest/top/quest_top_menu.h"

class CguiButtonCtrl;

class QuestHub final : public Tracked {
 public:
  // Builds the hub's screens, the map box and the windows, hidden until the first entry.
  QuestHub();
  ~QuestHub();

  QuestHubState& State() { return state_; }
  const QuestHubState& State() const { return state_; }

  // The two music cues; party selection plays them too.
  static void MainStoryPlayBGM();
  static void DefaultPlayBGM();
  // Whether the safe area has moved the node's left edge in, as on a screen with a cut-out.
  static bool IsiPhoneX(const Node& go);

  // The quest list's choice: hands the quest on, unless a hand-off runs or party selection is already asked for.
  void QuestButtonCallback(int questId);

  // The visit's hooks, which the scene's visit calls.
  void Enter(const Shared<SceneQuestArgs>& args);
  // The entry's request, then the wait for its answer and the restore.
  Routine Arrive();
  void Leave();

  // The parts, for the scene's walks.
  HubFlow& Flow() { return flow_; }
  HubPanels& Panels() { return panels_; }
  HubMap& Map() { return map_; }
  HubTutorial& Guide() { return tutorial_; }
  QuestTopMenu& TopMenu() { return *topMenu_; }
  ChapterChangeEffects& Showings() { return *showings_; }
  HubDecorations& Decorations() { return *decorations_; }
  HubNextScene& NextScene() { return nextScene_; }

 private:
  // What the guide frames, as the hub has it when the guide gets there.
  HubTutorial::Targets GuideTargets();
  void BuildScreens();
  // Binds the hub's item, schedule and chapter windows, and the point select's reward icons that open them.
  void SetupWindows(const QuestWindowsView& windows);
  // The chapter window's decision plays the change to the chosen chapter; any answer closes the window.
  bool OnChapterWindowAnswer(int index);
  // The entry restore: the panel, the selection, the map and the music that the arguments ask for.
  void RestoreFromArgs();
  Ref<Node> RestoredPanel(quest_hub::EntryPanel panel);
  void PlayRestoredEffect(quest_hub::EntryEffect effect);
  void ShowRestoredPanel(const quest_hub::EntryRestore& restore);
  // Each selection panel that exists, for a hook that every one of them takes.
  std::vector<HubPanelBase*> StoryPanels() const;

  QuestHubState state_;
  std::optional<QuestHubGui> gui_;
  std::optional<QuestTopMenu> topMenu_;
  std::optional<ChapterChangeEffects> showings_;
  HubMap map_;
  HubPanels panels_;
  HubFlow flow_;
  HubTutorial tutorial_;
  HubChapterHost chapterHost_;
  std::optional<ChapterSelectCtrl> chapters_;
  QuestChapterChangeWindowCtrl chapterWindow_;
  ItemInfoWindowCtrl itemInfoWindow_;
  ItemInfoWindowAfterCtrl itemInfoWindowAfter_;
  QuestScheduleWindowCtrl scheduleWindow_;
  std::optional<HubDecorations> decorations_;
  HubNextScene nextScene_{state_};
};
