// PageWork: reads a page, builds its document and lays it out in a process of its own (page_process.h), from what of
// its style sheets and pictures had come when it began, so that no frame waits for it and nothing that the layout
// engine does with a page reaches the game: the frame takes the page's layout whole, once it has checked it.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/record.h"
#include "engine/base/shared.h"
#include "engine/ui/web/page_container.h"
#include "engine/ui/web/page_reader.h"

namespace ui {

class PageProcess;

struct PictureKnown {
  // Of a picture that has come and is decoded.
  Vec2Int size{};
  bool isMissing = false;
  RECORD(size, isMissing);
};

// What the view hands a work: the page, and those of its style sheets and pictures that had come, the texts shared with
// the view rather than copied.
struct PageWork {
  std::string address;
  // The page as it came, to be read; or, when `isRead`, as a reading wrote it (or the view's own message).
  Shared<const std::string> html;
  bool isRead = false;
  Vec2Int viewSize{};
  std::map<std::string, Shared<const std::string>, std::less<>> sheets;
  std::map<std::string, PictureKnown, std::less<>> pictures;
};

// What a work ends with, as the page's process answers it.
struct LaidOutPage {
  // kTooHeavy when the reading ran past its bounds, and there is no layout.
  ReadPage::Outcome outcome = ReadPage::Outcome::kWhole;
  // When the work read the page: what it wrote, which later work lays out again, and the title.
  std::optional<ReadPage> read;
  // Boxes nested past the bounds, or text past its most, were left out.
  bool isLeftOut = false;
  // What the page named and had not come: to be fetched, and laid out once it has.
  std::vector<std::string> askedSheets;
  std::vector<std::string> askedPictures;
  PageLayout layout;
  // Why the work could not be shown (the process died, was ended, or answered what the view does not take): the view's
  // own, never the process's.
  std::optional<std::string> fault;
  FIELDS(outcome, read, isLeftOut, askedSheets, askedPictures, layout);
};

// The page's style sheets and pictures as the work was given them. What the page asks for besides is noted, for the
// view to fetch; the work never starts a transfer.
class PageResourcesAsOf final : public PageResources {
 public:
  Vec2Int PictureSize(const std::string& url) override;
  std::optional<std::string> StyleSheet(const std::string& url) override;
  bool IsMissingPicture(const std::string& url) override;

  std::map<std::string, std::string, std::less<>> sheets;
  std::map<std::string, PictureKnown, std::less<>> pictures;
  // On this machine, and not known.
  std::set<std::string> askedSheets;
  std::set<std::string> askedPictures;
};

// The work as its process is given it, and the work done there: what the page's program does with what it reads.
std::string OrderOf(const PageWork& work);
std::string AnswerOrder(std::string_view order);

// Runs the work in `process`, beside the frames, and checks its answer: what comes back is either a layout within the
// bounds of what the view takes, or the fault. Any thread may run it.
LaidOutPage LayOutPage(const PageWork& work, PageProcess& process);
// What a page's process answered, or the fault that keeps the view from taking it.
LaidOutPage ReadAnswer(std::string_view answer);

// Works under way, those given up among them, each until its process has ended.
int PageWorksUnderway();

}  // namespace ui
