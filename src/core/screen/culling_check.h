// CullingCheck: which cameras show the renderer of its node.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace gfx {
class Camera;
}

class CullingCheck : public Component {
 public:
  // In the order in which they draw. It is worked out when asked, not noted while drawing, so the game behaves the same
  // with and without a window.
  std::vector<Ref<gfx::Camera>> getCamera() const;
};
