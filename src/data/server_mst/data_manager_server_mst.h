// DataManagerServerMst: the master tables that many screens share and no domain owns, and the request for the clock.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/chara/chara_def.h"
#include "data/domain_manager.h"
#include "data/mst/mst_chara.h"
#include "data/mst/mst_general.h"
#include "data/server_mst/advertise_banner_data.h"
#include "data/server_mst/game_level_info.h"

class DataManagerServerMst : public DomainManager {
 public:
  // What a growth item gives.
  struct CharaLevelItem {
    int itemId = 0;
    CharaDef::AttributeType attribute{};
    std::int64_t exp = 0;
    std::int64_t attributeExp = 0;
    int strengCoinNum = 0;
  };

  // A mode that opens when a quest is cleared.
  struct ModeReleaseData {
    MEMBER_ENUM(ModeCategory, GrowthQuest, FriendsStory, PvpMode, Picnic, Picnic2, Picnic3, Picnic4, BrisaDiary,
                TrainingMode, TaviInactive, TaviReturns, Mabrin, TreeHouse, CharaCommunication, EtceteraQuest,
                MainStory2);

    ModeCategory Category{};
    int QuestId = 0;
    std::string WindowTitle;
    std::string WindowText;
  };

  // The steps by which a character's photo pockets grow.
  struct StaticPpData {
    struct PpDataOne {
      int Step() const { return Index + 1; }

      int Index = 0;
      // Which of the four pockets the step raises.
      int DispIndex = 0;
      int CostNum = 0;
      int HpRate = 0;
      int AtkRate = 0;
      int DefRate = 0;
    };

    // Keeps the steps in order.
    void AddPpData(const MstCharaPpData& row);

    int PpId = 0;
    int PpStepMax = 0;
    std::vector<PpDataOne> PpDataList;
  };

  explicit DataManagerServerMst(DataManager& parent);

  void InitializeMstData(const MstManager& mst);
  // Needed before the title, when the other tables have not been built.
  void InitializeAdvertiseBannerData();
  // The answer sets the clock.
  void RequestDownloadServerTime();
  bool IsEnableWexaWeb() const;

  // Level 1 comes first.
  std::vector<GameLevelInfo> gameLevelInfoList;
  MstRows<MstCharaArtsData> mstCharaArtsDataList;
  std::vector<CharaLevelItem> charaLevelItemDataList;
  MstRows<MstCharaPromoteData> mstCharaPromoteDataList;
  MstRows<MstCharaPromotePresetData> mstCharaPromotePresetDataList;
  std::map<int, Shared<StaticPpData>> StaticCharaPpDataMap;
  MstRows<MstCharaRankData> mstCharaRankDataList;
  MstRows<MstHelpData> mstHelpDataList;
  MstRows<MstTipsData> mstTipsDataList;
  MstRows<MstMovieData> mstMovieDataList;
  std::vector<ModeReleaseData> ModeReleaseDataList;
  MstRows<MstPlatformStatusData> mstPlatformStatusDataList;
  std::vector<AdvertiseBannerData> advertiseBannerDataList;
  ORVFW::Mst::MstAppConfig MstAppConfig;
};
