// PageView: the engine's own web view, which lays a page out with the HTML engine and draws it below its host node.
#pragma once

#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/platform/http.h"
#include "engine/platform/services/web_view.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/web/page_container.h"
#include "engine/ui/web/page_reader.h"
#include "engine/ui/web/page_work.h"

namespace gfx {
class Texture;
}

namespace ui {

class PageLayer;
class PageView;

// Pages, their pictures and their style sheets come only from this machine, as everything that the game shows does,
// and so does every address that they redirect to. A page larger than this is not shown, nor a picture or style sheet.
inline constexpr std::size_t kLargestPage = std::size_t{2} << 20;
// A picture of more pixels than this is not shown, whatever its file's size, and a page's pictures together hold no
// more memory than this once decoded; those past it are not shown.
inline constexpr std::int64_t kMostPicturePixels = std::int64_t{2048} * 2048;
inline constexpr std::size_t kPicturesMemory = std::size_t{64} << 20;
// How far one notch of the wheel scrolls, in design units.
inline constexpr float kWheelStep = 72;
// A page that is not read and laid out in this time is given up, and says that it is too heavy. The frames do not wait
// for it; on a stepped clock, which must not outrun the work, they wait this long at most.
inline constexpr std::chrono::milliseconds kLongestWork{3000};

// The node that shows the page: it takes the view's rectangle from the margins, and scrolls and taps the page.
class PageViewport : public Component, public PointerClickHandler, public DragHandler, public ScrollHandler {
 public:
  void LateUpdate() override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

 private:
  friend class PageView;
  PageView* view_ = nullptr;
  Vec2 lastDrag_{};
};

class PageView final : public platform::WebView, public Tracked, private PageResources {
 public:
  explicit PageView(Node& host);
  ~PageView() override;
  PageView(const PageView&) = delete;
  PageView& operator=(const PageView&) = delete;

  void Load(const std::string& url) override;
  void Evaluate(const std::string& script) override;
  // On one line.
  std::string Title() const override { return title_; }

  // Once a frame, after its owner's update: follows the margins, the transfers and the page.
  void Step();
  void ScrollBy(float units);
  // In the viewport's space, whose origin is its top left corner.
  void Tap(Vec2 point);
  float ScrollOffset() const { return scroll_; }
  // While the page or one of its pictures or style sheets is still coming, being read, laid out or decoded.
  bool IsBusy() const;
  int PageHeight() const;

 private:
  struct Fetched {
    Shared<platform::HttpTransfer> transfer;
    // A picture is decoded beside the frame.
    std::future<std::optional<gfx::Picture>> decoding;
    Shared<gfx::Texture> picture;
    std::optional<std::string> text;
    // It came, and is no picture that the page can show.
    bool isMissing = false;
  };

  Shared<gfx::Texture> Picture(const std::string& url) override;
  Vec2Int PictureSize(const std::string& url) override;
  std::optional<std::string> StyleSheet(const std::string& url) override;
  bool IsMissingPicture(const std::string& url) override;
  Fetched& Fetch(const std::string& url);
  // The page's reading and laying out and its pictures' decoding, which end beside the frames once they are not wanted.
  void ForgetWork();
  void TakeArrivals();
  void TakePage(platform::HttpTransfer& page);
  void TakeResource(Fetched& fetched);
  void MarkMissing(Fetched& fetched);
  void ShowMessage(std::string_view text);
  void PlaceViewport();
  // Reads the page, or the page as read once before with what has come since, and lays it out beside the frames.
  void StartWork(Vec2Int viewSize);
  void TakeWork();
  // Hands the layers the paints of the part of the page around the view, and of its fixed boxes.
  void ShowAround();
  void ScrollTo(float offset);
  void ScrollToPlace();
  void OnLink(const std::string& url);

  Ref<Node> viewport_;
  Ref<Node> scroller_;
  // Over the scrolled page, where its fixed boxes stay.
  Ref<Node> fixed_;
  std::vector<Ref<PageLayer>> layers_;
  std::vector<Ref<PageLayer>> fixedLayers_;
  // Laid out beside the frames, and the frame's once taken.
  std::unique_ptr<PageDocument> document_;
  std::future<LaidOutPage> work_;
  std::chrono::steady_clock::time_point workEnd_;
  std::string address_;
  // The page as it came, until it is read; then the page as read, or the view's own message, which work lays out.
  std::string html_;
  bool isRead_ = false;
  std::string title_;
  Shared<platform::HttpTransfer> page_;
  std::map<std::string, Fetched, std::less<>> fetched_;
  // Of the pictures decoded or being decoded for the page.
  std::size_t picturesMemory_ = 0;
  // The part of the page whose paints the layers hold.
  int shownTop_ = 0;
  int shownBottom_ = 0;
  // The place on the page, after the address's #, to scroll to once the page is laid out.
  std::string place_;
  // Of the view, as the latest work laid the page out for.
  Vec2Int layoutSize_{};
  float scroll_ = 0;
  // What the work had is out of date: the page or what it names has come since.
  bool needsWork_ = false;
};

}  // namespace ui
