#include "ui/windows/quest/sel_quest_count_recovery_window_ctrl.h"

#include <fmt/format.h>

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/quest/data_manager_quest.h"
#include "engine/templates/resources.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"
#include "ui/text/amount_text.h"

REGISTER_COMPONENT(SelQuestCountRecoveryWindowCtrl);

namespace {

constexpr int kDecide = 1;

}  // namespace

SelQuestCountRecoveryWindowCtrl& CanvasManager::HdlSelQuestCountRecoveryWindowCtrl() {
  return Windows().Get(WindowId::QuestCountRecovery, &SelQuestCountRecoveryWindowCtrl::Init);
}

void SelQuestCountRecoveryWindowCtrl::Init() {
  window.emplace(Resources::Instantiate(kTemplate, GetNode()));
  window->owCtrl->Setup(std::nullopt, std::nullopt, PresetType::CANCEL_OK, true,
                        {this, &SelQuestCountRecoveryWindowCtrl::OnButton});
}

void SelQuestCountRecoveryWindowCtrl::Setup(int questOneId, Callback<> refreshCb) {
  OpenWindowTime = TimeManager::Now();
  const DateTime dayEnd = TimeManager::GetTerminalTimeByDay(OpenWindowTime);
  QuestOneId = 0;
  refreshCallback = std::move(refreshCb);
  // The request already sent still lands, but its opener is no longer told.
  requestSequence = {};
  routines_.StopAll();

  const auto pack = DataManager::DmQuest().GetQuestOnePackData(questOneId);
  const ItemInput key = pack ? pack->questOne->RecoveryKeyItem.value_or(ItemInput{}) : ItemInput{};
  window->SetupWindowGui(
      {.itemId = key.itemId,
       .needItemNum = key.num,
       .todayRecoveryNum = pack && pack->questDynamicOne ? pack->questDynamicOne->todayRecoveryNum : 0,
       .recoveryMaxNum = pack ? pack->questOne->RecoveryMaxNum : 0,
       .limitClearNum = pack ? pack->questOne->limitClearNum : 0});
  window->ReplaceTxtCaution(TimeManager::MakeTimeResidueText(OpenWindowTime, dayEnd, false, true));
  // Without a key item nothing can be traded, whatever the count says.
  if (key.itemId != 0 && DataManager::DmItem().GetUserItemData(key.itemId).num >= key.num) QuestOneId = questOneId;
  window->owCtrl->Open();
}

void SelQuestCountRecoveryWindowCtrl::Window::SetupWindowGui(const SetupGuiParts& parts) const {
  const ItemData owned = DataManager::DmItem().GetUserItemData(parts.itemId);
  const std::string name = owned.staticData ? owned.staticData->GetName() : "";
  if (owned.staticData) Icon_Tex->SetRawImage(owned.staticData->GetIconName());
  ItemName->SetText(name);
  owCtrl->m_MassageText->ReplaceTextByDefault({{"Param01", name}, {"Param02", "×" + AmountText(parts.needItemNum)}});
  Txt_UseCount->ReplaceTextByDefault(
      "Param01", fmt::format("{}/{}", parts.recoveryMaxNum - parts.todayRecoveryNum, parts.recoveryMaxNum));

  const bool isShort = owned.num - parts.needItemNum < 0;
  Text_None->SetActive(isShort);
  owCtrl->choiceR().Require<CguiButtonCtrl>().SetActEnable(!isShort, false, false);
  Item_Num_BeforeTxt->SetText(isShort ? fmt::format("{}{}{} / {}", PrjUtil::ColorRedStartTag, AmountText(owned.num),
                                                    "</color>", AmountText(parts.needItemNum))
                                      : AmountText(owned.num) + " / " + AmountText(parts.needItemNum));
  Item_Num_AfterTxt->SetText(isShort ? "-" : AmountText(owned.num - parts.needItemNum));
  Times_Num_BeforeTxt->SetText("0");
  Times_Num_AfterTxt->SetText(isShort ? "0" : std::to_string(parts.limitClearNum));
}

bool SelQuestCountRecoveryWindowCtrl::OnButton(int index) {
  if (index == kDecide) routines_.Start(requestSequence, RequestSequence());
  return true;
}

Routine SelQuestCountRecoveryWindowCtrl::RequestSequence() {
  if (QuestOneId == 0) co_return;
  DataManager::DmQuest().RequestActionQuestLimitRecoveryByQuestOne(QuestOneId);
  // The gate has shown a refusal; nothing changed that the opener would have to show.
  if (!co_await RequestsAnswered()) co_return;
  if (refreshCallback) refreshCallback();
}
