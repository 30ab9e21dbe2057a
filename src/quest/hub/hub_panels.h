// HubPanels: the hub's panels and menus: which panel a root is, whether a line's panel exists and making it, the
// refresh after each switch, and the menu bar's title and return button.
#pragma once

#include "engine/base/ref.h"
#include "quest/hub/hub_menu_rules.h"
#include "quest/hub/quest_hub_state.h"

class HubPanels : public Tracked {
 public:
  explicit HubPanels(QuestHubState& state) : state_(state) {}
  HubPanels(const HubPanels&) = delete;

  bool IsNotNullMainStoryObj() const;
  bool IsNotNullSideStoryObj() const;
  bool IsNotNullEtcetraStoryObj() const;
  bool IsNotNullCharaStoryObj() const;
  bool IsNotNullEventScenarioObj() const;

  // Which of the selectable panels a root is; kNone for none or a root of no panel that the rules know.
  quest_hub::HubPanelId PanelIdOf(const Ref<Node>& root) const;
  // The root of a panel, or none while the panel does not exist.
  Ref<Node> RootOf(quest_hub::HubPanelId panel) const;

  // The refresh after every switch: the decorations of the panel shown.
  void UpdateSwitchSelector();
  void UpdateMenuTitle(const Ref<Node>& scene);
  void OnClickButtonMenuReturn();

 private:
  QuestHubState& state_;
};
