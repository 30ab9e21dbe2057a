#include "data/chara/stat_formulas.h"

#include "data/accessory/owned_accessory.h"
#include "data/photo/photo_pack_data.h"
#include "tests/support/data/chara_world.h"

namespace PrjUtil {

void PrintTo(const ParamPreset& p, std::ostream* out) {
  *out << fmt::format("{} {} {} {} {} {} {}", p.hp, p.atk, p.def, p.avoid, p.actionDamageRatio, p.tryDamageRatio,
                      p.beatDamageRatio);
}

namespace {

TEST(LevelCurve, RunsThroughTheMiddleLevelAndTruncates) {
  const std::pair<int, int> cases[] = {{0, 1000},  {1, 1000},  {25, 1979}, {49, 2959}, {50, 3000},
                                       {51, 3040}, {70, 3816}, {98, 4959}, {99, 5000}, {100, 5000}};
  for (const auto& [level, value] : cases)
    EXPECT_EQ(CalcParamInternal(level, 99, 1000, 5000, 3000, 50), value) << level;
  // The middle level may be the last or the first one.
  EXPECT_EQ(CalcParamInternal(20, 20, 10, 90, 50, 20), 90);
  EXPECT_EQ(CalcParamInternal(21, 20, 10, 90, 50, 20), 90);
  EXPECT_EQ(CalcParamInternal(0, 20, 10, 90, 50, 1), 10);
  // 7/10 is 0.69999999 in single precision, but its product with 10 rounds back to 7.
  EXPECT_EQ(CalcParamInternal(8, 99, 0, 99, 10, 11), 7);
}

TEST(ParamPreset, TheTotalRoundsItsHpShareUp) {
  EXPECT_EQ(ParamPreset{.hp = 1000}.totalParam(), 800);
  EXPECT_EQ(ParamPreset{.hp = 1001}.totalParam(), 801);
  EXPECT_EQ((ParamPreset{1979, 500, 300, 9, 9, 9, 9}.totalParam()), 3684);
}

class StatFormulas : public CharaWorld {
 protected:
  StatFormulas() { BuildTables(); }

  static Shared<PhotoPackData> Photo(int photoId, int level = 1) {
    return Share(PhotoPackData({.dataId = 1, .level = level, .photoId = photoId}));
  }
};

TEST_F(StatFormulas, EachStepWorksOnTheResultOfTheOneBefore) {
  Hold({{kClothes, 1}});
  CharaDynamicData& hero = *Own({.chara_id = kHero,
                                 .level = 25,
                                 .rank = 4,
                                 .promote_num = 1,
                                 .promote_flag00 = 1,
                                 .promote_flag02 = 1,
                                 .photo_frame_step = 5})
                                ->dynamicData;
  hero.accessory = MakeShared<OwnedAccessory>();
  hero.accessory->Param = {.Hp = 1, .Atk = 2, .Def = 3, .Avoid = 4, .Beat = 5, .Action = 6, .Try = 7};
  const BonusCharaData boost{.charaId = kHero, .hpBonusRatio = 150, .strBonusRatio = 100};
  const BonusCharaData foreignBoost{.charaId = kPartner, .hpBonusRatio = 500};

  // The curves give 1979, 395, 197, and the clothes 100, 10.
  EXPECT_EQ(CalcParamByChara(hero, 25, 3, 0, {}), (ParamPreset{2079, 405, 197, 30}));
  // One whole stage gives 210, 21, slots 1 and 3 of the next 40, 4. Rank 9 has no row.
  EXPECT_EQ(CalcParamByChara(hero, 25, 9), (ParamPreset{2329, 430, 197, 40, 0, 0, 8}));
  // The rank scales 2229 by 120 % and 420 by 110 %, before the clothes.
  EXPECT_EQ(CalcParamByChara(hero), (ParamPreset{2775, 472, 197, 40, 0, 0, 8}));
  // 416.25 and 47.2 round up; a second boost builds on the first.
  EXPECT_EQ(CalcParamByChara(hero, {}, {foreignBoost, boost}), (ParamPreset{3192, 520, 197, 40, 0, 0, 8}));
  EXPECT_EQ(CalcParamByChara(hero, {}, {boost, boost}).hp, 3671);
  // The first pocket makes 104, 55, 20 of the photo, which no boost scales.
  EXPECT_EQ(CalcParamByChara(hero, {Photo(kPhoto)}, {boost}), (ParamPreset{3296, 575, 217, 40, 0, 0, 8}));
  EXPECT_EQ(CalcBattleParamByChara(hero, {Photo(kPhoto)}, {boost}), (ParamPreset{3297, 577, 220, 44, 6, 7, 13}));
}

TEST_F(StatFormulas, RankAndBoostsCountAnyRemainderAsOneMore) {
  // Rank 7 lowers the values; no shipped table does, but the formula takes any percentage.
  AddRows<MstCharaRankData>({{1, 7, "", -120, -50, 75, 80, 90, 4000}});
  BuildTables();
  struct Case {
    int rank;
    BonusCharaData boost;
    ParamPreset expected;
  };
  // Level 25 without stages gives 1979, 395, 197 (the level curve's own case).
  const Case cases[] = {
      // 1979 x 120 % is 2374.8, 395 x 110 % is 434.5: each one more. 197 stays.
      {4, {}, {2375, 435, 197, 30}},
      // -2374.8 becomes -2373, -197.5 becomes -196, 147.75 becomes 148.
      {7, {}, {-2373, -196, 148, 30}},
      // 15 % off 2375 is -356.25, counted as -355: 2020. 7.5 % off 435 is -32.625, counted as -31: 404.
      {4, {.charaId = kHero, .hpBonusRatio = -150, .strBonusRatio = -75}, {2020, 404, 197, 30}},
      // 15 % more is 356.25, counted as 357; 20 % of 435 is a whole 87; 10 % off 197 is -19.7, counted as -18.
      {4, {.charaId = kHero, .hpBonusRatio = 150, .strBonusRatio = 200, .defBonusRatio = -100}, {2732, 522, 179, 30}},
  };
  for (const Case& c : cases) {
    const auto hero = Own({.chara_id = kHero, .level = 25, .rank = c.rank})->dynamicData;
    EXPECT_EQ(CalcParamByChara(*hero, {}, {c.boost}), c.expected) << c.rank << " " << c.boost.hpBonusRatio;
  }
}

TEST_F(StatFormulas, APhotoNeedsAnOpenPocketAndABondPhotoItsOwnCharacter) {
  const auto gain = [](int charaId, const std::vector<Shared<PhotoPackData>>& photos) {
    return CalcParamByChara(*Own({.chara_id = charaId, .level = 1, .rank = 3, .photo_frame_step = 2})->dynamicData,
                            photos)
               .hp -
           1000;
  };
  EXPECT_EQ(gain(kHero, {Photo(kHeroBondPhoto), Photo(kPhoto, 20)}), 99 + 198);
  EXPECT_EQ(gain(kPartner, {Photo(kHeroBondPhoto), Photo(kPhoto)}), 99);
  EXPECT_EQ(gain(kHero, {nullptr, PhotoPackData::MakeInvalid(), Photo(kPhoto), nullptr, Photo(kPhoto)}), 0);
}

TEST_F(StatFormulas, AnUnownedCharacterIsShownAtItsCapWithTheOpenStages) {
  // Level 40 gives 2591, 518, 259.
  EXPECT_EQ(CalcShowWindowParamByChara(*Charas().GetCharaStaticData(kHero)),
            (ParamPreset{3011, 560, 259, 40, 0, 0, 16}));
  EXPECT_EQ(CalcParamByChara(*CharaPackData::MakeInitial(kWithoutAsset)->dynamicData), ParamPreset{});
}

TEST_F(StatFormulas, EnemiesAndPhotosUseTheCurveAlone) {
  const EnemyStaticBase enemy{Charas().GetCharaStaticData(kHero)->baseData};
  EXPECT_EQ(CalcParamByEnemy(enemy, 70), (ParamPreset{3816, 763, 381, 30}));
  EXPECT_EQ(CalcParamByPhoto(*Photo(kPhoto, 15)), (ParamPreset{174, 85, 35}));
  const CharaDynamicData::PPParam pocket{.Hp = 105, .Atk = 110};
  EXPECT_EQ(pocket.DiffCalcPhotoParam(*Photo(kPhoto)), (ParamPreset{5, 5, 0}));
  EXPECT_EQ(pocket.HpRatio2String(), "1.05");
}

}  // namespace
}  // namespace PrjUtil
