/*
 * Keeps a pool of items over the visible stretch of a longer list. Setup builds and places the
 * pool, and scrolling by hand, Focus or Glide merely moves the content. Recycle then compares the
 * scrolled distance with currentItem_, carries items from one end of the pool to the other and
 * binds them through onUpdateItem. It runs in both Update and LateUpdate, and itemList_ stays in
 * the order of the indexes shown, so the item at a position shows currentItem_ plus that position.
 */
#include "ui/scroll/reuse_scroll.h"

#include "engine/base/collections.h"
#include "engine/base/frame_time.h"
#include "engine/base/numbers.h"
#include "ui/scroll/fixed_scroll_rect.h"
#include "ui/text/object_factory.h"

namespace ORVFW::uGUI {

REGISTER_COMPONENT(ReuseScroll);

namespace {

// The first item of the pool starts at most so many pitches before the view.
constexpr int kSpareItems = 2;

}  // namespace

void ReuseScroll::InitForce() {
  if (std::exchange(isInit_, true)) return;
  Axis().Configure(RefScrollRect(), Size(), loop);
}

// An explicit size_ wins, then the template's length plus spacing, then the viewport's length. The
// floor of 1 in the last case matters because other methods divide by the pitch.
float ReuseScroll::Size() const {
  if (size_ > 0) return size_;
  const bool hasLength = itemTemplate && itemTemplate->Root().HasRect();
  const float length = hasLength ? itemTemplate->Root().GetRect().SizeDelta()[Axis().Along()] : 0;
  // An item without a length of its own is a page.
  return length > 0 ? length + spacing : std::max(Axis().LengthOf(RefScrollRect().Viewport()), 1.0F);
}

void ReuseScroll::SetSize(float size) {
  size_ = size;
  RefScrollRect().sensitivity = Axis().Sensitivity(size);
}

void ReuseScroll::SetParameterByCgui(Shared<Template> item, float itemSize, float paddingStart, float paddingEnd,
                                     bool isVertical) {
  itemTemplate = std::move(item);
  size_ = itemSize;
  padding = {paddingStart, paddingEnd};
  direction = isVertical ? Direction::Vertical : Direction::Horizontal;
  // InitForce may have run already with the old direction and will not configure the view twice.
  Axis().Configure(RefScrollRect(), Size(), loop);
}

int ReuseScroll::PoolSize() const {
  // A view of 500 with a pitch of 120 needs 5 items, and the 2 spare ones make 7. The spares cover
  // the pitches by which the pool may start before the view.
  return reuseItemNum > 0 ? reuseItemNum
                          : CeilToInt(Axis().LengthOf(RefScrollRect().Viewport()) / Size()) + kSpareItems;
}

void ReuseScroll::Setup(int itemNum, int focusIndex) { Setup(itemNum, itemTemplate->Root(), focusIndex); }

void ReuseScroll::Setup(int itemNum, const Node& go, int focusIndex) {
  std::vector<Ref<Node>> items(PoolSize());
  for (Ref<Node>& item : items) item = Manager::Create(go, ContentRoot());
  Setup(itemNum, items, focusIndex);
}

void ReuseScroll::Setup(int itemNum, const std::vector<Ref<Node>>& goArray, int focusIndex) {
  if (goArray.empty()) return;
  InitForce();
  for (const Ref<Node>& old : std::exchange(itemList_, {})) {
    // Items handed in again stay alive; the rest of the old pool is destroyed.
    if (old && !Contains(goArray, old)) old->Destroy();
  }
  currentItem_ = 0;
  // From here on PoolSize returns this count, so a later Setup from a template makes as many
  // items.
  reuseItemNum = Count(goArray);
  // The count has to be set before the loop, since Shows reads it.
  SetCount(itemNum);
  for (int i = 0; const Ref<Node>& item : goArray) {
    item->SetName(std::to_string(i));
    item->SetParent(ContentRoot());
    item->SetActive(Shows(i));
    Axis().Hang(*item, Size());
    Place(*item, i);
    itemList_.push_back(item);
    onStartItem(i++, *item);
  }
  Focus(focusIndex);
}

void ReuseScroll::SetCount(int itemNum) {
  InitForce();
  itemNum_ = itemNum;
  Axis().SizeContent(ContentRoot(), Size() * static_cast<float>(itemNum) + padding.total());
}

void ReuseScroll::Resize(int itemNum, int focusIndex) {
  SetCount(itemNum);
  // Scrolling before Refresh lets the pool move to its new indexes before everything is bound.
  Focus(focusIndex);
  Refresh();
}

void ReuseScroll::ResizeFocesNoMove(int itemNum) {
  SetCount(itemNum);
  Refresh();
}

void ReuseScroll::Refresh() {
  Recycle();
  for (int position = 0; position < Count(itemList_); ++position) Bind(position);
}

void ReuseScroll::Clear() {
  for (const Ref<Node>& item : std::exchange(itemList_, {})) {
    if (item) item->Destroy();
  }
  currentItem_ = 0;
  autoScroll_.reset();
  Axis().SizeContent(ContentRoot(), 0);
  SetAnchoredPosition(0);
  RefScrollRect().StopMovement();
}

void ReuseScroll::FocusBetween(float index) {
  const auto last = static_cast<float>(itemNum_ - 1);
  // The index is spread over the hidden length, so the first item rests at the start of the view
  // and the last at its end. With 11 items of 100 in a view of 300, index 5 scrolls 5 / 10 * 800 =
  // 400. A loop may run past either end, and a list of one item or none avoids the division by
  // zero.
  const float share = last < 1 ? 0 : loop ? index / last : Clamp01(index / last);
  const float hidden = Axis().LengthOf(ContentRoot()) - Axis().LengthOf(RefScrollRect().Viewport());
  Axis().SetScrolled(ContentRoot(), share * std::max(hidden, 0.0F));
  RefScrollRect().StopMovement();
}

int ReuseScroll::CalcCurrentFocusIndex() const {
  const int last = itemNum_ - 1;
  const int index = last - RoundToInt(RefScrollRect().NormalizedPosition(Axis().Along()) * static_cast<float>(last));
  // A loop can scroll outside the normal range; taking the remainder twice brings -1 of 5 items to
  // 4.
  return itemNum_ < 1 ? index : (index % itemNum_ + itemNum_) % itemNum_;
}

void ReuseScroll::NextFocusIndex(float moveTime) {
  // Undoes the count from the far end, so page 1 of 5 in a horizontal list, reported as 3, becomes
  // 1 again.
  const int from = itemNum_ - 1 - CalcCurrentFocusIndex();
  // After the last page a loop glides on to the index past the end, while other lists glide back
  // to 0.
  autoScroll_ = {.from = from, .to = from + 1 < itemNum_ || loop ? from + 1 : 0, .seconds = moveTime};
}

void ReuseScroll::ForceSetScrollRect(float sizeDelta) {
  // SetCount computes the length afresh, so the extra room is lost at the next Setup or Resize.
  Axis().SizeContent(ContentRoot(), Axis().LengthOf(ContentRoot()) + sizeDelta);
}

std::optional<int> ReuseScroll::IndexOf(const Node& node) const {
  const int position = IndexWhere(itemList_, [&node](const Ref<Node>& item) { return item && node.IsWithin(*item); });
  return position < 0 ? std::nullopt : std::optional(currentItem_ + position);
}

void ReuseScroll::Update() {
  if (autoScroll_) {
    Glide();
  } else if (const auto* pager = GetNode().Peek<FixedScrollRect>()) {
    isScroll_ = pager->IsDrag();
  }
  Recycle();
}

void ReuseScroll::Glide() {
  auto& [from, to, seconds, elapsed] = *autoScroll_;
  elapsed += FrameTime::Delta();
  // A duration of 0 arrives in the first frame, without a division.
  const float share = elapsed < seconds ? elapsed / seconds : 1;
  FocusBetween(Lerp(static_cast<float>(from), static_cast<float>(to), share));
  if (share < 1) return;
  autoScroll_.reset();
  isScroll_ = false;
}

void ReuseScroll::Recycle() {
  if (itemList_.empty()) return;
  const float pitches = Axis().Scrolled(ContentRoot()) / Size();
  // The pool stays put while its first index is within these bounds, so small moves to and fro
  // bind nothing. At 3.4 pitches the bounds are 2 and 3.
  const int first = Clamp(currentItem_, CeilToInt(pitches) - kSpareItems, FloorToInt(pitches));
  if (const int shift = first - std::exchange(currentItem_, first); shift != 0) {
    // However far the list has jumped, no item is bound more than once.
    const int pool = Count(itemList_);
    // Going from index 0 to 2 with a pool of 7 turns the first two items to the back, where
    // positions 5 and 6 take indexes 7 and 8. Going back, items turn to the front instead.
    std::ranges::rotate(itemList_, itemList_.begin() + (shift % pool + pool) % pool);
    const int moved = std::min(std::abs(shift), pool);
    const int from = shift > 0 ? pool - moved : 0;
    for (int position = from; position < from + moved; ++position) Place(*itemList_[position], first + position);
    // The count is read anew each time, because an onUpdateItem handler may clear or rebuild the
    // pool.
    for (int position = from; position < from + moved && position < Count(itemList_); ++position) Bind(position);
  }
  if (std::exchange(nowIndex_, currentItem_) != currentItem_) onChangeIndex(currentItem_);
}

void ReuseScroll::Place(Node& item, int index) const {
  Axis().Place(item, Size() * static_cast<float>(index) + padding.start);
}

void ReuseScroll::Bind(int position) {
  const int index = currentItem_ + position;
  Node& item = *itemList_[position];
  item.SetActive(Shows(index));
  // An item outside the data, as when an elastic list is pulled past its end, is hidden and not
  // bound.
  if (Shows(index)) onUpdateItem(index, item);
}

}  // namespace ORVFW::uGUI
