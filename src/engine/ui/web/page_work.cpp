#include "engine/ui/web/page_work.h"

#include <atomic>

#include "engine/platform/url.h"
#include "engine/ui/font.h"

namespace ui {
namespace {

std::atomic<int> worksUnderway{0};

// For as long as a work runs.
struct Underway {
  Underway() { ++worksUnderway; }
  ~Underway() { --worksUnderway; }
  Underway(const Underway&) = delete;
  Underway& operator=(const Underway&) = delete;
};

}  // namespace

const PageResourcesAsOf::Known* PageResourcesAsOf::Find(const std::string& url) {
  const auto found = known.find(url);
  if (found != known.end()) return &found->second;
  asked.insert(url);
  return nullptr;
}

Shared<gfx::Texture> PageResourcesAsOf::Picture(const std::string& /*url*/) { return nullptr; }

Vec2Int PageResourcesAsOf::PictureSize(const std::string& url) {
  if (!platform::IsLoopbackUrl(url)) return {};
  const Known* found = Find(url);
  return found ? found->pictureSize : Vec2Int{};
}

std::optional<std::string> PageResourcesAsOf::StyleSheet(const std::string& url) {
  if (!platform::IsLoopbackUrl(url)) return "";
  const Known* found = Find(url);
  return found ? found->text : std::nullopt;
}

bool PageResourcesAsOf::IsMissingPicture(const std::string& url) {
  if (!platform::IsLoopbackUrl(url)) return true;
  const Known* found = Find(url);
  return found && found->isMissing;
}

LaidOutPage LayOutPage(PageWork work) {
  const Underway underway;
  LaidOutPage page;
  if (!work.isRead) {
    ReadPage read = ReadPageWithin(work.html);
    page.outcome = read.outcome;
    if (read.outcome == ReadPage::Outcome::kTooHeavy) return page;
    work.html = read.html;
    page.read = std::move(read);
  }
  page.resources = std::make_unique<PageResourcesAsOf>(std::move(work.resources));
  // The frame's font is the frame's alone; a work of its own waits for no other, nor another for one given up.
  page.letters = std::make_unique<Font>();
  page.document = std::make_unique<PageDocument>(*page.resources, *page.letters);
  page.document->SetAddress(work.address);
  page.isLeftOut = page.document->Read(work.html);
  page.document->LayOut(work.viewSize.x, work.viewSize.y);
  return page;
}

int PageWorksUnderway() { return worksUnderway.load(); }

}  // namespace ui
