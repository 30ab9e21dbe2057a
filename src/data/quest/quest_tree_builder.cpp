/*
 * Builds the quest tree from the master tables, from the bottom up: quests first, then groups,
 * maps and chapters. Each level gathers the finished nodes below it by their parent id, links them
 * to the new node and passes their drop periods upwards without repeats. Drops are attached when a
 * node is created, from the bonus rows of its level and from the photo drops. When a table repeats
 * an id, the first row wins at every level. The builder serves for one build, which moves the tree
 * out.
 */
#include "data/quest/quest_tree_builder.h"

#include <set>

#include "core/prj_util.h"
#include "data/mst/mst_manager.h"
#include "data/quest/quest_wave_builder.h"

namespace {

using Level = PhotoDropItemData::QuestCategory;
using Terms = std::vector<DrawItemTermData>;

// Keeps the first of equal terms and the order of the rest: A, B, A becomes A, B. Equality follows
// the ordering of DrawItemTermData, so the same period under another id stays.
Terms DistinctDrawItemTermData(const Terms& terms) {
  std::set<DrawItemTermData> seen;
  return Where(terms, [&seen](const DrawItemTermData& term) { return seen.insert(term).second; });
}

// The tree grows upwards, so the node has no parent yet and its active entries are its own.
Terms OwnTerms(const QuestNode& node, int id) {
  return Select(node.DrawItemIdList(),
                [id](const DrawItemData& draw) { return DrawItemTermData{id, draw.StartDateTime, draw.EndDateTime}; });
}

// Makes the node the parent of the children, and gives it their periods followed by its own.
template <class Child>
void Adopt(const Shared<QuestNode>& node, int id, const std::vector<Shared<Child>>& children) {
  // The children's terms must be complete by now, since they are copied and later changes to a
  // child do not reach the node.
  Terms terms;
  for (const auto& child : children) {
    child->SetParent(node);
    Append(terms, child->drawItemTermDataList);
  }
  Append(terms, OwnTerms(*node, id));
  node->drawItemTermDataList = DistinctDrawItemTermData(terms);
}

class QuestTreeBuilder {
 public:
  QuestTreeBuilder(const MstManager& mst, const DataManagerQuest::EnemyMap& enemyMap,
                   const std::vector<PhotoDropItemData>& photoDrops)
      : mst_(mst),
        waves_(mst, enemyMap),
        dropRows_(mst.GetMst<MstQuestQuestdropItemData>(), &MstQuestQuestdropItemData::targetId),
        photoDrops_(photoDrops, &PhotoDropItemData::TargetId) {}

  // Callable only on an expiring builder, because the tree is moved out at the end. The order of
  // the steps is fixed: each one reads the list that the step before has filled.
  QuestStaticData Build() && {
    BuildQuests();
    BuildGroups();
    BuildMaps();
    BuildChapters();
    return std::move(tree_);
  }

 private:
  std::vector<DrawItemData> CreateDrawItemList(Level level, int id) const {
    std::vector<DrawItemData> draws;
    for (const auto& row : dropRows_[id]) {
      // Rows are found by target id alone, and the same number may belong to a quest and a map, so
      // the level must match too.
      if (row->category != ToInt(level)) continue;
      DrawItemData& draw = draws.emplace_back();
      draw.StartDateTime = PrjUtil::ConvertTimeToDateTime(row->startDatetime);
      draw.EndDateTime = PrjUtil::ConvertTimeToDateTime(row->endDatetime);
      for (const auto& item : waves_.DrawItems(row->bonusDrawId)) {
        // Placeholder items are left out, but a row with nothing else still gives an entry with an
        // empty item list, so its period is kept.
        if (item->itemId != ItemDef::ITEM_ID_INVALID) draw.DropItemList.push_back({item->itemId, item->itemNum});
      }
    }
    return draws;
  }

  // Photo drops go by id alone: the ids of the four levels do not overlap.
  QuestDrops DropsOf(Level level, int id) const { return {CreateDrawItemList(level, id), photoDrops_[id]}; }

  void BuildQuests() {
    // Rows without an id are filtered out first, because the grouping key reads the id's groupId.
    const RowGroups rewardRows(
        Where(mst_.GetMst<MstQuestRewardgroupData>(), [](const auto& row) { return row->id.has_value(); }),
        [](const auto& row) { return row->id->groupId; });
    for (const auto& row : mst_.GetMst<MstQuestQuestoneData>()) {
      const int id = row->questOneId;
      auto rewards = Select(rewardRows[row->rewardGroupId], [](const auto& reward) {
        return QuestStaticQuestOne::RewardItem{reward->itemId, reward->num};
      });
      const auto quest = MakeShared<QuestStaticQuestOne>(*row, std::move(rewards), DropsOf(Level::One, id));
      // For a repeated id the quest just made is thrown away, before it can add waves or drop
      // entries.
      if (!tree_.oneDataMap.try_emplace(id, quest).second) continue;
      // Under its group's id, so that the group announces a period once however many of its quests have it.
      quest->drawItemTermDataList = DistinctDrawItemTermData(OwnTerms(*quest, quest->questGroupId));
      // Fills EnemyDropItemList, which the next line reads to index the quest under each item its
      // enemies drop.
      waves_.Build(*quest);
      for (const int itemId : quest->EnemyDropItemList) tree_.dropItemQuestMap[itemId].insert(id);
    }
    tree_.oneDataList = ValuesOf(tree_.oneDataMap);
  }

  void BuildGroups() {
    // A quest whose group has no row is never picked up: it stays in oneDataMap without a parent,
    // and GetQuestOnePackData returns null for it.
    const RowGroups quests(tree_.oneDataList, &QuestStaticQuestOne::questGroupId);
    for (const auto& row : mst_.GetMst<MstQuestQuestgroupData>()) {
      const int id = row->questGroupId;
      const auto group = MakeShared<QuestStaticQuestGroup>(*row, DropsOf(Level::Group, id));
      if (!tree_.groupDataMap.try_emplace(id, group).second) continue;
      group->questOneList = quests[id];
      // The quests' terms already carry this group's id, so a period that two quests share, or
      // that the group has itself, is merged into one here.
      Adopt(group, id, group->questOneList);
    }
    tree_.groupDataList = ValuesOf(tree_.groupDataMap);
  }

  void BuildMaps() {
    const RowGroups groups(tree_.groupDataList, &QuestStaticQuestGroup::mapId);
    for (const auto& row : mst_.GetMst<MstQuestMapData>()) {
      const int id = row->mapId;
      const auto map = MakeShared<QuestStaticMap>(*row, DropsOf(Level::Map, id));
      if (!tree_.mapDataMap.try_emplace(id, map).second) continue;
      map->questGroupList = groups[id];
      Adopt(map, id, map->questGroupList);
      // The minimum and maximum of an empty range are undefined, so a map without groups keeps its
      // default dates.
      if (groups[id].empty()) continue;
      // The span runs from the earliest start to the latest end and ignores gaps: groups open on
      // days 1 to 5 and 10 to 20 give 1 to 20.
      map->LowStartTimeByGroup = std::ranges::min(Select(groups[id], &QuestStaticQuestGroup::startDatetime));
      map->HighEndTimeByGroup = std::ranges::max(Select(groups[id], &QuestStaticQuestGroup::endDatetime));
    }
    tree_.mapDataList = ValuesOf(tree_.mapDataMap);
  }

  void BuildChapters() {
    const RowGroups maps(tree_.mapDataList, &QuestStaticMap::chapterId);
    for (const auto& row : mst_.GetMst<MstQuestChapterData>()) {
      const int id = row->chapterId;
      const auto chapter = MakeShared<QuestStaticChapter>(*row, DropsOf(Level::Chapter, id));
      if (!tree_.chapterDataMap.try_emplace(id, chapter).second) continue;
      chapter->mapDataList = maps[id];
      Adopt(chapter, id, chapter->mapDataList);
      // A chapter announces its maps' periods only beside one of its own.
      if (chapter->DrawItemIdList().empty()) chapter->drawItemTermDataList.clear();
    }
    tree_.chapterDataList = ValuesOf(tree_.chapterDataMap);
  }

  // Held by reference, so the tables must outlive the builder.
  const MstManager& mst_;
  QuestWaveBuilder waves_;
  RowGroups<MstRow<MstQuestQuestdropItemData>> dropRows_;
  RowGroups<PhotoDropItemData> photoDrops_;
  QuestStaticData tree_;
};

}  // namespace

QuestStaticData BuildQuestTree(const MstManager& mst, const DataManagerQuest::EnemyMap& enemyMap,
                               const std::vector<PhotoDropItemData>& photoDrops) {
  // The builder is a temporary, which is what allows the call to Build.
  return QuestTreeBuilder(mst, enemyMap, photoDrops).Build();
}
