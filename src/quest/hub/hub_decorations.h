// HubDecorations: the part of the hub's frame that redraws what may change while a panel shows, the mission counts and
// the campaign lines, each only when what it shows has changed.
#pragma once

#include "core/scene/scene_part.h"
#include "quest/hub/quest_hub_state.h"
#include "quest/hub/shown_decoration.h"

class HubPanels;
class QuestTopMenu;

class HubDecorations final : public ScenePart {
 public:
  HubDecorations(QuestHubState& state, HubPanels& panels, QuestTopMenu& topMenu)
      : state_(state), panels_(panels), topMenu_(topMenu) {}

  bool Update() override;

 private:
  // The mission counts and the campaign lines as the frame last wrote them.
  struct Shown {
    ShownDecoration mainMissions;
    ShownDecoration chapterMissions;
    ShownDecoration questTop;
    ShownDecoration charaSelect;
    ShownDecoration pointSelect;
    ShownDecoration chapterSelect;
    ShownDecoration mapSelect;
  };

  QuestHubState& state_;
  HubPanels& panels_;
  QuestTopMenu& topMenu_;
  Shown shown_;
};
