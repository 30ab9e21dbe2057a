#include "engine/ui/web/page_work.h"

#include <mutex>

#include "engine/platform/url.h"
#include "engine/ui/font.h"

namespace ui {
namespace {

// The letters' measures for the work beside the frames: the frame's font is the frame's alone. Works take turns with
// them; one that is no longer wanted ends within its bounds. Never freed, since such a work may end while the program
// does.
struct Letters {
  std::mutex turn;
  Font font;
};

Letters& WorkLetters() {
  static auto* letters = new Letters;
  return *letters;
}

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
  LaidOutPage page;
  if (!work.isRead) {
    ReadPage read = ReadPageWithin(work.html);
    page.outcome = read.outcome;
    if (read.outcome == ReadPage::Outcome::kTooHeavy) return page;
    work.html = read.html;
    page.read = std::move(read);
  }
  page.resources = std::make_unique<PageResourcesAsOf>(std::move(work.resources));
  Letters& letters = WorkLetters();
  const std::scoped_lock turn(letters.turn);
  page.document = std::make_unique<PageDocument>(*page.resources, letters.font);
  page.document->SetAddress(work.address);
  page.isLeftOut = page.document->Read(work.html);
  page.document->LayOut(work.viewSize.x, work.viewSize.y);
  return page;
}

}  // namespace ui
