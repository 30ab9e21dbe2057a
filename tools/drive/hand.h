// Hand: a player's finger and keys, as input events with frames between them.
#pragma once

#include <functional>
#include <optional>

#include "engine/platform/input.h"
#include "tools/drive/sight.h"

namespace drive {

class Session;

class Hand {
 public:
  explicit Hand(Session& session) : session_(session) {}

  // Waits until the target can be reached and has come to rest.
  Vec2 Aim(const std::function<std::optional<Target>()>& reach);
  void Tap(Vec2 point);
  void Hold(Vec2 point);
  // Holds as long as Hold does, and keeps the finger there until Release.
  void HoldDown(Vec2 point);
  void Release();
  void Drag(Vec2 from, Vec2 to);
  void Press(platform::Key key);
  // Waits until a field takes text.
  void Type(const std::string& text);

 private:
  void Touch(Vec2 point, int heldFrames);
  // Runs the frames in which the game sees what was fed.
  void Deliver();

  Session& session_;
};

}  // namespace drive
