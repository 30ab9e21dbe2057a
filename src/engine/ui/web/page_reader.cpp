#include "engine/ui/web/page_reader.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdlib>
#include <vector>

#include <gumbo.h>

#include "engine/base/text.h"
#include "engine/base/utf16.h"
#include "engine/ui/web/page_sheet.h"
#include "engine/ui/web/page_text.h"

namespace ui {
namespace {

using Clock = std::chrono::steady_clock;

// The parser asks for memory often; the clock is read at every so many of its asks.
constexpr int kAsksPerLook = 256;

// Elements that hold nothing, so that they have no end tag. Plain arrays, since a reading that is no longer wanted may
// end while the program does.
constexpr std::array<std::string_view, 19> kVoidTags = {
    "area", "base",  "basefont", "bgsound", "br",   "col",   "embed",  "frame", "hr", "image",
    "img",  "input", "keygen",   "link",    "meta", "param", "source", "track", "wbr"};
// Their text is read as it stands, so it is written as it stands.
constexpr std::array<std::string_view, 6> kRawTextTags = {"script", "style", "xmp", "iframe", "noembed", "noframes"};

template <std::size_t N>
bool IsOneOf(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

// Each block that the parser holds, in a list, so that a parse stopped part way frees them all.
struct alignas(std::max_align_t) Block {
  Block* previous = nullptr;
  Block* next = nullptr;
  std::size_t size = 0;
};

// The parser's memory, within the bounds of time and size. Past one of them it jumps back to where the parse began.
struct Arena {
  Arena(std::size_t most, Clock::time_point end) : most(most), end(end) {}
  Arena(const Arena&) = delete;
  ~Arena() {
    while (first) {
      Block* next = first->next;
      std::free(first);
      first = next;
    }
  }

  Block* first = nullptr;
  std::size_t held = 0;
  std::size_t most = 0;
  Clock::time_point end;
  int asksUntilLook = kAsksPerLook;
  std::jmp_buf stop{};
};

// Nothing here has a destructor, so a jump out of it leaves nothing half done.
void* Allocate(void* userdata, std::size_t size) {
  Arena& arena = *static_cast<Arena*>(userdata);
  if (--arena.asksUntilLook <= 0) {
    arena.asksUntilLook = kAsksPerLook;
    if (Clock::now() > arena.end) std::longjmp(arena.stop, 1);
  }
  if (size > arena.most - std::min(arena.held, arena.most)) std::longjmp(arena.stop, 1);
  auto* block = static_cast<Block*>(std::malloc(sizeof(Block) + size));
  if (!block) std::longjmp(arena.stop, 1);
  *block = {.previous = nullptr, .next = arena.first, .size = size};
  if (arena.first) arena.first->previous = block;
  arena.first = block;
  arena.held += size;
  return block + 1;
}

void Deallocate(void* userdata, void* pointer) {
  if (!pointer) return;
  Arena& arena = *static_cast<Arena*>(userdata);
  Block* block = static_cast<Block*>(pointer) - 1;
  (block->previous ? block->previous->next : arena.first) = block->next;
  if (block->next) block->next->previous = block->previous;
  arena.held -= block->size;
  std::free(block);
}

// The whole tree, or nothing when the parse ran past a bound. The arena keeps it; the parser's own freeing of a tree
// recurses as deep as the tree, which the arena's does not.
const GumboOutput* Parse(Arena& arena, std::string_view html) {
  GumboOptions options = kGumboDefaultOptions;
  options.allocator = &Allocate;
  options.deallocator = &Deallocate;
  options.userdata = &arena;
  // The parser would keep a copy of its open elements with each fault of the markup, as many as there are.
  options.max_errors = 0;
  if (setjmp(arena.stop) != 0) return nullptr;
  return gumbo_parse_with_options(&options, html.data(), html.size());
}

std::string NameOf(const GumboElement& element) {
  if (element.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(element.tag);
  GumboStringPiece written = element.original_tag;
  gumbo_tag_from_original_text(&written);
  std::string name = ToLower(std::string_view(written.data, written.length));
  // A name that would read otherwise once written is an element of no kind.
  const bool isPlain = !name.empty() && name[0] >= 'a' && name[0] <= 'z' &&
                       name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") == std::string::npos;
  return isPlain ? name : "span";
}

bool IsPlainAttributeName(std::string_view name) {
  return !name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_:.") == std::string_view::npos;
}

// Elements whose runs of white space show as they are written; elsewhere a run shows as one space.
constexpr std::array<std::string_view, 4> kPreformattedTags = {"pre", "textarea", "listing", "plaintext"};

// Each run of white space as one space, as it shows outside preformatted text.
std::string OneSpaceARun(std::string_view text) {
  std::string single;
  single.reserve(text.size());
  for (const char letter : text) {
    const bool isSpace = letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r' || letter == '\f';
    if (!isSpace) {
      single += letter;
    } else if (single.empty() || single.back() != ' ') {
      single += ' ';
    }
  }
  return single;
}

// The browsers' bound of the columns that a table's cell spans: past it a table would lay out a grid larger than any
// screen shows.
constexpr long kMostColumnsSpanned = 1000;

// The rows of its section from the cell's own down, which it spans at most, as browsers read it.
long RowsLeft(const GumboNode& cell) {
  const GumboNode* row = cell.parent;
  const GumboNode* section = row ? row->parent : nullptr;
  if (!section || section->type != GUMBO_NODE_ELEMENT) return 1;
  const GumboVector& rows = section->v.element.children;
  long left = 0;
  for (unsigned i = row->index_within_parent; i < rows.length; ++i) {
    const auto& each = *static_cast<const GumboNode*>(rows.data[i]);
    left += each.type == GUMBO_NODE_ELEMENT && each.v.element.tag == GUMBO_TAG_TR ? 1 : 0;
  }
  return std::max(left, 1L);
}

// A cell's span as browsers read it: its leading digits, within their bounds; one where there are none, or none
// across. Down, none is every row left in its section, and no span reaches past them.
std::string SpanWithin(std::string_view value, bool isAcross, long rowsLeft) {
  value = Trim(value);
  std::size_t digits = 0;
  while (digits < value.size() && value[digits] >= '0' && value[digits] <= '9') ++digits;
  long span = 0;
  for (std::size_t i = 0; i < digits && span <= kMostColumnsSpanned + rowsLeft; ++i)
    span = span * 10 + (value[i] - '0');
  if (isAcross) return std::to_string(digits == 0 || span == 0 ? 1 : std::min(span, kMostColumnsSpanned));
  return std::to_string(digits == 0 ? 1 : span == 0 ? rowsLeft : std::min(span, rowsLeft));
}

// Writes the tree again from its document down, an element at a time, so that no depth of it reaches the stack.
class Writer {
 public:
  explicit Writer(const PageBounds& bounds) : bounds_(bounds) {}

  ReadPage Write(const GumboNode& document) {
    open_.push_back({.element = &document.v.document.children});
    while (!open_.empty() && !cut_) {
      Open& at = open_.back();
      if (at.next == at.element->length) {
        if (!at.name.empty()) out_.page.html += fmt::format("</{}>", at.name);
        if (IsOneOf(kPreformattedTags, at.name)) --preformatted_;
        open_.pop_back();
        continue;
      }
      const GumboNode& node = *static_cast<const GumboNode*>(at.element->data[at.next++]);
      WriteNode(node, at.isRawText, at.name == "style");
    }
    // A cut page reads as one that ended there, and says so at the end of its body.
    bool isSignWritten = !cut_;
    for (auto open = open_.rbegin(); open != open_.rend(); ++open) {
      if (open->name == "body" && !std::exchange(isSignWritten, true)) out_.page.html += CutSignMarkup();
      if (!open->name.empty()) out_.page.html += fmt::format("</{}>", open->name);
    }
    if (!isSignWritten) out_.page.html += CutSignMarkup();
    if (cut_) out_.page.outcome = ReadPage::Outcome::kCut;
    return std::move(out_.page);
  }

 private:
  struct Open {
    const GumboVector* element = nullptr;
    unsigned next = 0;
    std::string name;
    bool isRawText = false;
  };
  struct Out {
    ReadPage page;
    bool hasTitle = false;
  };

  void WriteNode(const GumboNode& node, bool isRawText, bool isSheet) {
    switch (node.type) {
      case GUMBO_NODE_TEXT:
      case GUMBO_NODE_WHITESPACE: {
        // Counted as the engine will make elements of it, each space one.
        const std::string text = isRawText || preformatted_ > 0 ? node.v.text.text : OneSpaceARun(node.v.text.text);
        const int pieces = isRawText ? 0 : PiecesOf(text);
        if (words_ + pieces > bounds_.words) {
          // The text shows up to the bound, and the page ends there.
          out_.page.html += EscapeHtml(FirstPieces(text, bounds_.words - words_));
          words_ = bounds_.words;
          cut_ = true;
          break;
        }
        words_ += pieces;
        if (isSheet) {
          out_.page.html += sheets_.Within(text);
        } else if (isRawText) {
          out_.page.html += text;
        } else {
          out_.page.html += EscapeHtml(text);
        }
        break;
      }
      case GUMBO_NODE_ELEMENT:
        WriteElement(node);
        break;
      // What a template holds is never shown, drawings and formulas are not drawn, and comments say nothing.
      default:
        break;
    }
  }

  void WriteElement(const GumboNode& node) {
    const GumboElement& element = node.v.element;
    if (element.tag_namespace != GUMBO_NAMESPACE_HTML) return;
    const std::string name = element.tag == GUMBO_TAG_PLAINTEXT ? "pre" : NameOf(element);
    // A title that is never closed holds the rest of the page, which is not a title.
    if (name == "title" && element.original_end_tag.length == 0) return;
    if (static_cast<int>(open_.size()) > bounds_.depth || ++elements_ > bounds_.elements) {
      cut_ = true;
      return;
    }
    std::string& html = out_.page.html;
    html += '<';
    html += name;
    for (unsigned i = 0; i < element.attributes.length; ++i) {
      const auto& attribute = *static_cast<const GumboAttribute*>(element.attributes.data[i]);
      if (attribute.attr_namespace != GUMBO_ATTR_NAMESPACE_NONE || !IsPlainAttributeName(attribute.name)) continue;
      html += fmt::format(" {}=\"", attribute.name);
      const std::string_view attributeName = attribute.name;
      const bool isSpan = (name == "td" || name == "th") && (attributeName == "colspan" || attributeName == "rowspan");
      html += isSpan ? SpanWithin(attribute.value, attributeName == "colspan", RowsLeft(node))
                     : EscapeHtml(attribute.value);
      html += '"';
    }
    html += '>';
    if (name == "title" && !std::exchange(out_.hasTitle, true)) out_.page.title = TitleText(element);
    if (IsOneOf(kVoidTags, name)) return;
    if (IsOneOf(kPreformattedTags, name)) ++preformatted_;
    open_.push_back({.element = &element.children, .name = name, .isRawText = IsOneOf(kRawTextTags, name)});
  }

  static std::string TitleText(const GumboElement& title) {
    std::string text;
    for (unsigned i = 0; i < title.children.length; ++i) {
      const auto& node = *static_cast<const GumboNode*>(title.children.data[i]);
      if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE) text += node.v.text.text;
    }
    return text;
  }

  const PageBounds& bounds_;
  std::vector<Open> open_;
  Out out_;
  // The page's style elements, read as the engine will read them, within bounds of their own.
  SheetReader sheets_;
  int elements_ = 0;
  int words_ = 0;
  // Preformatted elements open around what is written.
  int preformatted_ = 0;
  bool cut_ = false;
};

}  // namespace

ReadPage ReadPageWithin(std::string_view html, const PageBounds& bounds) {
  if (html.find('\0') != std::string_view::npos || ToValidUtf8(html) != html)
    return {.outcome = ReadPage::Outcome::kNotAPage};
  Arena arena(bounds.memory, Clock::now() + bounds.time);
  const GumboOutput* parsed = Parse(arena, html);
  if (!parsed) return {.outcome = ReadPage::Outcome::kTooHeavy};
  return Writer(bounds).Write(*parsed->document);
}

std::string CutSignMarkup() {
  return fmt::format(
      "<p style=\"display:block!important;visibility:visible!important;position:static!important;"
      "font-size:18px!important;color:#3b2f2a!important;text-align:center!important\">{}</p>",
      kCutSign);
}

std::string EscapeHtml(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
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

std::string OneLineTitle(std::string_view title) {
  std::string line;
  for (const char letter : title) {
    const bool isSpace = letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r' || letter == '\f';
    if (!isSpace) {
      line += letter;
    } else if (!line.empty() && line.back() != ' ') {
      line += ' ';
    }
  }
  if (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

}  // namespace ui
