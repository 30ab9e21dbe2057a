/*
 * Moves the game sticks and the car's handle after a character's hands and works out what a game's
 * screen is to show. For the sticks, StickInit clears the recorded range of each hand, StickCtrl
 * widens it with every position, and StickPoseOf turns range and position into a model and a tilt.
 * The handle has no record of its own: its last offset is read back from the node. WishOf changes
 * nothing; it compares the group's states with the effect now shown and returns a wish.
 */
#include "treehouse/chara/game_props.h"

#include <cmath>

#include "render/chara/chara_model_handle.h"

namespace treehouse {

namespace {

// The hand heights that fit the stick models: above the first the long stick, above the second the middle one.
constexpr float kLongStick = 0.87373F;
constexpr float kMiddleStick = 0.84962F;
constexpr float kTilt = 15;
// A hand in the outer three tenths of its range tilts the stick.
constexpr float kHigh = 0.7F;
constexpr float kLow = 0.3F;
// The range starts inside out, so that the first hand position becomes both its least and its
// most.
constexpr Vec3 kNoLeast{999, 999, 999};
constexpr Vec3 kNoMost{-999, -999, -999};
constexpr std::string_view kMiddlePrefix = "stick_m";

// The handle stays within this of its rest place; the hands hold it a little below their middle.
constexpr float kHandleReach = 0.2F;
constexpr float kGrip = 0.03F;
constexpr float kLevelHands = 0.005F;
constexpr int kCar = 1023;

void ShowVariant(Node& stick, std::string_view prefix) {
  for (const Ref<Node>& child : stick.Children()) child->SetActive(child->Name().starts_with(prefix));
}

float TiltOf(float hand, float least, float most) {
  // With a range from 0 to 1, a hand at 0.8 gives 15, one at 0.2 gives -15 and one at 0.5 gives 0.
  // A range of no width gives 0, so the first frame does not tilt.
  const float span = most - least;
  if (hand - least > kHigh * span) return kTilt;
  if (hand - least < kLow * span) return -kTilt;
  return 0;
}

}  // namespace

const ScreenEffects kPairScreen{"Ef_stage_surface_game_st", "Ef_stage_surface_game_lp", "Ef_stage_surface_game_en",
                                "Ef_stage_surface_game_en_b", "Ef_stage_surface_game_wait"};
const ScreenEffects kSoloScreen{"Ef_stage_surface_game_solo_st", "Ef_stage_surface_game_solo_lp",
                                "Ef_stage_surface_game_solo_en", "Ef_stage_surface_game_solo_en_b",
                                "Ef_stage_surface_game_solo_wait"};

StickPose StickPoseOf(Vec3 least, Vec3 most, Vec3 hand) {
  // The middle of the range is used, not the hand itself, so the model does not change with each
  // movement. Heights from 0.84 to 0.90 have their middle at 0.87, which gives the middle stick.
  const float height = (least.y + most.y) / 2;
  const std::string_view prefix = height > kLongStick ? "stick_l" : height > kMiddleStick ? kMiddlePrefix : "stick_s";
  return {prefix, {TiltOf(hand.z, least.z, most.z), 0, -TiltOf(hand.x, least.x, most.x)}};
}

void StickInit(FurnitureCtrl& piece) {
  if (piece.stick.empty()) return;
  piece.stickMin.assign(piece.stick.size(), kNoLeast);
  piece.stickMax.assign(piece.stick.size(), kNoMost);
  for (const Ref<Node>& stick : piece.stick) {
    if (stick) ShowVariant(*stick, kMiddlePrefix);
  }
}

void StickCtrl(FurnitureCtrl& piece, int n, Vec3 hand) {
  const int count = static_cast<int>(piece.stick.size());
  // With two sticks, n runs from -2 to 1. Zero and up moves that stick; -1 and -2 put sticks 0 and
  // 1 back upright.
  if (count == 0 || n >= count || n < -count) return;
  if (n < 0) {
    if (const Ref<Node>& stick = piece.stick.at(-1 - n)) stick->SetLocalEuler(Vec3(0));
    return;
  }
  // Must come before the references below are taken, since it refills both vectors.
  if (static_cast<int>(piece.stickMin.size()) != count) StickInit(piece);
  Vec3& least = piece.stickMin.at(n);
  Vec3& most = piece.stickMax.at(n);
  least = glm::min(least, hand);
  most = glm::max(most, hand);
  const Ref<Node>& stick = piece.stick.at(n);
  if (!stick) return;
  const StickPose pose = StickPoseOf(least, most, hand);
  ShowVariant(*stick, pose.prefix);
  stick->SetLocalEuler(pose.euler);
}

Vec3 HandleOffset(Vec3 m, Vec3 c, Vec3 o) {
  const Vec2 d{m.x - c.x, m.z - c.z};
  const float old = glm::length(Vec2{o.x, o.z});
  // Across the floor the offset only shrinks: from 0.1 a distance of 0.05 is taken over, while
  // 0.15 leaves it as it is. From exactly zero, anything under the reach is accepted. Height
  // follows the same rule on its own.
  const bool across = glm::length(d) < kHandleReach && (old == 0 || glm::length(d) < old);
  const float v = m.y - c.y;
  const bool up = std::abs(v) < kHandleReach && (std::abs(v) < std::abs(o.y) || o.y == 0);
  return {across ? d.x : o.x, up ? v : o.y, across ? d.y : o.z};
}

void CtrlCharaAction1023(int act, CharaMotionDefine::ActKey mot, FurnitureCtrl& piece, const CharaModelHandle& model) {
  if (mot != CharaMotionDefine::ActKey::MYR_CAR_1 || act != kCar || !piece.handle || piece.handle->ChildCount() != 1)
    return;
  const Ref<Node> left = model.GetNodeTransform("j_index_b_l");
  const Ref<Node> right = model.GetNodeTransform("j_index_b_r");
  if (!left || !right) return;
  const Vec3 l = left->Position();
  const Vec3 r = right->Position();
  // Hands at clearly different heights are not both on the handle, so it keeps its place.
  if (std::abs(l.y - r.y) > kLevelHands) return;
  const Vec3 m = (l + r) / 2.0F - Vec3(0, kGrip, 0);
  Node& handle = *piece.handle;
  const Vec3 o = handle.LocalPosition();
  // The handle is put at zero for a moment to measure where its child rests. The old offset is
  // read before this, and without the reset it would be counted into the rest place.
  handle.SetLocalPosition(Vec3(0));
  const Vec3 c = handle.Child(0).Position();
  handle.SetLocalPosition(HandleOffset(m, c, o));
}

const ScreenEffects* ScreenOf(int actionId) {
  if (actionId == 1006) return &kPairScreen;
  if (actionId == 2006) return &kSoloScreen;
  return nullptr;
}

ScreenWish WishOf(const ScreenEffects& screen, bool pair, const ActionCtrl* group, std::string_view shown) {
  const auto keeps = [&](std::initializer_list<std::string_view> names, std::string_view wanted,
                         std::string_view afterwards) {
    // What is shown stays if it is one of the names: a running loop does not go back to the start
    // effect, and an idle screen after the ending does not replay the ending.
    const bool keep = std::ranges::find(names, shown) != names.end();
    return ScreenWish{wanted, keep, afterwards};
  };
  const auto ending = [&] {
    // The group is not tested here: the pair branch has returned without one, and the solo branch
    // treats a missing group as waiting.
    const std::string_view wanted = group->flag == Winner::kSecond ? screen.endingSecond : screen.ending;
    return keeps({wanted, screen.idle}, wanted, screen.idle);
  };
  const auto playing = [&] { return keeps({screen.start, screen.loop}, screen.start, screen.loop); };
  if (pair) {
    // A round without a winner keeps the screen idle throughout, even while the players go through
    // their motions.
    if (!group || group->flag == Winner::kNone) return {screen.idle, shown == screen.idle, screen.idle};
    const bool atLast = [&] {
      for (const int role : {0, 1}) {
        const RoleState state = group->Role(role);
        // One player is enough: the first to reach her last motion turns the screen to the ending
        // for both.
        if (state == RoleState::kLast || state == RoleState::kEnding) return true;
      }
      return false;
    }();
    return atLast ? ending() : playing();
  }
  const RoleState step = group ? group->Role(0) : RoleState::kWaiting;
  if (step == RoleState::kWaiting) return {screen.idle, shown == screen.idle, screen.idle};
  if (step == RoleState::kPlaying) return playing();
  return ending();
}

}  // namespace treehouse
