/*
 * Draws a face as flat, layered shapes and then gives each point the depth of the head behind it.
 * Every drawing starts from NewSketch, sets `place` to map points about an eye or the mouth onto
 * the face, and ends in OnHead. An expression only moves, shrinks or recolours what is drawn and
 * never adds or drops a shape, which keeps the triangles of two expressions in step. So a part
 * that should vanish is drawn with no size. The order of the calls is the order of the layers.
 */
#include "tools/pack/figures/face.h"

#include "engine/base/numbers.h"

namespace figures {
namespace {

using enum FaceShape;

constexpr float kEyeHalfWidth = 5;
// Clears the head even halfway between two blend shapes, where a point has moved along a chord.
constexpr float kPaintLift = 0.6F;
// The iris is too flat to turn as far as an eyeball does, so it follows the eye's node by this much.
constexpr float kGaze = 0.11F;
constexpr Color kWhite = Color::White();

float Number(const Yaml& style, std::string_view key, float usual) {
  return style.Find(key) ? style[key].Float() : usual;
}

// 1 in the middle and 0 at both ends; the higher the power, the squarer.
float Dome(float s, float power) { return std::sqrt(std::max(0.0F, 1 - std::pow(std::abs(s), power))); }

// The edges of one eye, from the nose at -1 to the temple at 1.
struct Lids {
  // The wink is chosen by side, so one eye can shut alone, and it shares the curve of eye_smile.
  Lids(const Expression& face, float side, float slant, float raised)
      : tilt(slant),
        open(raised + 0.12F * face[eye_special_a]),
        closed(face[eye_close]),
        smiling(face[eye_smile] + face[side > 0 ? eye_wink_r : eye_wink_l]),
        squeezed(face[eye_special_b]),
        angry(face[eye_anger]),
        sad(face[eye_sad]) {}

  float Shut() const { return Clamp01(closed + smiling + squeezed); }
  float Top(float s) const {
    // The dome is 0 at both ends, so the upper and lower edges meet in the corners, at the height
    // that the tilt gives.
    float top = tilt * s + 4.7F * open * Dome(s, 2.5F);
    // Anger caps the lid with a line that falls toward the nose, and sadness with one that falls
    // toward the temple. In the middle of an untilted, normally open eye, full anger lowers the
    // lid from 4.7 to 2.3. The minimum keeps either from raising it.
    top = Lerp(top, std::min(top, 2.3F + 2.0F * s), angry);
    return Closing(Lerp(top, std::min(top, 2.6F - 1.5F * s), sad), s);
  }
  float Bottom(float s) const { return Closing(tilt * s - 5.0F * Dome(s, 3), s); }
  // Both edges are drawn to the same curve, so at a full weight they meet and the eye has no
  // height. Closed sags from -1 at the corners to -2.9 in the middle, smiling arches from -2.2 to
  // 1.1, and squeezed is a straight line that rises to the temple.
  float Closing(float edge, float s) const {
    edge = Lerp(edge, -1.0F - 1.9F * (1 - s * s), closed);
    edge = Lerp(edge, -2.2F + 3.3F * (1 - s * s), smiling);
    return Lerp(edge, 0.4F + 2.2F * s, squeezed);
  }
  Vec2 Inside(Vec2 point) const {
    const float s = Clamp(point.x / kEyeHalfWidth, -1.0F, 1.0F);
    // Points beyond a lid slide onto its edge, which crops the iris without cutting triangles. The
    // inner maximum keeps the range in order if the lids cross.
    return {point.x, Clamp(point.y, Bottom(s), std::max(Bottom(s), Top(s)))};
  }

  float tilt, open, closed, smiling, squeezed, angry, sad;
};

void DrawIris(Sketch& sketch, Color iris, float size, float side) {
  const Vec2 centre(-0.35F, -0.2F);
  const auto oval = [&](Vec2 offset, Vec2 radius, Color top, Color bottom, int sides) {
    sketch.Oval(centre + offset * size, radius * size, top, bottom, sides);
  };
  // Later ovals cover earlier ones. A size of 0 draws each of them into a single point at the
  // centre.
  oval({}, {3.75F, 5.0F}, Darker(iris, 7), Darker(iris, 3), 16);
  oval({0, -0.1F}, {3.3F, 4.5F}, Darker(iris, 5.5F), Lighter(iris, 0.7F), 14);
  oval({0, -2.5F}, {2.3F, 1.7F}, Lighter(iris).WithAlpha(0.1F), Lighter(Lighter(iris, 2), 0.8F), 10);
  oval({0, 0.4F}, {1.55F, 2.3F}, Darker(iris, 8), Darker(iris, 4.5F), 10);
  // Both eyes catch the light on the same side.
  oval({1.45F * side, 1.9F}, {1.35F, 1.45F}, kWhite, kWhite, 10);
  // FromEye multiplies x by the side again, so the offset is -1.7 times the size for either eye
  // instead of being mirrored.
  oval({-1.7F * side, -2.1F}, {0.6F, 0.6F}, kWhite, kWhite, 6);
}

void DrawLamp(Sketch& sketch, Color light, float size) {
  sketch.Glow({}, Vec2(5.4F, 6) * size, light, 14);
  sketch.Oval({}, Vec2(3.3F, 3.9F) * size, light, Lighter(light, 1.5F), 14);
  sketch.Oval({}, Vec2(0.8F, 2.5F) * size, Darker(light, 7), Darker(light, 3), 10);
  sketch.Oval(Vec2(1.6F, 1.6F) * size, Vec2(0.9F) * size, kWhite, kWhite, 8);
}

void DrawLashes(Sketch& sketch, const Lids& lids, Color lash, Color crease) {
  const auto top = [&](float s) { return Vec2(s * kEyeHalfWidth, lids.Top(s)); };
  const float open = 1 - lids.Shut();
  // Slightly below the lid's edge, so that the lash overlaps the eye and leaves no gap.
  const auto inner = [&](float s) { return top(std::max(s, -0.97F)) - Vec2(0, 0.15F); };
  const auto outer = [&](float s) {
    // Thin at the nose, where s is -1 and the weight 0.15, and heavier toward the temple.
    const float weight = Lerp(0.15F, 1.0F, (s + 1) * 1.1F);
    return inner(s) + Vec2(0.85F * s * open, 1.0F + 0.35F * open * (1 - s * s)) * weight;
  };
  sketch.Band(outer, inner, lash, lash, 10);
  sketch.Triangle(inner(0.7F), inner(0.98F), outer(0.88F) + Vec2(1.7F, 0.5F * open), lash);
  // This spike draws in as the eye shuts, while the one at the corner keeps its sideways reach.
  sketch.Triangle(inner(0.4F), inner(0.75F), outer(0.62F) + Vec2(1.1F, 0.9F) * open, lash);
  sketch.Line([&](float s) { return top(0.55F * s - 0.1F) + Vec2(0, 1 + 1.2F * open); }, 0.35F * open, crease, 4);

  // The lower lash is also the second stroke of an eye that is squeezed shut.
  const auto lower = [&](float s) {
    const float at = 0.15F + 0.5F * s;
    // Squeezed, this stroke runs from -1.6 at the nose to -3.8 at the temple while the lid runs
    // from -1.8 to 2.6, so the two make a wedge that opens outward.
    return Lerp(Vec2(at * kEyeHalfWidth, lids.Bottom(at)), Vec2(s * 4.8F, -2.7F - 1.1F * s), lids.squeezed);
  };
  // An eye that is merely closed brings the width to 0; squeezing brings it to 1, in the full
  // colour of the lashes.
  sketch.Line(lower, 0.42F * open + lids.squeezed, Lerp(lash, crease, 0.4F * open), 5);
}

}  // namespace

Face::Face(const Yaml& style, const Palette& palette, const Skeleton& skeleton, Surface head, int detail)
    : style_(style),
      palette_(palette),
      skeleton_(skeleton),
      head_(std::move(head)),
      detail_(detail),
      height_(Number(style, "height", 112.3F)),
      spacing_(Number(style, "spacing", 9.7F)),
      size_(Number(style, "size", 1)),
      tilt_(Number(style, "tilt", 0)),
      open_(Number(style, "open", 1)),
      mouth_(Number(style, "mouth", 7.8F)),
      curl_(Number(style, "curl", 0)),
      lamps_(style.Find("lamps") && style["lamps"].Bool()) {
  style.RequireOnly({"height", "spacing", "size", "tilt", "open", "mouth", "curl", "lamps"});
  // NewSketch reads the first corner of the head, so an empty one has to stop here.
  if (head_.empty()) style.Fail("no shape is marked as the face");
}

Surface Face::Features(const Expression& expression) const {
  Sketch sketch = NewSketch();
  DrawMouth(sketch, expression);
  for (const float side : {1.0F, -1.0F}) {
    DrawBrow(sketch, expression, side);
    DrawEye(sketch, expression, side);
    if (spacing_ == 0) break;
  }
  return OnHead(std::move(sketch.surface));
}

Surface Face::Blush() const {
  Sketch sketch = NewSketch();
  for (const float side : {1.0F, -1.0F}) {
    // With two eyes the blush sits a little outside each. A single eye is in the middle, so the
    // offset grows to 7 to reach the cheeks, and both sides are still drawn.
    sketch.place = [&](Vec2 point) { return FromEye(point + Vec2(spacing_ == 0 ? 7 : 2.3F, -6.3F), side); };
    sketch.Glow({}, {4.6F, 2.5F}, ColorOf("blush"), 10);
    for (const float x : {-1.4F, 0.0F, 1.4F}) {
      sketch.Triangle({x - 0.5F, -0.8F}, {x - 0.1F, -0.8F}, {x + 0.5F, 0.9F}, Darker(ColorOf("blush"), 0.5F));
    }
  }
  return OnHead(std::move(sketch.surface));
}

Surface Face::EyeGlow(float side) const {
  Sketch sketch = NewSketch();
  sketch.place = [&](Vec2 point) { return FromEye(point, side); };
  sketch.Glow({}, Vec2(kEyeHalfWidth), kWhite, 8);
  return OnHead(std::move(sketch.surface));
}

void Face::DrawEye(Sketch& sketch, const Expression& expression, float side) const {
  const Lids lids(expression, side, tilt_, open_);
  const Skin fixed = sketch.skin;
  const Color white = ColorOf("sclera");
  // Inside is applied to the white and to the iris, so both stay between the lids.
  sketch.place = [&](Vec2 point) { return FromEye(lids.Inside(point), side); };
  sketch.Band([&](float s) { return Vec2(s * kEyeHalfWidth, lids.Top(s)); },
              [&](float s) { return Vec2(s * kEyeHalfWidth, lids.Bottom(s)); }, Darker(white, 0.5F), white, 10, 2);

  // The weights add up to 1: 0.89 for the bone that the head hangs on and 0.11 for the eye's own.
  sketch.skin = {{fixed.bones[0], skeleton_.At(side > 0 ? "md_eye_r" : "md_eye_l", style_)}, {1 - kGaze, kGaze, 0}};
  // A shut eye draws the iris together, so that none of it shows beside the curve of the lashes.
  const float size = (1 - 0.32F * expression[eye_special_a]) * (1 - lids.Shut());
  lamps_ ? DrawLamp(sketch, ColorOf("eyes"), size) : DrawIris(sketch, ColorOf("eyes"), size, side);

  // The lashes go back to the head's bone, and are placed without Inside because they reach past
  // the lids.
  sketch.skin = fixed;
  sketch.place = [&](Vec2 point) { return FromEye(point, side); };
  if (lamps_) {
    sketch.Line([&](float s) { return Vec2(s * kEyeHalfWidth, lids.Top(s)); }, 1.2F, ColorOf("lashes"), 10);
  } else {
    DrawLashes(sketch, lids, ColorOf("lashes"), Darker(ColorOf("skin"), 1.4F));
  }
}

void Face::DrawBrow(Sketch& sketch, const Expression& expression, float side) const {
  // Each left shape follows its right one in FaceShape, so callers pass the right one: brow_up_r
  // is 2 and brow_up_l is 3.
  const auto weight = [&](FaceShape right) { return expression.weights[ToInt(right) + (side > 0 ? 0 : 1)]; };
  const float lift = 7.7F + 1.3F * weight(brow_up_r) - 1.2F * weight(brow_down_r) - 0.9F * weight(brow_anger_r);
  // A positive slope lifts the end at the temple, so anger drives the inner end down and sadness
  // lifts it.
  const float slope = 0.4F * tilt_ + 1.6F * weight(brow_anger_r) - 1.4F * weight(brow_sad_r);
  const float arch = 0.8F - 1.1F * weight(brow_sad_r) - 0.7F * weight(brow_anger_r);
  sketch.place = [&](Vec2 point) { return FromEye(point, side); };
  sketch.Line([&](float s) { return Vec2(3.6F * s - 0.3F, lift + slope * s - arch * s * s); }, 0.75F, ColorOf("brows"),
              5);
}

void Face::DrawMouth(Sketch& sketch, const Expression& expression) const {
  // What each shape adds to the half width, the rise of the corners, the gap above and below, and the curl.
  struct Change {
    FaceShape shape;
    float width, corners, above, below, curl;
  };
  static constexpr Change kChanges[] = {
      {mouth_a, 0.2F, -0.5F, 0.7F, 2.6F, 0},     {mouth_i, 1.0F, -0.3F, 0.2F, 1.1F, 0},
      {mouth_n, -0.6F, -0.8F, 0, 0, 0},          {mouth_o, -0.8F, -0.8F, 1.3F, 1.6F, 0},
      {mouth_smile, 0.8F, 0.1F, -0.3F, 2.7F, 0}, {mouth_sad, -0.2F, -1.7F, 0, 0, 0},
      {mouth_special_a, 0.6F, -0.3F, 0, 0, 1},   {mouth_special_b, 0.9F, -1.3F, 0.5F, 1.0F, -0.7F}};
  // At rest the lips are closed. A full mouth_a makes the half width 2.3, the corners 0.3, and the
  // gap 0.7 above and 2.6 below.
  Change mouth{mouth_n, 2.1F, 0.8F, 0, 0, curl_};
  for (const Change& change : kChanges) {
    const float weight = expression[change.shape];
    mouth.width += change.width * weight;
    mouth.corners += change.corners * weight;
    mouth.above += change.above * weight;
    mouth.below += change.below * weight;
    // Moves toward the shape's own curl instead of adding to the style's, so a full mouth_a takes
    // the curl out of a cat's mouth.
    mouth.curl += (change.curl - curl_) * weight;
  }

  // `depth` runs from the upper lip at 0 to the lower at 1, and `border` goes outward from there.
  const auto lip = [&](float depth, float border) {
    // `depth` and `border` are captured by value, because the returned function is called after
    // lip has ended.
    return [&, depth, border](float s) {
      const float seam =
          mouth.corners * s * s + mouth.curl * 0.9F * std::pow(std::max(0.0F, 1 - 2 * std::abs(s)), 2.0F);
      const float gap = Lerp(mouth.above, -mouth.below, depth) * Dome(s, 2);
      return Vec2(s * (mouth.width + std::abs(border)), seam + gap + border * (0.4F + 0.6F * Dome(s, 2)));
    };
  };
  sketch.place = [&](Vec2 point) { return Vec2(0, height_ - mouth_) + point * size_; };
  const Color line = ColorOf("lips");
  // The wider band goes first and the inside of the mouth covers its middle, leaving a rim. With
  // the lips closed the inside has no height and only the line shows.
  sketch.Band(lip(0, 0.24F), lip(1, -0.24F), line, line, 10, 2);
  sketch.Band(lip(0, 0), lip(1, 0), Darker(ColorOf("tongue"), 3.5F), Lighter(ColorOf("tongue"), 0.5F), 10, 2);
  if (!lamps_) sketch.Oval({0, 3.1F}, {0.36F, 0.26F}, Darker(ColorOf("skin")), Darker(ColorOf("skin"), 1.5F), 5);
}

// With a spacing of 9.7 and a size of 1, a point 5 toward the temple lands at 14.7 on her right
// and -14.7 on her left.
Vec2 Face::FromEye(Vec2 point, float side) const {
  return {side * (spacing_ + point.x * size_), height_ + point.y * size_};
}

Sketch Face::NewSketch() const {
  Sketch sketch(detail_);
  sketch.skin = head_.front().skin;
  return sketch;
}

Surface Face::OnHead(Surface flat) const {
  for (Corner& corner : flat) {
    // A point beside the head takes the depth of the triangle that it misses by least.
    float best = std::numeric_limits<float>::lowest();
    // Three corners make a triangle. The search ends at the first one that holds the point, so
    // where the head overlaps itself the order of its triangles decides.
    for (std::size_t first = 0; first < head_.size() && best < 0; first += 3) {
      const Vec3 a = head_[first].position;
      const Vec3 b = head_[first + 1].position;
      const Vec3 c = head_[first + 2].position;
      // Leaves out triangles that face backward or are seen edge-on, or the paint could land on
      // the back of the head.
      if (glm::cross(b - a, c - a).z <= 0) continue;
      const Vec3 shares = SharesOf(corner.position, a, b, c);
      const float inside = std::min({shares.x, shares.y, shares.z});
      if (inside <= best) continue;
      best = inside;
      corner.position.z = glm::dot(glm::clamp(shares, 0.0F, 1.0F), Vec3(a.z, b.z, c.z)) + kPaintLift * size_;
    }
  }
  return flat;
}

}  // namespace figures
