// PageWork: reads a page, builds its document and lays it out on a thread of its own, from what of its style sheets and
// pictures had come when it began, so that no frame waits for it; the frame takes the document whole.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/ui/web/page_container.h"
#include "engine/ui/web/page_reader.h"

namespace ui {

// The page's style sheets and pictures as they were when the work began. What the page asks for besides is noted, for
// the frame to fetch; the work never starts a transfer nor touches a texture.
class PageResourcesAsOf final : public PageResources {
 public:
  struct Known {
    // A style sheet that has come; any answer that came serves as a sheet or a picture, as the page asks.
    std::optional<std::string> text;
    // Of a picture that has come and is decoded.
    Vec2Int pictureSize{};
    bool isMissing = false;
  };

  Shared<gfx::Texture> Picture(const std::string& url) override;
  Vec2Int PictureSize(const std::string& url) override;
  std::optional<std::string> StyleSheet(const std::string& url) override;
  bool IsMissingPicture(const std::string& url) override;

  std::map<std::string, Known, std::less<>> known;
  // On this machine, and not known.
  std::set<std::string> asked;

 private:
  const Known* Find(const std::string& url);
};

struct PageWork {
  std::string address;
  // The page as it came, to be read; or, when `isRead`, as a reading wrote it (or the view's own message).
  std::string html;
  bool isRead = false;
  Vec2Int viewSize{};
  PageResourcesAsOf resources;
};

struct LaidOutPage {
  // kTooHeavy when the reading ran past its bounds, and there is no document.
  ReadPage::Outcome outcome = ReadPage::Outcome::kWhole;
  // When the work read the page: what it wrote, which later work lays out again, and the title.
  std::optional<ReadPage> read;
  // Boxes nested past the bounds were left out.
  bool isLeftOut = false;
  std::unique_ptr<PageResourcesAsOf> resources;
  std::unique_ptr<Font> letters;
  // Laid out at the view's width, on the work's resources and letters until it is moved to the frame's.
  std::unique_ptr<PageDocument> document;
};

// Within the reading's bounds and the boxes' bounds, which keep most of its work small; the view gives up one that
// runs past its time. Any thread may run it.
LaidOutPage LayOutPage(PageWork work);

// Works running on any thread, those given up among them, which go on until they end within their own bounds.
int PageWorksUnderway();

}  // namespace ui
