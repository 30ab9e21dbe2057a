// TypedGrid<Cell>: a recycling list or grid as a screen wants it: cells of its own type, bound by entry.
//
//   TypedGrid<RewardRow> rewards_;                       // RewardRow(Node&) finds its widgets, or is a component
//   rewards_.Attach(root.At("List"), {this, &Screen::BindReward});   // void BindReward(RewardRow& row, int index)
//   rewards_.Show(Count(entries_));
#pragma once

#include <deque>
#include <optional>

#include "ui/scroll/reuse_scroll.h"

// Beside a vertical ReuseScroll: each row holds several copies of the list's item template.
class GridColumns : public Component {
 public:
  // As many as fit, when 0.
  int columns = 0;
  // The template's own size, when zero; otherwise the template is scaled to fit.
  Vec2 cell;
  Vec2 spacing{8};
  FIELDS(columns, cell, spacing);
};

// What does not depend on the type of the cells.
class GridBase : public Tracked {
 public:
  GridBase() = default;
  GridBase(const GridBase&) = delete;
  GridBase& operator=(const GridBase&) = delete;
  virtual ~GridBase() = default;

  // Shows so many entries, scrolled to one of them. The cells are made at the first call.
  void Show(int count, int focusIndex = 0);
  // The same, staying where it is.
  void Resize(int count);
  // Binds the cells again, after the entries have changed.
  void Refresh() { scroll_->Refresh(); }
  void Focus(int index) { scroll_->Focus(index / columns_); }

  int Columns() const { return columns_; }
  // The entry that the cell at or above a node shows.
  std::optional<int> IndexOf(const Node& node) const;
  ReuseScroll& Scroll() const { return *scroll_; }

  // Told the entry whose cell was tapped, for cells whose root is a button.
  Callback<void(int)> onTap;
  // A list that keeps one row more than its entries fill whole: entries / columns + 1 rows, the last of them empty
  // when the last full row ends the list.
  bool spareRow = false;

 protected:
  struct Slot {
    Ref<Node> node;
    std::optional<int> index;
  };

  void AttachTo(Node& list) { scroll_ = list.Require<ReuseScroll>(); }
  const std::vector<Slot>& Slots() const { return slots_; }

 private:
  virtual void MakeCell(Node& node) = 0;
  virtual void BindCell(int slot, int index) = 0;

  void Build();
  Node& MakeGridRow(const GridColumns& grid, Vec2 cell);
  void BindRow(int row, Node& item);
  int SetCount(int count);

  Ref<ReuseScroll> scroll_;
  std::vector<Ref<Node>> rows_;
  // Row after row.
  std::vector<Slot> slots_;
  int columns_ = 1;
  int count_ = 0;
};

template <class Cell>
class TypedGrid : public GridBase {
 public:
  // `list` is a ListView or an IconGrid of the kit. In a looping list the index is brought into range.
  void Attach(Node& list, Callback<void(Cell&, int)> bind) {
    AttachTo(list);
    bind_ = std::move(bind);
  }

  // The cell that shows an entry now, or null.
  Cell* CellAt(int index) {
    for (std::size_t slot = 0; slot < cells_.size(); ++slot) {
      if (Slots()[slot].index == index && Slots()[slot].node->IsActive()) return &Get(slot);
    }
    return nullptr;
  }

  // Told of each cell once, before it is first bound: the place to add listeners.
  Callback<void(Cell&)> onCreate;

 private:
  static constexpr bool kIsComponent = std::derived_from<Cell, Component>;

  Cell& Get(std::size_t slot) {
    if constexpr (kIsComponent) {
      return *cells_[slot];
    } else {
      return cells_[slot];
    }
  }

  void MakeCell(Node& node) override {
    if constexpr (kIsComponent) {
      cells_.emplace_back(node.Require<Cell>());
    } else {
      cells_.emplace_back(node);
    }
    onCreate(Get(cells_.size() - 1));
  }

  void BindCell(int slot, int index) override { bind_(Get(slot), index); }

  std::deque<std::conditional_t<kIsComponent, Ref<Cell>, Cell>> cells_;
  Callback<void(Cell&, int)> bind_;
};
