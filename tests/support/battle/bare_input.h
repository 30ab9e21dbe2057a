// The battle input's widgets without a template: bare nodes for the touches, and buttons and toggles with just the
// components that they need; and a presenter that notes the sounds that the rules and the input play.
#pragma once

#include <string>
#include <vector>

#include "battle/flow/command/battle_input.h"
#include "engine/ui/button.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_graphics.h"
#include "ui/widgets/cgui_tab_ctrl.h"

namespace battle {

inline Ref<CguiButtonCtrl> BareButton(std::string name) {
  Node& node = Node::Create(std::move(name));
  node.Add<ui::Button>();
  node.Add<CguiCollider>();
  return node.Add<CguiButtonCtrl>();
}

inline Ref<CguiToggleButtonCtrl> BareToggle(std::string name) {
  Node& node = Node::Create(std::move(name));
  node.Add<ui::Button>();
  return node.Add<CguiToggleButtonCtrl>();
}

// The card and arts touches of `slots` slots, the extra-action gauge, the HUD's buttons and toggles and the menu's.
inline BattleInput::Widgets BareWidgets(int slots) {
  BattleInput::Widgets widgets;
  for (int k = 0; k < slots; ++k) {
    widgets.TouchChara.emplace_back(Node::Create("TouchChara"));
    widgets.TouchArts.emplace_back(Node::Create("TouchArts"));
  }
  widgets.TouchActGage = Node::Create("TouchActGage");
  widgets.BtnPlayerSkill = BareButton("BtnPlayerSkill");
  widgets.BtnInfoSkill = BareButton("BtnInfoSkill");
  widgets.BtnMenu = BareButton("BtnMenu");
  widgets.btnInfo = BareButton("btnInfo");
  widgets.btnRetire = BareButton("btnRetire");
  widgets.BtnAuto = BareToggle("BtnAuto");
  widgets.BtnFast = BareToggle("BtnFast");
  return widgets;
}

class NotedSounds final : public Presenter {
 public:
  void PlaySound(std::string_view name) override { sounds.emplace_back(name); }
  std::vector<std::string> sounds;
};

}  // namespace battle
