// QuestNode: what chapters, maps, groups and quests share: bonus drops that the levels below inherit.
#pragma once

#include <memory>
#include <vector>

#include "data/item/item_data.h"
#include "data/photo/photo_drop_item_data.h"

// Items that drop in addition from the start of a period until just before its end.
struct DrawItemData {
  std::vector<ItemInput> DropItemList;
  DateTime StartDateTime;
  DateTime EndDateTime;
};

// A period of bonus drops, as the quest screens announce it.
struct DrawItemTermData {
  int Id = 0;  // Of the group, map or chapter that noted it.
  DateTime StartDateTime;
  DateTime EndDateTime;

  auto operator<=>(const DrawItemTermData&) const = default;
};

// The bonus drops that name one node, whether active or not.
struct QuestDrops {
  std::vector<DrawItemData> draws;
  std::vector<PhotoDropItemData> photoDrops;
};

class QuestNode {
 public:
  // The entries active now on the nearest node that has any: this one, or one above it.
  std::vector<DrawItemData> DrawItemIdList() const;
  std::vector<PhotoDropItemData> PhotoDropItemList() const;

  void SetParent(const Shared<QuestNode>& parent) { parent_ = parent.Pointer(); }

  // The periods of this node and those below it that were active when the tables were built.
  std::vector<DrawItemTermData> drawItemTermDataList;

 protected:
  explicit QuestNode(QuestDrops drops) : drops_(std::move(drops)) {}

  QuestDrops drops_;

 private:
  template <class Entry>
  std::vector<Entry> NearestActive(std::vector<Entry> QuestDrops::* list) const;

  std::weak_ptr<const QuestNode> parent_;
};
