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
#include "engine/ui/web/page_layout.h"
#include "engine/ui/web/page_process.h"
#include "engine/ui/web/page_work.h"

namespace gfx {
class Texture;
}

namespace ui {

class PageLayer;
class PageView;
struct PageLetters;

// Pages, their pictures and their style sheets come only from this machine, as everything that the game shows does,
// and so does every address that they redirect to. A page larger than this is not shown, nor a picture or style sheet.
inline constexpr std::size_t kLargestPage = std::size_t{2} << 20;
// A picture of more pixels than this is not shown, whatever its file's size, and a page's pictures together hold no
// more memory than this once decoded; those past it are not shown.
inline constexpr std::int64_t kMostPicturePixels = std::int64_t{2048} * 2048;
inline constexpr std::size_t kPicturesMemory = std::size_t{64} << 20;
// A page's pictures are decoded in processes of their own, no more than so many at once, each given up past its time.
inline constexpr int kDecodesAtOnce = 2;
inline constexpr std::chrono::milliseconds kLongestDecode{2000};
// A page's style sheets together hold no more than this; those past it count as empty, as a missing one does.
inline constexpr std::size_t kSheetsMemory = std::size_t{8} << 20;
// Of the pictures and style sheets that a page names, those past this many are not fetched, and show as missing ones
// do; and no more than so many of them come at once, so that the answers held at one time stay few.
inline constexpr std::size_t kMostResources = 64;
inline constexpr int kTransfersAtOnce = 6;
// A page, a picture or a style sheet that has not come in this time, however its bytes trickle, is given up.
inline constexpr std::chrono::milliseconds kLongestFetch{10000};
// How far one notch of the wheel scrolls, in design units.
inline constexpr float kWheelStep = 72;
// A page that is not read and laid out in this time is given up, its process ended, and says that it is too heavy. The
// frames do not wait for it; on a stepped clock, which must not outrun the work, they wait this long at most.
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

class PageView final : public platform::WebView, public Tracked {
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
  // How long a page may take to be read and laid out before it is given up.
  std::chrono::milliseconds longestWork = kLongestWork;
  std::chrono::milliseconds longestFetch = kLongestFetch;
  // The program that reads and lays out its pages and decodes their pictures.
  std::string pageProgram = PageProcess::PageProgramPath();
  // While the page or one of its pictures or style sheets is still coming, being read, laid out or decoded.
  bool IsBusy() const;
  int PageHeight() const;

 private:
  // What a page asks an address for, which its answer must be.
  enum class Wanted { kSheet, kPicture };
  // A picture as the page lays it out, at its own size, and as the device draws it, no side past the largest.
  struct Decoded {
    Vec2Int size;
    gfx::Picture picture;
  };
  struct Fetched {
    Wanted wanted = Wanted::kPicture;
    // Until a transfer is free for it.
    bool isQueued = false;
    Shared<platform::HttpTransfer> transfer;
    // A picture's file, until a decoding is free for it.
    std::optional<std::string> file;
    // A picture is decoded in a process of its own, within its time and the memory that was kept for it.
    std::future<std::optional<Decoded>> decoding;
    std::shared_ptr<PageProcess> decoder;
    std::chrono::steady_clock::time_point decodeEnd;
    std::size_t memoryKept = 0;
    // A style sheet's bytes as they came, read in their encoding by the page's work, and its answer's Content-Type.
    Shared<const std::string> text;
    std::string contentType;
    Shared<gfx::Texture> picture;
    Vec2Int size;
    // It came and is not what the page asked for, or could not be had.
    bool isMissing = false;
  };

  void Fetch(const std::string& url, Wanted wanted);
  // Of those waiting, as many as are free of the transfers at once.
  void StartTransfers();
  // The page's reading and laying out and its pictures' decoding, which end beside the frames once they are not wanted.
  void ForgetWork();
  void TakeArrivals();
  void TakePage(platform::HttpTransfer& page);
  void TakeResource(Fetched& fetched);
  void Check(Fetched& fetched, std::string body);
  // Of the pictures that came, as many as are free of the decodings at once.
  void StartDecodes();
  void TakeDecoded(Fetched& fetched);
  void ShowMessage(std::string_view text);
  void PlaceViewport();
  // Reads the page, or the page as read once before with what has come since, and lays it out beside the frames.
  void StartWork(Vec2Int viewSize);
  void TakeWork();
  // Hands the layers the paints of the part of the page around the view, and of its fixed boxes.
  void ShowAround();
  // The frame's own pictures of the paints that name them; those whose picture the view has not are left out.
  PagePaints WithPictures(PagePaints paints) const;
  void ScrollTo(float offset);
  void ScrollToPlace();
  void OnLink(const std::string& url);

  Ref<Node> viewport_;
  Ref<Node> scroller_;
  // Over the scrolled page, where its fixed boxes stay.
  Ref<Node> fixed_;
  std::vector<Ref<PageLayer>> layers_;
  std::vector<Ref<PageLayer>> fixedLayers_;
  // The page's letters, which its layers share.
  std::shared_ptr<PageLetters> letters_;
  // Laid out in the page's process, and the frame's once taken.
  std::optional<PageLayout> layout_;
  std::future<LaidOutPage> work_;
  std::shared_ptr<PageProcess> process_;
  std::chrono::steady_clock::time_point workEnd_;
  std::string address_;
  // The page as it came, until it is read; then the page as read, or the view's own message, which work lays out.
  Shared<const std::string> html_;
  // Of the page's answer, until it is read; then the encoding that the reading found it in, for its style sheets.
  std::string contentType_;
  std::string encoding_;
  bool isRead_ = false;
  bool isMessage_ = false;
  std::string title_;
  Shared<platform::HttpTransfer> page_;
  std::map<std::string, Fetched, std::less<>> fetched_;
  // What the page's pictures and sheets may still take.
  std::size_t picturesMemoryLeft_ = kPicturesMemory;
  std::size_t sheetsMemoryLeft_ = kSheetsMemory;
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
