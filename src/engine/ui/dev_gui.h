// DevGui: base of the developer tools that describe themselves to Dear ImGui in every frame.
#pragma once

#include "engine/scene/component.h"

namespace ui {

// OnGui runs after the late updates, with or without a window, and may call any ImGui function; it shows above
// everything else, in logical screen pixels. An ImTextureID is a gfx::Texture*. Until the first one is enabled, the
// layer costs nothing. A subclass that overrides a hook calls this class's too.
class DevGui : public Component {
 public:
  // The height of the letters; ImGui::SetWindowFontScale gives others.
  static constexpr float kFontSize = 20;

  virtual void OnGui() = 0;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ui
