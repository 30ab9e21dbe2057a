// WebView: a web page shown inside the game.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/service.h"

namespace platform {

// One block of a page as a reader sees it; a back end that cannot draw gives these for its owner to show.
struct PageBlock {
  enum class Kind { kParagraph, kHeading, kItem };
  Kind kind = Kind::kParagraph;
  // Of a heading, 1 for the largest; of an item, its number in an ordered list, or 0 under a bullet.
  int level = 0;
  std::string text;
  bool operator==(const PageBlock&) const = default;
};
using PageBlocks = std::vector<PageBlock>;

class WebView {
 public:
  // Screen pixels from each edge.
  struct Margins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
  };

  virtual ~WebView() = default;

  virtual void Load(const std::string& url) = 0;
  virtual void Evaluate(const std::string& script) = 0;
  // The page as text, for a back end that cannot draw: the owner shows it inside the margins. A page that did not come
  // shows its address or its failure as one paragraph.
  virtual PageBlocks Page() = 0;

  Margins margins;
  bool visible = false;
  Callback<void(const std::string& message)> onMessage;
  Callback<void(const std::string& url)> onExternalLink;
};

class WebViews {
 public:
  using Local = class LocalWebViews;
  virtual ~WebViews() = default;

  virtual std::unique_ptr<WebView> Create() = 0;
};

// Its views read pages from this machine as text and give only the address of any other. The one script that they know
// is "location.reload()".
class LocalWebViews final : public WebViews {
 public:
  std::unique_ptr<WebView> Create() override;
};

// What a reader sees of a page: its headings, paragraphs and list items, without the head, scripts and styles. Any
// other tag only ends a block or is left out.
PageBlocks BlocksOfHtml(std::string_view html);

}  // namespace platform
