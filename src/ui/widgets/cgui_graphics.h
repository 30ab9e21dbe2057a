// The game's small additions to the toolkit's graphics and controls.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/slider.h"

// The invisible area by which a widget is touched; disabling it lets touches pass.
class CguiCollider : public ui::HitArea {};

// Invisible, and blocks touches to what lies behind it.
class CguiPanel : public ui::Image {
 public:
  CguiPanel() { raycast = true; }
  void OnCreate() override { SetColor(Color::Clear()); }
};

// A slider that tells whether it is being held.
class CguiSlider : public ui::Slider {
 public:
  void OnPointerDown(const ui::PointerEvent& event) override;
  void OnPointerUp(const ui::PointerEvent& event) override;
  void OnDisable() override;

  bool touch = false;
};
