#include "tools/drive/record.h"

#include <regex>
#include <set>
#include <span>

#include "engine/base/text.h"
#include "engine/ui/control.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/toggle.h"
#include "engine/ui/web/page_layer.h"
#include "tools/drive/sight.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/widgets/cgui_button_ctrl.h"

namespace drive {
namespace {

// A gauge's fill is told to the hundredth, which the eye cannot tell apart anyway.
constexpr float kFillSteps = 100;

std::string Quoted(std::string_view text) {
  return fmt::format("\"{}\"", Replace(Replace(text, "\r", ""), "\n", "\\n"));
}

std::string PictureOf(const ui::Graphic& graphic) {
  if (const auto* image = dynamic_cast<const ui::Image*>(&graphic)) {
    std::string words = image->GetSprite() ? fmt::format("[{}]", image->GetSprite()->name) : "";
    if (image->Fill() < 1) words += fmt::format(" fill {:.2f}", std::round(image->Fill() * kFillSteps) / kFillSteps);
    return words;
  }
  if (const auto* raw = dynamic_cast<const ui::RawImage*>(&graphic)) {
    const Shared<gfx::Texture>& texture = raw->GetTexture();
    return !texture ? "" : texture->name.empty() ? "[drawn]" : fmt::format("[{}]", texture->name);
  }
  return "";
}

// A button greys by its own look, or is switched off with the groups above it.
std::string StateOf(const Node& node) {
  const auto* control = node.Peek<ui::Control>();
  if (!control) return "";
  std::string words = "button";
  if (const auto* toggle = dynamic_cast<const ui::Toggle*>(control))
    words = toggle->IsOn() ? "toggle on" : "toggle off";
  if (const auto* look = node.Peek<CguiButtonCtrl>(); look && !look->ActEnable()) words += " greyed";
  if (!control->IsInteractable()) words += " switched off";
  return words;
}

std::string JoinedParts(std::initializer_list<std::string> parts) {
  std::string line;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!line.empty()) line += ' ';
    line += Trim(part);
  }
  return line;
}

constexpr std::string_view kScene = "scene";
constexpr std::string_view kIndent = "  ";
constexpr std::string_view kGap = "  ";

// The list that a node lies in is named before the first of its rows, with their number.
void AddLists(const Node& node, std::set<const Node*>& named, std::vector<RecordLine>& lines) {
  std::vector<const ReuseScroll*> lists;
  for (const Node* above = &node; above; above = above->RawParent()) {
    if (const auto* list = above->Peek<ReuseScroll>()) lists.push_back(list);
  }
  for (const ReuseScroll* list : lists | std::views::reverse) {
    if (named.insert(&list->GetNode()).second) {
      lines.push_back({ShownPath(list->GetNode()), fmt::format("rows {}", list->ItemNum())});
    }
  }
}

// A button whose node draws nothing of its own, only its pictures and texts below it, still greys and switches off:
// its state is named before the first of them, as the state of one that draws is named on its own line.
void AddHolder(const Node& node, const std::set<const Node*>& drawn, std::set<const Node*>& named,
               std::vector<RecordLine>& lines) {
  if (node.Peek<ui::Control>()) return;
  for (const Node* above = node.RawParent(); above; above = above->RawParent()) {
    if (!above->Peek<ui::Control>()) continue;
    if (!drawn.contains(above) && named.insert(above).second) lines.push_back({ShownPath(*above), StateOf(*above)});
    return;
  }
}

// What a graphic shows, in the words of a record.
std::string WordsOf(const ui::VisibleGraphic& shown) {
  return JoinedParts(
      {shown.text.empty() ? "" : Quoted(shown.text), PictureOf(*shown.graphic), StateOf(shown.graphic->GetNode())});
}

// The item of the list that shows its last row, where one does.
const Node* LastRowItem(const ReuseScroll& list) {
  for (const Ref<Node>& item : list.Items()) {
    if (item && item->IsActive() && list.IndexOf(*item) == list.ItemNum() - 1) return item.Get();
  }
  return nullptr;
}

// A list whose last row is out of sight has that row told after the rest of the screen, as a player who drags the list
// to its end sees it, under a line that names the list: the list is brought to its end and its rows bound there, and
// then put back where it was, gliding as it glided, and bound again, before the next frame.
void AddLastRows(const std::vector<Ref<Node>>& lists, const std::set<const Node*>& drawn,
                 std::vector<RecordLine>& lines) {
  for (const Ref<Node>& node : lists) {
    auto& list = node->Require<ReuseScroll>();
    if (list.ItemNum() < 2 || list.IsLoop()) continue;
    const Node* shown = LastRowItem(list);
    if (shown && std::ranges::any_of(drawn, [&](const Node* one) { return one->IsWithin(*shown); })) continue;
    ui::ScrollView& view = list.RefScrollRect();
    const float at = list.AnchoredPosition();
    const Vec2 velocity = view.velocity;
    list.Focus(list.ItemNum() - 1);
    list.LateUpdate();
    if (const Node* last = LastRowItem(list)) {
      lines.push_back({ShownPath(*node), fmt::format("last row {}", list.ItemNum())});
      for (const ui::VisibleGraphic& graphic : ui::VisibleGraphics()) {
        if (!graphic.graphic->GetNode().IsWithin(*last)) continue;
        if (std::string what = WordsOf(graphic); !what.empty()) {
          lines.push_back({ShownPath(graphic.graphic->GetNode()), std::move(what)});
        }
      }
    }
    list.SetAnchoredPosition(at);
    view.velocity = velocity;
    list.LateUpdate();
  }
}

// The names joined by "/", onto `path`: a run writes and reads the record of every shot, each line's path in one
// string rather than one for each name.
void AppendPath(std::string& path, std::span<const std::string_view> names) {
  for (std::size_t index = 0; index < names.size(); ++index) {
    if (index > 0) path += '/';
    path += names[index];
  }
}

}  // namespace

std::vector<RecordLine> RecordScreen(std::string_view scene, bool lastRows) {
  std::vector<RecordLine> lines = {{std::string(kScene), scene.empty() ? "none" : std::string(scene)}};
  const std::vector<ui::VisibleGraphic> shownGraphics = ui::VisibleGraphics();
  std::set<const Node*> drawn;
  for (const ui::VisibleGraphic& shown : shownGraphics) drawn.insert(&shown.graphic->GetNode());
  std::set<const Node*> lists;
  std::set<const Node*> holders;
  for (const ui::VisibleGraphic& shown : shownGraphics) {
    const Node& node = shown.graphic->GetNode();
    AddLists(node, lists, lines);
    AddHolder(node, drawn, holders, lines);
    if (std::string what = WordsOf(shown); !what.empty()) lines.push_back({ShownPath(node), std::move(what)});
    // A web page's words, their order and their look, and its pictures; an address on this machine without its port,
    // which the run does not repeat.
    if (const auto* page = dynamic_cast<const ui::PageLayer*>(shown.graphic.Get())) {
      static const std::regex kPort(R"(//(127\.0\.0\.1|localhost):[0-9]+)");
      for (const std::string& what : page->Described()) {
        lines.push_back({ShownPath(node), std::regex_replace(what, kPort, "//$1:PORT")});
      }
    }
  }
  if (lastRows) {
    // In the order in which they were named.
    std::vector<Ref<Node>> named;
    for (const RecordLine& line : lines) {
      if (!line.words.starts_with("rows ")) continue;
      for (const Node* list : lists) {
        if (ShownPath(*list) == line.path) named.emplace_back(const_cast<Node&>(*list));
      }
    }
    AddLastRows(named, drawn, lines);
  }
  return lines;
}

std::string WrittenRecord(const std::vector<RecordLine>& lines) {
  std::string written;
  std::vector<std::string_view> above;
  for (const RecordLine& line : lines) {
    if (&line == &lines.front() && line.path == kScene) {
      written += fmt::format("{} {}\n", kScene, line.words);
      continue;
    }
    std::vector<std::string_view> names = SplitViews(line.path, "/");
    std::size_t shared = 0;
    while (shared + 1 < names.size() && shared < above.size() && names[shared] == above[shared]) ++shared;
    for (std::size_t indent = 0; indent < shared; ++indent) written += kIndent;
    AppendPath(written, std::span(names).subspan(shared));
    written += kGap;
    written += line.words;
    written += '\n';
    above = std::move(names);
  }
  return written;
}

std::vector<RecordLine> ReadRecord(std::string_view record) {
  std::vector<RecordLine> lines;
  // The names of the line above and of this one, in the record.
  std::vector<std::string_view> above;
  std::vector<std::string_view> names;
  for (const std::string_view whole : SplitViews(record, "\n")) {
    if (whole.empty()) continue;
    if (lines.empty() && whole.starts_with(std::string(kScene) + " ")) {
      lines.push_back({std::string(kScene), std::string(whole.substr(kScene.size() + 1))});
      continue;
    }
    std::size_t blanks = 0;
    while (blanks < whole.size() && whole[blanks] == ' ') ++blanks;
    const std::string_view rest = whole.substr(blanks);
    const std::size_t gap = rest.find(kGap);
    names.assign(above.begin(),
                 above.begin() + static_cast<std::ptrdiff_t>(std::min(above.size(), blanks / kIndent.size())));
    for (const std::string_view name : SplitViews(rest.substr(0, gap), "/")) names.push_back(name);
    RecordLine& line = lines.emplace_back();
    AppendPath(line.path, names);
    if (gap != std::string_view::npos) line.words = rest.substr(gap + kGap.size());
    std::swap(above, names);
  }
  return lines;
}

}  // namespace drive
