/*
 * Turns the screens' calls into typed server commands and merges the accepted answers into the
 * stored flag triples and the ranking. A flag change starts as a view built from ParamDataList, is
 * altered there, and is sent as the triples that differ; the command's callback then writes those
 * triples back. The ranking is replaced as one shared object instead, so a screen that still holds
 * the old pointer keeps a complete list.
 */
#include "data/game_status/data_manager_game_status.h"

#include "core/prj_util.h"
#include "data/data_manager.h"
#include "net/typed_command.h"

DateTime PelkaStatusRankingData::lastUpdateTime() const { return PrjUtil::ConvertTimeToDateTime(lastUpdateServerTime); }

void DataManagerGameStatus::UpdateUserFlagByServer(const std::vector<Protocol::NewFlg>& flags) {
  // The old triples go first, so a key already held is not stored twice: with (1, COMMON, 0) held
  // and a 1 arriving for the same key, one entry with 1 remains.
  std::erase_if(ParamDataList, [&flags](const UserFlagData::OneParamData& stored) {
    return std::ranges::any_of(flags, [&stored](const Protocol::NewFlg& flag) { return stored.IsEqualKey(flag); });
  });
  for (const Protocol::NewFlg& flag : flags) {
    ParamDataList.push_back({flag.any_id, static_cast<NewFlgCategory>(flag.category), flag.new_mgmt_flg});
  }
}

void DataManagerGameStatus::RequestActionUpdateUserFlag(const UserFlagData& ufd) {
  const std::vector<Protocol::NewFlg> changed = ufd.CreateServerRequestData(ParamDataList);
  if (changed.empty()) return;
  DataManager::ServerRequest(NewFlgUpdateCmd::Create(changed), {this, &DataManagerGameStatus::CbNewFlgUpdateCmd});
}

void DataManagerGameStatus::CbNewFlgUpdateCmd(const NewFlgUpdateCmd& cmd) {
  // The values come from the request, since it holds exactly the triples that were sent.
  UpdateUserFlagByServer(cmd.GetRequest().new_flg_list);
}

void DataManagerGameStatus::RequestActionUpdateSortType(const std::vector<UserFlagData::SortTypeData>& sortTypes) {
  if (sortTypes.empty()) return;
  // The view must start from the stored flags: a blank one would send each stored 1 back as 0.
  UserFlagData view = MakeUserFlagData();
  for (const UserFlagData::SortTypeData& sortType : sortTypes) view.SetSortTypeData(sortType);
  RequestActionUpdateUserFlag(view);
}

void DataManagerGameStatus::RequestActionUpdateIconsideIndex(SortFilterDefine::IconPlace iconPlace, int sizeIndex) {
  UserFlagData view = MakeUserFlagData();
  view.SetIconSizeData({iconPlace, sizeIndex});
  RequestActionUpdateUserFlag(view);
}

void DataManagerGameStatus::RequestActionShowMovie(const MstRow<MstMovieData>& movie) {
  if (movie) DataManager::ServerRequest(PlayVideoCmd::Create(movie->movieId));
}

void DataManagerGameStatus::RequestGetPelkaStatusRanking() {
  // The request carries 0 while no ranking is held.
  const std::int64_t held = pelkaStatusRankingData_ ? pelkaStatusRankingData_->lastUpdateServerTime : 0;
  DataManager::ServerRequest(PelkastatusRankingCmd::Create(held),
                             {this, &DataManagerGameStatus::CbPelkastatusRankingCmd});
}

void DataManagerGameStatus::CbPelkastatusRankingCmd(const PelkastatusRankingCmd& cmd) {
  const auto res = cmd.GetResponse();
  // On an equal time the held object stays, so its pointer changes only with a different ranking.
  if (pelkaStatusRankingData_ && pelkaStatusRankingData_->lastUpdateServerTime == res->last_update_time) return;
  auto ranks = Select(res->pelkastatus_ranking, [](const Protocol::PelkastatusRankData& row) {
    return PelkaStatusRankingData::RankingOne{row.rank,        row.user_name,         row.user_level,
                                              row.pelkastatus, row.favorite_chara_id, row.favorite_chara_face_id};
  });
  pelkaStatusRankingData_ = Share(PelkaStatusRankingData{res->last_update_time, std::move(ranks), res->myrank});
}
