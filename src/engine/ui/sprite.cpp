/*
 * Loads sprites and picks, for a given resolution, a copy of the picture that is halved as often
 * as it can be without visible magnification. Place makes each level on first use and keeps it:
 * large ones as textures of their own, small ones in the shared atlas. Atlas entries are checked
 * at each call, because they hold only for one texture and generation.
 */
#include "engine/ui/sprite.h"

#include "engine/base/json.h"
#include "engine/scene/world.h"
#include "engine/templates/asset_types.h"
#include "engine/templates/resources.h"
#include "engine/ui/atlas.h"

namespace ui {
namespace {

constexpr int kLongestAtlasSide = 640;
constexpr int kLargestAtlasArea = 256 * 256;
constexpr int kSmallestHalvedSide = 4;
// A level may be magnified by this little.
constexpr float kTolerance = 1.02F;

struct SpriteHeader {
  Insets border;
  float scale = 1;
  RECORD(border, scale);
};

Shared<Asset> DecodeSprite(const AssetSource& source) {
  const std::size_t lineEnd = source.bytes.find('\n');
  if (lineEnd == std::string_view::npos) Fail("it has no header line");
  const auto header = FromJson<SpriteHeader>(source.bytes.substr(0, lineEnd));
  const Shared<gfx::Texture> picture = gfx::Texture::FromFile(std::string(source.bytes.substr(lineEnd + 1)));
  if (!picture) Fail("it holds no picture");
  picture->name = source.name;
  return MakeShared<Sprite>(picture, header.scale, header.border);
}

// Rounds up, so a side of 5 becomes 3 and no side falls to 0.
Vec2Int Half(Vec2Int size) { return (size + 1) / 2; }

// As RGBA, with each pixel the mean of the square of `step` pixels that it covers.
gfx::Picture Reduced(const gfx::Picture& source, Vec2Int size, int step) {
  // A picture with one channel goes on even at full size, since the result must be RGBA.
  if (step == 1 && source.channels == gfx::Picture::kRgba) return source;
  gfx::Picture reduced = gfx::Picture::Blank(size);
  std::uint8_t* to = reduced.bytes.data();
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // Scaled by the real sizes because odd sides do not halve evenly: from 5 to 3 pixels, the
      // squares start at 0, 1 and 3.
      const Vec2Int first = Vec2Int(x, y) * source.size / size;
      const Vec2Int end = glm::min(first + step, source.size);
      glm::ivec4 sum;
      for (int row = first.y; row < end.y; ++row) {
        const std::uint8_t* from =
            &source.bytes[(static_cast<std::size_t>(row) * source.size.x + first.x) * source.channels];
        for (int column = first.x; column < end.x; ++column, from += source.channels) {
          // A single channel is copied into all four, alpha included.
          sum += source.channels == 1 ? glm::ivec4(*from) : glm::ivec4(from[0], from[1], from[2], from[3]);
        }
      }
      const int count = (end.x - first.x) * (end.y - first.y);
      // Adding half the count rounds to the nearest value instead of down.
      for (int channel = 0; channel < gfx::Picture::kRgba; ++channel) *to++ = (sum[channel] + count / 2) / count;
    }
  }
  return reduced;
}

}  // namespace

REGISTER_ASSET(Sprite, "sprite", &DecodeSprite);

Shared<Sprite> Sprite::Named(std::string_view name) { return Resources::Load<Sprite>(name); }

Sprite::Sprite(Shared<gfx::Texture> picture, float scale, Insets border)
    : picture_(std::move(picture)), scale_(scale), border_(border) {
  // Written as a negation so that a scale that is not a number fails too. The picture itself must
  // not be null.
  if (!(scale > 0) || picture_->Width() <= 0 || picture_->Height() <= 0) Fail("a sprite needs a size");
}

Sprite::Region Sprite::Place(float pixelsPerUnit) {
  std::size_t index = 0;
  Vec2Int size = picture_->Size();
  // At scale 2 and 1 pixel per unit, 2 / 2 * 1.02 reaches 1, so the half is taken; at 1.5 the full
  // picture stays. The check of the shorter side also ends the loop for a resolution of 0.
  for (float density = scale_; density / 2 * kTolerance >= pixelsPerUnit; density /= 2, ++index) {
    if (std::min(size.x, size.y) / 2 < kSmallestHalvedSide) break;
    size = Half(size);
  }
  // Done before the reference is taken, as growing the vector would invalidate it.
  levels_.resize(std::max(levels_.size(), index + 1));
  Level& level = levels_[index];
  // Deferred, so pixels are read only when a level has to be made.
  const auto pixels = [&] { return Reduced(picture_->ReadPixels(), size, 1 << index); };

  // A picture of 512 by 128 still fits the area; one of 300 by 300 does not.
  if (std::max(size.x, size.y) > kLongestAtlasSide || size.x * size.y > kLargestAtlasArea) {
    if (!level.own) level.own = index == 0 ? picture_ : MakeShared<gfx::Texture>(pixels());
    return {level.own};
  }
  Atlas& atlas = World::System<Atlas>();
  // A new level has an empty pointer and so fails this check. The weak pointer does not keep a
  // replaced atlas alive.
  if (level.atlas.lock() != atlas.GetTexture().Pointer() || level.atlasGeneration != atlas.Generation()) {
    level = {nullptr, atlas.GetTexture().Pointer(), atlas.Generation(),
             atlas.Add(size, pixels().bytes, Atlas::Margin::kRepeatEdge)};
  }
  return {atlas.GetTexture(), level.uv};
}

}  // namespace ui
