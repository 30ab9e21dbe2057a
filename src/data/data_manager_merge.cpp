// How DataManager hands the player's data in the server's answers to the managers. The order matters throughout.
#include "core/prj_util.h"
#include "data/accessory/data_manager_accessory.h"
#include "data/chara/data_manager_chara.h"
#include "data/chara_mission/data_manager_chara_mission.h"
#include "data/data_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/event/data_manager_event.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/home/data_manager_home.h"
#include "data/item/data_manager_item.h"
#include "data/master_skill/data_manager_master_skill.h"
#include "data/mission/data_manager_mission.h"
#include "data/monthly_pack/data_manager_monthly_pack.h"
#include "data/pelka_board/data_manager_pelka_board.h"
#include "data/photo/data_manager_photo.h"
#include "data/picnic/data_manager_picnic.h"
#include "data/purchase/data_manager_purchase.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/quest/data_manager_quest.h"
#include "data/shop/data_manager_shop.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/collections.h"
#include "net/protocol/account.h"

namespace {

// Lets an answer that brings clothes but no characters start the new sum in
// UpdateUserAssetByAssets.
bool IsClothes(const Protocol::Item& item) { return ItemDef::Id2Kind(item.item_id) == ItemDef::Kind::CLOTHES; }

}  // namespace

// Applies just the parts that an answer carries; a list that is absent leaves its managers as they
// were. Characters go in before items, because the item manager is handed both, and the sums
// follow once both are in place.
void DataManager::UpdateUserAssetByAssets(const Protocol::Assets& assets) {
  const auto& charas = assets.update_chara_list;
  const auto& items = assets.update_item_list;
  if (charas) {
    DmChara().UpdateUserDataByServer(*charas);
  }
  if (items) {
    // The same item list goes to four managers, each of which keeps its own view of it. Without
    // characters in the answer, the item manager gets an empty list in their place.
    DmItem().UpdateUserDataByServer(*items, OrEmpty(charas));
    DmHome().UpdateUserDataByServer(*items);
    DmChara().UpdateUserDataByServer(*items);
    DmChara().UpdateUserCharasContactData();
    DmTreeHouse().UpdateUserDataByServer(*items);
  }
  // With characters 101 and 205 in the answer, only these two are summed. With no characters but
  // one item of the kind CLOTHES, charaIds stays unset and the sum covers everyone. Other items
  // alone start no sum.
  if (charas || std::ranges::any_of(OrEmpty(items), IsClothes)) {
    // Without a list, every character is summed anew.
    std::optional<std::vector<int>> charaIds;
    if (charas) charaIds = Select(*charas, &Protocol::Chara::chara_id);
    // The same order as at login: the clothes data first, the sum last.
    DmChara().UpdateUserCharasClothesData();
    DmChara().UpdateSumUserAllCharaPelkaStatus(charaIds);
  }
  if (const auto& photos = assets.update_photo_list) {
    DmPhoto().UpdateUserDataByServer(*photos);
  }
  if (const auto& accessories = assets.update_accessory_list) {
    DmChAccessory().UpdateUserDataByServer(*accessories);
    // Friends' accessories are read from the character records, and only when the answer holds an
    // accessory list too.
    if (charas) DmChAccessory().UpdateFriendsAccessoryDataByServer(*charas);
  }
  // Applied before the missions, which are handed the same record and must cope with its absence.
  if (assets.player_info) UpdatePlayerInfo(*assets.player_info);
  if (const auto& skills = assets.update_master_skill_list) {
    DmMasterSkill().UpdateUserDataByServer(*skills);
  }
  if (const auto& missions = assets.update_mission_list) {
    DmMission().UpdateUserDataByServer(*missions, assets.player_info);
    DmChMission().UpdateUserDataByServer(*missions);
  }
  // A zero leaves the count as it is. The number is written straight into the home check's result,
  // and is skipped while there is no such result.
  if (assets.present_num != 0) {
    if (const auto home = DmHome().GetHomeCheckResult()) home->presentBoxNum = assets.present_num;
  }
}

// The login's lists are handed over without a check for absence; only the player info is optional.
// Characters come first, since the items are given them too, and the sum over all characters waits
// for items and clothes. Of res.assets only the player info is used here.
void DataManager::UpdateUserAssetByLogin(const Protocol::LoginResponse& res) {
  DmChara().UpdateUserDataByServer(res.charas);
  DmDeck().UpdateUserDataByServer(res.decks);
  DmPelkaBoard().UpdateUserDataByServer(res.pelkaboard_panels);
  DmItem().UpdateUserDataByServer(res.items, res.charas);
  DmChara().UpdateUserCharasClothesData();
  DmChara().UpdateUserCharasContactData();
  DmChara().UpdateSumUserAllCharaPelkaStatus();
  DmHome().UpdateUserDataByServer(res.items, res.furnitures, res.rewardinfoList);
  DmChara().UpdateUserDataByServer(res.items);
  DmMasterSkill().UpdateUserDataByServer(res.master_skills);
  DmPhoto().UpdateUserDataByServer(res.photos);
  DmChAccessory().UpdateUserDataByServer(res.accessories);
  DmChAccessory().UpdateFriendsAccessoryDataByServer(res.charas);
  if (res.assets.player_info) UpdatePlayerInfo(*res.assets.player_info);
  DmTreeHouse().UpdateUserDataByServer(res.items);
  DmPvp().UpdateReleasePvpSpecialEffectList(res.pvpspecialReleaseIdList, true, false);
  // Set last, so that whoever sees it true finds all of the above applied.
  Instance()->IsSetupData = true;
}

// One record feeds three managers. Login and ordinary answers both come through here, so a manager
// added here is served by both.
void DataManager::UpdatePlayerInfo(const Protocol::PlayerInfo& info) {
  DmUserInfo().UpdateUserDataByServer(info);
  DmMonthlyPack().UpdateUserDataByServer(info);
  DmPurchase().UpdateUserDataByServer(info);
}

// Passes the call on, so that a caller needs only the data root's header and not the characters'
// one.
void DataManager::UpdateSumUserAllCharaPelkaStatus(
    const std::optional<std::vector<int>>& updatePelkaStatusCharaIdList) {
  DmChara().UpdateSumUserAllCharaPelkaStatus(updatePelkaStatusCharaIdList);
}

void DataManager::UpdateUserOption(const std::vector<int>& optionList) {
  DmUserInfo().UpdateUserOptionByServer(optionList);
}

// The list is taken by value because it is sorted here: (2, 5), (1, 9), (1, 3) becomes (1, 3), (1,
// 9), (2, 5). Each of the managers below is then handed the whole list, not just a share of it by
// category.
void DataManager::InsertNewList(std::vector<Protocol::NewFlg> newFlagList) {
  SortBy(newFlagList, [](const Protocol::NewFlg& flag) { return std::pair(flag.category, flag.any_id); });
  DmItem().InsertNewList(newFlagList);
  DmQuest().InsertNewList(newFlagList);
  DmGameStatus().UpdateUserFlagByServer(newFlagList);
  DmEvent().UpdateUserFlagByServer(newFlagList);
  DmPicnic().UpdateUserFlagByServer(newFlagList);
  DmShop().InsertNewList(newFlagList);
  DmPurchase().UpdateUserFlagByServer(newFlagList);
  DmTreeHouse().InsertNewList(newFlagList);
}

// Goes the opposite way to UpdatePlayerInfo: it fills a protocol record from the stored user data.
// Fields not named here keep the record's defaults.
Protocol::PlayerInfo DataManager::MakeProtocolByPlayerInfo() {
  const DataManagerUserInfo& user = DmUserInfo();
  Protocol::PlayerInfo info{.player_name = user.userName,
                            .player_type = ToInt(user.avatarType),
                            .tutorial_step = ToInt(user.tutorialSequence),
                            .comment = user.userComment,
                            .favorite_chara_id = user.favoriteCharaId};
  // The birthday may be unknown, and then the field keeps its default.
  if (const auto birthday = DmPurchase().userBirthDay()) info.birthday = PrjUtil::ConvertTicksToTime(birthday->ticks);
  return info;
}
