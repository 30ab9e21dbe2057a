#include "chara/party/chara_deck_gui.h"

#include "data/chara/chara_pack_data.h"
#include "engine/templates/template.h"
#include "ui/shell/canvas_manager.h"

namespace CharaDeckGUI {

CharaInfo::CharaInfo(const CharaInfoView& view)
    : iconCharaCtrl(view.Icon_Chara->GetInChildren<IconCharaCtrl>(Search::kAll)) {
  for (const OrderCardPlaceView& place : view.cardPlaces) {
    guiOrderCardList.emplace_back(*place.tameru, *place.tokui, *place.yasei);
  }
  if (!iconCharaCtrl) {
    iconCharaCtrl = CanvasManager::RefResource().Icon_Chara->Instantiate(*view.Icon_Chara).Require<IconCharaCtrl>();
  }
}

OrderCardWindow::OrderCardWindow(Node& root) : OrderCardWindowView(root) {
  for (const CharaInfoView& row : rows) charaInfo.emplace_back(row);
}

void OrderCardWindow::DrawRow(int slot, const Shared<CharaPackData>& chara) {
  if (!HasIndex(charaInfo, slot)) return;
  CharaInfo& row = charaInfo[slot];
  const bool shown = chara && chara->staticData && !chara->IsInvalid();
  row.iconCharaCtrl->Setup(shown ? chara : nullptr);
  for (int i = 0; i < Count(row.guiOrderCardList); ++i) {
    const bool has = shown && HasIndex(chara->staticData->orderCardList, i);
    row.guiOrderCardList[i].Setup(has ? &chara->staticData->orderCardList[i] : nullptr);
  }
}

void OrderCardWindow::DrawTotals(const DeckTotals::OrderCardCounts& cards) {
  if (Txt_TotalR) Txt_TotalR->SetText(std::to_string(cards.red));
  if (Txt_TotalB) Txt_TotalB->SetText(std::to_string(cards.blue));
  if (Txt_TotalG) Txt_TotalG->SetText(std::to_string(cards.green));
}

void AddOrderCardsOf(DeckTotals::OrderCardCounts& counts, const CharaPackData& chara) {
  if (!chara.staticData) return;
  std::vector<CharaDef::OrderCardType> types;
  for (const CharaOrderCard& card : chara.staticData->orderCardList) types.push_back(card.type);
  DeckTotals::AddOrderCards(counts, types);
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
