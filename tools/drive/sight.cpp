/*
 * Works out what is drawn on the screen and at which point a tap would arrive. The searches take
 * the list of visible graphics in drawing order, pick candidates by text, by path or by click
 * handler, and hand each to Reach, which tries nine spots until Reaches accepts one. Reaches asks
 * the interface's own hit test, so a covered or switched-off control is no target. The whole list
 * goes along with each candidate, because a place in it tells what lies over what.
 */
#include "tools/drive/sight.h"

#include "engine/base/collections.h"
#include "engine/base/text.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hit_test.h"

namespace drive {
namespace {

using Graphics = std::vector<ui::VisibleGraphic>;

// The places in a rectangle that a finger tries, the middle first.
const std::array<Vec2, 9> kSpots = {Vec2(0.5, 0.5), {0.2, 0.5}, {0.8, 0.5}, {0.5, 0.2}, {0.5, 0.8},
                                    {0.1, 0.1},     {0.9, 0.1}, {0.1, 0.9}, {0.9, 0.9}};

// The full-width space is several bytes long, so it is replaced as a string before the single
// characters are erased. "Set\n out" becomes "Setout"; a tab stays.
std::string Squeezed(std::string_view text) {
  std::string squeezed = Replace(text, "　", "");
  std::erase_if(squeezed, [](char letter) { return letter == ' ' || letter == '\n' || letter == '\r'; });
  return squeezed;
}

bool HasName(const Node& node, std::string_view name) {
  return node.Name() == name || Replace(node.Name(), "(Clone)", "") == name;
}

// Climbs from the node to the root and strikes a name off the end of its own copy at each match;
// ancestors that match nothing are skipped. "Shop/Buy" thus finds Shop/Panel/Buy. The node itself
// must bear the last name, and `names` must not be empty.
bool MatchesPath(const Node& node, std::vector<std::string_view> names) {
  if (!HasName(node, names.back())) return false;
  for (const Node* above = &node; above && !names.empty(); above = above->RawParent()) {
    if (HasName(*above, names.back())) names.pop_back();
  }
  return names.empty();
}

Ref<Node> ClickableOf(const Ref<Node>& node) { return ui::FindHandler<ui::PointerClickHandler>(node); }

// Without a clickable, or on one that has no Control, nothing counts as switched off.
bool IsSwitchedOff(const Ref<Node>& clickable) {
  const Ref<ui::Control> control = clickable ? clickable->Get<ui::Control>() : nullptr;
  return control && !control->IsInteractable();
}

// The index of the first graphic drawn at or below the node, or the size of the list when there is
// none.
std::ptrdiff_t DrawingPlace(const Graphics& graphics, const Node& node) {
  const auto isWithin = [&node](const ui::VisibleGraphic& shown) { return shown.graphic->GetNode().IsWithin(node); };
  return std::ranges::find_if(graphics, isWithin) - graphics.begin();
}

// A hit inside the node counts unless its handler is switched off. A hit elsewhere still counts
// when both lead to the same handler, as when a button's background takes the tap for its label.
bool Reaches(const Graphics& graphics, Node& node, Vec2 point) {
  const Ref<Node> hit = ui::TopHitAt(point);
  if (hit && hit->IsWithin(node)) return !IsSwitchedOff(ClickableOf(hit));
  if (const Ref<Node> clickable = ClickableOf(node)) return ClickableOf(hit) == clickable && !IsSwitchedOff(clickable);
  // A mere caption, as on a screen that takes a tap anywhere: it is enough that nothing lies over it.
  const std::ptrdiff_t place = DrawingPlace(graphics, node);
  // With the caption at place 5, a hit at place 3 lies beneath it and does no harm, while one at 8
  // covers it. A hit that draws nothing gets the size of the list as its place, and so counts as
  // covering.
  return place < std::ssize(graphics) && (!hit || DrawingPlace(graphics, *hit) <= place);
}

std::optional<Target> Reach(const Graphics& graphics, Node& node, const Rect& rect) {
  const Rect screen = Rect::Between({}, platform::Screen::Current().Size());
  for (const Vec2& spot : kSpots) {
    // In a rectangle from (100, 200) of size (200, 100), the spot (0.2, 0.5) is the point (140,
    // 250). Points off the screen are passed over, so something half scrolled away can be reached
    // by the rest of it.
    const Vec2 point = rect.Min() + rect.Size() * spot;
    if (screen.Contains(point) && Reaches(graphics, node, point)) return Target{node, point};
  }
  return std::nullopt;
}

bool ContainsText(const ui::VisibleGraphic& shown, std::string_view text) {
  return !shown.text.empty() && HasText(Squeezed(shown.text), Squeezed(text));
}

}  // namespace

bool IsTextShown(std::string_view text) {
  return std::ranges::any_of(ui::VisibleLabels(), [text](const auto& shown) { return ContainsText(shown, text); });
}

std::vector<Ref<Node>> ActiveNodesAt(std::string_view path) {
  std::vector<std::string_view> names = SplitViews(path, "/");
  // "/Shop//Buy" is read as "Shop/Buy". A path of slashes alone must fail here, since MatchesPath
  // reads the last name unasked.
  std::erase(names, "");
  if (names.empty()) Fail("the path is empty");
  std::vector<Ref<Node>> found;
  for (const Ref<Node>& root : World::Current().Roots()) {
    for (const Ref<Node>& node : root->Subtree(Search::kActive)) {
      if (node->IsActiveInHierarchy() && MatchesPath(*node, names)) found.push_back(node);
    }
  }
  return found;
}

std::optional<Target> ReachText(std::string_view text) {
  const Graphics graphics = ui::VisibleGraphics();
  Graphics matches = Where(graphics, [text](const auto& shown) { return ContainsText(shown, text); });
  const Graphics exact = Where(matches, [text](const auto& shown) { return Squeezed(shown.text) == Squeezed(text); });
  // Each narrowing holds even if what is left cannot be reached: while a button with the very text
  // is covered, the answer is nothing, not another label.
  if (!exact.empty()) matches = exact;
  // A window's title often repeats the word on its button, which may not be ready yet.
  const Graphics onButtons = Where(matches, [](const auto& shown) { return !!ClickableOf(shown.graphic->GetNode()); });
  for (const ui::VisibleGraphic& shown : onButtons.empty() ? matches : onButtons) {
    if (auto target = Reach(graphics, shown.graphic->GetNode(), shown.rect)) return target;
  }
  return std::nullopt;
}

std::optional<Target> ReachNode(std::string_view path) {
  const Graphics graphics = ui::VisibleGraphics();
  for (const Ref<Node>& node : ActiveNodesAt(path)) {
    // Nodes outside a canvas or without a rectangle are passed over; the first node that can be
    // reached wins.
    if (!ui::Canvas::RootOf(*node)) continue;
    if (auto target = node->HasRect() ? Reach(graphics, *node, ui::ScreenRect(*node)) : std::nullopt) return target;
  }
  return std::nullopt;
}

std::vector<Clickable> ReachableClickables() {
  const Graphics graphics = ui::VisibleGraphics();
  std::vector<Clickable> found;
  for (const ui::VisibleGraphic& shown : graphics | std::views::reverse) {
    const Ref<Node> node = shown.graphic->raycast ? ClickableOf(shown.graphic->GetNode()) : nullptr;
    // Only clickables already reached are in `found`, so one whose first graphic is covered gets
    // another try with its next graphic.
    if (!node || std::ranges::count(found, node, &Clickable::node) > 0) continue;
    if (const auto target = Reach(graphics, *node, shown.rect)) found.push_back({*target});
  }
  // A second pass in drawing order, so that the texts read in that order and labels that take no
  // raycast are gathered too. A text without a handler looks for null, which no entry holds.
  for (const ui::VisibleGraphic& shown : graphics) {
    if (shown.text.empty()) continue;
    const auto owner = std::ranges::find(found, ClickableOf(shown.graphic->GetNode()), &Clickable::node);
    if (owner != found.end()) owner->texts.push_back(Squeezed(shown.text));
  }
  return found;
}

bool IsClickableAt(Vec2 point) { return static_cast<bool>(ClickableOf(ui::TopHitAt(point))); }

std::string ShownPath(const Node& node) { return Replace(node.Path(), "(Clone)", ""); }

std::string DescribeScreen(bool textsOnly) {
  const platform::Screen& screen = platform::Screen::Current();
  std::string lines;
  for (const ui::VisibleGraphic& shown : textsOnly ? ui::VisibleLabels() : ui::VisibleGraphics()) {
    // The upper left corner, then the lower right: the window counts downwards, so the height
    // comes out positive.
    const Vec2 corner = screen.ToWindow({shown.rect.x, shown.rect.Max().y});
    const Vec2 size = screen.ToWindow({shown.rect.Max().x, shown.rect.y}) - corner;
    lines += fmt::format("{:4.0f} {:4.0f} {:4.0f}x{:<4.0f} {}", corner.x, corner.y, size.x, size.y,
                         ShownPath(shown.graphic->GetNode()));
    lines += shown.text.empty() ? "\n" : fmt::format("  \"{}\"\n", Replace(shown.text, "\n", "\\n"));
  }
  return lines;
}

}  // namespace drive
