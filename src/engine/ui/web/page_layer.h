// PageLayer: draws a run of a web page's paints that share one texture, the page's letters' atlas or a picture.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/ui/atlas.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/web/page_paint.h"

namespace ui {

// A page's letters, in atlases of their own, so that however many a page asks for, the game's own letters keep their
// room. A letter that finds no room in the first page goes into the next, and a page of the largest side is added
// while there are fewer than kMostLetterPages, so that every letter around the view is drawn: 36 MB at most. Once the
// last is full they all start over together, no more often than the last one's atlas may.
inline constexpr AtlasBounds kPageAtlasBounds{.firstSide = 1024, .largestSide = 2048, .waitsWhenFull = true};
inline constexpr std::size_t kMostLetterPages = 3;
inline constexpr std::chrono::milliseconds kMostMakingInAFrame{12};

struct PageLetters {
  // With the game's typeface, which it has open already.
  PageLetters();
  PageLetters(const PageLetters&) = delete;
  PageLetters& operator=(const PageLetters&) = delete;

  // A letter in the first page that has room for it: the page's number and the letter's place there. Nothing when
  // every page is full, and the letter waits for them to start over.
  struct Placed {
    std::size_t page = 0;
    Glyph glyph;
  };
  std::optional<Placed> Rasterise(char32_t code, GlyphStyle style);
  // Letters not made yet wait for a later frame once this frame has made letters for so long, so that a page of many
  // thousands of them shows over several frames rather than holding one (on the machine's clock; a stepped clock's
  // frames wait for the page): whether some wait now.
  bool HasWaiting() const { return hasWaiting_; }
  const Shared<gfx::Texture>& Texture(std::size_t page) const { return pages_.at(page)->atlas.GetTexture(); }
  Vec2 WhiteUv() const { return pages_.front()->atlas.WhiteUv(); }
  // If the device lost a page, or the last is full and may start over, starts them all over and answers true.
  bool MakeRoom();

  // Of the first page, which measures the page's words too.
  Font& font() { return pages_.front()->font; }

 private:
  struct Page {
    Page(const AtlasBounds& bounds, const Font& faces) : atlas(bounds), font(atlas, faces) {}
    Atlas atlas;
    Font font;
  };
  void AddPage(const AtlasBounds& bounds);
  std::optional<Placed> Place(char32_t code, GlyphStyle style);
  // Placed already, or known to find no room: answered at once.
  bool IsMade(char32_t code, GlyphStyle style);

  const Font& faces_;
  std::vector<std::unique_ptr<Page>> pages_;
  std::int64_t frame_ = -1;
  std::chrono::steady_clock::duration making_{};
  bool hasWaiting_ = false;
};

struct LetterQuad {
  Rect rect;
  Rect uv;
  Color color;
};

// Draws the letters of a layer that went into one of the pages after the first, over the layer.
class PageLetterSheet : public Graphic {
 public:
  void SetLetters(std::vector<LetterQuad> letters, Shared<gfx::Texture> texture);

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  std::vector<LetterQuad> letters_;
  Shared<gfx::Texture> texture_;
};

// Its node's origin is the top left corner of the page, so paints need not move as the page scrolls.
class PageLayer : public Graphic {
 public:
  // Of the page's paints, only what lies in `shown` (in page pixels) is made and drawn: a line may run far past the
  // view. A layer without the page's letters has letters of its own.
  void SetPaints(PagePaints paints, std::shared_ptr<PageLetters> letters = nullptr,
                 std::optional<PageBox> shown = std::nullopt);
  const PagePaints& Paints() const { return paints_; }
  // What it draws, in words, in the page's order: its texts, run by run of one look, each with its look
  // ("\"聯絡我們\" 24px bold #1F6F78FF", "underline" and "line-through" among it), and each picture by its file's name.
  std::vector<std::string> Described() const;

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  void AddPaints(Mesh& mesh);
  void AddFill(Mesh& mesh, const PagePaint& paint) const;
  void AddText(Mesh& mesh, const PagePaint& paint);
  void AddPicture(Mesh& mesh, const PagePaint& paint) const;

  PagePaints paints_;
  std::shared_ptr<PageLetters> letters_;
  // Letters of the pages after the first, each page's drawn by a graphic of its own on a node below this one.
  std::vector<std::vector<LetterQuad>> moreLetters_;
  std::vector<Ref<PageLetterSheet>> sheets_;
  std::optional<PageBox> shown_;
  Vec2 whiteUv_;
};

}  // namespace ui
