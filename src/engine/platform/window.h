// Window: the game's window on the desktop, which feeds the world's input and screen.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/platform/sdl_surface.h"

union SDL_Event;

namespace platform {

// It must outlive the world, whose textures live in its context. Throws when there is no display.
class Window {
 public:
  explicit Window(Vec2Int size);

  // Sizes the current world's screen, and gives it the desktop's clipboard and browser.
  void Attach(const std::string& title);
  // Hands the world what has happened since the last call: input, a new size, pausing and closing. While the world is
  // paused it waits for something to happen.
  void Poll();
  // Shows what was drawn.
  void Present();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void FollowTextEntry();
  Vec2Int Points() const;
  Vec2Int Pixels() const;
  Vec2 ToScreen(int x, int y) const;

  SdlSurface surface_;
  std::map<std::int64_t, int> touchOfFinger_;
  std::optional<Rect> textArea_;
  bool composing_ = false;
  bool neverSleep_ = false;
};

}  // namespace platform
