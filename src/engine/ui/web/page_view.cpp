#include "engine/ui/web/page_view.h"

#include <thread>

#include "engine/base/clock.h"
#include "engine/base/diagnostics.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/base/utf16.h"
#include "engine/platform/screen.h"
#include "engine/platform/url.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/web/page_layer.h"

namespace ui {
namespace {

constexpr std::string_view kLoading = "正在載入網頁……";
constexpr std::string_view kElsewhere = "這個網頁不在遊戲的伺服器上，無法在遊戲中開啟。";
constexpr std::string_view kNotFound = "找不到這個網頁。";
constexpr std::string_view kNotLoaded = "無法載入這個網頁，請稍後再試。";
constexpr std::string_view kTooLarge = "這個網頁超過 2 MB，無法顯示。";
constexpr std::string_view kNotAPage = "這個網址的內容不是網頁，無法顯示。";
constexpr std::string_view kTooHeavy = "這個網頁太複雜，無法顯示。";
constexpr int kFirstMissingStatus = 400;

bool IsPage(std::string_view body) { return body.find('\0') == std::string_view::npos && ToValidUtf8(body) == body; }

// Every hop of a page's transfers keeps to this machine, as the first address does.
platform::HttpRequest RequestOf(const std::string& url) {
  return {.url = url, .maxBodySize = kLargestPage, .allowsRedirectTo = &platform::IsLoopbackUrl};
}

// Work that is no longer wanted ends beside the frame, within its own bounds, rather than holding up the frame that
// leaves it.
template <class T>
void LetEnd(std::future<T>&& work) {
  if (work.valid()) std::thread([work = std::move(work)] { work.wait(); }).detach();
}

// Of a picture once decoded.
std::size_t MemoryOf(Vec2Int size) { return static_cast<std::size_t>(size.x) * size.y * gfx::Picture::kRgba; }

// On a stepped clock, which must not outrun the work beside the frames, a frame first waits for the work to end, as it
// does for the network, so that a run repeats all the same. Each piece of work ends within its own bounds.
template <class T>
bool IsReady(const std::future<T>& future) {
  if (future.valid() && &Clock::Current() != &Clock::Machine()) future.wait();
  return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::unique_ptr<platform::WebView> MakePageView(Node& host) { return std::make_unique<PageView>(host); }

[[maybe_unused]] const bool kRegistered = platform::LocalWebViews::Register(&MakePageView);

}  // namespace

REGISTER_COMPONENT(PageViewport);

void PageViewport::LateUpdate() {
  if (view_) view_->Step();
}

void PageViewport::OnPointerClick(const PointerEvent& event) {
  if (view_ && !event.dragging) view_->Tap(event.PositionIn(GetNode()));
}

void PageViewport::OnBeginDrag(const PointerEvent& event) {
  // From where the finger went down, so that the page keeps under it once the drag is told from a tap.
  PointerEvent pressed = event;
  pressed.position = event.pressPosition;
  lastDrag_ = pressed.PositionIn(GetNode());
  OnDrag(event);
}

void PageViewport::OnDrag(const PointerEvent& event) {
  const Vec2 now = event.PositionIn(GetNode());
  // The page follows the finger: a drag upward shows what lies further down.
  if (view_) view_->ScrollBy(now.y - lastDrag_.y);
  lastDrag_ = now;
}

void PageViewport::OnScroll(const PointerEvent& event) {
  if (view_) view_->ScrollBy(-event.scroll * kWheelStep);
}

PageView::PageView(Node& host) {
  Node& viewport = Node::CreatePanel("WebPage", &host);
  viewport.GetRect().SetPivot({0, 1});
  viewport.Add<Mask>();
  viewport.Add<HitArea>();
  viewport.Add<PageViewport>().view_ = this;
  viewport_ = &viewport;
  Node& scroller = Node::CreatePanel("Scroll", &viewport);
  scroller.GetRect().SetAnchors({0, 1}, {0, 1});
  scroller.GetRect().SetPivot({0, 1});
  scroller_ = &scroller;
  Node& fixed = Node::CreatePanel("Fixed", &viewport);
  fixed.GetRect().SetAnchors({0, 1}, {0, 1});
  fixed.GetRect().SetPivot({0, 1});
  fixed_ = &fixed;
  PlaceViewport();
}

PageView::~PageView() {
  ForgetWork();
  if (!viewport_) return;
  viewport_->Require<PageViewport>().view_ = nullptr;
  viewport_->SetActive(false);
  viewport_->Destroy();
}

void PageView::Load(const std::string& url) {
  address_ = url;
  const std::size_t placeAt = url.find('#');
  place_ = placeAt == std::string::npos ? "" : url.substr(placeAt + 1);
  ForgetWork();
  picturesMemory_ = 0;
  scroll_ = 0;
  page_ = nullptr;
  if (!platform::IsLoopbackUrl(url)) {
    ShowMessage(kElsewhere);
    return;
  }
  page_ = platform::Http::Current().Send(RequestOf(url));
  ShowMessage(kLoading);
}

void PageView::Evaluate(const std::string& script) {
  // Only the reload that the game itself asks for: a page's own scripts never run.
  if (script == "location.reload()" && !address_.empty()) Load(address_);
}

void PageView::ForgetWork() {
  LetEnd(std::move(work_));
  work_ = {};
  for (auto& [url, fetched] : fetched_) LetEnd(std::move(fetched.decoding));
  fetched_.clear();
}

void PageView::ShowMessage(std::string_view text) {
  html_ = fmt::format(
      "<html><head><title></title></head><body style=\"margin:0\"><div style=\"padding:160px 48px 0;"
      "text-align:center\"><p style=\"font-size:24px;font-weight:bold;color:#1f6f78\">{}</p>"
      "<p style=\"font-size:18px;color:#3b2f2a\">{}</p></div></body></html>",
      EscapeHtml(text), EscapeHtml(address_));
  isRead_ = true;
  title_.clear();
  needsWork_ = true;
}

Shared<gfx::Texture> PageView::Picture(const std::string& url) {
  if (!platform::IsLoopbackUrl(url)) return nullptr;
  return Fetch(url).picture;
}

Vec2Int PageView::PictureSize(const std::string& url) {
  const Shared<gfx::Texture> picture = Picture(url);
  return picture ? Vec2Int(picture->Width(), picture->Height()) : Vec2Int{};
}

std::optional<std::string> PageView::StyleSheet(const std::string& url) {
  if (!platform::IsLoopbackUrl(url)) return "";
  return Fetch(url).text;
}

bool PageView::IsMissingPicture(const std::string& url) {
  return !platform::IsLoopbackUrl(url) || Fetch(url).isMissing;
}

PageView::Fetched& PageView::Fetch(const std::string& url) {
  const auto found = fetched_.find(url);
  if (found != fetched_.end()) return found->second;
  return fetched_[url] = {.transfer = platform::Http::Current().Send(RequestOf(url))};
}

void PageView::TakeArrivals() {
  if (page_ && page_->IsDone()) TakePage(*std::exchange(page_, nullptr));
  for (auto& [url, fetched] : fetched_) TakeResource(fetched);
}

void PageView::TakePage(platform::HttpTransfer& page) {
  if (page.IsRefusedRedirect()) {
    ShowMessage(kElsewhere);
  } else if (page.IsError()) {
    const bool isTooLong = page.ErrorText().find("longer than") != std::string::npos;
    ShowMessage(isTooLong ? kTooLarge : page.Status() >= kFirstMissingStatus ? kNotFound : kNotLoaded);
  } else if (!IsPage(page.Body())) {
    ShowMessage(kNotAPage);
  } else {
    // The parser's work grows with what it reads, so it reads beside the frame, with the layout.
    html_ = page.TakeBody();
    isRead_ = false;
    needsWork_ = true;
  }
}

void PageView::TakeResource(Fetched& fetched) {
  if (fetched.transfer && fetched.transfer->IsDone()) {
    const Shared<platform::HttpTransfer> transfer = std::exchange(fetched.transfer, nullptr);
    std::string body = transfer->IsError() ? "" : transfer->TakeBody();
    // A style sheet is text and a picture is not, so one answer serves whichever the page asked for.
    fetched.text = IsPage(body) ? body : "";
    needsWork_ = true;
    // A picture's size shows in its header, so one past the budgets costs nothing.
    const std::optional<Vec2Int> size = gfx::Picture::SizeOf(body);
    if (size && std::int64_t{size->x} * size->y <= kMostPicturePixels &&
        picturesMemory_ + MemoryOf(*size) <= kPicturesMemory) {
      picturesMemory_ += MemoryOf(*size);
      fetched.decoding = std::async(
          std::launch::async, [file = std::move(body)] { return gfx::Picture::Decode(file, kMostPicturePixels); });
    } else {
      MarkMissing(fetched);
    }
  }
  if (IsReady(fetched.decoding)) {
    if (std::optional<gfx::Picture> picture = fetched.decoding.get()) {
      fetched.picture = MakeShared<gfx::Texture>(std::move(*picture));
      needsWork_ = true;
    } else {
      MarkMissing(fetched);
    }
  }
}

void PageView::MarkMissing(Fetched& fetched) {
  fetched.isMissing = true;
  // Read again, so that the words of the pictures that are missing stand in for them. A style sheet is never missing.
  needsWork_ = needsWork_ || fetched.text->empty();
}

void PageView::PlaceViewport() {
  Node& host = *viewport_->Parent();
  const Canvas* canvas = Canvas::RootOf(host);
  const Vec2 display = platform::Screen::Current().NativeSize();
  if (!canvas || display.x <= 0 || display.y <= 0) return;
  const Rect screen = canvas->GetNode().GetRect().Bounds();
  const Vec2 perPixel = screen.Size() / display;
  const Vec2 min(screen.x + static_cast<float>(margins.left) * perPixel.x,
                 screen.y + static_cast<float>(margins.bottom) * perPixel.y);
  const Vec2 max(screen.Max().x - static_cast<float>(margins.right) * perPixel.x,
                 screen.Max().y - static_cast<float>(margins.top) * perPixel.y);
  const Mat4 toHost = glm::inverse(host.WorldMatrix()) * canvas->GetNode().WorldMatrix();
  const Vec2 hostMin = host.GetRect().Bounds().Min();
  RectTransform& rect = viewport_->GetRect();
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetOffsets(Vec2(toHost * Vec4(min, 0, 1)) - hostMin, Vec2(toHost * Vec4(max, 0, 1)) - hostMin);
}

void PageView::Step() {
  TakeArrivals();
  PlaceViewport();
  scroller_->SetActive(visible);
  fixed_->SetActive(visible);
  viewport_->Require<HitArea>().raycast = visible;
  if (!visible) return;

  const Vec2 size = viewport_->GetRect().Size();
  const Vec2Int viewSize(std::max(TruncateToInt(size.x), 1), std::max(TruncateToInt(size.y), 1));
  // One work at a time: what comes while it runs is laid out by the next.
  if ((needsWork_ || viewSize != layoutSize_) && !work_.valid()) StartWork(viewSize);
  if (work_.valid() && &Clock::Current() != &Clock::Machine()) work_.wait_until(workEnd_);
  if (work_.valid() && work_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    TakeWork();
  } else if (work_.valid() && std::chrono::steady_clock::now() >= workEnd_) {
    LogLine(fmt::format("The page {} took too long to read and lay out", address_));
    LetEnd(std::move(work_));
    work_ = {};
    ShowMessage(kTooHeavy);
  }
  ScrollTo(scroll_);
}

void PageView::StartWork(Vec2Int viewSize) {
  needsWork_ = false;
  layoutSize_ = viewSize;
  PageWork work{.address = address_, .html = html_, .isRead = isRead_, .viewSize = viewSize};
  for (const auto& [url, fetched] : fetched_) {
    if (fetched.transfer) continue;
    work.resources.known[url] = {
        .text = fetched.text,
        .pictureSize = fetched.picture ? Vec2Int(fetched.picture->Width(), fetched.picture->Height()) : Vec2Int{},
        .isMissing = fetched.isMissing};
  }
  work_ = std::async(std::launch::async, [work = std::move(work)]() mutable { return LayOutPage(std::move(work)); });
  workEnd_ = std::chrono::steady_clock::now() + kLongestWork;
}

void PageView::TakeWork() {
  LaidOutPage page = work_.get();
  if (page.outcome == ReadPage::Outcome::kTooHeavy) {
    LogLine(fmt::format("The page {} is past what the view reads and lays out", address_));
    ShowMessage(kTooHeavy);
    return;
  }
  if (page.read) {
    if (page.outcome == ReadPage::Outcome::kCut) LogLine(fmt::format("The page {} was cut", address_));
    html_ = std::move(page.read->html);
    isRead_ = true;
    title_ = OneLineTitle(page.read->title);
  }
  if (page.isLeftOut) LogLine(fmt::format("The page {} nests its boxes too deeply; some are left out", address_));
  // What the page named and had not come is fetched now, and laid out once it comes.
  for (const std::string& url : page.resources->asked) Fetch(url);
  document_ = std::move(page.document);
  document_->MoveTo(*this, World::System<Font>());
  document_->onLink = {this, &PageView::OnLink};
  scroller_->GetRect().SetSizeDelta({static_cast<float>(layoutSize_.x), static_cast<float>(PageHeight())});
  ScrollToPlace();
  ShowAround();
}

namespace {

// Runs of paints with one texture, in their order, each a layer of its own below `parent`.
void ShowOn(Node& parent, std::vector<Ref<PageLayer>>& layers, PagePaints paints) {
  std::vector<PagePaints> runs;
  const auto textureOf = [](const PagePaint& paint) {
    return paint.kind == PagePaint::Kind::kPicture ? paint.picture.Get() : nullptr;
  };
  for (PagePaint& paint : paints) {
    if (runs.empty() || textureOf(runs.back().back()) != textureOf(paint)) runs.emplace_back();
    runs.back().push_back(std::move(paint));
  }
  while (layers.size() < runs.size()) {
    Node& layer = Node::CreatePanel(fmt::format("Layer{}", layers.size()), &parent);
    layer.GetRect().SetPivot({0, 1});
    layers.push_back(&layer.Add<PageLayer>());
  }
  for (std::size_t i = 0; i < layers.size(); ++i)
    layers[i]->SetPaints(i < runs.size() ? std::move(runs[i]) : PagePaints{});
}

}  // namespace

void PageView::ShowAround() {
  if (!document_) return;
  // The view's own height above and below it, so that a drag shows drawn page until the layers follow.
  const int height = std::max(TruncateToInt(viewport_->GetRect().Size().y), 1);
  shownTop_ = std::max(TruncateToInt(scroll_) - height, 0);
  shownBottom_ = TruncateToInt(scroll_) + 2 * height;
  PageDrawing drawing = document_->Paint({-(1 << 28), shownTop_, 1 << 29, shownBottom_ - shownTop_});
  ShowOn(*scroller_, layers_, std::move(drawing.scrolled));
  ShowOn(*fixed_, fixedLayers_, std::move(drawing.fixed));
}

void PageView::ScrollToPlace() {
  if (place_.empty() || !document_) return;
  if (const std::optional<int> top = document_->PlaceOf(place_)) ScrollTo(static_cast<float>(*top));
}

bool PageView::IsBusy() const {
  return page_ || work_.valid() || needsWork_ || std::ranges::any_of(fetched_, [](const auto& each) {
           return each.second.transfer || each.second.decoding.valid();
         });
}

int PageView::PageHeight() const { return document_ ? document_->Height() : 0; }

void PageView::ScrollBy(float units) {
  // Once the player scrolls, the page no longer goes back to the place that its address named.
  if (units != 0) place_.clear();
  ScrollTo(scroll_ + units);
}

void PageView::ScrollTo(float offset) {
  const float height = viewport_->GetRect().Size().y;
  const float most = std::max(static_cast<float>(PageHeight()) - height, 0.0F);
  scroll_ = std::clamp(offset, 0.0F, most);
  scroller_->GetRect().SetAnchoredPosition({0, scroll_});
  const bool isShown = scroll_ >= static_cast<float>(shownTop_) && scroll_ + height <= static_cast<float>(shownBottom_);
  if (!isShown) ShowAround();
}

void PageView::Tap(Vec2 point) {
  if (!document_) return;
  const int y = TruncateToInt(scroll_ - point.y);
  if (document_->Tap(TruncateToInt(point.x), y, y - TruncateToInt(-point.y))) ShowAround();
}

void PageView::OnLink(const std::string& url) {
  const std::size_t placeAt = url.find('#');
  if (url.starts_with(platform::kPageMessageScheme)) {
    onMessage(url.substr(platform::kPageMessageScheme.size()));
  } else if (placeAt != std::string::npos && url.substr(0, placeAt) == address_.substr(0, address_.find('#'))) {
    // A place on the same page: the page stays as it is, and shows the place.
    place_ = url.substr(placeAt + 1);
    ScrollToPlace();
  } else if (platform::IsWebUrl(url)) {
    if (onLink) {
      onLink(url);
    } else {
      Load(url);
    }
  }
}

}  // namespace ui
