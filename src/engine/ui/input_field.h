// InputField: a text that the player edits with the keyboard, an input method and the clipboard.
#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace ui {

// A click starts the editing; Enter, the back key or a press elsewhere ends it. The label never reads the text as
// markup, and shows the part around the caret when the whole does not fit.
class InputField : public Control, public PointerClickHandler, public DragHandler {
 public:
  // What may be typed, and how it shows.
  MEMBER_ENUM(Content, kText, kDigits, kAlphanumeric, kPassword);

  const std::string& Text() const { return text_; }
  // Holds it to the content and the limit, and tells onChange of a change.
  void SetText(std::string_view text);
  void SetTextSilently(std::string_view text);

  void BeginEditing();
  void EndEditing();
  // The end of the selection where it began, in UTF-16 units.
  int SelectionAnchor() const { return UnitsBefore(anchor_); }

  void OnEnable() override;
  void OnDisable() override;
  void OnFieldsChanged() override { Show(); }
  void OnRectChanged() override { resized_ = true; }
  void Update() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  Event<const std::string&> onChange;
  Event<const std::string&> onEndEdit;

  Ref<Label> label;
  // Shown while the text is empty.
  Ref<Node> placeholder;
  Content content = Content::kText;
  // In UTF-16 units; 0 for none.
  int limit = 0;
  bool multiline = false;

  DERIVED_FIELDS(Control, text_, label, placeholder, content, limit, multiline);

 private:
  class Marker;

  int UnitsBefore(int position) const;
  std::u32string Admit(std::string_view text, int units) const;
  void ReplaceSelection(std::string_view text);
  void ReadKeys();
  void MoveCaret(int position, bool select);
  // The position in the text that is nearest to a point in the label's space.
  int PositionAt(Vec2 point);
  // Without width, before a position of what the label shows.
  Rect CaretRect(int shownPosition);
  void Show();
  std::u32string_view ScrollTo(std::u32string_view text, int caret);

  std::string text_;
  std::string composition_;
  Ref<Marker> marker_;
  // Positions count code points.
  int caret_ = 0;
  int anchor_ = 0;
  int firstShown_ = 0;
  double caretMovedAt_ = 0;
  bool editing_ = false;
  bool resized_ = false;
};

}  // namespace ui
