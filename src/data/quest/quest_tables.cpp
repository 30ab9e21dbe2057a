// Building the quest manager's tables.
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/mst/mst_index.h"
#include "data/mst/mst_manager.h"
#include "data/mst/mst_quest.h"
#include "data/parameter_assets.h"
#include "data/photo/data_manager_photo.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_tree_builder.h"
#include "engine/base/waits.h"

namespace {

// Loading and unloading must name the same owner.
constexpr auto kAssetOwner = ParameterAssets::Owner::DataManagerQuest;
// AddEventCoin ends the coin's period on the first of January of this year.
constexpr int kEventCoinLastYear = 2100;

std::string ParameterPath(const std::string& name) { return "Quest/Parameter/" + name; }

// A quest whose goals or bonus are missing from the tables still has three missions, all INVALID, and an empty bonus.
std::unordered_map<int, Shared<BattleMissionPack>> BuildBattleMissions(const MstManager& mst,
                                                                       const QuestStaticData& tree) {
  const auto bonuses = IndexRows(mst.GetMst<MstQuestCompData>(), &MstQuestCompData::compItemId);
  const auto sets = IndexRows(mst.GetMst<MstQuestEvalSetData>(), &MstQuestEvalSetData::evalSetId);
  const auto goals = IndexRows(mst.GetMst<MstQuestEvalData>(), &MstQuestEvalData::evalId);
  // An evalId without a row gives a default mission instead of dropping it, so the other goals of
  // the set keep their positions.
  const auto mission = [&goals](int evalId) -> BattleMissionOneStatic {
    const auto goal = ValueOr(goals, evalId);
    if (!goal) return {};
    return {static_cast<BattleMissionType>(goal->evalKey00), goal->evalValue00, goal->evalName};
  };

  std::unordered_map<int, Shared<BattleMissionPack>> packs;
  for (const auto& quest : tree.oneDataList) {
    BattleMissionStatic missions;
    if (const auto set = ValueOr(sets, quest->evalSetId)) {
      missions.mission = {mission(set->evalId00), mission(set->evalId01), mission(set->evalId02)};
    }
    // Fills the list with default missions when the quest has no goal set.
    missions.mission.resize(BattleMissionPack::ARRAY_SIZE);
    if (const auto bonus = ValueOr(bonuses, quest->compItemId)) {
      missions.completeBonus = ItemData(bonus->itemId00, bonus->itemNum00);
    }
    // The clear flags are left empty here, and RefreshClearFlags fills them when progress arrives
    // or the pack is asked for.
    packs[quest->questId] = Share(BattleMissionPack{.quest_one_id = quest->questId, .staticData = std::move(missions)});
  }
  return packs;
}

}  // namespace

// Suspends until the parameter assets are loaded, and only then builds the tables. The enemy map
// is taken by value so that it lives in the coroutine across the waits. The lifeline must be taken
// before the first wait, while this manager certainly exists.
Routine DataManagerQuest::InitializeMstData(Ref<MstManager> mstManager, EnemyMap enemyMap) {
  const Lifeline life = Life();
  loadAssetQuestparamList_ = ParameterAssets::Current().LoadAssetDataByCategory("questparam", kAssetOwner);
  for (const std::string& path : Select(loadAssetQuestparamList_, ParameterPath)) {
    // The wait uses only the path and the current ParameterAssets, not this manager, which may be
    // gone when the routine resumes.
    co_await Until([&path] { return ParameterAssets::Current().IsLoadFinishAssetData(path); });
  }
  // The data root may have replaced this manager meanwhile.
  if (life.Alive()) InitializeMstDataInternal(*mstManager, enemyMap);
}

// The tree must come before the missions, which are built from its quest list. Progress is reset
// to empty, so server data has to be applied after this, not before.
void DataManagerQuest::InitializeMstDataInternal(const MstManager& mstManager, const EnemyMap& enemyMap) {
  WaveTextInfoDataListMap.clear();
  for (const auto& row : mstManager.GetMst<MstQuestTextinfoData>()) {
    // Rows with the same infoId collect under one key in table order.
    WaveTextInfoDataListMap[row->infoId].push_back(
        {row->infoId, static_cast<WaveTextInfoData::DispType>(row->dispType), row->turnCnt, row->dispTime, row->text});
  }
  QuestStaticData = Share(BuildQuestTree(mstManager, enemyMap, DataManager::DmPhoto().PhotoQuestDropItemList));
  QuestDynamicData = MakeShared<::QuestDynamicData>();
  battleMissionPacks_ = BuildBattleMissions(mstManager, *QuestStaticData);
}

// Needs the finished tree. Entries are appended, so a second call on the same tree adds the coins
// again, and rebuilding the tree discards them. Only the first coin of each event is used.
void DataManagerQuest::SetMstDataByEvent() {
  for (const auto& event : DataManager::DmEvent().GetEventDataList(EventCategory::SpecialPvp)) {
    if (!event->eventCoinIdList.empty()) AddEventCoin(event->eventChapterId, event->eventCoinIdList.front());
  }
}

// Hangs one coin on the first quest of the chapter's first map, as a drop open from the earliest
// date. An unknown chapter, or one without such a quest, is passed over. The list of announced
// periods is not touched.
void DataManagerQuest::AddEventCoin(int eventChapterId, int coinId) {
  const auto chapter = ValueOr(QuestStaticData->chapterDataMap, eventChapterId);
  const auto quest = chapter && !chapter->mapDataList.empty() ? chapter->mapDataList.front()->FirstQuest() : nullptr;
  if (quest) quest->AddDrawItemIdListExternal({{{coinId, 1}}, DateTime::Min(), DateTime::Of(kEventCoinLastYear, 1, 1)});
}

void DataManagerQuest::Destory() {
  // The exchange empties the member before unloading, so a repeated call has nothing left to
  // release.
  for (const std::string& name : std::exchange(loadAssetQuestparamList_, {})) {
    ParameterAssets::Current().UnloadAssetData(ParameterPath(name), kAssetOwner);
  }
}
