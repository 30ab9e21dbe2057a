#include "ui/movie/movie_controller.h"

#include "engine/base/frame_time.h"
#include "engine/scene/node.h"

void MovieController::OnCreate() {
  player_.soundCategory = kSoundCategory;
  // Black until the first frame, rather than the raw image's white.
  frame_ = MakeShared<gfx::Texture>(gfx::Picture::Filled({1, 1}, Color::Black()));
}

void MovieController::Update() {
  // A movie keeps to the real time, whatever the game's speed.
  if (!player_.Update(FrameTime::UnscaledDelta())) return;
  player_.ExchangePicture(frame_->Edit());
  if (auto* image = GetNode().Peek<ui::RawImage>()) image->SetTexture(frame_);
}
