/*
 * Switches a toggle and, when it goes on, the others of its group off; clicks, SetOn and
 * SetOnSilently all pass through Switch.
 */
#include "engine/ui/toggle.h"

namespace ui {

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

Ref<Toggle> ToggleGroup::Chosen() const {
  for (const Ref<Toggle>& toggle : GetNode().GetAllInChildren<Toggle>(Search::kAll)) {
    if (toggle->IsOn()) return toggle;
  }
  return nullptr;
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  Switch(on, &Toggle::SetOn);
  // When this goes on, the one it replaces has already told its own onChange.
  onChange(on);
}

void Toggle::SetOnSilently(bool on) { Switch(on, &Toggle::SetOnSilently); }

void Toggle::Switch(bool on, void (Toggle::*switchOther)(bool)) {
  on_ = on;
  ShowState();
  const Ref<ToggleGroup> group = GetNode().GetInParents<ToggleGroup>(Search::kAll);
  if (!on || !group) return;
  for (const Ref<Toggle>& other : group->GetNode().GetAllInChildren<Toggle>(Search::kAll)) {
    // The caller's own setter, so silence carries over; given false, the others return above and
    // leave the group alone.
    if (other && other.Get() != this) (*other.*switchOther)(false);
  }
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
  const Ref<ToggleGroup> group = GetNode().GetInParents<ToggleGroup>();
  if (IsInteractable() && (!on_ || !group || group->allowNone)) SetOn(!on_);
}

void Toggle::ShowState() {
  if (mark) mark->SetActive(on_);
  if (offMark) offMark->SetActive(!on_);
}

}  // namespace ui
