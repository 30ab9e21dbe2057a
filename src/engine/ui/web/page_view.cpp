#include "engine/ui/web/page_view.h"

#include "engine/base/diagnostics.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/base/utf16.h"
#include "engine/platform/screen.h"
#include "engine/platform/url.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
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
constexpr int kFirstMissingStatus = 400;

// Elements that hold nothing, and elements that the parser closes by themselves where a sibling begins; neither nests.
const std::set<std::string, std::less<>> kFlatTags = {
    "area",  "base",   "br",       "col",   "embed", "hr",    "img",      "input",  "link", "meta",
    "param", "source", "track",    "wbr",   "p",     "li",    "dt",       "dd",     "tr",   "td",
    "th",    "option", "optgroup", "thead", "tbody", "tfoot", "colgroup", "caption"};
// Their text is not markup.
const std::set<std::string, std::less<>> kRawTextTags = {"script", "style", "textarea", "title", "xmp", "noscript"};

std::string EscapeHtml(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    switch (letter) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += letter;
    }
  }
  return escaped;
}

bool IsPage(std::string_view body) { return body.find('\0') == std::string_view::npos && ToValidUtf8(body) == body; }

std::unique_ptr<platform::WebView> MakePageView(Node& host) { return std::make_unique<PageView>(host); }

[[maybe_unused]] const bool kRegistered = platform::LocalWebViews::Register(&MakePageView);

}  // namespace

REGISTER_COMPONENT(PageViewport);

std::string_view WithinNesting(std::string_view html, Nesting deepest) {
  const std::string lower = ToLower(html);
  int depth = 0;
  int tables = 0;
  for (std::size_t at = lower.find('<'); at != std::string::npos; at = lower.find('<', at + 1)) {
    if (lower.compare(at, 4, "<!--") == 0) {
      at = lower.find("-->", at);
      if (at == std::string::npos) break;
      continue;
    }
    const bool closes = lower.compare(at, 2, "</") == 0;
    const std::size_t nameStart = at + (closes ? 2 : 1);
    if (nameStart >= lower.size() || lower[nameStart] < 'a' || lower[nameStart] > 'z') continue;
    const std::size_t nameEnd = std::min(lower.find_first_of(" \t\r\n/>", nameStart), lower.size());
    const std::string_view name = std::string_view(lower).substr(nameStart, nameEnd - nameStart);
    const std::size_t end = lower.find('>', nameEnd);
    if (end == std::string::npos) break;
    if (kFlatTags.contains(name) || lower[end - 1] == '/') {
      at = end;
    } else if (closes) {
      depth = std::max(depth - 1, 0);
      if (name == "table") tables = std::max(tables - 1, 0);
      at = end;
    } else if (kRawTextTags.contains(name)) {
      at = lower.find(fmt::format("</{}", name), end);
      if (at == std::string::npos) break;
    } else if (++depth > deepest.elements || (name == "table" && ++tables > deepest.tables)) {
      return html.substr(0, at);
    } else {
      at = end;
    }
  }
  return html;
}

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
  document_.onLink = {this, &PageView::OnLink};
  PlaceViewport();
}

PageView::~PageView() {
  if (!viewport_) return;
  viewport_->Require<PageViewport>().view_ = nullptr;
  viewport_->SetActive(false);
  viewport_->Destroy();
}

void PageView::Load(const std::string& url) {
  address_ = url;
  document_.SetAddress(url);
  fetched_.clear();
  scroll_ = 0;
  page_ = nullptr;
  if (!platform::IsLoopbackUrl(url)) {
    ShowMessage(kElsewhere);
    return;
  }
  page_ = platform::Http::Current().Send({.url = url, .maxBodySize = kLargestPage});
  ShowMessage(kLoading);
}

void PageView::Evaluate(const std::string& script) {
  // Only the reload that the game itself asks for: a page's own scripts never run.
  if (script == "location.reload()" && !address_.empty()) Load(address_);
}

void PageView::ShowMessage(std::string_view text) {
  html_ = fmt::format(
      "<html><head><title></title></head><body style=\"margin:0\"><div style=\"padding:160px 48px 0;"
      "text-align:center\"><p style=\"font-size:24px;font-weight:bold;color:#1f6f78\">{}</p>"
      "<p style=\"font-size:18px;color:#3b2f2a\">{}</p></div></body></html>",
      EscapeHtml(text), EscapeHtml(address_));
  needsDocument_ = true;
}

Shared<gfx::Texture> PageView::Picture(const std::string& url) {
  if (!platform::IsLoopbackUrl(url)) return nullptr;
  return Fetch(url).picture;
}

std::optional<std::string> PageView::StyleSheet(const std::string& url) {
  if (!platform::IsLoopbackUrl(url)) return "";
  return Fetch(url).text;
}

PageView::Fetched& PageView::Fetch(const std::string& url) {
  const auto found = fetched_.find(url);
  if (found != fetched_.end()) return found->second;
  return fetched_[url] = {.transfer = platform::Http::Current().Get(url)};
}

void PageView::TakeArrivals() {
  if (page_ && page_->IsDone()) {
    const Shared<platform::HttpTransfer> page = std::exchange(page_, nullptr);
    if (page->IsError()) {
      const bool isTooLong = page->ErrorText().find("longer than") != std::string::npos;
      ShowMessage(isTooLong ? kTooLarge : page->Status() >= kFirstMissingStatus ? kNotFound : kNotLoaded);
    } else if (!IsPage(page->Body())) {
      ShowMessage(kNotAPage);
    } else {
      const std::string_view body = page->Body();
      const std::string_view shown = WithinNesting(body);
      if (shown.size() < body.size()) LogLine(fmt::format("The page {} nests too deeply and was cut", address_));
      html_ = shown;
      needsDocument_ = true;
    }
  }
  for (auto& [url, fetched] : fetched_) {
    if (!fetched.transfer || !fetched.transfer->IsDone()) continue;
    const Shared<platform::HttpTransfer> transfer = std::exchange(fetched.transfer, nullptr);
    const std::string body = transfer->IsError() ? "" : transfer->TakeBody();
    // A style sheet is text and a picture is not, so one answer serves whichever the page asked for.
    fetched.text = IsPage(body) ? body : "";
    if (auto picture = gfx::Picture::Decode(body)) fetched.picture = MakeShared<gfx::Texture>(std::move(*picture));
    needsDocument_ = needsDocument_ || !fetched.text->empty();
    needsLayout_ = true;
  }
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
  viewport_->Require<HitArea>().raycast = visible;
  if (!visible) return;

  const Vec2 size = viewport_->GetRect().Size();
  const int width = std::max(TruncateToInt(size.x), 1);
  if (needsDocument_) BuildDocument();
  if (needsLayout_ || width != layoutWidth_) {
    document_.LayOut(width, TruncateToInt(size.y));
    layoutWidth_ = width;
    needsLayout_ = false;
    needsPaint_ = true;
  }
  if (needsPaint_) Paint();
  ScrollBy(0);
}

void PageView::BuildDocument() {
  needsDocument_ = false;
  needsLayout_ = true;
  document_.Read(html_);
}

void PageView::Paint() {
  needsPaint_ = false;
  PagePaints paints = document_.Paint();
  // Runs of paints with one texture, in their order, each a layer of its own.
  std::vector<PagePaints> runs;
  const auto textureOf = [](const PagePaint& paint) {
    return paint.kind == PagePaint::Kind::kPicture ? paint.picture.Get() : nullptr;
  };
  for (PagePaint& paint : paints) {
    if (runs.empty() || textureOf(runs.back().back()) != textureOf(paint)) runs.emplace_back();
    runs.back().push_back(std::move(paint));
  }
  while (layers_.size() < runs.size()) {
    Node& layer = Node::CreatePanel(fmt::format("Layer{}", layers_.size()), scroller_);
    layer.GetRect().SetPivot({0, 1});
    layers_.push_back(&layer.Add<PageLayer>());
  }
  for (std::size_t i = 0; i < layers_.size(); ++i)
    layers_[i]->SetPaints(i < runs.size() ? std::move(runs[i]) : PagePaints{});
  scroller_->GetRect().SetSizeDelta({static_cast<float>(layoutWidth_), static_cast<float>(PageHeight())});
}

int PageView::PageHeight() const { return document_.Height(); }

void PageView::ScrollBy(float units) {
  const float most = std::max(static_cast<float>(PageHeight()) - viewport_->GetRect().Size().y, 0.0F);
  scroll_ = std::clamp(scroll_ + units, 0.0F, most);
  scroller_->GetRect().SetAnchoredPosition({0, scroll_});
}

void PageView::Tap(Vec2 point) {
  const bool changed = document_.Tap(TruncateToInt(point.x), TruncateToInt(scroll_ - point.y));
  needsPaint_ = needsPaint_ || changed;
}

void PageView::OnLink(const std::string& url) {
  if (url.starts_with(platform::kPageMessageScheme)) {
    onMessage(url.substr(platform::kPageMessageScheme.size()));
  } else if (url.find('#') != std::string::npos &&
             url.substr(0, url.find('#')) == address_.substr(0, address_.find('#'))) {
    // A place on the same page: the page stays as it is.
  } else if (platform::IsWebUrl(url)) {
    if (onLink) {
      onLink(url);
    } else {
      Load(url);
    }
  }
}

}  // namespace ui
