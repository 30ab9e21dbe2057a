// The labels that show small pictures in their lines: sprites of the icon registry, or textures that a listener finds.
#pragma once

#include "engine/ui/label.h"

namespace ORVFW::uGUI {

// The pictures are children of the label, and lie over the placeholders of its text in their order.
class TextWithImages : public ui::Label {
 public:
  static constexpr std::string_view kPlaceholder = "[+]";

  // Another text destroys the pictures.
  void SetText(std::string text) override;
  // Keeps them.
  void AddTexts(const std::string& texts) { Label::SetText(Text() + texts); }
  void Clear() { SetText(""); }

  const std::vector<std::string>& ImageNames() const { return names_; }
  void SetImageNames(std::vector<std::string> names);

  void Update() override;

  // Multiplies the width of every picture.
  float iconScale = 1;
  DERIVED_FIELDS(Label, iconScale);

 private:
  // A disabled graphic on a new child; nothing for a name that has no picture.
  virtual Ref<ui::Graphic> MakeImage(const std::string& name) = 0;
  // Brings the picture up to date and gives its proportions; zero while there is nothing to show.
  virtual Vec2 Prepare(ui::Graphic& image) = 0;
  virtual void OnPlaced(ui::Graphic& image) = 0;

  void Place(ui::Graphic& image, std::size_t placeholder);

  std::vector<std::string> names_;
  // One for each name.
  std::vector<Ref<ui::Graphic>> images_;
};

class TextWithIcon : public TextWithImages {
 private:
  Ref<ui::Graphic> MakeImage(const std::string& name) override;
  Vec2 Prepare(ui::Graphic& image) override;
  void OnPlaced(ui::Graphic& image) override;
};

class TextWithRawImage : public TextWithImages {
 public:
  Rect uvRect{0, 0, 1, 1};
  Shared<gfx::Material> mat;
  DERIVED_FIELDS(TextWithImages, uvRect, mat);

 private:
  Ref<ui::Graphic> MakeImage(const std::string& name) override;
  Vec2 Prepare(ui::Graphic& image) override;
  void OnPlaced(ui::Graphic& image) override;
};

}  // namespace ORVFW::uGUI
