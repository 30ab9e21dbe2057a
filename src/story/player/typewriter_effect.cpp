/*
 * Reveals a story line in timed steps and rebuilds the label's markup after each frame. The reveal
 * keeps a cursor into the parsed line: elapsed time buys steps, a step passes over markup until it
 * has put out one character or line break, and rendering joins the lines so far and closes the
 * tags still open. The component sets size, spacing and height on the first frame after a new
 * text, then hands its frame time to the reveal. A tap takes the same path with a very long frame.
 */
#include "story/player/typewriter_effect.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/time/time_manager.h"
#include "engine/base/utf16.h"
#include "engine/ui/label.h"
#include "engine/ui/view.h"

REGISTER_COMPONENT(TypewriterEffect);

namespace {

constexpr std::size_t kNone = std::u16string::npos;
// Markup and ruby are read only while this much text is left.
constexpr std::size_t kMarkupReach = 3;
// A tap completes the text by letting this much time pass at once.
constexpr float kWholeText = 99999;
// The label's lines sit by the sizes of their letters, so a half-size ruby line needs this much to clear its base.
constexpr float kSpacingWithRuby = 0.9F;
constexpr float kSpacingPlain = 0.85F;
// The block moves up by this much, and by the step for each size, to make room for its ruby line.
constexpr float kRubyRise = 12;
constexpr float kRubyRisePerSize = 4;

bool IsSixDigitColour(std::u16string_view value) {
  return value.size() == 7 && value[0] == u'#' && std::all_of(value.begin() + 1, value.end(), [](char16_t unit) {
           return (unit >= u'0' && unit <= u'9') || (unit >= u'a' && unit <= u'f') || (unit >= u'A' && unit <= u'F');
         });
}

// Gives each six-digit colour the label's alpha, so that coloured spans fade with it.
std::u16string WithAlpha(const std::u16string& line, std::u16string_view alpha) {
  constexpr std::u16string_view kColour = u"<color=";
  std::u16string out;
  std::size_t from = 0;
  for (std::size_t tag = line.find(kColour); tag != kNone; tag = line.find(kColour, from)) {
    const std::size_t valueStart = tag + kColour.size();
    const std::size_t end = line.find(u'>', valueStart);
    if (end == kNone) break;
    // The copy stops before the ">", so the alpha digits land inside the tag: with alpha 7F,
    // #FF0000 becomes #FF00007F. Named and eight-digit colours pass unchanged.
    out.append(line, from, end - from);
    if (IsSixDigitColour(std::u16string_view(line).substr(valueStart, end - valueStart))) out += alpha;
    from = end;
  }
  out.append(line, from);
  return out;
}

// The text's node: the mark that shows once a line is out, which a layout may leave out.
struct TypewriterView : View<TypewriterView> {
  // The story's two labels that type their lines.
  static constexpr ViewPlace kPlaces[] = {{"SceneScenario/GUI/Prefab/GUI_Scenario", "Narration/Txt_Narration"},
                                          {"SceneScenario/GUI/Prefab/GUI_Scenario", "SerifWindow/Txt_Serif"}};
  using View::View;
  Ref<Node> nextMark = BindOptional("Img_Next");
};

}  // namespace

void TypewriterText::SetCurrentText(StoryText text, float secondsPerStep) {
  text_ = std::move(text);
  at_ = 0;
  dispText.clear();
  rubyText.clear();
  rich.clear();
  timer = 0;
  ruby = 0;
  speed = secondsPerStep;
  // Decided once for the whole text, so that in ruby mode each line gets a ruby line, even one
  // without a reading, and both lists keep the same indices.
  rubyMode_ = StoryTexts::HasRuby(text_);
}

// Gives a distance from the cursor, not an index. The not-found value is passed on as it is, since
// subtracting the cursor would make it look like a real distance.
std::size_t TypewriterText::Find(char16_t mark) const {
  const std::size_t found = text_.Find(mark, at_);
  return found == kNone ? kNone : found - at_;
}

void TypewriterText::Advance(float seconds) {
  if (dispText.empty()) {
    dispText.emplace_back();
    if (rubyMode_) rubyText.emplace_back();
  }
  // Unspent time carries over: at 0.05 seconds a step, a frame of 0.12 gives two steps and leaves
  // about 0.02. At speed 0 nothing is subtracted, so the loop runs until the text is complete.
  timer += seconds;
  while (timer >= speed && !IsCompleteDisplayText()) {
    Step();
    timer -= speed;
  }
}

void TypewriterText::Step() {
  if (dispText.empty()) {
    dispText.emplace_back();
    if (rubyMode_) rubyText.emplace_back();
  }
  while (!IsCompleteDisplayText()) {
    // The backslash and the unit after it are copied together, so the label never gets half an
    // escape. The pair does not use up the step.
    if (text_.IsMark(at_, u'\\') && at_ + 1 < text_.size()) {
      dispText.back().append(text_.units, at_, 2);
      if (rubyMode_) rubyText.back() += StoryTexts::kRubyFiller;
      at_ += 2;
      continue;
    }
    // StepMarkup reads up to two units past the cursor without a check of its own, which this
    // length test makes valid.
    if (text_.size() - at_ >= kMarkupReach && StepMarkup()) continue;
    const char16_t unit = text_.units[at_];
    if (unit == u'\r' && !text_.plain[at_]) {
      ++at_;
      continue;
    }
    if (unit == u'\n' && !text_.plain[at_]) {
      ++at_;
      dispText.emplace_back();
      if (rubyMode_) rubyText.emplace_back();
      // A base count or a skip left from the old line must not reach into the new ruby line.
      ruby = 0;
      return;
    }
    StepCharacter();
    return;
  }
}

// Consumes one tag, ruby opening or reading at the cursor. On false nothing has changed, and the
// caller shows the unit as an ordinary character.
bool TypewriterText::StepMarkup() {
  const std::size_t end = Find(u'>');
  std::u16string& line = dispText.back();
  if (text_.IsMark(at_, u'<') && text_.IsMark(at_ + 1, u'/') && end != kNone && rich.contains(text_.units[at_ + 2])) {
    rich.erase(text_.units[at_ + 2]);
    line.append(text_.units, at_, end + 1);
    // The base count was measured in units up to the colon, tags included, so each tag passed is
    // taken off. In "[<b>漢</b>:かん]" it starts at 8, then drops by 3 and by 4 to leave 1.
    if (ruby > 0) ruby -= static_cast<int>(end + 1);
    at_ += end + 1;
    return true;
  }
  if (text_.IsMark(at_, u'<') && end != kNone && end >= 1 && !text_.plain[at_ + 1] &&
      !rich.contains(text_.units[at_ + 1])) {
    const char16_t key = text_.units[at_ + 1];
    const std::size_t match = text_.Find(std::u16string{u'<', u'/', key}, at_ + end + 1);
    const std::size_t matchEnd = match == kNone ? kNone : text_.Find(u'>', match);
    if (matchEnd != kNone) {
      // A tag is taken as markup only when its closing tag lies ahead. That closing text is kept,
      // so that a render halfway through the span can end it.
      rich[key] = {.order = static_cast<int>(rich.size()), .closing = text_.units.substr(match, matchEnd - match + 1)};
      line.append(text_.units, at_, end + 1);
      if (ruby > 0) ruby -= static_cast<int>(end + 1);
      at_ += end + 1;
      return true;
    }
  }
  const std::size_t colon = Find(u':');
  const std::size_t close = Find(u']');
  if (rubyMode_ && text_.IsMark(at_, u'[') && colon != kNone && colon >= 2 && close != kNone && close >= colon + 2) {
    // For "[漢字:かんじ]" the colon is 3 units on, which gives 2 base units. Only the bracket is
    // consumed here; the base then appears step by step.
    ruby = static_cast<int>(colon) - 1;
    ++at_;
    return true;
  }
  if (text_.IsMark(at_, u':') && ruby > 0 && close != kNone && close >= 2) {
    // The reading goes to the ruby line alone and takes no step. With ":かんじ]" the bracket is 4
    // units on, so 3 units are read and the cursor moves by 5.
    ruby = StoryTexts::PlaceReading(rubyText.back(), ruby, std::u16string_view(text_.units).substr(at_ + 1, close - 1));
    at_ += close + 1;
    return true;
  }
  return false;
}

void TypewriterText::StepCharacter() {
  // A pair of surrogates is one character, and is never shown cut.
  const bool pair = text_.units[at_] >= 0xD800 && text_.units[at_] < 0xDC00 && at_ + 1 < text_.size();
  const std::size_t count = pair ? 2 : 1;
  for (std::size_t i = at_; i < at_ + count; ++i) {
    dispText.back() += text_.units[i];
    // The player's name is only characters, for the label as for the reveal.
    if (text_.plain[i] && text_.units[i] == u'<') dispText.back() += u'\u2060';
    if (!rubyMode_) continue;
    // Ruby is half size, so each base unit spans two cells. Above 0 no cell is added, because
    // PlaceReading fills them later; at -1 the first cell is skipped and the second gets a filler.
    for (int cell = 0; cell < 2; ++cell) {
      if (ruby < 0) {
        ++ruby;
      } else if (ruby == 0) {
        rubyText.back() += StoryTexts::kRubyFiller;
      }
    }
  }
  at_ += count;
}

std::string TypewriterText::Render(int fontSize, float alpha) const {
  const std::u16string alphaDigits = ToUtf16(fmt::format("{:02X}", std::clamp(static_cast<int>(alpha * 255), 0, 255)));
  std::u16string text;
  for (std::size_t i = 0; i < dispText.size(); ++i) {
    if (i > 0) text += u'\n';
    if (i < rubyText.size()) {
      text += ToUtf16(fmt::format("<size={}><color=#00000000>", fontSize / 2));
      text += StoryTexts::RubyCells(rubyText[i]);
      text += u"</color></size>\n";
    }
    text += WithAlpha(dispText[i], alphaDigits);
  }
  std::vector<const OpenTag*> open;
  for (const auto& [key, tag] : rich) open.push_back(&tag);
  // The highest order closes first: with b opened before i, the orders are 0 and 1, and i is
  // closed before b.
  std::sort(open.begin(), open.end(), [](const OpenTag* a, const OpenTag* b) { return a->order > b->order; });
  for (const OpenTag* tag : open) text += tag->closing;
  return FromUtf16(text);
}

void TypewriterEffect::OnCreate() {
  mTestText = GetNode().Get<ui::Label>();
  if (!mTestText) return;
  mTestText->SetText("");
  mTestText->SetMarkup(true);
  // Size and height are remembered from the template, so each new text is laid out from them and
  // changes do not add up.
  fntSiz = static_cast<int>(mTestText->FontSize());
  posY = GetNode().HasRect() ? GetNode().GetRect().AnchoredPosition().y : GetNode().LocalPosition().y;
}

void TypewriterEffect::SetCurrentText(StoryText text, int size, int spd) {
  float secondsPerStep = intervalForCharacterDisplay;
  if (spd == static_cast<int>(SpeedMode::FAST)) secondsPerStep = intervalForCharacterDisplay / 2;
  if (spd == static_cast<int>(SpeedMode::INSTANT)) secondsPerStep = 0;
  fsiz = size;
  // Layout waits for the next Frame, which sees this flag and applies the new size and ruby
  // spacing once.
  started_ = false;
  reveal_.SetCurrentText(std::move(text), secondsPerStep);
  if (mTestText) mTestText->SetText("");
  // Once a line: the template may have built the mark after this component.
  if (!nextMark_) nextMark_ = TypewriterView(GetNode()).nextMark;
  if (nextMark_) nextMark_->SetActive(false);
}

bool TypewriterEffect::ClickScreen() {
  if (IsCompleteDisplayText()) return true;
  Frame(kWholeText);
  return false;
}

void TypewriterEffect::Update() { Frame(TimeManager::DeltaTime()); }

void TypewriterEffect::Frame(float seconds) {
  if (!mTestText) return;
  if (!started_) {
    started_ = true;
    const bool ruby = reveal_.HasRuby();
    mTestText->SetLineSpacing(ruby ? kSpacingWithRuby : kSpacingPlain);
    // A quarter of the size more for each step, in whole points.
    const int size = fntSiz * (100 + 25 * fsiz) / 100;
    // From a template size of 24, step 1 gives 30; from 22 it gives 27, as the division drops the
    // half.
    mTestText->SetFontSize(static_cast<float>(size));
    const float y = posY + (ruby ? kRubyRise + kRubyRisePerSize * static_cast<float>(fsiz) : 0);
    if (GetNode().HasRect()) {
      Vec2 place = GetNode().GetRect().AnchoredPosition();
      place.y = y;
      GetNode().GetRect().SetAnchoredPosition(place);
    }
  }
  reveal_.Advance(seconds);
  // Rendered every frame, so that coloured spans follow the label's current alpha even when no
  // step was due.
  mTestText->SetText(reveal_.Render(static_cast<int>(mTestText->FontSize()), mTestText->GetColor().a));
  if (nextMark_) nextMark_->SetActive(reveal_.IsCompleteDisplayText());
}
