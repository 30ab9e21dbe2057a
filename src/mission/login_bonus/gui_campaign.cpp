/*
 * Builds a campaign's plates for a given number of days and fills single plates. MakeList has to
 * run before a plate is shown, because it empties oneList and makes every plate anew.
 */
#include "mission/login_bonus/gui_campaign.h"

#include "assets/asset_manager.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "mission/login_bonus/gui_login_bonus.h"
#include "mission/login_bonus/login_bonus_rules.h"

void SelLoginBonus::GuiCampaignFrameOne::Show(int day, const MstBonusData& reward, Callback<> onTap) const {
  ShowDayReward(reward, login_bonus::DayLabel(day), *BonusItem, *Num_Txt, *Txt_Day, *Txt_Item, std::move(onTap));
}

void SelLoginBonus::GuiCampaign::MakeList(int cnt) {
  for (const GuiCampaignFrameOne& plate : oneList)
    if (plate.baseObj) plate.baseObj->DestroyNow();
  oneList.clear();

  Node& container = *(cnt > login_bonus::kLongListAbove ? ListSet_Long : ListSet_Short);
  const std::vector<int> keys = login_bonus::PlateSortKeys(cnt);
  for (const int key : keys)
    oneList.emplace_back(*AssetManager::InstantiateAssetData(std::string(GuiCampaignFrameOne::kTemplate), container))
        .sort = key;
  // Its layout places the new plates.
  container.SetActive(false);
  container.SetActive(true);
  // Sorting moves only the list's entries, while the nodes keep the order they were created in.
  // The loop below needs the sorted order to address plates by index.
  StableSort(oneList, [](const GuiCampaignFrameOne& a, const GuiCampaignFrameOne& b) { return a.sort < b.sort; });

  for (int index = 0; index < cnt; ++index) {
    const float shift = login_bonus::PopupShift(cnt, index);
    if (shift == 0) continue;
    Node& popup = *oneList.at(index).Login_ItemInfo;
    // Added to the popup's own position, which can't pile up over calls since the plates are new
    // each time.
    popup.SetLocalPosition(popup.LocalPosition() + Vec3(shift, 0, 0));
  }
}
