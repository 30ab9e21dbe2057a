// The commands of DataManagerTreeHouse and their answers.
#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "net/typed_command.h"

namespace {

using Self = DataManagerTreeHouse;
using Tab = TreeHouseSocialTabType;

// Slot ids run from 1 to this number, and ReadMysets makes a slot for each of them, with or
// without a saved record.
constexpr int kMysetCount = 4;

// Builds the slots in id order, so a slot's index is its id less 1. With a record for id 3 alone,
// slots 1, 2 and 4 keep their default name and an isDataEnable of false, while slot 3 gets its
// name and time. Records with an id outside the range are passed over.
std::vector<Shared<TreeHouseMyset>> ReadMysets(const std::vector<Protocol::MasterRoomMyset>& saved) {
  std::vector<Shared<TreeHouseMyset>> slots;
  for (int id = 1; id <= kMysetCount; ++id) {
    slots.push_back(Share(TreeHouseMyset{id}));
    const auto* record = FindWhere(saved, [id](const auto& one) { return one.myset_id == id; });
    if (record) slots.back()->SetSaved(record->name, record->update_time);
  }
  return slots;
}

// Turns one tab's records into shared rows. The record type picks the overload of FromServer, and
// that overload fixes the tab of the row.
template <class Record>
void ReadTab(const std::optional<std::vector<Record>>& records, Self::SocialList& list) {
  // A missing list leaves the rows of the tab as they are, but a list that is present and empty
  // replaces them.
  if (!records) return;
  list = Select(*records, [](const Record& record) { return Share(TreeHouseSocialUser::FromServer(record)); });
}

// For every answer that tells how long the machine still takes.
template <class Answer>
void ApplyChargeAndAssets(const Answer& answer) {
  // The home result may not be there; the time is then dropped, while the assets are still
  // applied.
  const Shared<HomeCheckResult> home = DataManager::DmHome().GetHomeCheckResult();
  if (home) home->SetTreeHouseCharge(answer.master_room_machine_nextsecond);
  DataManager::UpdateUserAssetByAssets(answer.assets);
}

}  // namespace

// Asks for the player's own room without the four social lists; the stamp log comes only on
// demand.
void DataManagerTreeHouse::RequestGetTreeHouseBase(bool getStampLog) {
  DataManager::ServerRequest(
      MasterRoomGetDataCmd::Create(/*furniture=*/1, /*chara=*/1, getStampLog, /*myset=*/1, 0, 0, 0, 0, /*public=*/1),
      {this, &Self::CbMasterRoomGetDataCmd});
}

void DataManagerTreeHouse::RequestGetSocialTabData(Tab tab) {
  // INVALID stands for all five parts. FOLLOW sets the first flag alone, and SEARCH matches none
  // of them.
  const auto wants = [tab](Tab part) { return tab == part || tab == Tab::INVALID; };
  DataManager::ServerRequest(
      MasterRoomGetDataCmd::Create(0, 0, 0, 0, wants(Tab::FOLLOW), wants(Tab::PASSING), wants(Tab::RANKING),
                                   wants(Tab::STAMP_HISTORY), wants(Tab::PUBLIC)),
      {this, &Self::CbMasterRoomGetDataCmd});
}

// Answers both RequestGetTreeHouseBase and RequestGetSocialTabData, so a part is written only if
// the answer has it. Without these checks, fetching a tab would disturb the layout, the characters
// and the slots.
void DataManagerTreeHouse::CbMasterRoomGetDataCmd(const MasterRoomGetDataCmd& cmd) {
  const Protocol::MasterRoomGetDataResponse& answer = *cmd.GetResponse();
  if (answer.furniture_list)
    FurnitureMappingList = Select(*answer.furniture_list, &TreeHouseFurnitureMapping::FromServer);
  if (answer.chara_list) PutCharaDataList = Select(*answer.chara_list, &TreeHousePutCharaData::FromServer);
  if (const auto& logs = answer.receive_stamp_log_list) {
    ReceiveStampLog = MakeShared<TreeHouseReceiveStampLog>(answer.receive_stamp_num, *logs);
  }
  if (answer.myset_list) MysetList = ReadMysets(*answer.myset_list);
  ReadTab(answer.follow_list, SocialFollowDataList);
  ReadTab(answer.passing_list, SocialPassingDataList);
  ReadTab(answer.ranking_list, SocialRankingDataList);
  ReadTab(answer.stamp_log_list, SocialStampHistoryDataList);
  if (answer.public_info) {
    PublicInfo = MakeShared<TreeHousePublicInfo>(*answer.public_info, OrEmpty(answer.receive_stamp_list));
  }
  ApplyChargeAndAssets(answer);
}

void DataManagerTreeHouse::RequestActionPutFurniture(const std::vector<TreeHouseFurnitureMapping>& layout) {
  DataManager::ServerRequest(
      MasterRoomSetFurnitureCmd::Create(Select(layout, &TreeHouseFurnitureMapping::ConvertServerData)),
      {this, &Self::CbMasterRoomSetFurnitureCmd});
}

// The layout comes from the request, so FurnitureMappingList changes when the server has answered
// and not when the request is sent.
void DataManagerTreeHouse::CbMasterRoomSetFurnitureCmd(const MasterRoomSetFurnitureCmd& cmd) {
  FurnitureMappingList = Select(cmd.GetRequest().furniture_list, &TreeHouseFurnitureMapping::FromServer);
}

void DataManagerTreeHouse::RequestActionSetChara(const std::vector<TreeHousePutCharaData>& charas) {
  DataManager::ServerRequest(MasterRoomSetCharaCmd::Create(Select(charas, &TreeHousePutCharaData::ConvertServerData)),
                             {this, &Self::CbMasterRoomSetCharaCmd});
}

void DataManagerTreeHouse::CbMasterRoomSetCharaCmd(const MasterRoomSetCharaCmd& cmd) {
  PutCharaDataList = Select(cmd.GetRequest().chara_list, &TreeHousePutCharaData::FromServer);
}

// Gathers one player's rows from four lists, since the same player can stand in several tabs with
// a row object in each. The pointers are shared with the lists, so a change made through them
// shows in the tabs.
std::vector<Shared<TreeHouseSocialUser>> DataManagerTreeHouse::SocialRowsOf(int friendId) const {
  std::vector<Shared<TreeHouseSocialUser>> rows;
  for (const SocialList* list :
       {&SocialFollowDataList, &SocialRankingDataList, &SocialPassingDataList, &SocialStampHistoryDataList}) {
    Append(rows, Where(OrEmpty(*list), [friendId](const auto& row) { return row->friendId == friendId; }));
  }
  return rows;
}

void DataManagerTreeHouse::RequestActionOtherVisit(int friendId, Tab tab) {
  DataManager::ServerRequest(MasterRoomVisitCmd::Create(friendId, ToInt(tab)), {this, &Self::CbMasterRoomVisitCmd});
}

void DataManagerTreeHouse::CbMasterRoomVisitCmd(const MasterRoomVisitCmd& cmd) {
  // A refused visit leaves a blank record whose friendId is 0, and the rows keep their isDispNew.
  if (cmd.GetResponse()->error_type >= 1) {
    SocialVisitUserData = MakeShared<TreeHouseSocialVisitUserData>();
    return;
  }
  const int friendId = cmd.GetRequest().friend_id;
  SocialVisitUserData = Share(TreeHouseSocialVisitUserData::FromAnswer(friendId, *cmd.GetResponse()));
  // The room has now been seen, so the mark goes out in all four lists at once, without fetching
  // them again.
  for (const auto& row : SocialRowsOf(friendId)) row->isDispNew = false;
}

void DataManagerTreeHouse::RequestActionSendStamp(int friendId, int stampId, Tab tab) {
  DataManager::ServerRequest(MasterRoomSendStampCmd::Create(friendId, stampId, ToInt(tab)),
                             {this, &Self::CbMasterRoomSendStampCmd});
}

void DataManagerTreeHouse::CbMasterRoomSendStampCmd(const MasterRoomSendStampCmd& cmd) {
  const int friendId = cmd.GetRequest().friend_id;
  // Another room may have been visited while the request was under way, so the flags are set only
  // if the visited room is still the one that got the stamp. The assets are applied in either
  // case.
  if (SocialVisitUserData && SocialVisitUserData->friendId == friendId) {
    SocialVisitUserData->isFinishSendStamp = true;
    for (const auto& row : SocialRowsOf(friendId)) row->isFinishSendStamp = true;
  }
  DataManager::UpdateUserAssetByAssets(cmd.GetResponse()->assets);
}

void DataManagerTreeHouse::RequestActionSaveByMyset(int mysetId) {
  DataManager::ServerRequest(MasterRoomSaveMysetCmd::Create(mysetId), {this, &Self::CbMasterRoomSaveMysetCmd});
}

void DataManagerTreeHouse::CbMasterRoomSaveMysetCmd(const MasterRoomSaveMysetCmd& cmd) {
  // Before the base data has been read there may be no slot with this id, and the answer is then
  // dropped.
  const auto slot = FirstWhere(MysetList, [&](const auto& one) { return one->mysetId == cmd.GetRequest().myset_id; });
  if (slot) slot->SetSaved(cmd.GetResponse()->myset_name, cmd.GetResponse()->update_time);
}

void DataManagerTreeHouse::RequestActionLoadByMyset(int mysetId) {
  DataManager::ServerRequest(MasterRoomLoadMysetCmd::Create(mysetId), {this, &Self::CbMasterRoomLoadMysetCmd});
}

void DataManagerTreeHouse::CbMasterRoomLoadMysetCmd(const MasterRoomLoadMysetCmd& cmd) {
  if (PublicInfo) PublicInfo->houseName = cmd.GetResponse()->room_name;
  FurnitureMappingList = Select(cmd.GetResponse()->furniture_list, &TreeHouseFurnitureMapping::FromServer);
}

void DataManagerTreeHouse::RequestActionUpdatePublicInfo(const std::string& houseName, const std::string& comment,
                                                         TreeHousePublicInfo::PublicType publicType) {
  // Only this answer may tell that a text was taken: one that never comes leaves both refused.
  PublicNameUpdateSuccess = false;
  PublicCommentUpdateSuccess = false;
  DataManager::ServerRequest(MasterRoomPublicSettingCmd::Create({houseName, comment, ToInt(publicType)}),
                             {this, &Self::CbMasterRoomPublicSettingCmd});
}

void DataManagerTreeHouse::CbMasterRoomPublicSettingCmd(const MasterRoomPublicSettingCmd& cmd) {
  // The two texts are judged apart: results of 1 and 0 take the new name and keep the old comment.
  // Both flags are set before PublicInfo is checked, so the verdict can be read even without it.
  PublicNameUpdateSuccess = cmd.GetResponse()->result_room_name == 1;
  PublicCommentUpdateSuccess = cmd.GetResponse()->result_comment == 1;
  if (!PublicInfo) return;
  const Protocol::MasterRoomPublicInfo& sent = cmd.GetRequest().public_info;
  if (PublicNameUpdateSuccess) PublicInfo->houseName = sent.room_name;
  if (PublicCommentUpdateSuccess) PublicInfo->houseComment = sent.comment;
  // The type has no verdict of its own here; it is taken from the request even when both texts are
  // refused.
  PublicInfo->publicType = static_cast<TreeHousePublicInfo::PublicType>(sent.public_type);
}

void DataManagerTreeHouse::RequestActionUpdateFavorite(const OrderedSet<int>& offIds, const OrderedSet<int>& onIds) {
  constexpr int kCategory = ToInt(NewFlgCategory::TREEHOUSE_FURNITURE_FAVORITE);
  std::vector<Protocol::NewFlg> flags;
  // The last value is 0 for off and 1 for on: with 5 in offIds and 8 in onIds the list is {5,
  // kCategory, 0}, {8, kCategory, 1}.
  for (const int id : offIds) flags.push_back({id, kCategory, 0});
  for (const int id : onIds) flags.push_back({id, kCategory, 1});
  DataManager::ServerRequest(NewFlgUpdateCmd::Create(flags), {this, &Self::CbNewFlgUpdateCmd});
}

void DataManagerTreeHouse::RequestActionUpdateFavorite(int itemId, bool on) {
  const OrderedSet<int> none;
  const OrderedSet<int> item{itemId};
  // Item 8 with on set gives an empty off set and {8} as the on set; otherwise the two change
  // places.
  RequestActionUpdateFavorite(on ? none : item, on ? item : none);
}

void DataManagerTreeHouse::CbNewFlgUpdateCmd(const NewFlgUpdateCmd& cmd) {
  ApplyFavorites(cmd.GetRequest().new_flg_list);
}

void DataManagerTreeHouse::RequestActionUpdateMachineData() {
  DataManager::ServerRequest(MasterRoomGetMachineDataCmd::Create(), {this, &Self::CbMasterRoomGetMachineDataCmd});
}

void DataManagerTreeHouse::CbMasterRoomGetMachineDataCmd(const MasterRoomGetMachineDataCmd& cmd) {
  ApplyChargeAndAssets(*cmd.GetResponse());
}

void DataManagerTreeHouse::RequestActionUseFuel(const std::vector<Protocol::UseItem>& fuel) {
  DataManager::ServerRequest(MasterRoomAddFuelCmd::Create(fuel), {this, &Self::CbMasterRoomAddFuelCmd});
}

void DataManagerTreeHouse::CbMasterRoomAddFuelCmd(const MasterRoomAddFuelCmd& cmd) {
  ApplyChargeAndAssets(*cmd.GetResponse());
}
