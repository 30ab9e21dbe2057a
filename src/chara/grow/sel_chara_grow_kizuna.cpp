/*
 * Raises a character's bond cap by one level for one ribbon. SetupItemKizuna works out the cap
 * through CapOf, paints the tab and fills the confirmation window in the same pass; the release
 * button merely opens that window, and its confirm answer starts IEKizunaLimitOver in the host's
 * slot for this tab. The flow sends the request, waits for the answer, plays the burst and has the
 * host set the view up again. The cap is not stored, so each pass reads the character and the
 * ribbon count afresh.
 */
#include "chara/grow/sel_chara_grow_kizuna.h"

#include <fmt/format.h>

#include "chara/grow/grow_flow.h"
#include "chara/grow/miracle_bond_rules.h"
#include "core/sound/sound_manager.h"
#include "data/chara/chara_dynamic_data.h"
#include "data/chara/chara_levels.h"
#include "data/chara/chara_static_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_static_base.h"
#include "engine/base/waits.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/shell/canvas_manager.h"
#include "ui/text/amount_text.h"
#include "ui/widgets/cgui_image_ctrl.h"

namespace {

using chara_grow::EffectStatus;
using ActKey = CharaMotionDefine::ActKey;

constexpr int kConfirm = 1;

DataManagerChara& Charas() { return DataManager::DmChara(); }
using chara_grow::Owned;

// The fallback words keep the tab's sentences readable when the item data has no entry for the
// ribbon.
std::string RibbonName() {
  const Shared<ItemStaticBase> item = DataManager::DmItem().GetItemStaticBase(SelCharaGrowKizuna::KizunaLimitItemId);
  return item ? item->GetName() : "上限解放道具";
}

// Needs dynamicData, which it dereferences; SetupItemKizuna and MaxInfo both test it first.
chara_grow::BondCap CapOf(const CharaPackData& chara) {
  const CharaDynamicData& dd = *chara.dynamicData;
  const int ordinary = CharaStaticBase::maxKizunaLevel();
  const int cap = chara_grow::BondCapLevel(ordinary, dd.kizunaLevel, dd.kizunaLimitOverNum);
  // A further level exists only if the experience table has an entry one above the cap: with a cap
  // of 50 it looks for 51. Without static data the answer is no.
  const bool next = chara.staticData &&
                    CharaLevels::ExpToReach(chara.staticData->baseData, CharaLevels::Track::kBond, cap + 1).has_value();
  return chara_grow::BondCapOf(ordinary, dd.kizunaLevel, dd.kizunaLimitOverNum, next,
                               Owned(SelCharaGrowKizuna::KizunaLimitItemId));
}

}  // namespace

SelCharaGrowKizuna::SelCharaGrowKizuna(chara_grow::SelCharaGrowHost& host, Node& content)
    : host_(host), kizunaTab(content) {
  Node& windows = chara_grow::MakeTabWindowsBelowMask(kWindows);
  kizunaWindow.emplace(WindowKizunaLimit::PlaceIn(windows));
  kizunaWindow->Icon_Tex->SetRawImage(DataManager::DmItem().GetItemStaticBase(KizunaLimitItemId)
                                          ? DataManager::DmItem().GetItemStaticBase(KizunaLimitItemId)->GetIconName()
                                          : std::string());
  kizunaTab.AEImage_result->GetNode().SetActive(false);
  kizunaTab.ReleaseButton->AddOnClickListener(Callback<>{this, &SelCharaGrowKizuna::OnClickReleaseButton});
  // Comes last, as Initialize works on the window placed above.
  Initialize({this, &SelCharaGrowKizuna::ExecuteKizunaLimitOver});
}

SelCharaGrowKizuna::~SelCharaGrowKizuna() = default;

void SelCharaGrowKizuna::Initialize(CguiOpenWindowCtrl::Callback windowCallBack) {
  icon_ = IconItemCtrl::Create(*kizunaTab.Icon_Item);
  icon_->Setup(DataManager::DmItem().GetItemStaticBase(KizunaLimitItemId));
  kizunaWindow->owCtrl->Setup("友好值等級上限解放確認", "",
                              CguiOpenWindowCtrl::ButtonList{{CguiOpenWindowCtrl::BTN_TYPE::NEGATIVE, "取消"},
                                                             {CguiOpenWindowCtrl::BTN_TYPE::POSITIVE, "決定"}},
                              true, std::move(windowCallBack));
}

std::string SelCharaGrowKizuna::TabInfoText() const { return "使用" + RibbonName() + "解放友好值等級上限"; }

std::string SelCharaGrowKizuna::TabInfoText(const CharaPackData& /*chara*/) const { return TabInfoText(); }

void SelCharaGrowKizuna::SetupItemKizuna(int charaId) {
  const Shared<CharaPackData> cpd = Charas().GetUserCharaData(charaId);
  if (!cpd || !cpd->dynamicData) return;
  const chara_grow::BondCap cap = CapOf(*cpd);
  Node& tab = *kizunaTab.baseObj;
  for (const Ref<Node>& child : tab.Children()) child->SetActive(cap.hasNext);
  if (!cap.hasNext) {
    // The loop has just hidden the button with the tab's other children; it is brought back, but
    // dead, beside MaxInfo's note.
    kizunaTab.ReleaseButton->GetNode().SetActive(true);
    kizunaTab.ReleaseButton->SetActEnable(false);
    return;
  }
  // The loop above switched the burst on with its siblings, so it is put out again until the flow
  // plays it.
  kizunaTab.AEImage_result->GetNode().SetActive(false);
  const int owned = Owned(KizunaLimitItemId);
  kizunaTab.Txt_ItemName->SetText(RibbonName());
  kizunaTab.Num_Item->ReplaceTextByDefault(
      {{"Param01", chara_grow::RibbonCountText(owned)}, {"Param02", AmountText(KizunaLimitRequiredNum)}});
  kizunaTab.NowLimitLevelText->ReplaceTextByDefault("Param01", std::to_string(cap.cap));
  kizunaTab.HeartInfoText->ReplaceTextByDefault(
      {{"Param01", std::to_string(cap.cap)}, {"Param02", std::to_string(cpd->dynamicData->kizunaLevel)}});
  chara_grow::ShowColour(*kizunaTab.HeartInfoText, cap.canRelease ? "NORMAL" : "CAUTION");
  kizunaTab.ReleaseButton->SetActEnable(cap.canRelease);
  WindowKizunaLimit& window = *kizunaWindow;
  // The window is filled here and not when it opens. With a cap of 50 and three ribbons it reads
  // 50 to 51 and 3 to 2.
  window.BeforeLevelText->SetText(fmt::format("{0}", cap.cap));
  window.AfterLevelText->SetText(fmt::format("{0}", cap.cap + 1));
  window.ItemNameText->SetText(RibbonName());
  window.ItemBeforeNumText->SetText(AmountText(owned));
  window.ItemAfterNumText->SetText(AmountText(owned - KizunaLimitRequiredNum));
}

// Asking for the button states also repaints the tab.
chara_grow::StrengthButtons SelCharaGrowKizuna::GetStrengthButtons(const CharaPackData& chara) {
  SetupItemKizuna(chara.id);
  return {};
}

std::optional<std::string> SelCharaGrowKizuna::MaxInfo(const CharaPackData& chara) const {
  if (!chara.dynamicData || CapOf(chara).hasNext) return std::nullopt;
  return "友好值已為最高等級";
}

void SelCharaGrowKizuna::OnClickReleaseButton() { kizunaWindow->owCtrl->Open(); }

bool SelCharaGrowKizuna::ExecuteKizunaLimitOver(int index) {
  if (index == kConfirm) host_.StartSequence(TabType::Kizuna, IEKizunaLimitOver());
  return true;
}

Routine SelCharaGrowKizuna::IEKizunaLimitOver() {
  const int charaId = host_.CurrentCharaId();
  Charas().RequestActoinCharaKizunaLimitLevelUp(charaId);
  // Lives in the coroutine's frame, so it is released on either way out, after a refusal as after
  // the presentation.
  const chara_grow::GrowRequestHold hold(host_);
  // Nothing was released: the tab shows the cap as it was, without the presentation.
  if (!co_await chara_grow::GrowAnswered(&host_, charaId)) co_return;
  host_.SetEffectStatus(EffectStatus::Execute);
  CguiAECtrl& burst = *kizunaTab.AEImage_result;
  chara_grow::PlayOnce(burst);
  SoundManager::Play("prd_se_friends_bond_level_expansion");
  // Runs on its own host and is not awaited: the flow ends with the burst, however long the motion
  // lasts.
  motionHost_.Start(chara_grow::FinalMotion(host_.Figure(), ActKey::JOY));
  if (const Ref<RenderTextureChara> figure = host_.Figure()) figure->PlayVoice(VOICE_TYPE::JOY01);
  co_await While([&burst] { return burst.IsPlaying(); });
  burst.GetNode().SetActive(false);
  SetupItemKizuna(charaId);
  host_.SetEffectStatus(EffectStatus::Finished);
  host_.CharaGrowSetup(charaId, false);
}
