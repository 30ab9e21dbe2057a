// UserFlagData: a detached, structured view of the flags that the server keeps as (category, id, value) triples.
#pragma once

#include <vector>

#include "data/game_status/gacha_new_info.h"
#include "data/new_flg_category.h"
#include "data/sort_filter/sort_filter_define.h"
#include "net/protocol/player.h"

// Screens change a view and hand it to DataManagerGameStatus::RequestActionUpdateUserFlag.
class UserFlagData {
 public:
  using GachaNewInfo = ::GachaNewInfo;

  struct OneParamData {
    bool IsEqualKey(const Protocol::NewFlg& flag) const {
      return Id == flag.any_id && ToInt(Category) == flag.category;
    }
    bool operator==(const OneParamData&) const = default;

    int Id = 0;
    NewFlgCategory Category{};
    int Value = 0;
  };

  struct TutorialFinish {
    bool PvpFirst = false;
    bool FirstAssetDownload = false;
    bool PicnicFirst = false;
    bool ReviewByShop = false;
    bool TrainigFirst = false;
    bool PelkaBoardFirst = false;
    bool DMMPurchaseWarning = false;
    bool FirstViewAmazonCloseInfo = false;
    bool SpecialPvpFirst = false;
    bool TreeHouseFirst = false;
  };

  struct InformationFlag {
    bool DisableMonthlyPackInfo1 = false;
    bool DisableMonthlyPackInfo2 = false;
    bool PicnicBuyCharge = false;
    bool DisableAmazonCloseInfo = false;
    bool DisableTreeHouseTips = false;
    bool DisableTreeHouseBgmChange = false;
  };

  struct ReleaseMode {
    // UnLocked when a feature opens, Released once its opening has been shown.
    MEMBER_ENUM(LockStatus, Locked, UnLocked, Released);

    LockStatus GrowthQuest{};
    LockStatus FriendsStory{};
    LockStatus PvpMode{};
    LockStatus Picnic{};
    LockStatus Picnic2{};
    LockStatus Picnic3{};
    LockStatus Picnic4{};
    LockStatus BrisaDiary{};
    LockStatus HardMode1{};
    LockStatus HardMode1_5{};
    LockStatus HardMode2{};
    LockStatus BrisaDiaryOpen{};
    LockStatus TrainingByQuestTop{};
    LockStatus TrainingByFriendsGrow{};
    LockStatus MabrinQuest{};
    LockStatus MabrinQuestOpen{};
    LockStatus TreeHouse{};
    LockStatus CharaCommunication{};
    LockStatus EtceteraQuest{};
    LockStatus MainStory2{};
    LockStatus CharaAccessoryOpen{};
  };

  struct CharaGrowTutorial {
    bool LevelUp = false;
    bool Yasei = false;
    bool RankUp = false;
    bool Miracle = false;
    bool Photo = false;
    bool Kizuna = false;  // Has no id: it is never sent or read.
  };

  // The sort setting of one list screen. It travels as one number, negative for the reversed order.
  class SortTypeData {
   public:
    SortTypeData(SortFilterDefine::RegisterType regType, SortFilterDefine::SortType sortType, bool order)
        : regType_(regType), sortType_(order ? ToInt(sortType) : -ToInt(sortType)) {}

    SortFilterDefine::RegisterType RegisterType() const { return regType_; }
    SortFilterDefine::SortType SortType() const { return SortFilterDefine::SortType(Order() ? sortType_ : -sortType_); }
    bool Order() const { return sortType_ >= 0; }
    int Signed() const { return sortType_; }

   private:
    SortFilterDefine::RegisterType regType_;
    int sortType_;
  };

  struct IconSizeData {
    SortFilterDefine::IconPlace IconPlace{};
    int SizeIndex = 0;
  };

  UserFlagData() = default;
  explicit UserFlagData(const std::vector<OneParamData>& params);

  // The stored setting, or else the default.
  SortTypeData GetSortTypeData(SortFilterDefine::RegisterType registerType) const;
  IconSizeData GetIconSizeData(SortFilterDefine::IconPlace place) const;
  void SetSortTypeData(const SortTypeData& data);
  void SetIconSizeData(const IconSizeData& data);

  // The triples of this view that `beforeList` does not hold.
  std::vector<Protocol::NewFlg> CreateServerRequestData(const std::vector<OneParamData>& beforeList) const;

  TutorialFinish TutorialFinishFlag;
  InformationFlag InformationsFlag;
  ReleaseMode ReleaseModeFlag;
  std::vector<SortTypeData> SortTypeDataList;
  std::vector<IconSizeData> IconSizeDataList;
  GachaNewInfo GachaNewInfoData;
  CharaGrowTutorial CharaGrowTutorialFlag;
};
