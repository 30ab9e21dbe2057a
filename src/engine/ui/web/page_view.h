// PageView: the engine's own web view, which lays a page out with the HTML engine and draws it below its host node.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/platform/http.h"
#include "engine/platform/services/web_view.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/web/page_container.h"

namespace gfx {
class Texture;
}

namespace ui {

class PageLayer;
class PageView;

// Pages, their pictures and their style sheets come only from this machine, as everything that the game shows does.
// A page larger than this is not shown.
inline constexpr std::size_t kLargestPage = std::size_t{2} << 20;
// Elements nested deeper than this are left out, with what follows them, so that laying out cannot run out of stack;
// tables, which lay their cells out more than once, no deeper than `tables`, so that it cannot take the frame's time.
struct Nesting {
  int elements = 192;
  int tables = 6;
};
// How far one notch of the wheel scrolls, in design units.
inline constexpr float kWheelStep = 72;

// The page as far as it nests no deeper than `deepest`: a cut page reads as one that ended there.
std::string_view WithinNesting(std::string_view html, Nesting deepest = {});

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
  std::string Title() const override { return document_.Title(); }

  // Once a frame, after its owner's update: follows the margins, the transfers and the page.
  void Step();
  void ScrollBy(float units);
  // In the viewport's space, whose origin is its top left corner.
  void Tap(Vec2 point);
  float ScrollOffset() const { return scroll_; }
  int PageHeight() const;

 private:
  struct Fetched {
    Shared<platform::HttpTransfer> transfer;
    Shared<gfx::Texture> picture;
    std::optional<std::string> text;
  };

  Shared<gfx::Texture> Picture(const std::string& url) override;
  std::optional<std::string> StyleSheet(const std::string& url) override;
  Fetched& Fetch(const std::string& url);
  void TakeArrivals();
  void ShowMessage(std::string_view text);
  void PlaceViewport();
  void BuildDocument();
  void Paint();
  void OnLink(const std::string& url);

  Ref<Node> viewport_;
  Ref<Node> scroller_;
  std::vector<Ref<PageLayer>> layers_;
  PageDocument document_{*this};
  std::string address_;
  std::string html_;
  Shared<platform::HttpTransfer> page_;
  std::map<std::string, Fetched, std::less<>> fetched_;
  int layoutWidth_ = 0;
  float scroll_ = 0;
  bool needsDocument_ = false;
  bool needsLayout_ = false;
  bool needsPaint_ = false;
};

}  // namespace ui
