/*
 * Watches an input field from frame to frame and, on the frame a touch begins, takes out the
 * second copy of text that was inserted twice since the frame before. Update keeps the last text
 * and anchor, and WithoutDoubledInput compares them with the present text.
 */
#include "ui/widgets/input_field_duplicate_ctrl.h"

#include "engine/base/collections.h"
#include "engine/base/utf16.h"
#include "engine/platform/input.h"
#include "engine/ui/input_field.h"

REGISTER_COMPONENT(InputFieldDuplicateCtrl);

std::string InputFieldDuplicateCtrl::WithoutDoubledInput(std::string_view before, int anchor, std::string_view after) {
  std::u16string text = ToUtf16(after);
  const int oldLength = Utf16Length(before);
  const int inserted = Count(text) - oldLength;
  // For an even insertion this makes `start` equal to `anchor` less `half`. With "ab" before,
  // anchor 2 and "aXXb" after, `inserted` is 2, `tail` 1 and `start` 1, so the two X match and
  // "aXb" is returned.
  const int tail = (Count(text) + oldLength - 2 * anchor) / 2;
  const int start = oldLength - tail;
  const int half = inserted / 2;
  // The number checks come first because they keep both substr calls within the text.
  if (tail < 0 || start < 0 || half < 1 || inserted % 2 != 0 ||
      text.substr(start, half) != text.substr(start + half, half)) {
    return std::string(after);
  }
  return FromUtf16(text.erase(start, half));
}

void InputFieldDuplicateCtrl::Update() {
  auto& inputField = GetNode().Require<ui::InputField>();
  const auto& touches = platform::Input::Current().Touches();
  if (!touches.empty() && touches.front().phase == platform::TouchPhase::Began) {
    const std::string mended = WithoutDoubledInput(inputConfirmString_, selectAnchorPos_, inputField.Text());
    if (mended != inputField.Text()) inputField.SetText(mended);
  }
  // Stored after the comparison, so that the next frame still finds the state from before its
  // touch.
  inputConfirmString_ = inputField.Text();
  selectAnchorPos_ = inputField.SelectionAnchor();
}
