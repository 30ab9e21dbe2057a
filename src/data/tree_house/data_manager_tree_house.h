// DataManagerTreeHouse: the player's tree house with its furniture and bonuses, and visits to those of others.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/domain_manager.h"
#include "data/tree_house/tree_house_furniture.h"
#include "data/tree_house/tree_house_social.h"
#include "data/user/tree_house_stamina_bonus_data.h"
#include "engine/base/collections.h"
#include "net/protocol/player.h"

// State is held in public members, so code outside can change it as well as read it. The two
// bonuses stay true to the furniture list only if that list is changed through
// UpdateUserDataByServer, which recomputes them.
class DataManagerTreeHouse : public DomainManager {
 public:
  // Nothing until the tab has been fetched.
  using SocialList = std::optional<std::vector<Shared<TreeHouseSocialUser>>>;

  // The categories that have a name.
  static const std::map<TreeHouseFurnitureStatic::Category, std::string> categoryList;

  using DomainManager::DomainManager;

  // Call this before the first UpdateUserDataByServer. It may run again, but the bonuses keep
  // their old values until the next item update.
  void InitializeMstData(const MstManager& mstManager);

  // An unknown id adds nothing to the map, as the method is const.
  Shared<TreeHouseFurnitureStatic> GetTreeHouseFurnitureStaticData(int id) const {
    return ValueOr(furnitureStaticMap_, id);
  }
  // Builds a new vector on each call, so keep the result instead of calling this in a loop.
  std::vector<Shared<TreeHouseFurnitureStatic>> GetTreeHouseFurnitureStaticData() const {
    return ValuesOf(furnitureStaticMap_);
  }
  bool IsSpecialActionByChara(int actionId, int charaId, int clothesItemId) const;
  // Without a master row, a machine that takes a year to make nothing.
  MstMasterRoomMachineData GetChargeBatteryData() const;
  // This is a reference to the member, so its contents change when the master data is loaded
  // again.
  const MstRows<MstMasterRoomFuelData>& GetChargeFuelData() const { return mstMasterRoomFuelList_; }

  // Merges the furniture among the items, and works out both bonuses anew.
  void UpdateUserDataByServer(const std::vector<Protocol::Item>& items);
  // Expects the complete list of flags: with favorites {1, 2}, a list that only switches on 3
  // leaves {3}.
  void InsertNewList(const std::vector<Protocol::NewFlg>& newFlagList);

  // The commands, in tree_house_commands.cpp.
  void RequestGetTreeHouseBase(bool getStampLog);
  // INVALID asks for every tab.
  void RequestGetSocialTabData(TreeHouseSocialTabType tab);
  void RequestActionPutFurniture(const std::vector<TreeHouseFurnitureMapping>& layout);
  void RequestActionSetChara(const std::vector<TreeHousePutCharaData>& charas);
  void RequestActionOtherVisit(int friendId, TreeHouseSocialTabType tab);
  // The friend and the stamp are both plain ints, so swapped arguments still compile.
  void RequestActionSendStamp(int friendId, int stampId, TreeHouseSocialTabType tab);
  void RequestActionSaveByMyset(int mysetId);
  void RequestActionLoadByMyset(int mysetId);
  // The name comes before the comment; both are strings, so the compiler does not catch a swap.
  void RequestActionUpdatePublicInfo(const std::string& houseName, const std::string& comment,
                                     TreeHousePublicInfo::PublicType publicType);
  // The ids to switch off come first. Both sets have the same type, so the order is easy to get
  // wrong unnoticed.
  void RequestActionUpdateFavorite(const OrderedSet<int>& offIds, const OrderedSet<int>& onIds);
  void RequestActionUpdateFavorite(int itemId, bool on);
  void RequestActionUpdateMachineData();
  void RequestActionUseFuel(const std::vector<Protocol::UseItem>& fuel);

  // A stack's staticData may be empty, so check it before use, as UpdateBonuses does.
  std::vector<Shared<TreeHouseFurniturePackData>> UserFurniturePackList;
  // Derived from UserFurniturePackList together with StaminaBonusData; a value written here by
  // hand is lost at the next item update.
  TreeHouseKizunaBonusData KizunaBonusData;
  TreeHouseStaminaBonusData StaminaBonusData;
  // Holds item ids, so a favorite stands for all copies of a piece, not for a single one.
  OrderedSet<int> FavoriteFurnitureItemIdList;

  // As last fetched; each is empty until an answer has carried it.
  std::vector<TreeHouseFurnitureMapping> FurnitureMappingList;
  std::vector<TreeHousePutCharaData> PutCharaDataList;
  std::vector<Shared<TreeHouseMyset>> MysetList;
  Shared<TreeHouseReceiveStampLog> ReceiveStampLog;
  // An optional without a value means not fetched, while an empty vector means fetched with no
  // users in it. Check for a value before reading the rows.
  SocialList SocialFollowDataList;
  SocialList SocialRankingDataList;
  SocialList SocialPassingDataList;
  SocialList SocialStampHistoryDataList;
  Shared<TreeHousePublicInfo> PublicInfo;
  Shared<TreeHouseSocialVisitUserData> SocialVisitUserData;
  // This starts as false, so on its own it does not tell a failed update from one that was never
  // requested. The same holds for the comment's flag.
  bool PublicNameUpdateSuccess = false;
  bool PublicCommentUpdateSuccess = false;

 private:
  // Has to run after every change to the stacks, as it sums them from zero instead of adding a
  // difference.
  void UpdateBonuses();
  // Changes only the ids that the flags name; InsertNewList clears the set beforehand when it
  // needs a full replacement.
  void ApplyFavorites(const std::vector<Protocol::NewFlg>& flags);
  std::vector<Shared<TreeHouseSocialUser>> SocialRowsOf(int friendId) const;

  void CbMasterRoomGetDataCmd(const MasterRoomGetDataCmd& cmd);
  void CbMasterRoomSetFurnitureCmd(const MasterRoomSetFurnitureCmd& cmd);
  void CbMasterRoomSetCharaCmd(const MasterRoomSetCharaCmd& cmd);
  void CbMasterRoomVisitCmd(const MasterRoomVisitCmd& cmd);
  void CbMasterRoomSendStampCmd(const MasterRoomSendStampCmd& cmd);
  void CbMasterRoomSaveMysetCmd(const MasterRoomSaveMysetCmd& cmd);
  void CbMasterRoomLoadMysetCmd(const MasterRoomLoadMysetCmd& cmd);
  void CbMasterRoomPublicSettingCmd(const MasterRoomPublicSettingCmd& cmd);
  void CbMasterRoomGetMachineDataCmd(const MasterRoomGetMachineDataCmd& cmd);
  void CbMasterRoomAddFuelCmd(const MasterRoomAddFuelCmd& cmd);
  void CbNewFlgUpdateCmd(const NewFlgUpdateCmd& cmd);

  // Keyed by the row's id; the first row wins if an id occurs twice.
  OrderedMap<int, Shared<TreeHouseFurnitureStatic>> furnitureStaticMap_;
  // Kept in descending order of weight, the order in which UpdateBonuses passes it on.
  MstRows<MstMasterRoomKizunaBonus> mstMasterRoomKizunaBonusList_;
  MstRows<MstMasterRoomActionData> mstMasterRoomActionList_;
  // GetChargeBatteryData reads only the front row, so the table's order matters.
  MstRows<MstMasterRoomMachineData> mstMasterRoomMachineList_;
  MstRows<MstMasterRoomFuelData> mstMasterRoomFuelList_;
  // Kept in descending order of count, set at load like the table of the other bonus.
  MstRows<MstMasterRoomStaminaBonus> mstMasterRoomStaminaBonusList_;
};
