// Dropdown: shows one of several texts, and opens a list of them all when clicked.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace ui {

class Dropdown : public Control, public PointerClickHandler {
 public:
  Dropdown() { dim = 0.05F; }

  const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  int Value() const { return value_; }
  // Holds it to the options, and tells onChange of a change.
  void SetValue(int index);
  // Empty without options.
  std::string Text() const;

  bool IsOpen() const { return popup_ && !popup_->IsDoomed(); }
  void Open();
  void Close();

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent& /*event*/) override { Open(); }

  Event<int> onChange;

  Ref<Label> caption;
  // A hidden node that is copied above everything else when the list opens.
  Ref<Node> list;
  // Inside `list`: a Toggle with a Label below it, copied for each option. A layout on its parent places the copies.
  Ref<Node> item;

  DERIVED_FIELDS(Control, options_, value_, caption, list, item);

 private:
  std::vector<std::string> options_;
  int value_ = 0;
  Ref<Node> popup_;
};

}  // namespace ui
