// PanelScreen: a screen of the character scene that shows one controller on a panel of its own. The panel is made
// hidden under the scene's, shown when the screen comes up and hidden again when it is put away.
#pragma once

#include <string_view>
#include <utility>

#include "chara/edit/chara_edit_screen.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

template <class CtrlT>
class PanelScreen : public CharaEditScreen {
 public:
  void Leave() override {
    if (panel_) panel_->SetActive(false);
  }

  CtrlT& Ctrl() const { return *ctrl_; }

 protected:
  // Makes the panel `name` under the scene's and the controller on it, lets `init` set the controller up, and hides
  // the panel.
  template <class Init>
  void MakePanel(std::string_view name, Node& basePanel, Init init) {
    Node& panel = Node::CreatePanel(std::string(name), basePanel);
    panel_ = panel;
    ctrl_ = panel.Add<CtrlT>();
    std::move(init)(*ctrl_);
    panel.SetActive(false);
  }

  void ShowPanel() { panel_->SetActive(true); }

  Ref<Node> panel_;
  Ref<CtrlT> ctrl_;
};
