#include "mission/present/present_rules.h"

#include <gmock/gmock.h>

namespace {

using ItemDef::Kind;
using PresentRules::PresentFit;

TEST(PresentRules, TheBulkButtonWantsAPresentThatTheBulkReceiveSendsAndThatFits) {
  const PresentFit chara{Kind::CHARA, true, true};
  const PresentFit clothes{Kind::CLOTHES, true, true};
  const PresentFit buns{Kind::EXP_ADD, true, true};
  const PresentFit tooManyBuns{Kind::EXP_ADD, true, false};
  const PresentFit unknown{Kind::COMMON, false, true};
  const struct {
    std::vector<PresentFit> box;
    bool enabled;
  } cases[] = {
      {{}, false},
      {{chara, chara}, false},
      // Clothes are never sent by the bulk receive, which would then send an empty list.
      {{clothes}, false},
      {{chara, clothes, tooManyBuns}, false},
      {{unknown}, false},
      {{chara, clothes, buns}, true},
      {{tooManyBuns, buns}, true},
  };
  for (const auto& [box, enabled] : cases) EXPECT_EQ(PresentRules::IsAllGetButton(box), enabled) << box.size();
}

TEST(PresentRules, ARowsButtonTakesACharacterAlwaysAndAnythingElseWhenItFits) {
  EXPECT_TRUE(PresentRules::IsGetEnabled({Kind::CHARA, true, false}));
  EXPECT_TRUE(PresentRules::IsGetEnabled({Kind::CLOTHES, true, true}));
  EXPECT_FALSE(PresentRules::IsGetEnabled({Kind::PHOTO, true, false}));
  EXPECT_FALSE(PresentRules::IsGetEnabled({Kind::COMMON, false, true}));
}

TEST(PresentRules, TheResultMessageTellsWhatStayedBehindOrWasConverted) {
  using Outcome = PresentRules::ReceiveOutcome;
  const PresentRules::Conversion hero{"雪鈴", {{"雪鈴的羽毛", 10}, {"小星屑", 2}}};
  const struct {
    Outcome outcome;
    std::string message;
  } cases[] = {
      {{.isAllGetRequest = true, .receivedCount = 0, .charaLeft = true}, "無法獲得超越持有數上限的道具"},
      {{.isAllGetRequest = false, .receivedCount = 0}, "無法獲得超越持有數上限的道具"},
      {{.isAllGetRequest = true, .receivedCount = 2}, "已獲得禮物"},
      {{.isAllGetRequest = true, .receivedCount = 2, .isOverLimit = true, .charaLeft = true, .clothesLeft = true},
       "已獲得禮物\n無法取得超過持有上限的道具\n※朋友、換裝無法一概領取"},
      {{.isAllGetRequest = true, .receivedCount = 1, .charaLeft = true}, "已獲得禮物\n※朋友無法一概領取"},
      {{.isAllGetRequest = true, .receivedCount = 1, .clothesLeft = true}, "已獲得禮物\n※換裝無法一概領取"},
      {{.isAllGetRequest = false, .receivedCount = 1, .charaLeft = true}, "已獲得禮物"},
      {{.isAllGetRequest = false, .receivedCount = 1, .conversions = {hero}},
       "已獲得 雪鈴\n將轉換成 雪鈴的羽毛×10\n將轉換成 小星屑×2"},
      {{.isAllGetRequest = false, .receivedCount = 1, .conversions = {hero, {"祭典服裝", {}}}},
       "已獲得 雪鈴\n將轉換成 雪鈴的羽毛×10\n將轉換成 小星屑×2已獲得 祭典服裝"},
  };
  for (const auto& [outcome, message] : cases) EXPECT_EQ(PresentRules::MakeResultMassage(outcome), message);
}

}  // namespace
