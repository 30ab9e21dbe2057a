/*
 * Shows a long list with a small pool of item nodes, each reused for other indices as the content
 * scrolls. Initialize builds the pool between two margin nodes, and nothing moves before it has
 * run. Each Update then rebinds the nodes that the scroll position calls for, advances a glide,
 * reports the focus and, with no glide left, snaps. These steps share the content's own position,
 * which is read afresh instead of being stored.
 */
#include "ui/scroll/custom_scroll_rect.h"

#include "engine/base/collections.h"
#include "engine/base/frame_time.h"
#include "engine/base/numbers.h"
#include "engine/platform/input.h"
#include "ui/text/object_factory.h"

REGISTER_COMPONENT(CustomScrollRect);

void CustomScrollRect::OnCreate() {
  Axis().Configure(View(), static_cast<float>(itemSize), isLoop);
  if (!View().content) return;
  // The content hangs from the leading edge and spans the list across.
  RectLayout layout = View().content->GetRect().Layout();
  const int across = 1 - Axis().Along();
  layout.anchorMin[Axis().Along()] = layout.anchorMax[Axis().Along()] = Axis().Lead()[Axis().Along()];
  layout.anchorMin[across] = 0;
  layout.anchorMax[across] = 1;
  layout.anchoredPosition[Axis().Along()] = 0;
  View().content->GetRect().SetLayout(layout);
}

void CustomScrollRect::Initialize(int itemnum) {
  if (itemSize < 1) Fail("{} needs an item size", Describe());
  Node& content = *View().content;
  content.DestroyChildren();
  isInit_ = false;
  nowHeadIndex_ = nowFocusedIndex_ = -1;
  itemNum_ = std::max(itemnum, 0);

  MakeMargin("startMargin", ScrollMargin.start, ScrollMargin.start / 2);
  const int inView = TruncateToInt(Axis().LengthOf(View().Viewport())) / itemSize;
  // Two more than fit whole, to cover the items cut off at both ends. A view of 450 with items of
  // 100 gives 4 + 2 = 6 nodes, or fewer if the list is shorter.
  items_.assign(std::min(inView == 0 ? 1 : inView + 2, itemNum_), nullptr);
  shownIndices_.assign(items_.size(), 0);
  for (int i = 0; i < Count(items_); ++i) {
    items_[i] = ORVFW::uGUI::Manager::Create(itemTemplate->Root(), content, {.name = std::to_string(i)});
    Axis().Hang(*items_[i], static_cast<float>(itemSize), 0.5F);
    Place(i, i);
    onStartItem(i, *items_[i]);
  }
  // With margins of 20 and 30 and ten items of 100, the items end at 1020, this margin's centre is
  // at 1035 and the content is 1050 long.
  endMargin_ = MakeMargin("endMargin", ScrollMargin.end, SlotStart(itemNum_) + ScrollMargin.end / 2);
  Axis().SizeContent(content, SlotStart(itemNum_) + ScrollMargin.end);
  autoMove_.reset();
  ChangeFocusItem(0, true);
  isInit_ = true;
}

void CustomScrollRect::ChangeFocusItem(int index, bool force) {
  if (index >= itemNum_) return;
  // No real index equals -1, so the next UpdateFocus that gets past its glide check sees a change
  // and reports the focus.
  nowFocusedIndex_ = -1;
  autoMove_ = force ? std::nullopt : std::optional(AutoMove{index, Scrolled()});
  if (force) ScrollTo(FocusTarget(index));
  View().StopMovement();
}

void CustomScrollRect::Update() {
  if (!isInit_ || items_.empty()) return;
  UpdateView();
  if (autoMove_) UpdateAutoMove();
  UpdateFocus();
  if (!autoMove_ && isAutoSnap) Snap();
}

Node& CustomScrollRect::MakeMargin(std::string name, float length, float centre) {
  Node& margin = Node::Create(std::move(name), View().content);
  Vec2 size(0);
  size[Axis().Along()] = length;
  margin.AddRect().SetSizeDelta(size);
  Axis().Hang(margin, length, 0.5F);
  Axis().Place(margin, centre);
  return margin;
}

void CustomScrollRect::Place(int item, int index) {
  shownIndices_[item] = index;
  Axis().Place(*items_[item], SlotStart(index) + static_cast<float>(itemSize) / 2);
}

void CustomScrollRect::UpdateView() {
  const int head = TruncateToInt(Scrolled() - ScrollMargin.start) / itemSize;
  const bool refresh = std::exchange(requestReflesh_, false);
  if (std::exchange(nowHeadIndex_, head) == head && !refresh) return;
  const int pool = Count(items_);
  const int first = Clamp(head, 0, itemNum_ - pool);
  for (int item = 0; item < Count(items_); ++item) {
    // Keeps index % pool equal to the node's number, which UpdateFocus relies on to find the
    // focused node. With 6 nodes and `first` going from 3 to 4, node 3 moves from index 3 to 9 and
    // the other five stay unbound.
    const int index = first + (item - first % pool + pool) % pool;
    if (index == shownIndices_[item] && !refresh) continue;
    Place(item, index);
    onUpdateItem(index, *items_[item]);
  }
}

void CustomScrollRect::UpdateAutoMove() {
  autoMove_->elapsed += FrameTime::Delta();
  const float target = FocusTarget(autoMove_->targetIndex);
  View().StopMovement();
  // An autoMoveTime of 0 never gets into this branch, so nothing is divided by it. The last step
  // sets the target itself, leaving no rounding error.
  if (autoMove_->elapsed < autoMoveTime)
    return ScrollTo(Lerp(autoMove_->start, target, autoMove_->elapsed / autoMoveTime));
  ScrollTo(target);
  autoMove_.reset();
}

void CustomScrollRect::UpdateFocus() {
  // Half an item is added so that the division rounds to the nearest: with items of 100 and no
  // offset, 140 past the margin gives 1 and 160 gives 2. During a glide, the items passed on the
  // way aren't reported.
  const int nearest = (focusOffset + itemSize / 2 + TruncateToInt(Scrolled() - ScrollMargin.start)) / itemSize;
  if (items_.empty() || (autoMove_ && nearest != autoMove_->targetIndex)) return;
  const int focus = Clamp(nearest, 0, itemNum_ - 1);
  if (std::exchange(nowFocusedIndex_, focus) == focus) return;
  Node& item = *items_[focus % Count(items_)];
  // Drawn over the other items, which all lie between the two margins.
  if (targetMoveFront && endMargin_) item.SetSiblingIndex(endMargin_->SiblingIndex() - 1);
  onChangeFocusItem(focus, item);
}

void CustomScrollRect::Snap() {
  // The left mouse button is a touch.
  const platform::Input& input = platform::Input::Current();
  const bool touched =
      !input.Touches().empty() || input.IsHeld(platform::Key::MiddleButton) || input.IsHeld(platform::Key::RightButton);
  if (nowFocusedIndex_ < 0 || touched || std::abs(View().velocity[Axis().Along()]) > lowLimitVelocity) return;
  View().StopMovement();
  const float target = FocusTarget(nowFocusedIndex_);
  // The step is a share of an item's length: a frame of 0.02 s at snapSpeed 0.2 moves an item of
  // 100 by 10. At 0 or below it jumps, which also avoids the division.
  ScrollTo(snapSpeed > 0
               ? MoveTowards(Scrolled(), target, FrameTime::Delta() / snapSpeed * static_cast<float>(itemSize))
               : target);
}
