// PageView: an endless round of pages, shown with two page objects that slide past at a flick.
#pragma once

#include <array>
#include <optional>

#include "engine/templates/template.h"
#include "ui/scroll/scroll_axis.h"

namespace ORVFW::uGUI {

class PageView : public Component, public ui::DragHandler {
 public:
  void Setup(int count) { Setup(count, pageTemplate->Root()); }
  void Setup(int count, const Node& page);
  void Setup(int count, const std::array<Ref<Node>, 2>& gos);
  // Does nothing during a slide.
  void Play(bool forward);
  int Current() const { return current_; }

  void OnCreate() override;
  void Update() override;
  void OnBeginDrag(const ui::PointerEvent& event) override;
  void OnEndDrag(const ui::PointerEvent& event) override;

  // For each of the two objects.
  Callback<void(int, Node&)> onStart;
  // With the page that becomes current, and the object that is to show it.
  Callback<void(int, Node&)> onChange;

  Shared<Template> pageTemplate;
  Direction direction = Direction::Horizontal;
  Ref<Node> viewport;
  Ref<Node> contentRoot;
  // A flick must be longer, in screen pixels.
  float scrollDistance = 100;
  // The share of the remaining way that a sixtieth of a second covers.
  float scrollSpeed = 0.3F;
  FIELDS(pageTemplate, direction, viewport, contentRoot, scrollDistance, scrollSpeed);

 private:
  Vec2 PageStep() const { return ScrollAxis(direction).Forward() * ScrollAxis(direction).LengthOf(*viewport); }

  std::array<Ref<Node>, 2> contents_;
  // Set during a slide.
  std::optional<std::array<Vec2, 2>> moveTo_;
  // Set during a drag.
  std::optional<double> downTime_;
  Vec2 downPos_;
  int active_ = 0;
  int current_ = 0;
  int count_ = 0;
};

}  // namespace ORVFW::uGUI
