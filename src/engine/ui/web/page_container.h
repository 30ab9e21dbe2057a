// PageContainer: what the HTML engine asks of the game to lay out and draw a page: its letters, pictures and styles.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "engine/ui/web/page_paint.h"

namespace litehtml {
class document;
}

namespace ui {

class Font;

// Where the pictures and style sheets that a page names come from. An answer of nothing may come later, and then the
// owner lays the page out again.
class PageResources {
 public:
  virtual ~PageResources() = default;
  // Whole addresses. The picture to draw; laying out needs only its size.
  virtual Shared<gfx::Texture> Picture(const std::string& url) = 0;
  // Nothing while it has not come or is missing.
  virtual Vec2Int PictureSize(const std::string& url) = 0;
  virtual std::optional<std::string> StyleSheet(const std::string& url) = 0;
  // Whether the picture has come and is none, so that its words stand in for it.
  virtual bool IsMissingPicture(const std::string& url) = 0;
};

namespace detail {
class PageContainer;
}

// Boxes that lay their insides out more than once to fit them: tables, inline blocks, floats and boxes placed apart
// from the flow. Each level of them inside another costs as much again, so that those nested past these counts are left
// out, as the page's styles make them; a table counts as both.
struct PageBoxBounds {
  int tables = 6;
  int fitted = 8;
};
// Style sheets that import others are followed no deeper than this, the page's own being the first.
inline constexpr int kDeepestImport = 4;

// What a page draws around the view: the page's own paints, and those of its fixed boxes, which stay where they are in
// the view however it scrolls, their boxes from the view's top left corner.
struct PageDrawing {
  PagePaints scrolled;
  PagePaints fixed;
};

// A page laid out by the HTML engine, drawn through the game's font and pictures as paints in page pixels. Lengths are
// design units, so a page looks alike at every window size. It may be read and laid out on another thread than the
// frame's, with resources and letters of that thread's own, and handed to the frame whole.
class PageDocument : public Tracked {
 public:
  PageDocument(PageResources& resources, Font& letters);
  ~PageDocument();
  PageDocument(const PageDocument&) = delete;
  PageDocument& operator=(const PageDocument&) = delete;

  // Where the page came from, against which its links, pictures and style sheets are resolved.
  void SetAddress(std::string url);
  // Reads the page anew, and asks for its style sheets and pictures. Each style sheet is applied once, however often
  // the page and its sheets name it. True when boxes nested past the bounds were left out.
  bool Read(const std::string& html, PageBoxBounds bounds = {});
  // For the width and height of the view.
  void LayOut(int width, int height);
  int Height() const;
  // Once it is the frame's: from now on its pictures and letters are those of the frame's thread.
  void MoveTo(PageResources& resources, Font& letters);
  // Of what lies within `around`, in page pixels, and of the fixed boxes.
  PageDrawing Paint(const PageBox& around);
  // At a point of the page, whose view begins `top` pixels down. True when what the page shows changed.
  bool Tap(int x, int y, int top);
  // Of the page's head.
  std::string Title() const;
  // How far down the page the element of this id, or the anchor of this name, begins.
  std::optional<int> PlaceOf(std::string_view id) const;

  // A tapped link, resolved against the page.
  Callback<void(const std::string& url)> onLink;

 private:
  std::unique_ptr<detail::PageContainer> container_;
  std::shared_ptr<litehtml::document> document_;
};

// The address that `url` names on the page at `base`: whole, from the root of its host, or beside the page.
std::string ResolvePageAddress(std::string_view base, std::string_view url);

}  // namespace ui
