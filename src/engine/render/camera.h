// Camera: draws the layers that it sees, looking along its node's +z, to the screen or into a texture.
#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/layer_chooser.h"
#include "engine/render/render_texture.h"

namespace gfx {

// kColor and kSky clear the depth as well.
NAMED_ENUM(ClearMode, kColor, kSky, kDepth, kNothing);

struct Ray {
  Vec3 At(float distance) const { return origin + direction * distance; }

  Vec3 origin;
  // Of length 1.
  Vec3 direction = kForward;
};

// How Camera::Render departs from the camera's settings.
struct RenderOptions {
  // Tests against, and writes to, the depth of this texture, which has the target's size and samples.
  RenderTexture* depthOwner = nullptr;
  // Draws only the materials that have the keyword, and with this shader.
  const Shader* replacement = nullptr;
  std::string replacementKeyword;
};

// Screen points are pixels of the logical screen, or of the target texture, from the lower left; viewport points run
// from 0 to 1 over what the camera draws. The z of either is the distance in front of the camera.
class Camera : public LayerChooser {
 public:
  // The part of the viewport that lies on the screen or target, in screen points.
  Rect ScreenRect() const;
  float Aspect() const;

  // Eye space looks along -z, as GL has it.
  Mat4 ViewMatrix() const;
  Mat4 Projection() const;
  // Holds, whatever the other settings, until it is reset.
  void SetProjection(const Mat4& projection) { projection_ = projection; }
  void ResetProjection() { projection_.reset(); }

  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 ViewportToScreen(Vec3 point) const;
  Vec3 ScreenToViewport(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 world) const { return ViewportToScreen(WorldToViewport(world)); }
  Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
  // From the near plane.
  Ray ScreenRay(Vec2 point) const;
  // Where a screen point falls on the xy plane of a node, in that node's space; nothing when the ray misses the plane.
  std::optional<Vec2> ScreenToLocal(Vec2 point, const Node& plane) const;

  // Takes over every setting, and the place in the world.
  void CopyFrom(Camera& other);
  // Draws now, also when disabled. Does nothing while the display has no target.
  void Render(const RenderOptions& options = {});

  void OnEnable() override;
  void OnDisable() override;

  // Cameras draw in rising depth, those with a target first.
  float depth = 0;
  ClearMode clear = ClearMode::kColor;
  Color background = Color::Black();
  // For kSky: a material of the shader "sky"; without one, that shader's defaults.
  Shared<Material> sky;
  // In fractions of the screen or target. What lies outside is cut off, and the picture fills the rest.
  Rect viewport{0, 0, 1, 1};
  bool orthographic = false;
  // Half the height that it sees.
  float orthographicSize = 5;
  // From bottom to top.
  float fieldOfView = 60;
  float nearClip = 0.3F;
  float farClip = 1000;
  Shared<RenderTexture> target;
  // A camera of the screen whose picture is drawn ahead and laid over what lies below it draws that picture anew only
  // every so many frames, and lays the last one over in between, while its view, what it sees and their looks stay as
  // they were (Drawable::Look). Any such change draws it at once; motion shows at the lower rate.
  int framesPerPicture = 1;
  DERIVED_FIELDS(LayerChooser, depth, clear, background, sky, viewport, orthographic, orthographicSize, fieldOfView,
                 nearClip, farClip, target, framesPerPicture);

 private:
  std::optional<Mat4> projection_;
};

}  // namespace gfx
