// Showcase: one scene with every kind of thing that the engine draws, for tests that look at it and work it.
#pragma once

#include "engine/render/particle_system.h"
#include "engine/render/picture.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"

// A back canvas of sky, a skinned figure in sparks, and a front canvas with texts, widgets and a masked list, in a
// screen of 1280 by 720. The button bends the figure at its neck.
class Showcase {
 public:
  // Builds the scene in the current world.
  Showcase();

  // What every picture of it shows once the button has been pressed, whatever else was done.
  static void ExpectDrawn(const gfx::Picture& picture);

  Ref<ui::Button> button;
  Ref<ui::Toggle> toggle;
  Ref<ui::Slider> slider;
  Ref<ui::InputField> field;
  Ref<ui::ScrollView> list;
  Ref<gfx::ParticleSystem> sparks;
  Ref<Node> neck;

 private:
  Node& Panel(Node& parent, Rect place, Color color);
  void AddWidgets(Node& panel);
  void AddList(Node& panel);
  void AddFigure();

  Shared<ui::Sprite> rounded_;
};
