/*
 * Keeps the client's copy of the present box and its receive history in step with the server. A
 * request sends a command, and its callback replaces the stored lists from the answer. A receive
 * asks for the same ranges as the two list requests, so its one answer refreshes both lists along
 * with the player's assets. The order inside its callback matters, because the details of the
 * received presents are read from the box before that refresh.
 */
#include "data/present/data_manager_present.h"

#include "core/prj_util.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "net/typed_command.h"

namespace {

constexpr int kFirstEntry = 0;

// Reads the fields that box and history records have in common, which is why it takes either type.
// The server's time becomes a DateTime here.
DataManagerPresent::UserReceiveHistoryData ReadEntry(const auto& record) {
  return {record.labelText, record.itemId, record.itemNum, PrjUtil::ConvertTimeToDateTime(record.receiveTime)};
}

// Characters and clothes are each greeted by a presentation of their own.
bool IsTakenInBulk(const DataManagerPresent::UserPresentData& present) {
  const ItemDef::Kind kind = ItemDef::Id2Kind(present.itemId);
  return kind != ItemDef::Kind::CHARA && kind != ItemDef::Kind::CLOTHES;
}

// False for an id without static clothes data, so such a record stays in the history.
bool ComesWithRank(int itemId) {
  const auto clothes = DataManager::DmChara().GetCharaClothesStaticData(itemId);
  return ItemDef::Id2Kind(itemId) == ItemDef::Kind::CLOTHES && clothes && clothes->GetRank != 0;
}

}  // namespace

int DataManagerPresent::MaxPresentDataNum() const { return DataManager::DmServerMst().MstAppConfig.presentLimit; }

int DataManagerPresent::MaxGetHistoryDataNum() const { return DataManager::DmServerMst().MstAppConfig.historyLimit; }

void DataManagerPresent::RequestGetPresentList() {
  DataManager::ServerRequest(PresentBoxCmd::Create(kFirstEntry, MaxPresentDataNum()),
                             {this, &DataManagerPresent::CbPresentBoxCmd});
}

void DataManagerPresent::CbPresentBoxCmd(const PresentBoxCmd& cmd) {
  UpdatePresentList(cmd.GetResponse()->userPresentList);
}

void DataManagerPresent::UpdatePresentList(const std::vector<Protocol::UserPresent>& upList) {
  // The assignment gives the optional a value even for an empty answer, which tells an empty box
  // from one never fetched.
  userPresentList_ = Select(upList, [](const auto& record) { return UserPresentData{ReadEntry(record), record.id}; });
  if (const auto home = DataManager::DmHome().GetHomeCheckResult()) home->presentBoxNum = Count(upList);
}

void DataManagerPresent::RequestGetHistoryist() {
  DataManager::ServerRequest(ReceiveHistoryCmd::Create(kFirstEntry, MaxGetHistoryDataNum()),
                             {this, &DataManagerPresent::CbReceiveHistoryCmd});
}

void DataManagerPresent::CbReceiveHistoryCmd(const ReceiveHistoryCmd& cmd) {
  UpdateReceiveHistoryList(cmd.GetResponse()->userReceiveHistoryList);
}

void DataManagerPresent::UpdateReceiveHistoryList(const std::vector<Protocol::UserReceiveHistory>& urhList) {
  userReceiveHistoryList_.clear();
  for (const auto& record : urhList) {
    // Clothes that come with a rank are left out, so the list can be shorter than the server's.
    if (!ComesWithRank(record.itemId)) userReceiveHistoryList_.push_back(ReadEntry(record));
  }
}

void DataManagerPresent::RequestActionPresentGetAll() {
  if (!userPresentList_) return;
  // With a character under id 7 and two other items under 8 and 9, this sends 8 and 9.
  RequestActionPresentGetInternal(Select(Where(*userPresentList_, IsTakenInBulk), &UserPresentData::id));
}

void DataManagerPresent::RequestActionPresentGetInternal(const std::vector<std::int64_t>& targetIdList) {
  // A receive that goes unanswered must not show what the one before took.
  LastReceiveReplacePresentList.clear();
  userReceivePresentList_.clear();
  IsOverLimit = false;
  DataManager::ServerRequest(
      PresentGetCmd::Create(targetIdList, kFirstEntry, MaxPresentDataNum(), kFirstEntry, MaxGetHistoryDataNum()),
      {this, &DataManagerPresent::CbPresentGetCmd});
}

void DataManagerPresent::CbPresentGetCmd(const PresentGetCmd& cmd) {
  const auto answer = cmd.GetResponse();
  // Must run before UpdatePresentList replaces the box: the answer names the received presents by
  // id only.
  userReceivePresentList_ = Where(
      GetUserPresentList(), [&answer](const auto& present) { return Contains(answer->receiveIdList, present.id); });
  // Five ids asked for and three received gives 3 != 5, so true.
  IsOverLimit = userReceivePresentList_.size() != cmd.GetRequest().targetIdList.size();
  UpdatePresentList(answer->userPresentList);
  UpdateReceiveHistoryList(answer->userReceiveHistoryList);
  // A result needs both the flag and a list; the flag alone is not enough.
  LastReceiveReplacePresentList =
      Where(answer->gacha_result, [](const auto& result) { return result.rep_flg == 1 && result.rep_item_list; });
  DataManager::UpdateUserAssetByAssets(answer->assets);
}
