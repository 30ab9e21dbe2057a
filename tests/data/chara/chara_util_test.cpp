#include "data/chara/chara_util.h"

#include <gmock/gmock.h>

#include "core/time/time_manager.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/chara_static_data.h"
#include "tests/support/data/data_test.h"

namespace {

using testing::ElementsAre;
using CharaUtilTest = DataTest;

Shared<CharaStaticData> Chara(int id, std::string name, std::string nickName = "", int rankLow = 1,
                              int closedDays = 0) {
  auto chara = MakeShared<CharaStaticData>();
  chara->baseData.id = id;
  chara->baseData.name = std::move(name);
  chara->baseData.NickName = std::move(nickName);
  chara->baseData.rankLow = rankLow;
  const DateTime now = TimeManager::Now();
  chara->baseData.startDatetime = closedDays > 0 ? now.AddDays(closedDays) : now.AddDays(-1);
  chara->baseData.endDatetime = now.AddDays(400);
  return chara;
}

Shared<CharaPackData> Owned(const Shared<CharaStaticData>& chara) {
  auto pack = MakeShared<CharaPackData>();
  pack->id = chara->GetId();
  pack->staticData = chara;
  return pack;
}

std::vector<int> Ids(const std::vector<Shared<CharaStaticData>>& list) {
  std::vector<int> ids;
  for (const auto& chara : list) ids.push_back(chara->GetId());
  return ids;
}

TEST_F(CharaUtilTest, TheCharactersStillToMeetAreThoseNotOwnedAndOpenInTheirIdOrder) {
  const std::vector all = {Chara(1, "a"), Chara(2, "b"), Chara(3, "c"), Chara(4, "d", "", 1, 3)};
  // An owned pack of a character that the tables lack and the empty padding packs change nothing.
  auto stranger = MakeShared<CharaPackData>();
  stranger->id = 99;
  EXPECT_THAT(Ids(CharaUtil::CreateNotHaveCharaStaticDataList(
                  all, {Owned(all[2]), stranger, MakeShared<CharaPackData>(), Owned(all[0])})),
              ElementsAre(2));
  EXPECT_THAT(Ids(CharaUtil::CreateNotHaveCharaStaticDataList(all, {})), ElementsAre(1, 2, 3));
}

TEST_F(CharaUtilTest, NamesOrderByTheirUnitsThenByLengthAndEqualNamesByStars) {
  std::vector list = {Chara(1, "b"), Chara(2, "abc"), Chara(3, "ab"), Chara(4, "a", "b", 4), Chara(5, "ab", "", 2)};
  CharaUtil::SortCharaStaticData(list, std::nullopt, std::nullopt);
  // "ab" of stars 1 and 2, then the same text made of name and nickname, then "abc" and "b".
  EXPECT_THAT(Ids(list), ElementsAre(3, 5, 4, 2, 1));
}

TEST_F(CharaUtilTest, OnlyFiltersThatAreSetAndNotEmptyTakeCharactersAway) {
  const auto make = [] {
    std::vector list = {Chara(1, "c"), Chara(2, "b"), Chara(3, "a")};
    list[0]->baseData.attribute = CharaDef::AttributeType::RED;
    list[1]->baseData.attribute = CharaDef::AttributeType::BLUE;
    list[2]->baseData.attribute = CharaDef::AttributeType::RED;
    return list;
  };
  struct Case {
    std::optional<std::vector<CharaDef::AttributeType>> attributes;
    std::optional<std::vector<int>> bonus;
    std::vector<int> ids;
  };
  const std::vector<Case> cases = {
      {std::nullopt, std::nullopt, {3, 2, 1}},
      {std::vector<CharaDef::AttributeType>{}, std::vector<int>{}, {3, 2, 1}},
      {std::vector{CharaDef::AttributeType::RED}, std::nullopt, {3, 1}},
      {std::nullopt, std::vector{2, 1}, {2, 1}},
      {std::vector{CharaDef::AttributeType::RED}, std::vector{2}, {}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    auto list = make();
    CharaUtil::SortCharaStaticData(list, cases[i].attributes, cases[i].bonus);
    EXPECT_EQ(Ids(list), cases[i].ids) << i;
  }
}

}  // namespace
