/*
 * Turns one master row into a quest and derives its stage traits, optional key items and drop
 * lists. The constructor takes the rewards and drops ready-made, while the waves, enemy attributes
 * and enemy drops start empty and are filled in afterwards by the table builder. DropItemList
 * therefore lacks the enemies' items until that has happened. A PvP battle goes through the same
 * constructor with a nearly blank row.
 */
#include "data/quest/quest_static_quest_one.h"

#include "data/mst/mst_quest.h"
#include "engine/base/text.h"

namespace {

// Item id 0 means that no item is needed, whatever the number says, so callers can test the
// optional itself.
std::optional<ItemInput> KeyItem(int itemId, int num) {
  return itemId == 0 ? std::nullopt : std::optional(ItemInput{itemId, num});
}

// A stage has the first trait whose name is part of its own.
template <class Traits>
Traits SolutionStageTraits(const std::string& stagePresetId) {
  // The members are tried in the order of the enum, which decides when a stage id contains several
  // names. The without member is skipped, so its name appearing in an id cannot end the search
  // early.
  for (const EnumTable::Member& trait : TableOfEnum(Traits{}).Members()) {
    const auto value = static_cast<Traits>(trait.value);
    if (value != Traits::without && HasText(stagePresetId, trait.name)) return value;
  }
  return Traits::without;
}

}  // namespace

// The initializers run in the order in which the header declares the fields. The traits read the
// stagePresetId member and isNightTraits reads traitsType2, so those declarations must stay in
// this order.
QuestStaticQuestOne::QuestStaticQuestOne(const MstQuestQuestoneData& row, std::vector<RewardItem> rewards,
                                         QuestDrops drops)
    : QuestNode(std::move(drops)),
      questId(row.questOneId),
      questGroupId(row.questGroupId),
      questName(row.questOneName),
      QuestCategory(static_cast<QuestOneCategory>(row.questOneCategory)),
      dispPriority(row.dispPriority),
      evalSetId(row.evalSetId),
      compItemId(row.compItemId),
      difficulty(row.difficulty),
      scenarioBeforeId(row.scenarioBeforeId),
      scenarioAfterId(row.scenarioAfterId),
      StoryOnly(row.storyOnly != 0),
      clearPerformance(row.clearPerformance != 0),
      skippableFlag(row.skippableFlag != 0),
      ContinueImpossible(row.continueImpossible == 1),
      relQuestId(row.relQuestId1),
      ReleaseConditionsList{{{row.relQuestId1, row.relQuestType1},
                             {row.relQuestId2, row.relQuestType2},
                             {row.relQuestId3, row.relQuestType3},
                             {row.relQuestId4, row.relQuestType4},
                             {row.relQuestId5, row.relQuestType5}}},
      OpenKeyItem(KeyItem(row.openKeyItemId, row.openKeyItemNum)),
      stamina(row.stamina),
      useItemId(row.useItemId),
      useItemNum(row.useItemNum),
      limitClearNum(row.limitClearNum),
      RecoveryMaxNum(row.recoveryMaxNum),
      RecoveryKeyItem(KeyItem(row.recoveryKeyItemId, row.recoveryKeyItemNum)),
      goldNum(row.goldNum),
      userExp(row.userExp),
      charaExp(row.charaExp),
      kizunaExp(row.kizunaExp),
      kizunabonusCharaId(row.kizunabonusCharaId),
      kizunabonusRatio(row.kizunabonusRatio),
      rewardPhoto(row.rewardPhoto),
      rewardGroupId(row.rewardGroupId),
      RewardItemList(std::move(rewards)),
      memoryCharaId01(row.memoryCharaId01),
      memoryCharaId02(row.memoryCharaId02),
      memoryTextType(static_cast<MemoryTextType>(row.memoryTextType)),
      memoryText01(row.memoryText01),
      memoryText02(row.memoryText02),
      attrMask(row.attkMask),
      DummyHelperList{row.dummyHelperId01, row.dummyHelperId02, row.dummyHelperId03},
      stagePresetId(row.stagePresetId),
      traitsType(SolutionStageTraits<CharaDef::AbilityTraits>(stagePresetId)),
      traitsType2(SolutionStageTraits<CharaDef::AbilityTraits2>(stagePresetId)),
      isNightTraits(traitsType2 == CharaDef::AbilityTraits2::night) {
  // Unused helper slots are removed, so the list holds zero to three ids.
  std::erase(DummyHelperList, 0);
}

Shared<QuestStaticQuestOne> QuestStaticQuestOne::ForPvp(const std::string& stagePresetId, int winAcquireExp,
                                                        int winAcquireKizuna) {
  // Columns not named here keep the defaults of the row type, and rewards and drops are empty.
  // Designated initializers must follow the order of the row's fields.
  return MakeShared<QuestStaticQuestOne>(
      MstQuestQuestoneData{.charaExp = winAcquireExp, .stagePresetId = stagePresetId, .kizunaExp = winAcquireKizuna});
}

// An item offered by several draws appears once, and its amounts are not kept.
OrderedSet<int> QuestStaticQuestOne::QuestDropItemList() const {
  OrderedSet<int> itemIds;
  for (const DrawItemData& draw : DrawItemIdList()) {
    for (const ItemInput& item : draw.DropItemList) itemIds.insert(item.itemId);
  }
  return itemIds;
}

OrderedSet<int> QuestStaticQuestOne::DropItemList() const {
  // Works on a copy, so the quest's own enemy list stays as it is. An item in both lists keeps its
  // earlier place: enemies 7, 3 and bonus 3, 9 give 7, 3, 9.
  OrderedSet<int> itemIds = EnemyDropItemList;
  for (const int itemId : QuestDropItemList()) itemIds.insert(itemId);
  return itemIds;
}
