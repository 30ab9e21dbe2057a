// What the two panels' lists share: icons named by their ids that wait under a hidden holder until a row shows them.
#pragma once

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/base/shared.h"
#include "engine/scene/node.h"

namespace picnic {

// Puts an icon into a row's place, centred.
void PlaceInRow(Node& icon, Node& place);

// An icon of a list: its id and node, and whatever else the list keeps of it.
template <class Icon>
class ListIcons {
 public:
  Icon& Add(Icon icon) { return icons_.emplace_back(std::move(icon)); }
  Icon* Of(int id) {
    const auto found = std::ranges::find(icons_, id, &Icon::id);
    return found == icons_.end() ? nullptr : &*found;
  }
  // The icons that `row` shows go back under `holder`.
  void Park(const Node& row, Node& holder) const {
    for (const Icon& icon : icons_) {
      const Ref<Node> parent = icon.node ? icon.node->Parent() : nullptr;
      if (parent && parent->IsWithin(row)) icon.node->SetParent(holder);
    }
  }
  void Destroy() {
    for (const Icon& icon : icons_) {
      if (icon.node) icon.node->Destroy();
    }
    icons_.clear();
  }
  auto begin() const { return icons_.begin(); }
  auto end() const { return icons_.end(); }

 private:
  std::vector<Icon> icons_;
};

// The views of a list's rows, each bound the first time that the list shows its row; the list reuses its rows.
template <class RowView>
class RowViews {
 public:
  const RowView& Of(Node& row) {
    for (const RowView& view : rows_) {
      if (view.root.Get() == &row) return view;
    }
    return rows_.emplace_back(row);
  }
  void Clear() { rows_.clear(); }

 private:
  // Whose views stay where they are as rows are added.
  std::deque<RowView> rows_;
};

// Whether any slot's pending choice differs from its confirmed one.
template <class Ctrl>
bool AnyPending(const std::vector<Shared<Ctrl>>& records) {
  return std::ranges::any_of(records, [](const Shared<Ctrl>& one) { return one->bf != one->af; });
}

}  // namespace picnic
