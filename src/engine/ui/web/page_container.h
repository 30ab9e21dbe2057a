// PageContainer: what the HTML engine asks of the game to lay out and draw a page: its letters, pictures and styles.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "engine/ui/web/page_layout.h"

namespace litehtml {
class document;
}

namespace ui {

class Font;

// A style sheet as it came: its bytes, in whichever encoding, and its answer's Content-Type, which may name that.
struct PageSheetFile {
  std::string bytes;
  std::string contentType;
};

// Where the pictures and style sheets that a page names come from. An answer of nothing may come later, and then the
// owner lays the page out again.
class PageResources {
 public:
  virtual ~PageResources() = default;
  // Whole addresses. Laying out and drawing need only a picture's size: nothing while it has not come or is missing.
  virtual Vec2Int PictureSize(const std::string& url) = 0;
  virtual std::optional<PageSheetFile> StyleSheet(const std::string& url) = 0;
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
// The engine makes an element of each word and each space of the text, of the page's own and of the content that its
// styles add before and after elements (page_text.h); past this many, the rest of the text is left out.
inline constexpr int kMostTextPieces = 120000;

// A page laid out by the HTML engine, drawn through the game's font as paints in page pixels. Lengths are design units,
// so a page looks alike at every window size. It is read and laid out in the page's own process (page_work.h), whose
// answer the frame draws.
class PageDocument : public Tracked {
 public:
  PageDocument(PageResources& resources, Font& letters);
  ~PageDocument();
  PageDocument(const PageDocument&) = delete;
  PageDocument& operator=(const PageDocument&) = delete;

  // Where the page came from, against which its links, pictures and style sheets are resolved.
  void SetAddress(std::string url);
  // The encoding that the page was read in (a converter's name), which its style sheets that name none are read in.
  void SetEncoding(std::string name);
  // Reads the page anew, and asks for its style sheets and pictures. Each style sheet is applied once, however often
  // the page and its sheets name it. True when boxes nested past the bounds, or text past kMostTextPieces, were left
  // out.
  bool Read(const std::string& html, PageBoxBounds bounds = {});
  // For the width and height of the view.
  void LayOut(int width, int height);
  int Height() const;
  // Of what lies within `around`, in page pixels, and of the fixed boxes; at most `most` paints, the rest left out.
  PageDrawing Paint(const PageBox& around, int most);
  // The page whole as the frame draws and taps it, within the bounds of what the frame takes.
  PageLayout Layout(const PageLayoutBounds& bounds = {});
  // Of the page's head.
  std::string Title() const;

 private:
  std::unique_ptr<detail::PageContainer> container_;
  std::shared_ptr<litehtml::document> document_;
};

// The address that `url` names on the page at `base`: whole, from the root of its host, or beside the page.
std::string ResolvePageAddress(std::string_view base, std::string_view url);

}  // namespace ui
