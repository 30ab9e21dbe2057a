// Plain widgets for tests that feed real input.
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

// Builds a canvas at the root, labels centred in a parent, and buttons laid on such labels. Each
// helper returns what it made, so that calls can be nested: a canvas is the parent of a label or
// button.
inline Node& MakeTestCanvas() { return Node::CreatePanel("Canvas").Add<ui::Canvas>().GetNode(); }

// 200 by 80, `offset` from the parent's middle.
inline Node& MakeTestLabel(Node& parent, const std::string& name, const std::string& text, Vec2 offset = {}) {
  Node& node = Node::CreatePanel(name, parent);
  node.GetRect().SetAnchors(Vec2(0.5F), Vec2(0.5F));
  node.GetRect().SetSizeDelta({200, 80});
  node.GetRect().SetAnchoredPosition(offset);
  node.Add<ui::Label>().SetText(text);
  return node;
}

inline ui::Button& MakeTestButton(Node& parent, const std::string& name, const std::string& text, Vec2 offset,
                                  Callback<> onClick) {
  Node& node = MakeTestLabel(parent, name, text, offset);
  // The button gets no image of its own, so its label has to be what a pointer hits.
  node.Require<ui::Label>().raycast = true;
  ui::Button& button = node.Add<ui::Button>();
  button.onClick.Add(std::move(onClick));
  return button;
}
