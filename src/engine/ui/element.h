// Element: base of the components that the toolkit's walks over the tree look for.
#pragma once

#include "engine/base/enums.h"
#include "engine/scene/node.h"
#include "engine/ui/rects.h"

namespace ui {

NAMED_ENUM(Align, kTopLeft, kTop, kTopRight, kLeft, kCenter, kRight, kBottomLeft, kBottom, kBottomRight,
           kCentre = kCenter);

// The share of the spare room that lies left of, and above, what is aligned.
inline Vec2 LeadingShare(Align align) { return Vec2(ToInt(align) % 3, ToInt(align) / 3) / 2.0F; }

// The index of a Vec2's x and y.
enum Axis : std::uint8_t { kHorizontal, kVertical };

enum class ElementKind : std::uint8_t {
  kGraphic = 1,
  kModifier,
  kCanvas,
  kCanvasGroup,
  kMask,
  kControl,
  kLayoutGroup,
  kLayoutElement,
  kSizeFitter,
};

class Element : public Component {
 public:
  // The node gets a rectangle if it has none.
  RectTransform& GetRect() const { return GetNode().HasRect() ? GetNode().GetRect() : GetNode().AddRect(); }

 protected:
  explicit Element(ElementKind kind) : Component(ToInt(kind)) {}
};

// The component as a T when it is one and is running. T is a class that declares a kKind.
template <class T>
T* AsRunning(Component& component) {
  return component.Role() == ToInt(T::kKind) && component.IsRunning() ? static_cast<T*>(&component) : nullptr;
}

template <class T>
T* FindRunning(const Node& node) {
  for (const auto& component : node.RawComponents()) {
    if (T* found = AsRunning<T>(*component)) return found;
  }
  return nullptr;
}

}  // namespace ui
