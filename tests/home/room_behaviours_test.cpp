/*
 * Tests the step machines of the room's residents and walkers without models or a real room.
 * PaperRoom answers their questions with fixed values and records what they ask for, while Play
 * moves a machine on frame by frame. The tests steer it between frames through the shared
 * character record and the touch id, as the room would. A positive place is hers, a negative one
 * has been taken or handed back, and 0 means that she has none. Since frames are counted exactly,
 * a change to the number of waits in a machine will show here.
 */
#include "home/chara/room_behaviours.h"

#include <gmock/gmock.h>

#include "engine/base/routine_host.h"
#include "engine/base/waits.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

using ActKey = CharaMotionDefine::ActKey;
using Category = HomeFurnitureStatic::Category;
using Busy = CharaCtrl::Busy;
using Kind = CharaCtrl::Kind;

// Must differ from 0, which in TouchId stands for no one.
constexpr int kId = 7;
constexpr int kPlace = 3;

// A walk on paper, which arrives in its third frame.
class PaperWalk final : public BehaviourWalk {
 public:
  // True means still walking: the first and second calls give true, the third false.
  bool Move() override { return ++moved < 3; }

  int moved = 0;
};

// A room on paper: every draw is its least value, a one-shot motion plays for two frames, a walk takes three.
class PaperRoom final : public BehaviourRoom {
 public:
  // Half a second a frame turns a wait of two seconds into four frames.
  float Dt() const override { return 0.5F; }
  float Random(float lo, float /*hi*/) override { return lo; }
  // The upper bound is ignored, so a test must choose a value of drawn that the caller can use;
  // with a lower bound of 0 the draw is drawn itself.
  int RandomInt(int lo, int /*hi*/) override { return lo + drawn; }
  // Given by reference, because the behaviour sets the id back to 0 once it has taken the touch.
  int& TouchId() override { return touchId; }
  int& ContactId() override { return contactId; }
  bool IsAwake(const CharaCtrl& /*cc*/) const override { return awake; }
  Category CategoryOf(int /*place*/) const override { return category; }
  bool IsLoaded(const CharaCtrl& /*cc*/) const override { return loaded; }
  bool IsPlaying(const CharaCtrl& /*cc*/) const override { return oneShotLeft > 0 || looping; }
  bool IsLoop(const CharaCtrl& /*cc*/) const override { return looping; }
  // A loop counts as playing until another motion replaces it; a one-shot is over after two calls
  // of Tick.
  void Play(CharaCtrl& /*cc*/, ActKey key, bool loop, CharaMotions::Fade /*fade*/) override {
    played.push_back(key);
    looping = loop;
    oneShotLeft = loop ? 0 : 2;
  }
  void FollowCamera(CharaCtrl& /*cc*/, bool follow) override { following = follow; }
  void FadeIn(CharaCtrl& /*cc*/) override { fadedIn = true; }
  void ShowEmotion(CharaCtrl& /*cc*/, int index) override { emotions.push_back(index); }
  Walking Walk(Shared<CharaCtrl> /*cc*/, int place) override {
    walks.push_back(place);
    auto walk = std::make_unique<PaperWalk>();
    // The behaviour owns the walk, so this pointer may be read just while she still holds it.
    lastWalk = walk.get();
    return walk;
  }
  Routine Touch(Shared<CharaCtrl> /*cc*/, bool walking) override {
    touches.push_back(walking);
    return Lasting(1);
  }
  // The frame count is passed by value, so the coroutine keeps its own copy after the caller
  // returns.
  static Routine Lasting(int frames) { co_await Frames(frames); }

  // The frame passes.
  void Tick() {
    if (oneShotLeft > 0) --oneShotLeft;
  }

  int drawn = 0;
  int touchId = 0;
  int contactId = 0;
  bool awake = true;
  Category category = Category::DESK;
  bool loaded = true;
  bool looping = false;
  int oneShotLeft = 0;
  bool following = false;
  bool fadedIn = false;
  std::vector<ActKey> played;
  std::vector<int> emotions;
  std::vector<int> walks;
  PaperWalk* lastWalk = nullptr;
  std::vector<bool> touches;
};

Shared<CharaCtrl> Record(Kind kind, int place) {
  auto cc = MakeShared<CharaCtrl>();
  cc->id = kId;
  cc->typ = kind;
  cc->place = place;
  return cc;
}

// A machine and its behaviour, as the room's frame loop plays it.
template <class Steps>
struct Played {
  template <class... Args>
  explicit Played(Args&&... args) : steps(std::forward<Args>(args)...) {}

  Steps steps;
  // After the machine, so that the behaviour goes first.
  RoutineHost host;
  RoutineHandle running;
  bool started = false;
};

class Behaviours : public WorldTest {
 protected:
  // Plays the behaviour for as many frames, or until it ends, the room's frame passing after each; gives the frames
  // that it ran. The first frame starts it.
  template <class Steps>
  int Play(Played<Steps>& her, PaperRoom& room, int frames) {
    // Starting the routine runs it to its first wait and counts as a frame, without a tick of the
    // room. On a new machine Play(4) is thus the start and three passing frames; later calls go on
    // from there. A result below the number asked for means that the behaviour has ended.
    int ran = 0;
    if (!std::exchange(her.started, true)) {
      her.running = her.host.Start(her.steps.Behave());
      ++ran;
    }
    for (; ran < frames && her.running; ++ran) {
      room.Tick();
      RunFrames();
    }
    return ran;
  }
};

TEST_F(Behaviours, ResidentSheWaitsAndThenShowsAnEmotionUnlessSheLiesOrSits) {
  struct Case {
    const char* what;
    Kind kind;
    bool slp;
    bool sit;
    int drawn;
    std::vector<int> emotions;
  };
  // At a spot or at furniture the emotion shown equals the draw, while in the group it stays 0
  // although 2 is drawn. Lying or sitting suppresses it altogether.
  for (const Case& c :
       {Case{"at a spot, by chance", Kind::kAtSpot, false, false, 2, {2}},
        Case{"in the group, always the first", Kind::kInGroup, false, false, 2, {0}},
        Case{"at furniture", Kind::kAtFurniture, false, false, 1, {1}},
        Case{"asleep", Kind::kAtSpot, true, false, 2, {}}, Case{"seated", Kind::kAtSpot, false, true, 2, {}}}) {
    PaperRoom room;
    room.drawn = c.drawn;
    const Shared<CharaCtrl> cc = Record(c.kind, kPlace);
    cc->slp = c.slp;
    cc->sit = c.sit;
    Played<ResidentSteps> her(room, cc, false);
    // The frame of her appearance, and then two seconds of waiting at half a second a frame.
    EXPECT_EQ(Play(her, room, 4), 4) << c.what;
    EXPECT_TRUE(room.fadedIn) << c.what;
    EXPECT_EQ(cc->root, 1) << c.what;
    EXPECT_TRUE(room.emotions.empty()) << c.what;
    EXPECT_EQ(cc->busy, Busy::kIdle) << c.what;
    // The fifth frame is the one in which the two seconds are up.
    Play(her, room, 1);
    EXPECT_EQ(room.emotions, c.emotions) << c.what;
    EXPECT_EQ(her.steps.state(), ResidentSteps::State::kIdle) << c.what;
  }
}

TEST_F(Behaviours, ResidentATouchTurnsHerToThePlayerAsSheIsAble) {
  struct Case {
    const char* what;
    bool slp;
    bool sit;
    bool touched;
    bool following;
  };
  // In all three cases the touch is taken, so the contact id is set and the touch id cleared; just
  // the answer differs. Seated, she follows the camera and no touch routine starts.
  for (const Case& c :
       {Case{"standing: the touch's turn", false, false, true, false},
        Case{"seated: only her head", false, true, false, true}, Case{"asleep: nothing", true, false, false, false}}) {
    PaperRoom room;
    const Shared<CharaCtrl> cc = Record(Kind::kAtSpot, kPlace);
    cc->slp = c.slp;
    cc->sit = c.sit;
    Played<ResidentSteps> her(room, cc, false);
    Play(her, room, 2);
    room.touchId = kId;
    Play(her, room, 1);
    EXPECT_EQ(room.contactId, kId) << c.what;
    EXPECT_EQ(room.touchId, 0) << c.what;
    EXPECT_EQ(room.touches.size(), c.touched ? 1U : 0U) << c.what;
    EXPECT_EQ(room.following, c.following) << c.what;
  }
}

TEST_F(Behaviours, ResidentAtFurnitureSheWaitsForTheRoomAndWalksOnOrOut) {
  PaperRoom room;
  const Shared<CharaCtrl> cc = Record(Kind::kAtFurniture, kPlace);
  Played<ResidentSteps> her(room, cc, false);
  Play(her, room, 2);
  // Her piece has gone: she waits for the room's decision, as a spot's resident would not.
  cc->place = -kPlace;
  Play(her, room, 3);
  EXPECT_EQ(cc->place, -kPlace);
  // Another place: she walks there and stays.
  cc->place = 5;
  Play(her, room, 1);
  // Walking on to another place sets direct, and colli is -1 for as long as she walks. Walking out
  // is asked for with the negative of her last place, -5, and leaves direct false.
  EXPECT_EQ(room.walks, std::vector{5});
  EXPECT_TRUE(cc->direct);
  EXPECT_EQ(cc->colli, -1);
  Play(her, room, 3);
  EXPECT_EQ(cc->colli, 1) << "the walk has ended";
  // None: she walks out, and the behaviour ends with the walk.
  cc->place = 0;
  EXPECT_EQ(Play(her, room, 10), 2);
  EXPECT_EQ(room.walks, (std::vector{5, -5}));
  EXPECT_FALSE(cc->direct);
}

TEST_F(Behaviours, ResidentATouchOnHerWayHoldsHerWalkAndKeepsHerInTheCrowdingCheck) {
  PaperRoom room;
  const Shared<CharaCtrl> cc = Record(Kind::kAtFurniture, kPlace);
  Played<ResidentSteps> her(room, cc, false);
  Play(her, room, 2);
  cc->place = 5;
  // The walk is given, and takes its first frame.
  Play(her, room, 2);
  ASSERT_NE(room.lastWalk, nullptr);
  EXPECT_EQ(room.lastWalk->moved, 1);
  room.touchId = kId;
  Play(her, room, 1);
  // The answer's two frames: the room's crowding check has set her factor before each, and she asks for it again.
  for (int frame = 0; frame < 2; ++frame) {
    // Stands in for the crowding check, which overwrites the factor in each frame. If she set -1
    // just once, at the start of the walk, 0.5 would remain here.
    cc->colli = 0.5F;
    Play(her, room, 1);
    EXPECT_EQ(cc->colli, -1) << "frame " << frame << " of the answer";
    EXPECT_EQ(room.lastWalk->moved, 1) << "frame " << frame << " of the answer";
  }
  // A resident's touch is passed with walking false even on her way; a walker's is passed with
  // true.
  EXPECT_EQ(room.touches, std::vector{false});
  Play(her, room, 1);
  EXPECT_EQ(room.lastWalk->moved, 2) << "she walks on after the answer";
}

TEST_F(Behaviours, ResidentASpotsResidentTakesHerPlaceBackAndALongSkirtLeavesTheSeat) {
  PaperRoom room;
  const Shared<CharaCtrl> cc = Record(Kind::kAtSpot, kPlace);
  Played<ResidentSteps> her(room, cc, true);
  Play(her, room, 2);
  // Unlike at furniture, she does not wait for the room: one frame later the place is positive
  // again.
  cc->place = -kPlace;
  Play(her, room, 1);
  EXPECT_EQ(cc->place, kPlace);
  cc->longSkirt = true;
  // Of the five frames allowed it runs one, so the long skirt ends the behaviour at once.
  EXPECT_EQ(Play(her, room, 5), 1);
}

TEST_F(Behaviours, WalkerSheUsesHerPieceByItsKindAndWalksOut) {
  struct Case {
    const char* what;
    Category category;
    bool awake;
    std::vector<ActKey> use;
  };
  using enum CharaMotionDefine::ActKey;
  // The category picks the motions: a start, a loop and an end for looking, a single motion for
  // handling, none for a carpet. Being out of her hours goes before the category, so the desk in
  // the last case gets a yawn.
  for (const Case& c : {Case{"a desk is looked at", Category::DESK, true, {H_ACT_SEE_ST, H_ACT_SEE_LP, H_ACT_SEE_EN}},
                        Case{"a bed too", Category::BED, true, {H_ACT_SEE_ST, H_ACT_SEE_LP, H_ACT_SEE_EN}},
                        Case{"storage is handled", Category::STORAGE, true, {H_ITEM_STR}},
                        Case{"electronics too", Category::ELECTRONICS, true, {H_ITEM_STR}},
                        Case{"a carpet is stood on", Category::CARPET, true, {}},
                        Case{"out of her hours she yawns", Category::DESK, false, {H_HOM_YAW}}}) {
    PaperRoom room;
    room.category = c.category;
    room.awake = c.awake;
    const Shared<CharaCtrl> cc = Record(Kind::kWalker, kPlace);
    Played<WalkerSteps> her(room, cc);
    Play(her, room, 2);
    EXPECT_EQ(cc->busy, Busy::kIdle) << c.what << ": walking in";
    Play(her, room, 2);
    EXPECT_EQ(cc->busy, Busy::kUntouchable) << c.what << ": at her piece";
    // Six seconds of use, and the motions' ends.
    Play(her, room, 20);
    EXPECT_EQ(room.played, c.use) << c.what;
    // She hands the place back by negating it and then waits. The room's answer of 0 below sends
    // her out, in the three frames that a paper walk takes.
    EXPECT_EQ(cc->place, -kPlace) << c.what << ": the place is handed back";
    EXPECT_EQ(her.steps.state(), WalkerSteps::State::kAwaitPlace) << c.what;
    cc->place = 0;
    EXPECT_EQ(Play(her, room, 10), 3) << c.what;
    EXPECT_EQ(room.walks, (std::vector{kPlace, -kPlace})) << c.what;
  }
}

TEST_F(Behaviours, WalkerHerPieceTakenAwayEndsTheWalkAndTheUseAtOnce) {
  using enum CharaMotionDefine::ActKey;
  struct Case {
    const char* what;
    int frame;
    std::vector<ActKey> played;
  };
  // After one frame she is still walking in and nothing has been played. After six she is in the
  // looking loop, which would last 12 frames if left alone; the end motion must come within the
  // next three.
  for (const Case& c : {Case{"on her way: no use", 1, {}},
                        Case{"in her use: its end comes at once", 6, {H_ACT_SEE_ST, H_ACT_SEE_LP, H_ACT_SEE_EN}}}) {
    PaperRoom room;
    const Shared<CharaCtrl> cc = Record(Kind::kWalker, kPlace);
    Played<WalkerSteps> her(room, cc);
    Play(her, room, c.frame);
    cc->place = -kPlace;
    Play(her, room, 3);
    EXPECT_EQ(room.played, c.played) << c.what;
    EXPECT_EQ(her.steps.state(), WalkerSteps::State::kAwaitPlace) << c.what;
    EXPECT_EQ(cc->place, -kPlace) << c.what;
  }
}

TEST_F(Behaviours, WalkerATouchOnTheWayPausesTheWalk) {
  PaperRoom room;
  const Shared<CharaCtrl> cc = Record(Kind::kWalker, kPlace);
  Played<WalkerSteps> her(room, cc);
  Play(her, room, 1);
  room.touchId = kId;
  Play(her, room, 1);
  EXPECT_EQ(room.touches, std::vector{true});
  EXPECT_EQ(room.contactId, kId);
  EXPECT_EQ(room.touchId, 0) << "the handled touch names no one";
  EXPECT_EQ(cc->busy, Busy::kBusy);
  // The state stays the walk in, so the touch is an interruption of the walk and not a step of its
  // own.
  EXPECT_EQ(her.steps.state(), WalkerSteps::State::kWalkIn);
}

}  // namespace
