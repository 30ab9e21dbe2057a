/*
 * Puts a friend or a play into the views of a slot. SetSlotChara sets up the character icon and
 * passes on to SetKiseki, which looks up the held amount and the next need and lets KisekiTextOf
 * turn them into a text and a colour id. Nothing is remembered between calls, so a changed amount
 * shows only after another call.
 */
#include "picnic/scene/slot_icons.h"

#include <fmt/format.h>

#include "data/chara/chara_pack_data.h"
#include "data/chara/chara_static_data.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "engine/scene/node.h"
#include "picnic/scene/picnic_records.h"
#include "picnic/scene/picnic_views.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/text/amount_text.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace picnic {

namespace {

constexpr int kShownMost = 999;

int Owned(int itemId) { return DataManager::DmItem().GetUserItemData(itemId).num; }

}  // namespace

std::string SlotName(std::string_view prefix, int no) { return fmt::format("{}{:02}", prefix, no); }

// The cap touches only the shown amount, while the colour compares the real one: 1200 held of 1100
// needed shows the cap with a plus, yet gets colour 2.
KisekiText KisekiTextOf(int have, std::optional<int> need) {
  std::string text = have > kShownMost ? AmountText(kShownMost) + "+" : AmountText(have);
  if (!need) return {std::move(text), "3"};
  return {text + "/" + AmountText(*need), have >= *need ? "2" : "1"};
}

void SetKiseki(const PicnicCharaIconView& icon, const Shared<CharaPackData>& cpd) {
  if (!icon.Kiseki_Num) return;
  icon.Kiseki_Num->SetActive(static_cast<bool>(cpd));
  if (!cpd || !cpd->staticData) return;
  const std::optional<GrowItemData> next = cpd->GetNextItemByRankup();
  const KisekiText shown = next ? KisekiTextOf(Owned(next->item.id), next->item.num)
                                : KisekiTextOf(Owned(cpd->staticData->baseData.rankItemId), std::nullopt);
  Node& label = *icon.kisekiCount;
  auto& text = label.Require<CguiTextCtrl>();
  text.SetText(shown.text);
  // The colour id is looked up in the label's own colour control; a label without one keeps its
  // present colour.
  if (const auto* colours = label.Peek<CguiColorCtrl>()) {
    const Color colour = colours->GetGameObjectById(shown.colour);
    text.SetTextColor(colour);
  }
}

void SetSlotChara(const PicnicCharaIconView& icon, const Shared<CharaPackData>& cpd, bool mask) {
  icon.Icon_Chara->Setup(cpd, IconCharaCtrl::SortType::LEVEL, mask);
  icon.Icon_Chara->DispPhotoPocketLevel(static_cast<bool>(cpd));
  SetKiseki(icon, cpd);
}

}  // namespace picnic

namespace picnic {

void ShowPlayIcon(const PlaySlotView& slot, const Shared<const PlayPackData>& play) {
  slot.Icon->SetActive(static_cast<bool>(play));
  if (play) slot.Icon->Require<CguiRawImageCtrl>().SetRawImage(play->item->GetIconName());
  slot.Txt_Touch->SetActive(!play);
}

}  // namespace picnic
