/*
 * Draws one pocket from its data onto sprites and text bound in the layout. Current and Pulse may
 * be absent, and the methods that need them then do nothing.
 */
#include "chara/grow/photo_pocket_icon.h"

#include <fmt/format.h>

#include "ui/widgets/cgui_touch_trigger.h"

namespace chara_grow {

void PhotoPocketIcon::Show(const CharaDynamicData::PPParam& pocket, bool miracleMark) const {
  const int sprite = pocket.Flag ? kOpen : kClosed;
  Replace_Icon_Photo->Replace(sprite);
  Mark_Kiseki->GetNode().SetActive(miracleMark);
  // The mark takes the same open or closed sprite as the picture, even while hidden.
  Mark_Kiseki->Replace(sprite);
  Num_Lv->GetNode().SetActive(pocket.Step > 0);
  Num_Lv->SetText(fmt::format("{0}", pocket.Step));
}

void PhotoPocketIcon::SetActiveCurrent(bool active) const {
  if (Current) Current->SetActive(active);
}

void PhotoPocketIcon::AddTouchEventTrigger(Callback<void(Node&)> callback) const {
  if (Current) PrjUtil::AddTouchEventTrigger(*baseObj, std::move(callback));
}

void PhotoPocketIcon::SetRaised(bool raised) const {
  if (Pulse) Pulse->SetActive(raised);
}

}  // namespace chara_grow
