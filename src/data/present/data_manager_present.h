// DataManagerPresent: the present box, in which the server keeps items until the player takes them, and its history.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/domain_manager.h"
#include "data/item/item_data.h"
#include "engine/base/collections.h"
#include "net/protocol/present.h"

class DataManagerPresent : public DomainManager {
 public:
  struct UserReceiveHistoryData {
    ItemData GetItemData() const { return {itemId, itemNum}; }

    std::string labelText;
    int itemId = 0;
    int itemNum = 0;
    DateTime receiveTime;
  };

  // Its receiveTime is when it arrived in the box.
  struct UserPresentData : UserReceiveHistoryData {
    std::int64_t id = 0;
  };

  using DomainManager::DomainManager;

  int MaxPresentDataNum() const;
  int MaxGetHistoryDataNum() const;

  // In the server's order. Each answer replaces its lists.
  const std::vector<UserPresentData>& GetUserPresentList() const { return OrEmpty(userPresentList_); }
  const std::vector<UserReceiveHistoryData>& GetUserReceiveHistoryList() const { return userReceiveHistoryList_; }
  // What the last receive took out of the box.
  const std::vector<UserPresentData>& GetUserReceivePresentList() const { return userReceivePresentList_; }

  void RequestGetPresentList();
  void RequestGetHistoryist();
  void RequestActionPresentGetOne(std::int64_t targetId) { RequestActionPresentGetInternal({targetId}); }
  // All but characters and clothes. Sends nothing before the box has been fetched.
  void RequestActionPresentGetAll();

  // The presents of the last receive that were converted into other items.
  std::vector<Protocol::GachaResult> LastReceiveReplacePresentList;
  // The last receive took fewer presents than it asked for.
  bool IsOverLimit = false;

 private:
  void RequestActionPresentGetInternal(const std::vector<std::int64_t>& targetIdList);
  void UpdatePresentList(const std::vector<Protocol::UserPresent>& upList);
  void UpdateReceiveHistoryList(const std::vector<Protocol::UserReceiveHistory>& urhList);

  void CbPresentBoxCmd(const PresentBoxCmd& cmd);
  void CbReceiveHistoryCmd(const ReceiveHistoryCmd& cmd);
  void CbPresentGetCmd(const PresentGetCmd& cmd);

  std::optional<std::vector<UserPresentData>> userPresentList_;
  std::vector<UserReceiveHistoryData> userReceiveHistoryList_;
  std::vector<UserPresentData> userReceivePresentList_;
};
