/*
 * Draws chosen layers from a main camera's place into a picture of their own, through a helper
 * camera that is made on first use and kept until Release. Render first asks Sees, so an empty
 * view costs neither camera nor picture. The picture has no depth itself and borrows the source's,
 * where there is one.
 */
#include "render/camera/layer_image.h"

#include "engine/render/display.h"
#include "engine/render/drawable.h"
#include "engine/scene/node.h"

namespace {

// Each name here needs a twin layer, called the same with "Alpha" at the end.
constexpr const char* layerList[] = {"AuthMain", "FieldStage", "FieldPlayer", "FieldEnemy"};

bool SeesAnything(const gfx::Camera& camera, LayerMask layers, const gfx::RenderOptions& options) {
  const gfx::View view{.camera = &camera,
                       .viewMatrix = camera.ViewMatrix(),
                       .projection = camera.Projection(),
                       .viewProjection = camera.Projection() * camera.ViewMatrix(),
                       .cullingMask = layers,
                       .replacement = options.replacement,
                       .replacementKeyword = options.replacementKeyword};
  std::vector<gfx::DrawItem> items;
  // The search stops at the first drawable that adds an item, so the list is still empty before
  // each Collect.
  return std::ranges::any_of(gfx::Display::Get().Drawables(), [&](gfx::Drawable* drawable) {
    drawable->Collect(view, items);
    return !items.empty();
  });
}

}  // namespace

LayerMask LayerImage::AlphaLayersOf(LayerMask mask) {
  LayerMask twins = 0;
  for (const std::string layer : layerList) {
    if ((mask & Layers::MaskOf({layer})) != 0) twins |= Layers::MaskOf({layer + "Alpha"});
  }
  return twins;
}

bool LayerImage::Sees(const gfx::Camera& main, LayerMask layers, const gfx::RenderOptions& options) {
  return layers != 0 && SeesAnything(main, layers, options);
}

Shared<gfx::Texture> LayerImage::Render(gfx::Camera& main, gfx::RenderTexture& source, LayerMask layers,
                                        gfx::RenderOptions options) {
  if (!Sees(main, layers, options)) return nullptr;
  if (!camera_) {
    camera_ = Node::Create(cameraName_, main.GetNode()).Add<gfx::Camera>();
    camera_->SetEnabled(false);
  }
  const gfx::TargetFormat format{.size = source.Size(), .depth = false, .samples = source.Format().samples};
  // The picture is kept between frames and replaced only when the source's size or sample count
  // changes.
  if (!picture_ || picture_->Format() != format) picture_ = MakeShared<gfx::RenderTexture>(format);
  picture_->BeginDrawing(picture_->Whole());
  gfx::RenderTexture::Clear(Color::Clear(), false);

  // The copy has to come first, as it would undo the settings below. The main camera's own mask
  // does not matter here: ParallelClip passes one whose mask is 0.
  camera_->CopyFrom(main);
  camera_->viewport = {0, 0, 1, 1};
  // The picture was cleared above, and clearing again could wipe the borrowed depth.
  camera_->clear = gfx::ClearMode::kNothing;
  camera_->target = picture_;
  camera_->SetCullingMask(layers);
  // Only the first effect of a camera is handed a picture with depth.
  if (source.Format().depth) options.depthOwner = &source;
  camera_->Render(options);
  return picture_;
}

void LayerImage::Release() {
  if (camera_) camera_->GetNode().Destroy();
  camera_ = nullptr;
  picture_ = nullptr;
}
