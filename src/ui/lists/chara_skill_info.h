// CharaUtil::GUISkillInfo: the panel of one of a character's five skills: kind, name, level and description. The
// detail window, the growth screen and its miracle window show it.
#pragma once

#include "data/chara/chara_util.h"
#include "engine/scene/node.h"

class CguiReplaceSpriteCtrl;
class CguiTextCtrl;
class MarkLockCtrl;

namespace CharaUtil {

class GUISkillInfo {
 public:
  using Type = SkillType;

  struct SetupParam {
    Type type{};
    Shared<CharaPackData> charaPackData;
    // The miracle at its top level.
    bool maxDisp = false;
    int offsetPelkanoMiracleLv = 0;
  };

  explicit GUISkillInfo(Node& baseTr);

  void Setup(const SetupParam& setupParam) const;

  Ref<Node> baseObj;
  Ref<CguiTextCtrl> Txt_Kind;
  Ref<CguiTextCtrl> Txt_Name;
  // "Param01" is the level.
  Ref<CguiTextCtrl> Num_Lv;
  Ref<CguiReplaceSpriteCtrl> Icon_OrderCard;
  Ref<CguiTextCtrl> Txt_Info;
  // The lock over the panel, which its user sets up.
  Ref<Node> Disable;
  Ref<MarkLockCtrl> markLockCtrl;
  // "Param01" is the miracle's points.
  Ref<CguiTextCtrl> Num_Mp;
};

}  // namespace CharaUtil
