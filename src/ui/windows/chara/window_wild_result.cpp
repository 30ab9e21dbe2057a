/*
 * Fills a window with a friend's parameters and the change in each. The free functions turn
 * parameter sets into ordered lists and the lists into text lines, and the component adds the
 * icon, name and stage. OpenPreview runs the whole path: it sets up the window, computes both
 * lists, fills the texts and opens it last.
 */
#include "ui/windows/chara/window_wild_result.h"

#include <fmt/format.h>

#include "data/chara/chara_dynamic_data.h"
#include "data/chara/stat_formulas.h"
#include "engine/templates/resources.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"
#include "ui/text/amount_text.h"

REGISTER_COMPONENT(WindowWildResult);

namespace {

// From the fifth value on, the values are tenths of a percent.
constexpr int kFirstRatio = 4;
constexpr std::string_view kIconChara = "CmnIconFrame/GUI/Prefab/Icon_Chara";

}  // namespace

std::string TenthsText(int value) { return fmt::format("{:.1f}", value / 10.0); }

std::string StatLine(int index, int before, int after) {
  const int change = after - before;
  // A negative change brings its own minus, so only zero and above get a sign here. At index 4,
  // going from 20 to 5 gives "0.5%(-1.5%)".
  const std::string_view sign = change >= 0 ? "+" : "";
  if (index < kFirstRatio) return fmt::format("{}({}{})", AmountText(after), sign, AmountText(change));
  return fmt::format("{}%({}{}%)", TenthsText(after), sign, TenthsText(change));
}

// StatLine formats by position, so the four amounts must come first and the ratios from index 4
// on. The order also has to match ParamAll.
std::vector<int> WildParamValues(const PrjUtil::ParamPreset& param) {
  return {
      param.totalParam(),  param.hp, param.atk, param.def, param.avoid, param.beatDamageRatio, param.actionDamageRatio,
      param.tryDamageRatio};
}

std::vector<int> RankParamValues(const PrjUtil::ParamPreset& param) {
  return {param.totalParam(), param.hp, param.atk, param.def};
}

void SetWindowParam(const std::vector<int>& before, const std::vector<int>& after,
                    const std::vector<Ref<CguiTextCtrl>>& texts) {
  // Hiding everything first means that shorter lists leave no old lines: four values on eight
  // texts keep the last four hidden.
  for (const Ref<CguiTextCtrl>& text : texts) text->GetNode().SetActive(false);
  for (int i = 0; i < Count(before) && i < Count(after) && i < Count(texts); ++i) {
    CguiTextCtrl& text = *texts.at(i);
    text.GetNode().SetActive(true);
    text.SetText(StatLine(i, before.at(i), after.at(i)));
  }
}

const WindowWildResult::GUI& WindowWildResult::Gui() {
  if (!gui_) gui_.emplace(GetNode());
  return *gui_;
}

void WindowWildResult::SetupChara(const Shared<CharaPackData>& chara) {
  const GUI& gui = Gui();
  // The icon is created once and then reused for each later character.
  if (!iconChara_) {
    iconChara_ = Resources::Instantiate(kIconChara, *gui.Icon_Chara).Require<IconCharaCtrl>();
    // The name and the stage stand beside the icon, above it.
    iconChara_->GetNode().SetSiblingIndex(0);
  }
  iconChara_->Setup(chara, SortFilterDefine::SortType::LEVEL);
  // The icon has been updated by now, but without both kinds of data the name and stage keep their
  // former texts.
  if (!chara || !chara->staticData || !chara->dynamicData) return;
  gui.Txt_CharaName->SetText(chara->staticData->GetName());
  gui.Txt_Num->SetText(fmt::format("{}/{}", chara->dynamicData->promoteNum, chara->staticData->maxPromoteNum));
}

void WindowWildResult::SetWindowParam(const std::vector<int>& before, const std::vector<int>& after) {
  ::SetWindowParam(before, after, Gui().ParamAll);
}

void WindowWildResult::OpenPreview(const Shared<CharaPackData>& chara, int promoteIndex) {
  if (!chara || !chara->dynamicData) return;
  const CharaDynamicData& dd = *chara->dynamicData;
  // The slot is filled in a copy, so the character's own flags stay untouched. An index outside
  // the list changes nothing.
  std::vector<bool> flags = dd.promoteFlag;
  if (HasIndex(flags, promoteIndex)) flags.at(promoteIndex) = true;
  Window().Setup("強化後數值", "", CguiOpenWindowCtrl::ButtonList{}, true);
  SetupChara(chara);
  // Both sides use the current level and rank. The second also passes the current stage with the
  // changed flags, so the preview fills a slot without moving to the next stage.
  SetWindowParam(WildParamValues(PrjUtil::CalcParamByChara(dd, dd.level, dd.rank)),
                 WildParamValues(PrjUtil::CalcParamByChara(dd, dd.level, dd.rank, dd.promoteNum, flags)));
  Window().Open();
}

WindowWildResult& CanvasManager::HdlShopWildReleaseWindow() {
  return Windows().Get<WindowWildResult>(WindowId::ShopWildRelease, [](WindowWildResult&) {});
}
