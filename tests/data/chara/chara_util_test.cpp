/*
 * Covers the helpers behind character lists and skill panels: which characters are still to be
 * met, how a list is sorted and filtered, and what texts a skill shows. Small builders make static
 * data and owned packs by hand, so no master rows are needed. The sorting helper works on the list
 * it is given and also removes entries, while SkillInfoOf reads a pack and returns a set of texts.
 */
#include "data/chara/chara_util.h"

#include <gmock/gmock.h>

#include "core/time/time_manager.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/chara_static_data.h"
#include "tests/support/data/data_test.h"

namespace {

using testing::ElementsAre;
using CharaUtilTest = DataTest;

// A positive closedDays moves the opening that many days ahead; otherwise the character opened
// yesterday. The end lies far enough off not to matter.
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

// Leaves dynamicData unset, so a test that reads levels or cleared scenarios has to add it, as
// Skilled does.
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
  // Character 4 opens in three days, so she is missing from both results even though nobody owns
  // her.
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
  // Without filters nothing is removed and the order alone is tested. It is the joined text that
  // counts, so "a" with nickname "b" ties with "ab", and its four stars put it third.
  CharaUtil::SortCharaStaticData(list, std::nullopt, std::nullopt);
  // "ab" of stars 1 and 2, then the same text made of name and nickname, then "abc" and "b".
  EXPECT_THAT(Ids(list), ElementsAre(3, 5, 4, 2, 1));
}

TEST_F(CharaUtilTest, OnlyFiltersThatAreSetAndNotEmptyTakeCharactersAway) {
  const auto make = [] {
    // Names run against the ids, so a sorted list reads 3, 2, 1 and cannot be mistaken for the
    // input order.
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
  // An absent filter and an empty one both let everything pass. In the last case character 2 has
  // the bonus but is blue, so nobody meets both filters.
  const std::vector<Case> cases = {
      {std::nullopt, std::nullopt, {3, 2, 1}},
      {std::vector<CharaDef::AttributeType>{}, std::vector<int>{}, {3, 2, 1}},
      {std::vector{CharaDef::AttributeType::RED}, std::nullopt, {3, 1}},
      {std::nullopt, std::vector{2, 1}, {2, 1}},
      {std::vector{CharaDef::AttributeType::RED}, std::vector{2}, {}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // A fresh list for each case, because the call before has sorted and shortened its own.
    auto list = make();
    CharaUtil::SortCharaStaticData(list, cases[i].attributes, cases[i].bonus);
    EXPECT_EQ(Ids(list), cases[i].ids) << i;
  }
}

// A character with a miracle that works with TRY cards, a special attack of one level and an ability.
Shared<CharaPackData> Skilled(int artsLevel, int clearedScenarios) {
  // The wait action and the special ability are left unset on purpose; the last test relies on
  // that.
  auto chara = Chara(7, "青芽");
  chara->baseData.maxStockMp = 120;
  chara->artsData = MakeShared<CharaStaticAction>();
  chara->artsData->actionName = "春芽之舞";
  chara->artsData->actionEffect = "回復";
  chara->artsData->authParam.SynergyFlag = CharaDef::OrderCardType::TRY;
  chara->specialAttackData = MakeShared<CharaStaticAction>();
  chara->specialAttackData->actionName = "角擊";
  chara->abilityData = {
      MakeShared<CharaStaticAbility>(CharaStaticAbility{.abilityName = "森之守", .abilityEffect = "防禦提升"})};
  auto pack = Owned(chara);
  pack->dynamicData = MakeShared<CharaDynamicData>();
  pack->dynamicData->artsLevel = artsLevel;
  pack->dynamicData->clearScenarioNum = clearedScenarios;
  return pack;
}

TEST_F(CharaUtilTest, AMiracleThatCannotGainPointsSaysSoEvenAtItsTopLevel) {
  using CharaUtil::SkillType;
  for (const bool maxDisp : {false, true}) {
    // Level 0 means the miracle cannot gain points. Nine cleared scenarios would be enough for the
    // card and maxDisp would show the top level, but neither may override the notice.
    const CharaUtil::SkillInfoTexts texts = CharaUtil::SkillInfoOf(SkillType::PelkanoMiracle, *Skilled(0, 9), maxDisp);
    EXPECT_EQ(texts.name, "－") << maxDisp;
    EXPECT_EQ(texts.level, "－") << maxDisp;
    EXPECT_EQ(texts.info, "※無法獲得奇蹟點數") << maxDisp;
    EXPECT_FALSE(texts.orderCardSprite) << maxDisp;
  }
}

TEST_F(CharaUtilTest, TheMiraclesCardShowsFromTheFourthClearedScenarioOrAtItsTopLevel) {
  using CharaUtil::SkillType;
  struct Case {
    int artsLevel;
    int cleared;
    bool maxDisp;
    int offset;
    std::string level;
    std::optional<int> sprite;
  };
  // Three cleared scenarios hide the card and four show it. maxDisp shows level 5 and the card
  // even with none cleared. The offset is added to the owned level, 3 + 1 = 4, and does not bring
  // out the card.
  const Case cases[] = {
      {2, 3, false, 0, "2", std::nullopt},
      {2, 4, false, 0, "2", 2},
      {2, 0, true, 0, "5", 2},
      {3, 0, false, 1, "4", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto texts =
        CharaUtil::SkillInfoOf(SkillType::PelkanoMiracle, *Skilled(c.artsLevel, c.cleared), c.maxDisp, c.offset);
    EXPECT_EQ(texts.name, "春芽之舞") << c.level;
    EXPECT_EQ(texts.level, c.level);
    EXPECT_EQ(texts.orderCardSprite, c.sprite) << c.level;
    // The points come from maxStockMp and are the same at any level.
    EXPECT_EQ(texts.mp, "120");
  }
}

TEST_F(CharaUtilTest, EachKindNamesItsSkillAndASpecialAbilityShowsOnlyWhenSheHasOne) {
  using CharaUtil::SkillType;
  const Shared<CharaPackData> chara = Skilled(1, 0);
  EXPECT_EQ(CharaUtil::SkillInfoOf(SkillType::SpecialtyAttack, *chara, false).kind, "特技");
  EXPECT_EQ(CharaUtil::SkillInfoOf(SkillType::SpecialtyAttack, *chara, false).name, "角擊");
  EXPECT_EQ(CharaUtil::SkillInfoOf(SkillType::Ability, *chara, false).info, "防禦提升");
  // No wait action was set, yet its kind is still named; a special ability that is missing is
  // hidden altogether.
  EXPECT_EQ(CharaUtil::SkillInfoOf(SkillType::WaitAction, *chara, false).kind, "待機技能");
  EXPECT_FALSE(CharaUtil::SkillInfoOf(SkillType::SpecialtyAbility, *chara, false).shown);

  auto sp = MakeShared<CharaStaticAbility>();
  sp->abilityName = "奇蹟之芽";
  // The pack holds a handle to this static data, so the ability added here shows up in the next
  // call without a new pack.
  chara->staticData->spAbilityData = sp;
  chara->staticData->baseData.spAbilityRelPp = 3;
  const auto texts = CharaUtil::SkillInfoOf(SkillType::SpecialtyAbility, *chara, false);
  EXPECT_TRUE(texts.shown);
  EXPECT_EQ(texts.kind, "奇蹟特性");
  EXPECT_EQ(texts.name, "奇蹟之芽");
}

}  // namespace
