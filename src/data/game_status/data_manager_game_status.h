// DataManagerGameStatus: the user flags as the server last confirmed them, and the PelkaStatus ranking.
#pragma once

#include <vector>

#include "data/domain_manager.h"
#include "data/game_status/pelka_status_ranking_data.h"
#include "data/game_status/user_flag_data.h"
#include "data/mst/mst_general.h"
#include "net/protocol/ranking.h"

class DataManagerGameStatus : public DomainManager {
 public:
  using UserFlagData = ::UserFlagData;

  using DomainManager::DomainManager;

  UserFlagData MakeUserFlagData() const { return UserFlagData(ParamDataList); }
  // Replaces the triples of the same category and id.
  void UpdateUserFlagByServer(const std::vector<Protocol::NewFlg>& flags);

  // These send only what differs from ParamDataList, which changes when the server has accepted it.
  void RequestActionUpdateUserFlag(const UserFlagData& ufd);
  void RequestActionUpdateSortType(const std::vector<UserFlagData::SortTypeData>& sortTypes);
  void RequestActionUpdateIconsideIndex(SortFilterDefine::IconPlace iconPlace, int sizeIndex);

  void RequestActionShowMovie(const MstRow<MstMovieData>& movie);

  void RequestGetPelkaStatusRanking();
  // Empty before the first answer; replaced when the server has a newer one.
  Shared<PelkaStatusRankingData> GetPelkaStatusRankingData() const { return pelkaStatusRankingData_; }

  std::vector<UserFlagData::OneParamData> ParamDataList;

 private:
  void CbNewFlgUpdateCmd(const NewFlgUpdateCmd& cmd);
  void CbPelkastatusRankingCmd(const PelkastatusRankingCmd& cmd);

  Shared<PelkaStatusRankingData> pelkaStatusRankingData_;
};
