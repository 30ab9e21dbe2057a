// ListEnds: what a recycling list shows at its first and at its last row, where a count's edges lie. A list of three
// to a row shows the fourth item alone on a second row, which a count of its rows one short leaves out, and a first
// row keyed by the wrong index shows another's items.
//
//   EXPECT_EQ(ListEndsOf(list, [&] { RunFrames(5); }), (ListEnds{0, 2, {"喧鬧樹屋", "雨", "雪"}, {"風"}}));
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/base/text.h"
#include "engine/ui/label.h"
#include "ui/scroll/reuse_scroll.h"

struct ListEnds {
  bool operator==(const ListEnds&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const ListEnds& ends) {
    return out << "scrolled by " << ends.scrolled << ", " << ends.rows << " rows, first {" << Join(ends.first, ", ")
               << "}, last {" << Join(ends.last, ", ") << "}";
  }

  // How far the list had been scrolled before it is moved, as it was opened: a list opens at its start, 0.
  float scrolled = 0;
  int rows = 0;
  // The texts that the first and the last row show, in the order of their nodes; none without rows.
  std::vector<std::string> first;
  std::vector<std::string> last;
};

// The texts that the row at the index shows once the list has been brought to it, as a player's drag would bring it;
// `run` lets the frames pass in which the list binds its rows.
template <class Run>
std::vector<std::string> RowTexts(ORVFW::uGUI::ReuseScroll& list, int index, Run run) {
  list.Focus(index);
  run();
  std::vector<std::string> texts;
  for (const Ref<Node>& item : list.Items()) {
    if (!item || !item->IsActiveInHierarchy() || list.IndexOf(*item) != index) continue;
    for (const Ref<ui::Label>& label : item->GetAllInChildren<ui::Label>()) {
      if (!label->Text().empty()) texts.push_back(label->Text());
    }
  }
  return texts;
}

// How far the list is scrolled, its rows, and the texts of its first and its last row; it is left at its first.
template <class Run>
ListEnds ListEndsOf(ORVFW::uGUI::ReuseScroll& list, Run run) {
  ListEnds ends{.scrolled = -list.AnchoredPosition(), .rows = list.ItemNum()};
  if (ends.rows == 0) return ends;
  ends.last = RowTexts(list, ends.rows - 1, run);
  ends.first = RowTexts(list, 0, run);
  return ends;
}
