// DataManagerPhoto: the photo tables, the player's photos and album, and the photo commands.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/domain_manager.h"
#include "data/photo/photo_drop_item_data.h"
#include "data/photo/photo_levelup_result.h"
#include "data/photo/photo_pack_data.h"
#include "engine/base/collections.h"
#include "net/protocol/photo.h"

class CharaPackData;
class PhotoCharacteristicData;

class DataManagerPhoto : public DomainManager {
 public:
  using PhotoDropItemData = ::PhotoDropItemData;
  using PhotoCharacteristicData = ::PhotoCharacteristicData;
  using PhotoLevelupResult = ::PhotoLevelupResult;
  using PhotoList = std::vector<Shared<PhotoPackData>>;
  // A reading and a name.
  using NamePair = std::array<std::string, 2>;

  // The most that the player has ever reached with one photo id.
  struct AlbumData {
    int PhotoId = 0;
    int LimitOverNum = 0;
    bool IsLevelMax = false;
  };

  // How much a set of photos raises the drops of one item.
  struct CalcPhotoBonusResult {
    int ratio = 0;
    int targetItemId = 0;
    int targetItemBonusRatio = 0;  // Of one photo at limit rank 0.

    bool operator==(const CalcPhotoBonusResult&) const = default;
  };

  static constexpr int kAnyQuest = -1;

  using DomainManager::DomainManager;

  void InitializeMstData(const MstManager& mstManager);

  int PhotoStockLimit() const;
  Shared<PhotoStaticData> GetPhotoStaticData(int photoId) const { return ValueOr(photoStaticMap_, photoId); }
  const OrderedMap<int, Shared<PhotoStaticData>>& GetPhotoStaticMap() const { return photoStaticMap_; }
  int GetPhotoBonuExpData(ItemDef::Rarity rarity) const { return ValueOr(growBonusByRarity_, rarity); }
  // The filter choices that have started.
  std::vector<Shared<PhotoCharacteristicData>> GetPhotoCharacteristicDataList() const;
  std::vector<PhotoDropItemData> GetPhotoQuestDropItemList(DateTime targetDateTime) const;

  Shared<PhotoPackData> GetUserPhotoData(std::int64_t photoDataId) const { return ValueOr(userPhotoMap_, photoDataId); }
  const OrderedMap<std::int64_t, Shared<PhotoPackData>>& GetUserPhotoMap() const { return userPhotoMap_; }
  int GetHaveNumByPhotoItemId(int photoItemId) const { return ValueOr(userHaveNumByPhotoItemId_, photoItemId); }
  // Of the last growth; only its before-values until the answer has come.
  Shared<PhotoLevelupResult> GetPhotoGrowResult() const { return photoLevelupResult_; }

  // 0 at the level cap.
  std::int64_t GetExpByNextLevel(int photoId, int nowLevel, int nowLevelRank) const;
  std::int64_t GetExpByNextLevel(const PhotoPackData& ppd) const;
  std::int64_t GetExpByNextLevel(const PhotoLevelupResult& plr, bool isBefore) const;

  // Photo i lies in pocket i of the character, if one is given. Highest item id first.
  std::vector<CalcPhotoBonusResult> CalcPhotoBonus(const PhotoList& photoPackList, DateTime targetTime,
                                                   const Shared<CharaPackData>& charaPack) const;
  // The bonuses of one photo after it has absorbed the listed copies.
  std::vector<CalcPhotoBonusResult> CalcPhotoClampBonus(const PhotoPackData& basePhotoPack,
                                                        const PhotoList& photoPackList, DateTime targetTime) const;
  bool IsEnablePhotoBonusByTime(int photoId, DateTime targetTime, int playQuestOneId = kAnyQuest) const;
  std::vector<int> GetPhotoBonusTargetItemIdByTime(int photoId, DateTime targetTime) const;
  std::vector<int> GetPhotoBonusTargetItemIdByTime(DateTime targetTime) const;
  OrderedSet<int> GetEnablePhotoBonusByTime(DateTime targetTime) const;

  // Negative when the first sorts first.
  static int ComparePhotoPackDataNyName(const PhotoPackData& a, const PhotoPackData& b);
  static int ComparePhotoPackDataNyName(const NamePair& dataA, const NamePair& dataB);
  static int ComparePhotoPackDataByType(const PhotoPackData& a, const PhotoPackData& b);

  void UpdateUserDataByServer(const std::vector<Protocol::Photo>& havePhotoList);
  // Replaces the holdings by dummies of these photo ids.
  void UpdateUserDataByTutorial(const std::vector<int>& setPhotoList);

  void RequestActionPhotoGrow(const Shared<PhotoPackData>& basePhotoData, const PhotoList& feedPhotoData);
  void RequestActionPhotoSale(const PhotoList& targetPhotoList);
  void RequestActionPhotoUpdateStatus(std::int64_t photoDataId, bool isLock, bool isRevert);
  // Takes the photo out of every party and helper party.
  void RequestActionPhotoRelease(std::int64_t photoUniqId);
  // Sends nothing while the album is up to date.
  void RequestActionPhotoAlbum();

  std::vector<PhotoDropItemData> PhotoQuestDropItemList;
  std::vector<Shared<PhotoCharacteristicData>> PhotoCharacteristicDataList;
  std::vector<AlbumData> AlbumDataList;
  // The album has to be fetched again.
  bool PhotoAlbumUpdated = false;

 private:
  struct ItemBonus {
    int increaseItemId = 0;
    int bonusPhotoId = 0;
    int bonusRatio = 0;
    std::int64_t startDatetime = 0;
    std::int64_t endDatetime = 0;
  };

  static std::vector<ItemBonus> ValidAt(const std::vector<ItemBonus>& bonuses, DateTime time);
  std::vector<ItemBonus> BonusesOf(int photoId, DateTime time) const;
  static CalcPhotoBonusResult& AddBonus(std::vector<CalcPhotoBonusResult>& results, const ItemBonus& bonus,
                                        const PhotoPackData& photo);
  void AddUserPhoto(const Shared<PhotoPackData>& photo);
  const AlbumData* FindAlbumData(int photoId) const;
  bool IsBeyondAlbum(const PhotoPackData& photo) const;
  void CbPhotoGrowCmd(const PhotoGrowCmd& cmd);
  void CbPhotoReleaseCmd(const PhotoReleaseCmd& cmd);
  void CbPhotoAlbumCmd(const PhotoPictureBookCmd& cmd);

  Shared<PhotoLevelupResult> photoLevelupResult_;
  OrderedMap<int, Shared<PhotoStaticData>> photoStaticMap_;
  std::vector<ItemBonus> mstItemBonusDataList_;
  std::unordered_map<int, std::vector<ItemBonus>> mstItemBonusMapByPhotoId_;
  std::unordered_map<ItemDef::Rarity, int> growBonusByRarity_;
  OrderedMap<std::int64_t, Shared<PhotoPackData>> userPhotoMap_;
  std::unordered_map<int, int> userHaveNumByPhotoItemId_;
};
