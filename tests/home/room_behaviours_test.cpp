#include "home/chara/room_behaviours.h"

#include <gmock/gmock.h>

#include "engine/base/waits.h"

namespace {

using ActKey = CharaMotionDefine::ActKey;
using Category = HomeFurnitureStatic::Category;
using Busy = CharaCtrl::Busy;
using Kind = CharaCtrl::Kind;

constexpr int kId = 7;
constexpr int kPlace = 3;

// A room on paper: every draw is its least value, a one-shot motion plays for two frames, a walk takes three.
class PaperRoom final : public BehaviourRoom {
 public:
  float Dt() const override { return 0.5F; }
  float Random(float lo, float /*hi*/) override { return lo; }
  int RandomInt(int lo, int /*hi*/) override { return lo + drawn; }
  int& TouchId() override { return touchId; }
  int& ContactId() override { return contactId; }
  bool IsAwake(const CharaCtrl& /*cc*/) const override { return awake; }
  Category CategoryOf(int /*place*/) const override { return category; }
  bool IsLoaded(const CharaCtrl& /*cc*/) const override { return loaded; }
  bool IsPlaying(const CharaCtrl& /*cc*/) const override { return oneShotLeft > 0 || looping; }
  bool IsLoop(const CharaCtrl& /*cc*/) const override { return looping; }
  void Play(CharaCtrl& /*cc*/, ActKey key, bool loop, CharaMotions::Fade /*fade*/) override {
    played.push_back(key);
    looping = loop;
    oneShotLeft = loop ? 0 : 2;
  }
  void FollowCamera(CharaCtrl& /*cc*/, bool follow) override { following = follow; }
  void FadeIn(CharaCtrl& /*cc*/) override { fadedIn = true; }
  void ShowEmotion(CharaCtrl& /*cc*/, int index) override { emotions.push_back(index); }
  Routine Walk(Shared<CharaCtrl> /*cc*/, int place) override {
    walks.push_back(place);
    return Lasting(2);
  }
  Routine Touch(Shared<CharaCtrl> /*cc*/, bool walking) override {
    touches.push_back(walking);
    return Lasting(1);
  }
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
  std::vector<bool> touches;
};

Shared<CharaCtrl> Record(Kind kind, int place) {
  auto cc = MakeShared<CharaCtrl>();
  cc->id = kId;
  cc->typ = kind;
  cc->place = place;
  return cc;
}

// Steps the machine for as many frames, or until it ends; gives the frames that it ran.
template <class Steps>
int Play(Steps& steps, PaperRoom& room, int frames) {
  int ran = 0;
  for (; ran < frames; ++ran, room.Tick()) {
    if (!steps.Advance()) return ran + 1;
  }
  return ran;
}

TEST(ResidentSteps, SheWaitsAndThenShowsAnEmotionUnlessSheLiesOrSits) {
  struct Case {
    const char* what;
    Kind kind;
    bool slp;
    bool sit;
    int drawn;
    std::vector<int> emotions;
  };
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
    ResidentSteps steps(room, cc, false);
    // The frame of her appearance, and then two seconds of waiting at half a second a frame.
    EXPECT_EQ(Play(steps, room, 4), 4) << c.what;
    EXPECT_TRUE(room.fadedIn) << c.what;
    EXPECT_EQ(cc->root, 1) << c.what;
    EXPECT_TRUE(room.emotions.empty()) << c.what;
    EXPECT_EQ(cc->busy, Busy::kIdle) << c.what;
    Play(steps, room, 1);
    EXPECT_EQ(room.emotions, c.emotions) << c.what;
    EXPECT_EQ(steps.state(), ResidentSteps::State::kIdle) << c.what;
  }
}

TEST(ResidentSteps, ATouchTurnsHerToThePlayerAsSheIsAble) {
  struct Case {
    const char* what;
    bool slp;
    bool sit;
    bool touched;
    bool following;
  };
  for (const Case& c :
       {Case{"standing: the touch's turn", false, false, true, false},
        Case{"seated: only her head", false, true, false, true}, Case{"asleep: nothing", true, false, false, false}}) {
    PaperRoom room;
    const Shared<CharaCtrl> cc = Record(Kind::kAtSpot, kPlace);
    cc->slp = c.slp;
    cc->sit = c.sit;
    ResidentSteps steps(room, cc, false);
    Play(steps, room, 2);
    room.touchId = kId;
    Play(steps, room, 1);
    EXPECT_EQ(room.contactId, kId) << c.what;
    EXPECT_EQ(room.touchId, 0) << c.what;
    EXPECT_EQ(room.touches.size(), c.touched ? 1U : 0U) << c.what;
    EXPECT_EQ(room.following, c.following) << c.what;
  }
}

TEST(ResidentSteps, AtFurnitureSheWaitsForTheRoomAndWalksOnOrOut) {
  PaperRoom room;
  const Shared<CharaCtrl> cc = Record(Kind::kAtFurniture, kPlace);
  ResidentSteps steps(room, cc, false);
  Play(steps, room, 2);
  // Her piece has gone: she waits for the room's decision, as a spot's resident would not.
  cc->place = -kPlace;
  Play(steps, room, 3);
  EXPECT_EQ(cc->place, -kPlace);
  // Another place: she walks there and stays.
  cc->place = 5;
  Play(steps, room, 1);
  EXPECT_EQ(room.walks, std::vector{5});
  EXPECT_TRUE(cc->direct);
  EXPECT_EQ(cc->colli, -1);
  Play(steps, room, 3);
  EXPECT_EQ(cc->colli, 1) << "the walk has ended";
  // None: she walks out, and the behaviour ends with the walk.
  cc->place = 0;
  EXPECT_EQ(Play(steps, room, 10), 2);
  EXPECT_EQ(room.walks, (std::vector{5, -5}));
  EXPECT_FALSE(cc->direct);
}

TEST(ResidentSteps, ASpotsResidentTakesHerPlaceBackAndALongSkirtLeavesTheSeat) {
  PaperRoom room;
  const Shared<CharaCtrl> cc = Record(Kind::kAtSpot, kPlace);
  ResidentSteps steps(room, cc, true);
  Play(steps, room, 2);
  cc->place = -kPlace;
  Play(steps, room, 1);
  EXPECT_EQ(cc->place, kPlace);
  cc->longSkirt = true;
  EXPECT_EQ(Play(steps, room, 5), 1);
}

TEST(WalkerSteps, SheUsesHerPieceByItsKindAndWalksOut) {
  struct Case {
    const char* what;
    Category category;
    bool awake;
    std::vector<ActKey> use;
  };
  using enum CharaMotionDefine::ActKey;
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
    WalkerSteps steps(room, cc);
    Play(steps, room, 2);
    EXPECT_EQ(cc->busy, Busy::kIdle) << c.what << ": walking in";
    Play(steps, room, 2);
    EXPECT_EQ(cc->busy, Busy::kUntouchable) << c.what << ": at her piece";
    // Six seconds of use, and the motions' ends.
    Play(steps, room, 20);
    EXPECT_EQ(room.played, c.use) << c.what;
    EXPECT_EQ(cc->place, -kPlace) << c.what << ": the place is handed back";
    EXPECT_EQ(steps.state(), WalkerSteps::State::kAwaitPlace) << c.what;
    cc->place = 0;
    EXPECT_EQ(Play(steps, room, 10), 3) << c.what;
    EXPECT_EQ(room.walks, (std::vector{kPlace, -kPlace})) << c.what;
  }
}

TEST(WalkerSteps, HerPieceTakenAwayEndsTheWalkAndTheUseAtOnce) {
  using enum CharaMotionDefine::ActKey;
  struct Case {
    const char* what;
    int frame;
    std::vector<ActKey> played;
  };
  for (const Case& c : {Case{"on her way: no use", 1, {}},
                        Case{"in her use: its end comes at once", 6, {H_ACT_SEE_ST, H_ACT_SEE_LP, H_ACT_SEE_EN}}}) {
    PaperRoom room;
    const Shared<CharaCtrl> cc = Record(Kind::kWalker, kPlace);
    WalkerSteps steps(room, cc);
    Play(steps, room, c.frame);
    cc->place = -kPlace;
    Play(steps, room, 3);
    EXPECT_EQ(room.played, c.played) << c.what;
    EXPECT_EQ(steps.state(), WalkerSteps::State::kAwaitPlace) << c.what;
    EXPECT_EQ(cc->place, -kPlace) << c.what;
  }
}

TEST(WalkerSteps, ATouchOnTheWayPausesTheWalk) {
  PaperRoom room;
  const Shared<CharaCtrl> cc = Record(Kind::kWalker, kPlace);
  WalkerSteps steps(room, cc);
  Play(steps, room, 1);
  room.touchId = kId;
  Play(steps, room, 1);
  EXPECT_EQ(room.touches, std::vector{true});
  EXPECT_EQ(room.contactId, kId);
  EXPECT_EQ(room.touchId, 0) << "the handled touch names no one";
  EXPECT_EQ(cc->busy, Busy::kBusy);
  EXPECT_EQ(steps.state(), WalkerSteps::State::kWalkIn);
}

}  // namespace
