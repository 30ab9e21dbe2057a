/*
 * Turns layout keys into the anchors, pivot, size and position of a rectangle, in coordinates
 * where y points up. Apply folds in one layer at a time and has to be called in layer order, since
 * later values replace earlier ones. Layout then works out each axis on its own: fixed if it has a
 * size, stretched if not.
 */
#include "tools/pack/templates/placement.h"

#include "engine/base/collections.h"

namespace {

struct Corner {
  std::string_view name;
  float x;
  float y;
};

constexpr Corner kCorners[] = {{"top-left", 0, 1},    {"top", 0.5F, 1},       {"top-right", 1, 1},
                               {"left", 0, 0.5F},     {"centre", 0.5F, 0.5F}, {"right", 1, 0.5F},
                               {"bottom-left", 0, 0}, {"bottom", 0.5F, 0},    {"bottom-right", 1, 0}};

Vec2 CornerOf(const Yaml& name) {
  const std::string_view wanted = name.Text() == "center" ? "centre" : std::string_view(name.text);
  const Corner* corner = FindWhere(kCorners, [&](const Corner& candidate) { return candidate.name == wanted; });
  if (!corner) name.Fail("\"{}\" is none of {}", name.text, fmt::join(Select(kCorners, &Corner::name), ", "));
  return {corner->x, corner->y};
}

std::vector<float> Numbers(const Yaml& value, std::initializer_list<std::size_t> counts) {
  std::vector<float> numbers = value.Floats();
  if (!Contains(counts, numbers.size())) value.Fail("{} needs {} numbers", value.key, fmt::join(counts, " or "));
  return numbers;
}

}  // namespace

bool Placement::IsKey(std::string_view key) {
  return key == "at" || key == "size" || key == "inset" || key == "anchors" || key == "pivot";
}

void Placement::Apply(const Yaml& layer) {
  given_ = given_ || FindWhere(layer.Entries(), [](const Yaml& entry) { return IsKey(entry.key); });
  if (const Yaml* at = layer.Find("at")) ReadAt(*at);
  if (const Yaml* inset = layer.Find("inset")) {
    // The sides go top, right, bottom, left, and a shorter list wraps around: `inset: [10, 20]`
    // gives 10 at top and bottom and 20 at left and right.
    const std::vector<float> sides = Numbers(*inset, {1, 2, 4});
    const auto side = [&](std::size_t index) { return sides[index % sides.size()]; };
    insetMax_ = {side(1), side(0)};
    insetMin_ = {side(3), side(2)};
    size_ = {};
    sized_ = true;
  }
  if (const Yaml* anchors = layer.Find("anchors")) {
    const std::vector<float> edges = Numbers(*anchors, {4});
    anchors_ = Rect::Between({edges[0], edges[1]}, {edges[2], edges[3]});
    size_ = {};
    sized_ = true;
  }
  // Read after `inset` and `anchors`, which clear the size, so that a size in the same layer
  // survives them. A single word serves both axes.
  if (const Yaml* size = layer.Find("size")) {
    const std::vector<Yaml> words = size->Words();
    if (words.empty() || words.size() > 2) size->Fail("size needs a width and a height, each a number or \"fill\"");
    for (std::size_t axis = 0; axis < 2; ++axis) {
      const Yaml& word = words[axis % words.size()];
      size_[axis] = word.Text() == "fill" ? std::nullopt : std::optional(word.Float());
    }
    sized_ = true;
  }
  if (const Yaml* pivot = layer.Find("pivot")) {
    const std::vector<Yaml> words = pivot->Words();
    // Two words are coordinates; anything else has to be the name of a place.
    pivot_ = words.size() == 2 ? Vec2(words[0].Float(), words[1].Float()) : CornerOf(*pivot);
  }
}

// Offsets lead inward from an edge, and right or down from the middle.
void Placement::ReadAt(const Yaml& at) {
  const std::vector<Yaml> words = at.Words();
  if (words.size() != 1 && words.size() != 3) at.Fail("at needs a place, optionally with two offsets");
  corner_ = CornerOf(words[0]);
  offset_ = words.size() == 3 ? Vec2(words[1].Float(), words[2].Float()) : Vec2();
  // `at: [top-right, 10, 20]` becomes (-10, -20), while `at: [bottom, 0, 8]` stays (0, 8).
  offset_ *= Vec2(corner_->x == 1 ? -1 : 1, corner_->y == 0 ? 1 : -1);
}

RectLayout Placement::Layout() const {
  const Vec2 corner = corner_.value_or(Vec2(0.5F));
  const Rect area = anchors_.value_or(Rect{0, 0, 1, 1});
  RectLayout layout;
  for (int axis = 0; axis < 2; ++axis) {
    // A place without any size is a point.
    const std::optional<float> size = corner_ && !sized_ ? 0 : size_[axis];
    layout.pivot[axis] = pivot_ ? (*pivot_)[axis] : size ? corner[axis] : 0.5F;
    if (size) {
      layout.anchorMin[axis] = layout.anchorMax[axis] = Lerp(area.Min()[axis], area.Max()[axis], corner[axis]);
      layout.sizeDelta[axis] = *size;
      // Places the pivot so that the rectangle's own corner lies on the anchor: a width of 100 at
      // `right` with pivot 0.5 gives 100 * (0.5 - 1) = -50.
      layout.anchoredPosition[axis] = offset_[axis] + *size * (layout.pivot[axis] - corner[axis]);
    } else {
      layout.anchorMin[axis] = area.Min()[axis];
      layout.anchorMax[axis] = area.Max()[axis];
      layout.sizeDelta[axis] = -insetMin_[axis] - insetMax_[axis];
      // Insets of 10 left and 20 right with pivot 0.5 give a size delta of -30 and a position of
      // 10 - 15 = -5. The offset from `at` plays no part on a stretched axis.
      layout.anchoredPosition[axis] = insetMin_[axis] + layout.sizeDelta[axis] * layout.pivot[axis];
    }
  }
  layout.anchoredPosition += shift_;
  return layout;
}
