/*
 * Turns a tap on a map point into one of three answers: the quest list, the question about the
 * key, or the window of release conditions. The click handler gathers the facts from the point's
 * name, the quest data and the shared QuestHubState, and LargeMapTapOf, which depends on its
 * arguments alone, picks the answer. Nothing is spent here: agreeing to the key question only
 * passes a request to the large event's panel.
 */
#include "quest/hub/hub_large_map.h"

#include <cstdlib>

#include <fmt/format.h>

#include "core/prj_util.h"
#include "core/sound/sound_manager.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_ui_map_info.h"
#include "data/quest/quest_util.h"
#include "engine/base/collections.h"
#include "engine/base/numbers.h"
#include "quest/hub/quest_hub_gui.h"
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/text/amount_text.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace quest_hub {
namespace {

constexpr int kConfirmButton = 1;

// A quest without a progress record counts as unmet, as does one still NEW; every other status
// counts as met.
bool IsConditionMet(int questId) {
  const auto progress = DataManager::DmQuest().QuestDynamicData->Find(questId);
  return progress && progress->status() != QuestOneStatus::NEW;
}

// A condition whose quest has no pack data gets no line, though the click handler still counts it
// when it tests whether all are met.
void OpenConditions(int mapId) {
  std::vector<CmnReleaseConditionWindowCtrl::SetupParam> lines;
  for (const auto& condition : QuestUtil::GetEnableReleaseConditionsList(mapId)) {
    const auto pack = DataManager::DmQuest().GetQuestOnePackData(condition.questId);
    if (!pack) continue;
    lines.push_back(
        {pack->questGroup->titleName + " " + pack->questOne->questName + " 通關", IsConditionMet(condition.questId)});
  }
  CmnReleaseConditionWindowCtrl& window = CanvasManager::HdlCmnReleaseConditionWindowCtrl();
  // Also reached by an unlocked map that has no conditions and no playable quest.
  if (lines.empty()) {
    window.Open("確認", {{"沒有可以挑戰的關卡。", false}});
  } else {
    window.Open("解放條件", lines);
  }
}

void AskForKey(QuestHubState& state, const QuestUIMapInfo& info) {
  const ItemData owned = DataManager::DmItem().GetUserItemData(info.openItemData.id);
  const std::string name = info.openItemData.staticData ? info.openItemData.staticData->GetName() : "";
  const int need = info.openItemData.num;
  // Owning exactly the needed number is enough: 3 of 3 goes on to the question, 2 of 3 gets the
  // shortage message.
  if (owned.num < need) {
    CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowBasic();
    window.Setup("確認", KeyShortageMessage(name, owned.num, need), CguiOpenWindowCtrl::PresetType::CLOSE, true);
    window.Open();
    return;
  }
  constexpr EventPanel::Kind kKind = EventPanel::Kind::kLargeScale;
  const auto slot = state.eventPanels.find(kKind);
  if (slot == state.eventPanels.end() || !slot->second.node) return;
  // Copied out because the answer comes after this call, when the caller's info is gone; the
  // callback must not capture info itself.
  const int mapId = info.mapId;
  CguiOpenWindowCtrl& confirm = CanvasManager::HdlOpenWindowUseItem();
  // The answer dies with the panel.
  confirm.SetupByUseItem("確認", KeyUseMessage(name, need),
                         {slot->second.node.Get(),
                          [&state, mapId](int index) {
                            if (index != kConfirmButton) return true;
                            // Looked up again at the time of the answer instead of keeping a
                            // pointer from when the window opened.
                            if (EventPanel* panel = state.EventPanelOf(kKind)) panel->RequestUseUnlockItem(mapId);
                            return true;
                          }},
                         need, owned.num, true);
  confirm.Open();
}

}  // namespace

// The count goes in the gap before 個, where the sentence needs it.
std::string KeyShortageMessage(std::string_view name, int owned, int need) {
  // With 2 owned and 5 needed, the message says 3 are lacking and puts the 2 between the red tags.
  return fmt::format("{0} 缺少 {1} 個\n（持有數 {2}{3}{4} / 所需數 {5}）", name, AmountText(std::abs(need - owned)),
                     PrjUtil::ColorRedStartTag, AmountText(owned), PrjUtil::ColorEndTag, AmountText(need));
}

std::string KeyUseMessage(std::string_view name, int need) {
  return fmt::format("{0} 將要消費 {1} 個前進嗎？", name, need);
}

// A time lock always leads to the conditions, whatever the other facts say. With an item lock
// alone, the key is offered if the map is playable or its conditions are met. An unlocked map that
// is not playable shows its conditions too.
LargeMapTap LargeMapTapOf(bool playable, bool lockedByTime, bool lockedByItem, bool conditionsMet) {
  if (playable && !lockedByTime && !lockedByItem) return LargeMapTap::kQuestList;
  if (lockedByItem && !lockedByTime && (playable || conditionsMet)) return LargeMapTap::kUseKey;
  return LargeMapTap::kConditions;
}

void OnClickButtonPointSelectLargeEvent(QuestHubState& state, Node& point) {
  const EventPanel* panel = state.EventPanelOf(EventPanel::Kind::kLargeScale);
  // Tested before the sound, so that an ignored tap stays silent.
  if ((panel && panel->IsTouchMoving()) || state.IsPlayingAnim) return;
  SoundManager::Play("prd_se_click");
  const std::optional<int> mapId = ParseInt(point.Name());
  if (!mapId || !DataManager::DmQuest().QuestStaticData->mapDataMap.contains(*mapId)) return;
  QuestUtil::SelectData& selection = *state.selectData;
  const QuestUIMapInfo info = QuestUIMapInfo::GetQuestUIMapInfo(*mapId, state.TimeStampInScene, selection.eventId);
  const bool playable = Contains(DataManager::DmQuest().GetPlayableMapIdList(selection.chapterId), *mapId);
  const auto conditions = QuestUtil::GetEnableReleaseConditionsList(*mapId);
  // An empty list gives true, so a map locked only by its item, with no conditions, still offers
  // the key.
  const bool conditionsMet = std::ranges::all_of(conditions, [](const auto& c) { return IsConditionMet(c.questId); });
  switch (LargeMapTapOf(playable, info.isLockByTime, info.isLockByItem, conditionsMet)) {
    case LargeMapTap::kQuestList:
      // Set before the panel is requested, as the chapter select lists quests for the selection.
      // The two window answers leave the selection untouched.
      selection.mapId = *mapId;
      state.RequestNextSequence(state.guiData->chapterSelectRoot);
      return;
    case LargeMapTap::kUseKey:
      AskForKey(state, info);
      return;
    case LargeMapTap::kConditions:
      OpenConditions(*mapId);
      return;
  }
}

}  // namespace quest_hub
