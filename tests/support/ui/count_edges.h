// CountEdges: a badge or a count seen at the edges of what it counts, none, one and the most, where the faults of a
// badge lie: one shown only from two, one that shows the count of something else, one that stops short of the most.
//
//   ExpectCountEdges("the chosen dango", most, [&](int count) { Choose(count); }, [&] { return BadgeOf(slot); });
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// Brings the count to each of `edges` by `show(count)`, and checks that `read()` then gives what the edge holds.
template <class Show, class Read>
void ExpectBadgeEdges(std::string_view what, const std::vector<std::pair<int, BadgeShown>>& edges, Show show,
                      Read read) {
  for (const auto& [count, want] : edges) {
    show(count);
    EXPECT_EQ(read(), want) << what << " at " << count;
  }
}

// The edges of a badge that writes 99 at most, and 99+ beyond.
inline const std::vector<std::pair<int, BadgeShown>> kEdgesTo99Plus = {
    {0, {}}, {1, {true, "1"}}, {99, {true, "99"}}, {100, {true, "99+"}}};

// The same counts at a badge that writes every count out.
inline const std::vector<std::pair<int, BadgeShown>> kEdgesPast99 = {
    {0, {}}, {1, {true, "1"}}, {99, {true, "99"}}, {100, {true, "100"}}};

// The same counts, where the badge must stay hidden at each: one beside the badge that counts them.
inline std::vector<std::pair<int, BadgeShown>> HiddenAt(std::vector<std::pair<int, BadgeShown>> edges) {
  for (auto& [count, shown] : edges) shown = {};
  return edges;
}

// Brings the count to none, one and the most, and checks that the badge is hidden at none and shows the count's number
// from one on, written as the screens write amounts ("1,234").
template <class Show, class Read>
void ExpectCountEdges(std::string_view what, int most, Show show, Read read) {
  ASSERT_GT(most, 1) << what << ": the most must lie beyond one, or one and the most are the same edge";
  const auto shown = [](int count) { return BadgeShown{.shown = true, .number = AmountText(count)}; };
  ExpectBadgeEdges(what, {{0, {}}, {1, shown(1)}, {most, shown(most)}}, show, read);
}

// Brings what a mark marks to none, one and the most, and checks that the mark is hidden at none and shown from one
// on: a mark without a number ("!", NEW, a dot), whose faults lie where a badge's do (shown only from two, at none, or
// for another group's).
template <class Show, class Read>
void ExpectMarkEdges(std::string_view what, int most, Show show, Read read) {
  ASSERT_GT(most, 1) << what << ": the most must lie beyond one, or one and the most are the same edge";
  for (const auto& [count, shown] : {std::pair{0, false}, {1, true}, {most, true}}) {
    show(count);
    EXPECT_EQ(read(), shown) << what << " at " << count << (shown ? ": the mark is hidden" : ": the mark is shown");
  }
}
