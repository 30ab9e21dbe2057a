/*
 * Finds the node under the overlay when a touch begins, and passes that touch's later events to
 * the same node without searching again.
 */
#include "ui/tutorial/tutorial_event_trigger.h"

#include "engine/ui/event_system.h"
#include "engine/ui/hit_test.h"

namespace {

template <class Handler>
void Forward(const Ref<Node>& target, void (Handler::*hook)(const ui::PointerEvent&), const ui::PointerEvent& event) {
  ui::Send(ui::FindHandler<Handler>(target), hook, event);
}

}  // namespace

REGISTER_COMPONENT(TutorialEventTrigger);

void TutorialEventTrigger::OnPointerDown(const ui::PointerEvent& event) {
  const std::vector<Ref<Node>> hits = ui::HitsAt(event.position);
  // Takes the first hit outside the overlay, whose own nodes, this trigger's included, would
  // otherwise receive the touch back.
  const auto below = std::ranges::find_if(hits, [this](const Ref<Node>& hit) { return !hit->IsWithin(*overlay); });
  if (below != hits.end()) target_ = *below;
  // Enter goes ahead of down, so the target sees the pointer arrive before it is pressed.
  Forward(target_, &ui::PointerHoverHandler::OnPointerEnter, event);
  Forward(target_, &ui::PointerDownHandler::OnPointerDown, event);
}

void TutorialEventTrigger::OnPointerUp(const ui::PointerEvent& event) {
  Forward(target_, &ui::PointerUpHandler::OnPointerUp, event);
}

void TutorialEventTrigger::OnPointerClick(const ui::PointerEvent& event) {
  Forward(target_, &ui::PointerClickHandler::OnPointerClick, event);
}
