/*
 * Turns pointer events and the touch manager's long-press call into press, long-press and click
 * events. Three flags record what the present press may still raise, and both a normal and a
 * forced end go through Release. A pointer lifted while a surrounding paging list is dragged
 * leaves the press open until Update sees the drag end. The click helpers at the end work apart
 * from this, through ClickEventTrigger.
 */
#include "ui/widgets/cgui_touch_trigger.h"

#include "core/touch/touch_manager.h"
#include "engine/platform/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hit_test.h"
#include "ui/widgets/cgui_graphics.h"

REGISTER_COMPONENT(CguiTouchTrigger);
REGISTER_COMPONENT(ClickEventTrigger);

namespace {

// A press whose release never arrives ends after this many frames without a touch.
constexpr int kLostPressFrames = 6;

}  // namespace

void CguiTouchTrigger::AddListener(Callback<> click, Callback<> longstart, Callback<> longend, Callback<> pressstart,
                                   Callback<> pressend) {
  SetCatching(true);
  onClickStart.Add(std::move(click));
  onLongPressStart.Add(std::move(longstart));
  onLongPressEnd.Add(std::move(longend));
  onPressStart.Add(std::move(pressstart));
  onPressEnd.Add(std::move(pressend));
}

void CguiTouchTrigger::Refresh() {
  // The flags are dropped without raising any end event.
  drag_ = m_callEventLongPress_ = m_callEventPress_ = m_callEventClick_ = false;
  chk_ = 0;
  CurrentPosition = {};
  // Unregistering first keeps a repeated Refresh from registering the handler twice.
  ORVFW::Touch::Manager::UnRegisterLongPress({this, &CguiTouchTrigger::OnLongPress});
  ORVFW::Touch::Manager::RegisterLongPress({this, &CguiTouchTrigger::OnLongPress});
}

void CguiTouchTrigger::OnDestroy() {
  ORVFW::Touch::Manager::UnRegisterLongPress({this, &CguiTouchTrigger::OnLongPress});
}

void CguiTouchTrigger::OnPointerDown(const ui::PointerEvent& event) {
  CurrentPosition = event.position;
  m_callEventClick_ = m_callEventPress_ = true;
  m_callEventLongPress_ = drag_ = false;
  chk_ = 0;
  onPressStart();
}

void CguiTouchTrigger::OnPointerUp(const ui::PointerEvent& event) {
  CurrentPosition = event.position;
  drag_ = IsScrollDragged();
  if (!drag_) Release();
}

void CguiTouchTrigger::OnPointerClick(const ui::PointerEvent& event) {
  CurrentPosition = event.position;
  if (std::exchange(m_callEventClick_, false)) onClickStart();
}

void CguiTouchTrigger::OnLongPress(const ORVFW::Touch::Info& info) {
  // Cleared before the checks below, so a long press reported anywhere rules out a click for this
  // press.
  m_callEventClick_ = false;
  CurrentPosition = info.CurrentPosition;
  // The call brings only a position, so the node must have an open press and be the topmost hit.
  // This has to be tested before catching is turned off, which would take the graphic out of the
  // hit test.
  if (m_callEventLongPress_ || !m_callEventPress_ || ui::TopHitAt(CurrentPosition) != Ref(GetNode())) return;
  m_callEventLongPress_ = true;
  SetCatching(false);
  onLongPressStart();
}

void CguiTouchTrigger::Update() {
  if (drag_ && !IsScrollDragged()) {
    drag_ = false;
    Release();
  }
  // The count restarts at a new press, not when a touch returns, so the six frames need not be
  // consecutive.
  if (m_callEventPress_ && platform::Input::Current().Touches().empty() && ++chk_ >= kLostPressFrames) Cancel();
}

void CguiTouchTrigger::OnPause(bool paused) {
  // On return from a pause, a press from before it is ended, as its release may have gone unseen.
  if (!paused) Cancel();
}

void CguiTouchTrigger::Release() {
  // Clearing the flag first makes a second call do nothing, so each press raises onPressEnd at
  // most once, even if a listener leads back here.
  if (!std::exchange(m_callEventPress_, false)) return;
  SetCatching(true);
  onPressEnd();
  if (std::exchange(m_callEventLongPress_, false)) onLongPressEnd();
}

void CguiTouchTrigger::Cancel() {
  drag_ = false;
  chk_ = 0;
  Release();
  // A click that still arrives after a cancelled press is then ignored.
  m_callEventClick_ = false;
}

void CguiTouchTrigger::SetCatching(bool catching) const {
  if (auto* graphic = GetNode().Peek<ui::Graphic>()) graphic->raycast = catching;
}

bool CguiTouchTrigger::IsScrollDragged() const {
  for (const Node* above = GetNode().RawParent(); above; above = above->RawParent()) {
    // The nearest paging list above decides; those further out are not asked.
    if (const auto* scroll = above->Peek<PagingScroll>()) return scroll->IsDrag();
  }
  return false;
}

void PrjUtil::AddTouchEventTrigger(Node& obj, Callback<void(Node&)> callback) {
  // A node without a rectangle is left unchanged, and gets no callback.
  if (!obj.HasRect()) return;
  auto* graphic = obj.Peek<ui::Graphic>();
  (graphic ? *graphic : obj.Add<CguiCollider>()).raycast = true;
  obj.GetOrAdd<ClickEventTrigger>().callback = std::move(callback);
}

void PrjUtil::RemoveTouchEventTrigger(const Node& obj) {
  // Only the callback goes; the trigger stays and the graphic still catches touches.
  if (auto* trigger = obj.Peek<ClickEventTrigger>()) trigger->callback = nullptr;
}
