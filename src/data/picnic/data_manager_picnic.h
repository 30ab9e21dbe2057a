// DataManagerPicnic: the picnic as the server last reported it, and the commands that tend it.
#pragma once

#include <cstdint>
#include <vector>

#include "data/domain_manager.h"
#include "data/picnic/picnic_static.h"
#include "net/protocol/picnic.h"
#include "net/protocol/player.h"

class DataManagerPicnic : public DomainManager {
 public:
  static constexpr int active_time_max = 8 * 60 * 60;  // The most energy, in seconds.
  static constexpr int food_shop_id = 2000;

  // Rest times are the seconds until the slot's next item, as of LastUpdateTime.
  struct CharaData {
    int GettimeId() const;

    int CharaId = 0;  // 0 or less for an empty slot.
    std::int64_t RestTime = 0;
    bool IsRankMax = false;
    int MonthlyBuffRatio = 0;  // Percent of the usual gain; 0 without a pass.
  };

  struct PlayData {
    int PlayId = 0;
    std::int64_t RestTime = 0;
  };

  struct DropItemData {
    int CharaId = 0;  // 0 for the rewards of plays and lotteries.
    int ItemId = 0;
    int ItemNum = 0;
    // The part of ItemNum that the pass added.
    int MonthlyBonusNum = 0;
  };

  struct MenuBadge {
    int EnergyAt(DateTime time) const;

    int Energy = 0;
    DateTime LastUpdateTime;
    bool IsCharaSet = false;
  };

  struct PicnicDynamic {
    bool IsCharaSet() const;
    // Energy runs down by the second while any character is placed.
    int EnergyAt(DateTime time) const { return MenuBadge{Energy, LastUpdateTime, IsCharaSet()}.EnergyAt(time); }

    int Energy = 0;
    DateTime LastUpdateTime;
    std::vector<CharaData> CharaDataList;
    std::vector<PlayData> PlayDataList;
    // What the last full answer gave.
    std::vector<DropItemData> UpdateItemList;
    // Counts the full answers, so that a reader takes each answer's drops once: a refused request leaves the last
    // answer in place.
    int AnswerNo = 0;
  };

  using DomainManager::DomainManager;

  void InitializeMstData(const MstManager& mstManager);

  // Meaningful once IsEnablePicnicData. Every full answer overwrites it, so copy what must outlast one.
  const PicnicDynamic& PicnicDynamicData() const { return dynamic_; }

  // When the picnic began; the server keeps the two halves of the tick count as flags.
  std::int64_t StartTimeTick() const;
  void SetStartTimeTick(std::int64_t tick);
  DateTime StartDateTime() const { return {StartTimeTick()}; }
  std::vector<Protocol::NewFlg> CreateServerData() const;
  void UpdateUserFlagByServer(const std::vector<Protocol::NewFlg>& newFlagList);
  // Call it before the answer's assets are merged: gains are measured against the counts held.
  void UpdatePicnicDataByServer(const Protocol::Picnic& picnic);

  void RequestPicnicGetUserData();
  // Changes nothing but MenuBadgeData.
  void RequestGetMenuBadgeData();
  void RequestPicnicSetCharaList(const std::vector<int>& charaIdList);
  void RequestPicnicSetPlayList(const std::vector<int>& playIdList);
  // Takes one id for each food to use.
  void RequestPicnicUseFood(const std::vector<int>& useItemList);
  // Without a time: now, unless a start time is stored already.
  void RequestPicnicStartTime();
  void RequestPicnicStartTime(DateTime dt);

  bool IsEnablePicnicData = false;
  Shared<const PicnicStatic> PicnicStaticData;
  Shared<MenuBadge> MenuBadgeData;

 private:
  template <class Cmd>
  void SendForPicnicData(const Shared<Cmd>& cmd);
  std::vector<DropItemData> ReadGains(const Protocol::Assets& assets) const;
  void CbGetMenuBadgeData(const PicnicGetUserDataCmd& cmd);
  void CbNewFlgUpdateCmd(const NewFlgUpdateCmd& cmd);

  PicnicDynamic dynamic_;
  int starttimeHigh_ = 0;
  int starttimeLow_ = 0;
};
