// The plays' plain rules, on cases worked out by hand: the high arc and who receives next, where a receiver takes
// the object, the catch's hold, the train's speed and phase, the fireworks' seats and reactions, the balloons'
// holders, the balloon a walker watches and the props' colours.
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "picnic/chara/picnic_positions.h"
#include "picnic/chara/play_choice.h"
#include "picnic/chara/stay_rules.h"
#include "picnic/plays/flight_rules.h"
#include "picnic/plays/play_rules.h"

namespace picnic {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using enum CharaMotionDefine::ActKey;

// Always the least of a range.
class Least final : public RandomSource {
 public:
  // The lowest draw of a whole range. Where the rules choose among candidates, the tests below
  // expect the first one with this source, which lets them name a single result.
  int Range(int least, int /*top*/) override { return least; }
  float Range(float least, float /*most*/) override { return least; }
};

// Compares axis by axis, so a failure tells which component is off. The tolerance is absolute and
// leaves room for wanted values rounded to five decimals.
void ExpectNear(Vec3 got, Vec3 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3F) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3F) << what;
  EXPECT_NEAR(got.z, want.z, 1e-3F) << what;
}

TEST(PlayFlight, TheArcTopsAtItsApexAndComesDownAtTheTarget) {
  // From 0.3 up to 4.5 takes sqrt(4.2 / 4.9) = 0.92582 s, down to 1.2 sqrt(3.3 / 4.9) = 0.82065 s.
  const Arc arc = ApexFlight({0, 0.3F, 0}, {4, 1.2F, -2}, true);
  // The sum of the two times above: 0.92582 + 0.82065.
  EXPECT_NEAR(arc.duration, 1.74647F, 1e-4F);
  // Sideways speed is distance over the whole duration: 4 / 1.74647 = 2.29034 and -2 / 1.74647 =
  // -1.14517. Upward it is 9.8 × 0.92582 = 9.07304, just enough to stop at the apex.
  ExpectNear(arc.spd, {2.29034F, 9.07304F, -1.14517F}, "to a receiver");
  // Without a receiver it drifts to the centre below the ground with no rise.
  const Arc down = ApexFlight({2, 0.3F, 0}, {0, kBelowGround, 0}, false);
  // The second term is a fall of 4.8 from the apex, sqrt(4.8 / 4.9) = 0.98974 s. The time of the
  // rise still counts in the duration, although the upward speed is zero.
  EXPECT_NEAR(down.duration, 0.92582F + 0.98974F, 1e-4F);
  ExpectNear(down.spd, {-2 / 1.91556F, 0, 0}, "to nobody");
  // Where the object stands in the air at the end of its rise, the apex is where it is.
  const float t = arc.rise;
  // Ties rise to spd.y: 0.3 + 9.07304 × 0.92582 - 4.9 × 0.85714 = 0.3 + 8.4 - 4.2 = 4.5. A change
  // to one without the other fails here.
  EXPECT_NEAR(0.3F + arc.spd.y * t - kGravity / 2 * t * t, kApex, 1e-3F);
}

TEST(PlayFlight, TheNextReceiverIsAnotherFriendAndAcrossTheNetTheOtherSide) {
  Least least;
  SeededRandom random(3);
  // 60 and 62 share a side and 61 stands across. The list is out of order, so a rule that went by
  // place in the list instead of by number would show up.
  const std::vector<int> three{60, 62, 61};
  // The answer must hold whatever is drawn, hence many draws. From 60 only 61 is left; from 62
  // both others are allowed, so only the sender herself is ruled out.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(PickOtherSide(three, 60, random), 61);
    EXPECT_NE(PickAnother(three, 62, random), 62);
  }
  std::set<int> anyone;
  // With no sender there is no side to cross to, so all three may come up. The result is
  // dereferenced unchecked, which relies on three friends always yielding one. The source has
  // already been drawn from in the loop above, so changing that loop shifts these draws too.
  for (int i = 0; i < 40; ++i) anyone.insert(*PickOtherSide(three, std::nullopt, random));
  EXPECT_EQ(anyone, (std::set<int>{60, 61, 62}));
  // One friend alone has nobody to send it to; nor has a side with nobody across.
  EXPECT_EQ(PickAnother(std::vector<int>{50}, 50, least), std::nullopt);
  // Having no sender lifts the rule of sides, yet a friend alone still gets nothing.
  EXPECT_EQ(PickOtherSide(std::vector<int>{90}, std::nullopt, least), std::nullopt);
  // 90 and 92 are on the same side, so the other friend present does not count as a receiver.
  EXPECT_EQ(PickOtherSide(std::vector<int>{90, 92}, 90, least), std::nullopt);
  // A receiver who left counts as nobody: the first of the others is as good as any.
  EXPECT_EQ(PickAnother(std::vector<int>{10, 11}, 14, least), 10);
}

TEST(PlayFlight, EachPlayReceivesAtItsOwnHeightPointAndLead) {
  struct Case {
    const char* what;
    Catching got;
    Catching want;
  };
  // Wanted values run height, target, lead. In these rows the target's y equals the height, so the
  // two have to be changed together. The number given to the battledore picks the stroke, 3 being
  // the second touch; with free hands 1 and 3 share one point.
  const std::vector<Case> cases{
      {"kick", KickCatching(false), {0.3F, {0, 0.3F, 0.85F}, 1.1F}},
      {"kick flying", KickCatching(true), {2.0F, {0, 2.0F, 0.5F}, 1.0F}},
      {"catch", CatchCatching(false), {1.2F, {0, 1.2F, 0.5F}, 0.66F}},
      {"catch hands free", CatchCatching(true), {0.8F, {0, 0.8F, 0.35F}, 0.9F}},
      {"badminton", BadmintonCatching(false), {1.0F, {0.6F, 1.0F, 0.8F}, 1.0F}},
      {"badminton hands free", BadmintonCatching(true), {1.3F, {0.5F, 1.3F, 0.25F}, 0.5F}},
      {"battledore 0", HanetsukiCatching(false, 0), {0.9F, {0.4F, 0.9F, 0.6F}, 1.0F}},
      {"battledore 1", HanetsukiCatching(false, 1), {1.6F, {0, 1.6F, 0.5F}, 0.9F}},
      {"battledore 2", HanetsukiCatching(false, 2), {0.8F, {0.3F, 0.8F, 0.5F}, 1.1F}},
      {"battledore second touch", HanetsukiCatching(false, 3), {1.5F, {0.1F, 1.5F, 0.3F}, 1.0F}},
      {"battledore hands free 2", HanetsukiCatching(true, 2), {0.9F, {0, 0.9F, 0.25F}, 0.5F}},
      {"battledore hands free 1", HanetsukiCatching(true, 1), {1.1F, {0.3F, 1.1F, 0.15F}, 0.5F}},
      {"battledore hands free 3", HanetsukiCatching(true, 3), {1.1F, {0.3F, 1.1F, 0.15F}, 0.5F}},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(c.got.height, c.want.height) << c.what;
    ExpectNear(c.got.target, c.want.target, c.what);
    EXPECT_FLOAT_EQ(c.got.lead, c.want.lead) << c.what;
  }
  // The second touch of a double stroke goes up over her own head: 1.2 s (2 s with free hands).
  const Touch touch = SecondTouch(false);
  EXPECT_FLOAT_EQ(touch.duration, 1.2F);
  // The sideways speed is zero because the touch starts at the x and z where stroke 3 is taken.
  // Upward, 0.7 / 1.2 covers the climb from 0.8 to that stroke's 1.5, and 6 is 5 × 1.2 against the
  // fall. The factor here is 5, where the arc above has 4.9.
  ExpectNear(TouchVelocity({0.1F, 0.8F, 0.3F}, 0.8F, touch), {0, 6 + 0.7F / 1.2F, 0}, "second touch");
  const Touch free = SecondTouch(true);
  EXPECT_FLOAT_EQ(free.duration, 2.0F);
  // The same sum over 2 s towards the free-handed point (0.3, 1.1, 0.15): x is 0.2 / 2 = 0.1, y is
  // 0.2 / 2 + 5 × 2 = 10.1, and z is already there.
  ExpectNear(TouchVelocity({0.1F, 0.9F, 0.15F}, 0.9F, free), {0.1F, 10.1F, 0}, "second touch, hands free");
}

TEST(PlayFlight, TheCatchThrowerCatchesHoldsAndLetsGoByTheFrameOfHerThrow) {
  struct Case {
    float frame;
    bool cameDown;
    Hold want;
  };
  // The pairs 20 and 21, and 109 and 110, pin both edges of the hold. An object that came down is
  // held early, even at frame 0, but that does not delay the release: at 150 the frame decides.
  const std::vector<Case> cases{
      {0, false, Hold::kComing}, {0, true, Hold::kHeld},       {20, false, Hold::kComing},  {21, false, Hold::kHeld},
      {109, false, Hold::kHeld}, {110, false, Hold::kRelease}, {150, true, Hold::kRelease},
  };
  for (const Case& c : cases) EXPECT_EQ(CatchHold(c.frame, c.cameDown), c.want) << c.frame << " " << c.cameDown;
  EXPECT_EQ(CatchThrow(true), PIC_CATCHBALL_THROW_NOHAND);
  EXPECT_EQ(HanetsukiHit(false, 0), PIC_HANETSUKI_HIT_1);
  EXPECT_EQ(HanetsukiHit(false, 1), PIC_HANETSUKI_HIT_2);
  EXPECT_EQ(HanetsukiHit(false, 2), PIC_HANETSUKI_HIT_3);
  // Free hands take precedence over the stroke: stroke 2 has its own clip above, but not here.
  EXPECT_EQ(HanetsukiHit(true, 2), PIC_HANETSUKI_HIT_NOHAND);
  // Zero is already due and 0.01 is not yet. Two equal values are not due either, even below zero.
  EXPECT_TRUE(Due(0, -50));
  EXPECT_FALSE(Due(0.01F, -50));
  EXPECT_FALSE(Due(-0.2F, -0.2F));
}

TEST(TrainPlay, TheFrontCarsMotionDrivesTheSpeedAndTheCarsSpreadWithIt) {
  struct Case {
    CharaMotionDefine::ActKey key;
    float u;
    float speed;
    float want;
  };
  // Each step lasts 0.5 s. The start follows the clip: (0.525 - 0.05) / 0.95 = 0.5. The first walk
  // adds 0.15 in the step and the second 0.4, capped at 2, so 1.9 gives 2 and not 2.3. The end
  // clip runs down from 2 to 0, and a clip outside the walk gives 0 at once, whatever the speed
  // was.
  const std::vector<Case> cases{
      {PIC_TRAIN_WALK_ST, 0.05F, 0, 0},
      {PIC_TRAIN_WALK_ST, 0.525F, 0, 0.5F},
      {PIC_TRAIN_WALK_ST, 1, 0, 1},
      {PIC_TRAIN_WALK_LP_1, 0.5F, 1, 1.15F},
      {PIC_TRAIN_WALK_LP_2, 0.2F, 1.3F, 1.7F},
      {PIC_TRAIN_WALK_LP_2, 0.2F, 1.9F, 2},
      {PIC_TRAIN_WALK_EN, 0, 2, 2},
      {PIC_TRAIN_WALK_EN, 0.5F, 2, 0.9F},
      {PIC_TRAIN_WALK_EN, 1, 2, 0},
      {PIC_TRAIN_CALL, 0.5F, 2, 0},
      {H_HOM_WAIT0, 0.5F, 2, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(TrainSpeed(c.key, c.u, c.speed, 0.5F), c.want, 1e-5F) << EnumName(c.key) << " " << c.u;
  }
  EXPECT_TRUE(TrainBlows(PIC_TRAIN_CALL));
  EXPECT_TRUE(TrainBlows(PIC_TRAIN_WALK_EN));
  EXPECT_FALSE(TrainBlows(PIC_TRAIN_WAIT));
  // A unit travelled turns it 360 / (4.5 × 2π) degrees back round its circle.
  EXPECT_NEAR(TrainTurn(0, 1, 1), 360 - 12.7324F, 1e-3F);
  // Speed 2 for 0.5 s is the same one unit, so the turn is the same 12.7324 degrees.
  EXPECT_NEAR(TrainTurn(100, 2, 0.5F), 100 - 12.7324F, 1e-3F);
  // The gap grows by 0.15 for each unit of speed, from 1.6 at rest to 1.9 at the top speed.
  EXPECT_FLOAT_EQ(TrainSpacing(0), 1.6F);
  EXPECT_FLOAT_EQ(TrainSpacing(1), 1.75F);
  EXPECT_FLOAT_EQ(TrainSpacing(2), 1.9F);
}

TEST(TrainPlay, TheLeaderCallsStartsLoopsFourTimesAndStopsAndTheFollowersKeepPace) {
  using enum TrainStep;
  struct Case {
    const char* what;
    CharaMotionDefine::ActKey shown;
    bool ended;
    bool leader;
    TrainStep step;
    int loops;
    // Empty means that the shown clip simply runs on.
    std::optional<CharaMotionDefine::ActKey> play;
    // The leader's clips are played once, since her next step waits for the end of the clip.
    // Followers repeat their wait and walks until the train's step changes.
    bool loop;
    // Only the leader moves the step and the count; a follower's rows hand both back unchanged.
    TrainStep wantStep;
    // The count goes back to 0 when the looping begins, not when the train rests. It therefore
    // stays 4 through the rest and the next call.
    int wantLoops;
    TrainNotes notes;
  };
  const std::vector<Case> cases{
      {"the leader calls from anything", H_HOM_WAIT0, false, true, kIdle, 0, PIC_TRAIN_CALL, false, kCalling, 0,
       TrainNotes::kCall},
      {"a follower waits", H_HOM_WAIT0, false, false, kIdle, 0, PIC_TRAIN_WAIT, true, kIdle, 0, TrainNotes::kNone},
      {"a follower waits through the call", PIC_TRAIN_WAIT, false, false, kCalling, 0, std::nullopt, false, kCalling, 0,
       TrainNotes::kNone},
      {"a follower starts with the train", PIC_TRAIN_WAIT, false, false, kStarting, 0, PIC_TRAIN_WALK_ST, false,
       kStarting, 0, TrainNotes::kNone},
      {"the call ends and the leader starts", PIC_TRAIN_CALL, true, true, kCalling, 0, PIC_TRAIN_WALK_ST, false,
       kStarting, 0, TrainNotes::kStart},
      {"the start ends: the leader walks once", PIC_TRAIN_WALK_ST, true, true, kStarting, 0, PIC_TRAIN_WALK_LP_1, false,
       kStarting, 0, TrainNotes::kWalk},
      {"the start ends: a follower walks on", PIC_TRAIN_WALK_ST, true, false, kStarting, 0, PIC_TRAIN_WALK_LP_1, true,
       kStarting, 0, TrainNotes::kWalk},
      {"a follower walks until the leader loops", PIC_TRAIN_WALK_LP_1, false, false, kStarting, 0, std::nullopt, false,
       kStarting, 0, TrainNotes::kNone},
      {"a follower loops with the leader", PIC_TRAIN_WALK_LP_1, false, false, kLooping, 0, PIC_TRAIN_WALK_LP_2, true,
       kLooping, 0, TrainNotes::kLoop},
      {"the leader's walk ends: she loops", PIC_TRAIN_WALK_LP_1, true, true, kStarting, 2, PIC_TRAIN_WALK_LP_2, false,
       kLooping, 0, TrainNotes::kLoop},
      {"the leader's third loop", PIC_TRAIN_WALK_LP_2, true, true, kLooping, 2, PIC_TRAIN_WALK_LP_2, false, kLooping, 3,
       TrainNotes::kNone},
      {"the leader's fourth loop ends it", PIC_TRAIN_WALK_LP_2, true, true, kLooping, 3, PIC_TRAIN_WALK_EN, false,
       kFinishing, 4, TrainNotes::kNone},
      {"a follower stops with the leader", PIC_TRAIN_WALK_LP_2, false, false, kFinishing, 4, PIC_TRAIN_WALK_EN, false,
       kFinishing, 4, TrainNotes::kNone},
      {"the leader rests", PIC_TRAIN_WALK_EN, true, true, kFinishing, 4, PIC_TRAIN_WAIT, false, kIdle, 4,
       TrainNotes::kNone},
      {"a follower rests", PIC_TRAIN_WALK_EN, true, false, kIdle, 4, PIC_TRAIN_WAIT, true, kIdle, 4, TrainNotes::kNone},
      {"the leader calls again", PIC_TRAIN_WAIT, true, true, kIdle, 4, PIC_TRAIN_CALL, false, kCalling, 4,
       TrainNotes::kCall},
  };
  for (const Case& c : cases) {
    // A cue depends on its arguments alone, so a row needs nothing from the rows before it, though
    // together they follow one full round.
    const TrainCue cue = TrainNext(c.shown, c.ended, c.leader, c.step, c.loops);
    EXPECT_EQ(cue.play, c.play) << c.what;
    // Without a new clip the flag has no meaning, so it is not compared.
    if (c.play) EXPECT_EQ(cue.loop, c.loop) << c.what;
    EXPECT_EQ(cue.step, c.wantStep) << c.what;
    EXPECT_EQ(cue.loops, c.wantLoops) << c.what;
    EXPECT_EQ(cue.notes, c.notes) << c.what;
  }
  Least least;
  EXPECT_THAT(TrainNoteDelays(TrainNotes::kCall, 3, least), ElementsAre(1));
  EXPECT_THAT(TrainNoteDelays(TrainNotes::kStart, 3, least), ElementsAre(0));
  // Two over the walk, whose clip is slowed for the pace: L = 2.3 / 1.15 × 0.5 = 1.
  EXPECT_THAT(TrainNoteDelays(TrainNotes::kWalk, 2.3F, least), ElementsAre(0, FloatNear(1, 1e-5F)));
  // One note for each of the four loops, at 0, L, 2L and 3L. They are all set when the looping
  // begins, which is why the later loops in the table above ask for no notes.
  EXPECT_THAT(TrainNoteDelays(TrainNotes::kLoop, 1.5F, least), ElementsAre(0, 1.5F, 3, 4.5F));
}

TEST(FireworksPlay, TheSheetsSeatTheShownFriendsAndTheBurstsCallForReactions) {
  const Vec3 one(1);
  EXPECT_EQ(SheetSeats(0, one).count, 0);
  const Sheets single = SheetSeats(1, one);
  EXPECT_EQ(single.count, 1);
  EXPECT_THAT(single.first, ElementsAre(Vec3(0)));
  // Seats keep their distances on a scaled sheet.
  EXPECT_THAT(SheetSeats(2, {2, 1, 4}).first, ElementsAre(Vec3(0.3F, 0, 0), Vec3(-0.3F, 0, 0)));
  // Seats are local to the sheet, so the scale is divided out: 0.45 × 2 = 0.9 across, and 0.125 ×
  // 4 = 0.5 and -0.2 × 4 = -0.8 in depth. The vectors are compared exactly, which works because
  // dividing by 2 or 4 loses nothing in a float.
  EXPECT_THAT(SheetSeats(3, {2, 1, 4}).first,
              ElementsAre(Vec3(0.45F, 0, 0.125F), Vec3(0, 0, -0.2F), Vec3(-0.45F, 0, 0.125F)));
  const Sheets four = SheetSeats(4, one);
  // Four friends split two and two, not three and one.
  EXPECT_EQ(four.count, 2);
  EXPECT_EQ(four.first.size(), 2U);
  EXPECT_EQ(four.second.size(), 2U);
  // Five: three on the first sheet, two on the second.
  const Sheets five = SheetSeats(5, one);
  EXPECT_EQ(five.count, 2);
  EXPECT_EQ(five.first.size(), 3U);
  EXPECT_EQ(five.second.size(), 2U);

  EXPECT_EQ(BurstOf(7), Burst::kAll);
  for (int no : {1, 3, 5}) EXPECT_EQ(BurstOf(no), Burst::kSome) << no;
  for (int no : {2, 4, 6}) EXPECT_EQ(BurstOf(no), Burst::kNone) << no;
  struct Case {
    Burst burst;
    int watchers;
    int w;
    int want;
  };
  // For kSome, w raises the number from 2 to 3 among five watchers. A single watcher gives 0, not
  // 1. For kAll and kNone w changes nothing: all of them react, or nobody.
  const std::vector<Case> cases{
      {Burst::kSome, 1, 1, 0}, {Burst::kSome, 2, 0, 2}, {Burst::kSome, 5, 0, 2}, {Burst::kSome, 5, 1, 3},
      {Burst::kSome, 0, 1, 0}, {Burst::kAll, 4, 0, 4},  {Burst::kAll, 1, 1, 1},  {Burst::kNone, 5, 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Reacting(c.burst, c.watchers, c.w), c.want) << c.watchers << " " << c.w;
}

TEST(BalloonPlay, EachFriendHoldsOneBalloonAndKeepsItWhileSheStays) {
  Least least;
  // Two named balloons and one friend: she holds the first, the other stays out of sight.
  const std::vector<std::optional<int>> two{-1, -1};
  // Entries stand for balloons, not friends, and -1 marks one that nobody holds.
  EXPECT_THAT(HoldBalloons(two, {4}, least), ElementsAre(4, -1));
  // A holder keeps hers; the free one takes the other.
  const std::vector<std::optional<int>> kept{3, -1};
  // Friend 1 comes first in the list, yet 3 is not moved: holders are settled before the free
  // balloons are given out.
  EXPECT_THAT(HoldBalloons(kept, {1, 3}, least), ElementsAre(3, 1));
  // Her balloon goes to someone else when she left; an entry without a balloon is held by nobody.
  const std::vector<std::optional<int>> left{5, std::nullopt, -1};
  // 5 is no longer among the friends, so 2 gets the first balloon. The empty entry is passed over,
  // which sends 1 to the third, and it comes back as -1 like a free one.
  EXPECT_THAT(HoldBalloons(left, {2, 1}, least), ElementsAre(2, -1, 1));
  EXPECT_THAT(HoldBalloons(two, {}, least), ElementsAre(-1, -1));
}

TEST(BalloonPlay, AWalkerWatchesTheNearestBalloonAheadWithinItsCone) {
  const Vec3 self(0);
  const Vec3 ahead(0, 0, 1);
  const auto watched = [&](std::vector<Vec3> tags) { return WatchedBalloon(self, ahead, tags); };
  // Has to stop the test on failure, because the next line dereferences the result.
  ASSERT_TRUE(watched({{0, 3, 2}}));
  // The distance is measured over the ground: the height of 3 is left out, or it would be about
  // 3.6.
  EXPECT_FLOAT_EQ(watched({{0, 3, 2}})->distance, 2);
  EXPECT_FALSE(watched({{0, 0, 0.2F}})) << "too near";
  EXPECT_FALSE(watched({{0, 0, 10.5F}})) << "too far";
  // At 2 units the cone is 43 degrees wide each side.
  const auto at = [](float degrees, float distance) {
    // Zero degrees is straight ahead along z, and a negative distance puts the point behind her.
    return Vec3(std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))) * distance;
  };
  EXPECT_TRUE(watched({at(42, 2)}));
  EXPECT_FALSE(watched({at(44, 2)}));
  EXPECT_FALSE(watched({at(0, -2)})) << "behind her";
  // The balloon at 1 unit is the nearest but lies outside the cone at 60 degrees. Of the two left,
  // 3 units beats 6, although the farther one is dead ahead.
  EXPECT_EQ(watched({at(0, 6), at(10, 3), at(-60, 1)})->index, 1U);
}

TEST(PlayChoice, ThePropsTakeThePlacedItemsColours) {
  Least least;
  const PropNames plain = NamePropsOf({}, least);
  EXPECT_EQ(plain.catchName, "Ef_info_picnicrubberball_g");
  EXPECT_EQ(plain.racketName, "Ef_info_picnicracket_g");
  EXPECT_EQ(plain.shutleName, "Ef_info_picnicshuttlecock_g");
  EXPECT_EQ(plain.kenpaName, "Ef_info_picnicring_g");
  EXPECT_THAT(plain.balloons, ElementsAre("Ef_info_picnicbaloon_g"));
  PlayItems items;
  // The last number is the attribute that picks the colour's letter: 1 is a, 2 is b, 3 is c and 5
  // is e.
  items.Add(1, 101, 2);
  items.Add(1, 102, 3);
  items.Add(2, 202, 1);
  // The same item again with another attribute counts as a second balloon and does not replace the
  // first.
  items.Add(2, 202, 5);
  items.Add(2, 201, 9);
  const PropNames named = NamePropsOf(items, least);
  EXPECT_EQ(named.catchName, "Ef_info_picnicrubberball_b");
  EXPECT_EQ(named.racketName, "Ef_info_picnicracket_c");
  // The shuttlecock has no item of its own here and follows the racket's, 102.
  EXPECT_EQ(named.shutleName, "Ef_info_picnicshuttlecock_c");
  // An attribute past the colours has the plain one.
  EXPECT_EQ(named.kenpaName, "Ef_info_picnicring_g");
  EXPECT_THAT(named.balloons, ElementsAre("Ef_info_picnicbaloon_a", "Ef_info_picnicbaloon_e"));
}

}  // namespace
}  // namespace picnic
