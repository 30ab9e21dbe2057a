#include "chara/board/grow_item_sources.h"

#include <gmock/gmock.h>

namespace {

using namespace GrowItemSources;
using testing::ElementsAre;

TEST(GrowItemSourcesTest, RecordedQuestsComeFirstThenOpenShopsThenTheRest) {
  constexpr int kShopA = 7;
  constexpr int kShopB = 8;
  EXPECT_THAT(OrderSources({{30, true}, {10, false}, {20, true}}, {{kShopA, true}, {kShopB, false}}),
              ElementsAre(ListBarKind{ListKind::Quest, 20}, ListBarKind{ListKind::Quest, 30},
                          ListBarKind{ListKind::Shop, kShopB}, ListBarKind{ListKind::Quest, 10},
                          ListBarKind{ListKind::Shop, kShopA}));
  EXPECT_THAT(OrderSources({}, {}), testing::IsEmpty());
}

TEST(GrowItemSourcesTest, AnEventQuestIsOfferedOnlyWhileItsEventRuns) {
  const DateTime now = DateTime::Of(2026, 6, 10, 12);
  struct Case {
    std::optional<EventPeriod> event;
    bool offered;
  };
  const Case cases[] = {
      {std::nullopt, false},
      {EventPeriod{now.AddDays(1), now.AddDays(9)}, false},    // Not begun.
      {EventPeriod{now.AddDays(-1), now.AddDays(9)}, true},    // Running.
      {EventPeriod{now, now}, true},                           // Its first and last moment.
      {EventPeriod{now.AddDays(-9), now.AddDays(-1)}, false},  // Over.
  };
  for (const auto& c : cases) EXPECT_EQ(IsEventQuestOffered(c.event, now), c.offered);
}

}  // namespace
