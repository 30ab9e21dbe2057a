/*
 * Works out which waves a quest plays and packs each one's music, enemies, drops and opposing
 * party for the builders. The constructor picks a wave for each requested enemy set and hands the
 * drawn items out across the waves. Two other ways in make a development battle from assets and
 * the single enemyless wave of a skipped quest. All of them also fetch the quest's static data and
 * its mission pack.
 */
#include "battle/rules/setup/quest_info.h"

#include <fmt/format.h>

#include "data/battle/scenario_party.h"
#include "data/data_manager.h"
#include "data/parameter_assets.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_static_quest_one.h"
#include "engine/base/diagnostics.h"

namespace battle {
namespace {

using Waves = std::vector<QuestStaticWave::WaveStatic>;

constexpr std::string_view kDebugWavePath = "Charas/Parameter/DebugQuestWave/ParamQuestWave_";
constexpr std::string_view kDebugFriendsPath = "Quest/Parameter/QuestWave/ScenarioParty_Friends_9999";
constexpr std::string_view kDebugFriendsBgm = "prd_bgm0011";
// What each enemy of a development battle drops.
constexpr int kDebugDropItemId = 10001;
constexpr int kDebugDropItemNum = 2;

// A wave's enemy as the battle places it: by its kind, not by its row of the enemy table.
EnemyDynamicData DynamicOf(const QuestStaticWave::EnemyData& entry) {
  return {.id = entry.charaId, .level = entry.level, .hpratio = entry.hpratio};
}

// The id is padded to five digits: 7 gives a path that ends in `_00007`.
std::string DebugWavePath(int debugWaveId) { return fmt::format("{}{:05}", kDebugWavePath, debugWaveId); }

// An authored wave of a development battle: its music and enemies, each of which drops the same, and no party.
WavePackData DebugPackOf(const QuestStaticWave::WaveStatic& wave) {
  WavePackData pack{.bgmName = wave.bgmName};
  for (const QuestStaticWave::EnemyData& entry : wave.enemyList) {
    pack.enemyList.push_back(DynamicOf(entry));
    pack.dropItemList.emplace_back(ItemData(kDebugDropItemId, kDebugDropItemNum));
  }
  return pack;
}

// Gives a pointer into `waves`, or null; it is good only while that list is alive and unchanged.
const QuestStaticWave::WaveStatic* WaveOfId(const Waves& waves, int id) {
  return FindWhere(waves, [id](const QuestStaticWave::WaveStatic& wave) { return wave.id == id; });
}

// Takes the items it hands out away from `drops`. The caller passes the same list for each wave,
// so an item given in one wave is not given again in the next.
WavePackData PackOf(const QuestStaticWave::WaveStatic& wave, std::optional<std::vector<DrewItem>>& drops) {
  WavePackData pack{.bgmName = wave.bgmName, .infoId = wave.InfoId};
  for (const QuestStaticWave::EnemyData& entry : wave.enemyList) {
    pack.enemyList.push_back(DynamicOf(entry));
    // Added empty before any test, so that the drops stay in step with the enemies even where an
    // enemy gets none.
    std::optional<ItemData>& drop = pack.dropItemList.emplace_back();
    if (!drops) continue;
    // Drawn items name the enemy's row, `entry.id`, not the `charaId` that the battle uses as the
    // enemy's id.
    const auto drawn =
        std::ranges::find_if(*drops, [&entry](const DrewItem& item) { return item.enemy_id == entry.id; });
    if (drawn == drops->end()) continue;
    drop = ItemData(drawn->item_id, drawn->item_num);
    // With two items drawn for one row and three enemies of that row, the first two get one each
    // and the third gets none.
    drops->erase(drawn);
  }
  if (wave.vsFriendsList) pack.vsFriends.emplace(wave.vsFriendsList);
  return pack;
}

}  // namespace

// Falls back step by step. For position 1 and set 30 it wants wave 2 with set 30, then the first
// wave with set 30, then wave 2 with whatever set it has, then the first wave of the list.
const QuestStaticWave::WaveStatic* ChooseWave(const Waves& waves, int position, int enemiesId) {
  const int id = position + 1;
  if (const auto* wave = FindWhere(waves, [&](const auto& w) { return w.id == id && w.enemiesId == enemiesId; }))
    return wave;
  if (const auto* wave = FindWhere(waves, [&](const auto& w) { return w.enemiesId == enemiesId; })) return wave;
  if (const auto* wave = WaveOfId(waves, id)) return wave;
  return waves.empty() ? nullptr : &waves.front();
}

QuestInfo::QuestInfo(int questOneId, std::vector<int> waveEnemiesIdList,
                     const std::optional<std::vector<DrewItem>>& dropItemList) {
  // A copy, because PackOf erases from it.
  std::optional<std::vector<DrewItem>> drops = dropItemList;
  staticOneData = DataManager::DmQuest().GetQuestOnePackData(questOneId);
  // A named object rather than a temporary, so that both arms of the choice below are lvalues and
  // `waves` refers to the quest's own list, which ChooseWave's pointers point into.
  static const Waves kNoWaves;
  const Waves& waves = staticOneData && staticOneData->questOne ? staticOneData->questOne->waveData.waveList : kNoWaves;
  if (waveEnemiesIdList.empty()) {
    // Wave ids 1, 2 and 4 give the sets of waves 1 and 2 only.
    for (int id = 1; const auto* wave = WaveOfId(waves, id); ++id) waveEnemiesIdList.push_back(wave->enemiesId);
  }
  for (int position = 0; position < Count(waveEnemiesIdList); ++position) {
    const QuestStaticWave::WaveStatic* wave = ChooseWave(waves, position, waveEnemiesIdList[position]);
    // Happens only when the quest has no waves at all.
    if (!wave) break;
    wavePackDataList.push_back(PackOf(*wave, drops));
  }
  battleMissionPack = DataManager::DmQuest().GetBattleMissionPack(questOneId);
}

QuestInfo QuestInfo::MakeDebugQuestInfo(int questOneId, int debugWaveId) {
  QuestInfo quest;
  quest.staticOneData = DataManager::DmQuest().GetQuestOnePackData(questOneId);
  if (debugWaveId == 0) {
    WavePackData& wave = quest.wavePackDataList.emplace_back(WavePackData{.bgmName = std::string(kDebugFriendsBgm)});
    // A pack with `vsFriends` makes BuildEnemyWaves stop, so this battle gets no enemy records.
    wave.vsFriends.emplace(ParameterAssets::Current().Record<ScenarioParty>(std::string(kDebugFriendsPath)));
  } else {
    const std::string path = DebugWavePath(debugWaveId);
    if (const auto waves = ParameterAssets::Current().Record<QuestStaticWave>(path)) {
      for (const QuestStaticWave::WaveStatic& wave : waves->waveList)
        quest.wavePackDataList.push_back(DebugPackOf(wave));
    } else {
      Report(Problem::Kind::kMissingAsset, path);
    }
  }
  quest.battleMissionPack = DataManager::DmQuest().GetBattleMissionPack(questOneId);
  return quest;
}

void QuestInfo::MakeQuestSkipInfo(int questOneId, const std::vector<DrewItem>& dropItemList) {
  staticOneData = DataManager::DmQuest().GetQuestOnePackData(questOneId);
  // Replaces whatever waves the object held before.
  wavePackDataList.assign(1, WavePackData());
  std::vector<std::optional<ItemData>>& drops = wavePackDataList.front().dropItemList;
  for (const DrewItem& item : dropItemList) {
    // Dereferencing is fine here, as each element of this list is added below with a value.
    const auto same =
        std::ranges::find_if(drops, [&item](const std::optional<ItemData>& drop) { return drop->id == item.item_id; });
    // Items 7 twice, with counts 2 and 3, end up as one drop with 2 + 3 = 5; a new id adds a drop
    // of its own.
    if (same != drops.end()) {
      (*same)->skipNumSet((*same)->num + item.item_num);
    } else {
      drops.emplace_back(ItemData(item.item_id, item.item_num));
    }
  }
  battleMissionPack = DataManager::DmQuest().GetBattleMissionPack(questOneId);
}

}  // namespace battle
