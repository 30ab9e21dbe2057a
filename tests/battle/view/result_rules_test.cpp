// Who stands where in the PvP result production, which markers the mascots fill and what each marker plays, on cases
// worked out by hand.
#include "battle/view/production/result_rules.h"

#include <gmock/gmock.h>

#include "battle/view/production/cut_in_productions.h"
#include "battle/view/production/training_score.h"

namespace battle {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ActKey = CharaMotionDefine::ActKey;
using Places = std::vector<std::optional<int>>;

// Ids below 100 are characters of their own; 101 is another form of 1.
bool Same(int a, int b) { return a % 100 == b % 100; }

// The marker follows from the place in the list: party member i, counted from 0, stands on 2i + 1
// and opponent i on 2i + 2. Five a side use up all ten markers, while three a side leave 7 to 10
// free for mascots.
TEST(ResultRules, ThePartyTakesTheOddMarkersAndTheOpponentsTheEvenOnes) {
  const ResultPlaces full = ResultPlacesOf({1, 2, 3, 4, 5}, std::nullopt, {6, 7, 8, 9, 10}, Same);
  EXPECT_EQ(full.party, (Places{1, 3, 5, 7, 9}));
  EXPECT_EQ(full.versus, (Places{2, 4, 6, 8, 10}));
  const ResultPlaces three = ResultPlacesOf({1, 2, 3}, std::nullopt, {6, 7, 8}, Same);
  EXPECT_EQ(three.party, (Places{1, 3, 5}));
  EXPECT_EQ(three.versus, (Places{2, 4, 6}));
}

// A hidden opponent keeps its entry as nullopt, so the result still lines up with the list passed
// in, but it uses up no marker. Here 7 takes 2, 101 is hidden, 8 takes 4 rather than 6, and 3 is
// hidden as well.
TEST(ResultRules, AnOpponentWhoIsAPlacedCharacterIsHiddenAndTheNextTakesItsMarker) {
  // 101 is another form of 1, who stands already.
  const ResultPlaces places = ResultPlacesOf({1, 2, 3}, std::nullopt, {7, 101, 8, 3}, Same);
  EXPECT_EQ(places.party, (Places{1, 3, 5}));
  EXPECT_EQ(places.versus, (Places{2, std::nullopt, 4, std::nullopt}));
}

// The second argument is an index into the party, not an id: 1 picks out character 2, who gets
// marker 7 after the others have closed up on 1, 3 and 5. In the second party index 1 is 101, the
// same character as 1, so she is hidden.
TEST(ResultRules, APartyBattlesHelperStandsLastUnlessThePartyHasHerAlready) {
  const ResultPlaces last = ResultPlacesOf({1, 2, 3, 4}, 1, {6}, Same);
  EXPECT_EQ(last.party, (Places{1, 7, 3, 5}));
  const ResultPlaces twice = ResultPlacesOf({1, 101, 3}, 1, {6}, Same);
  EXPECT_EQ(twice.party, (Places{1, std::nullopt, 3}));
  EXPECT_EQ(twice.versus, (Places{2}));
}

TEST(ResultRules, MascotsFillTheFirstFreeMarkersFourAtMost) {
  EXPECT_THAT(FillerMarkersOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), IsEmpty());
  EXPECT_THAT(FillerMarkersOf({1, 2, 3, 4, 5, 6}), ElementsAre(7, 8, 9, 10));
  // The order of the taken markers does not matter: 4 and 6 to 10 are free, and the lowest four of
  // them are used.
  EXPECT_THAT(FillerMarkersOf({1, 3, 5, 2}), ElementsAre(4, 6, 7, 8));
  EXPECT_THAT(FillerMarkersOf({}), ElementsAre(1, 2, 3, 4));
}

TEST(ResultRules, EachMarkerHasItsMotionAndItsMascotsMotion) {
  const ActKey stand = ActKey::PVP_RESULT_STAND;
  const ActKey motions[] = {stand,
                            stand,
                            stand,
                            stand,
                            stand,
                            ActKey::PVP_RESULT_LIE,
                            ActKey::PVP_RESULT_LIE,
                            ActKey::PVP_RESULT_SIT,
                            ActKey::PVP_RESULT_RUN,
                            ActKey::PVP_RESULT_RUN};
  // From marker 2 on, four motions repeat in order, but marker 1 has POSITIVE where that cycle
  // would give SURPRISE.
  const ActKey fillers[] = {ActKey::POSITIVE, ActKey::POSITIVE, ActKey::DENIAL, ActKey::JOY,      ActKey::SURPRISE,
                            ActKey::POSITIVE, ActKey::DENIAL,   ActKey::JOY,    ActKey::SURPRISE, ActKey::POSITIVE};
  // Markers count from 1 and the tables from 0, and both tables need an entry for each marker up
  // to kResultMarkers.
  for (int k = 1; k <= kResultMarkers; ++k) {
    EXPECT_EQ(ResultMotionOf(k), motions[k - 1]) << k;
    EXPECT_EQ(FillerMotionOf(k), fillers[k - 1]) << k;
  }
}

TEST(ResultRules, AMarkersNumberIsTheSecondPartOfItsName) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"CHARA_1_A", 1},
      {"CHARA_10_A", 10},
      {"CHARA_7", 7},
      {"CHARA_", std::nullopt},
      {"CHARA_x_A", std::nullopt},
      {"CAM_camera1___", std::nullopt},
      {"chara_1_A", std::nullopt},
  };
  for (const auto& [name, number] : cases) EXPECT_EQ(MarkerNumberOf(name), number) << name;
}

// The runners are markers 9 and 10, the two whose motion is PVP_RESULT_RUN.
TEST(ResultRules, OnlyTheRunnersWalkOnAndOnlyOnceTheBattleHasEnded) {
  EXPECT_TRUE(MarkerRunsForward(9, STEP::GameClear));
  EXPECT_TRUE(MarkerRunsForward(10, STEP::GameLose));
  EXPECT_TRUE(MarkerRunsForward(10, STEP::Retire));
  EXPECT_FALSE(MarkerRunsForward(8, STEP::GameClear));
  EXPECT_FALSE(MarkerRunsForward(10, STEP::WaveStart));
}

TEST(ResultRules, TheScoresSizeGrowsWithTheScore) {
  // Each pair of neighbours straddles a threshold, which belongs to the larger size: 49,999 gives
  // 1 and 50,000 gives 2. The last score needs more than 32 bits.
  const std::pair<std::int64_t, int> cases[] = {{0, 1},         {49'999, 1},    {50'000, 2},     {99'999, 2},
                                                {100'000, 3},   {499'999, 3},   {500'000, 4},    {999'999, 4},
                                                {1'000'000, 5}, {9'999'999, 5}, {10'000'000, 6}, {300'000'000'000, 6}};
  for (const auto& [score, size] : cases) EXPECT_EQ(TrainingScoreClassOf(score), size) << score;
}

}  // namespace
}  // namespace battle
