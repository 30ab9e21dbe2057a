/*
 * Measures letters in ems and rasterises them through FreeType into an atlas, caching both
 * results. Rasterise looks a letter up by a key of code, style and rounded sizes; on a miss the
 * Rasteriser draws it into a Coverage, which goes to the atlas, and the returned uv is kept with
 * the letter's place relative to the pen. Cached glyphs hold only for one atlas generation, so a
 * new generation empties that cache, while advances stay. Fonts can share one Rasteriser but keep
 * their own caches.
 */
#include "engine/ui/font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "engine/base/numbers.h"
#include "engine/scene/world.h"
#include "engine/ui/atlas.h"

namespace ui {
namespace {

// FreeType counts 64ths of a pixel. Sizes are rounded to eighths, so that near-equal scales share their letters.
constexpr int kUnitsPerPixel = 64;
constexpr int kStepsPerPixel = 8;
// The largest count that fits the 16 bits KeyOf gives to each size.
constexpr int kMostSteps = 0xFFFF;
constexpr FT_Fixed kOne = 0x10000;
// In 16.16 fixed point: x grows by a fifth of y, so a point 10 pixels above the baseline moves 2
// to the right.
constexpr FT_Matrix kSlant = {kOne, kOne / 5, 0, kOne};

using OwnedGlyph = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

void Check(FT_Error error, std::string_view what) {
  if (error) Fail("cannot {} (FreeType error {})", what, error);
}

// Codes that take no room and draw nothing. A plain space isn't among them, as its width comes
// from the font.
bool IsInvisible(char32_t code) {
  constexpr char32_t kZeroWidthSpace = 0x200B;
  constexpr char32_t kFirstSelector = 0xFE00;
  constexpr char32_t kLastSelector = 0xFE0F;
  constexpr char32_t kByteOrderMark = 0xFEFF;
  return code < ' ' || code == kZeroWidthSpace || code == kByteOrderMark ||
         (code >= kFirstSelector && code <= kLastSelector);
}

// 13.3 pixels become 106 steps, which is 13.25 pixels. Negative sizes become 0.
int Steps(float pixels) { return std::clamp(RoundToInt(pixels * kStepsPerPixel), 0, kMostSteps); }

// White pixels, premultiplied by their coverage, bottom row first.
struct Coverage {
  // Adds a bitmap whose place is given from the pen. FreeType's rows run downward from `top`, so
  // with top 10 row 0 lands at y 9, and `origin` turns that into an index from the bottom row.
  // Pixels beyond the box are dropped.
  void Lay(const FT_BitmapGlyphRec& glyph) {
    const Vec2Int extent(glyph.bitmap.width, glyph.bitmap.rows);
    for (int row = 0; row < extent.y; ++row) {
      for (int column = 0; column < extent.x; ++column) {
        const Vec2Int at = Vec2Int(glyph.left + column, glyph.top - 1 - row) - origin;
        if (at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y) continue;
        std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(at.y) * size.x + at.x) * 4];
        // Adding with a cap closes the seam where a letter and its stroke overlap: 200 and 100
        // give 255. The four channels are equal, so reading the first is enough.
        std::fill_n(pixel, 4, std::min(*pixel + glyph.bitmap.buffer[row * glyph.bitmap.pitch + column], 255));
      }
    }
  }

  Vec2Int origin;
  Vec2Int size;
  std::vector<std::uint8_t> rgba;
};

}  // namespace

// Owns the FreeType library, one stroker and the faces, which are opened when first needed.
// Drawing changes the face's size and its loaded glyph, so each Draw sets both again and relies on
// nothing from the call before.
class Font::Rasteriser {
 public:
  Rasteriser() {
    Check(FT_Init_FreeType(&library_), "start FreeType");
    FT_Stroker_New(library_, &stroker_);
  }
  Rasteriser(const Rasteriser&) = delete;
  Rasteriser& operator=(const Rasteriser&) = delete;
  ~Rasteriser() {
    // The stroker goes before the library it came from; closing the library also closes the faces.
    FT_Stroker_Done(stroker_);
    FT_Done_FreeType(library_);
  }

  FT_Face Face(bool bold) {
    FT_Face& face = faces_[bold];
    if (!face) Check(FT_New_Face(library_, File(bold), kFaceIndex, &face), fmt::format("open {}", File(bold)));
    return face;
  }

  Coverage Draw(char32_t code, const GlyphStyle& style) {
    constexpr int kUnitsPerStep = kUnitsPerPixel / kStepsPerPixel;
    FT_Face face = Face(style.bold);
    // The size is at least one pixel. A step is 8 units, so 106 steps are 848 units, or 13.25
    // pixels; with resolution 0 FreeType assumes 72 dpi, where a point equals a pixel.
    Check(FT_Set_Char_Size(face, 0, std::max(Steps(style.size), kStepsPerPixel) * kUnitsPerStep, 0, 0),
          "size the font");
    // Light hinting sharpens the horizontal strokes and leaves the widths alone.
    Check(FT_Load_Char(face, code, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP), "load a letter");
    // A space, for one, has no outline; the empty result becomes a blank glyph.
    if (face->glyph->outline.n_points == 0) return {};
    // Slanting the loaded outline before Render copies it gives the body and the stroke the same
    // slant.
    if (style.italic) FT_Outline_Transform(&face->glyph->outline, &kSlant);

    const OwnedGlyph body = Render(face, 0);
    const OwnedGlyph stroke =
        Steps(style.outline) > 0 ? Render(face, Steps(style.outline) * kUnitsPerStep) : OwnedGlyph(nullptr, nullptr);
    // The stroke reaches beyond the body on every side, so its box holds both.
    const auto& widest = *reinterpret_cast<FT_BitmapGlyph>(stroke ? stroke.get() : body.get());
    Coverage coverage;
    coverage.size = {widest.bitmap.width, widest.bitmap.rows};
    coverage.origin = {widest.left, widest.top - coverage.size.y};
    coverage.rgba.resize(static_cast<std::size_t>(coverage.size.x) * coverage.size.y * 4);
    coverage.Lay(*reinterpret_cast<FT_BitmapGlyph>(body.get()));
    if (stroke) coverage.Lay(widest);
    return coverage;
  }

 private:
  // The letter that the face has loaded, or with a radius a round pen's trace along its edge.
  OwnedGlyph Render(FT_Face face, FT_Fixed radius) {
    FT_Glyph glyph = nullptr;
    Check(FT_Get_Glyph(face->glyph, &glyph), "copy a letter");
    FT_Error error = 0;
    if (radius > 0) {
      FT_Stroker_Set(stroker_, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
      error = FT_Glyph_Stroke(&glyph, stroker_, true);
    }
    if (!error) error = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
    // The calls above replace `glyph` and free its predecessor, so ownership is taken only now,
    // yet before the error check, so that a failure frees it too.
    OwnedGlyph owned(glyph, &FT_Done_Glyph);
    Check(error, "rasterise a letter");
    return owned;
  }

  FT_Library library_ = nullptr;
  FT_Stroker stroker_ = nullptr;
  std::array<FT_Face, 2> faces_{};
};

const char* Font::File(bool bold) {
  return bold ? "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
              : "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
}

Font::Font() : rasteriser_(std::make_shared<Rasteriser>()) {}

// Only the rasteriser is shared: cached glyphs hold uvs, which mean nothing in another atlas.
Font::Font(Atlas& atlas, const Font& faces) : atlas_(&atlas), rasteriser_(faces.rasteriser_) {}

Font::~Font() = default;

float Font::Advance(char32_t code, bool bold) {
  if (code == '\t') return 1;
  if (IsInvisible(code)) return 0;
  const std::uint32_t key = code << 1U | (bold ? 1U : 0U);
  if (const auto known = advances_.find(key); known != advances_.end()) return known->second;
  FT_Face face = rasteriser_->Face(bold);
  FT_Fixed units = 0;
  // Unscaled font units don't depend on the size Draw last set: 500 of 1000 units per em give 0.5,
  // or 10 pixels at size 20.
  Check(FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &units), "measure a letter");
  return advances_[key] = static_cast<float>(units) / static_cast<float>(face->units_per_EM);
}

// Packs the code and two style bits above two 16-bit sizes; a 21-bit code point makes 55 bits in
// all. Sizes 20 and 20.05 both round to 160 steps and share a key.
std::uint64_t Font::KeyOf(char32_t code, const GlyphStyle& style) {
  std::uint64_t key = code << 2U | (style.bold ? 2U : 0U) | (style.italic ? 1U : 0U);
  for (const float pixels : {style.size, style.outline}) key = key * (kMostSteps + 1) + Steps(pixels);
  return key;
}

bool Font::IsRasterised(char32_t code, GlyphStyle style) {
  const Atlas& atlas = atlas_ ? *atlas_ : World::System<Atlas>();
  return atlasGeneration_ == atlas.Generation() && glyphs_.contains(KeyOf(code, style));
}

const Glyph& Font::Rasterise(char32_t code, GlyphStyle style) {
  Atlas& atlas = atlas_ ? *atlas_ : World::System<Atlas>();
  // Entries of an older generation hold outdated uvs, so they must go before the lookup.
  if (std::exchange(atlasGeneration_, atlas.Generation()) != atlas.Generation()) glyphs_.clear();
  const std::uint64_t key = KeyOf(code, style);
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;

  Glyph glyph;
  const Coverage coverage = IsInvisible(code) ? Coverage() : rasteriser_->Draw(code, style);
  if (!coverage.rgba.empty()) {
    glyph.pixels = Rect::Between(coverage.origin, coverage.origin + coverage.size);
    glyph.uv = atlas.Add(coverage.size, coverage.rgba, Atlas::Margin::kClear);
  }
  return glyphs_[key] = glyph;
}

}  // namespace ui
