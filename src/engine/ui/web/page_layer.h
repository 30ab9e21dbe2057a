// PageLayer: draws a run of a web page's paints that share one texture, the page's letters' atlas or a picture.
#pragma once

#include <memory>

#include "engine/ui/atlas.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/web/page_paint.h"

namespace ui {

// A page's letters, in an atlas of their own, so that however many a page asks for, the game's own letters keep their
// room: it holds 16 MB at most, and once full starts over no more often than it may.
inline constexpr AtlasBounds kPageAtlasBounds{.firstSide = 1024, .largestSide = 2048, .waitsWhenFull = true};

struct PageLetters {
  // With the game's typeface, which it has open already.
  PageLetters();
  PageLetters(const PageLetters&) = delete;
  PageLetters& operator=(const PageLetters&) = delete;

  Atlas atlas{kPageAtlasBounds};
  Font font;
};

// Its node's origin is the top left corner of the page, so paints need not move as the page scrolls.
class PageLayer : public Graphic {
 public:
  // Of the page's paints, only what lies in `shown` (in page pixels) is made and drawn: a line may run far past the
  // view. A layer without the page's letters has letters of its own.
  void SetPaints(PagePaints paints, std::shared_ptr<PageLetters> letters = nullptr,
                 std::optional<PageBox> shown = std::nullopt);
  const PagePaints& Paints() const { return paints_; }

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  void AddFill(Mesh& mesh, const PagePaint& paint) const;
  void AddText(Mesh& mesh, const PagePaint& paint) const;
  void AddPicture(Mesh& mesh, const PagePaint& paint) const;

  PagePaints paints_;
  std::shared_ptr<PageLetters> letters_;
  std::optional<PageBox> shown_;
  Vec2 whiteUv_;
};

}  // namespace ui
