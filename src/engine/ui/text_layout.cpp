#include "engine/ui/text_layout.h"

#include "engine/base/collections.h"
#include "engine/scene/world.h"
#include "engine/ui/font.h"

namespace ui {
namespace {

// The em square of the font reaches this far above the baseline; the rest of a line's height is shared evenly.
constexpr float kEmTop = 0.88F;
constexpr float kLeading = kLineHeight - 1;
constexpr float kAscent = kEmTop + kLeading / 2;
// Keeps a text that was measured to fit from wrapping by a rounding error.
constexpr float kSlack = 0.01F;
constexpr float kUnbounded = 1e6F;

constexpr std::u32string_view kNeverFirst =
    U",.!?:;)]}%，。、．！？：；）］｝」』】》〉〕”’…‥・ー～〜％ぁぃぅぇぉっゃゅょァィゥェォッャュョ々";
constexpr std::u32string_view kNeverLast = U"([{（［｛「『【《〈〔“‘";

bool IsBlank(char32_t code) { return code == ' ' || code == '\t' || code == '\r' || code == '\n'; }

// The narrow blanks between words, which the rings of an outline would close; an ideographic blank is wide enough.
bool IsSpace(char32_t code) { return code == ' ' || code == U'\u00A0'; }

bool IsWide(char32_t code) {
  constexpr char32_t kFirstRadical = 0x2E80;
  return code >= kFirstRadical;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  if (IsBlank(after)) return false;
  if (IsBlank(before)) return true;
  if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
  if (kNeverLast.find(before) != std::u32string_view::npos) return false;
  return IsWide(before) || IsWide(after) || before == '-';
}

struct Line {
  int begin = 0;
  int end = 0;
  float width = 0;
  // Of its largest letter.
  float size = 0;
  // From the top of the text.
  float baseline = 0;

  float Bottom() const { return baseline + size * (kLineHeight - kAscent); }
};

// One attempt at setting the letters at one size.
class Typesetter {
 public:
  Typesetter(const std::vector<Letter>& letters, const TextStyle& style, float size, Vec2 room)
      : style_(style), size_(size), room_(room) {
    letters_.reserve(letters.size());
    for (Letter letter : letters) {
      letter.size = letter.size ? *letter.size * size / style.size : size;
      letter.bold |= style.bold;
      letter.italic |= style.italic;
      letters_.push_back({.letter = letter, .advance = AdvanceOf(letter)});
    }
    for (int begin = 0; begin < Count(letters_); begin = lines_.back().end)
      AddLine(begin, KeepingCompanyOnTheLast(begin, EndOfLine(begin)));
    if (letters_.empty() || letters_.back().letter.code == '\n') AddLine(Count(letters_), Count(letters_));
  }

  bool Fits() const { return Width() <= room_.x + kSlack && FitsHeight(lines_.back()); }

  TextLayout Finish(const Rect& box) && {
    if (style_.overflow != Overflow::kShow) Truncate();
    const Vec2 size(Width(), lines_.back().Bottom());
    const Vec2 share = LeadingShare(style_.align);
    const float top = box.Max().y - (box.height - size.y) * share.y;
    for (int number = 0; const Line& line : lines_) {
      Vec2 pen(box.x + (box.width - line.width) * share.x, top - line.baseline);
      for (int i = line.begin; i < line.end; ++i) {
        letters_[i].pen = pen;
        letters_[i].line = number;
        pen.x += letters_[i].advance;
      }
      ++number;
    }
    return {std::move(letters_), size, size_, Count(lines_)};
  }

 private:
  float AdvanceOf(const Letter& letter) const {
    const float ems = World::System<Font>().Advance(letter.code, letter.bold);
    if (!(ems > 0)) return 0;
    const float rings = IsSpace(letter.code) ? 2 * style_.outline : 0;
    return ems * *letter.size + style_.letterSpacing + rings;
  }

  int EndOfLine(int begin) const {
    float width = 0;
    int lastBreak = begin;
    for (int i = begin; i < Count(letters_); ++i) {
      const char32_t code = letters_[i].letter.code;
      if (code == '\n') return i + 1;
      if (i > begin && MayBreakBetween(letters_[i - 1].letter.code, code)) lastBreak = i;
      width += letters_[i].advance;
      if (style_.wrap && i > begin && !IsBlank(code) && width > room_.x + kSlack)
        return lastBreak > begin ? lastBreak : i;
    }
    return Count(letters_);
  }

  // A paragraph does not end on a line of one character and its punctuation: where the last break point of the line
  // before lets the two fit, the line before ends there and lends its last piece.
  int KeepingCompanyOnTheLast(int begin, int end) const {
    const auto endsParagraph = [this](int at) { return at == Count(letters_) || letters_[at - 1].letter.code == '\n'; };
    if (!style_.wrap || endsParagraph(end)) return end;
    const int next = EndOfLine(end);
    if (!endsParagraph(next) || CharactersIn(end, next) > 1) return end;
    for (int i = end - 1; i > begin; --i) {
      if (MayBreakBetween(letters_[i - 1].letter.code, letters_[i].letter.code))
        return InkWidth(i, next) <= room_.x + kSlack ? i : end;
    }
    return end;
  }

  // What a reader counts as characters: no blanks, nothing without width, no punctuation that hangs on a character.
  int CharactersIn(int begin, int end) const {
    int count = 0;
    for (int i = begin; i < end; ++i) {
      const char32_t code = letters_[i].letter.code;
      count += !IsBlank(code) && letters_[i].advance > 0 && kNeverFirst.find(code) == std::u32string_view::npos;
    }
    return count;
  }

  // Up to the last letter that is no blank, as the wrapping measures it.
  float InkWidth(int begin, int end) const {
    float width = 0;
    float pen = 0;
    for (int i = begin; i < end; ++i) {
      pen += letters_[i].advance;
      if (!IsBlank(letters_[i].letter.code)) width = pen;
    }
    return width;
  }

  void AddLine(int begin, int end) {
    Line line{.begin = begin, .end = end, .size = begin == end ? size_ : 0};
    // The blanks at which a line was wrapped hang outside it.
    const bool wrapped = end < Count(letters_) && letters_[end - 1].letter.code != '\n';
    float pen = 0;
    for (int i = begin; i < end; ++i) {
      pen += letters_[i].advance;
      if (!wrapped || !IsBlank(letters_[i].letter.code)) line.width = pen;
      line.size = std::max(line.size, *letters_[i].letter.size);
    }
    line.baseline = line.size * kAscent;
    if (!lines_.empty()) {
      const Line& above = lines_.back();
      line.baseline = above.baseline + (above.Bottom() - above.baseline + line.baseline) * style_.lineSpacing;
    }
    lines_.push_back(line);
  }

  float Width() const { return std::ranges::max(lines_, {}, &Line::width).width; }
  // The blank above the first line and below the last may stick out.
  bool FitsHeight(const Line& line) const { return line.Bottom() - line.size * kLeading <= room_.y + kSlack; }

  void Truncate() {
    const std::size_t whole = letters_.size();
    while (lines_.size() > 1 && !FitsHeight(lines_.back())) lines_.pop_back();
    Line& last = lines_.back();
    letters_.resize(last.end);
    if (style_.overflow != Overflow::kEllipsis || last.begin == last.end) return;
    if (letters_.size() == whole && last.width <= room_.x + kSlack) return;

    PlacedLetter dots = letters_.back();
    dots.letter.code = U'…';
    dots.advance = AdvanceOf(dots.letter);
    last.width = dots.advance;
    int kept = last.begin;
    while (kept < last.end && last.width + letters_[kept].advance <= room_.x + kSlack)
      last.width += letters_[kept++].advance;
    letters_.resize(kept);
    letters_.push_back(dots);
    last.end = kept + 1;
  }

  const TextStyle& style_;
  float size_;
  Vec2 room_;
  std::vector<PlacedLetter> letters_;
  std::vector<Line> lines_;
};

float BestSize(const std::vector<Letter>& letters, const TextStyle& style, Vec2 room) {
  float size = style.maxSize > 0 ? style.maxSize : style.size;
  const float least = std::max(style.minSize, 1.0F);
  while (size > least && !Typesetter(letters, style, size, room).Fits()) size = std::max(size - 1, least);
  return size;
}

}  // namespace

Rect PlacedLetter::Box() const {
  return {pen.x, pen.y - *letter.size * (kLineHeight - kAscent), advance, *letter.size * kLineHeight};
}

bool MayBreakLineBetween(char32_t before, char32_t after) { return MayBreakBetween(before, after); }

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box) {
  if (!(style.size > 0)) return {};
  const std::vector<Letter> letters = ReadLetters(text, style.markup);
  const float size = style.bestFit ? BestSize(letters, style, box.Size()) : style.size;
  return Typesetter(letters, style, size, box.Size()).Finish(box);
}

Vec2 MeasureText(std::string_view text, TextStyle style, std::optional<float> width) {
  style.bestFit = false;
  style.overflow = Overflow::kShow;
  return LayOutText(text, style, {0, 0, width.value_or(kUnbounded), kUnbounded}).size;
}

}  // namespace ui
