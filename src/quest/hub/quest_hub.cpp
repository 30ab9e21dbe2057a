/*
 * Builds the hub's screens and its parts and ties them together. The parts share one state object
 * and reach each other through references and callbacks, which BuildScreens sets after the objects
 * they point to exist. Parts that need the loaded screens are created there with emplace, each
 * after those it takes by reference. The destructor lets go of the touch handlers first, then
 * destroys the panels, the map and the screens.
 */
#include "quest/hub/quest_hub.h"

#include <optional>

#include "assets/asset_manager.h"
#include "core/animation/ex_animator.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/event/event_of_quest.h"
#include "data/home/data_manager_home.h"
#include "data/mission/data_manager_mission.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_util.h"
#include "engine/base/diagnostics.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "quest/chapters/chapter_select_views.h"
#include "quest/hub/hub_chapter_host.h"
#include "quest/hub/hub_entry.h"
#include "quest/hub/hub_flow.h"
#include "quest/hub/hub_map.h"
#include "quest/hub/hub_panels.h"
#include "quest/hub/hub_tutorial.h"
#include "quest/hub/quest_hub_gui.h"
#include "quest/panels/sel_chara_story_ctrl.h"
#include "quest/panels/sel_etcetra_story_ctrl.h"
#include "quest/panels/sel_event_scenario_ctrl.h"
#include "quest/panels/sel_main_story_ctrl.h"
#include "quest/panels/sel_side_story_ctrl.h"
#include "quest/showings/hub_item_windows.h"
#include "quest/top/quest_chapter_change_window_ctrl.h"
#include "quest/top/quest_top_menu.h"
#include "ui/quest/quest_util_widgets.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/windows/chara/chara_window_ctrl.h"

namespace {

using CanvasType = SceneManager::CanvasType;
using Category = QuestStaticChapter::Category;

constexpr std::string_view kMainScreen = "SceneQuest/GUI/Prefab/GUI_Quest_Main";
constexpr std::string_view kMapBox = "prefab/CguiBaseTemplate";

}  // namespace

// The guide starts with empty targets because the widgets it points at are not built yet;
// BuildScreens supplies them. The selection has to exist before that call, since the parts made
// there work on the same state.
QuestHub::QuestHub() : map_(state_), panels_(state_), flow_(state_, map_, panels_), tutorial_(state_, {}) {
  state_.selectData = MakeShared<QuestUtil::SelectData>();
  BuildScreens();
}

// Needs topMenu_ and gui_ to be filled, as it takes the addresses of their contents. The callbacks
// run only when the guide reaches a widget, so the first map point may be missing until then.
HubTutorial::Targets QuestHub::GuideTargets() {
  return {
      .storyQuestButton = {&*topMenu_, &QuestTopMenu::StoryQuestButton},
      .firstMapPoint = {&panels_, &HubPanels::FirstMapPoint},
      .firstQuestButton = {&*gui_->chapterSelect.questButtonGroup, &QuestButtonGroupCtrl::GetButtonRectTransform},
  };
}

void QuestHub::BuildScreens() {
  Node& mapBox = Resources::Instantiate(kMapBox);
  mapBox.SetName("MAP_BOX");
  // The map box goes on the BACK canvas and the main screen on the FRONT one, so that the map lies
  // behind the panels.
  SceneManager::AddPanelByBaseCanvas(CanvasType::BACK, mapBox, true);
  state_.mapBoxObject = mapBox;

  Node& mainScreen = Resources::Instantiate(kMainScreen);
  SceneManager::AddPanelByBaseCanvas(CanvasType::FRONT, mainScreen, true);
  gui_.emplace(mainScreen);
  // Points into gui_, so it is valid only while gui_ holds its value; the destructor clears it
  // before the reset.
  state_.guiData = &*gui_;
  const QuestWindowsView windows(CanvasManager::HdlQuestWindowCtrl());
  showings_.emplace(state_, windows.chapterChange, panels_, map_, state_.difficulty);
  topMenu_.emplace(state_, panels_, map_, *showings_, flow_, scheduleWindow_, *gui_->questTopRoot);
  topMenu_->Listen();
  // The events belong to the top menu, so this can be set only now, and chapter blocks are set up
  // through it further down.
  state_.events = &topMenu_->Events();
  tutorial_.SetTargets(GuideTargets());
  showings_->mainChapterChangeEnded = {&tutorial_, &HubTutorial::OnMainChapterChangeEnded};
  panels_.updateQuestTopDecoration = {&*topMenu_, &QuestTopMenu::UpdateQuestTopDecoration};
  gui_->chapterSelect.questButtonGroup->Init({&flow_, &HubFlow::QuestButtonCallback});
  map_.onMapReady = {&panels_, &HubPanels::UpdateMapdata};
  QuestHubGui& gui = *gui_;
  chapterHost_.emplace(state_, *showings_);
  chapters_.emplace(state_, gui.chapterSelect, gui.locationInfo, gui.sideStory, panels_, *chapterHost_, flow_);
  decorations_.emplace(state_, panels_, *topMenu_);
  // HubPanels is built before the chapter select and gets it by pointer. It has to be set before
  // the first panel is made, because the main story's buttons and map points use it.
  panels_.chapters = &*chapters_;
  state_.events->SetupChapterBlocks(*gui.locationEvent.root, *gui.charaGrow.root);
  const ChapterSelect& chapterSelect = gui.chapterSelect;
  panels_.seenStoryAnswerCB = {&*topMenu_, &QuestTopMenu::OnSelectOpenWindowButtonCallback};
  // These three buttons share one handler, which receives the button pressed and so can tell them
  // apart.
  for (const Ref<CguiButtonCtrl>& button :
       {chapterSelect.Btn_SortFilterOnOff, chapterSelect.Btn_Info, chapterSelect.Btn_Mission}) {
    button->AddOnClickListener(CguiButtonCtrl::OnClick{&panels_, &HubPanels::OnClickButtonOther});
  }
  chapterSelect.Btn_Sel_Difficult->AddOnClickListener(
      CguiButtonCtrl::OnClick{&*chapters_, &ChapterSelectCtrl::OnClickButtonDifficult});
  SetupWindows(windows);
  gui_->DeactivateGameObject();
  // The hub starts hidden; a visit shows it again through ShowRestoredPanel.
  gui_->SetActive(false);
  // Created last because it keeps references to the other parts, several of which exist only after
  // the lines above.
  visit_.emplace(state_, gui, panels_, map_, tutorial_, *showings_, *topMenu_);
}

QuestHub::~QuestHub() {
  // The touch handlers go first, so that no touch reaches a map or panel that is being destroyed.
  map_.OnReleaseTouchStart();
  map_.OnReleaseTouchMove();
  map_.OnReleaseTouchRelease();
  for (HubPanelBase* panel : panels_.MadeStoryPanels()) panel->Destroy();
  panels_.DestroyEventPanels();
  map_.DestroyMap();
  if (gui_) gui_->Destroy();
  // Cleared between Destroy and the reset, so the shared state does not keep a pointer to screens
  // that are gone.
  state_.guiData = nullptr;
  gui_.reset();
  map_.DestroyMap();
  if (state_.mapBoxObject) state_.mapBoxObject->Destroy();
}

void QuestHub::SetupWindows(const QuestWindowsView& windows) {
  rewardWindows_.itemInfo.Init(*windows.Window_ItemInfo);
  rewardWindows_.itemInfoAfter.Init(*windows.Window_ItemInfo_After);
  scheduleWindow_.Init(*windows.Window_Schedule);

  // Needs chapterHost_, so SetupWindows may be called only after BuildScreens has created it.
  chapterHost_->InitChapterWindow();

  // A reward icon of the point select shows what its quest gives, or once cleared what it gave.
  topMenu_->SetRewardWindows({&rewardWindows_, &RewardWindows::Open});
  // The callback points into topMenu_, which must exist by now and has to outlast any panel that
  // asks for the rewards.
  panels_.reqRewardsCB = {&*topMenu_, &QuestTopMenu::SetupMainStoryRewards};
}
