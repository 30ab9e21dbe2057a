/*
 * Feeds YAML texts to the master tables and reads them back as the client's record rows. One test
 * takes its text from the documentation page, one checks formulas, and one checks that a mistake
 * is reported with its file and line.
 */
#include "tools/pack/master/master_tables.h"

#include <gmock/gmock.h>

#include "data/mst/mst_records.h"
#include "engine/base/collections.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/text.h"

namespace {

using testing::ElementsAre;

MasterTables Tables(const std::string& yaml) {
  MasterTables tables;
  tables.Add(Yaml::Parse(yaml, "world.yaml"));
  return tables;
}

template <class Row>
std::vector<Row> Rows(const MasterTables& tables) {
  // Unknown keys fail, so a column that the client's record lacks is caught here instead of
  // dropped.
  return FromJson<std::vector<Row>>(tables.JsonOf(Row::kType), UnknownKeys::kFail);
}

TEST(MasterTablesTest, TheDocumentedExampleMeansWhatItSays) {
  const std::string page = ReadFile("docs/content-master.md").value();
  // Takes the page's first yaml block, up to its closing fence, so an edit to that example changes
  // this test's data.
  const MasterTables tables = Tables(Split(Split(page, "```yaml").at(1), "```").at(0));

  EXPECT_EQ(Rows<MstMovieData>(tables).at(0).startTime, 1'780'286'400'000);  // 04:00 UTC.
  const auto items = Rows<MstItemCommon>(tables);
  EXPECT_THAT(Select(items, &MstItemCommon::iconName), ElementsAre("item_14001", "item_14002", "item_17101"));
  EXPECT_THAT(Select(items, &MstItemCommon::salePrice), ElementsAre(0, 500, 0));
  EXPECT_THAT(Select(items, &MstItemCommon::noSaleFlg), ElementsAre(0, 0, 1));
  EXPECT_EQ(items.at(2).stackMax, 9999);

  const auto levels = Rows<MstCharaLevelData>(tables);
  ASSERT_EQ(levels.size(), 198);
  // With 99 levels to an id, index 99 starts the second id and index 101 is its level 3.
  EXPECT_EQ(std::tuple(levels[101].levelId, levels[101].level, levels[101].charaExp), std::tuple(2, 3, 80));

  const auto reward = Rows<MstQuestRewardgroupData>(tables).at(2);
  EXPECT_EQ(std::tuple(reward.id->id, reward.id->groupId, reward.itemId), std::tuple(3, 7, 14003));
  EXPECT_TRUE(Rows<MstNpcData>(tables).empty());
}

TEST(MasterTablesTest, FormulasFollowTheUsualPrecedenceAndRoundDown) {
  const MasterTables tables = Tables(R"yaml(
NPC_DATA:
  - id: [= 2 + 3 * 4 ^ 2, = 10 - 3 - 2, = -2 ^ 2, = 7 / 2, = 0.29 * 100, = 17 % 5, "= min(9, max(4, 1)) + floor(1.9)"]
)yaml");
  // Power binds tighter than the minus, hence -4. In binary floating point 0.29 * 100 falls just
  // under 29, yet rounding down must still give 29.
  EXPECT_THAT(Select(Rows<MstNpcData>(tables), &MstNpcData::id), ElementsAre(50, 5, -4, 3, 29, 2, 5));
}

TEST(MasterTablesTest, EveryMistakeNamesItsLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"\nNPCS: []", "no master table"},
      {"NPC_DATA:\n- {nmae: a}", "no field \"nmae\""},
      {"NPC_DATA:\n- {id: 1.5}", "no whole number"},
      {"NPC_DATA:\n- {id: 3000000000}", "does not fit"},
      {"NPC_DATA:\n- {id: 5..1}", "range"},
      {"NPC_DATA:\n- {id: = id + 1}", "depends on itself"},
      {"NPC_DATA:\n- {id: = level}", "no \"level\""},
      {"NPC_DATA:\n- {id: = 1 / 0}", "gives no number"},
      {"NPC_DATA:\n- {id: = (1 2)}", "closing bracket"},
      {"NPC_DATA: {columns: id name,\n rows: [[1]]}", "1 values for 2 columns"},
      {"MOVIE_DATA:\n- {startTime: 2026-02-30}", "no date"},
      {"NPC_DATA: []\ndefaults: {endTime: forever}", "no table of this file"},
  };
  // Each text puts its mistake on the second line, hence one prefix for all; the first starts with
  // a line break for that.
  for (const auto& [yaml, reason] : cases) {
    EXPECT_THAT([&] { Tables(yaml); }, testing::ThrowsMessage<Error>(testing::AllOf(
                                           testing::StartsWith("world.yaml:2: "), testing::HasSubstr(reason))))
        << yaml;
  }
}

}  // namespace
