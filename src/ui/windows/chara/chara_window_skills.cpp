// The skill tab of the character detail window: five panels whose heights follow their texts, and whose locked
// abilities say how to open them.
#include "data/chara/chara_pack_data.h"
#include "engine/ui/layout.h"
#include "ui/ae/mark_lock_ctrl.h"
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"
#include "ui/windows/chara/chara_window_ctrl.h"

namespace {

using SkillType = CharaUtil::SkillType;

// A lock over a panel: it shows while the condition is false, and a touch on it tells what opens it.
void SetupPanelLock(const CharaUtil::GUISkillInfo& panel, bool open, const std::string& text,
                    const std::string& title) {
  if (!panel.Disable || !panel.markLockCtrl) return;
  panel.markLockCtrl->Setup({.releaseFlag = true,
                             .tagetObject = panel.Disable,
                             .text = text,
                             .updateConditionCallback = {panel.markLockCtrl.Get(), [open] { return open; }}});
  panel.Disable->SetActive(!open);
  // Each character sets the lock again: the touch of the one before goes, and an open lock takes none.
  CguiTouchTrigger& touch = panel.Disable->GetOrAdd<CguiTouchTrigger>();
  touch.onClickStart.RemoveAll(panel.markLockCtrl.Get());
  if (open) return;
  touch.AddListener({panel.markLockCtrl.Get(), [text, title] {
                       CanvasManager::HdlCmnReleaseConditionWindowCtrl().Open(title, {{text, false}});
                     }});
}

void FitHeight(const CharaUtil::GUISkillInfo& panel, float defaultHeight) {
  RectTransform& rect = panel.baseObj->GetRect();
  rect.SetSizeDelta({rect.SizeDelta().x, CharaWindowRules::SkillPanelHeight(defaultHeight, panel.Txt_Info->Text())});
}

}  // namespace

void CharaWindowCtrl::UpdateSkill(int index, CharaUtil::GUISkillInfo& panel, bool notOwnedChara) {
  if (!currentCharaPackData) return;
  const CharaPackData& chara = *currentCharaPackData;
  const bool maxDisp =
      !CharaWindowRules::IsOwnChara(currentCharaPackData) && notOwnedChara ? true : openParam->DispMaxInfo();
  panel.baseObj->SetActive(true);
  if (index >= ToInt(SkillType::SpecialtyAbility) + 1) {
    panel.baseObj->SetActive(false);
    return;
  }
  panel.Setup({.type = static_cast<SkillType>(index), .charaPackData = currentCharaPackData, .maxDisp = maxDisp});
  switch (static_cast<SkillType>(index)) {
    case SkillType::PelkanoMiracle:
      FitHeight(panel, PELKANO_MIRACLE_DEFAULT_Y);
      break;
    case SkillType::SpecialtyAttack:
      FitHeight(panel, SPECIALY_ATTACK_DEFAULT_Y);
      break;
    case SkillType::WaitAction:
      break;
    case SkillType::Ability: {
      const bool open =
          maxDisp ? chara.staticData->maxPromoteNum > 0 : chara.dynamicData && chara.dynamicData->promoteNum > 0;
      SetupPanelLock(panel, open, std::string(WILD_RELEASE_MARK_LOCK_STR), "「特性」解放條件");
      break;
    }
    case SkillType::SpecialtyAbility: {
      if (!chara.IsHaveSpAbility()) {
        panel.baseObj->SetActive(false);
        break;
      }
      const std::string text = fmt::format("相片口袋{}階段達成", chara.staticData->baseData.spAbilityRelPp);
      SetupPanelLock(panel, chara.dynamicData && chara.IsEnableSpAbility(), text, "「奇蹟特性」解放條件");
      break;
    }
  }
}
