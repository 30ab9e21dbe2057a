// SdlSurface: an SDL window with its OpenGL ES context, shown or offscreen.
#pragma once

#include <string>

#include "engine/base/geometry.h"

struct SDL_Window;

namespace platform {

// There is at most one at a time.
class SdlSurface {
 public:
  enum class Kind { kShown, kOffscreen };

  SdlSurface(Kind kind, const std::string& title, Vec2Int size);
  SdlSurface(const SdlSurface&) = delete;
  SdlSurface& operator=(const SdlSurface&) = delete;
  ~SdlSurface();

  SDL_Window* Handle() const { return window_; }

 private:
  void Close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace platform
