#include "pvp/lobby/pvp_rules.h"

#include <gmock/gmock.h>

#include "data/campaign/campaign_data.h"
#include "data/user/user_option_data.h"

namespace {

using pvp::AttributeCounts;
using pvp::DisAdvantageType;

// Counts of RED, GREEN, BLUE, PINK, LIME, AQUA.
TEST(PvpRules, TheDisadvantageWeighsTheSharesOfEachCircle) {
  const struct {
    AttributeCounts own;
    AttributeCounts opponent;
    DisAdvantageType expected;
  } cases[] = {
      // (2/3)(0 - 1) + (1/3)(1 - 0) = -1/3, rounded away from zero to -0.34.
      {{2, 1, 0, 0, 0, 0}, {0, 0, 3, 0, 0, 0}, DisAdvantageType::Disadvantage},
      {{2, 1, 0, 0, 0, 0}, {2, 1, 0, 0, 0, 0}, DisAdvantageType::None},
      {{1, 0, 0, 0, 0, 0}, {0, 3, 0, 0, 0, 0}, DisAdvantageType::None},
      {{1, 0, 0, 0, 0, 0}, {0, 0, 3, 0, 0, 0}, DisAdvantageType::GreatDisadvantage},
      // -0.05 stays None, -0.1 and -1/9 (-0.12) are a little, -0.5 is a disadvantage.
      {{1, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 19}, DisAdvantageType::None},
      {{1, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 9}, DisAdvantageType::LittleDisadvantage},
      {{2, 1, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 2}, DisAdvantageType::LittleDisadvantage},
      {{1, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 1}, DisAdvantageType::Disadvantage},
      // The second circle: PINK beats LIME, LIME beats AQUA, AQUA beats PINK.
      {{0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 2}, DisAdvantageType::GreatDisadvantage},
      {{0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 2, 0}, DisAdvantageType::None},
      // The bounds hold exactly: a K of exactly -0.2 or -0.6 keeps the milder level, and the rounding away from zero
      // takes whatever lies past a bound, however little, to the next one.
      // (1/5 - 4/5) = -0.6.
      {{1, 0, 0, 0, 0, 0}, {0, 1, 4, 0, 0, 0}, DisAdvantageType::Disadvantage},
      // (2/3)(-3/4) + (1/3)(-1/4) = -7/12, -0.59; (3/4)(-3/4) + (1/4)(-1/4) = -0.625.
      {{2, 0, 0, 1, 0, 0}, {0, 0, 3, 0, 0, 1}, DisAdvantageType::Disadvantage},
      {{3, 0, 0, 1, 0, 0}, {0, 0, 3, 0, 0, 1}, DisAdvantageType::GreatDisadvantage},
      // BLUE (1/5)(-1/2), LIME (2/5)(-1/2), AQUA (1/5)(1/2): -0.2.
      {{0, 0, 1, 1, 2, 1}, {0, 1, 0, 1, 0, 0}, DisAdvantageType::LittleDisadvantage},
      // (0 - 1/5) = -0.2 in another form.
      {{1, 0, 0, 0, 0, 0}, {4, 0, 1, 0, 0, 0}, DisAdvantageType::LittleDisadvantage},
      // GREEN (1/4)(-3/4) = -3/16, -0.19; GREEN (1/3)(-2/3) = -2/9, -0.23.
      {{3, 1, 0, 0, 0, 0}, {3, 0, 0, 1, 0, 0}, DisAdvantageType::LittleDisadvantage},
      {{2, 1, 0, 0, 0, 0}, {2, 0, 0, 1, 0, 0}, DisAdvantageType::Disadvantage},
      // GREEN (1/4)(1/4 - 2/4) = -1/16 rounds to -0.07.
      {{3, 1, 0, 0, 0, 0}, {2, 1, 1, 0, 0, 0}, DisAdvantageType::LittleDisadvantage},
      // (0 - 3/50) = -0.06 exactly; (0 - 4/50) = -0.08.
      {{1, 0, 0, 0, 0, 0}, {47, 0, 3, 0, 0, 0}, DisAdvantageType::None},
      {{1, 0, 0, 0, 0, 0}, {46, 0, 4, 0, 0, 0}, DisAdvantageType::LittleDisadvantage},
      // A side without a counted character.
      {{0, 0, 0, 0, 0, 0}, {0, 0, 3, 0, 0, 0}, DisAdvantageType::None},
      {{1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, DisAdvantageType::None},
  };
  for (const auto& [own, opponent, expected] : cases) {
    EXPECT_EQ(pvp::DisAdvantageOf(own, opponent), expected)
        << testing::PrintToString(own) << " against " << testing::PrintToString(opponent);
  }
  EXPECT_EQ(pvp::DisAdvantageText(DisAdvantageType::None), "");
  EXPECT_EQ(pvp::DisAdvantageText(DisAdvantageType::LittleDisadvantage), "有點不利");
  EXPECT_EQ(pvp::DisAdvantageText(DisAdvantageType::Disadvantage), "不利");
  EXPECT_EQ(pvp::DisAdvantageText(DisAdvantageType::GreatDisadvantage), "非常不利");
}

// Every pair of parties of one to five members, against K compared with each bound by cross-multiplication: rounding
// away from zero never moves a negative K across a bound of whole hundredths, so the levels are K ≥ -0.06, ≥ -0.2, ≥
// -0.6 on the exact K.
TEST(PvpRules, EveryPairOfPartiesGetsTheLevelOfItsExactBalance) {
  constexpr int kMaxMembers = 5;
  std::vector<AttributeCounts> parties;
  AttributeCounts counts{};
  // Every count of the six attributes, odometer-wise, with one to five members.
  while (true) {
    int x = 0;
    while (x < 6 && ++counts.at(x) > kMaxMembers) counts.at(x++) = 0;
    if (x == 6) break;
    int members = 0;
    for (const int count : counts) members += count;
    if (members <= kMaxMembers) parties.push_back(counts);
  }
  ASSERT_EQ(parties.size(), 461U);
  const auto expectedLevel = [](const AttributeCounts& own, const AttributeCounts& opponent) {
    // K x a x b, with RED, GREEN, BLUE beating round one circle and PINK, LIME, AQUA round the other.
    const int ab = (own[0] + own[1] + own[2] + own[3] + own[4] + own[5]) *
                   (opponent[0] + opponent[1] + opponent[2] + opponent[3] + opponent[4] + opponent[5]);
    const int k = own[0] * (opponent[1] - opponent[2]) + own[1] * (opponent[2] - opponent[0]) +
                  own[2] * (opponent[0] - opponent[1]) + own[3] * (opponent[4] - opponent[5]) +
                  own[4] * (opponent[5] - opponent[3]) + own[5] * (opponent[3] - opponent[4]);
    if (100 * k >= -6 * ab) return DisAdvantageType::None;
    if (100 * k >= -20 * ab) return DisAdvantageType::LittleDisadvantage;
    if (100 * k >= -60 * ab) return DisAdvantageType::Disadvantage;
    return DisAdvantageType::GreatDisadvantage;
  };
  int wrong = 0;
  for (const AttributeCounts& own : parties) {
    for (const AttributeCounts& opponent : parties) {
      if (pvp::DisAdvantageOf(own, opponent) != expectedLevel(own, opponent)) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0) << "of " << parties.size() * parties.size() << " pairs";
}

TEST(PvpRules, BetweenNormalSeasonsTheTopScreenKeepsTheOneThatEnded) {
  EXPECT_EQ(pvp::SeasonForTopScreen(6, true, true), 6);
  EXPECT_EQ(pvp::SeasonForTopScreen(6, false, true), 5);
  EXPECT_EQ(pvp::SeasonForTopScreen(5, false, false), 5);
}

TEST(PvpRules, TextsOfTiersTimersAndFactors) {
  EXPECT_EQ(pvp::DefenseTierText(1, 2), "1勝");
  EXPECT_EQ(pvp::DefenseTierText(2, 5), "2～4勝");
  EXPECT_EQ(pvp::DefenseTierText(5, std::nullopt), "5勝以上");
  EXPECT_EQ(pvp::DefenseTierText(3, 10), "3～9勝");
  EXPECT_EQ(pvp::RecoveryTimerText(3600 + 2 * 60 + 5), "2:05");
  EXPECT_EQ(pvp::RecoveryTimerText(59 * 60 + 59), "59:59");
  EXPECT_EQ(pvp::RecoveryTimerText(7), "0:07");
  EXPECT_EQ(pvp::PointFactorText(100), "1");
  EXPECT_EQ(pvp::PointFactorText(150), "1.5");
  EXPECT_EQ(pvp::PointFactorText(125), "1.25");
  EXPECT_EQ(pvp::PointFactorText(std::nullopt), "1");
  EXPECT_EQ(pvp::PvpPointText(0), "0pt");
  EXPECT_EQ(pvp::PvpPointText(90), "90pt");
  EXPECT_EQ(pvp::PvpPointText(1200), "1,200pt");
  EXPECT_EQ(pvp::PvpPointText(1234567), "1,234,567pt");
}

// An opponent's pocket in the confirmation window: a photo shows its kind and the pocket's step, none the blank marker.
TEST(PvpRules, AnOpponentsPocketShowsItsPhotosKindAndStepOrTheBlank) {
  using PhotoDef::Type;
  struct Case {
    std::optional<Type> photo;
    int step;
    Type kind;
    bool blank;
    std::string level;
  };
  for (const Case& c :
       {Case{std::nullopt, 0, Type::INVALID, true, ""}, Case{std::nullopt, 4, Type::INVALID, true, ""},
        Case{Type::PARAMETER, 3, Type::PARAMETER, false, "3"}, Case{Type::ABILITY, 0, Type::ABILITY, false, "0"}}) {
    const pvp::EnemyPocket look = pvp::EnemyPocketOf(c.photo, c.step);
    EXPECT_EQ(look.kind, c.kind) << c.step;
    EXPECT_EQ(look.blank, c.blank) << c.step;
    EXPECT_EQ(look.level, c.level) << c.step;
  }
}

TEST(PvpRules, TheGreetingFollowsTheWayBack) {
  EXPECT_EQ(pvp::GreetingVoice(true, 2, false, "voice_a"), "prd_cv_dojo_training_after_lose");
  EXPECT_EQ(pvp::GreetingVoice(true, 1, false, "voice_a"), "prd_cv_dojo_training_after_win");
  EXPECT_EQ(pvp::GreetingVoice(true, 0, false, "voice_a"), "prd_cv_dojo_training_menu");
  EXPECT_EQ(pvp::GreetingVoice(false, 0, true, "voice_a"), "prd_cv_dojo_training_after_organize");
  EXPECT_EQ(pvp::GreetingVoice(false, 0, false, "voice_a"), "voice_a");
  EXPECT_EQ(pvp::GreetingVoice(false, 0, false, ""), "prd_cv_dojo_training_menu");
}

}  // namespace

namespace {

Shared<CampaignPvpCoinData> Campaign(int id, int startDay, int endDay, int ratio) {
  auto campaign = MakeShared<CampaignPvpCoinData>();
  campaign->campaignId = id;
  campaign->startTime = DateTime::Of(2026, 6, startDay);
  campaign->endTime = DateTime::Of(2026, 6, endDay);
  campaign->pvpCoinRatio = ratio;
  return campaign;
}

// The countdown belongs to the campaign whose ratio shows, not to the first of the list.
TEST(PvpRules, TheShownCoinCampaignIsTheNewestRunningOneWithItsOwnEnd) {
  const std::vector campaigns{Campaign(3, 1, 20, 5000), Campaign(7, 5, 12, 20000), Campaign(9, 15, 30, 30000)};
  const auto chosen = pvp::ChosenCoinCampaign(campaigns, DateTime::Of(2026, 6, 10));
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->campaignId, 7);
  EXPECT_EQ(chosen->endTime, DateTime::Of(2026, 6, 12));
  EXPECT_EQ(pvp::ChosenCoinCampaign(campaigns, DateTime::Of(2026, 6, 13))->campaignId, 3);
  EXPECT_FALSE(pvp::ChosenCoinCampaign(campaigns, DateTime::Of(2026, 7, 1)));
}

}  // namespace

namespace {

// Leaving sends the live options with the lobby's two choices; an x3 switch made meanwhile is kept.
TEST(PvpRules, LeavingSendsOnlyTheLobbysChoicesOnTheLiveOptions) {
  UserOptionData atEntry;
  atEntry.LastPlaySpPvpSeasonId = 4;
  atEntry.CurrentSpPvpDifficultyTab = 0;
  UserOptionData live = atEntry;
  live.Pvp3x = true;
  live.SpPvp3x = true;
  EXPECT_FALSE(pvp::OptionsAtLeaving(live, atEntry));

  UserOptionData lobby = atEntry;
  lobby.CurrentSpPvpDifficultyTab = 2;
  const auto sent = pvp::OptionsAtLeaving(live, lobby);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->CurrentSpPvpDifficultyTab, 2);
  EXPECT_EQ(sent->LastPlaySpPvpSeasonId, 4);
  EXPECT_TRUE(sent->Pvp3x);
  EXPECT_TRUE(sent->SpPvp3x);

  lobby.LastPlaySpPvpSeasonId = 5;
  EXPECT_EQ(pvp::OptionsAtLeaving(live, lobby)->LastPlaySpPvpSeasonId, 5);
}

}  // namespace

namespace {

TEST(PvpRules, AFirstVisitToASpecialSeasonOpensOnTheNormalTabAndALaterOneOnTheLastChosen) {
  const struct {
    int seasonId, lastSeason, tab;
    pvp::SpecialTab expected;
  } cases[] = {
      // Seen for the first time: NORMAL, whatever tab was last used, and the season becomes the last one played.
      {1001, 0, 0, {1001, 1}},
      {1002, 1001, 2, {1002, 1}},
      // The same season again: the tab chosen last.
      {1001, 1001, 2, {1001, 2}},
      {1001, 1001, 0, {1001, 0}},
  };
  for (const auto& [seasonId, lastSeason, tab, expected] : cases) {
    const pvp::SpecialTab got = pvp::SpecialTabAtEntry(seasonId, lastSeason, tab);
    EXPECT_EQ(got.lastPlaySeasonId, expected.lastPlaySeasonId) << seasonId << " " << lastSeason;
    EXPECT_EQ(got.tab, expected.tab) << seasonId << " " << lastSeason << " " << tab;
  }
}

TEST(PvpRules, TheSpecialBattlesNoticesSayTheStoryAndTheRewardOfItsKind) {
  EXPECT_EQ(pvp::ReleasedStoryText("星空下的第一戰"), "回憶特殊訓練劇本\n\n星空下的第一戰\n\n已追加");
  const struct {
    int type;
    const char* title;
    const char* text;
  } cases[] = {
      {1, "連勝獎勵", "獲得連勝獎勵\n※活動中獲得1次"}, {2, "應援獎勵", "獲得應援獎勵"}, {3, "", ""}, {0, "", ""}};
  for (const auto& [type, title, text] : cases) {
    const pvp::SpecialRewardNotice notice = pvp::SpecialRewardTexts(type);
    EXPECT_EQ(notice.title, title) << type;
    EXPECT_EQ(notice.text, text) << type;
  }
}

// The stage is named by the trait that its preset's name holds, as a quest on it has it, and it is a night stage when
// the preset says night.
TEST(PvpRules, ASeasonsStageIsNamedByItsTraitAndKnownAtNight) {
  const struct {
    const char* stagePresetId;
    const char* name;
    bool night;
  } cases[] = {
      {"SD_pvpstadium_noon_a", "運動場", false},    {"SD_pvpstadium_night_a", "運動場", true},
      {"SD_city_plaza_boss_noon_a", "街道", false}, {"SD_watersideport_boss_night_b", "水邊", true},
      {"SD_grassland_noon_a", "-", false},
  };
  for (const auto& [stagePresetId, name, night] : cases) {
    const pvp::StageTraits stage = pvp::StageTraitsOf(stagePresetId);
    EXPECT_EQ(stage.name, name) << stagePresetId;
    EXPECT_EQ(stage.night, night) << stagePresetId;
  }
}

// Month and day unpadded, the weekday's short name in half-width brackets.
TEST(PvpRules, ADefenceDayReadsItsDateAndWeekdaySundayFirst) {
  const struct {
    DateTime day;
    const char* expected;
  } cases[] = {
      // 14 June 2026 is a Sunday.
      {DateTime::Of(2026, 6, 14, 9), "6月14日(日)"},  {DateTime::Of(2026, 6, 10, 12), "6月10日(三)"},
      {DateTime::Of(2026, 6, 11, 23), "6月11日(四)"}, {DateTime::Of(2026, 6, 15), "6月15日(一)"},
      {DateTime::Of(2026, 12, 5), "12月5日(六)"},     {DateTime::Of(2026, 11, 20, 8), "11月20日(五)"},
      {DateTime::Of(2027, 1, 5), "1月5日(二)"},
  };
  for (const auto& [day, expected] : cases) EXPECT_EQ(pvp::DefenseDayText(day), expected) << day.Format("yyyy/MM/dd");
}

}  // namespace
