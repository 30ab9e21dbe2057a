/*
 * Keeps a fixed pool of row nodes and binds entry numbers to the cells on them as the scroll
 * reuses rows. Show and Resize both go through SetCount, which builds the pool on the first call,
 * drops old bindings and turns entries into rows. The scroll then reports rows to BindRow through
 * onUpdateItem. Slots lie row after row, so a row's place in rows_ times columns_ is its first
 * slot.
 */
#include "ui/scroll/typed_grid.h"

#include "engine/base/collections.h"
#include "engine/base/numbers.h"
#include "engine/ui/button.h"
#include "ui/text/object_factory.h"

REGISTER_COMPONENT(GridColumns);

namespace Factory = ORVFW::uGUI::Manager;

void GridBase::Show(int count, int focusIndex) {
  // Must come first: the first call builds the pool and may change columns_, by which the focus is
  // divided below.
  const int rows = SetCount(count);
  scroll_->Resize(rows, focusIndex / columns_);
}

void GridBase::Resize(int count) { scroll_->ResizeFocesNoMove(SetCount(count)); }

// Gives the number of rows.
int GridBase::SetCount(int count) {
  if (rows_.empty()) Build();
  count_ = count;
  for (Slot& slot : slots_) slot.index.reset();
  // Without the spare row this rounds up: 7 entries in 3 columns give (7 + 2) / 3 = 3 rows, and 6
  // give 2.
  return spareRow ? count / columns_ + 1 : (count + columns_ - 1) / columns_;
}

std::optional<int> GridBase::IndexOf(const Node& node) const {
  const Slot* slot = FindWhere(slots_, [&node](const Slot& each) { return each.node && node.IsWithin(*each.node); });
  return slot ? slot->index : std::nullopt;
}

void GridBase::Build() {
  const Node& original = scroll_->itemTemplate->Root();
  const GridColumns* grid = scroll_->GetNode().Peek<GridColumns>();
  const Vec2 cell = grid && grid->cell != Vec2(0) ? grid->cell : original.GetRect().SizeDelta();
  if (grid) {
    // One extra gap is added because the last column has none after it: 490 wide with cells of 90
    // and gaps of 10 gives 500 / 100 = 5 columns.
    const float room = scroll_->ContentRoot().GetRect().Size().x + grid->spacing.x;
    columns_ =
        grid->columns > 0 ? grid->columns : std::max(FloorToInt(room / std::max(cell.x + grid->spacing.x, 1.0F)), 1);
    scroll_->SetSize(cell.y + grid->spacing.y);
  }
  for (int row = scroll_->PoolSize(); row > 0; --row) {
    rows_.emplace_back(grid ? MakeGridRow(*grid, cell) : Factory::Create(original, scroll_->ContentRoot()));
    if (!grid) slots_.push_back({rows_.back()});
  }
  scroll_->Setup(0, rows_, 0);

  for (int slot = 0; slot < Count(slots_); ++slot) {
    // Made in slot order, since TypedGrid finds a cell by its slot number.
    MakeCell(*slots_[slot].node);
    auto* button = slots_[slot].node->Peek<ui::Button>();
    if (!button) continue;
    // Captures the slot, not the entry, because a reused cell shows different entries over time.
    button->onClick.Add(this, [this, slot] {
      if (const std::optional<int> index = slots_[slot].index) onTap(*index);
    });
  }
  scroll_->onUpdateItem.Add(this, &GridBase::BindRow);
}

Node& GridBase::MakeGridRow(const GridColumns& grid, Vec2 cell) {
  Node& row = Node::Create("Row", scroll_->ContentRoot());
  const float pitch = cell.x + grid.spacing.x;
  row.AddRect().SetSizeDelta({pitch * static_cast<float>(columns_), cell.y});
  for (int column = 0; column < columns_; ++column) {
    Node& node = Factory::Create(scroll_->itemTemplate->Root(), row);
    const Vec2 authored = node.GetRect().SizeDelta();
    const Vec2 own = authored.x > 0 && authored.y > 0 ? authored : cell;
    // Offsets are centred on the row: with a pitch of 100, three columns stand at -100, 0 and 100.
    node.GetRect().SetLayout(
        {.anchoredPosition = {pitch * (static_cast<float>(2 * column + 1 - columns_) / 2), 0}, .sizeDelta = own});
    if (own != cell) node.SetLocalScale(Vec3(std::min(cell.x / own.x, cell.y / own.y)));
    slots_.push_back({node});
  }
  return row;
}

void GridBase::BindRow(int row, Node& item) {
  const int firstSlot = ::IndexOf(rows_, Ref<Node>(item)) * columns_;
  for (int column = 0; column < columns_; ++column) {
    int index = row * columns_ + column;
    // The second remainder handles rows before the start: with 10 entries, -1 becomes 9.
    if (scroll_->loop && count_ > 0) index = (index % count_ + count_) % count_;
    const bool shown = index >= 0 && index < count_;
    Slot& slot = slots_.at(firstSlot + column);
    slot.index = shown ? std::optional(index) : std::nullopt;
    slot.node->SetActive(shown);
    if (shown) BindCell(firstSlot + column, index);
  }
}
