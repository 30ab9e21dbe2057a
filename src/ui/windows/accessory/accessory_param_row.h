// AccessoryParamRow: one parameter of an accessory in a window: the name on a plain base for the flat values and
// evasion, on a coloured base for the three card kinds, and the value, as an integer or in per mille.
#pragma once

#include <string_view>

#include "data/accessory/accessory_util.h"
#include "engine/ui/view.h"
#include "ui/effects/text_effects.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

struct AccessoryParamRowView : View<AccessoryParamRowView> {
  using View::View;

  Ref<Node> baseObj = Bind("");
  Ref<CguiTextCtrl> Txt_Num = Bind<CguiTextCtrl>("Num_01");
  Ref<Node> Base_Nomal = Bind("Base_Nomal");
  Ref<CguiTextCtrl> Base_Nomal_Txt_01 = Bind<CguiTextCtrl>("Base_Nomal/Txt_01");
  Ref<CguiImageCtrl> Base_Dmage = Bind<CguiImageCtrl>("Base_Dmage");
  Ref<CguiColorCtrl> Base_Dmage_Color = Bind<CguiColorCtrl>("Base_Dmage");
  Ref<CguiTextCtrl> Base_Dmage_Txt_01 = Bind<CguiTextCtrl>("Base_Dmage/Txt_01");
  Ref<CguiGradientCtrl> Base_Dmage_Gradient = Bind<CguiGradientCtrl>("Base_Dmage/Txt_01");
};

namespace AccessoryParamRow {

// The id under which a card kind's colours are registered; empty for the others.
std::string_view DamageKindId(AccessoryUtil::ParamType type);
// Hides the row for None. `prefix` goes before the value ("+" in the equip window).
void Setup(const AccessoryParamRowView& row, const AccessoryUtil::ParamPackData::BaseParam& entry,
           std::string_view prefix = "");

}  // namespace AccessoryParamRow
