// QuestStaticQuestOne: the master side of one quest: its costs, rewards, stories, stage and waves.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/chara/chara_def.h"
#include "data/quest/quest_node.h"
#include "data/quest/quest_static_wave.h"
#include "engine/base/collections.h"

namespace ORVFW::Mst {
struct MstQuestQuestoneData;
}

class QuestStaticQuestOne : public QuestNode {
 public:
  MEMBER_ENUM(QuestOneCategory, Invalid, NoPlayer, NoTavi);
  MEMBER_ENUM(MemoryTextType, Single, Double, TwoLine);
  struct RewardItem {
    int itemId = 0;
    int num = 0;
  };
  struct ReleaseConditions {
    int questId = 0;  // 0 for an unused condition.
    int questType = 0;
  };

  explicit QuestStaticQuestOne(const ORVFW::Mst::MstQuestQuestoneData& row, std::vector<RewardItem> rewards = {},
                               QuestDrops drops = {});
  // The stand-in quest of a PvP battle, which has nothing but a stage and the experience that a win gives.
  static Shared<QuestStaticQuestOne> ForPvp(const std::string& stagePresetId, int winAcquireExp, int winAcquireKizuna);

  // The item ids of the active bonus drops.
  OrderedSet<int> QuestDropItemList() const;
  // Those of the enemies, then those of the active bonus drops.
  OrderedSet<int> DropItemList() const;
  void AddDrawItemIdListExternal(DrawItemData item) { drops_.draws.push_back(std::move(item)); }

  int questId;
  int questGroupId;
  std::string questName;
  QuestOneCategory QuestCategory;
  int dispPriority;
  int evalSetId;
  int compItemId;
  int difficulty;
  std::string scenarioBeforeId;
  std::string scenarioAfterId;
  bool StoryOnly;
  bool clearPerformance;
  bool skippableFlag;
  bool ContinueImpossible;

  int relQuestId;
  std::array<ReleaseConditions, 5> ReleaseConditionsList;
  std::optional<ItemInput> OpenKeyItem;

  int stamina;
  int useItemId;
  int useItemNum;
  int limitClearNum;  // Clears a day; 0 or less for no limit.
  int RecoveryMaxNum;
  std::optional<ItemInput> RecoveryKeyItem;

  int goldNum;
  int userExp;
  int charaExp;
  int kizunaExp;
  int kizunabonusCharaId;
  int kizunabonusRatio;
  int rewardPhoto;
  int rewardGroupId;
  std::vector<RewardItem> RewardItemList;

  int memoryCharaId01;
  int memoryCharaId02;
  MemoryTextType memoryTextType;
  std::string memoryText01;
  std::string memoryText02;

  int attrMask;
  std::vector<int> DummyHelperList;
  std::string stagePresetId;
  CharaDef::AbilityTraits traitsType;
  CharaDef::AbilityTraits2 traitsType2;
  bool isNightTraits;

  // Filled in by the table builder.
  QuestStaticWave waveData;
  CharaDef::AttributeMask ennemyAttrMask{};
  OrderedSet<int> EnemyDropItemList;
};
