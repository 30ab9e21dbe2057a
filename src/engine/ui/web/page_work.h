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
#include "engine/render/picture.h"
#include "engine/ui/web/page_container.h"
#include "engine/ui/web/page_order.h"
#include "engine/ui/web/page_reader.h"

namespace ui {

class PageProcess;

// An order longer than this is not made, nor read: a page at its bounds, with its sheets within theirs, is far less.
inline constexpr std::size_t kLargestOrder = std::size_t{40} << 20;
// An address longer than this is neither fetched nor handed over: a page could name ever so many of 2 MB.
inline constexpr std::size_t kLongestAddress = 4096;

struct PictureKnown {
  // Of a picture that has come and is decoded.
  Vec2Int size{};
  bool isMissing = false;
  RECORD(size, isMissing);
};

// A style sheet as the view hands it over, its bytes shared with the view.
struct SheetCame {
  Shared<const std::string> bytes;
  // Of its answer, which may name the encoding that its bytes are in.
  std::string contentType;
};

// What the view hands a work: the page, and those of its style sheets and pictures that had come, the texts shared with
// the view rather than copied.
struct PageWork {
  std::string address;
  // The page as it came, to be read; or, when `isRead`, as a reading wrote it (or the view's own message).
  Shared<const std::string> html;
  // Of the page's answer, which may name the encoding that its bytes are in.
  std::string contentType;
  bool isRead = false;
  // When `isRead`: the encoding that the page came in, which its style sheets that name none are read in.
  std::string encoding;
  Vec2Int viewSize{};
  std::map<std::string, SheetCame, std::less<>> sheets;
  std::map<std::string, PictureKnown, std::less<>> pictures;
};

// What a work ends with, as the page's process answers it.
struct LaidOutPage {
  // kTooHeavy when the reading ran past its bounds, and there is no layout.
  ReadPage::Outcome outcome = ReadPage::Outcome::kWhole;
  // When the work read the page: what it wrote, which later work lays out again, and the title.
  std::optional<ReadPage> read;
  // When the work read the page: the encoding that it came in (a converter's name).
  std::string encoding;
  // Boxes nested past the bounds, or text past its most, were left out.
  bool isLeftOut = false;
  // What the page named and had not come: to be fetched, and laid out once it has.
  std::vector<std::string> askedSheets;
  std::vector<std::string> askedPictures;
  PageLayout layout;
  // Why the work could not be shown (the process died, was ended, or answered what the view does not take): the view's
  // own, never the process's.
  std::optional<std::string> fault;
  // The page program could not be started: no page can show.
  bool couldNotStart = false;
  FIELDS(outcome, read, encoding, isLeftOut, askedSheets, askedPictures, layout);
};

// The page's style sheets and pictures as the work was given them. What the page asks for besides is noted, for the
// view to fetch; the work never starts a transfer.
class PageResourcesAsOf final : public PageResources {
 public:
  Vec2Int PictureSize(const std::string& url) override;
  std::optional<PageSheetFile> StyleSheet(const std::string& url) override;
  bool IsMissingPicture(const std::string& url) override;

  std::map<std::string, PageSheetFile, std::less<>> sheets;
  std::map<std::string, PictureKnown, std::less<>> pictures;
  // On this machine, and not known.
  std::set<std::string> askedSheets;
  std::set<std::string> askedPictures;
};

// The work as its process is given it, whose large fields view the work's own; nothing when it would be longer than
// kLargestOrder, which is known before any of it is made.
std::optional<PageOrderWriter> OrderOf(const PageWork& work);
// Opens the typeface's files, which every layout in this process measures its letters with: the page program does so
// before it is shut in.
void OpenPageFonts();
// What the page's program does with an order, of a layout or of a picture, and answers.
std::string AnswerOrder(std::string_view order);

// A layout's answer as the page's process writes it: a line for the page, then one for each paint, link and place, so
// that the view reads it as it comes and never holds more of it than one line.
std::string WriteAnswer(const LaidOutPage& page);

// Reads a layout's answer as it comes, line by line, each checked as it comes: once the answer is past what the view
// takes (`PageLayoutBounds`), or not of its form, no more is read.
class PageAnswerReader {
 public:
  // False once nothing more need come: the answer is past what the view takes, or not of its form.
  bool Take(std::string_view bytes);
  // What was taken, checked whole, or the fault.
  LaidOutPage Finish();

 private:
  bool TakeLine(std::string_view line);

  PageLayoutBounds bounds_;
  // Of a line that has not ended yet.
  std::string pending_;
  std::size_t taken_ = 0;
  bool hasHead_ = false;
  LaidOutPage page_;
  std::optional<std::string> fault_;
};

// Runs the work in `process`, beside the frames, and checks its answer: what comes back is either a layout within the
// bounds of what the view takes, or the fault. Any thread may run it.
LaidOutPage LayOutPage(const PageWork& work, PageProcess& process);
// What a page's process answered, or the fault that keeps the view from taking it.
LaidOutPage ReadAnswer(std::string_view answer);
// Lays out the view's own words here, without a process: they are the game's, and must show when no page program can.
LaidOutPage LayOutHere(const PageWork& work);

// Decodes a picture's file in `process`, beside the frames: its pixels, of no more than `mostPixels`, as the process
// answered them and once checked; nothing when the file is no picture within them, or the process failed.
std::optional<gfx::Picture> DecodePicture(std::string_view file, std::int64_t mostPixels, PageProcess& process);
// What a picture's decoding answered, checked: its pixels within `mostPixels`, each colour within its opacity.
std::optional<gfx::Picture> ReadPictureAnswer(std::string_view answer, std::int64_t mostPixels);

// Works under way, those given up among them, each until its process has ended.
int PageWorksUnderway();

}  // namespace ui
