// Label: text with markup and an optional round outline, sharp at the size at which it is shown.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace ui {

class Label : public Graphic {
 public:
  const std::string& Text() const { return text_; }
  // See rich_text.h for the markup, and for putting a player's text into it.
  virtual void SetText(std::string text);
  // Without the tags.
  std::string PlainText() const { return markup_ ? StripMarkup(text_) : text_; }

  TextStyle Style() const;
  void SetStyle(const TextStyle& style);
  float FontSize() const { return size_; }
  void SetFontSize(float size) { ChangeSize(size_, size); }
  Align GetAlign() const { return align_; }
  void SetAlign(Align align) { Change(align_, align); }
  void SetBold(bool bold) { ChangeSize(bold_, bold); }
  void SetWrap(bool wrap) { ChangeSize(wrap_, wrap); }
  void SetOverflow(Overflow overflow) { Change(overflow_, overflow); }
  void SetBestFit(bool bestFit) { Change(bestFit_, bestFit); }
  void SetLineSpacing(float spacing) { ChangeSize(lineSpacing_, spacing); }
  void SetMarkup(bool markup) { ChangeSize(markup_, markup); }

  // The outline's width; 0 for none.
  float Outline() const { return outline_; }
  // It widens the blanks, so that the rings of the letters beside them do not close them.
  void SetOutline(float width) { ChangeSize(outline_, width); }
  Color OutlineColor() const { return outlineColor_; }
  void SetOutlineColor(Color color) { Change(outlineColor_, color); }

  // Right at once after any change, also on a hidden node.

  // Of the longest line, unwrapped.
  float PreferredWidth() const { return WidthOf(text_); }
  // At the rectangle's present width.
  float PreferredHeight() const { return MeasureText(text_, Style(), GetRect().Size().x).y; }
  // The preferred width that another text would have here.
  float WidthOf(std::string_view text) const { return MeasureText(text, Style()).x; }
  const TextLayout& Layout();
  // The box, in the node's space, of the letter that starts at an index of Text(). Every index has one: inside a tag it
  // has no width and lies where the next letter starts. Nothing for a letter that is cut off.
  std::optional<Rect> QuadAt(std::size_t index);

  float PreferredSize(Axis axis) override { return axis == kHorizontal ? PreferredWidth() : PreferredHeight(); }
  bool SnapsToPixels() const override { return true; }
  void OnRectChanged() override { MarkResized(); }

  DERIVED_FIELDS(Graphic, text_, size_, align_, bold_, italic_, markup_, wrap_, overflow_, bestFit_, minSize_, maxSize_,
                 lineSpacing_, letterSpacing_, outline_, outlineColor_);

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  // A layout with what it was made from, so that a change of colour or scale does not set the text again.
  struct Typeset {
    std::string text;
    TextStyle style;
    Rect box;
    TextLayout layout;
  };

  void AddLetters(Mesh& mesh, float outline);

  std::string text_;
  float size_ = TextStyle().size;
  float minSize_ = TextStyle().minSize;
  float maxSize_ = 0;
  float lineSpacing_ = 1;
  float letterSpacing_ = 0;
  float outline_ = 0;
  Color outlineColor_ = Color::Black();
  Align align_ = Align::kCenter;
  Overflow overflow_ = Overflow::kShow;
  bool bold_ = false;
  bool italic_ = false;
  bool markup_ = true;
  bool wrap_ = true;
  bool bestFit_ = false;
  std::unique_ptr<Typeset> typeset_;
};

}  // namespace ui
