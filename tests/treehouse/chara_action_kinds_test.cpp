/*
 * Runs the functions that choose characters' motions, frame by frame, without a model or a room. A
 * PaperChara stands in for the model: it hands a kind the motion she plays and whether that still
 * runs, takes the kind's choice, and logs each change. Play links several of them through one
 * ActionCtrl, where the roles see each other's state, the winner and the throwing result. Draws
 * come from a queue, so the tests can compare the logged motions with lists written out by hand.
 */
#include <deque>

#include <gtest/gtest.h>

#include "treehouse/chara/action_kinds.h"
#include "treehouse/chara/game_props.h"

namespace treehouse {
namespace {

using namespace motions;

// Gives the queued whole numbers, then the least of each range; a float range gives its least.
class QueuedRandom final : public RandomSource {
 public:
  // A queued number outside [least, top) fails the test but is still returned, so a wrong queue
  // shows up here and not only in a puzzling motion list further on.
  int Range(int least, int top) override {
    if (queued.empty()) return least;
    const int drawn = queued.front();
    queued.pop_front();
    EXPECT_TRUE(least <= drawn && drawn < top);
    return drawn;
  }
  float Range(float least, float /*most*/) override { return least; }
  std::deque<int> queued;
};

// An eighth of a second: a wait of half a second is four frames.
constexpr float kDt = 0.125F;
// Every one-shot motion on paper plays this many frames.
constexpr int kMotionFrames = 3;

// A character on paper: her record and a model that plays what is asked of it for a few frames.
struct PaperChara {
  // Her number is one above her role, since numbers start at 1 and roles at 0.
  PaperChara(int act, int idx, bool noHand = false) : cc(idx + 1, nullptr) {
    cc.act = act;
    cc.idx = idx;
    cc.noHand = noHand;
  }
  // A motion counts as running while left is not 0: a loop at -1 runs on without end, and a
  // one-shot is over once its count reaches 0.
  KindFrame Frame(RandomSource& random) const { return {current, left != 0, kDt, &random}; }
  void Take(const MotionChoice& choice) {
    // Asking again for the current motion neither restarts nor logs it. A kind can therefore
    // repeat its choice each frame, and played holds changes, with no motion twice in a row.
    if (choice.mot != current) {
      current = choice.mot;
      left = choice.loop ? -1 : kMotionFrames;
      played.push_back(choice.mot);
    }
    loop = choice.loop;
  }
  void Tick() {
    // A loop's -1 must not be counted down, and a finished one-shot stays at 0 until another
    // motion is taken.
    if (left > 0) --left;
  }

  CharaCtrl cc;
  // She starts out standing by, so that first stand-by is not in the log; a later one is.
  ActKey current = MYR_STAND_BY;
  bool loop = true;
  int left = -1;
  std::vector<ActKey> played;
};

using Kind = void (*)(CharaCtrl&, MotionChoice&, ActionCtrl&, const KindFrame&);

// Runs the kind on every character once a frame, as the room does, for the given number of frames.
void Play(Kind kind, ActionCtrl& group, std::vector<PaperChara*> charas, RandomSource& random, int frames) {
  // Within a frame the characters are asked in list order and share the group, so a later one can
  // already see what an earlier one has just written there.
  for (int frame = 0; frame < frames; ++frame) {
    for (PaperChara* chara : charas) {
      // The choice starts as what she already plays, so a kind that writes nothing leaves her
      // motion running.
      MotionChoice choice{chara->current, chara->loop};
      kind(chara->cc, choice, group, chara->Frame(random));
      chara->Take(choice);
    }
    // Time moves on after the whole group has been asked; ticking in the loop above would mix the
    // asking and the ageing of one frame.
    for (PaperChara* chara : charas) chara->Tick();
  }
}

// Each row's motion, worked out from the loop kind's table by hand.
TEST(ActionKinds, TheLoopKindPicksTheRolesMotionByHandsAndTalk) {
  // Hands and talk do not weigh the same in each action: in 1002 the second role goes to the
  // motion without hands when she talks or has none, while in 1003 a talk gives her a play motion
  // and missing hands a talk motion.
  const struct {
    int act;
    int idx;
    bool noHand;
    bool tlk;
    ActKey expected;
  } cases[] = {
      {1001, 2, false, false, MYR_CHAT_3MOT},
      {1002, 0, false, false, MYR_TEA_1MOT},
      {1002, 1, false, true, MYR_TALK_2MOT_NOHAND},
      {1002, 1, true, false, MYR_TALK_2MOT_NOHAND},
      {1003, 3, true, false, MYR_TALK_4MOT_NOHAND},
      {1003, 1, false, true, MYR_PLAY_2MOT},
      {1016, 0, true, false, MYR_GARDEN_SEE_NOHAND},
      {1016, 1, false, false, MYR_GARDEN_SEE},
      {1018, 2, false, false, MYR_CURRY_3},
      {1023, 0, false, false, MYR_CAR_1},
      {1023, 1, true, false, MYR_CAR_SEE_NOHAND},
      {1020, 1, false, false, MYR_COOK},
      {2016, 0, false, false, MYR_GARDEN_WATER},
      {2019, 1, false, false, MYR_KAKIZOME_2},
      // A role past a list of two takes its last entry.
      {1011, 3, false, false, MYR_BOOK_READ_2},
  };
  QueuedRandom random;
  for (const auto& c : cases) {
    PaperChara chara(c.act, c.idx, c.noHand);
    chara.cc.tlk = c.tlk;
    // The choice starts as a one-shot, so the check on loop below proves that the kind set it.
    MotionChoice choice{MYR_STAND_BY, false};
    CtrlCharaActionLoop(chara.cc, choice, chara.Frame(random));
    EXPECT_EQ(choice.mot, c.expected) << c.act << " role " << c.idx;
    EXPECT_TRUE(choice.loop);
  }
  // Another id changes nothing; a bed keeps the sleep she is in.
  PaperChara other(1004, 0);
  // Action 1004 belongs to another kind, so even a drawing motion handed in must come back
  // unchanged.
  MotionChoice kept{MYR_DRW_ST, false};
  CtrlCharaActionLoop(other.cc, kept, other.Frame(random));
  EXPECT_EQ(kept.mot, MYR_DRW_ST);
  PaperChara bed(2009, 0);
  // The current motion is set as well as the choice, because the kind learns from the frame which
  // sleep she is in.
  bed.current = MYR_SLEEP_4;
  MotionChoice sleep{MYR_SLEEP_4, true};
  CtrlCharaActionLoop(bed.cc, sleep, bed.Frame(random));
  EXPECT_EQ(sleep.mot, MYR_SLEEP_4);
}

TEST(ActionKinds, TwoDrawersStartTogetherAndBothEndJoyfully) {
  QueuedRandom random;
  ActionCtrl group(1);
  PaperChara drawer(1004, 0);
  PaperChara watcher(1004, 1, true);
  Play(CtrlCharaActionSynchro, group, {&drawer, &watcher}, random, 60);
  const std::vector<ActKey> drawing{MYR_DRW_ST, MYR_DRW_LP_A, MYR_DRW_LP_B, MYR_DRW_EN, MYR_DRW_JOY};
  // The watcher has one loop motion where the drawer has two, yet both lists close with the same
  // joy.
  const std::vector<ActKey> watching{MYR_DRW_SEE_NOHAND_ST, MYR_DRW_SEE_NOHAND_LP, MYR_DRW_SEE_NOHAND_EN, MYR_DRW_JOY};
  ASSERT_GE(drawer.played.size(), drawing.size());
  EXPECT_EQ(std::vector(drawer.played.begin(), drawer.played.begin() + 5), drawing);
  ASSERT_GE(watcher.played.size(), watching.size());
  EXPECT_EQ(std::vector(watcher.played.begin(), watcher.played.begin() + 4), watching);
  // Between sequences both stand by again.
  EXPECT_EQ(drawer.played.at(5), MYR_STAND_BY);
}

TEST(ActionKinds, ADrawerAloneWaitsUntilHerPartnerIsReady) {
  QueuedRandom random;
  ActionCtrl group(1);
  PaperChara drawer(1004, 0);
  // The choice lives outside the loop, so what the kind wrote in one frame is what it finds in the
  // next. After 20 frames, 2.5 seconds, the drawer has reported herself ready but may not start
  // without a partner.
  MotionChoice choice{MYR_STAND_BY, true};
  for (int frame = 0; frame < 20; ++frame) {
    CtrlCharaActionSynchro(drawer.cc, choice, group, drawer.Frame(random));
    drawer.Take(choice);
  }
  EXPECT_EQ(drawer.current, MYR_STAND_BY);
  EXPECT_EQ(group.Role(0), RoleState::kReady);
}

// The round of two players at a game table, with the winner drawn by the first.
TEST(ActionKinds, TheGameEndsByTheDrawnWinnerAndTheScreenShowsIt) {
  QueuedRandom random;
  // The same number fills the first six draws, so the test need not know which of them picks the
  // winner. Once they are used up, the least of each range follows.
  random.queued = {2, 2, 2, 2, 2, 2};
  ActionCtrl group(1);
  PaperChara a(1006, 0);
  PaperChara b(1006, 1);
  bool sawSecondEnding = false;
  // Played a frame at a time, because the screen shows the ending for just a part of the round;
  // the flag remembers that it was seen.
  for (int frame = 0; frame < 60; ++frame) {
    Play(CtrlCharaAction1006, group, {&a, &b}, random, 1);
    const ScreenWish wish = WishOf(kPairScreen, true, &group, "");
    if (wish.wanted == "Ef_stage_surface_game_en_b") sawSecondEnding = true;
  }
  EXPECT_EQ(group.flag, Winner::kSecond);
  const std::vector<ActKey> first{MYR_GAME_1MOT_ST, MYR_GAME_1MOT_LP_A, MYR_GAME_1MOT_LP_B, MYR_GAME_1MOT_END,
                                  MYR_GAME_EMO_SAD};
  const std::vector<ActKey> second{MYR_GAME_2MOT_ST, MYR_GAME_2MOT_LP_A, MYR_GAME_2MOT_LP_B, MYR_GAME_2MOT_END,
                                   MYR_GAME_EMO_JOY};
  ASSERT_GE(a.played.size(), first.size());
  EXPECT_EQ(std::vector(a.played.begin(), a.played.begin() + 5), first);
  ASSERT_GE(b.played.size(), second.size());
  EXPECT_EQ(std::vector(b.played.begin(), b.played.begin() + 5), second);
  EXPECT_TRUE(sawSecondEnding);
}

TEST(ActionKinds, PlayersWithoutHandsPlayWithoutEndingsAndTheScreenIdles) {
  QueuedRandom random;
  ActionCtrl group(1);
  PaperChara a(1006, 0, true);
  PaperChara b(1006, 1, true);
  for (int frame = 0; frame < 40; ++frame) {
    Play(CtrlCharaAction1006, group, {&a, &b}, random, 1);
    EXPECT_EQ(WishOf(kPairScreen, true, &group, "").wanted, "Ef_stage_surface_game_wait");
  }
  EXPECT_EQ(group.flag, Winner::kNone);
  // The log leaves out repeats in a row, so two starts mean that another motion came between them:
  // the round really began again.
  EXPECT_GE(std::ranges::count(a.played, MYR_GAME_NOHAND_ST), 2);
  for (const ActKey mot : {MYR_GAME_EMO_JOY, MYR_GAME_EMO_SAD}) {
    EXPECT_EQ(std::ranges::count(a.played, mot), 0);
    EXPECT_EQ(std::ranges::count(b.played, mot), 0);
  }
}

TEST(ActionKinds, ASoloPlayerStandsByPlaysTheFourMotionsOnceThenTheEmotion) {
  QueuedRandom random;
  // With a 1 queued the wait comes to half a second, which is four frames of 0.125. The drawn wait
  // is put into her record before the first frame, as the kind counts it down from there.
  random.queued = {1};
  ActionCtrl group(1);
  PaperChara player(2006, 0);
  player.cc.itvl = DrawInterval(random);
  // Half a second of standing by: the first motion comes in the fourth frame.
  Play(CtrlCharaAction2006, group, {&player}, random, 3);
  // Three frames take 0.375 seconds off the wait, so she has not changed motion and the log is
  // empty. The screen follows her in the very frame in which she starts.
  EXPECT_TRUE(player.played.empty());
  EXPECT_EQ(WishOf(kSoloScreen, false, &group, "").wanted, "Ef_stage_surface_game_solo_wait");
  Play(CtrlCharaAction2006, group, {&player}, random, 1);
  EXPECT_EQ(WishOf(kSoloScreen, false, &group, "").wanted, "Ef_stage_surface_game_solo_st");
  // Five one-shots of three frames need 15 frames, so 30 are enough to reach the stand-by that
  // closes the round.
  Play(CtrlCharaAction2006, group, {&player}, random, 30);
  const std::vector<ActKey> round{MYR_GAME_1MOT_ST,  MYR_GAME_1MOT_LP_A, MYR_GAME_1MOT_LP_B,
                                  MYR_GAME_1MOT_END, MYR_GAME_EMO_JOY,   MYR_STAND_BY};
  ASSERT_GE(player.played.size(), round.size());
  EXPECT_EQ(std::vector(player.played.begin(), player.played.begin() + 6), round);
}

TEST(ActionKinds, TheSequenceKindGivesEachRoleItsOwnList) {
  const struct {
    int act;
    int idx;
    bool noHand;
    std::vector<ActKey> expected;
  } cases[] = {
      {1005, 0, false, {MYR_COS_ST, MYR_COS_EN}},
      {1005, 1, true, {MYR_COS_SEE_NOHAND_ST, MYR_COS_SEE_NOHAND_LP, MYR_COS_SEE_NOHAND_EN}},
      {1005, 1, false, {MYR_COS_SEE_ST, MYR_COS_SEE_LP, MYR_COS_SEE_EN}},
      {2005, 1, true, {MYR_COS_NOHAND_ST, MYR_COS_NOHAND_EN}},
  };
  for (const auto& c : cases) {
    QueuedRandom random;
    ActionCtrl group(1);
    PaperChara chara(c.act, c.idx, c.noHand);
    // That makes 14 frames: nine play the longest list, three motions of three frames, and five
    // are left for the wait before it.
    Play(CtrlCharaActionSequence, group, {&chara}, random, 5 + kMotionFrames * 3);
    ASSERT_GE(chara.played.size(), c.expected.size()) << c.act;
    // Just the start of the log is compared, since more motions may follow in the frames that are
    // left.
    EXPECT_EQ(std::vector(chara.played.begin(), chara.played.begin() + static_cast<long>(c.expected.size())),
              c.expected)
        << c.act << " role " << c.idx;
  }
}

TEST(ActionKinds, TheThrowersRoundEndsBothByTheResultAndTheWatcherAtOnce) {
  for (const RoundResult result : {RoundResult::kNone, RoundResult::kDoubleHit}) {
    QueuedRandom random;
    ActionCtrl group(1);
    // The result is set by hand before the round, as no items are thrown here. A double hit ends
    // it sadly, and a round without a result still ends in joy.
    group.result = result;
    PaperChara thrower(1010, 0);
    PaperChara watcher(1010, 1);
    Play(CtrlCharaActionWanage, group, {&thrower, &watcher}, random, 40);
    const ActKey ending = result == RoundResult::kDoubleHit ? MYR_GAME_EMO_SAD : MYR_GAME_EMO_JOY;
    const std::vector<ActKey> throws{MYR_WANAGE_THROW_1, MYR_WANAGE_THROW_2, MYR_WANAGE_THROW_3, ending};
    ASSERT_GE(thrower.played.size(), throws.size());
    EXPECT_EQ(std::vector(thrower.played.begin(), thrower.played.begin() + 4), throws);
    EXPECT_EQ(watcher.played.front(), MYR_PLAYSEE_1);
    // The watcher's ending is looked for anywhere in her log, because the number of watching
    // motions before it is not part of the rule.
    EXPECT_NE(std::ranges::find(watcher.played, ending), watcher.played.end());
  }
}

}  // namespace
}  // namespace treehouse
