// What PvP allows and pays, as plain functions of counts and master rows; and the player's stand in a season.
#pragma once

#include <cstdint>
#include <vector>

#include "data/mst/mst_pvp.h"
#include "sandbox/frame/call.h"

namespace sandbox {

inline constexpr int kPvpRecoveryItem = 30100;
inline constexpr int kPvpDeckId = 101;
// The computer parties' friend ids, below the pool's.
inline constexpr int kFirstComputerFriendId = 19'000'001;

// The challenges of a season at `now`: they refill one each `interval` milliseconds up to `most`, and the begun
// period is kept; a stock at or above the most, reached with items, stays as it is.
struct Challenges {
  int count = 0;
  std::int64_t at = 0;
};
Challenges ChallengesAt(Challenges stored, std::int64_t now, std::int64_t interval, int most);

// The opponents' difficulties, as the client numbers them.
enum class PvpDifficulty { kHard = 1, kNormal = 2, kEasy = 3, kChampion = 4 };

// The difficulty of an opponent of `theirs` strength against `mine`: a tenth stronger is hard, a tenth weaker easy.
PvpDifficulty DifficultyOf(int mine, int theirs);

// The coins of one battle, as the result screen explains them: the win or loss coins (with the champion's extra) for
// each challenge taken, and the campaign's and the photos' extra per challenge.
int PvpCoins(const MstPvpData& pvp, bool won, bool champion, int challenges, int campaignPerChallenge,
             int photoPerChallenge);

// The points that a win adds: the base and the streak tier reached, times the turn tier and the difficulty factor,
// rounded down. A loss adds none.
int PvpPointsOf(const MstPvpData& pvp, const std::vector<MstPvpWinningBonusData>& winning,
                const std::vector<MstPvpTurnBonusData>& turns, const std::vector<MstPvpOppBonusData>& opponents,
                int streak, int turnNum, int difficulty);

// The rank of `points` in a season of `pvpId`: 0 below the first.
int PvpRankOf(const std::vector<MstPvpRankData>& ranks, int points);

// The points that a new NORMAL season starts from: `resetNum` ranks below the one held (never below the first), at that
// rank's floor, and `resetRatio` percent of the points held above the held rank's floor, within the rank reached.
// Nothing is carried from below the first rank.
int ResetPointsOf(const std::vector<MstPvpRankData>& ranks, int points, int resetNum, int resetRatio);

// The defence tier of a day's wins: the row of the most wins that the day reached; none below the first.
const MstPvpDefenseData* DefenceTierOf(const std::vector<MstPvpDefenseData>& tiers, int winNum);

// The player's record of a season, made at the first visit with a full stock and the PvP party. A NORMAL season's
// new record carries the points of the latest NORMAL season that the player stood in, by the season's reset.
PvpSeason& PvpSeasonOf(Call& call, const MstPvpSeasonData& season);

// Settles what the player has to hear of a season, once: the reset that made it, and each day's defences since the
// last settlement (those that the pool fought on each whole day passed, and those of real players), whose tiers'
// rewards are given now.
void SettleSeason(Call& call, const MstPvpSeasonData& season, PvpSeason& stand, PvPInfo& info);

// A defence of another player's party in the season: left beside her account in the caller's transaction, without
// waiting for her calls, for her next call to take in and her next settlement to tell; the latest fifty stay. A
// player of the pool hears of none.
void RecordDefence(Call& call, int defenderFriendId, const MstPvpSeasonData& season, bool defenderWon);

// The special effects that the season's battles and wins reach now and that were not released before; they are
// released.
std::vector<int> ReleaseSpecials(Call& call, const PvpSeason& stand);

// Opponents for the season: pool players' parties of each difficulty, a champion in a NORMAL season, and computer
// parties where the pool has too few.
std::vector<OppUser> DrawOpponents(Call& call, const MstPvpSeasonData& season);

}  // namespace sandbox
