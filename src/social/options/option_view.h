// OptionView: the nodes of the options screen: its tabs, its pages and the box of every option in the option table,
// so that the offline check of views covers each path of the table too.
#pragma once

#include <vector>

#include <fmt/format.h>

#include "core/animation/ex_animator.h"
#include "engine/ui/view.h"
#include "social/options/option_table.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"

// A row of radio buttons, from the left.
struct ChoiceBoxView : View<ChoiceBoxView> {
  using View::View;

  std::vector<Ref<CguiToggleButtonCtrl>> Btn_Radio = BindList<CguiToggleButtonCtrl>("Btn_Radio");
};

// Two arrows around a row of marks, the quietest first.
struct VolumeBoxView : View<VolumeBoxView> {
  using View::View;

  Ref<CguiButtonCtrl> Btn_Yaji_Left = Bind<CguiButtonCtrl>("Btn_Yaji_Left");
  Ref<CguiButtonCtrl> Btn_Yaji_Right = Bind<CguiButtonCtrl>("Btn_Yaji_Right");
  std::vector<Ref<Node>> Img_Sound = BindList("Img_Sound/Img_Sound");
};

struct OptionView : View<OptionView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneOption/GUI/Prefab/GUI_Option", ""}};
  using View::View;

  Ref<ExAnimator> animation = Bind<ExAnimator>("");
  Ref<CguiTabGroupCtrl> TabGroup = Bind<CguiTabGroupCtrl>("All/Base/TabGroup");
  // In the order of the tabs.
  std::vector<Ref<Node>> pages = {Bind("All/Base/Main_Screen"), Bind("All/Base/Main_Info"), Bind("All/Base/Main_Sound"),
                                  Bind("All/Base/Main_Scenario"), Bind("All/Base/Main_Etc")};
  // In the order of ChoiceOptions() and VolumeOptions().
  std::vector<ChoiceBoxView> choices = Boxes<ChoiceBoxView>(ChoiceOptions());
  std::vector<VolumeBoxView> volumes = Boxes<VolumeBoxView>(VolumeOptions());

 private:
  template <class Box, class Option>
  std::vector<Box> Boxes(std::span<const Option> options) const {
    std::vector<Box> boxes;
    for (const Option& option : options) boxes.push_back(BindView<Box>(fmt::format("All/Base/{}", option.box)));
    return boxes;
  }
};
