// Display: the system that draws every camera in each frame, as long as it has been given a target.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/render_texture.h"

namespace gfx {

class Camera;
class Drawable;

// The picture is kept in a texture of its own, so the window needs neither depth nor samples.
class Display : public Tracked {
 public:
  Display();
  static Display& Get();

  // Draws the logical screen at this many pixels from now on, with the window's GL context or else an offscreen one.
  void SetTarget(Vec2Int pixelSize);
  // Stops drawing. All other state goes on as before.
  void ClearTarget() { drawing_ = false; }
  bool HasTarget() const { return drawing_; }
  const Shared<RenderTexture>& Target() const { return target_; }

  // For the edges of meshes on the screen. Unless it is set, the first target chooses what the device can afford.
  int Samples() const { return samples_.value_or(1); }
  void SetSamples(int samples) { samples_ = samples; }
  // Whether a camera that draws such edges at one sample smooths them over its picture instead. Unless it is set, the
  // first target chooses it with the samples.
  bool SmoothsEdges() const { return smoothing_.value_or(false) && Samples() == 1; }
  void SetEdgeSmoothing(bool smoothing) { smoothing_ = smoothing; }

  // What FramePhase::kDraw does; without a target, only the cameras asked for below.
  void Draw();
  // Has the camera draw into its own target in the next frame even when the screen is not drawn, as in a run that
  // draws only the frames that it pictures: for a picture that is kept after its camera stops, as a field's last view.
  void DrawSoon(Camera& camera);
  // Copies the last picture to an area of the window, and makes the rest black.
  void Present(const PixelRect& area);
  // Waits until the device has drawn everything.
  void Finish();
  // The last picture, opaque.
  Picture ReadPicture();
  void SavePng(const std::filesystem::path& path);

  void Add(Drawable& drawable) { drawables_.push_back(&drawable); }
  void Remove(Drawable& drawable) { std::erase(drawables_, &drawable); }
  const std::vector<Drawable*>& Drawables() const { return drawables_; }

  void Add(Camera& camera) { cameras_.push_back(&camera); }
  void Remove(Camera& camera) { std::erase(cameras_, &camera); }
  // The running cameras, in the order in which they draw.
  std::vector<Ref<Camera>> Cameras() const;

 private:
  // Makes the GL context current, the first time with the settings that the device can afford.
  void BeginContext();
  void DrawOwed();

  Shared<RenderTexture> target_;
  bool drawing_ = false;
  bool begun_ = false;
  std::vector<Ref<Camera>> owed_;
  std::optional<int> samples_;
  std::optional<bool> smoothing_;
  std::vector<Drawable*> drawables_;
  std::vector<Camera*> cameras_;
};

}  // namespace gfx
