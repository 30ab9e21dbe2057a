// The selection panels' rules: the markers of the character list, the rows of the lists, what a confirmed change sends,
// how the records keep their models through it and after a refusal, and the plays that new items suggest.
#include "picnic/panels/panel_rules.h"

#include <map>

#include <gtest/gtest.h>

#include "data/chara/chara_pack_data.h"
#include "tests/support/engine/scene/world_test.h"

namespace picnic {
namespace {

// 7 and 8 are versions of one friend; 9 stands alone.
bool SameFriend(int id, int of) { return id != of && ((id == 7 && of == 8) || (id == 8 && of == 7)); }

TEST(PanelRules, TheListMarksAtRest) {
  struct Case {
    int id;
    std::vector<int> pending;
    ListMarks marks;
  };
  const std::vector<Case> cases{
      {7, {7, 0, -1}, {.selected = true}},
      {8, {7, 0, -1}, {.unavailable = true}},  // Another version is some slot's choice: 「無法選擇」.
      {9, {7, 0, -1}, {}},
      {8, {7, 8}, {.selected = true}},  // Selected wins over barred.
      {0, {0, 7}, {}},                  // The remove entry carries neither.
      {7, {0, -1, 0}, {}},
  };
  for (const Case& c : cases) {
    const ListMarks marks = RestingMarks(c.id, c.pending, &SameFriend);
    EXPECT_EQ(marks, c.marks) << c.id;
    EXPECT_EQ(marks.Greyed(), c.marks.selected || c.marks.unavailable);
  }
}

TEST(PanelRules, AListHoldsTheRemoveEntryThenTheShownOnesTwoARow) {
  EXPECT_EQ(ListRows(0, ScrollDeckNum), 1);
  EXPECT_EQ(ListRows(1, ScrollDeckNum), 1);
  EXPECT_EQ(ListRows(5, ScrollDeckNum), 3);
  EXPECT_EQ(ListRows(6, ScrollDeckNum), 4);
  // Five shown: (remove, c1), (c2, c3), (c4, c5).
  const std::vector<std::pair<int, int>> rows{{0, 1}, {2, 3}, {4, 5}};
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(ListEntry(row, 0, 5, ScrollDeckNum), rows[row].first);
    EXPECT_EQ(ListEntry(row, 1, 5, ScrollDeckNum), rows[row].second);
  }
  EXPECT_EQ(ListEntry(2, 1, 4, ScrollDeckNum), -1);
}

class SlotRecords : public WorldTest {
 protected:
  // Slots 1 to 5 with the friends given (0 empty, -1 beyond the server's list); a placed friend holds her model.
  void Build(const std::vector<int>& ids) {
    for (int i = 0; i < static_cast<int>(ids.size()); ++i) {
      auto cc = MakeShared<CharaCtrl>();
      cc->no = i + 1;
      cc->bf = cc->af = cc->hid = ids[i];
      cc->chara = Owned(ids[i]);
      cc->icon = Node::Create("Picnic_CharaIcon_0" + std::to_string(i + 1));
      records.push_back(cc);
    }
  }
  Shared<CharaPackData> Owned(int id) {
    if (id < 1 || id == kNotOwned) return nullptr;
    auto& chara = owned[id];
    if (!chara) {
      chara = MakeShared<CharaPackData>();
      chara->id = id;
    }
    return chara;
  }
  void Pend(int no, int id) {
    records.at(no - 1)->af = id;
    records.at(no - 1)->chara = Owned(id);
  }
  std::vector<int> Confirmed() const {
    std::vector<int> ids;
    for (const Shared<CharaCtrl>& cc : records) ids.push_back(cc->bf);
    return ids;
  }
  // The slot number and the model's friend of the record that holds the model of `id`.
  const CharaCtrl& ModelOf(int id) const {
    for (const Shared<CharaCtrl>& cc : records) {
      if (cc->hid == id) return *cc;
    }
    throw std::runtime_error("no record holds the model");
  }

  static constexpr int kNotOwned = 99;
  std::vector<Shared<CharaCtrl>> records;
  std::map<int, Shared<CharaPackData>> owned;
};

TEST_F(SlotRecords, AFriendMovedToAnotherSlotKeepsHerRecordAndModel) {
  Build({1, 3, 0, 0, -1});
  const CharaCtrl* maple = records[0].Get();
  const Ref<Node> firstIcon = records[0]->icon;
  const Ref<Node> thirdIcon = records[2]->icon;
  Pend(1, 0);
  Pend(3, 1);
  const Committed sent = CommitPending(records);
  EXPECT_EQ(sent.ids, (std::vector<int>{0, 3, 1, 0, -1}));
  EXPECT_EQ(sent.changed, (std::vector<int>{0, 2}));
  KeepModels(records);
  // The same record now is slot 3, with slot 3's icon; slot 1's record is the empty one.
  EXPECT_EQ(records[2].Get(), maple);
  EXPECT_EQ(maple->no, 3);
  EXPECT_EQ(maple->bf, 1);
  EXPECT_EQ(maple->af, 1);
  EXPECT_EQ(maple->icon, thirdIcon);
  EXPECT_TRUE(maple->IsPlaced());
  EXPECT_EQ(records[0]->no, 1);
  EXPECT_EQ(records[0]->bf, 0);
  EXPECT_EQ(records[0]->icon, firstIcon);
  EXPECT_EQ(records[0]->chara, nullptr);
  EXPECT_EQ(Confirmed(), (std::vector<int>{0, 3, 1, 0, -1}));
}

TEST_F(SlotRecords, ARoundOfMovesKeepsEveryModelAndAReplacedFriendLeaves) {
  Build({1, 3, 4, 0, 0});
  // 1 → slot 2, 3 → slot 3, 4 → slot 1; and a newcomer, 5, in slot 4.
  Pend(1, 4);
  Pend(2, 1);
  Pend(3, 3);
  Pend(4, 5);
  CommitPending(records);
  KeepModels(records);
  EXPECT_EQ(Confirmed(), (std::vector<int>{4, 1, 3, 5, 0}));
  const std::map<int, int> slotOf{{4, 1}, {1, 2}, {3, 3}};
  for (const auto& [id, no] : slotOf) {
    EXPECT_TRUE(ModelOf(id).IsPlaced()) << id;
    EXPECT_EQ(ModelOf(id).no, no) << id;
  }
  // The newcomer's record holds no model yet: it is made by the records' step.
  EXPECT_EQ(records[3]->hid, 0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(records[i]->no, i + 1);
}

TEST_F(SlotRecords, ARefusedChangeGoesBackToTheServersSlots) {
  Build({1, 3, 0, 0, -1});
  Pend(1, 0);
  Pend(4, 1);
  Pend(2, 6);
  CommitPending(records);
  KeepModels(records);
  ASSERT_EQ(Confirmed(), (std::vector<int>{0, 6, 0, 1, -1}));
  // The server still holds its list; a friend no longer owned counts as empty, the fifth slot is beyond its list.
  RestoreCharas(records, {1, 3, kNotOwned, 0}, [this](int id) { return Owned(id); });
  EXPECT_EQ(Confirmed(), (std::vector<int>{1, 3, 0, 0, -1}));
  for (const Shared<CharaCtrl>& cc : records) EXPECT_EQ(cc->af, cc->bf);
  EXPECT_EQ(ModelOf(1).no, 1);
  EXPECT_TRUE(ModelOf(1).IsPlaced());
  EXPECT_EQ(records[0]->chara->id, 1);
  EXPECT_EQ(records[2]->chara, nullptr);
}

TEST(PanelRules, NewPlayItemsSuggestTheirPlays) {
  struct Case {
    int category, reaction, placed;
    std::vector<GameType> plays;
  };
  const std::vector<Case> cases{
      {1, 101, 2, {GameType::Catch}},
      {1, 102, 3, {GameType::Badmint}},
      {1, 101, 1, {}},
      {1, 102, 0, {}},  // A ball play needs two.
      {2, 201, 1, {GameType::Kenpa}},
      {2, 202, 0, {GameType::Balon}},
      {2, 203, 5, {GameType::Hane}},
      {2, 204, 2, {GameType::Train}},
      {3, 404, 4, {}},
      {2, 101, 2, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlayCandidates(c.category, c.reaction, c.placed), c.plays) << c.category << " " << c.reaction;
}

}  // namespace
}  // namespace picnic
