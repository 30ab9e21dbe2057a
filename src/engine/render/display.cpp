#include "engine/render/display.h"

#include <epoxy/gl.h>

#include "engine/base/collections.h"
#include "engine/base/diagnostics.h"
#include "engine/base/files.h"
#include "engine/base/scope_guard.h"
#include "engine/base/text.h"
#include "engine/platform/gl_context.h"
#include "engine/render/camera_pass.h"
#include "engine/render/device_batches.h"
#include "engine/render/facing.h"
#include "engine/scene/world.h"

namespace gfx {
namespace {

constexpr int kSmoothSamples = 4;

// The home hands over some 37,000 triangles a frame, outlines included. Handing them over in portions of this many lets
// the pixels of one be filled while the vertices of the next are shaded: never handing over costs 11 to 14.6 ms a
// frame. Each portion wakes every filling thread, which costs the calling thread: 7.2 ms of a home frame at this size
// against 8.1 at 5,000, and 7.6 at 10,000.
constexpr int kTrianglesPerFlush = 20000;

// In software every sample is rasterised, so four cost more than twice one: 29 ms against 13 for the home at 1280x720
// on eight cores, well over the half of a frame that drawing may take. Smoothing the edges of one sample afterwards
// costs a small part of that, and keeps them about as smooth.
bool DrawsInSoftware() { return HasText(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "llvmpipe"); }

}  // namespace

Display::Display() { World::Current().On(FramePhase::kDraw).Add(this, &Display::Draw); }

Display& Display::Get() { return World::System<Display>(); }

void Display::BeginContext() {
  if (begun_) return;
  begun_ = true;
  platform::EnsureGlContext();
  GlObject::BeginContext();
  const bool inSoftware = DrawsInSoftware();
  if (!samples_) samples_ = inSoftware ? 1 : kSmoothSamples;
  if (!smoothing_) smoothing_ = inSoftware;
  SetTrianglesPerFlush(inSoftware ? kTrianglesPerFlush : 0);
  SetCullingAhead(inSoftware);
}

void Display::SetTarget(Vec2Int pixelSize) {
  BeginContext();
  if (!target_ || target_->Size() != pixelSize) target_ = MakeShared<RenderTexture>(TargetFormat{.size = pixelSize});
  drawing_ = true;
}

void Display::DrawSoon(Camera& camera) { owed_.push_back(Ref(&camera)); }

void Display::DrawOwed() {
  const std::vector<Ref<Camera>> owed = std::exchange(owed_, {});
  if (drawing_ || owed.empty()) return;
  BeginContext();
  GlObject::DeleteDropped();
  for (const Ref<Camera>& camera : owed) {
    if (!camera || !camera->target) continue;
    Guarded([&] { DrawCameraPass(*camera, {}); }, [&] { return camera->Describe(); });
  }
}

void Display::Draw() {
  // A frame that draws the screen draws every running camera.
  DrawOwed();
  if (!drawing_) return;
  // What went unused while no frame was drawn goes before this one draws, not beside what it draws.
  RenderTexture::DropIdleTemporaries();
  ForgetPicturesAhead();
  GlObject::DeleteDropped();
  // In software the device may hold on to what a scene that was left drew with, though it has just been deleted.
  if (TakeDeviceBatchesOwed() && DrawsInSoftware()) {
    Guarded(&LetDeviceBatchesGo, [] { return std::string("the device's batches"); });
  }
  const std::vector<Ref<Camera>> cameras = Cameras();
  const auto render = [](const Ref<Camera>& camera) {
    if (camera) Guarded([&] { camera->Render(); }, [&] { return camera->Describe(); });
  };
  // Those with targets of their own come first, since the screen's cameras may show their pictures.
  const auto onScreen = std::ranges::find_if(cameras, [](const Ref<Camera>& camera) { return !camera->target; });
  std::ranges::for_each(cameras.begin(), onScreen, render);
  const ScopeGuard forget(&ForgetPicturesAhead);
  const std::span<const Ref<Camera>> screenCameras(onScreen, cameras.end());
  const ScreenCameras screen = DrawPicturesAhead(screenCameras);
  // The screen's own depth is needed only by what draws straight onto it.
  target_->ClearDepthLater();
  // What the first camera covers needs no colour below it.
  if (!screen.covered) {
    target_->BeginDrawing(target_->Whole());
    RenderTexture::Clear(Color::Black(), false);
  }
  std::ranges::for_each(screenCameras.subspan(screen.first), render);
  DrawOverlayPass();
  RenderTexture::DropIdleTemporaries();
}

void Display::Present(const PixelRect& area) { target_->CopyToWindow(area); }

void Display::Finish() {
  if (target_) glFinish();
}

Picture Display::ReadPicture() {
  Picture picture = target_->ReadPixels();
  for (std::size_t alpha = 3; alpha < picture.bytes.size(); alpha += Picture::kRgba) picture.bytes[alpha] = UINT8_MAX;
  return picture;
}

void Display::SavePng(const std::filesystem::path& path) { WriteFile(path, ReadPicture().EncodePng()); }

std::vector<Ref<Camera>> Display::Cameras() const {
  auto cameras = Select(cameras_, [](Camera* camera) { return Ref(camera); });
  SortBy(cameras, [](const Ref<Camera>& camera) { return std::pair(!camera->target, camera->depth); });
  return cameras;
}

}  // namespace gfx
