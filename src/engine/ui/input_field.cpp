/*
 * Edits a text from typed characters, an input method, keys and pointer presses. While editing,
 * Update takes the frame's input, and changes go through ReplaceSelection and SetText, which
 * filter the text, keep the caret within it and report a difference. Show then gives the label the
 * part of the text that fits and hands the marker its rectangles. The text is UTF-8, the caret and
 * the anchor count code points, and the limit counts UTF-16 units, so each crossing between them
 * converts. Positions within the label start at firstShown_, which ScrollTo keeps near the caret.
 */
#include "engine/ui/input_field.h"

#include "engine/base/collections.h"
#include "engine/base/frame_time.h"
#include "engine/base/utf16.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/service.h"
#include "engine/ui/event_system.h"
#include "engine/ui/hit_test.h"

namespace ui {

REGISTER_COMPONENT(InputField);

using platform::Key;

// Draws the caret, the selection and the line under what the input method is composing.
class InputField::Marker : public Graphic {
 public:
  struct Patch {
    bool operator==(const Patch&) const = default;
    Rect rect;
    Color color;
  };

  void Show(const std::vector<Patch>& patches) { Change(patches_, patches); }

 private:
  void BuildMesh(Mesh& mesh) override {
    for (const Patch& patch : patches_) mesh.AddQuad(patch.rect, {}, patch.color);
  }

  std::vector<Patch> patches_;
};

namespace {

constexpr float kStrokeWidth = 2;
// A whole period: the caret shows for the first half second and is gone for the second.
constexpr double kBlinkSeconds = 1;
constexpr Color kSelectionColor{0.3F, 0.6F, 1, 0.35F};

int LengthOf(std::string_view text) { return Count(ToCodePoints(text)); }

}  // namespace

int InputField::UnitsBefore(int position) const {
  // A code point beyond U+FFFF takes two units, so after one such letter and an "a" the result is
  // 3.
  return Utf16Length(FromCodePoints(ToCodePoints(text_).substr(0, position)));
}

std::u32string InputField::Admit(std::string_view text, int units) const {
  std::u32string codes = ToCodePoints(text);
  std::erase_if(codes, [this](char32_t code) {
    const bool digit = code >= '0' && code <= '9';
    if (content == Content::kDigits) return !digit;
    if (content == Content::kAlphanumeric)
      return !digit && !(code >= 'a' && code <= 'z') && !(code >= 'A' && code <= 'Z');
    // Plain text and passwords lose control characters, tabs included; a line break survives only
    // in a multiline field.
    return code == '\x7F' || (code < ' ' && !(multiline && code == '\n'));
  });
  // `units` is the room left. It is negative when the text already exceeds the limit, and then
  // nothing is admitted. Without a limit it is ignored.
  return limit > 0 ? ToCodePoints(Utf16Prefix(FromCodePoints(codes), std::max(units, 0))) : codes;
}

void InputField::SetText(std::string_view text) {
  const std::string before = text_;
  SetTextSilently(text);
  // Handlers get a copy, so one that sets the text again does not alter the string being passed
  // around.
  if (text_ != before) onChange(std::string(text_));
}

void InputField::SetTextSilently(std::string_view text) {
  // Admit makes its own copy before text_ is assigned, so `text` may be a view of text_ itself.
  text_ = FromCodePoints(Admit(text, limit));
  caret_ = std::min(caret_, LengthOf(text_));
  anchor_ = std::min(anchor_, LengthOf(text_));
  Show();
}

void InputField::ReplaceSelection(std::string_view text) {
  std::u32string codes = ToCodePoints(text_);
  const int from = std::min(caret_, anchor_);
  codes.erase(from, std::abs(caret_ - anchor_));
  // The room is counted after the selection is gone. With a limit of 5, replacing two letters of
  // "abcde" by "xyz" leaves room for 2 and inserts "xy".
  const std::u32string added = Admit(text, limit - Utf16Length(FromCodePoints(codes)));
  codes.insert(from, added);
  // Set before SetText, which clamps the caret against the new text, draws it and calls the
  // handlers.
  caret_ = anchor_ = from + Count(added);
  caretMovedAt_ = FrameTime::Unscaled();
  SetText(FromCodePoints(codes));
}

void InputField::MoveCaret(int position, bool select) {
  caret_ = std::clamp(position, 0, LengthOf(text_));
  if (!select) anchor_ = caret_;
  // Restarts the blinking, so that the caret is visible right after it moves.
  caretMovedAt_ = FrameTime::Unscaled();
}

void InputField::BeginEditing() {
  if (editing_ || !IsInteractable()) return;
  editing_ = true;
  MoveCaret(LengthOf(text_), false);
  platform::Input::Current().BeginTextEntry(ScreenRect(GetNode()));
  Show();
}

void InputField::EndEditing() {
  // Clearing the flag first makes a second call do nothing, even one from a handler below or from
  // OnDisable.
  if (!std::exchange(editing_, false)) return;
  platform::Input::Current().EndTextEntry();
  // Unfinished composition becomes part of the text. It is emptied before the call, as the Show
  // within would otherwise draw it a second time.
  if (!composition_.empty()) ReplaceSelection(std::exchange(composition_, {}));
  Show();
  onEndEdit(std::string(text_));
}

void InputField::OnEnable() { Show(); }

void InputField::OnDisable() {
  Control::OnDisable();
  EndEditing();
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  // The press that precedes the first click finds editing_ false; BeginEditing then puts the caret
  // at the end. Later presses place it, and their click changes nothing.
  if (editing_ && label) MoveCaret(PositionAt(event.PositionIn(label->GetNode())), false);
}

void InputField::OnPointerClick(const PointerEvent& /*event*/) { BeginEditing(); }

void InputField::OnDrag(const PointerEvent& event) {
  // The anchor stays where the press put it, so the drag selects from there.
  if (editing_ && label) MoveCaret(PositionAt(event.PositionIn(label->GetNode())), true);
}

void InputField::Update() {
  if (std::exchange(resized_, false)) Show();
  if (!editing_) return;
  const platform::Input& input = platform::Input::Current();
  // Read before the next line overwrites it. When a composition vanishes and nothing was typed,
  // the key that dismissed it is not read below; a Backspace would otherwise delete a letter of
  // the text as well.
  const bool wasComposing = !composition_.empty();
  composition_ = input.Composition();
  if (!input.TypedText().empty()) ReplaceSelection(input.TypedText());
  // While the input method composes, the keys are its own.
  if (composition_.empty() && !(wasComposing && input.TypedText().empty())) ReadKeys();
  // Compares the node that handles the press, rather than the one hit, with this one.
  const bool pressedElsewhere = std::ranges::any_of(input.Touches(), [this](const platform::Touch& touch) {
    return touch.phase == platform::TouchPhase::Began &&
           FindHandler<PointerDownHandler>(TopHitAt(touch.position)) != GetNode();
  });
  if (pressedElsewhere || !IsInteractable()) EndEditing();
  Show();
}

void InputField::ReadKeys() {
  const platform::Input& input = platform::Input::Current();
  const auto pressed = [&](Key key) { return input.WasPressed(key); };
  const bool shift = input.IsHeld(Key::Shift);
  // The braces matter: this form of minmax returns copies, while the one with two arguments
  // returns references that would follow caret_ as it moves below.
  const auto [from, to] = std::minmax({caret_, anchor_});
  const bool collapses = from != to && !shift;

  // With a selection from 2 to 5 and no Shift, Left goes to 2 and Right to 5 instead of one step
  // from the caret.
  if (pressed(Key::Left)) MoveCaret(collapses ? from : caret_ - 1, shift);
  if (pressed(Key::Right)) MoveCaret(collapses ? to : caret_ + 1, shift);
  if (pressed(Key::Home)) MoveCaret(0, shift);
  if (pressed(Key::End)) MoveCaret(LengthOf(text_), shift);
  if (label && pressed(Key::Up) != pressed(Key::Down)) {
    const Rect caret = CaretRect(caret_ - firstShown_);
    // Aims one caret height above or below the centre and takes the nearest position there. With
    // no line in that direction the nearest is on the present line.
    MoveCaret(PositionAt(caret.Center() + Vec2(0, pressed(Key::Up) ? caret.height : -caret.height)), shift);
  }
  if (pressed(Key::SelectAll)) {
    anchor_ = 0;
    MoveCaret(LengthOf(text_), true);
  }
  if ((pressed(Key::Copy) || pressed(Key::Cut)) && from != to && content != Content::kPassword) {
    platform::Service<platform::Desktop>().SetClipboard(FromCodePoints(ToCodePoints(text_).substr(from, to - from)));
    if (pressed(Key::Cut)) ReplaceSelection("");
  }
  if (pressed(Key::Paste)) ReplaceSelection(platform::Service<platform::Desktop>().Clipboard());
  if (pressed(Key::Backspace) || pressed(Key::Delete)) {
    // Without a selection, the neighbouring letter is selected first. MoveCaret clamps, so at
    // either end of the text nothing is selected and nothing deleted.
    if (caret_ == anchor_) MoveCaret(caret_ + (pressed(Key::Delete) ? 1 : -1), true);
    ReplaceSelection("");
  }
  if (pressed(Key::Enter) && multiline) {
    ReplaceSelection("\n");
  } else if (pressed(Key::Enter) || pressed(Key::Back)) {
    EndEditing();
  }
}

Rect InputField::CaretRect(int shownPosition) {
  // A letter after the text stands for the place behind the last one, on an empty last line too.
  const std::vector<PlacedLetter>& letters = label->Layout().letters;
  const bool atEnd = shownPosition >= Count(letters);
  // The added letter has no width of its own and makes sure that there is a last letter, even for
  // an empty text.
  Rect box = atEnd
                 ? LayOutText(label->Text() + "\u200B", label->Style(), label->GetRect().Bounds()).letters.back().Box()
                 : letters[std::max(shownPosition, 0)].Box();
  box.width = 0;
  return box;
}

int InputField::PositionAt(Vec2 point) {
  // The right line counts for more than any distance along a line.
  const auto distance = [&](int position) {
    const Rect caret = CaretRect(position);
    // Pairs compare by their first member first. Rounding makes small differences in height on one
    // line equal, so that the horizontal distance decides; on a tie the earlier position stays.
    return std::pair(std::round(std::abs(caret.Center().y - point.y)), std::abs(caret.x - point.x));
  };
  int nearest = 0;
  for (int position = 1; position <= Count(label->Layout().letters); ++position) {
    if (distance(position) < distance(nearest)) nearest = position;
  }
  return firstShown_ + nearest;
}

std::u32string_view InputField::ScrollTo(std::u32string_view text, int caret) {
  const Vec2 room = label->GetRect().Size();
  const auto fits = [&](int from, int to) {
    const Vec2 size = MeasureText(FromCodePoints(text.substr(from, to - from)), label->Style(), room.x);
    // A multiline field is granted at least one line, however low its box is.
    return multiline ? size.y <= std::max(room.y, label->FontSize() * kLineHeight) : size.x <= room.x;
  };
  // The start moves back to a caret before it, then forward until the caret fits, then back again
  // while the whole rest of the text fits. With room for 10 equal letters, a caret at 18 of 25
  // moves the start from 0 to 8; if the text then shrinks to 12, the start returns to 2.
  firstShown_ = std::min(firstShown_, caret);
  while (firstShown_ < caret && !fits(firstShown_, caret)) ++firstShown_;
  while (firstShown_ > 0 && fits(firstShown_ - 1, Count(text))) --firstShown_;
  int end = caret;
  while (end < Count(text) && fits(firstShown_, end + 1)) ++end;
  return text.substr(firstShown_, end - firstShown_);
}

void InputField::Show() {
  if (placeholder) placeholder->SetActive(text_.empty() && composition_.empty());
  if (!label) return;
  std::u32string codes = ToCodePoints(text_);
  // OnFieldsChanged comes here without clamping the caret, which may therefore lie beyond a
  // shorter text.
  codes.insert(std::min(caret_, Count(codes)), ToCodePoints(composition_));
  // One star for each code point keeps positions valid, and comes after the insertion so that it
  // hides the composition too.
  if (content == Content::kPassword) std::ranges::fill(codes, U'*');
  // The end of the composition, or the start of the text when nobody is editing.
  const int caret = editing_ ? caret_ + LengthOf(composition_) : 0;
  label->SetMarkup(false);
  // Has to precede ScrollTo, which measures with the label's style.
  label->SetWrap(multiline);
  label->SetText(FromCodePoints(ScrollTo(codes, caret)));

  std::vector<Marker::Patch> patches;
  if (editing_) {
    for (int position = firstShown_; const PlacedLetter& letter : label->Layout().letters) {
      const Rect box = letter.Box();
      // With the caret at 3 and two letters being composed, positions 3 and 4 are underlined. The
      // selection is left out meanwhile, because the inserted letters shift the positions after
      // them.
      if (position >= caret_ && position < caret) {
        patches.push_back({{box.x, box.y, box.width, kStrokeWidth}, label->GetColor()});
      } else if (caret == caret_ && position >= std::min(caret_, anchor_) && position < std::max(caret_, anchor_)) {
        patches.push_back({box, kSelectionColor});
      }
      ++position;
    }
    if (std::fmod(FrameTime::Unscaled() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2) {
      // The negative inset widens the empty caret box to the stroke's width.
      patches.push_back(
          {Inset(CaretRect(caret - firstShown_), {0, kStrokeWidth, -kStrokeWidth, kStrokeWidth}), label->GetColor()});
    }
    // Sits on the label's node, because the patches are in its space, and is first added when
    // editing starts.
    if (!marker_) marker_ = label->GetNode().Add<Marker>();
  }
  // Outside editing the list is empty, which clears the marks.
  if (marker_) marker_->Show(patches);
}

}  // namespace ui
