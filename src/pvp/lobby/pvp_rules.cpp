/*
 * Turns lobby data into decisions and display texts with free functions that keep no state between
 * calls. The attribute counts of two parties lead to a disadvantage level, and that level to a
 * warning text. Two functions handle the player's options at either end of a visit: one picks the
 * tab on entry, the other works out on leaving whether anything has to be sent. The rest stand
 * alone.
 */
#include "pvp/lobby/pvp_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/campaign/campaign_data.h"
#include "data/quest/quest_static_quest_one.h"
#include "data/user/user_option_data.h"
#include "ui/text/amount_text.h"

namespace pvp {
namespace {

// The attribute that each beats, and the one that beats it, by index of AttributeCounts.
constexpr std::array<int, 6> kBeats{1, 2, 0, 4, 5, 3};
// The inverse of kBeats: where kBeats maps x to y, this maps y back to x, so the two must change
// together. Indices 0 to 2 and 3 to 5 form separate rings, and attributes of different rings have
// no effect on each other.
constexpr std::array<int, 6> kBeatenBy{2, 0, 1, 5, 3, 4};
// The balance is weighed in hundredths; each level reaches down to its bound, and the next starts below it.
constexpr int kHundredths = 100;
constexpr int kNoneDownTo = -6;
constexpr int kLittleDownTo = -20;
constexpr int kDisadvantageDownTo = -60;

int Total(const AttributeCounts& counts) {
  int total = 0;
  for (const int count : counts) total += count;
  return total;
}

}  // namespace

void CountAttribute(AttributeCounts& counts, CharaDef::AttributeType attribute) {
  // Counts from RED as index 0. A value outside the six is ignored, so that character adds nothing
  // to the party's total either.
  const int index = ToInt(attribute) - ToInt(CharaDef::AttributeType::RED);
  if (index >= 0 && index < static_cast<int>(counts.size())) ++counts.at(index);
}

DisAdvantageType DisAdvantageOf(const AttributeCounts& own, const AttributeCounts& opponent) {
  const int a = Total(own);
  const int b = Total(opponent);
  // Also keeps the division below from having a zero denominator.
  if (a == 0 || b == 0) return DisAdvantageType::None;
  // K = balance / (a × b) exactly, so that a K of exactly -0.2 or -0.6 stays on its own side of the line.
  int balance = 0;
  // Each own character adds one for every opponent it beats and takes one off for every opponent
  // that beats it. Own counts of 3 at index 0 and 2 at index 1 against 5 at index 2 give 3 × -5 +
  // 2 × 5 = -5; with 5 × 5 pairs that is -20 hundredths, still LittleDisadvantage.
  for (int x = 0; x < static_cast<int>(own.size()); ++x) {
    balance += own.at(x) * (opponent.at(kBeats.at(x)) - opponent.at(kBeatenBy.at(x)));
  }
  if (balance >= 0) return DisAdvantageType::None;
  // K in hundredths, rounded away from zero: the floor of a negative quotient.
  const int denominator = a * b;
  const int scaled = balance * kHundredths;
  // Integer division cuts toward zero, so a remainder needs one more step down. A balance of -1
  // over 16 pairs gives -100 / 16 = -6 with a remainder, hence -7 and LittleDisadvantage; without
  // the step it would count as None.
  const int hundredths = scaled / denominator - (scaled % denominator != 0 ? 1 : 0);
  // The bounds are tested from the mildest down, so each test can rely on the ones before it
  // having failed.
  if (hundredths >= kNoneDownTo) return DisAdvantageType::None;
  if (hundredths >= kLittleDownTo) return DisAdvantageType::LittleDisadvantage;
  if (hundredths >= kDisadvantageDownTo) return DisAdvantageType::Disadvantage;
  return DisAdvantageType::GreatDisadvantage;
}

std::string DisAdvantageText(DisAdvantageType type) {
  switch (type) {
    case DisAdvantageType::LittleDisadvantage:
      return "有點不利";
    case DisAdvantageType::Disadvantage:
      return "不利";
    case DisAdvantageType::GreatDisadvantage:
      return "非常不利";
    default:
      return "";
  }
}

// Stepping back by one presumes that the previous season's id is exactly one lower.
int SeasonForTopScreen(int id, bool idRuns, bool previousExists) { return !idRuns && previousExists ? id - 1 : id; }

std::string DefenseTierText(int winNum, std::optional<int> nextWinNum) {
  std::string text = std::to_string(winNum);
  // When the next tier starts one win later, this tier covers a single count and gets no range: 1
  // followed by 2 reads "1勝".
  if (nextWinNum && *nextWinNum != winNum + 1) text += "～" + std::to_string(*nextWinNum - 1);
  text += "勝";
  if (!nextWinNum) text += "以上";
  return text;
}

std::string RecoveryTimerText(std::int64_t secondsLeft) {
  // A time already past counts as zero and reads "0:00" instead of showing negative parts.
  const std::int64_t left = std::max<std::int64_t>(0, secondsLeft);
  return fmt::format("{}:{:02}", left / 60 % 60, left % 60);
}

std::string PointFactorText(std::optional<int> pointOdds) {
  if (!pointOdds) return "1";
  // Two decimals are written first, so stripping zeros stops at the point at the latest: 100 goes
  // from "1.00" to "1." to "1", while 105 stays "1.05".
  std::string text = fmt::format("{:.2f}", *pointOdds / 100.0);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

EnemyPocket EnemyPocketOf(std::optional<PhotoDef::Type> photo, int step) {
  if (!photo) return {};
  return {.kind = *photo, .blank = false, .level = std::to_string(step)};
}

std::string PvpPointText(std::int64_t points) { return AmountText(points) + "pt"; }

std::string GreetingVoice(bool isReturnFromBattle, int battleResult, bool isReturnFromPvpDeck,
                          const std::string& releasedVoice) {
  LobbyVoice voice = LobbyVoice::Menu;
  // The order sets the priority: a return from battle hides the other two reasons, and a return
  // from the deck hides a released voice. A battle result other than 1 or 2 falls back to the menu
  // voice.
  if (isReturnFromBattle) {
    voice = battleResult == 2 ? LobbyVoice::AfterLose : battleResult == 1 ? LobbyVoice::AfterWin : LobbyVoice::Menu;
  } else if (isReturnFromPvpDeck) {
    voice = LobbyVoice::AfterOrganize;
  } else if (!releasedVoice.empty()) {
    return releasedVoice;
  }
  return kLobbyVoiceNames.at(ToInt(voice));
}

std::string ReleasedStoryText(const std::string& scenarioName) {
  return "回憶特殊訓練劇本\n\n" + scenarioName + "\n\n已追加";
}

SpecialRewardNotice SpecialRewardTexts(int specialRewardType) {
  constexpr int kStreak = 1;
  constexpr int kCheer = 2;
  if (specialRewardType == kStreak) return {"連勝獎勵", "獲得連勝獎勵\n※活動中獲得1次"};
  if (specialRewardType == kCheer) return {"應援獎勵", "獲得應援獎勵"};
  return {};
}

StageTraits StageTraitsOf(const std::string& stagePresetId) {
  const Shared<QuestStaticQuestOne> stage = QuestStaticQuestOne::ForPvp(stagePresetId, 0, 0);
  return {CharaDef::GetAbilityTraitsName(stage->traitsType), stage->traitsType2 == CharaDef::AbilityTraits2::night};
}

std::string DefenseDayText(DateTime day) {
  return day.Format("M月d日") + "(" + kLobbyDayNames.at(ToInt(day.Weekday())) + ")";
}

SpecialTab SpecialTabAtEntry(int seasonId, int lastPlaySeasonId, int currentTab) {
  constexpr int kNormalTab = 1;
  // With season 6 played last, entering season 7 gives season 7 on tab 1; entering 7 again after
  // choosing tab 2 keeps tab 2.
  if (seasonId != lastPlaySeasonId) return {seasonId, kNormalTab};
  return {lastPlaySeasonId, currentTab};
}

}  // namespace pvp

namespace pvp {

Shared<CampaignPvpCoinData> ChosenCoinCampaign(const std::vector<Shared<CampaignPvpCoinData>>& campaigns,
                                               DateTime now) {
  Shared<CampaignPvpCoinData> chosen;
  for (const Shared<CampaignPvpCoinData>& campaign : campaigns) {
    // The comparison is strict, so of two running campaigns with the same id the earlier in the
    // list stays.
    if (campaign->Covers(now) && (!chosen || campaign->campaignId > chosen->campaignId)) chosen = campaign;
  }
  return chosen;
}

}  // namespace pvp

namespace pvp {

std::optional<UserOptionData> OptionsAtLeaving(const UserOptionData& stored, const UserOptionData& lobby) {
  if (stored.LastPlaySpPvpSeasonId == lobby.LastPlaySpPvpSeasonId &&
      stored.CurrentSpPvpDifficultyTab == lobby.CurrentSpPvpDifficultyTab) {
    return std::nullopt;
  }
  // Starts from the stored options, so that a difference in any other field of the lobby's copy is
  // not carried over.
  UserOptionData live = stored;
  live.LastPlaySpPvpSeasonId = lobby.LastPlaySpPvpSeasonId;
  live.CurrentSpPvpDifficultyTab = lobby.CurrentSpPvpDifficultyTab;
  return live;
}

}  // namespace pvp
