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
#include "engine/base/numbers.h"
#include "ui/widgets/cgui_graphics.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace {

constexpr int kUsualRecoverySeconds = 300;

// Full when there is no limit.
float Share(std::int64_t amount, std::int64_t limit) {
  return limit > 0 && amount < limit ? static_cast<float>(amount) / static_cast<float>(limit) : 1;
}

std::string HexOf(Color color) {
  return fmt::format("{:02x}{:02x}{:02x}", TruncateToInt(color.r * 255), TruncateToInt(color.g * 255),
                     TruncateToInt(color.b * 255));
}

}  // namespace

MenuStatus::MenuStatus(Node& infoAll)
    : root_(infoAll),
      Popup_Limited_(infoAll.At("popup_Limited")),
      Popup_StaminaRecovery_Campaign_(infoAll.At("popup_Campaign_StaminaRecovery")) {
  Node& gauge = infoAll.At("Collision_Stamina");
  gauge.Add<CguiCollider>();
  gauge.Add<CguiTouchTrigger>().AddListener(nullptr, nullptr, nullptr, {this, [this] { isWinStamina_ = true; }},
                                            {this, &MenuStatus::Reset});
}

void MenuStatus::SetText(std::string_view path, std::string text) const {
  root_->At<CguiTextCtrl>(path).SetText(std::move(text));
}

void MenuStatus::Update() const {
  ShowRank();
  SetText("StoneInfo/Num_Stone",
          FormatNumber(DataManager::DmItem().GetUserItemData(ItemDef::ITEM_ID_STONE_UNION).num, "#,0"));
  if (DataManager::DmUserInfo().staminaInfo) ShowStamina();
  root_->At("Window_Stamina").SetActive(isWinStamina_);
}

void MenuStatus::ShowRank() const {
  const DataManagerUserInfo& user = DataManager::DmUserInfo();
  const std::int64_t next = user.GetExpByNextLevel(user.level);
  SetText("Num_Rank", std::to_string(user.level));
  root_->At<ui::Image>("RankGage_base/RankGage_Gage").SetFill(Share(user.exp, next));
  SetText("Window_Stamina/Num_NextRank", next > 0 ? std::to_string(next - user.exp) : "MAX");
}

void MenuStatus::ShowStamina() const {
  const StaminaInfo::NowInfo info = DataManager::DmUserInfo().staminaInfo->GetInfoByNow(TimeManager::Now());
  const bool recovering = info.stackNum < info.stackMaxNum;
  const Color color = root_->At<CguiColorCtrl>("StaminaGage/Num_Stamina")
                          .GetGameObjectById(info.stackNum > info.stackMaxNum ? "1" : "0");
  SetText("StaminaGage/Num_Stamina",
          fmt::format("<color=#{}>{}</color>/{}", HexOf(color), info.stackNum, info.stackMaxNum));
  root_->At<ui::Image>("StaminaGage/StaminaGage_Gage").SetFill(Share(info.stackNum, info.stackMaxNum));

  const std::int64_t next = info.nextRecoveryTime.ticks / kTicksPerSecond;
  const std::int64_t all = info.allRecoveryTime.ticks / kTicksPerSecond;
  root_->At("StaminaGage/Next_Stamina").SetActive(recovering);
  SetText("StaminaGage/Next_Stamina", fmt::format("{}:{:02}", next / 60, next % 60));
  SetText("Window_Stamina/Time_RecoveryStamina",
          recovering ? fmt::format("{:02}:{:02}:{:02}", all / 3600, all / 60 % 60, all % 60) : "0:00:00");
  SetText("Window_Stamina/Num_PlusStanima",
          fmt::format("+{}", DataManager::DmTreeHouse().StaminaBonusData.staminaBonus));
}

// Both start their loop by themselves whenever they come into view.
void MenuStatus::UpdateOffers() const {
  const std::optional<DateTime> limit = DataManager::DmPurchase().BadgeDispLimitedTime;
  Popup_Limited_->SetActive(limit && *limit >= TimeManager::Now());

  const auto campaign = DataManager::DmCampaign().PresentCampaignStaminaRecoveryData();
  Popup_StaminaRecovery_Campaign_->SetActive(static_cast<bool>(campaign));
  if (!campaign) return;
  const int factor = campaign->staminaRecoveryTime == 0 ? 0 : kUsualRecoverySeconds / campaign->staminaRecoveryTime;
  Popup_StaminaRecovery_Campaign_->At<CguiTextCtrl>("Txt_Campaign")
      .SetText(PrjUtil::MakeMessage(fmt::format("體力回復速度{}倍!", factor)));
}

void MenuStatus::HideOffers() const {
  for (const Ref<Node>& popup : {Popup_Limited_, Popup_StaminaRecovery_Campaign_}) {
    if (popup) popup->SetActive(false);
  }
}
