/*
 * Holds a chosen index within the options and builds the open list anew from a pattern at each
 * opening. Open puts a popup on the root canvas, clones the list into it and adds a row for each
 * option; a row's toggle closes the popup and then sets the value. SetOptions, OnEnable and the
 * rows all go through SetValue, which also refreshes the caption.
 */
#include "engine/ui/dropdown.h"

#include "engine/base/collections.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"

namespace ui {

REGISTER_COMPONENT(Dropdown);

namespace {

// The node that has the same place in `copy` as `node` has in `original`.
Node& Twin(const Node& node, const Node& original, Node& copy) {
  // Climbs to `original`, then comes back down by sibling index: child 1 of its child 0 becomes
  // copy.Child(0).Child(1). `node` must be `original` or lie below it.
  return &node == &original ? copy : Twin(*node.Parent(), original, copy).Child(node.SiblingIndex());
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  Close();
  options_ = std::move(options);
  SetValue(value_);
}

void Dropdown::SetValue(int index) {
  // Without options the upper bound is 0 rather than -1. Value 4 with three options becomes 2.
  const int before = std::exchange(value_, std::clamp(index, 0, std::max(Count(options_) - 1, 0)));
  if (caption) caption->SetText(Text());
  if (value_ != before) onChange(value_);
}

std::string Dropdown::Text() const { return HasIndex(options_, value_) ? options_[value_] : ""; }

void Dropdown::OnEnable() {
  if (list) list->SetActive(false);
  SetValue(value_);
}

void Dropdown::OnDisable() {
  Control::OnDisable();
  // The popup hangs on the root canvas, not below this node, so it has to be closed explicitly.
  Close();
}

void Dropdown::Open() {
  const Canvas* canvas = Canvas::RootOf(GetNode());
  if (IsOpen() || !IsInteractable() || !canvas) return;

  // It covers the canvas, so that a tap beside the list only closes it.
  popup_ = Node::CreatePanel("DropdownPopup", canvas->GetNode());
  Node::CreatePanel("Blocker", popup_).Add<Button>().onClick.Add(this, &Dropdown::Close);
  Node& copy = list->Clone(list->Parent());
  copy.SetName(list->Name());
  copy.SetParent(popup_, Keep::kWorld);

  Node& pattern = Twin(*item, *list, copy);
  for (int index = 0; index < Count(options_); ++index) {
    Node& row = pattern.Clone(pattern.Parent());
    row.SetName(std::to_string(index));
    row.SetActive(true);
    row.GetInChildren<Label>()->SetText(options_[index]);
    auto& toggle = row.Require<Toggle>();
    toggle.SetOnSilently(index == value_);
    toggle.onChange.Add(this, [this, index](bool) {
      Close();
      SetValue(index);
    });
  }
  pattern.DestroyNow();
  copy.SetActive(true);
}

void Dropdown::Close() {
  if (popup_) popup_->Destroy();
}

}  // namespace ui
