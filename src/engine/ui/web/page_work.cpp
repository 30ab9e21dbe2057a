#include "engine/ui/web/page_work.h"

#include <atomic>

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/utf16.h"
#include "engine/platform/url.h"
#include "engine/ui/font.h"
#include "engine/ui/web/page_process.h"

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

// The work as it crosses to the page's process.
struct PageWorkOrder {
  std::string address;
  std::string html;
  bool isRead = false;
  Vec2Int viewSize{};
  std::map<std::string, std::string, std::less<>> sheets;
  std::map<std::string, PictureKnown, std::less<>> pictures;
  RECORD(address, html, isRead, viewSize, sheets, pictures);
};

// Of what the page named and had not come, no more than the view fetches, and each an address.
constexpr std::size_t kMostAsked = 256;

bool IsValidUtf8(std::string_view text) { return ToValidUtf8(text) == text; }

std::optional<std::string> FaultOfAnswer(const LaidOutPage& page) {
  using enum ReadPage::Outcome;
  if (page.outcome != kWhole && page.outcome != kCut && page.outcome != kTooHeavy && page.outcome != kNotAPage) {
    return "an outcome of no kind";
  }
  if (page.read && (!IsValidUtf8(page.read->html) || !IsValidUtf8(page.read->title))) return "a reading not in UTF-8";
  for (const std::vector<std::string>* asked : {&page.askedSheets, &page.askedPictures}) {
    if (asked->size() > kMostAsked) return fmt::format("{} addresses asked for", asked->size());
    for (const std::string& url : *asked) {
      if (!platform::IsLoopbackUrl(url)) return "an address asked for elsewhere";
    }
  }
  return page.layout.Check();
}

}  // namespace

Vec2Int PageResourcesAsOf::PictureSize(const std::string& url) {
  if (!platform::IsLoopbackUrl(url)) return {};
  const auto found = pictures.find(url);
  if (found != pictures.end()) return found->second.size;
  askedPictures.insert(url);
  return {};
}

std::optional<std::string> PageResourcesAsOf::StyleSheet(const std::string& url) {
  if (!platform::IsLoopbackUrl(url)) return "";
  const auto found = sheets.find(url);
  if (found != sheets.end()) return found->second;
  askedSheets.insert(url);
  return std::nullopt;
}

bool PageResourcesAsOf::IsMissingPicture(const std::string& url) {
  if (!platform::IsLoopbackUrl(url)) return true;
  const auto found = pictures.find(url);
  if (found == pictures.end()) askedPictures.insert(url);
  return found != pictures.end() && found->second.isMissing;
}

std::string OrderOf(const PageWork& work) {
  PageWorkOrder order{.address = work.address, .html = *work.html, .isRead = work.isRead, .viewSize = work.viewSize};
  for (const auto& [url, text] : work.sheets) order.sheets.emplace(url, *text);
  order.pictures.insert(work.pictures.begin(), work.pictures.end());
  return ToJson(order);
}

std::string AnswerOrder(std::string_view text) {
  PageWorkOrder order = FromJson<PageWorkOrder>(text, UnknownKeys::kFail);
  LaidOutPage page;
  std::string html = std::move(order.html);
  if (!order.isRead) {
    ReadPage read = ReadPageWithin(html);
    page.outcome = read.outcome;
    if (read.outcome == ReadPage::Outcome::kTooHeavy || read.outcome == ReadPage::Outcome::kNotAPage) {
      return ToJson(page);
    }
    html = read.html;
    page.read = std::move(read);
  }
  PageResourcesAsOf resources;
  resources.sheets = std::move(order.sheets);
  resources.pictures = std::move(order.pictures);
  Font letters;
  PageDocument document(resources, letters);
  document.SetAddress(order.address);
  page.isLeftOut = document.Read(html);
  document.LayOut(order.viewSize.x, order.viewSize.y);
  page.layout = document.Layout();
  // The view fetches no more than kMostResources of them in all.
  for (const auto& [asked, into] : {std::pair{&resources.askedSheets, &page.askedSheets},
                                    std::pair{&resources.askedPictures, &page.askedPictures}}) {
    into->assign(asked->begin(),
                 std::next(asked->begin(), static_cast<std::ptrdiff_t>(std::min(asked->size(), kMostAsked))));
  }
  return ToJson(page);
}

LaidOutPage ReadAnswer(std::string_view answer) {
  LaidOutPage page;
  try {
    ReadJson(answer, Value::Of(page), UnknownKeys::kFail);
  } catch (const Error& error) {
    return {.fault = fmt::format("its process answered what is not a page's layout: {}", error.what())};
  }
  if (std::optional<std::string> fault = FaultOfAnswer(page)) return {.fault = std::move(fault)};
  return page;
}

LaidOutPage LayOutPage(const PageWork& work, PageProcess& process) {
  const Underway underway;
  const std::optional<std::string> answer = process.Run(OrderOf(work));
  if (!answer) return {.fault = "its process ended before it answered"};
  return ReadAnswer(*answer);
}

int PageWorksUnderway() { return worksUnderway.load(); }

}  // namespace ui
