/*
 * Turns the server's score and ranking answers into the objects that the client keeps, converting
 * weekdays and times on the way. Each constructor builds its object whole from one answer, with
 * the season id supplied by the caller. DataManagerTraining then swaps the new object in for the
 * one it held.
 */
#include "data/training/training_rankings.h"

#include "core/prj_util.h"
#include "core/time/time_manager.h"

using PrjUtil::ConvertTimeToDateTime;

namespace {

constexpr int kDummyDeckId = 2;

// Both weekday maps are keyed by the client's numbering, so a raw server weekday must not be used
// as a key.
DayOfWeek DayOf(const Protocol::TrainingScore& score) {
  return TimeManager::ConvertDayOfWeekByServer2Client(score.dayofweek);
}

}  // namespace

TrainingMineHistory::TrainingMineHistory(int seasonId, const Protocol::TrainingMyScoreResponse& answer)
    : seasonId(seasonId) {
  for (const auto& score : answer.training_score) {
    Shared<DayOfWeekHistory>& best = dayOfWeekDataList[DayOf(score)];
    // The last line of a weekday wins: it clears an earlier one even if it is skipped below.
    best = nullptr;
    // A line without a play time or party counts as no score; the party is dereferenced below.
    if (score.playtime == 0 || !score.party) continue;
    best = Share(
        DayOfWeekHistory{DayOf(score), score.hiscore, ConvertTimeToDateTime(score.playtime), DeckInfo(*score.party)});
  }
}

Shared<TrainingRankingData::RankingOne> TrainingRankingData::RankingOne::MakeDummy(int id) {
  // Id 3 gives 3000 points. Widening the id before multiplying keeps a large one from overflowing
  // an int.
  return Share(RankingOne{.number = 1,
                          .userName = fmt::format("ユーザー{0}", id),
                          .point = std::int64_t{id} * 1000,
                          .updateTime = TimeManager::Now(),
                          .deckInfo = DeckInfo(kDummyDeckId, Shared<HelperPackData>(), 0),
                          .favoriteCharaId = 1,
                          .favoriteCharaFaceId = 1});
}

TrainingRankingData::TrainingRankingData(int seasonId, const Protocol::TrainingRankingResponse& answer)
    : seasonId(seasonId), lastUpdateServerTime(answer.last_update_time) {
  // Lists are made up front so that a weekday without lines still has one.
  for (const DayOfWeek day : EnumValues<DayOfWeek>()) dayOfWeekRankingList.try_emplace(day);
  for (const auto& line : answer.training_ranking) {
    const Protocol::TrainingScore& score = line.trainingscore;
    // A line without a party stays in the ranking with a default deck.
    dayOfWeekRankingList[DayOf(score)].push_back(
        Share(RankingOne{.number = line.rank,
                         .userName = line.user_name,
                         .userLevel = line.user_level,
                         .point = score.hiscore,
                         .updateTime = ConvertTimeToDateTime(score.playtime),
                         .deckInfo = score.party ? DeckInfo(*score.party) : DeckInfo(),
                         .favoriteCharaId = line.favorite_chara_id,
                         .favoriteCharaFaceId = line.favorite_chara_face_id}));
  }
}

// The raw time is what is stored, because it is compared and sent back to the server unchanged.
DateTime TrainingRankingData::lastUpdateTime() const { return ConvertTimeToDateTime(lastUpdateServerTime); }

SeasonTrainingRankingData::SeasonTrainingRankingData(int seasonId, const Protocol::TrainingPointRankingResponse& answer)
    : seasonId(seasonId),
      lastUpdateServerTime(answer.last_update_time),
      myRankingNo(answer.myrank),
      isTallyFinish(answer.confirm_flag == 1) {
  for (const auto& line : answer.training_point_ranking) {
    // The values are matched to the fields of RankingOne by position, so reordering those fields
    // means reordering this list.
    rankingList.push_back({line.rank, line.user_name, line.user_level, line.rankingpoint, line.total_score,
                           line.favorite_chara_id, line.favorite_chara_face_id});
  }
}

DateTime SeasonTrainingRankingData::lastUpdateTime() const { return ConvertTimeToDateTime(lastUpdateServerTime); }
