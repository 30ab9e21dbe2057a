// Operations on the elements of an icon. A template may lack any element, and each of these then does nothing.
#pragma once

#include <concepts>

#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace IconParts {

template <class Part>
Ref<Node> NodeOf(const Ref<Part>& part) {
  if constexpr (std::same_as<Part, Node>) {
    return part;
  } else {
    return part ? Ref(part->GetNode()) : nullptr;
  }
}

template <class Part>
void Show(const Ref<Part>& part, bool shown) {
  if (part) NodeOf(part)->SetActive(shown);
}

template <class Part>
bool IsShown(const Ref<Part>& part) {
  return part && NodeOf(part)->IsActive();
}

template <class Part>
Ref<Node> ParentOf(const Ref<Part>& part) {
  return part ? NodeOf(part)->Parent() : nullptr;
}

template <class... Parts>
void Tint(Color color, const Ref<Parts>&... parts) {
  for (const Ref<Node>& node : {NodeOf(parts)...}) {
    if (auto* graphic = node ? node->Peek<ui::Graphic>() : nullptr) graphic->SetColor(color);
  }
}

void SetText(const Ref<CguiTextCtrl>& label, std::string text);
void SetSprite(const Ref<CguiImageCtrl>& image, std::string_view name);
// The former picture goes at once, and the new one comes when it has loaded.
void Load(const Ref<CguiRawImageCtrl>& picture, std::string path);
void ShowLooping(const Ref<CguiAECtrl>& animation, bool shown);
// To the CguiTouchTrigger on that node. Whether the node catches touches stays as it is.
void Listen(const Ref<Node>& target, Callback<> tap, Callback<> hold, Callback<> release = nullptr);

}  // namespace IconParts
