#include "chara/party/chara_deck_gui.h"

#include <fmt/format.h>

#include "engine/templates/template.h"
#include "ui/shell/canvas_manager.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace CharaDeckGUI {

MasterSkillButton::MasterSkillButton(Node& root)
    : baseObj(root),
      CharaDeck_UserSkill_Btn(root.Require<CguiButtonCtrl>()),
      Current(root.Find("BaseImage/Current")),
      Txt_UserSkill(root.Find<CguiTextCtrl>("BaseImage/Txt_UserSkill")),
      Txt_UserSkillLevel(root.Find<CguiTextCtrl>("BaseImage/Num_Lv")),
      Txt_SkillInfo(root.Find<CguiTextCtrl>("BaseImage/Txt_SkillInfo")),
      Icon_Skill(root.Find<CguiImageCtrl>("BaseImage/Icon_Skill")) {}

CharaDeckWindow::CharaDeckWindow(Node& root)
    : baseObj(root),
      Window(root.Get<CguiOpenWindowCtrl>()),
      Txt_UserSkill(root.Find<CguiTextCtrl>("Base/Window/CurrentSkill/Txt_UserSkill")),
      Txt_UserSkillLevel(root.Find<CguiTextCtrl>("Base/Window/CurrentSkill/Num_Lv")),
      Txt_SkillInfo(root.Find<CguiTextCtrl>("Base/Window/CurrentSkill/Txt_SkillInfo")),
      Icon_Skill(root.Find<CguiImageCtrl>("Base/Window/CurrentSkill/Icon_Skill")),
      ScrollView(root.Find("Base/Window/InBase/ScrollView")) {}

CharaInfo::CharaInfo(Node& root) : iconCharaCtrl(root.At("Icon_Chara").GetInChildren<IconCharaCtrl>(Search::kAll)) {
  if (!iconCharaCtrl) {
    iconCharaCtrl =
        CanvasManager::RefResource().Icon_Chara->Instantiate(root.At("Icon_Chara")).Require<IconCharaCtrl>();
  }
  for (int i = 0; i < 5; ++i) guiOrderCardList.push_back(root.Find(fmt::format("Grid/{}", i)));
}

OrderCardWindow::OrderCardWindow(Node& root)
    : owCtrl(root.Get<CguiOpenWindowCtrl>()),
      Txt_TotalR(root.Find<CguiTextCtrl>("Base/Window/Total_OrderCard_Red/Num")),
      Txt_TotalB(root.Find<CguiTextCtrl>("Base/Window/Total_OrderCard_Blue/Num")),
      Txt_TotalG(root.Find<CguiTextCtrl>("Base/Window/Total_OrderCard_Green/Num")) {
  for (int i = 1; i <= 5; ++i) {
    if (const Ref<Node> row = root.Find(fmt::format("Base/Window/Chara0{}", i))) charaInfo.emplace_back(*row);
  }
}

EditorGUI::EditorGUI(Node& root) : charaDeck(root.At("DeckSelect"), 5), anim(root.Get<ExAnimator>()) {}

IconChara* EditorGUI::SearchIconChara(const std::optional<SelectCharaData>& select) const {
  if (!select) return nullptr;
  if (select->type == FrameType::RESERVE) {
    for (IconChara* icon : reserveCharaIcon) {
      if (icon->baseObj->IsActive() && icon->Chara() == select->chara) return icon;
    }
    return nullptr;
  }
  for (const IconCharaPack& pack : charaDeck.iconCharaPacks) {
    if (pack.iconChara->Chara() == select->chara) return pack.iconChara.get();
  }
  Fail("no slot shows the chosen character");
}

IconChara* EditorGUI::SearchIconChara(FrameType type, int id) const {
  if (id == 0) return nullptr;
  if (type == FrameType::RESERVE) {
    for (IconChara* icon : reserveCharaIcon) {
      if (icon->baseObj->IsActive() && icon->CharaId() == id) return icon;
    }
    return nullptr;
  }
  for (const IconCharaPack& pack : charaDeck.iconCharaPacks) {
    if (pack.iconChara->CharaId() == id) return pack.iconChara.get();
  }
  return nullptr;
}

}  // namespace CharaDeckGUI
