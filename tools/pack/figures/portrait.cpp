/*
 * Draws a figure in software. PaintPortrait folds pose, turn and projection into one matrix for
 * each bone, Posed moves the surfaces into sample space with them, and Canvas fills triangles
 * against a depth buffer before Resolve averages the samples into pixels. Solids and outlines have
 * to be drawn before paint, which lands only on samples that are already covered.
 */
#include "tools/pack/figures/portrait.h"

#include "engine/base/numbers.h"
#include "engine/render/mesh.h"

namespace figures {
namespace {

// Samples for each pixel, each way.
constexpr int kSamples = 3;
constexpr float kMargin = 1.06F;
// z points at the viewer here.
const Vec3 kToLight = glm::normalize(Vec3(0.45F, 0.6F, 0.75F));
constexpr Color kShadow{0.85F, 0.75F, 0.82F};

// Solids show their front faces, outlines their back faces, and paint both.
enum class Layer { kSolid, kOutline, kPaint };

class Canvas {
 public:
  explicit Canvas(Vec2Int pixels)
      : size_(pixels * kSamples),
        colors_(static_cast<std::size_t>(size_.x) * size_.y, Color::Clear()),
        depths_(colors_.size(), std::numeric_limits<float>::lowest()) {}

  // Positions are in samples.
  void Draw(const Surface& surface, Layer layer, float shade) {
    for (std::size_t first = 0; first < surface.size(); first += 3) {
      const Corner* corners = &surface[first];
      const Vec3 a = corners[0].position;
      const Vec3 b = corners[1].position;
      const Vec3 c = corners[2].position;
      const float facing = glm::cross(b - a, c - a).z;
      if (facing == 0 || (layer == Layer::kSolid && facing < 0) || (layer == Layer::kOutline && facing > 0)) continue;
      const Vec2Int least = glm::clamp(Vec2(glm::min(a, glm::min(b, c))), Vec2(0), Vec2(size_));
      // The extra 1 makes up for truncation and the open end of the loops: 2.3 to 5.6 visits
      // samples 2 to 5.
      const Vec2Int most = glm::clamp(Vec2(glm::max(a, glm::max(b, c))) + 1.0F, Vec2(0), Vec2(size_));
      for (int y = least.y; y < most.y; ++y) {
        for (int x = least.x; x < most.x; ++x) {
          // The shares are the weights of the three corners at the middle of the sample; a
          // negative one means that it lies outside.
          const Vec3 shares = SharesOf(Vec2(x, y) + 0.5F, a, b, c);
          if (std::min({shares.x, shares.y, shares.z}) >= 0) Shade(y * size_.x + x, corners, shares, layer, shade);
        }
      }
    }
  }

  // The viewer looks along -z, and so has +x on the left.
  gfx::Picture Resolve() const {
    gfx::Picture picture = gfx::Picture::Blank(size_ / kSamples);
    for (int y = 0; y < picture.size.y; ++y) {
      for (int x = 0; x < picture.size.x; ++x) {
        Color sum = Color::Clear();
        for (int sample = 0; sample < kSamples * kSamples; ++sample) {
          sum = sum + colors_[(y * kSamples + sample / kSamples) * size_.x + x * kSamples + sample % kSamples];
        }
        // The colour is averaged over covered samples and alpha over all of them, so edges do not
        // darken. With 3 of 9 covered, the sum is divided by 3 and alpha is 1/3.
        if (sum.a > 0)
          picture.Set(picture.size.x - 1 - x, y, (sum * (1 / sum.a)).WithAlpha(sum.a / (kSamples * kSamples)));
      }
    }
    return picture;
  }

 private:
  void Shade(int sample, const Corner* corners, Vec3 shares, Layer layer, float shade) {
    const auto blend = [&](auto field) {
      return corners[0].*field * shares.x + corners[1].*field * shares.y + corners[2].*field * shares.z;
    };
    const float depth = blend(&Corner::position).z;
    // Equal depth passes, so paint that lies exactly on the skin is kept.
    if (depth < depths_[sample]) return;
    const Color color = blend(&Corner::color);
    if (layer == Layer::kPaint) {
      // Paint leaves the depth alone, so a later layer can cover an earlier one.
      if (colors_[sample].a > 0) colors_[sample] = Lerp(colors_[sample], color.WithAlpha(1), color.a);
      return;
    }
    // The narrow range makes a nearly hard edge between light and shadow: 0.1 is fully dark, 0.15
    // half lit and 0.2 fully lit.
    const float lit = glm::smoothstep(0.1F, 0.2F, glm::dot(Normalized(blend(&Corner::normal)), kToLight));
    depths_[sample] = depth;
    colors_[sample] =
        (color * (layer == Layer::kOutline ? kOutlineTint : Lerp(Color::White(), kShadow, shade * (1 - lit))))
            .WithAlpha(1);
  }

  Vec2Int size_;
  std::vector<Color> colors_;
  std::vector<float> depths_;
};

Surface Posed(Surface surface, const std::vector<Mat4>& matrices) {
  for (Corner& corner : surface) {
    Mat4 matrix(0);
    // Weights should add up to 1, or the corner is drawn toward the origin or away from it.
    for (int slot = 0; slot < 3; ++slot) matrix += matrices[corner.skin.bones[slot]] * corner.skin.weights[slot];
    corner.position = matrix * Vec4(corner.position, 1);
    // The 0 keeps translation out of the normal, and normalizing removes the scale of the
    // projection.
    corner.normal = Normalized(Vec3(matrix * Vec4(corner.normal, 0)));
  }
  return surface;
}

Surface Swollen(Surface surface, float distance) {
  for (Corner& corner : surface) corner.position += corner.normal * distance;
  return surface;
}

// From the turned figure to the samples of the canvas.
Mat4 Projection(const Figure& figure, const std::vector<Mat4>& matrices, const Framing& framing) {
  Vec3 centre = FromEuler(framing.turn) * Vec3(0, framing.height, 0);
  float span = framing.span;
  if (span == 0) {
    gfx::Bounds bounds;
    for (const Surface* surface : {&figure.body, &figure.head}) {
      for (const Corner& corner : Posed(*surface, matrices)) bounds.Include(corner.position);
    }
    centre = bounds.Center();
    // Width is converted to the height it needs. In a picture of 128 by 256, a figure 60 wide and
    // 100 tall needs 120, which the margin makes 127.2.
    span = kMargin * std::max(bounds.Size().y, bounds.Size().x * framing.size.y / framing.size.x);
  }
  const float scale = framing.size.y * kSamples / span;
  // Puts the centre in the middle of the canvas; half a picture is size * 1.5 samples.
  return ComposeMatrix(Vec3(framing.size * (kSamples / 2.0F), 0) - centre * scale, Quat(), Vec3(scale));
}

}  // namespace

gfx::Picture PaintPortrait(const Figure& figure, const Pose& pose, const Expression& expression,
                           const Framing& framing) {
  std::vector<Mat4> matrices = figure.skeleton.SkinMatrices(pose);
  // The turn goes in before Projection, which measures the turned figure when no span is given.
  for (Mat4& matrix : matrices) matrix = glm::mat4_cast(FromEuler(framing.turn)) * matrix;
  const Mat4 projection = Projection(figure, matrices, framing);
  for (Mat4& matrix : matrices) matrix = projection * matrix;

  Canvas canvas(framing.size);
  for (const Surface* solid : {&figure.body, &figure.head}) {
    const Surface posed = Posed(*solid, matrices);
    canvas.Draw(posed, Layer::kSolid, solid == &figure.head && !figure.glossy ? kFaceShade : 1);
    // The surface is already in samples, so the outline's pixels are converted too. Its back faces
    // show just where they stand out past the solid.
    canvas.Draw(Swollen(posed, framing.outline * kSamples), Layer::kOutline, 0);
  }
  Surface blush = Posed(figure.face->Blush(), matrices);
  // Blush is always drawn, and fades with the expression through its alpha.
  for (Corner& corner : blush) corner.color.a *= expression.blush;
  canvas.Draw(blush, Layer::kPaint, 0);
  canvas.Draw(Posed(figure.face->Features(expression), matrices), Layer::kPaint, 0);
  return canvas.Resolve();
}

}  // namespace figures
