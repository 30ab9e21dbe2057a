// CharaUtil::GUISkillInfo: the panel of one of a character's five skills: kind, name, level and description. The
// detail window, the growth screen and its miracle window show it.
#pragma once

#include "data/chara/chara_util.h"
#include "engine/scene/node.h"
#include "engine/ui/view.h"
#include "ui/ae/mark_lock_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace CharaUtil {

// The panel's widgets, bound once; a long description scrolls in some layouts.
class GUISkillInfo : public View<GUISkillInfo> {
 public:
  using Type = SkillType;

  struct SetupParam {
    Type type{};
    Shared<CharaPackData> charaPackData;
    // The miracle at its top level.
    bool maxDisp = false;
    int offsetPelkanoMiracleLv = 0;
  };

  using View::View;

  void Setup(const SetupParam& setupParam) const;

  Ref<Node> baseObj = root;
  Ref<CguiTextCtrl> Txt_Kind = Bind<CguiTextCtrl>("Txt_Kind");
  Ref<CguiTextCtrl> Txt_Name = Bind<CguiTextCtrl>("Txt_Name");
  // "Param01" is the level.
  Ref<CguiTextCtrl> Num_Lv = Bind<CguiTextCtrl>("Num_Lv");
  Ref<CguiReplaceSpriteCtrl> Icon_OrderCard = BindOptional<CguiReplaceSpriteCtrl>("Icon_OrderCard");

 private:
  Ref<CguiTextCtrl> shortInfo_ = BindOptional<CguiTextCtrl>("Txt_Info");

 public:
  Ref<CguiTextCtrl> Txt_Info = shortInfo_ ? shortInfo_ : Bind<CguiTextCtrl>("ScrollView/Viewport/Content/Txt_Info");
  // The lock over the panel, which its user sets up.
  Ref<Node> Disable = BindOptional("Disable");
  Ref<MarkLockCtrl> markLockCtrl = BindOptional<MarkLockCtrl>("Disable/Mark_Lock");
  // "Param01" is the miracle's points.
  Ref<CguiTextCtrl> Num_Mp = BindOptional<CguiTextCtrl>("Num_Mp");
};

}  // namespace CharaUtil
