/*
 * Shows a round of pages with two objects that take turns: one rests in view while the other waits
 * hidden. A flick, timed and measured between OnBeginDrag and OnEndDrag, calls Play, which sets
 * targets in moveTo_; Update eases both objects there and then swaps their roles. While moveTo_ is
 * set, new drags and calls to Play are ignored. Setup has to run first, as Play does nothing while
 * the count is 0.
 */
#include "ui/scroll/page_view.h"

#include "engine/base/frame_time.h"
#include "engine/ui/graphic.h"
#include "ui/text/object_factory.h"

namespace ORVFW::uGUI {

REGISTER_COMPONENT(PageView);

namespace {

constexpr float kEaseRate = 60;
constexpr float kCloseEnough = 0.5F;
constexpr double kLongestFlickSeconds = 1;

}  // namespace

void PageView::OnCreate() { ui::HitArea::EnsureOn(GetNode()); }

void PageView::Setup(int count, const Node& page) {
  for (const Ref<Node>& old : contents_) {
    if (old) old->Destroy();
  }
  Setup(count, {Manager::Create(page, contentRoot, {.name = "0"}), Manager::Create(page, contentRoot, {.name = "1"})});
}

void PageView::Setup(int count, const std::array<Ref<Node>, 2>& gos) {
  count_ = count;
  contents_ = gos;
  current_ = active_ = 0;
  moveTo_.reset();
  downTime_.reset();
  contents_[1]->GetRect().SetAnchoredPosition(contents_[1]->GetRect().AnchoredPosition() + PageStep());
  for (const int i : {0, 1}) {
    contents_[i]->SetActive(i == 0);
    onStart(i, *contents_[i]);
  }
  onChange(0, *contents_[0]);
}

void PageView::Play(bool forward) {
  if (moveTo_ || count_ < 1) return;
  const Vec2 home = contents_[active_]->GetRect().AnchoredPosition();
  const Vec2 step = forward ? PageStep() : -PageStep();
  Node& incoming = *contents_[1 - active_];
  incoming.SetActive(true);
  incoming.GetRect().SetAnchoredPosition(home + step);
  // The incoming object ends where the active one rests now, and the active one ends a step
  // beyond, so both travel the same way and distance.
  moveTo_ = {home, home};
  (*moveTo_)[active_] -= step;
  // Adding count_ keeps the remainder from going negative: with 3 pages, going back from 0 gives
  // (0 + 3 - 1) % 3 = 2.
  current_ = (current_ + count_ + (forward ? 1 : -1)) % count_;
  onChange(current_, incoming);
}

void PageView::Update() {
  if (!moveTo_) return;
  // The power makes the speed independent of the frame rate: at 0.3, a sixtieth of a second covers
  // 30% of the way and a thirtieth 1 - 0.7 * 0.7 = 51%.
  const float share = 1 - std::pow(1 - Clamp01(scrollSpeed), FrameTime::Delta() * kEaseRate);
  const auto eased = [&](int i) { return Lerp(contents_[i]->GetRect().AnchoredPosition(), (*moveTo_)[i], share); };
  // Both objects have equally far to go, so testing the first is enough.
  const bool arrived = glm::distance(eased(0), (*moveTo_)[0]) < kCloseEnough;
  for (const int i : {0, 1}) contents_[i]->GetRect().SetAnchoredPosition(arrived ? (*moveTo_)[i] : eased(i));
  if (!arrived) return;
  moveTo_.reset();
  contents_[std::exchange(active_, 1 - active_)]->SetActive(false);
}

void PageView::OnBeginDrag(const ui::PointerEvent& event) {
  if (moveTo_) return;
  downPos_ = event.position;
  downTime_ = FrameTime::Unscaled();
}

void PageView::OnEndDrag(const ui::PointerEvent& event) {
  const std::optional<double> began = std::exchange(downTime_, std::nullopt);
  if (!began || FrameTime::Unscaled() - *began >= kLongestFlickSeconds) return;
  const ScrollAxis axis = direction;
  const Vec2 travel = event.position - downPos_;
  const float along = glm::dot(travel, axis.Forward());
  // The flick must run more along the list than across it. In a horizontal view, 150 pixels left
  // and 40 down gives along = -150, which beats both 40 and the default 100 and plays forward.
  if (std::abs(along) > std::max(std::abs(travel[1 - axis.Along()]), scrollDistance)) Play(along < 0);
}

}  // namespace ORVFW::uGUI
