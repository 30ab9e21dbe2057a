// uGUI::TextManager: turns the custom tags [ui icon=name], [ui color=name] and [ui color=end] into what a label shows.
#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"

namespace ORVFW::uGUI {

class TextWithIcon;
class TextWithImages;
class TextWithRawImage;

// An entry of the icon registry, known by its sprite's name.
struct Icon {
  Shared<ui::Sprite> sprite;
  float scale = 1;
  Shared<gfx::Material> material;
  RECORD(sprite, scale, material);
};

namespace TextManager {

struct Color {
  std::string key;
  ::Color value = ::Color::White();
  RECORD(key, value);
};

struct HookSet {
  // The listener is to find the texture of that name.
  Callback<void(TextWithRawImage&, ui::RawImage&, const std::string&)> onCreateRawImage;
  Callback<void(TextWithIcon&, ui::Image&, const Icon&)> onCreateImage;
  // An image has been placed.
  Callback<void(TextWithRawImage&, ui::RawImage&)> onUpdateRawImage;
  Callback<void(TextWithIcon&, ui::Image&)> onUpdateImage;
};
HookSet& Hooks();

// Does nothing until Terminate has been called, when it has been called before.
void Initialize(std::vector<Icon> sprArray, std::vector<Color> clrArray);
void Terminate();

// A colour that the palette lacks, and any other keyword, leaves its tag in the text.
void SetText(TextWithImages& label, const std::string& key, const std::vector<std::string>& args = {});
void SetTextRaw(TextWithImages& label, const std::string& txt);
void AddTextRaw(TextWithImages& label, const std::string& txt);

const Icon* FindIcon(std::string_view iconName);
inline bool ContainsIcon(std::string_view iconName) { return FindIcon(iconName) != nullptr; }
bool ContainsIcon(const Shared<ui::Sprite>& sprite);

}  // namespace TextManager

// Fills the label beside it from a key of the text tables.
class TextLocalize : public Component {
 public:
  const std::string& Key() const { return key_; }
  // Both show from the next update on.
  void SetKey(std::string key);
  void SetArgs(std::vector<std::string> args);
  // Does nothing while no text is loaded.
  void UpdateText();

  void OnCreate() override { UpdateText(); }
  void Update() override;

  FIELDS(key_, args_);

 private:
  std::string key_;
  std::vector<std::string> args_;
  bool modify_ = false;
};

// Starts the object factory and the markup afresh, and leaves its node as the UI root. Templates call it UiInitializer.
class Initializer : public Component {
 public:
  void OnCreate() override;

  Ref<gfx::Camera> cam;
  std::vector<Icon> iconArray;
  std::vector<TextManager::Color> colorArray;
  FIELDS(cam, iconArray, colorArray);
};

}  // namespace ORVFW::uGUI
