/*
 * Turns icon and color keywords in texts into rich text and shows the result on labels. Resolve
 * hooks OnCustomKeyword into the text lookup, which writes a placeholder for each icon and leaves
 * its name in iconList; the callers then hand those names to the label. TextLocalize holds a key
 * with its arguments and refreshes its label at the next update after a change. Initializer fills
 * the icon and color tables and sets up the object manager.
 */
#include "ui/text/text_markup.h"

#include "core/text/text_manager.h"
#include "engine/base/collections.h"
#include "engine/base/scope_guard.h"
#include "engine/base/text.h"
#include "engine/scene/world.h"
#include "ui/text/object_factory.h"
#include "ui/text/text_with_images.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace ORVFW::uGUI {

using UiInitializer = Initializer;
REGISTER_COMPONENT(UiInitializer);
REGISTER_COMPONENT(TextLocalize);

namespace {

void Show(ui::Label& label, std::string text) {
  // Text set past a TextHyphenation would be lost at the next change of width, when it shows its
  // own stored text again.
  if (auto* breaker = label.GetNode().Peek<LabelTextSource>()) {
    breaker->SetText(std::move(text));
  } else {
    label.SetText(std::move(text));
  }
}

}  // namespace

namespace TextManager {
namespace {

constexpr std::string_view kIconKeyword = "icon=";
constexpr std::string_view kColorKeyword = "color=";

struct Markup {
  bool initialized = false;
  HookSet hooks;
  // Of the text that is being resolved.
  std::vector<std::string> iconList;
  std::vector<Icon> iconArray;
  std::vector<Color> colorArray;
};

Markup& State() { return World::System<Markup>(); }

std::optional<std::string> RichTextFor(std::string_view key) {
  if (key.starts_with(kIconKeyword)) {
    // Each placeholder has its name, an empty one too, so that the icons after it keep their own places.
    State().iconList.emplace_back(key.substr(kIconKeyword.size()));
    // Full transparency hides the placeholder while it still takes up its place in the line.
    return fmt::format("<color=#00000000>{}</color>", TextWithImages::kPlaceholder);
  }
  if (!key.starts_with(kColorKeyword)) return std::nullopt;
  key.remove_prefix(kColorKeyword.size());
  // The word "end" is taken, so a table color with that key is never reached.
  if (key == "end") return "</color>";
  const Color* entry = FindWhere(State().colorArray, [key](const Color& each) { return each.key == key; });
  return entry ? std::optional(fmt::format("<color=#{}>", ToLower(entry->value.ToHex()))) : std::nullopt;
}

std::string OnCustomKeyword(const std::string& body, int index, int length, const std::string& /*tag*/,
                            const std::string& key) {
  const std::optional<std::string> rich = RichTextFor(key);
  return rich ? std::string(body).replace(index, length, *rich) : body;
}

// Leaves the names of the text's icons in iconList.
template <class Lookup>
std::string Resolve(Lookup lookup) {
  // The list is shared, so each run starts it empty, and callers read it before the next run. The
  // guard takes the hook off even when the lookup throws.
  State().iconList.clear();
  Text::Manager::SetOnCustomKeyword(&OnCustomKeyword);
  const ScopeGuard unhook([] { Text::Manager::SetOnCustomKeyword(nullptr); });
  return lookup();
}

}  // namespace

HookSet& Hooks() { return State().hooks; }

void Initialize(std::vector<Icon> sprArray, std::vector<Color> clrArray) {
  if (std::exchange(State().initialized, true)) return;
  State().iconArray = std::move(sprArray);
  State().colorArray = std::move(clrArray);
}

void Terminate() { State().initialized = false; }

void SetText(TextWithImages& label, const std::string& key, const std::vector<std::string>& args) {
  Show(label, Resolve([&] { return Text::Manager::GetText(key, args); }));
  label.SetImageNames(State().iconList);
}

void SetTextRaw(TextWithImages& label, const std::string& txt) {
  Show(label, Resolve([&] { return Text::Manager::Process(txt); }));
  label.SetImageNames(State().iconList);
}

void AddTextRaw(TextWithImages& label, const std::string& txt) {
  const std::string more = Resolve([&] { return Text::Manager::Process(txt); });
  // The old names are copied before the text changes, and the new ones join behind them: two icons
  // and one more give three names in text order.
  std::vector<std::string> names = label.ImageNames();
  Append(names, State().iconList);
  if (auto* breaker = label.GetNode().Peek<LabelTextSource>()) {
    breaker->SetText(breaker->Text() + more);
  } else {
    label.AddTexts(more);
  }
  label.SetImageNames(std::move(names));
}

const Icon* FindIcon(std::string_view iconName) {
  return FindWhere(State().iconArray,
                   [iconName](const Icon& icon) { return icon.sprite && icon.sprite->name == iconName; });
}

bool ContainsIcon(const Shared<ui::Sprite>& sprite) {
  return Contains(Select(State().iconArray, &Icon::sprite), sprite);
}

}  // namespace TextManager

void TextLocalize::SetKey(std::string key) {
  // The comparison must come before the move below; setting the same key again asks for no update.
  modify_ = modify_ || key != key_;
  key_ = std::move(key);
}

void TextLocalize::SetArgs(std::vector<std::string> args) {
  modify_ = true;
  args_ = std::move(args);
}

void TextLocalize::Update() {
  if (std::exchange(modify_, false)) UpdateText();
}

void TextLocalize::UpdateText() {
  if (!Text::Manager::Instance() || !Text::Manager::IsSetup()) return;
  // Here only a label with images goes through the keyword hook; a plain one shows the text
  // without it.
  if (auto* label = GetNode().Peek<TextWithImages>()) {
    TextManager::SetText(*label, key_, args_);
  } else {
    Show(GetNode().Require<ui::Label>(), Text::Manager::GetText(key_, args_));
  }
}

void Initializer::OnCreate() {
  // Initialize does nothing while its flag is set, so without Terminate first, a later initializer
  // would leave the old root, camera and tables in place.
  Manager::Terminate();
  Manager::Initialize(GetNode(), cam);
  TextManager::Terminate();
  TextManager::Initialize(iconArray, colorArray);
  Destroy();
}

}  // namespace ORVFW::uGUI
