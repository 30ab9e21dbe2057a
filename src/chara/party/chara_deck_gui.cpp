#include "chara/party/chara_deck_gui.h"

#include "engine/templates/template.h"
#include "ui/shell/canvas_manager.h"

namespace CharaDeckGUI {

CharaInfo::CharaInfo(const CharaInfoView& view)
    : iconCharaCtrl(view.Icon_Chara->GetInChildren<IconCharaCtrl>(Search::kAll)),
      guiOrderCardList(view.guiOrderCardList) {
  if (!iconCharaCtrl) {
    iconCharaCtrl = CanvasManager::RefResource().Icon_Chara->Instantiate(*view.Icon_Chara).Require<IconCharaCtrl>();
  }
}

OrderCardWindow::OrderCardWindow(Node& root) : OrderCardWindowView(root) {
  for (const CharaInfoView& row : rows) charaInfo.emplace_back(row);
}

EditorGUI::EditorGUI(Node& root) : view(root), charaDeck(*view.DeckSelect, 5), anim(root.Get<ExAnimator>()) {}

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
