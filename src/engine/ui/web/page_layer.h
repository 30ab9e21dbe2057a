// PageLayer: draws a run of a web page's paints that share one texture, the letters' atlas or a picture.
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/web/page_paint.h"

namespace ui {

// Its node's origin is the top left corner of the page, so paints need not move as the page scrolls.
class PageLayer : public Graphic {
 public:
  void SetPaints(PagePaints paints);
  const PagePaints& Paints() const { return paints_; }

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  void AddFill(Mesh& mesh, const PagePaint& paint) const;
  void AddText(Mesh& mesh, const PagePaint& paint) const;
  void AddPicture(Mesh& mesh, const PagePaint& paint) const;

  PagePaints paints_;
  Vec2 whiteUv_;
};

}  // namespace ui
