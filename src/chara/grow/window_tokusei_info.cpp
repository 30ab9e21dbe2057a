/*
 * Shows one of two trait sections in a shared window and holds the calling coroutine until it is
 * closed. LayoutOf picks title and section, Tell fills them, and the close callback ends the wait
 * through the host's effect status.
 */
#include "chara/grow/window_tokusei_info.h"

#include "core/prj_util.h"
#include "data/chara/chara_static_ability.h"
#include "data/chara/chara_static_data.h"
#include "engine/base/waits.h"

namespace chara_grow {

namespace {

struct NewsLayout {
  std::string_view title;
  bool traitSection;
};

constexpr NewsLayout LayoutOf(TraitNews news) {
  switch (news) {
    case TraitNews::Miracle:
      return {.title = "奇蹟特性解放！", .traitSection = false};
    case TraitNews::Trait:
      break;
  }
  return {.title = "特性解放！", .traitSection = true};
}

}  // namespace

void WindowTokuseiInfo::HideUnused() const {
  // Tell switches only the two sections back on; it leaves the other nodes as they are set here.
  for (const Ref<Node>& hidden : {skill, skillKiseki, Num_Lv, Icon_OrderCard, Num_Mp, Num_LvKiseki, disableKiseki}) {
    hidden->SetActive(false);
  }
}

Routine WindowTokuseiInfo::Tell(SelCharaGrowHost* host, TraitNews news, Shared<CharaStaticData> chara) {
  const NewsLayout layout = LayoutOf(news);
  // Set before the wait, since a ResultEnd left from an earlier result would end it at once.
  host->SetEffectStatus(EffectStatus::Result);
  owCtrl->Setup(PrjUtil::MakeMessage(layout.title), PrjUtil::MakeMessage(layout.title),
                CguiOpenWindowCtrl::PresetType::CLOSE, false, {this, [host](int /*index*/) {
                                                                 host->SetEffectStatus(EffectStatus::ResultEnd);
                                                                 host->SetTouchRect(true);
                                                                 return true;
                                                               }});
  skill->SetActive(layout.traitSection);
  skillKiseki->SetActive(!layout.traitSection);
  // Only the first ability is told. With none, both texts are blanked, so no earlier news stays
  // visible.
  const Shared<CharaStaticAbility> ability =
      layout.traitSection ? (chara->abilityData.empty() ? nullptr : chara->abilityData.front()) : chara->spAbilityData;
  CguiTextCtrl& name = layout.traitSection ? *Txt_Name : *Txt_NameKiseki;
  CguiTextCtrl& info = layout.traitSection ? *Txt_Info : *Txt_InfoKiseki;
  name.SetText(ability ? ability->abilityName : "");
  info.SetText(ability ? ability->abilityEffect : "");
  owCtrl->Open();
  co_await Until([host] { return host->GetEffectStatus() == EffectStatus::ResultEnd; });
}

}  // namespace chara_grow
