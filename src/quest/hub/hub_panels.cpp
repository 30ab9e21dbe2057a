#include "quest/hub/hub_panels.h"

#include "data/event/event_data.h"
#include "data/quest/quest_util.h"
#include "quest/hub/quest_hub_gui.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

using quest_hub::HubPanelId;

bool HubPanels::IsNotNullMainStoryObj() const { return false; }
bool HubPanels::IsNotNullSideStoryObj() const { return false; }
bool HubPanels::IsNotNullEtcetraStoryObj() const { return false; }
bool HubPanels::IsNotNullCharaStoryObj() const { return false; }
bool HubPanels::IsNotNullEventScenarioObj() const { return false; }

HubPanelId HubPanels::PanelIdOf(const Ref<Node>& root) const {
  if (!root || !state_.guiData) return HubPanelId::kNone;
  const QuestHubGui& gui = *state_.guiData;
  if (root == gui.questTopRoot) return HubPanelId::kQuestTop;
  if (root == gui.chapterSelectRoot) return HubPanelId::kChapterSelect;
  return HubPanelId::kNone;
}

Ref<Node> HubPanels::RootOf(HubPanelId panel) const {
  const QuestHubGui& gui = *state_.guiData;
  switch (panel) {
    case HubPanelId::kQuestTop:
      return gui.questTopRoot;
    case HubPanelId::kChapterSelect:
      return gui.chapterSelectRoot;
    default:
      return nullptr;
  }
}

void HubPanels::UpdateSwitchSelector() {}

void HubPanels::UpdateMenuTitle(const Ref<Node>& scene) {
  const auto title = quest_hub::MenuTitleOf(PanelIdOf(scene));
  if (!title) return;
  CanvasManager::HdlCmnMenu().SetupMenu(true, std::string(*title), {this, &HubPanels::OnClickButtonMenuReturn});
}

void HubPanels::OnClickButtonMenuReturn() {
  if (state_.IsPlayingAnim) return;
  const QuestUtil::SelectData& selection = *state_.selectData;
  const quest_hub::ReturnFacts facts{
      .shown = PanelIdOf(state_.currentSequence),
      .category = selection.questCategory,
      .event =
          state_.currentEnableEventData ? std::optional(state_.currentEnableEventData->eventCategory) : std::nullopt,
      .mainStoryPanel = IsNotNullMainStoryObj(),
      .sidePanel = IsNotNullSideStoryObj(),
      .etceteraPanel = IsNotNullEtcetraStoryObj(),
      .charaPanel = IsNotNullCharaStoryObj(),
      .scenarioPanel = IsNotNullEventScenarioObj(),
      .hasMenuBack = state_.questArgs && state_.questArgs->menuBackSceneName != SceneName::None,
  };
  const quest_hub::ReturnAction action = quest_hub::ReturnOf(facts);
  switch (action.kind) {
    case quest_hub::ReturnKind::kHome:
      state_.RequestNextScene(SceneName::SceneHome);
      break;
    case quest_hub::ReturnKind::kMenuBackScene:
      state_.RequestNextScene(state_.questArgs->menuBackSceneName, state_.questArgs->menuBackSceneArgs);
      break;
    case quest_hub::ReturnKind::kPanel:
      state_.reqNextSequence = RootOf(action.panel);
      break;
    case quest_hub::ReturnKind::kNothing:
      break;
  }
  if (!state_.reqNextSequence) CanvasManager::HdlCmnMenu().AnimEndTitleBase();
}
