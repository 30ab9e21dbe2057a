/*
 * Fills a mission row from its SetupParam; both setups go through SetupMission, which leaves the
 * count and gauge to ShowMissionProgress.
 */
#include "ui/missions/mission_bar_ctrl.h"

#include "ui/text/amount_text.h"

REGISTER_COMPONENT(MissionBarCtrl);

void ShowMissionProgress(CguiTextCtrl& count, const CguiImageCtrl& gauge, int numerator, int denominator) {
  count.SetText(AmountText(numerator) + "/" + AmountText(denominator));
  // The casts keep the fraction, 3 of 10 filling 0.3 where integer division would give 0, and a
  // zero denominator is never divided by.
  gauge.GetImage().SetFill(denominator == 0 ? 1 : static_cast<float>(numerator) / static_cast<float>(denominator));
}

void MissionBarCtrl::SetupMission(const SetupParam& param) const {
  if (!GuiData_) return;
  const GuiMissionListBar& gui = *GuiData_;
  gui.ItemNameText->SetText(param.missionContents);
  gui.Icon_Item->Setup(param.itemData, {.useInfo = true});
  gui.BaseClearImage->SetActive(param.isClear);
  gui.MarkClearImage->SetActive(param.isClear);
  gui.MarkSpecial->SetActive(param.isSpecial);

  ShowMissionProgress(*gui.NumMissionText, *gui.GageInnerImage, param.numerator, param.denominator);
  gui.NumMissionText->GetNode().SetActive(param.gageDisp);
  gui.GageOuterImage->SetActive(param.gageDisp);

  // Only a cleared mission whose reward is still waiting can be claimed.
  gui.Btn_Get->SetActEnable(param.isClear && !param.received);
  gui.Btn_Get->AddOnClickListener(param.onClick);
  gui.BtnText->SetText(param.received ? "已領取" : "領取");
}

void MissionBarCtrl::SetupCharaMission(SetupParam param) const {
  // `param` is a copy, so the caller's own value keeps its gageDisp.
  param.gageDisp = true;
  SetupMission(param);
}
