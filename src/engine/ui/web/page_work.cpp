/*
 * Turns a page's layout or a picture's decoding into an order of fields, carries such orders out,
 * and reads their answers back within bounds. LayOutPage runs its order in a PageProcess and hands
 * each piece that comes to a PageAnswerReader; on the other side AnswerOrder rebuilds the work
 * from the fields, lays the page out and writes the answer line by line. DecodePicture goes the
 * same way, with a reader that fills the picture as its pixels come. What a reader has gathered is
 * given out only by its Finish, after the last checks. The fields carry no names, so writer and
 * reader must keep the same sequence.
 */
#include "engine/ui/web/page_work.h"

#include <array>
#include <atomic>
#include <charconv>
#include <cstring>

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/utf16.h"
#include "engine/platform/url.h"
#include "engine/ui/font.h"
#include "engine/ui/web/page_encoding.h"
#include "engine/ui/web/page_process.h"

namespace ui {
namespace {

// Atomic, so that works on several threads may count themselves at once. LayOutPage and
// DecodePicture are counted; LayOutHere is not.
std::atomic<int> worksUnderway{0};

// For as long as a work runs.
struct Underway {
  Underway() { ++worksUnderway; }
  ~Underway() { --worksUnderway; }
  // A copy would count down at its end without having counted up.
  Underway(const Underway&) = delete;
  Underway& operator=(const Underway&) = delete;
};

// What an order asks for: the first of its fields.
constexpr std::string_view kLayOut = "layout";
constexpr std::string_view kDecode = "picture";
// Of a picture's side, which the view's bounds keep far below.
constexpr std::int64_t kLongestSide = 1 << 16;
// Of a count of fields.
constexpr std::int64_t kMostFields = std::int64_t{1} << 24;

// Of a converter's name, which the next work is handed back.
constexpr std::size_t kLongestEncodingName = 64;

// Of what the page named and had not come, no more than the view fetches, and each an address.
constexpr std::size_t kMostAsked = 256;

bool IsValidUtf8(std::string_view text) { return ToValidUtf8(text) == text; }

// Gives the first fault found, or nothing when the answer may be used. It runs once all lines have
// been read, and looks at what well-formed JSON can still get wrong.
std::optional<std::string> FaultOfAnswer(const LaidOutPage& page) {
  using enum ReadPage::Outcome;
  if (page.outcome != kWhole && page.outcome != kCut && page.outcome != kTooHeavy && page.outcome != kNotAPage) {
    return "an outcome of no kind";
  }
  if (page.read && (!IsValidUtf8(page.read->html) || !IsValidUtf8(page.read->title))) return "a reading not in UTF-8";
  // An empty name passes, as it must: a page that was already read is answered without one.
  // Otherwise only visible ASCII is let through, so "utf-8" passes and "utf 8" does not, for its
  // space.
  if (page.encoding.size() > kLongestEncodingName ||
      !std::ranges::all_of(page.encoding, [](char letter) { return letter > ' ' && letter < '\x7F'; })) {
    return "an encoding of no name";
  }
  // The view would fetch these addresses, so one that leaves this machine refuses the whole
  // answer, not just itself.
  for (const std::vector<std::string>* asked : {&page.askedSheets, &page.askedPictures}) {
    if (asked->size() > kMostAsked) return fmt::format("{} addresses asked for", asked->size());
    for (const std::string& url : *asked) {
      if (!platform::IsLoopbackUrl(url) || url.size() > kLongestAddress) return "an address asked for elsewhere";
    }
  }
  return page.layout.Check();
}

// Of what is fetched and handed over: on this machine, and of an address not too long.
bool IsFetched(const std::string& url) { return url.size() <= kLongestAddress && platform::IsLoopbackUrl(url); }

}  // namespace

// A picture not yet known has no size for now, and its address is noted so that the answer can ask
// for it. An address that would not be fetched is not noted either.
Vec2Int PageResourcesAsOf::PictureSize(const std::string& url) {
  if (!IsFetched(url)) return {};
  const auto found = pictures.find(url);
  if (found != pictures.end()) return found->second.size;
  askedPictures.insert(url);
  return {};
}

// An empty file means that there is nothing to wait for; nullopt means that the sheet has not come
// and is now asked for.
std::optional<PageSheetFile> PageResourcesAsOf::StyleSheet(const std::string& url) {
  if (!IsFetched(url)) return PageSheetFile{};
  const auto found = sheets.find(url);
  if (found != sheets.end()) return found->second;
  askedSheets.insert(url);
  return std::nullopt;
}

// A picture that is still to come is not missing: it is asked for and gives false. Only an address
// that is not fetched, or a picture known to be missing, gives true.
bool PageResourcesAsOf::IsMissingPicture(const std::string& url) {
  if (!IsFetched(url)) return true;
  const auto found = pictures.find(url);
  if (found == pictures.end()) askedPictures.insert(url);
  return found != pictures.end() && found->second.isMissing;
}

// Gives nullopt when the order could pass kLargestOrder. The address, page and sheets must be
// summed here field by field as they are added below: a field added to the order needs its place
// in this sum and in AnswerLayOut too.
std::optional<PageOrderWriter> OrderOf(const PageWork& work) {
  // Its length is known from the work's, before anything is made.
  std::size_t size = FieldSize(kLayOut.size()) + FieldSize(work.address.size()) + FieldSize(work.html->size()) +
                     FieldSize(work.contentType.size()) + FieldSize(work.encoding.size());
  for (const auto& [url, sheet] : work.sheets) {
    size += FieldSize(url.size()) + FieldSize(sheet.bytes->size()) + FieldSize(sheet.contentType.size());
  }
  for (const auto& [url, known] : work.pictures) size += FieldSize(url.size());
  // Each number is short; these are the fields of them.
  const std::size_t numbers = 5 + 3 * work.pictures.size();
  // Twenty characters hold any 64-bit number with its sign, so the sum is never too low. With two
  // pictures there are 5 + 3 * 2 = 11 numbers, each counted at that full length.
  if (size + numbers * FieldSize(20) > kLargestOrder) return std::nullopt;

  PageOrderWriter order;
  // AnswerOrder takes this field to choose the work, and AnswerLayOut takes the rest in just this
  // sequence.
  order.Add(kLayOut);
  order.Add(work.address);
  order.Add(*work.html);
  order.Add(work.contentType);
  order.AddNumber(work.isRead ? 1 : 0);
  order.Add(work.encoding);
  order.AddNumber(work.viewSize.x);
  order.AddNumber(work.viewSize.y);
  // The count goes before the entries, since the reader has no other sign of where the sheets end
  // and the pictures begin.
  order.AddNumber(static_cast<std::int64_t>(work.sheets.size()));
  for (const auto& [url, sheet] : work.sheets) {
    order.Add(url);
    order.Add(*sheet.bytes);
    order.Add(sheet.contentType);
  }
  order.AddNumber(static_cast<std::int64_t>(work.pictures.size()));
  for (const auto& [url, known] : work.pictures) {
    order.Add(url);
    order.AddNumber(known.size.x);
    order.AddNumber(known.size.y);
    order.AddNumber(known.isMissing ? 1 : 0);
  }
  return order;
}

namespace {

// One for all the layouts of the process, opened once.
Font& PageFonts() {
  // Never deleted, so no destructor runs at the process's exit while something might still use the
  // fonts.
  static Font* const fonts = new Font();
  return *fonts;
}

// Takes the fields as OrderOf wrote them, reads the page if that is still to be done, and lays it
// out with what has come. Each number is taken with the range that it must lie in.
std::string AnswerLayOut(PageOrderReader& order) {
  const std::string address(order.Next());
  std::string html(order.Next());
  const std::string_view contentType = order.Next();
  const bool isRead = order.Number(0, 1) == 1;
  std::string encoding(order.Next());
  const Vec2Int viewSize(static_cast<int>(order.Number(1, kLongestSide)),
                         static_cast<int>(order.Number(1, kLongestSide)));
  PageResourcesAsOf resources;
  for (std::int64_t count = order.Number(0, kMostFields); count > 0; --count) {
    // Read in statements of their own, because the arguments of one call are evaluated in no fixed
    // order, and the fields must be taken as they were written.
    std::string url(order.Next());
    std::string bytes(order.Next());
    resources.sheets.insert_or_assign(
        std::move(url), PageSheetFile{.bytes = std::move(bytes), .contentType = std::string(order.Next())});
  }
  for (std::int64_t count = order.Number(0, kMostFields); count > 0; --count) {
    std::string url(order.Next());
    PictureKnown known;
    known.size.x = static_cast<int>(order.Number(0, kLongestSide));
    known.size.y = static_cast<int>(order.Number(0, kLongestSide));
    known.isMissing = order.Number(0, 1) == 1;
    resources.pictures.insert_or_assign(std::move(url), known);
  }
  if (!order.IsAtEnd()) Fail("an order with more after its pictures");

  LaidOutPage page;
  // On a page's first work its bytes are decoded and read, and the answer carries the reading and
  // the encoding back. Later works send that reading with isRead set, so this is passed over and
  // page.read stays empty.
  if (!isRead) {
    // Read as text in whichever encoding it came.
    const PageEncoding came = EncodingOfPage(html, contentType);
    encoding = came.name;
    page.encoding = came.name;
    const std::optional<std::string> text = AsUtf8(html, came);
    ReadPage read = text ? ReadPageWithin(*text) : ReadPage{.outcome = ReadPage::Outcome::kNotAPage};
    page.outcome = read.outcome;
    // These two outcomes are answered without a layout. A page that was only cut goes on and is
    // laid out as far as it was read.
    if (read.outcome == ReadPage::Outcome::kTooHeavy || read.outcome == ReadPage::Outcome::kNotAPage) {
      return WriteAnswer(page);
    }
    // Copied before read is moved into the answer, as the document below still needs the text.
    html = read.html;
    page.read = std::move(read);
  }
  // The document asks resources for sheets and pictures as it works, which fills the asked lists;
  // they are therefore copied into the answer only after the layout.
  PageDocument document(resources, PageFonts());
  document.SetAddress(address);
  document.SetEncoding(std::move(encoding));
  page.isLeftOut = document.Read(html);
  document.LayOut(viewSize.x, viewSize.y);
  page.layout = document.Layout();
  // The view fetches no more than kMostResources of them in all.
  for (const auto& [asked, into] : {std::pair{&resources.askedSheets, &page.askedSheets},
                                    std::pair{&resources.askedPictures, &page.askedPictures}}) {
    // Cut to the bound that FaultOfAnswer checks, or the answer would be refused whole: of 300
    // addresses the first 256 are sent. Those left out can be asked for again by a later work.
    into->assign(asked->begin(),
                 std::next(asked->begin(), static_cast<std::ptrdiff_t>(std::min(asked->size(), kMostAsked))));
  }
  return WriteAnswer(page);
}

// The picture's width, height and pixels, as the frame takes them; or nothing at all when it is none.
std::string AnswerDecode(PageOrderReader& order) {
  const std::int64_t mostPixels = order.Number(1, kLongestSide * kLongestSide);
  const std::string_view file = order.Next();
  if (!order.IsAtEnd()) Fail("an order with more after its picture");
  const std::optional<gfx::Picture> picture = gfx::Picture::Decode(file, mostPixels);
  if (!picture) return "";
  // The answer uses the order's own framing, each field after its length, which
  // PictureAnswerReader takes apart.
  PageOrderWriter answer;
  answer.AddNumber(picture->size.x);
  answer.AddNumber(picture->size.y);
  answer.Add({reinterpret_cast<const char*>(picture->bytes.data()), picture->bytes.size()});
  std::string bytes;
  bytes.reserve(answer.Size());
  for (const std::string_view piece : answer.Pieces()) bytes += piece;
  return bytes;
}

}  // namespace

// The widths are thrown away. The calls are made for what the shared font does on its first use,
// in regular and in bold, so that the first layout need not wait for it.
void OpenPageFonts() {
  for (const bool bold : {false, true}) PageFonts().Advance(U'字', bold);
}

// An order that cannot be read ends in Fail, whose Error the caller has to catch, as LayOutHere
// does.
std::string AnswerOrder(std::string_view text) {
  PageOrderReader order(text);
  const std::string_view kind = order.Next();
  if (kind == kLayOut) return AnswerLayOut(order);
  if (kind == kDecode) return AnswerDecode(order);
  Fail("an order of no kind");
}

namespace {

// What each line of an answer holds, by its first letter.
constexpr char kHead = 'h';
constexpr char kScrolled = 's';
constexpr char kFixed = 'f';
constexpr char kLink = 'l';
constexpr char kPlace = 'p';
// A line longer than this is none of an answer's: a paint's text is a word at most, escaped. The head, which holds the
// page as read, is bounded by the answer's own bound alone.
constexpr std::size_t kLongestLine = std::size_t{1} << 20;

// One item to a line: the kind's letter, the JSON, the line's end. The reader splits at each line
// feed, so the JSON itself must hold none.
template <class T>
void AddLine(std::string& answer, char kind, const T& item) {
  answer += kind;
  answer += ToJson(item);
  answer += '\n';
}

}  // namespace

// The head goes first and carries everything but the layout's lists, of which it keeps only the
// height; the lists follow an item to a line, so that the reader can bound them as they come.
std::string WriteAnswer(const LaidOutPage& page) {
  LaidOutPage head = page;
  head.layout = {.height = page.layout.height};
  std::string answer;
  AddLine(answer, kHead, head);
  for (const PagePaint& paint : page.layout.scrolled) AddLine(answer, kScrolled, paint);
  for (const PagePaint& paint : page.layout.fixed) AddLine(answer, kFixed, paint);
  for (const PageLink& link : page.layout.links) AddLine(answer, kLink, link);
  for (const PagePlace& place : page.layout.places) AddLine(answer, kPlace, place);
  return answer;
}

// Takes the answer in pieces cut anywhere. If "h{...}\ns{" comes and then "...}\n", the head is
// read at once, "s{" waits in pending_, and the second piece completes it. After the first false
// each later call is false too, and the first fault is kept.
bool PageAnswerReader::Take(std::string_view bytes) {
  if (fault_) return false;
  taken_ += bytes.size();
  if (taken_ > kLongestAnswer) {
    fault_ = "an answer past the longest";
    return false;
  }
  for (std::size_t end; (end = bytes.find('\n')) != std::string_view::npos; bytes.remove_prefix(end + 1)) {
    // A line that lies whole in this piece is read where it is; only one begun in an earlier piece
    // is joined in pending_ first.
    const bool isTaken = pending_.empty() ? TakeLine(bytes.substr(0, end)) : [&] {
      pending_.append(bytes.substr(0, end));
      const bool taken = TakeLine(pending_);
      pending_.clear();
      return taken;
    }();
    if (!isTaken) return false;
  }
  // The head is left out of this bound, as it holds the page's text; until it has come, only the
  // bound on the whole answer applies.
  if (hasHead_ && pending_.size() + bytes.size() > kLongestLine) {
    fault_ = "a line past the longest";
    return false;
  }
  pending_.append(bytes);
  return true;
}

// Whatever Fail or ReadJson throws becomes the fault here, so no Error leaves the reader. An item
// half read may stay in its list, but Finish gives no page once there is a fault.
bool PageAnswerReader::TakeLine(std::string_view line) {
  PageLayout& layout = page_.layout;
  try {
    if (line.empty()) Fail("an empty line");
    const char kind = line.front();
    line.remove_prefix(1);
    if (!hasHead_ || kind == kHead) {
      if (hasHead_ || kind != kHead) Fail("an answer whose first line is not its head, or has two");
      ReadJson(line, Value::Of(page_), UnknownKeys::kFail);
      hasHead_ = true;
      // The head is read into the whole page, its layout too, so lists in it would get past the
      // counts that are kept for each line below.
      if (!layout.scrolled.empty() || !layout.fixed.empty() || !layout.links.empty() || !layout.places.empty()) {
        Fail("a head with paints");
      }
      return true;
    }
    // Each list is read no further than the view takes, so that no answer holds more.
    const auto more = [](auto& list, int most) -> auto& {
      if (list.size() >= static_cast<std::size_t>(most)) Fail("more than the view takes");
      return list.emplace_back();
    };
    // Scrolled and fixed paints share one bound: with 10 allowed, 7 scrolled and 3 fixed leave no
    // room for either kind.
    const std::size_t paints = layout.scrolled.size() + layout.fixed.size();
    if ((kind == kScrolled || kind == kFixed) && paints >= static_cast<std::size_t>(bounds_.paints)) {
      Fail("{} paints and more", paints);
    }
    switch (kind) {
      case kScrolled:
        ReadJson(line, Value::Of(layout.scrolled.emplace_back()), UnknownKeys::kFail);
        break;
      case kFixed:
        ReadJson(line, Value::Of(layout.fixed.emplace_back()), UnknownKeys::kFail);
        break;
      case kLink:
        ReadJson(line, Value::Of(more(layout.links, bounds_.links)), UnknownKeys::kFail);
        break;
      case kPlace:
        ReadJson(line, Value::Of(more(layout.places, bounds_.places)), UnknownKeys::kFail);
        break;
      default:
        Fail("a line of no kind");
    }
  } catch (const Error& error) {
    fault_ = fmt::format("its process answered what is not a page's layout: {}", error.what());
    return false;
  }
  return true;
}

// Call it once, after the last piece: it moves the page or the fault out. Text left in pending_
// means that the answer broke off inside a line.
LaidOutPage PageAnswerReader::Finish() {
  if (!fault_ && !pending_.empty()) fault_ = "its process answered what is not a page's layout: a line without its end";
  if (!fault_ && !hasHead_) fault_ = "its process answered what is not a page's layout: no head";
  if (fault_) return {.fault = std::move(fault_)};
  if (std::optional<std::string> fault = FaultOfAnswer(page_)) return {.fault = std::move(fault)};
  return std::move(page_);
}

LaidOutPage ReadAnswer(std::string_view answer) {
  PageAnswerReader reader;
  // The result may be passed over, since Finish reports the same fault.
  reader.Take(answer);
  return reader.Finish();
}

// Waits for the process to finish, so it belongs beside the frames. Each failure comes back in the
// page's fault.
LaidOutPage LayOutPage(const PageWork& work, PageProcess& process) {
  const Underway underway;
  const std::optional<PageOrderWriter> order = OrderOf(work);
  if (!order) return {.fault = "its order would be past the largest"};
  PageAnswerReader reader;
  bool isRefused = false;
  const bool isWell = process.Run(order->Pieces(), [&](std::string_view bytes) {
    isRefused = !reader.Take(bytes);
    return !isRefused;
  });
  // Looked at before isWell, so that the reader's own fault is told and not merely that the
  // process ended early.
  if (isRefused) return reader.Finish();
  if (!isWell) return {.fault = "its process ended before it answered", .couldNotStart = process.CouldNotStart()};
  return reader.Finish();
}

// Does the same work in this process, through the same order and answer, so the same bounds and
// checks hold. Here the Error of an order that fails is caught and becomes the fault.
LaidOutPage LayOutHere(const PageWork& work) {
  const std::optional<PageOrderWriter> order = OrderOf(work);
  if (!order) return {.fault = "its order would be past the largest"};
  std::string bytes;
  for (const std::string_view piece : order->Pieces()) bytes += piece;
  try {
    return ReadAnswer(AnswerOrder(bytes));
  } catch (const Error& error) {
    return {.fault = error.what()};
  }
}

namespace {

// Reads a picture's answer as it comes, into the picture itself: its width and height first, then its pixels, so that
// the answer is never held whole beside the picture that it makes.
class PictureAnswerReader {
 public:
  explicit PictureAnswerReader(std::int64_t mostPixels) : mostPixels_(mostPixels) {}

  // False once it is none.
  bool Take(std::string_view bytes) {
    if (isNone_) return false;
    if (!picture_) {
      const std::size_t had = head_.size();
      // No more than the longest head is gathered, so pixels that came in the same piece are
      // copied here only in small part.
      head_.append(bytes.substr(0, kLongestHead - std::min(had, kLongestHead)));
      const std::optional<std::size_t> used = ReadHead();
      if (isNone_) return false;
      if (!used) {
        // A head this long would have been read if it were one, so waiting for more would not
        // help.
        isNone_ = head_.size() >= kLongestHead;
        return !isNone_;
      }
      // Drops only what this piece gave to the head. If 5 bytes were held and the head took 30,
      // the first 25 of this piece go and the rest are pixels.
      bytes.remove_prefix(*used - had);
    }
    // filled_ never passes the picture's size, so the subtraction cannot wrap, and the copy below
    // stays inside the picture.
    if (bytes.size() > picture_->bytes.size() - filled_) return !(isNone_ = true);
    std::memcpy(picture_->bytes.data() + filled_, bytes.data(), bytes.size());
    filled_ += bytes.size();
    return true;
  }

  std::optional<gfx::Picture> Finish() {
    if (isNone_ || !picture_ || filled_ != picture_->bytes.size()) return std::nullopt;
    // Premultiplied, as the frame draws it: no colour brighter than its opacity.
    std::vector<std::uint8_t>& bytes = picture_->bytes;
    // A pixel of 200, 50, 10 with an alpha of 100 becomes 100, 50, 10: only what exceeds the alpha
    // is lowered.
    for (std::size_t at = 0; at < bytes.size(); at += gfx::Picture::kRgba) {
      const std::uint8_t alpha = bytes[at + 3];
      for (std::size_t c = 0; c < 3; ++c) bytes[at + c] = std::min(bytes[at + c], alpha);
    }
    return std::move(picture_);
  }

 private:
  // Two numbers and the pixels' length.
  static constexpr std::size_t kLongestHead = 3 * kFieldHeader + 2 * 20;

  // How much of the head the size and the pixels' length took, once they have all come.
  std::optional<std::size_t> ReadHead() {
    // Starts from the head's first byte at each call, as nothing is kept between calls. Nullopt
    // alone means that more must come; with isNone_ set it means that this is no picture.
    std::size_t at = 0;
    const auto length = [&]() -> std::optional<std::uint64_t> {
      if (head_.size() < at + kFieldHeader) return std::nullopt;
      std::uint64_t value = 0;
      for (std::size_t i = 0; i < kFieldHeader; ++i)
        value |= std::uint64_t{static_cast<unsigned char>(head_[at + i])} << (8 * i);
      at += kFieldHeader;
      return value;
    };
    std::array<int, 2> sides{};
    for (int& side : sides) {
      const std::optional<std::uint64_t> digits = length();
      if (!digits) return std::nullopt;
      if (*digits > 20) return (isNone_ = true), std::nullopt;
      if (head_.size() < at + *digits) return std::nullopt;
      std::int64_t number = 0;
      const char* first = head_.data() + at;
      const auto [end, error] = std::from_chars(first, first + *digits, number);
      if (error != std::errc() || end != first + *digits || number < 1 || number > kLongestSide) {
        return (isNone_ = true), std::nullopt;
      }
      side = static_cast<int>(number);
      at += *digits;
    }
    const std::optional<std::uint64_t> pixels = length();
    if (!pixels) return std::nullopt;
    // Counted in 64 bits, since two sides of 65536 would overflow an int. A picture of 2 by 3 has
    // 6 pixels and must announce 6 * kRgba bytes; the memory is taken only once this agrees.
    const auto count = std::int64_t{sides[0]} * sides[1];
    if (count > mostPixels_ || *pixels != static_cast<std::uint64_t>(count) * gfx::Picture::kRgba) {
      return (isNone_ = true), std::nullopt;
    }
    picture_ = gfx::Picture::Blank({sides[0], sides[1]});
    return at;
  }

  std::int64_t mostPixels_;
  std::string head_;
  std::optional<gfx::Picture> picture_;
  std::size_t filled_ = 0;
  bool isNone_ = false;
};

}  // namespace

std::optional<gfx::Picture> DecodePicture(std::string_view file, std::int64_t mostPixels, PageProcess& process) {
  const Underway underway;
  PageOrderWriter order;
  order.Add(kDecode);
  order.AddNumber(mostPixels);
  order.Add(file);
  PictureAnswerReader reader(mostPixels);
  // An answer without a byte is how AnswerDecode says that the file is no picture.
  bool isEmpty = true;
  const bool isWell = process.Run(order.Pieces(), [&](std::string_view bytes) {
    isEmpty = isEmpty && bytes.empty();
    return reader.Take(bytes);
  });
  if (!isWell || isEmpty) return std::nullopt;
  return reader.Finish();
}

// For an answer that is already held whole; the checks are those of one that comes in pieces.
std::optional<gfx::Picture> ReadPictureAnswer(std::string_view answer, std::int64_t mostPixels) {
  PictureAnswerReader reader(mostPixels);
  if (!reader.Take(answer)) return std::nullopt;
  return reader.Finish();
}

// Only the count at this moment: a work may begin or end before the caller looks at it.
int PageWorksUnderway() { return worksUnderway.load(); }

}  // namespace ui
