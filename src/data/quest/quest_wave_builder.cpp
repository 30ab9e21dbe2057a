/*
 * Building a quest's waves is a chain of lookups by id: wave row, enemy set, its five slots, and
 * for each slot an enemy or an opponent. The constructor prepares the lookups once, and Build
 * follows them for one quest at a time. On the way the quest also gathers the attribute bits and
 * possible drops of everyone it meets. Build only adds to the quest, so a second call on the same
 * one would repeat its waves.
 */
#include "data/quest/quest_wave_builder.h"

#include "data/battle/enemy_data.h"
#include "data/battle/scenario_party.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/mst/mst_manager.h"

namespace {

// A draw table's entry for drawing nothing.
constexpr int kBlankDraw = -1;

// The dropItemId filled here is a draw id, which still has to go through the draw table to give
// items. Only a miracleMax of exactly 1 counts as true.
ScenarioParty::Friends MakeOpponent(const MstQuestEnemyfriendsData& row) {
  return {.id = row.charaId,
          .clothItem = row.clothId,
          .rank = row.rank,
          .level = row.level,
          .kizunaLevel = row.kizunaLevel,
          .yasei = row.yasei,
          .miracleLevel = row.miracleLevel,
          .miracleMax = row.miracleMax == 1,
          .dropItemId = row.drawId,
          // The photos take the character's level, not their own.
          .photo = {{row.photoId1, row.level, row.photoLimit1},
                    {row.photoId2, row.level, row.photoLimit2},
                    {row.photoId3, row.level, row.photoLimit3},
                    {row.photoId4, row.level, row.photoLimit4}}};
}

}  // namespace

QuestWaveBuilder::QuestWaveBuilder(const MstManager& mst, const DataManagerQuest::EnemyMap& enemyMap)
    : enemyMap_(enemyMap),
      waves_(mst.GetMst<MstQuestWaveData>(), &MstQuestWaveData::questOneId),
      draws_(mst.GetMst<MstQuestDrawItemData>(), &MstQuestDrawItemData::drawId),
      enemySets_(IndexRows(mst.GetMst<MstQuestEnemiesData>(), &MstQuestEnemiesData::enemiesId)),
      enemies_(IndexRows(mst.GetMst<MstQuestEnemyData>(), &MstQuestEnemyData::enemyId)),
      opponents_(IndexRows(mst.GetMst<MstQuestEnemyfriendsData>(), &MstQuestEnemyfriendsData::enemyId)) {}

void QuestWaveBuilder::Build(QuestStaticQuestOne& quest) const {
  const auto& rows = waves_[quest.questId];
  for (const auto& row : rows) {
    QuestStaticWave::WaveStatic wave{
        .id = row->waveId, .InfoId = row->textinfoId, .bgmName = row->waveStartBgmId, .authName = row->bossAuth};
    // Only a quest's sole wave can be a fight against a party. A single row with vsFriendsSetId 7
    // and enemiesId 3 takes set 7 and looks its slots up among the opponents; with a second row in
    // the quest, the same row takes set 3 and ordinary enemies.
    if (rows.size() == 1 && row->vsFriendsSetId != 0) {
      wave.enemiesId = row->vsFriendsSetId;
      wave.vsFriendsList = OpposingParty(quest, wave.enemiesId);
    } else {
      wave.enemiesId = row->enemiesId;
      wave.enemyList = Enemies(quest, wave.enemiesId);
    }
    quest.waveData.waveList.push_back(std::move(wave));
  }
  // The table's rows need not come in wave order, so the list is put in order of id once it is
  // complete.
  SortBy(quest.waveData.waveList, &QuestStaticWave::WaveStatic::id);
}

std::vector<QuestWaveBuilder::Slot> QuestWaveBuilder::SlotsOf(int enemiesId) const {
  const auto set = ValueOr(enemySets_, enemiesId);
  // An unknown set gives no slots, so its wave is still added, with an empty list or a party
  // without friends.
  if (!set) return {};
  return {{set->enemyId00, set->escapeEnemyHpratio00},
          {set->enemyId01, set->escapeEnemyHpratio01},
          {set->enemyId02, set->escapeEnemyHpratio02},
          {set->enemyId03, set->escapeEnemyHpratio03},
          {set->enemyId04, set->escapeEnemyHpratio04}};
}

std::vector<QuestStaticWave::EnemyData> QuestWaveBuilder::Enemies(QuestStaticQuestOne& quest, int enemiesId) const {
  std::vector<QuestStaticWave::EnemyData> enemies;
  for (const Slot& slot : SlotsOf(enemiesId)) {
    const auto row = ValueOr(enemies_, slot.enemyId);
    // A slot whose id has no row is skipped and leaves no gap: if the second of three has none,
    // the third enemy lands at index 1. Its hpratio moves with it, as the slot holds both.
    if (!row) continue;
    // An enemy missing from enemyMap_ adds no attribute but still joins the wave.
    if (const auto enemy = ValueOr(enemyMap_, row->enemyCharaId))
      quest.ennemyAttrMask |= enemy->baseData->attributeMask();
    NoteDrops(quest, row->drawId);
    enemies.push_back({row->enemyId, row->enemyCharaId, row->level, slot.hpratio});
  }
  return enemies;
}

Shared<ScenarioParty> QuestWaveBuilder::OpposingParty(QuestStaticQuestOne& quest, int enemiesId) const {
  const auto party = MakeShared<ScenarioParty>();
  for (const Slot& slot : SlotsOf(enemiesId)) {
    const auto row = ValueOr(opponents_, slot.enemyId);
    if (!row) continue;
    // The character data must be loaded before Build runs, or the opponents' attributes are
    // missing from the mask.
    if (const auto chara = DataManager::DmChara().GetCharaStaticData(row->charaId)) {
      quest.ennemyAttrMask |= chara->baseData.attributeMask();
    }
    NoteDrops(quest, row->drawId);
    party->friends.push_back(MakeOpponent(*row));
  }
  return party;
}

void QuestWaveBuilder::NoteDrops(QuestStaticQuestOne& quest, int drawId) const {
  for (const auto& draw : draws_[drawId]) {
    // Two different ids stand for no item, and neither may reach the quest's list of drops.
    if (draw->itemId != ItemDef::ITEM_ID_INVALID && draw->itemId != kBlankDraw)
      quest.EnemyDropItemList.insert(draw->itemId);
  }
}
