/*
 * Checks everything that makes a character grow: experience items, level limits, rank, promotion,
 * miracle, photo pockets and the bond limit. Tests own a character in a chosen state and hold
 * items, then ask the pack whether a step is ready or which items it would eat. The later tests
 * look from the item's side, at who needs it, and simulate feeding without changing the character.
 */
#include "data/chara/chara_grow_item_info.h"
#include "tests/support/data/chara_world.h"

namespace {

using ItemDef::ITEM_ID_T_COIN;
using testing::ElementsAre;
using testing::FieldsAre;

class CharaGrowth : public CharaWorld {
 protected:
  // What they give the blue hero, and their prices.
  static constexpr int kBlueSmall = 13001;   // 60 for 10.
  static constexpr int kBlueLarge = 13002;   // 150 for 30.
  static constexpr int kNeutral = 13003;     // 100 for 30.
  static constexpr int kRed = 13004;         // 100 for 20.
  static constexpr int kPink = 13005;        // 100 for 40.
  static constexpr int kGreenLarge = 13006;  // 200 for 50.

  CharaGrowth() {
    // The columns are item, attribute, experience, experience for a matching attribute, and price.
    // The blue hero therefore gets 60 from the small blue item, but 100 and not 150 from the pink
    // one.
    AddRows<MstCharaLevelItemData>({{kRed, 1, 100, 150, 20},
                                    {kBlueSmall, 3, 40, 60, 10},
                                    {kNeutral, 0, 100, 100, 30},
                                    {kPink, 4, 100, 150, 40},
                                    {kBlueLarge, 3, 100, 150, 30},
                                    {kGreenLarge, 2, 200, 300, 50}});
    BuildTables();
  }
};

TEST_F(CharaGrowth, ExperienceItemsAreUsedOwnFirstThenNeutralThenInTurn) {
  const auto chara = CharaPackData::MakeInitial(kHero);
  const auto order = [&] {
    return Select(chara->LevelItemUseOrderList(), &DataManagerServerMst::CharaLevelItem::itemId);
  };
  // After the blue and neutral items the larger yield leads, so green with 200 comes first. Pink
  // and red tie at 100 and follow in attribute order counted on from blue: 4, then round to 1.
  EXPECT_THAT(order(), ElementsAre(kBlueLarge, kBlueSmall, kNeutral, kGreenLarge, kPink, kRed));
  // Neutral items are also this character's own, and must not be sent twice.
  chara->staticData->baseData.attribute = CharaDef::AttributeType::ALL;
  // Red, large blue and pink tie at 100 and now run 1, 3, 4 from the start; small blue with 40
  // comes last.
  EXPECT_THAT(order(), ElementsAre(kNeutral, kGreenLarge, kRed, kBlueLarge, kPink, kBlueSmall));
}

TEST_F(CharaGrowth, TheLastUnitForALevelIsTheCheapestThatSuffices) {
  // Level 1 needs 100 experience. Units are taken in use order until the next one would finish the
  // level, and then the cheapest held unit that suffices takes its place. A small blue gives 60
  // and is eaten, leaving 40 for pink. With large blue, neutral and red in hand any one suffices,
  // so red at 20 coins wins over the two at 30.
  const struct {
    std::vector<ItemInput> held;
    int coins;
    std::vector<int> eaten;
  } cases[] = {
      {{{kBlueLarge, 1}}, 30, {kBlueLarge}},
      {{{kBlueLarge, 1}}, 29, {}},
      {{{kBlueSmall, 1}}, 99, {}},
      {{{kBlueSmall, 5}}, 20, {kBlueSmall, kBlueSmall}},
      {{{kBlueSmall, 5}}, 19, {}},
      {{{kBlueSmall, 1}, {kPink, 1}}, 50, {kBlueSmall, kPink}},
      {{{kBlueLarge, 1}, {kBlueSmall, 5}, {kPink, 1}}, 99, {kBlueLarge}},
      {{{kBlueLarge, 1}, {kNeutral, 1}}, 99, {kNeutral}},
      {{{kBlueLarge, 1}, {kNeutral, 1}, {kRed, 1}}, 99, {kRed}},
  };
  const auto hero = Own({.chara_id = kHero, .level = 1, .rank = 3});
  for (int i = 0; const auto& [held, coins, eaten] : cases) {
    SCOPED_TRACE(i++);
    // Holdings carry over between cases, so the six experience items, whose ids run without a gap,
    // are set back to zero first.
    for (int id = kBlueSmall; id <= kGreenLarge; ++id) Hold({{id, 0}});
    Hold(held);
    Hold({{ITEM_ID_T_COIN, coins}});
    EXPECT_EQ(OrEmpty(hero->CalcEatLevelItem()), eaten);
    // The readiness flag has to agree with the plan: it is on exactly when there is something to
    // eat.
    EXPECT_EQ(hero->EnhanceInfoLv(), !eaten.empty());
  }
}

TEST_F(CharaGrowth, EachStepIsReadyExactlyWhenItsWholeCostIsHeld) {
  // The two pocket checks differ at frame step 4: the info flag lights up with a single item,
  // while CanBeEnhancedPhotoPocket wants all 50. The rank flag at rank 6 is likewise content with
  // one item.
  const struct {
    bool (CharaPackData::*flag)() const;
    Protocol::Chara chara;
    std::vector<ItemInput> cost;
  } cases[] = {
      {&CharaPackData::EnhanceInfoLv,
       {.level = 73, .rank = 6, .limit_over_num = 1},
       {{17301, 2}, {ITEM_ID_T_COIN, 500}}},
      {&CharaPackData::EnhanceInfoPromote, {.promote_num = 1}, {{14003, 2}, {ITEM_ID_T_COIN, 300}}},
      {&CharaPackData::EnhanceInfoRank, {.rank = 4}, {{kRankItem, 50}, {ITEM_ID_T_COIN, 2000}}},
      {&CharaPackData::EnhanceInfoRank, {.rank = 6}, {{kRankItem, 1}}},
      {&CharaPackData::EnhanceInfoMiracle,
       {.kizuna_level = 2, .arts_level = 1},
       {{12001, 3}, {14002, 4}, {ITEM_ID_T_COIN, 700}}},
      {&CharaPackData::EnhanceInfoPhotoPocket, {.photo_frame_step = 3}, {{kPocketItem, 40}}},
      {&CharaPackData::EnhanceInfoPhotoPocket, {.photo_frame_step = 4}, {{kPocketItem, 1}}},
      {&CharaPackData::CanBeEnhancedPhotoPocket, {.photo_frame_step = 4}, {{kPocketItem, 50}}},
      {&CharaPackData::EnhanceInfoLizunaLimit, {.kizuna_level = 6}, {{17101, 1}}},
  };
  // Binding by value gives a writable copy of the record, so the character id can be filled in
  // while the table stays const.
  for (int i = 0; auto [flag, record, cost] : cases) {
    SCOPED_TRACE(i++);
    record.chara_id = kHero;
    const CharaPackData& hero = *Own(record);
    for (const ItemInput& part : cost) {
      // Refills the whole cost on each pass, since the pass before left one part short by one.
      // That way a failure points to the part under test.
      Hold(cost);
      EXPECT_TRUE((hero.*flag)());
      Hold({{part.itemId, part.num - 1}});
      EXPECT_FALSE((hero.*flag)()) << part.itemId;
    }
  }
}

TEST_F(CharaGrowth, NoWealthMakesAStepThatDoesNotExist) {
  for (const int id : {ITEM_ID_T_COIN, kBlueLarge, kPocketItem, 12001, 14001, 14002, 17101, 17301}) Hold({{id, 9999}});
  const auto hero = Own({.chara_id = kHero,
                         .level = 60,
                         .rank = 5,
                         .kizuna_level = 1,
                         .promote_num = 2,
                         .arts_level = 1,
                         .photo_frame_step = 5});
  EXPECT_FALSE(hero->EnhanceInfoLv());
  EXPECT_FALSE(hero->EnhanceInfoPromote());
  EXPECT_FALSE(hero->EnhanceInfoMiracle());
  EXPECT_FALSE(hero->CanBeEnhancedPhotoPocket());
  EXPECT_FALSE(hero->EnhanceInfoLizunaLimit());

  // Owning the same character again updates the pack that hero already points to, so the checks
  // below see this second record.
  Own({.chara_id = kHero,
       .level = 76,
       .rank = 6,
       .kizuna_level = 7,
       .promote_flag00 = 1,
       .promote_flag01 = 1,
       .arts_level = 2,
       .limit_over_num = 2,
       .kizuna_limit_over_num = 1});
  EXPECT_FALSE(hero->EnhanceInfoLv());
  EXPECT_FALSE(hero->EnhanceInfoPromote());
  EXPECT_FALSE(hero->EnhanceInfoMiracle());
  EXPECT_FALSE(hero->EnhanceInfoLizunaLimit());
  EXPECT_FALSE(hero->GetNextItemByRankup());
}

TEST_F(CharaGrowth, NeedsAreListedByCharacterThenKind) {
  using ItemDef::Kind;
  // The hero's second promotion slot is already filled, so the item is not listed for promoting
  // her, only for her miracle.
  Own({.chara_id = kHero, .rank = 3, .promote_flag01 = 1, .arts_level = 1});
  // Points the partner's rank item at the item being asked about, which produces the RANK_UP
  // entry.
  Own({.chara_id = kPartner, .rank = 3, .arts_level = 1})->staticData->baseData.rankItemId = 14002;
  Own({.chara_id = kWithoutAsset});
  const auto needs = Select(CharaGrowItemInfo::MakeCharaGrowNeedInfoList(14002), [](const auto& need) {
    return std::tuple(need.charaId, need.needType, need.num, need.promoteIndex);
  });
  EXPECT_THAT(needs, ElementsAre(FieldsAre(kPartner, Kind::PROMOTE, 2, 1), FieldsAre(kPartner, Kind::RANK_UP, 30, 0),
                                 FieldsAre(kPartner, Kind::ARTS_UP, 4, 0), FieldsAre(kHero, Kind::ARTS_UP, 4, 0)));
}

TEST_F(CharaGrowth, FeedingIsSimulatedLevelByLevel) {
  const auto hero = Own({.chara_id = kHero, .level = 2, .exp = 130, .rank = 3});
  // The fields are level, experience within it, experience the level needs, and coins. Reaching
  // level 2 took 100 of the 130, which leaves 30.
  EXPECT_THAT(Charas().SimulateAddExp(*hero, {}), FieldsAre(2, 30, 200, 0));
  // 130 + 3 × 150 + 100 = 680, and levels 1 to 3 take 100 + 200 + 300, so 80 remain at level 4.
  // The price is 3 × 30 + 20 = 110; the rank item adds nothing.
  EXPECT_THAT(Charas().SimulateAddExp(*hero, {{kBlueLarge, 3}, {kRed, 1}, {kRankItem, 9}}), FieldsAre(4, 80, 400, 110));
  // The simulation runs on to level 99, past the limit of rank 3. All 5000 items are charged, and
  // the 15030 left over stays in the result.
  EXPECT_THAT(Charas().SimulateAddExp(*hero, {{kNeutral, 5000}}), FieldsAre(99, 15030, 0, 150000));
  EXPECT_EQ(Charas().GetNeedExpByRangeLevel(kHero, 4), 470);
  // 78000 is the total for level 40, the limit at rank 3.
  EXPECT_EQ(Charas().GetNeedExpByLimitLevel(kHero), 78000 - 130);
  EXPECT_EQ(Charas().GetNeedExpByRangeLevel(kHero, 2), 0);
  EXPECT_EQ(Charas().GetNeedExpByRangeLevel(kHero, 99), 0);
  // The partner is not owned in this test, so there is no pack to measure from.
  EXPECT_EQ(Charas().GetNeedExpByRangeLevel(kPartner, 4), 0);
}

}  // namespace
