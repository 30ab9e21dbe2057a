// QuestFirstClearEvent: the pages that follow the first clear of a quest when the player comes back to the hub: the
// features it opens, the notices of the shop products it releases, and once the offer of the monthly pass. The hub's
// presentations run its Resolve among their routines.
#pragma once

#include <string>
#include <vector>

#include "core/scene/scene_name.h"
#include "engine/base/routine.h"

class QuestFirstClearEvent {
 public:
  struct ResolveResult {
    bool isFinish = false;
    // None unless a page hands over a scene.
    SceneName nextSceneName = SceneName::None;
  };

  // The feature pages of a quest.
  struct EventData {
    int questOneId = 0;
    std::string title;
    std::vector<std::string> imagePathList;
  };

  static const std::vector<EventData> eventDataList;
  // The quest after whose first clear the monthly pass is offered to a player without one.
  static constexpr int kMonthlyPassQuestId = 10010303;
  static constexpr std::string_view kShopInfoFolder = "Texture2D/Tutorial_Window/Shop_Info/";

  explicit QuestFirstClearEvent(int questOneId) : firstClearQuestOneId(questOneId) {}

  // The pages, one after another; the result tells once it has ended. The event outlives the routine.
  Routine Resolve();
  const ResolveResult& Result() const { return resolveResult; }

  int firstClearQuestOneId;

 private:
  ResolveResult resolveResult;
};
