// The result screen's rules as plain functions: the count-ups of rank, levels and bonds, the order and the list height
// of the drops, the texts of the earned amounts and prices, the rematch's offer and price, the bond window's notes,
// the training score's layout and where the screen leaves to.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/item/item_data.h"
#include "data/quest/battle_mission.h"
#include "data/quest/quest_answers.h"

namespace battle::result {

// The requirement from a level to the next; 0 at the cap or past the table.
using Requirement = std::function<std::int64_t(int level)>;

// A shown count: the level, the experience within it and the experience that it needs for the next.
struct Progress {
  int level = 0;
  std::int64_t exp = 0;
  std::int64_t base = 0;
  bool operator==(const Progress&) const = default;
};

// How far one frame of a count-up went.
struct CountStep {
  // The count moved at all.
  bool moved = false;
  // Levels gained in this frame.
  int gained = 0;
};

// Whether the count has reached the level and experience after.
bool IsFinal(const Progress& shown, int levelAfter, std::int64_t expAfter);

// One frame of the player rank's count-up: the experience grows by base × 2 × frame time (truncated), so one rank's
// worth takes half a second; every rank that it passes in this frame is gained. At the final rank it stops at the
// experience after, and jumps there when there is no requirement.
CountStep CountRank(Progress& shown, int levelAfter, std::int64_t expAfter, float deltaTime, const Requirement& next);
// One frame of a party row's count-up: the same, but at most one level in a frame.
CountStep CountRow(Progress& shown, int levelAfter, std::int64_t expAfter, float deltaTime, const Requirement& next);

// What a count-up earned: after − before plus the requirement of every level from before up to after − 1.
std::int64_t Earned(int levelBefore, std::int64_t expBefore, int levelAfter, std::int64_t expAfter,
                    const Requirement& next);
// "+" and the amount, or nothing below 1.
std::string EarnedText(std::int64_t earned);
// The gauge's fill: shown / requirement, full without one.
float GaugeFill(std::int64_t exp, std::int64_t base);

// The order of the drops: the photo drops, then a term's, then the enemies'; within a kind by enemy. Negative when
// `a` comes first.
int DropKey(QuestDropData::DropType type);
int SortDropItem(const QuestDropData& a, const QuestDropData& b);
// The height of the drop list's content for that many shown drops.
float DropListHeight(int shownDrops);

// Whether the quest has missions to stamp: a quest whose set names none (a tutorial's) has only INVALID ones.
bool HasMissions(const BattleMissionPack* pack);

// Where the board's winnings come from: the end answer's grant; the battle's own waves and missions for a quest skip,
// a development battle and a tutorial battle, whose end no server hears of (the tutorial's own data stands for it);
// and nothing for a battle whose end answer is missing, since then nothing was granted.
enum class Winnings { kAnswer, kBattle, kNothing };
Winnings WinningsOf(bool isSkip, bool debug, bool tutorial, bool answered);

// The coins of the result: earned = the quest's coins × the plays, or none when nothing was granted; the count shown
// before is what is owned now less them, never below 0.
struct Coins {
  int before = 0;
  int after = 0;
  int earned = 0;
};
Coins CoinsOf(int goldNum, int tryCount, int ownedNow, bool granted);

// The posed character is the special model when "1004" appears in its model's name after the first character.
bool IsQuillpod(std::string_view modelName);

// The layout of the training score (1 to 6), by the size of the score.
int ScoreGroup(std::int64_t score);

// What decides whether the result offers a rematch.
struct RematchFacts {
  bool debug = false;
  bool restart = false;
  bool trainingOrPvp = false;
  bool tutorial = false;
  // -1 without a daily limit.
  int restPlays = -1;
  bool hasPass = false;
  bool passGrantsRetry = false;
  // The pass's end and today, as days of the server's calendar.
  int passEndDay = 0;
  int today = 0;
  bool coopDifficult = false;
};
bool OffersRematch(const RematchFacts& facts);

// The price of a play: a stamina cost that a campaign lowered is kept as its complement (−n − 1), so that a negative
// value marks the reduction.
int RematchNeed(int staminaCost, int campaignValue, bool campaignRuns);
// The need as the player reads it.
int ShownNeed(int rematchNeed);
// own/need, the own number red when short, the need green when a campaign lowered it.
std::string PriceText(int own, int rematchNeed);
// The price is met: a stamina quest's (own −1) is tested only when pressed.
bool PriceMet(int rematchOwn, int rematchNeed);

// A bond level's rewards, as the character tables hold them; `found` false for a level without a row.
struct BondReward {
  bool found = false;
  int artsMax = 0;
  int charaquest = 0;
  int itemId = 0;
  int itemNum = 0;
};
using BondRewardOf = std::function<BondReward(int kizunaLevel)>;

// What a bond window tells of the levels from before + 1 to after: each note once, and every reward item.
struct BondNews {
  std::string notes;
  std::vector<std::pair<int, int>> items;
};
BondNews BondNewsOf(int kizunaBefore, int kizunaAfter, const BondRewardOf& rewardOf);

// Where the result leaves to.
enum class Leave { kSameBattle, kHome, kNamedScene, kTraining, kQuestHub };
struct LeaveFacts {
  bool debug = false;
  bool restart = false;
  bool namedScene = false;
  bool training = false;
};
Leave LeaveOf(const LeaveFacts& facts);

// The quest's after-story applies: never for training or PvP, and not for a quest cleared before when the player skips
// stories seen before.
bool AfterStoryApplies(bool trainingOrPvp, bool firstClear, bool secondScenarioSkip);
// A rematch's before-story of the next play: unless the quest was played before and the player skips such stories.
bool RematchBeforeStoryApplies(bool played, bool secondScenarioSkip);

}  // namespace battle::result
