// ScreenAdjuster: scales a layout that was drawn for a base size, once, so that it covers its canvas.
#pragma once

#include "engine/ui/canvas.h"

namespace ORVFW::uGUI {

class ScreenAdjuster : public Component {
 public:
  void OnCreate() override;
  void OnStart() override;

  // The nearest above, unless it is set. Without any the component removes itself.
  Ref<ui::Canvas> canvas;
  float baseWidth = 640;
  float baseHeight = 1136;
  FIELDS(canvas, baseWidth, baseHeight);
};

}  // namespace ORVFW::uGUI
