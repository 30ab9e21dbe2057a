// Font: the game's one typeface, regular and bold, with the letters that have been rasterised into the atlas.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/base/geometry.h"

namespace ui {

class Atlas;

struct Glyph {
  // From the pen, y up; empty for a letter that shows nothing.
  Rect pixels;
  Rect uv;
};

// Sizes are pixels.
struct GlyphStyle {
  float size = 0;
  // Above 0 it gives the letter grown by this much, with round corners.
  float outline = 0;
  bool bold = false;
  bool italic = false;
};

// The game's is reached as World::System<Font>(), and puts its letters in the game's atlas.
class Font {
 public:
  // The font collection, and the number of its Traditional Chinese face.
  static const char* File(bool bold);
  static constexpr int kFaceIndex = 3;

  Font();
  // With its letters in an atlas of its own, which outlives it, and the typeface that `faces` has open, on its thread.
  Font(Atlas& atlas, const Font& faces);
  ~Font();

  // In ems.
  float Advance(char32_t code, bool bold);
  // Good until the next call.
  const Glyph& Rasterise(char32_t code, GlyphStyle style);
  // Whether Rasterise has the letter already, and would answer at once.
  bool IsRasterised(char32_t code, GlyphStyle style);

 private:
  class Rasteriser;
  static std::uint64_t KeyOf(char32_t code, const GlyphStyle& style);

  // The game's when none.
  Atlas* atlas_ = nullptr;
  std::shared_ptr<Rasteriser> rasteriser_;
  std::unordered_map<std::uint32_t, float> advances_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  int atlasGeneration_ = 0;
};

}  // namespace ui
