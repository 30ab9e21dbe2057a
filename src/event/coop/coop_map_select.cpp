/*
 * Draws the co-op event's map points from the last server info and plays their one-time effects.
 * MapSelect::Setup has to run first: it writes the map ids into the names of the point nodes, and
 * MapPoint::Setup reads them back on a refresh. UpdateObject then hands the info to the points,
 * shows them, and restarts the ticker when there are lines to tell. The Played flags live in the
 * points and carry over between refreshes, so an effect starts on a change of state and not on
 * each refresh.
 */
#include "event/coop/coop_map_select.h"

#include <charconv>

#include "core/prj_util.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/quest/data_manager_quest.h"
#include "engine/base/collections.h"
#include "engine/base/diagnostics.h"
#include "engine/base/waits.h"
#include "engine/render/material.h"
#include "engine/ui/shaders.h"
#include "event/coop/coop_rules.h"
#include "ui/item_windows/reward_list_window_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace Coop {

namespace {

using AmimeType = CguiAECtrl::AmimeType;

// How long a line of the ticker stays between its coming and its going.
constexpr float kTickerHoldSeconds = 2.5F;

// The map id that a point's name holds; 0 for another name.
int MapIdOfName(const std::string& name) {
  // from_chars leaves the value untouched when the name does not begin with a number, so 0 stands
  // for no map. The name "1203" gives 1203.
  int id = 0;
  std::from_chars(name.data(), name.data() + name.size(), id);
  return id;
}

Shared<CoopData::MapInfo> MapInfoOf(const CoopData& info, int mapId) { return ValueOr(info.MapInfoMap, mapId); }

std::string MapNameOf(int mapId) {
  const auto map = ValueOr(DataManager::DmQuest().QuestStaticData->mapDataMap, mapId);
  return map ? map->mapName : std::string();
}

// The window that tells how a hard quest's window ended; nothing for a record that names no map.
void OpenHardQuestEnd(const CoopData::HardQuestEndInfo& end) {
  // A map id of 0 marks an empty record, so callers may pass the end info without testing it
  // first.
  if (end.MapId == 0) return;
  RewardListWindowCtrl& windows = CanvasManager::HdlEventCoopWindowCtrl();
  switch (end.type) {
    case CoopData::HardQuestEndInfo::InfoType::Timeout:
      windows.OpenTimeout();
      return;
    case CoopData::HardQuestEndInfo::InfoType::Achievement:
      windows.OpenAchievement();
      return;
    case CoopData::HardQuestEndInfo::InfoType::AchievementAndClear:
      windows.OpenAchievementAndClear();
      return;
    default:
      return;
  }
}

// Whether every quest of the map's first group of its own is complete.
bool AllQuestsComplete(int mapId) {
  const auto map = ValueOr(DataManager::DmQuest().QuestStaticData->mapDataMap, mapId);
  if (!map) return false;
  const auto group = FirstWhere(map->questGroupList, [mapId](const auto& each) { return each->mapId == mapId; });
  // A missing or empty group counts as incomplete; otherwise the comparison of 0 with 0 below
  // would mark a map without quests as finished.
  if (!group || group->questOneList.empty()) return false;
  int complete = 0;
  for (const auto& quest : group->questOneList) {
    // A quest without pack data or player data is not counted, so one such quest among five gives
    // 4 >= 5 and keeps the mark off.
    const auto pack = DataManager::DmQuest().GetQuestOnePackData(quest->questId);
    if (pack && pack->questDynamicOne && pack->questDynamicOne->status() == QuestOneStatus::COMPLETE) ++complete;
  }
  return complete >= Count(group->questOneList);
}

}  // namespace

void PlayerInfo::Setup(const std::vector<CoopData::DispLog>& logs, int index) {
  // The old ticker is stopped before the index is tested, so that two routines do not drive the
  // same box and a bad index also ends a running one.
  runner_->StopAll();
  if (index < 0 || index >= Count(logs)) {
    baseObj->SetActive(false);
    return;
  }
  runner_->Start(Run(logs, index));
}

// The logs are taken by value because the routine goes on over many frames, when the caller's list
// may have been replaced.
Routine PlayerInfo::Run(std::vector<CoopData::DispLog> logs, int index) {
  // The view is a copy: the nodes are held here, and the routine ends when they go.
  const Ref<Node> box = baseObj;
  const Ref<CguiTextCtrl> text = Txt_Info;
  const Ref<ExAnimator> animator = anim;
  for (; index < Count(logs) && box; ++index) {
    const CoopData::DispLog& log = logs.at(index);
    box->SetActive(true);
    text->SetText(CoopRules::DispLogText(log.UserName, MapNameOf(log.MapId), log.Point));
    co_await animator->PlayToEnd(ExCguiStatus::START);
    co_await Seconds(kTickerHoldSeconds);
    // The panel may have gone during the hold, so the animator is tested again before it is used.
    if (!animator) co_return;
    co_await animator->PlayToEnd(ExCguiStatus::END);
    if (box) box->SetActive(false);
  }
}

void MapPoint::Setup(const CoopData& info) {
  const int mapId = MapIdOfName(baseObj->Name());
  const Shared<CoopData::MapInfo> map = MapInfoOf(info, mapId);
  // A map without a record is drawn as having no progress.
  const CoopRules::PointLook look = CoopRules::PointLookOf(map ? map->ProgressRate() : 0);
  ClearGage_Gage->GetImage().SetFill(look.fill);
  Txt_Clear->GetNode().SetActive(look.complete);
  AnchorObj->SetActive(!look.complete);
  AEimage_Aura->GetNode().SetActive(look.auraClip.has_value());
  if (look.auraClip) {
    Aura_Replace->Replace(*look.auraClip);
    AEimage_Aura->PlayAnimation(AmimeType::LOOP);
  }
  if (map) SetupHardQuest(*map, info.HardQuestEndInfoData);

  AEimage_PointClear->GetNode().SetActive(look.complete);
  // Falling below complete rearms the effect, so reaching completion again plays it and its sound
  // once more. While the point stays complete, later refreshes leave the animation alone.
  if (!look.complete) {
    PlayedPointClearAE = false;
  } else if (!PlayedPointClearAE) {
    AEimage_PointClear->PlayAnimation(AmimeType::START);
    SoundManager::Play("prd_se_multievent_mission_complete");
    PlayedPointClearAE = true;
  }
  Mark_Complete->GetNode().SetActive(AllQuestsComplete(mapId));
}

// FinishedHardQuest is set when an open quest is first shown and cleared when its closing plays.
// The first open refresh plays the start, later ones the loop. The first closed refresh after that
// skips this branch and plays the end; further closed ones come back here and hide the node.
void MapPoint::SetupHardQuest(const CoopData::MapInfo& map, CoopData::HardQuestEndInfo endInfo) {
  CguiAECtrl& hard = *AEimage_HardQuest;
  const bool open = map.IsHardQuestOpen;
  if (!FinishedHardQuest || open) {
    hard.GetNode().SetActive(open);
    // Closed without having been shown open by this point, so there is no closing animation to
    // wait for and the end window is asked for at once.
    if (!open) {
      OpenHardQuestEnd(endInfo);
    } else if (PlayedHardQuestAE) {
      hard.PlayAnimation(AmimeType::LOOP);
    } else {
      hard.PlayStartThenLoop();
      SoundManager::Play("prd_se_multievent_blockquest_appearance");
      FinishedHardQuest = true;
      PlayedHardQuestAE = true;
    }
    return;
  }
  // A hard quest shown before has closed.
  hard.GetNode().SetActive(true);
  const Ref<CguiAECtrl> held = hard;
  // The end window waits for the animation to finish. The lambda keeps its own copy of the end
  // info and tests the node, since both the info and the panel may have gone by then.
  hard.PlayAnimation(AmimeType::END, {&hard, [held, endInfo] {
                                        if (held) held->GetNode().SetActive(false);
                                        OpenHardQuestEnd(endInfo);
                                      }});
  FinishedHardQuest = false;
  PlayedHardQuestAE = false;
  SoundManager::Play("prd_se_multievent_blockquest_end");
}

void MapPointBonus::Setup(const CoopData& info, const MapIdPairs& pairs, DateTime resetTime) {
  bool opened = true;
  const auto grey = MakeShared<gfx::Material>(ui::kGrayscaleShader);
  // The bonus opens once the colour maps found here are clear: with five of six clear, one mark
  // and the picture stay grey. A colour without a pair or a map record is passed over, so it
  // neither changes its mark nor holds the opening back.
  for (const auto& [attribute, mark] : attrPairs) {
    const auto id = pairs.find(attribute);
    if (id == pairs.end()) continue;
    const Shared<CoopData::MapInfo> map = MapInfoOf(info, id->second);
    if (!map) continue;
    opened = opened && map->IsClear();
    // A null material draws the mark in its normal colours.
    mark->GetImage().material = map->IsClear() ? nullptr : grey;
  }
  Tex->GetRawImage().material = opened ? nullptr : grey;
  AEimage_BonusOpen->GetNode().SetActive(opened);
  Num->GetNode().Parent()->SetActive(opened);
  // The time limit and the opening effect below belong to an open bonus; its nodes were hidden
  // above.
  if (!opened) return;
  const DateTime limit = CoopRules::BonusLimit(info.InfoGetDateTime(), resetTime);
  Num->SetText(TimeManager::MakeTimeResidueText(TimeManager::Now(), limit, false, true));
  // Unlike the clear effect of a colour point, this flag is not reset here, so the opening plays
  // once in the life of the point.
  if (!PlayedBonusOpenAE) {
    PlayedBonusOpenAE = true;
    AEimage_BonusOpen->PlayAnimation(AmimeType::START);
    SoundManager::Play("prd_se_multievent_bonusquest_appearance");
  }
}

// Starts from an empty look, so that nothing from the prefab shows before the first info arrives.
MapSelect::MapSelect(Node& root) : View(root) {
  missionNew->SetActive(false);
  Txt_Term->SetText("");
  eventInfo.TotalItem_Num_Txt->SetText("0");
  playerInfo.baseObj->SetActive(false);
  for (MapPoint& point : mapPoints) {
    for (const Ref<CguiAECtrl>& ae : {point.AEimage_HardQuest, point.AEimage_PointClear, point.AEimage_Aura}) {
      ae->GetNode().SetActive(false);
    }
  }
  bonusPoint.AEimage_BonusOpen->GetNode().SetActive(false);
  bonusPoint.Tex->GetRawImage().material = MakeShared<gfx::Material>(ui::kGrayscaleShader);
}

IMapPoint& MapSelect::PointOf(CoopAttributeType attribute) {
  // BONUS must be taken out first: the other attributes serve as indices into mapPoints, where it
  // has no place.
  if (attribute == CoopAttributeType::BONUS) return bonusPoint;
  return mapPoints.at(static_cast<int>(attribute));
}

void MapSelect::ShowBonusPicture(std::string path) const { bonusPoint.Tex->SetRawImage(std::move(path)); }

void MapSelect::Setup(const MapIdPairs& pairs, const Callback<void(Node&)>& pointTouchCB) {
  // The name is how a point knows its map: MapPoint::Setup parses it, so it must stay the bare
  // number.
  for (const auto& [attribute, mapId] : pairs) PointOf(attribute).baseObj->SetName(std::to_string(mapId));
  for (int index = 0; index <= static_cast<int>(CoopAttributeType::BONUS); ++index) {
    IMapPoint& point = PointOf(static_cast<CoopAttributeType>(index));
    PrjUtil::AddTouchEventTrigger(*point.baseRtf, pointTouchCB);
    // Hidden here and shown by UpdateObject, so a point whose attribute has no pair stays hidden.
    point.baseObj->SetActive(false);
  }
}

void MapSelect::UpdateObject(const CoopData& info, const MapIdPairs& pairs, DateTime resetTime) {
  for (const auto& [attribute, mapId] : pairs) {
    if (attribute == CoopAttributeType::BONUS) {
      bonusPoint.Setup(info, pairs, resetTime);
    } else {
      mapPoints.at(static_cast<int>(attribute)).Setup(info);
    }
    PointOf(attribute).baseObj->SetActive(true);
  }
  // An empty list is not passed on, because PlayerInfo::Setup would take it as a bad index and cut
  // off a ticker still running.
  if (!info.DispLogList.empty()) playerInfo.Setup(info.DispLogList, 0);
}

}  // namespace Coop
