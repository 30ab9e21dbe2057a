/*
 * Fills the panel from the texts that SkillInfoOf works out, showing the level, order card and
 * points only where it supplies them.
 */
#include "ui/lists/chara_skill_info.h"

#include "data/chara/chara_pack_data.h"
#include "ui/ae/mark_lock_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace CharaUtil {

void GUISkillInfo::Setup(const SetupParam& setupParam) const {
  // The order card shows only for a skill that has one.
  if (Icon_OrderCard) Icon_OrderCard->GetNode().SetActive(false);
  // Without a character the other widgets keep what they last showed.
  if (!setupParam.charaPackData) return;
  const SkillInfoTexts texts =
      SkillInfoOf(setupParam.type, *setupParam.charaPackData, setupParam.maxDisp, setupParam.offsetPelkanoMiracleLv);
  Txt_Name->SetText(texts.name);
  Txt_Kind->SetText(texts.kind);
  Num_Lv->GetNode().SetActive(false);
  // A skill that is not shown still gets its name and kind, while baseObj and the description stay
  // as they were.
  if (!texts.shown) return;
  baseObj->SetActive(true);
  Txt_Info->SetText(texts.info);
  if (texts.level) {
    Num_Lv->GetNode().SetActive(true);
    Num_Lv->SetParams(*texts.level);
  }
  if (Icon_OrderCard && texts.orderCardSprite) {
    Icon_OrderCard->GetNode().SetActive(true);
    Icon_OrderCard->Replace(*texts.orderCardSprite);
  }
  if (Num_Mp) {
    Num_Mp->GetNode().SetActive(texts.mp.has_value());
    if (texts.mp) Num_Mp->SetParams(*texts.mp);
  }
}

}  // namespace CharaUtil
