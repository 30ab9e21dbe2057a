// What a player sees on the screen, and where a finger would reach it. Points are the screen's own, from the lower
// left.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace drive {

struct Target {
  Ref<Node> node;
  Vec2 point;
};

// A button or anything else that takes clicks, with the texts on it.
struct Clickable : Target {
  std::vector<std::string> texts;
};

// A text matches the labels that contain it; blanks and line breaks do not count.
bool IsTextShown(std::string_view text);
// A path names a node and any of its ancestors, in their order, with or without "(Clone)".
std::vector<Ref<Node>> ActiveNodesAt(std::string_view path);

// Nothing while no match can be touched: none shows, or each is covered or switched off. Where some label has exactly
// the text, those that only contain it do not count.
std::optional<Target> ReachText(std::string_view text);
std::optional<Target> ReachNode(std::string_view path);
// The last drawn comes first.
std::vector<Clickable> ReachableClickables();
bool IsClickableAt(Vec2 point);

// A line for each visible graphic: its rectangle in the picture, its path and its text.
std::string DescribeScreen(bool textsOnly);
// The path by which the lists of the screen name a node, without "(Clone)".
std::string ShownPath(const Node& node);

}  // namespace drive
