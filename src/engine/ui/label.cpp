/*
 * Sets a text and turns it into quads for its glyphs. Layout is the centre: it keeps the last
 * result together with the text, style and box it was made from, and both QuadAt and AddLetters
 * read their letters from it. Positions stay in the node's units, and just the rasterising works
 * in pixels.
 */
#include "engine/ui/label.h"

#include "engine/scene/world.h"
#include "engine/ui/atlas.h"
#include "engine/ui/font.h"

namespace ui {

REGISTER_COMPONENT(Label);

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  MarkResized();
}

TextStyle Label::Style() const {
  // Given by position, so the order has to match the members of TextStyle. A field added here
  // needs its line in SetStyle too.
  return {size_,   lineSpacing_, letterSpacing_, align_,   overflow_, bold_,   italic_,
          markup_, wrap_,        bestFit_,       minSize_, maxSize_,  outline_};
}

void Label::SetStyle(const TextStyle& style) {
  if (style == Style()) return;
  size_ = style.size;
  lineSpacing_ = style.lineSpacing;
  letterSpacing_ = style.letterSpacing;
  align_ = style.align;
  overflow_ = style.overflow;
  bold_ = style.bold;
  italic_ = style.italic;
  markup_ = style.markup;
  wrap_ = style.wrap;
  bestFit_ = style.bestFit;
  minSize_ = style.minSize;
  maxSize_ = style.maxSize;
  outline_ = style.outline;
  MarkResized();
}

const TextLayout& Label::Layout() {
  const TextStyle style = Style();
  const Rect box = GetRect().Bounds();
  // Comparing the inputs replaces a flag, so no setter has to announce a change. The reference
  // returned lasts until a call finds a difference and replaces the layout.
  if (!typeset_ || typeset_->text != text_ || typeset_->style != style || typeset_->box != box) {
    typeset_ = std::make_unique<Typeset>(text_, style, box, LayOutText(text_, style, box));
  }
  return typeset_->layout;
}

std::optional<Rect> Label::QuadAt(std::size_t index) {
  const std::vector<PlacedLetter>& letters = Layout().letters;
  if (letters.empty() || index >= text_.size()) return std::nullopt;
  // Offsets ascend and count bytes of text_. In "a<b>c" the letters start at 0 and 4, so index 2
  // finds the "c" and gets its left edge without width.
  const auto next =
      std::ranges::lower_bound(letters, index, {}, [](const PlacedLetter& at) { return at.letter.offset; });
  if (next == letters.end()) {
    const std::vector<Letter> all = ReadLetters(text_, markup_);
    // Reading the letters without placing them tells a cut-off letter from a closing tag at the
    // end; the tag gets the right edge of the last letter.
    if (all.size() > letters.size() && index >= all[letters.size()].offset) return std::nullopt;
    const Rect last = letters.back().Box();
    return Rect{last.Max().x, last.y, 0, last.height};
  }
  Rect box = next->Box();
  if (next->letter.offset != index) box.width = 0;
  return box;
}

void Label::BuildMesh(Mesh& mesh) {
  if (text_.empty()) return;
  mesh.texture = World::System<Atlas>().GetTexture();
  // Every outline goes below every letter, so that none covers its neighbour.
  if (outline_ > 0 && outlineColor_.a > 0) AddLetters(mesh, outline_);
  // Taken between the two passes, so it counts the outline's vertices alone.
  mesh.backdropCount = mesh.vertices.size();
  AddLetters(mesh, 0);
}

void Label::AddLetters(Mesh& mesh, float outline) {
  // Larger letters than this many pixels are magnified rather than rasterised.
  constexpr float kLargestRaster = 256;
  Font& font = World::System<Font>();
  for (const PlacedLetter& placed : Layout().letters) {
    const Letter& letter = placed.letter;
    if (placed.advance == 0) continue;
    // At 4 pixels per unit a size of 100 would need 400 pixels; the scale stops at 2.56, and
    // dividing the quad by it keeps the size on the node.
    const float scale = std::min(PixelsPerUnit(), kLargestRaster / *letter.size);
    const Glyph& glyph =
        font.Rasterise(letter.code, {*letter.size * scale, outline * scale, letter.bold, letter.italic});
    if (glyph.pixels.width == 0) continue;

    Color color = letter.color ? letter.color->WithAlpha(letter.color->a * GetColor().a) : GetColor();
    // The letter's alpha counts twice: at 0.5, an opaque outline drops to 0.25.
    if (outline > 0) color = outlineColor_.WithAlpha(outlineColor_.a * color.a * color.a);
    // Rounds to whole raster pixels: 3.3 at a scale of 2 becomes 7 pixels, or 3.5 units. Both
    // passes round alike, so outline and letter stay aligned.
    const Vec2 pen = glm::floor(placed.pen * scale + 0.5F);
    mesh.AddQuad(Rect::Between((pen + glyph.pixels.Min()) / scale, (pen + glyph.pixels.Max()) / scale), glyph.uv,
                 color);
  }
}

}  // namespace ui
