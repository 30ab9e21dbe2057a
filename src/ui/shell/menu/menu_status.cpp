/*
 * Copies the player's rank, stamina and stones from the data managers into the header's nodes
 * whenever Update is called, keeping no copy of them in between. The one state held here is
 * whether the stamina gauge is being touched: the touch callbacks set and clear that flag, and
 * Update turns it into the visibility of the details window. The two offer popups are outside
 * Update and change only through UpdateOffers and HideOffers.
 */
#include "ui/shell/menu/menu_status.h"

#include "core/animation/ex_animator.h"
#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/campaign/data_manager_campaign.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/purchase/data_manager_purchase.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "data/user/data_manager_user_info.h"
#include "ui/text/amount_text.h"
#include "ui/widgets/cgui_graphics.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace {

constexpr int kUsualRecoverySeconds = 300;

// Full when there is no limit.
float Share(std::int64_t amount, std::int64_t limit) {
  // The casts keep the division from truncating to 0: 30 of 120 gives 0.25. An amount at or above
  // the limit, such as 150 of 120, gives 1, so an overfilled gauge just looks full.
  return limit > 0 && amount < limit ? static_cast<float>(amount) / static_cast<float>(limit) : 1;
}

std::string HexOf(Color color) {
  // Expects channels from 0 to 1, since a larger one would print more than two digits. Fractions
  // are cut off, not rounded: 0.5 becomes 127 and prints as 7f. Alpha is dropped.
  return fmt::format("{:02x}{:02x}{:02x}", TruncateToInt(color.r * 255), TruncateToInt(color.g * 255),
                     TruncateToInt(color.b * 255));
}

}  // namespace

MenuStatus::MenuStatus(Node& infoAll) : view_(infoAll) {
  Node& gauge = *view_.Collision_Stamina;
  gauge.Add<CguiCollider>();
  // The callbacks only change the flag; the window follows at the next Update.
  gauge.Add<CguiTouchTrigger>().AddListener(nullptr, nullptr, nullptr, {this, [this] { isWinStamina_ = true; }},
                                            {this, &MenuStatus::Reset});
}

void MenuStatus::Update() const {
  ShowRank();
  view_.Num_Stone->SetText(AmountText(DataManager::DmItem().GetUserItemData(ItemDef::ITEM_ID_STONE_UNION).num));
  // ShowStamina dereferences staminaInfo without a check of its own, so this test has to stay in
  // front of it.
  if (DataManager::DmUserInfo().staminaInfo) ShowStamina();
  view_.Window_Stamina->SetActive(isWinStamina_);
}

void MenuStatus::ShowRank() const {
  const DataManagerUserInfo& user = DataManager::DmUserInfo();
  // A result of 0 or less stands for having no next level: the gauge is then full and the text
  // reads MAX. With 30 points of 100 the gauge shows 0.3 and the text 70.
  const std::int64_t next = user.GetExpByNextLevel(user.level);
  view_.Num_Rank->SetText(std::to_string(user.level));
  view_.RankGage_Gage->SetFill(Share(user.exp, next));
  view_.Num_NextRank->SetText(next > 0 ? std::to_string(next - user.exp) : "MAX");
}

void MenuStatus::ShowStamina() const {
  // Read once, so that the number, the gauge and both times agree on the same moment.
  const StaminaInfo::NowInfo info = DataManager::DmUserInfo().staminaInfo->GetInfoByNow(TimeManager::Now());
  const bool recovering = info.stackNum < info.stackMaxNum;
  // Colour "1" is for stamina above the maximum only; exactly at the maximum it is still "0",
  // although recovery has stopped by then.
  const Color color = view_.Num_StaminaColors->GetGameObjectById(info.stackNum > info.stackMaxNum ? "1" : "0");
  view_.Num_Stamina->SetText(fmt::format("<color=#{}>{}</color>/{}", HexOf(color), info.stackNum, info.stackMaxNum));
  view_.StaminaGage_Gage->SetFill(Share(info.stackNum, info.stackMaxNum));

  // Whole seconds; the remainder is cut off. 125 seconds to the next point read 2:05, and 3725
  // seconds to full recovery read 01:02:05.
  const std::int64_t next = info.nextRecoveryTime.ticks / kTicksPerSecond;
  const std::int64_t all = info.allRecoveryTime.ticks / kTicksPerSecond;
  view_.Next_Stamina->GetNode().SetActive(recovering);
  view_.Next_Stamina->SetText(fmt::format("{}:{:02}", next / 60, next % 60));
  view_.Time_RecoveryStamina->SetText(recovering ? fmt::format("{:02}:{:02}:{:02}", all / 3600, all / 60 % 60, all % 60)
                                                 : "0:00:00");
  view_.Num_PlusStanima->SetText(fmt::format("+{}", DataManager::DmTreeHouse().StaminaBonusData.staminaBonus));
}

// Both start their loop by themselves whenever they come into view.
void MenuStatus::UpdateOffers() const {
  // Without a limit the popup is hidden; at the very moment of the limit it still shows.
  const std::optional<DateTime> limit = DataManager::DmPurchase().BadgeDispLimitedTime;
  view_.popup_Limited->SetActive(limit && *limit >= TimeManager::Now());

  const auto campaign = DataManager::DmCampaign().PresentCampaignStaminaRecoveryData();
  view_.popup_Campaign_StaminaRecovery->SetActive(static_cast<bool>(campaign));
  if (!campaign) return;
  // Whole-number division that rounds down: a campaign time of 100 seconds gives 3. A time of 0
  // gives 0 instead of a division by zero.
  const int factor = campaign->staminaRecoveryTime == 0 ? 0 : kUsualRecoverySeconds / campaign->staminaRecoveryTime;
  view_.Txt_Campaign->SetText(PrjUtil::MakeMessage(fmt::format("體力回復速度{}倍!", factor)));
}

void MenuStatus::HideOffers() const {
  // The references are tested here, so the call does no harm when a popup's node is gone.
  for (const Ref<Node>& popup : {view_.popup_Limited, view_.popup_Campaign_StaminaRecovery}) {
    if (popup) popup->SetActive(false);
  }
}
