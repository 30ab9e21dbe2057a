#include "engine/ui/web/page_view.h"

#include <thread>

#include <malloc.h>

#include "engine/base/clock.h"
#include "engine/base/diagnostics.h"
#include "engine/base/frame_time.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/base/utf16.h"
#include "engine/platform/screen.h"
#include "engine/platform/url.h"
#include "engine/render/device_batches.h"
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
constexpr std::string_view kBroken = "這個網頁無法正確讀取，無法顯示。";
constexpr std::string_view kTooSlow = "這個網頁載入太久，請稍後再試。";
constexpr std::string_view kTooManyRedirects = "這個網頁轉址太多次，無法開啟。";
constexpr std::string_view kCannotShow = "遊戲目前無法顯示網頁，請重新啟動遊戲後再試。";
constexpr int kFirstMissingStatus = 400;

// What a picture's file begins with, which tells it from text without reading the rest.
bool MayBePicture(std::string_view body) { return body.starts_with("\x89PNG") || body.starts_with("\xFF\xD8"); }

// Every hop of a page's transfers keeps to this machine, as the first address does, and all end within their time.
platform::HttpRequest RequestOf(const std::string& url, std::chrono::milliseconds deadline) {
  return {.url = url, .maxBodySize = kLargestPage, .allowsRedirectTo = &platform::IsLoopbackUrl, .deadline = deadline};
}

// Work that is no longer wanted ends beside the frame, within its own bounds, rather than holding up the frame that
// leaves it.
template <class T>
void LetEnd(std::future<T>&& work) {
  if (work.valid()) std::thread([work = std::move(work)] { work.wait(); }).detach();
}

// A page's layout that is no longer shown is let go beside the frame, however many its paints, and the memory that it
// held is given back to the system rather than kept for the next page: a heavy page's layout is tens of MB in many
// small pieces, on the threads that read it.
void LetGo(std::optional<PageLayout> layout) {
  if (!layout) return;
  std::thread([layout = std::move(layout)]() mutable {
    layout.reset();
    ::malloc_trim(0);
  }).detach();
}

// What a closed view drew with, its letters' pages and its pictures, the software device keeps in the batches that drew
// them until it has lagged as far behind again, and the allocator keeps once they go: tens of MB for a page of many
// letters. So once the view's nodes have gone, the device lets its batches go as for a scene that is left: in the next
// frame drawn, just after it has deleted their pictures, and again once the targets kept for drawing have been idle
// long enough to go. After each, the memory that they held is given back to the system beside the frames.
class ClosedViews : public Tracked {
 public:
  ClosedViews() { World::Current().On(FramePhase::kEndOfFrame).Add(this, &ClosedViews::AfterFrame); }

  void Closed() {
    stage_ = Stage::kClosed;
    since_ = FrameTime::Frame();
  }

 private:
  enum class Stage : std::uint8_t { kNone, kClosed, kLettingGo, kLettingIdleGo };

  // A view's nodes go at the end of the frame in which it closed, after this, or before the next frame when it closed
  // between frames.
  void AfterFrame() {
    const std::int64_t frame = FrameTime::Frame();
    switch (stage_) {
      case Stage::kNone:
        return;
      case Stage::kClosed:
        if (frame <= since_) return;
        gfx::LetDeviceBatchesGoSoon();
        stage_ = Stage::kLettingGo;
        since_ = frame;
        return;
      case Stage::kLettingGo:
        if (frame <= since_) return;
        stage_ = Stage::kLettingIdleGo;
        break;
      case Stage::kLettingIdleGo:
        if (frame <= since_ + gfx::kFramesUntilIdleTargetsGo + 1) return;
        stage_ = Stage::kNone;
        break;
    }
    std::thread([] { ::malloc_trim(0); }).detach();
  }

  Stage stage_ = Stage::kNone;
  std::int64_t since_ = 0;
};

// Of a picture once decoded.
std::size_t MemoryOf(Vec2Int size) { return static_cast<std::size_t>(size.x) * size.y * gfx::Picture::kRgba; }

// The address as the view's own words show it: no longer than a line or two.
constexpr std::size_t kLongestShownAddress = 200;

std::string ShownAddress(std::string_view address) {
  const std::string valid = ToValidUtf8(address);
  if (Utf16Length(valid) <= static_cast<int>(kLongestShownAddress)) return valid;
  return Utf16Prefix(valid, static_cast<int>(kLongestShownAddress)) + "…";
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

PageView::PageView(Node& host) : letters_(std::make_shared<PageLetters>()) {
  // Made now rather than while the world may be going.
  World::System<ClosedViews>();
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
  LetGo(std::exchange(layout_, std::nullopt));
  if (!viewport_) return;
  viewport_->Require<PageViewport>().view_ = nullptr;
  viewport_->SetActive(false);
  viewport_->Destroy();
  World::System<ClosedViews>().Closed();
}

void PageView::Load(const std::string& url) {
  address_ = url;
  const std::size_t placeAt = url.find('#');
  place_ = placeAt == std::string::npos ? "" : url.substr(placeAt + 1);
  ForgetWork();
  picturesMemoryLeft_ = kPicturesMemory;
  sheetsMemoryLeft_ = kSheetsMemory;
  scroll_ = 0;
  page_ = nullptr;
  if (!platform::IsLoopbackUrl(url)) {
    ShowMessage(kElsewhere);
    return;
  }
  page_ = platform::Http::Current().Send(RequestOf(url, longestFetch));
  ShowMessage(kLoading);
}

void PageView::Evaluate(const std::string& script) {
  // Only the reload that the game itself asks for: a page's own scripts never run.
  if (script == "location.reload()" && !address_.empty()) Load(address_);
}

void PageView::ForgetWork() {
  if (process_) process_->End();
  process_ = nullptr;
  LetEnd(std::move(work_));
  work_ = {};
  for (auto& [url, fetched] : fetched_) {
    if (fetched.decoder) fetched.decoder->End();
    LetEnd(std::move(fetched.decoding));
  }
  fetched_.clear();
}

void PageView::ShowMessage(std::string_view text) {
  html_ = MakeShared<const std::string>(
      fmt::format("<html><head><title></title></head><body style=\"margin:0\"><div style=\"padding:160px 48px 0;"
                  "text-align:center\"><p style=\"font-size:24px;font-weight:bold;color:#1f6f78\">{}</p>"
                  "<p style=\"font-size:18px;color:#3b2f2a\">{}</p></div></body></html>",
                  EscapeHtml(text), EscapeHtml(ShownAddress(address_))));
  isRead_ = true;
  isMessage_ = true;
  encoding_.clear();
  title_.clear();
  needsWork_ = true;
}

void PageView::Fetch(const std::string& url, Wanted wanted) {
  if (fetched_.contains(url)) return;
  // Past the most, as if it had come and were none.
  const bool isPast =
      fetched_.size() >= kMostResources || url.size() > kLongestAddress || !platform::IsLoopbackUrl(url);
  fetched_[url] = {.wanted = wanted, .isQueued = !isPast, .isMissing = isPast};
  needsWork_ = needsWork_ || isPast;
  StartTransfers();
}

void PageView::StartTransfers() {
  int underway = static_cast<int>(
      std::ranges::count_if(fetched_, [](const auto& each) { return static_cast<bool>(each.second.transfer); }));
  // Pictures that came wait for a decoding with their files, so that no more come meanwhile than soon are decoded.
  const auto waiting = std::ranges::count_if(fetched_, [](const auto& each) { return each.second.file.has_value(); });
  const auto sheetsUnderway = std::ranges::count_if(
      fetched_, [](const auto& each) { return each.second.wanted == Wanted::kSheet && each.second.transfer; });
  for (auto& [url, fetched] : fetched_) {
    if (underway >= kTransfersAtOnce) return;
    if (!fetched.isQueued || (fetched.wanted == Wanted::kPicture && waiting >= kDecodesAtOnce)) continue;
    platform::HttpRequest request = RequestOf(url, longestFetch);
    if (fetched.wanted == Wanted::kSheet) {
      // A sheet may take what is left of the sheets' memory, kept for it while it comes: a longer one is refused as
      // soon as its length shows. Less than a whole sheet's room waits for those under way to give back what they did
      // not take, and none at all leaves it empty.
      const std::size_t room = std::min(kLargestPage, sheetsMemoryLeft_);
      if (room < kLargestPage && sheetsUnderway > 0) continue;
      if (room == 0) {
        LogLine(fmt::format("The page {} names more style sheets than it may hold", address_));
        fetched.isQueued = false;
        fetched.text = MakeShared<const std::string>();
        needsWork_ = true;
        continue;
      }
      fetched.memoryKept = room;
      sheetsMemoryLeft_ -= room;
      request.maxBodySize = room;
    }
    fetched.isQueued = false;
    fetched.transfer = platform::Http::Current().Send(std::move(request));
    ++underway;
  }
}

void PageView::TakeArrivals() {
  if (page_ && page_->IsDone()) TakePage(*std::exchange(page_, nullptr));
  for (auto& [url, fetched] : fetched_) TakeResource(fetched);
  StartTransfers();
  StartDecodes();
}

void PageView::TakePage(platform::HttpTransfer& page) {
  if (page.IsRefusedRedirect()) {
    ShowMessage(kElsewhere);
  } else if (page.IsTooManyRedirects()) {
    ShowMessage(kTooManyRedirects);
  } else if (page.IsTimedOut()) {
    ShowMessage(kTooSlow);
  } else if (page.IsError()) {
    const bool isTooLong = page.ErrorText().find("longer than") != std::string::npos;
    ShowMessage(isTooLong ? kTooLarge : page.Status() >= kFirstMissingStatus ? kNotFound : kNotLoaded);
  } else {
    // The parser's work grows with what it reads, so it reads in the page's process, with the layout, which also tells
    // what is not a page: the frame reads none of it.
    html_ = MakeShared<const std::string>(page.TakeBody());
    contentType_ = page.ContentType();
    isRead_ = false;
    isMessage_ = false;
    needsWork_ = true;
  }
}

void PageView::TakeResource(Fetched& fetched) {
  if (fetched.transfer && fetched.transfer->IsDone()) {
    const Shared<platform::HttpTransfer> transfer = std::exchange(fetched.transfer, nullptr);
    if (!transfer->IsError()) fetched.contentType = transfer->ContentType();
    Check(fetched, transfer->IsError() ? "" : transfer->TakeBody());
  }
  TakeDecoded(fetched);
}

void PageView::Check(Fetched& fetched, std::string body) {
  if (fetched.wanted == Wanted::kPicture) {
    // Words where a picture was asked for are not read at all: the words of the page stand in for the picture.
    fetched.isMissing = !MayBePicture(body);
    needsWork_ = needsWork_ || fetched.isMissing;
    if (!fetched.isMissing) fetched.file = std::move(body);
    return;
  }
  // What it kept and did not take goes back to the page's other sheets.
  sheetsMemoryLeft_ += fetched.memoryKept - std::min(body.size(), fetched.memoryKept);
  fetched.memoryKept = 0;
  // The page's work reads it in its encoding, as it does the page, and takes what is no text for an empty sheet: the
  // frame never reads it.
  fetched.text = MakeShared<const std::string>(std::move(body));
  needsWork_ = true;
}

void PageView::StartDecodes() {
  int underway =
      static_cast<int>(std::ranges::count_if(fetched_, [](const auto& each) { return each.second.decoding.valid(); }));
  for (auto& [url, fetched] : fetched_) {
    if (underway >= kDecodesAtOnce) return;
    if (!fetched.file) continue;
    const std::string file = *std::exchange(fetched.file, std::nullopt);
    // What it may take is kept for it until it is decoded, and what it did not take given back.
    const auto mostPixels = std::min<std::int64_t>(
        kMostPicturePixels, static_cast<std::int64_t>(picturesMemoryLeft_ / gfx::Picture::kRgba));
    if (mostPixels <= 0) {
      fetched.isMissing = true;
      needsWork_ = true;
      continue;
    }
    fetched.memoryKept = static_cast<std::size_t>(mostPixels) * gfx::Picture::kRgba;
    picturesMemoryLeft_ -= fetched.memoryKept;
    fetched.decoder = std::make_shared<PageProcess>(pageProgram);
    fetched.decodeEnd = std::chrono::steady_clock::now() + kLongestDecode;
    fetched.decoding =
        std::async(std::launch::async, [file, mostPixels, decoder = fetched.decoder]() -> std::optional<Decoded> {
          std::optional<gfx::Picture> picture = DecodePicture(file, mostPixels, *decoder);
          if (!picture) return std::nullopt;
          // Shrunk here, beside the frame, when a side is past what the device draws.
          const Vec2Int size = picture->size;
          Decoded decoded{.size = size, .picture = std::move(*picture).Within(gfx::kLargestTextureSide)};
          // The answer that it came in, as large as the picture, is given back to the system, not kept.
          ::malloc_trim(0);
          return decoded;
        });
    ++underway;
  }
}

void PageView::TakeDecoded(Fetched& fetched) {
  if (!fetched.decoding.valid()) return;
  if (&Clock::Current() != &Clock::Machine()) fetched.decoding.wait_until(fetched.decodeEnd);
  std::optional<Decoded> picture;
  if (fetched.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    picture = fetched.decoding.get();
  } else if (std::chrono::steady_clock::now() >= fetched.decodeEnd) {
    LogLine(fmt::format("A picture of the page {} took too long to decode", address_));
    fetched.decoder->End();
    LetEnd(std::move(fetched.decoding));
    fetched.decoding = {};
  } else {
    return;
  }
  fetched.decoder = nullptr;
  const std::size_t memory = picture ? MemoryOf(picture->picture.size) : 0;
  picturesMemoryLeft_ += fetched.memoryKept - std::min(memory, fetched.memoryKept);
  fetched.memoryKept = 0;
  if (picture) {
    fetched.size = picture->size;
    fetched.picture = MakeShared<gfx::Texture>(std::move(picture->picture));
  } else {
    fetched.isMissing = true;
  }
  needsWork_ = true;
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
  // Letters that found no room were left out of the frame before: once the atlas may start over, the layers make them
  // again; and so they do while letters wait for their turn to be made.
  if (letters_->MakeRoom() || letters_->HasWaiting()) {
    for (const std::vector<Ref<PageLayer>>* layers : {&layers_, &fixedLayers_}) {
      for (const Ref<PageLayer>& layer : *layers) {
        if (layer) layer->MarkDirty();
      }
    }
  }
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
    if (process_) process_->End();
    process_ = nullptr;
    LetEnd(std::move(work_));
    work_ = {};
    // The view's own words that could not be laid out in time are not tried again, or it would try for ever.
    if (isMessage_) {
      needsWork_ = false;
    } else {
      ShowMessage(kTooHeavy);
    }
  }
  ScrollTo(scroll_);
}

void PageView::StartWork(Vec2Int viewSize) {
  needsWork_ = false;
  layoutSize_ = viewSize;
  PageWork work{.address = address_,
                .html = html_,
                .contentType = isRead_ ? "" : contentType_,
                .isRead = isRead_,
                .encoding = isRead_ ? encoding_ : "",
                .viewSize = viewSize};
  // The view's own words are laid out here, as the game's own, with nothing of the page's.
  if (isMessage_) {
    process_ = nullptr;
    work_ = std::async(std::launch::async, [work = std::move(work)] { return LayOutHere(work); });
    workEnd_ = std::chrono::steady_clock::now() + std::max(longestWork, kLongestWork);
    return;
  }
  static const Shared<const std::string> kNoSheet = MakeShared<const std::string>();
  for (const auto& [url, fetched] : fetched_) {
    if (fetched.isQueued || fetched.transfer || fetched.file || fetched.decoding.valid() ||
        url.size() > kLongestAddress) {
      continue;
    }
    if (fetched.wanted == Wanted::kSheet) {
      work.sheets.emplace(
          url, SheetCame{.bytes = fetched.text ? fetched.text : kNoSheet, .contentType = fetched.contentType});
    } else {
      work.pictures.emplace(
          url, PictureKnown{.size = fetched.picture ? fetched.size : Vec2Int{}, .isMissing = fetched.isMissing});
    }
  }
  process_ = std::make_shared<PageProcess>(pageProgram);
  work_ = std::async(std::launch::async,
                     [work = std::move(work), process = process_] { return LayOutPage(work, *process); });
  workEnd_ = std::chrono::steady_clock::now() + longestWork;
}

void PageView::TakeWork() {
  LaidOutPage page = work_.get();
  process_ = nullptr;
  if (page.fault) {
    LogLine(fmt::format("The page {} could not be read and laid out: {}", address_, *page.fault));
    // The view's own words could not be laid out either: there is nothing to show, and no use in trying again.
    if (isMessage_) {
      LetGo(std::exchange(layout_, std::nullopt));
      ShowAround();
      return;
    }
    ShowMessage(page.couldNotStart ? kCannotShow : kBroken);
    return;
  }
  if (page.outcome == ReadPage::Outcome::kNotAPage) {
    ShowMessage(kNotAPage);
    return;
  }
  if (page.outcome == ReadPage::Outcome::kTooHeavy) {
    LogLine(fmt::format("The page {} is past what the view reads and lays out", address_));
    ShowMessage(kTooHeavy);
    return;
  }
  if (page.read) {
    if (page.outcome == ReadPage::Outcome::kCut) LogLine(fmt::format("The page {} was cut", address_));
    html_ = MakeShared<const std::string>(std::move(page.read->html));
    encoding_ = std::move(page.encoding);
    isRead_ = true;
    title_ = OneLineTitle(page.read->title);
  }
  if (page.isLeftOut) LogLine(fmt::format("The page {} nests its boxes too deeply; some are left out", address_));
  // What the page named and had not come is fetched now, and laid out once it comes.
  for (const std::string& url : page.askedSheets) Fetch(url, Wanted::kSheet);
  for (const std::string& url : page.askedPictures) Fetch(url, Wanted::kPicture);
  LetGo(std::exchange(layout_, std::move(page.layout)));
  scroller_->GetRect().SetSizeDelta({static_cast<float>(layoutSize_.x), static_cast<float>(PageHeight())});
  ScrollToPlace();
  ShowAround();
}

namespace {

// Runs of paints with one texture, in their order, each a layer of its own below `parent`, which draws what lies in
// `shown`.
void ShowOn(Node& parent, std::vector<Ref<PageLayer>>& layers, PagePaints paints,
            const std::shared_ptr<PageLetters>& letters, const PageBox& shown) {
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
    layers[i]->SetPaints(i < runs.size() ? std::move(runs[i]) : PagePaints{}, letters, shown);
}

}  // namespace

PagePaints PageView::WithPictures(PagePaints paints) const {
  std::erase_if(paints, [&](PagePaint& paint) {
    if (paint.kind != PagePaint::Kind::kPicture) return false;
    const auto found = fetched_.find(paint.source);
    paint.picture = found == fetched_.end() ? nullptr : found->second.picture;
    return !paint.picture;
  });
  return paints;
}

void PageView::ShowAround() {
  const int height = std::max(TruncateToInt(viewport_->GetRect().Size().y), 1);
  const PageBox view{0, 0, layoutSize_.x, height};
  if (!layout_) {
    ShowOn(*scroller_, layers_, {}, letters_, view);
    ShowOn(*fixed_, fixedLayers_, {}, letters_, view);
    return;
  }
  // The view's own height above and below it, so that a drag shows drawn page until the layers follow. The page does
  // not scroll across, so no more of it shows across than the view's width.
  shownTop_ = std::max(TruncateToInt(scroll_) - height, 0);
  shownBottom_ = TruncateToInt(scroll_) + 2 * height;
  const PageBox around{0, shownTop_, layoutSize_.x, shownBottom_ - shownTop_};
  PageDrawing drawing = layout_->Paint(around);
  ShowOn(*scroller_, layers_, WithPictures(std::move(drawing.scrolled)), letters_, around);
  ShowOn(*fixed_, fixedLayers_, WithPictures(std::move(drawing.fixed)), letters_, view);
}

void PageView::ScrollToPlace() {
  if (place_.empty() || !layout_) return;
  if (const std::optional<int> top = layout_->PlaceOf(place_)) ScrollTo(static_cast<float>(*top));
}

bool PageView::IsBusy() const {
  return page_ || work_.valid() || needsWork_ || std::ranges::any_of(fetched_, [](const auto& each) {
           const Fetched& fetched = each.second;
           return fetched.isQueued || fetched.transfer || fetched.file || fetched.decoding.valid();
         });
}

int PageView::PageHeight() const { return layout_ ? layout_->height : 0; }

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
  if (!layout_) return;
  const int y = TruncateToInt(scroll_ - point.y);
  if (const std::optional<std::string> url = layout_->LinkAt(TruncateToInt(point.x), y, y - TruncateToInt(-point.y))) {
    OnLink(*url);
  }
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
