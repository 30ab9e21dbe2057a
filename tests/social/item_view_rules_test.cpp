// The owned-item screen's tabs, rows and expiry note.
#include "social/item_view/item_view_rules.h"

#include <gtest/gtest.h>

namespace {

using ItemViewRules::DispType;

TEST(ItemViewRulesTest, ARowFindsItsTabByThePageNameAndTabsHoldThreeItemsARow) {
  struct Case {
    std::string_view page;
    DispType tab;
  };
  // The page names do not follow the tabs' own names: Window_Ivent, spelled so, is the decoration
  // tab, while Window_Event and an empty name fall to Undefined.
  for (const Case& c : {Case{"Window_Common", DispType::Common}, Case{"Window_Growth", DispType::Growth},
                        Case{"Window_Ivent", DispType::Decoration}, Case{"Window_PlayItem", DispType::PlayItem},
                        Case{"Window_Event", DispType::Undefined}, Case{"", DispType::Undefined}}) {
    EXPECT_EQ(ItemViewRules::TabOfPage(c.page), c.tab) << c.page;
  }
  // A part-filled last row counts as a whole one: 4 items take 2 rows and 7 take 3, while 9 fill
  // exactly 3.
  for (const auto& [items, rows] : {std::pair{0, 0}, {1, 1}, {3, 1}, {4, 2}, {7, 3}, {9, 3}}) {
    EXPECT_EQ(ItemViewRules::RowCount(items), rows) << items;
  }
}

TEST(ItemViewRulesTest, OnlyAnItemWithAnEndTimeTellsWhenItDisappears) {
  EXPECT_EQ(ItemViewRules::ExpiryNote(std::nullopt), "");
  EXPECT_EQ(ItemViewRules::ExpiryNote(DateTime::Of(2026, 6, 30, 23, 59)),
            "※此項物品將會在 2026/06/30\u00A023:59 自動消失。");
}

}  // namespace
