// CountEdges: a badge or a count seen at the edges of what it counts, none, one and the most, where the faults of a
// badge lie: one shown only from two, one that shows the count of something else, one that stops short of the most.
//
//   ExpectCountEdges("the chosen dango", most, [&](int count) { Choose(count); }, [&] { return BadgeOf(slot); });
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "ui/text/amount_text.h"

// What a badge shows: whether it is seen, and its number.
struct BadgeShown {
  bool operator==(const BadgeShown&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const BadgeShown& badge) {
    return out << (badge.shown ? "shown, \"" + badge.number + "\"" : std::string("hidden"));
  }

  bool shown = false;
  std::string number;
};

// The badge whose root is `badge` and whose number is the label at `number`; a hidden badge's number is not told.
inline BadgeShown BadgeAt(const Node& badge, const ui::Label& number) {
  if (!badge.IsActiveInHierarchy()) return {};
  return {.shown = true, .number = number.Text()};
}

// Brings the count to none, one and the most by `show(count)`, and checks that `read()` gives the badge hidden at none
// and shown with the count's number from one on, written as the screens write amounts ("1,234").
template <class Show, class Read>
void ExpectCountEdges(std::string_view what, int most, Show show, Read read) {
  ASSERT_GT(most, 1) << what << ": the most must lie beyond one, or one and the most are the same edge";
  for (const int count : {0, 1, most}) {
    show(count);
    const BadgeShown want = count == 0 ? BadgeShown{} : BadgeShown{.shown = true, .number = AmountText(count)};
    EXPECT_EQ(read(), want) << what << " at " << count;
  }
}
