// The wild-release and rank-up tabs' rules, on cases worked out by hand.
#include <map>

#include <gtest/gtest.h>

#include "chara/grow/chara_grow_rules.h"
#include "chara/grow/rank_up_rules.h"
#include "chara/grow/wild_release_rules.h"
#include "ui/windows/chara/window_wild_result.h"

namespace {

using chara_grow::PromoteItem;
using chara_grow::WildSlot;

constexpr int kClaw = 14001;
constexpr int kFang = 14002;

chara_grow::OwnedCount Owning(std::map<int, int> owned) {
  // The map is captured by value because the returned function outlives the parameter. An item
  // that a case does not list counts as 0, so a case names only what is owned.
  return [owned](int itemId) { return owned.contains(itemId) ? owned.at(itemId) : 0; };
}

// Two slots of one item, needing 3 and 5, and one of another.
std::vector<WildSlot> TwoOfAKind(bool firstReleased = false) {
  // Only the first claw slot can start released. Claws then need 5 instead of 3 + 5 = 8, and the
  // open slots cost 500 instead of 600. The tests below rely on these sums and on the order claw,
  // fang, claw.
  return {{.itemId = kClaw, .need = 3, .gold = 100, .released = firstReleased},
          {.itemId = kFang, .need = 2, .gold = 300},
          {.itemId = kClaw, .need = 5, .gold = 200}};
}

TEST(WildReleaseRules, AKindIsReleasedWholeOrLeftOutAndOnlyOpenSlotsCount) {
  struct Case {
    bool firstReleased;
    std::map<int, int> owned;
    std::vector<PromoteItem> list;
    int gold;
  };
  for (const Case& c : {
           // Six claws do not cover the eight that both claw slots need.
           Case{false, {{kClaw, 6}, {kFang, 2}}, {{kFang, 2, 300}}, 300},
           Case{false, {{kClaw, 8}}, {{kClaw, 3, 100}, {kClaw, 5, 200}}, 300},
           // With the first released, five cover the second, and only its coins count.
           Case{true, {{kClaw, 5}}, {{kClaw, 5, 200}}, 200},
           Case{false, {}, {}, 0},
       }) {
    const std::vector<PromoteItem> list =
        chara_grow::WildReleaseDispItemList(TwoOfAKind(c.firstReleased), Owning(c.owned));
    EXPECT_EQ(list, c.list) << c.owned.size();
    // The cost is summed over the list, so a kind that was left out costs nothing: with six claws
    // only the 300 of the fang remain.
    EXPECT_EQ(chara_grow::GetCostGoldTogetherEquip(list), c.gold);
  }
  // This cost does not depend on what is owned: 100 + 300 + 200 for three open slots, and 500 once
  // the first slot's 100 falls away.
  EXPECT_EQ(chara_grow::GetCostGoldWildRelease(TwoOfAKind()), 600);
  EXPECT_EQ(chara_grow::GetCostGoldWildRelease(TwoOfAKind(true)), 500);
  // One entry a kind: the need of its open slots and the coins of its first slot.
  EXPECT_EQ(chara_grow::CreatePromoteItemList(TwoOfAKind(true)),
            (std::vector<PromoteItem>{{kClaw, 5, 100}, {kFang, 2, 300}}));
}

TEST(WildReleaseRules, TheWildReleaseButtonStandsOnceEveryOpenSlotIsCovered) {
  struct Case {
    std::map<int, int> owned;
    bool firstReleased;
    bool wildRelease;
    bool enabled;
  };
  // Eight claws without a fang cover two of the three slots: the button is enabled, but it is not
  // yet the wild release. With nothing owned the list is empty and the button is disabled.
  for (const Case& c : {Case{{{kClaw, 8}, {kFang, 2}}, false, true, true}, Case{{{kClaw, 8}}, false, false, true},
                        Case{{}, false, false, false}}) {
    const auto slots = TwoOfAKind(c.firstReleased);
    // The list must be built from the same slots that are passed beside it, since the choice
    // depends on whether it covers the open ones.
    const chara_grow::WildButtons buttons =
        chara_grow::ChooseWildButtons(slots, chara_grow::WildReleaseDispItemList(slots, Owning(c.owned)));
    EXPECT_EQ(buttons.wildRelease, c.wildRelease) << c.owned.size();
    EXPECT_EQ(buttons.enabled, c.enabled) << c.owned.size();
  }
  // Every slot released: nothing to cover, and the wild release stands.
  std::vector<WildSlot> done = TwoOfAKind();
  for (WildSlot& slot : done) slot.released = true;
  EXPECT_TRUE(chara_grow::ChooseWildButtons(done, {}).wildRelease);
}

TEST(WildReleaseRules, ReleaseAllStepsUpWhenWhatIsOwnedPaysEveryOpenSlotInOrder) {
  EXPECT_TRUE(chara_grow::IsPromoteStepUp(TwoOfAKind(), Owning({{kClaw, 8}, {kFang, 2}})));
  // Seven claws would pay either claw slot alone but not both, as 3 + 5 is 8, and the spare fangs
  // do not make up for the missing claw.
  EXPECT_FALSE(chara_grow::IsPromoteStepUp(TwoOfAKind(), Owning({{kClaw, 7}, {kFang, 9}})));
  EXPECT_TRUE(chara_grow::IsPromoteStepUp(TwoOfAKind(true), Owning({{kClaw, 5}, {kFang, 2}})));
  // The slots sent: the chosen one, or the open slots of the kinds shown, in order.
  EXPECT_EQ(chara_grow::ReleasePositions(TwoOfAKind(), true, 2, {}), std::vector<int>{2});
  // Positions are indexes into the full slot list, so the fang at 1 leaves a gap. In the next case
  // position 0 is missing because that slot is already released, though its kind is shown.
  EXPECT_EQ(chara_grow::ReleasePositions(TwoOfAKind(), false, 0, {kClaw}), (std::vector<int>{0, 2}));
  EXPECT_EQ(chara_grow::ReleasePositions(TwoOfAKind(true), false, 0, {kClaw, kFang}), (std::vector<int>{1, 2}));
}

TEST(WildReleaseRules, TheChosenSlotTellsItsPositiveGainsInThePanelsOrder) {
  // Avoidance is held in tenths of a percent, so 15 reads 1.5%. Gains left at 0 get no line, which
  // is why a single line is expected.
  EXPECT_EQ(chara_grow::SlotGainLines({.avoid = 15}), std::vector<std::string>{"迴避  +1.5%"});
  EXPECT_EQ(chara_grow::SlotGainLines({.hp = 144, .avoid = 5}),
            (std::vector<std::string>{"體力  +144", "迴避  +0.5%"}));
  // Each gain has a different value, so a line that took the wrong field would show. The negative
  // defence is left out, and the beat gain of 7 comes before action and try although it is set
  // last.
  EXPECT_EQ(chara_grow::SlotGainLines({.hp = 1,
                                       .atk = 2,
                                       .def = -3,
                                       .avoid = 4,
                                       .actionDamageRatio = 5,
                                       .tryDamageRatio = 6,
                                       .beatDamageRatio = 7}),
            (std::vector<std::string>{"體力  +1", "攻擊  +2", "迴避  +0.4%", "Beat!!!傷害提升　+0.7%",
                                      "Action!傷害提升　+0.5%", "Try!!傷害提升　+0.6%"}));
  // The ticker has its own labels, and try before action.
  EXPECT_EQ(chara_grow::TickerLines({.hp = 100}, {.hp = 316, .actionDamageRatio = 10, .tryDamageRatio = 20}),
            (std::vector<std::string>{"體力 +216", "Try!!傷害提升 +2.0%", "Action!傷害提升 +1.0%"}));
  // A gain of a thousand or more reads with its separator.
  EXPECT_EQ(chara_grow::SlotGainLines({.hp = 1250}), std::vector<std::string>{"體力  +1,250"});
  // The ticker takes two sets of values and shows the difference, 12,450 - 900 = 11,550, with one
  // space before the sign where the slot lines have two.
  EXPECT_EQ(chara_grow::TickerLines({.atk = 900}, {.atk = 12450}), std::vector<std::string>{"攻擊 +11,550"});
}

TEST(WildReleaseRules, StatLinesShowTheNewValueAndItsSignedChange) {
  struct Case {
    int index;
    int before;
    int after;
    std::string line;
  };
  // The index chooses the format: 0 to 3 are whole numbers with separators, while 4, 5 and 7 are
  // tenths of a percent, so 10 to 15 reads 1.5%(+0.5%). An unchanged value still shows its change,
  // as +0.
  for (const Case& c :
       {Case{1, 120, 117, "117(-3)"}, Case{1, 120, 120, "120(+0)"}, Case{0, 9395, 10169, "10,169(+774)"},
        Case{2, 900, 12450, "12,450(+11,550)"}, Case{3, 2400, 900, "900(-1,500)"}, Case{4, 10, 15, "1.5%(+0.5%)"},
        Case{7, 20, 15, "1.5%(-0.5%)"}, Case{5, 0, 0, "0.0%(+0.0%)"}}) {
    EXPECT_EQ(StatLine(c.index, c.before, c.after), c.line) << c.line;
  }
}

TEST(WildReleaseRules, TheStageShownAndWhatAStepUpUnlocks) {
  EXPECT_EQ(chara_grow::GetPromoteNum(2, 4), 2);
  EXPECT_EQ(chara_grow::GetPromoteNum(4, 4), 3);  // Fully promoted: her last stage.
  // With no stages at all the result stays 0 and does not fall to -1, as stepping back from the
  // top would make it.
  EXPECT_EQ(chara_grow::GetPromoteNum(0, 0), 0);
  using chara_grow::WildNotice;
  // The array is indexed by the promote number: 1 tells of a trait, 2 to 4 of an icon, and 0 and 5
  // of nothing.
  const WildNotice expected[] = {WildNotice::kNone, WildNotice::kTrait, WildNotice::kIcon,
                                 WildNotice::kIcon, WildNotice::kIcon,  WildNotice::kNone};
  for (int promoteNum = 0; promoteNum < 6; ++promoteNum) {
    EXPECT_EQ(chara_grow::NoticeAfter(promoteNum), expected[promoteNum]) << promoteNum;
  }
}

TEST(RankUpRules, TheGaugeIsTheShareOwnedAndAShortCountIsRed) {
  EXPECT_FLOAT_EQ(chara_grow::RankGaugeFill(30, 40), 0.75F);
  // The share is not capped at a full gauge: 80 of 60 gives about 1.33, so whoever draws it has to
  // expect values above 1.
  EXPECT_FLOAT_EQ(chara_grow::RankGaugeFill(80, 60), 80.0F / 60);
  EXPECT_EQ(chara_grow::OwnedOfNeeded(30, 40), "<color=#FF0000FF>30</color>/40");
  EXPECT_EQ(chara_grow::OwnedOfNeeded(80, 60), "80/60");
  // Stars count from zero, so at rank 3 the stars 0 to 2 take sprite 1 and the stars 3 to 5 take
  // sprite 2.
  for (int star = 0; star < 6; ++star) EXPECT_EQ(chara_grow::RankStarSprite(star, 3), star < 3 ? 1 : 2) << star;
}

TEST(RankUpRules, TheResultTellsEachBoardItemAndTheNewsNamesTheCostume) {
  // Names are matched to items by position, so both lists must be in the same order. Each line
  // ends with a line break, the last one too.
  EXPECT_EQ(chara_grow::PelkaItemsText({{15001, 20}, {15002, 1}}, {"珀卡石", "橡皮擦"}),
            "珀卡石已獲得20個\n橡皮擦已獲得1個\n");
  EXPECT_EQ(chara_grow::PelkaItemsText({}, {}), "");
  // The stars follow the smaller of the two numbers: 4 for 4 and 6, and 5 for 6 and 5.
  EXPECT_EQ(chara_grow::CostumeUnlockText(4, 6, "星空服裝"), "珀卡級★★★★已經達成\n星空服裝已解放");
  EXPECT_EQ(chara_grow::CostumeUnlockText(6, 5, "x"), "珀卡級★★★★★已經達成\nx已解放");
}

}  // namespace
