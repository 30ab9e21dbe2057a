/*
 * Holds the result's arithmetic and choices as functions of their arguments, without screen or
 * shared state. CountRank and CountRow move a Progress on by one frame through CountUp until
 * IsFinal holds, and Earned sums the same experience as one figure. The rematch price travels as a
 * single integer, which RematchNeed encodes and ShownNeed and PriceText decode. The other
 * functions choose winnings, drop order, bond news and the way out.
 */
#include "battle/result/result_rules.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

namespace battle::result {
namespace {

// A count-up passes one level's worth in half a second.
constexpr float kLevelsPerSecond = 2;
constexpr int kNoteArts = 0;
constexpr int kNoteStory = 1;
constexpr std::string_view kArtsNote = "沛卡奇蹟等級上限已開放";
constexpr std::string_view kStoryNote = "新的角色劇情已開放";
constexpr std::string_view kSpecialModel = "1004";

// With a base of 100 and a frame of 0.25 s this is 50; a fraction is cut off.
std::int64_t StepOf(std::int64_t base, float deltaTime) {
  return static_cast<std::int64_t>(static_cast<float>(base) * kLevelsPerSecond * deltaTime);
}

// Stops the experience at the final level: at the experience after, or there at once without a requirement.
void ClampAtFinal(Progress& shown, int levelAfter, std::int64_t expAfter) {
  if (shown.level < levelAfter) return;
  // A base of 0 makes StepOf add nothing, so the count would not reach expAfter by itself.
  if (shown.exp > expAfter || shown.base < 1) shown.exp = expAfter;
}

// One frame of a count-up that passes at most `mostLevels` levels.
CountStep CountUp(Progress& shown, int levelAfter, std::int64_t expAfter, float deltaTime, const Requirement& next,
                  int mostLevels) {
  // Example: level 3 with 80 of 100, bound for level 4 with 10, in a frame of 0.25 s. The step of
  // 50 makes 130; the level passes, 30 is left over and cut to 10, and the count is final.
  CountStep step;
  if (IsFinal(shown, levelAfter, expAfter)) return step;
  const Progress before = shown;
  shown.exp += StepOf(shown.base, deltaTime);
  // When mostLevels stops the loop, the surplus stays in exp and the next frame goes on from it.
  while (step.gained < mostLevels && shown.level < levelAfter && shown.exp >= shown.base) {
    shown.exp -= shown.base;
    ++shown.level;
    ++step.gained;
    shown.base = next(shown.level);
    if (shown.level >= levelAfter) shown.exp = std::min(shown.exp, expAfter);
  }
  ClampAtFinal(shown, levelAfter, expAfter);
  step.moved = shown != before;
  return step;
}

}  // namespace

bool IsFinal(const Progress& shown, int levelAfter, std::int64_t expAfter) {
  return shown.level >= levelAfter && shown.exp >= expAfter;
}

CountStep CountRank(Progress& shown, int levelAfter, std::int64_t expAfter, float deltaTime, const Requirement& next) {
  return CountUp(shown, levelAfter, expAfter, deltaTime, next, std::numeric_limits<int>::max());
}

// At most one level a frame, so the caller meets each level gained on its own.
CountStep CountRow(Progress& shown, int levelAfter, std::int64_t expAfter, float deltaTime, const Requirement& next) {
  return CountUp(shown, levelAfter, expAfter, deltaTime, next, 1);
}

// The levels between are added whole: from level 3 with 80 to level 5 with 10, where levels 3 and
// 4 need 100 and 120, it is 10 - 80 + 100 + 120 = 150.
std::int64_t Earned(int levelBefore, std::int64_t expBefore, int levelAfter, std::int64_t expAfter,
                    const Requirement& next) {
  std::int64_t earned = expAfter - expBefore;
  for (int level = levelBefore; level < levelAfter; ++level) earned += next(level);
  return earned;
}

std::string EarnedText(std::int64_t earned) { return earned < 1 ? std::string() : fmt::format("+{}", earned); }

float GaugeFill(std::int64_t exp, std::int64_t base) {
  // No requirement means a full gauge, and no division by zero.
  if (base < 1) return 1;
  return std::clamp(static_cast<float>(exp) / static_cast<float>(base), 0.0F, 1.0F);
}

int DropKey(QuestDropData::DropType type) {
  const int code = static_cast<int>(type);
  // Codes 0 to 2 stay as they are; 3 becomes 4 and 4 becomes 3, so those two swap places.
  return code < 3 ? code : 7 - code;
}

// A negative result puts a first: the higher key leads, then the lower EnemyId.
int SortDropItem(const QuestDropData& a, const QuestDropData& b) {
  const int keyA = DropKey(a.Type);
  const int keyB = DropKey(b.Type);
  if (keyA != keyB) return keyA > keyB ? -1 : 1;
  if (a.EnemyId != b.EnemyId) return a.EnemyId < b.EnemyId ? -1 : 1;
  return 0;
}

float DropListHeight(int shownDrops) {
  constexpr int kOneScreen = 10;
  constexpr int kTwoRows = 15;
  if (shownDrops <= kOneScreen) return 0;
  return shownDrops <= kTwoRows ? 400.0F : 530.0F;
}

bool HasMissions(const BattleMissionPack* pack) {
  return pack && std::ranges::any_of(pack->staticData.mission, [](const BattleMissionOneStatic& mission) {
           return mission.type != BattleMissionType::INVALID;
         });
}

Winnings WinningsOf(bool isSkip, bool debug, bool tutorial, bool answered) {
  if (isSkip || debug || tutorial) return Winnings::kBattle;
  return answered ? Winnings::kAnswer : Winnings::kNothing;
}

Coins CoinsOf(int goldNum, int tryCount, int ownedNow, bool granted) {
  // For 100 gold in 3 tries with 1000 owned now, earned is 300 and before is 700. When not
  // granted, before and after are both 1000.
  const int earned = granted ? goldNum * tryCount : 0;
  // What a development battle shows as won was never granted: the count starts at nothing rather than below it.
  return {.before = std::max(0, ownedNow - earned), .after = ownedNow, .earned = earned};
}

bool IsQuillpod(std::string_view modelName) {
  // The search starts at index 1, so a match at the very start of the name does not count.
  const std::size_t at = modelName.find(kSpecialModel, 1);
  return at != std::string_view::npos;
}

int ScoreGroup(std::int64_t score) {
  // 99,999 falls in group 2 and 100,000 in group 3; exactly 50,000 is already group 2.
  if (score > 9'999'999) return 6;
  if (score > 999'999) return 5;
  if (score > 499'999) return 4;
  if (score > 99'999) return 3;
  if (score >= 50'000) return 2;
  return 1;
}

bool OffersRematch(const RematchFacts& facts) {
  if (facts.debug || facts.restart || facts.trainingOrPvp || facts.tutorial) return false;
  // Only 0 blocks here; a negative count passes.
  if (facts.restPlays == 0) return false;
  if (!facts.hasPass || !facts.passGrantsRetry || facts.passEndDay < facts.today) return false;
  return !facts.coopDifficult;
}

int RematchNeed(int staminaCost, int campaignValue, bool campaignRuns) {
  if (!campaignRuns) return staminaCost;
  const int lowered = std::max(0, staminaCost - campaignValue);
  // The sign marks the campaign. A cost of 20 lowered by 5 is stored as -16, and ShownNeed gives
  // 15 back; the extra 1 keeps a price lowered to 0, stored as -1, apart from a plain 0.
  return -lowered - 1;
}

int ShownNeed(int rematchNeed) { return rematchNeed >= 0 ? rematchNeed : -rematchNeed - 1; }

std::string PriceText(int own, int rematchNeed) {
  const int need = ShownNeed(rematchNeed);
  const std::string ownText = own < need ? fmt::format("<color=#FF0000>{}</color>", own) : fmt::format("{}", own);
  const std::string needText =
      rematchNeed < 0 ? fmt::format("<color=#00FF00>{}</color>", need) : fmt::format("{}", need);
  return ownText + "/" + needText;
}

bool PriceMet(int rematchOwn, int rematchNeed) { return rematchOwn < 0 || rematchOwn >= rematchNeed; }

BondNews BondNewsOf(int kizunaBefore, int kizunaAfter, const BondRewardOf& rewardOf) {
  BondNews news;
  const BondReward start = rewardOf(kizunaBefore);
  // Later levels are compared with the starting level's value; without its row, any positive
  // artsMax counts as a rise.
  const int artsBefore = start.found ? start.artsMax : 0;
  bool told[2] = {false, false};
  std::vector<std::string_view> notes;
  // Starts one above the old level, whose rewards are not new, and includes the new one. Each note
  // is told once, while items are added for every level whose row has one.
  for (int level = kizunaBefore + 1; level <= kizunaAfter; ++level) {
    const BondReward row = rewardOf(level);
    if (!row.found) continue;
    if (!told[kNoteArts] && row.artsMax > artsBefore) {
      told[kNoteArts] = true;
      notes.push_back(kArtsNote);
    }
    if (!told[kNoteStory] && row.charaquest >= 1) {
      told[kNoteStory] = true;
      notes.push_back(kStoryNote);
    }
    if (row.itemId != 0) news.items.emplace_back(row.itemId, row.itemNum);
  }
  news.notes = fmt::format("{}", fmt::join(notes, "\n"));
  return news;
}

Leave LeaveOf(const LeaveFacts& facts) {
  // The first fact that holds wins, so a development battle that was also resumed plays again.
  if (facts.debug) return Leave::kSameBattle;
  if (facts.restart) return Leave::kHome;
  if (facts.namedScene) return Leave::kNamedScene;
  return facts.training ? Leave::kTraining : Leave::kQuestHub;
}

bool AfterStoryApplies(bool trainingOrPvp, bool firstClear, bool secondScenarioSkip) {
  if (trainingOrPvp) return false;
  // A first clear tells the story whatever the option says.
  return firstClear || !secondScenarioSkip;
}

bool RematchBeforeStoryApplies(bool played, bool secondScenarioSkip) { return !played || !secondScenarioSkip; }

}  // namespace battle::result
