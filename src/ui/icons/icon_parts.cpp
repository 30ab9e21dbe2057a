/*
 * Helpers for optional icon elements: a null reference makes a call do nothing, so callers needn't
 * check what a template holds.
 */
#include "ui/icons/icon_parts.h"

#include "ui/widgets/cgui_touch_trigger.h"

void IconParts::SetText(const Ref<CguiTextCtrl>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void IconParts::SetSprite(const Ref<CguiImageCtrl>& image, std::string_view name) {
  if (image) image->SetImageByName(name);
}

void IconParts::Load(const Ref<CguiRawImageCtrl>& picture, std::string path) {
  if (picture) picture->SetRawImage(std::move(path));
}

// The node is activated before the loop starts. Hiding only deactivates it, and no stop is sent to
// the animation.
void IconParts::ShowLooping(const Ref<CguiAECtrl>& animation, bool shown) {
  Show(animation, shown);
  if (animation && shown) animation->PlayAnimation(CguiAECtrl::AmimeType::LOOP);
}

void IconParts::Listen(const Ref<Node>& target, Callback<> tap, Callback<> hold, Callback<> release) {
  // Peek only looks for a trigger. A node without one gets no callbacks, and none is created.
  auto* trigger = target ? target->Peek<CguiTouchTrigger>() : nullptr;
  if (!trigger) return;
  trigger->onClickStart.Add(std::move(tap));
  trigger->onLongPressStart.Add(std::move(hold));
  trigger->onLongPressEnd.Add(std::move(release));
}
