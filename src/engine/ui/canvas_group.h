// CanvasGroup: fades everything at and below its node, and decides whether that takes pointers.
#pragma once

#include "engine/ui/element.h"

namespace ui {

class CanvasGroup : public Element {
 public:
  static constexpr ElementKind kKind = ElementKind::kCanvasGroup;

  CanvasGroup() : Element(kKind) {}

  float alpha = 1;
  // Without it pointers pass through.
  bool blocksRaycasts = true;
  // Without it the controls below still catch pointers, but do nothing.
  bool interactable = true;

  FIELDS(alpha, blocksRaycasts, interactable);
};

}  // namespace ui
