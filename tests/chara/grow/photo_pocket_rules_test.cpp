// The photo pocket tab's and the exchange's rules, on cases worked out by hand.
#include "chara/grow/photo_pocket_rules.h"

#include <gtest/gtest.h>

namespace {

using chara_grow::ExchangeValues;
using chara_grow::PocketCase;
using chara_grow::TabType;

TEST(PhotoPocketRulesTest, StepsRaiseThePocketsInTurnAndThePreviewStopsAtTheLast) {
  // The pocket is the remainder of the step by four, counted from zero: step 4 is back at pocket
  // 0, and 11 gives 3.
  for (const auto& [step, pocket] : {std::pair{0, 0}, {3, 3}, {4, 0}, {5, 1}, {11, 3}}) {
    EXPECT_EQ(chara_grow::RaisedPocket(step), pocket) << step;
  }
  // With the flag set, the preview is one step ahead, 11 to 12, but stays at 12 when that is the
  // last. Without it the step comes back unchanged.
  EXPECT_EQ(chara_grow::PreviewStep(11, true, 12), 12);
  EXPECT_EQ(chara_grow::PreviewStep(12, true, 12), 12);
  EXPECT_EQ(chara_grow::PreviewStep(5, false, 12), 5);
  // Only 1 to 4 name a pocket, one lower as an index; 0 and 5 on either side give -1.
  for (const auto& [rel, pocket] : {std::pair{0, -1}, {1, 0}, {4, 3}, {5, -1}}) {
    EXPECT_EQ(chara_grow::MiracleMarkPocket(rel), pocket) << rel;
  }
}

TEST(PhotoPocketRulesTest, ThePocketsTextsNameTheirNumberLevelAndMultipliers) {
  // The index counts from zero and the text from one, so 1 reads [2]. Level 0 reads as not
  // released, and index 4, past the fourth pocket, gets a question mark.
  EXPECT_EQ(chara_grow::PocketNameText(1, 3), "相片口袋[2] Lv.3");
  EXPECT_EQ(chara_grow::PocketNameText(3, 0), "相片口袋[4] 未解放");
  EXPECT_EQ(chara_grow::PocketNameText(4, 1), "相片口袋[?] Lv.1");
  // Multipliers are held in hundredths, so 120 reads x1.20. A value of 100 still has its line,
  // while an attack of 0 below drops its line altogether.
  CharaDynamicData::PPParam pocket{.Flag = true, .Step = 2, .Hp = 120, .Atk = 120, .Def = 100};
  EXPECT_EQ(chara_grow::PocketInfoText(pocket), "體力 x1.20\n攻擊 x1.20\n防禦 x1.00\n");
  pocket.Atk = 0;
  EXPECT_EQ(chara_grow::PocketInfoText(pocket), "體力 x1.20\n防禦 x1.00\n");
  EXPECT_EQ(chara_grow::PocketStepText(5, 12), "<size=24>Rank </size>5/12");
  EXPECT_EQ(chara_grow::PocketResultTitle(0), "相片口袋[1]階段強化達成！");
  EXPECT_EQ(chara_grow::GemCountText(3, 5), "<color=#FF0000FF>3</color>/5");
  EXPECT_EQ(chara_grow::GemCountText(5, 5), "5/5");
}

TEST(PhotoPocketRulesTest, TheTabIsPlainUntilTheFourthPocketOpensAndAtItsMaximumAfterTheLastStep) {
  EXPECT_EQ(chara_grow::PocketCaseOf(3, 12, false), PocketCase::Plain);
  EXPECT_EQ(chara_grow::PocketCaseOf(4, 12, true), PocketCase::AllOpen);
  // The fourth pocket is open here as well, so the last step has to win over AllOpen.
  EXPECT_EQ(chara_grow::PocketCaseOf(12, 12, true), PocketCase::AtMax);
}

TEST(PhotoPocketRulesTest, TheWarningComesUpToStepElevenUntilTheBoxIsTicked) {
  EXPECT_TRUE(chara_grow::WarnsBeforeExchange(false, 11));
  EXPECT_FALSE(chara_grow::WarnsBeforeExchange(false, 12));
  // Step 4 would warn with the box unticked, so it is the tick alone that silences it here.
  EXPECT_FALSE(chara_grow::WarnsBeforeExchange(true, 4));
}

TEST(PhotoPocketRulesTest, AllHerGemsGoAtHerRateAndOnlyTheSpareRankItemsOneForOne) {
  // 12 gems at a rate of 5, with 3 large stardust held.
  const ExchangeValues gems = chara_grow::RefParam(
      {.tab = TabType::PhotoPocket, .hold = 40, .ownedLeft = 12, .ownedRight = 3, .rate = 5, .rightName = "大星屑"});
  EXPECT_EQ(gems.title, "輝石轉換");
  EXPECT_EQ(gems.rateText, "輝石 1 個 → 大星屑 5 個");
  EXPECT_EQ(gems.leftCount, 12);
  // 12 gems at 5 each make 60, which the 3 already held raise to 63. The hold of 40 is more than
  // the 12 owned, so applying it here would leave nothing to give.
  EXPECT_EQ(gems.rightCount, 60);
  EXPECT_EQ(gems.leftInfo, "持有數");
  EXPECT_EQ(gems.leftTexture, "Texture2D/Icon_Item/icon_item_gembase01");
  EXPECT_EQ(gems.leftBefore, 12);  // No hold for gems.
  EXPECT_EQ(gems.leftAfter, 0);
  EXPECT_EQ(gems.rightBefore, 3);
  EXPECT_EQ(gems.rightAfter, 63);
  // 157 rank items with 150 still needed by ★6, at any rate.
  const ExchangeValues rank = chara_grow::RefParam(
      {.tab = TabType::RankUp, .hold = 150, .ownedLeft = 157, .ownedRight = 0, .rate = 5, .rightName = "小星屑"});
  EXPECT_EQ(rank.title, "小型輝石轉換");
  EXPECT_EQ(rank.rateText, "小型輝石 1 個 → 小星屑 1 個");
  // 157 less the hold of 150 leaves 7 to give. The rate of 5 is ignored on this tab, otherwise the
  // right side would be 35.
  EXPECT_EQ(rank.leftCount, 7);
  EXPECT_EQ(rank.rightCount, 7);
  EXPECT_EQ(rank.leftInfo, "可兌換數");
  EXPECT_EQ(rank.leftCategory, "小型輝石");
  EXPECT_EQ(rank.leftBefore, 157);
  EXPECT_EQ(rank.leftAfter, 150);
  EXPECT_EQ(rank.rightAfter, 7);
  // Fewer than the hold: nothing to give.
  EXPECT_EQ(chara_grow::RefParam({.tab = TabType::RankUp, .hold = 150, .ownedLeft = 80}).leftCount, 0);
  EXPECT_EQ(chara_grow::ExchangeReport(12, "輝石", 60, "大星屑"), "已將12個輝石\n變換成60個大星屑");
}

}  // namespace
