/*
 * Pins down how names in the data steer a scene: the parts parsed out of effect and sound names,
 * the events that a request lets through, the model that each part gets, and the values that reach
 * the camera. The filter tests build an AuthRequest, directly or from the two Gacha parameter
 * types, and pass their names through Left. The post effect tests read keys straight from a track,
 * or hand AuthPostEffects its keys and marker nodes and look at the camera after Apply.
 */
#include <gmock/gmock.h>

#include "engine/base/collections.h"
#include "engine/templates/resources.h"
#include "render/camera/distortion_effects.h"
#include "render/camera/line_effects.h"
#include "render/production/auth_params.h"
#include "render/production/auth_player.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

using testing::ElementsAre;
using Keys = AuthPostEffectParam;
using AuthRules = WorldTest;

// Wraps each argument in an event of the given name at time 0, so that a test can compare plain
// strings with what FilterEvents leaves.
std::vector<std::string> Left(const AuthRequest& request, const char* name, const std::vector<std::string>& arguments) {
  const auto events = Select(arguments, [name](const std::string& text) { return anim::ClipEvent{0, name, text}; });
  return Select(request.FilterEvents(events), &anim::ClipEvent::argument);
}

TEST_F(AuthRules, ParametersAreReadAsFarAsTheyGo) {
  const AuthEffectParam full("Ef_a__1__hand__s30__ex");
  EXPECT_EQ(full.locaterName, "Ef_a__1__hand");
  // s30 is read as 1, so 30 frames make one unit of time; with no e part the end stays 0.
  EXPECT_FLOAT_EQ(full.startTime, 1);
  EXPECT_EQ(full.endTime, 0);
  EXPECT_EQ(AuthEffectParam("Ef_a__1__EFNONE__s__").locaterName, "Ef_a__1");
  EXPECT_EQ(AuthEffectParam("Ef_a").effectName, "Ef_a");
  // The end is counted from the start: from s30 to e90 are 60 frames, which gives 2 and not 3.
  EXPECT_FLOAT_EQ(AuthSoundParam("bell____x__s30__e90").endTime, 2);
  EXPECT_EQ(AuthPlayer::GetOptionEffectName("AT@AT_X_", 1), "Ef_option_at_x_opts");
  EXPECT_EQ(AuthPlayer::GetSoundName("AT_X_"), "");
}

TEST_F(AuthRules, ArtsGoToTheirOwnerAndOtherPartsInOrder) {
  AuthRequest request{.authName = "AT@AT_ART_CH_0002_",
                      .charaParams = {{"ch_0009_b", false, false}, {"ch_0004_b", false, false}, {}}};
  EXPECT_EQ(request.ModelFor(0, "ch_0004_a"), "ch_0004_b");
  // The character in the request's name takes the first entry, although it is asked for as part 1;
  // ch_0005 in the same place gets the entry at index 1.
  EXPECT_EQ(request.ModelFor(1, "ch_0002_a"), "ch_0009_b");
  EXPECT_EQ(request.ModelFor(1, "ch_0005_a"), "ch_0004_b");
  // An empty entry replaces nothing, so the part keeps the model it asked for.
  EXPECT_EQ(request.ModelFor(2, "ch_0005_a"), "ch_0005_a");
  EXPECT_EQ(request.ModelFor(0, "prop"), "prop");
  request.authName = "AT@AT_STORY_";
  // The same call gave ch_0004_b under the arts name; here part 0 simply takes entry 0.
  EXPECT_EQ(request.ModelFor(0, "ch_0004_a"), "ch_0009_b");
}

TEST_F(AuthRules, SoundsFollowStrengthAndSpeed) {
  const std::vector<std::string> cues = {"a", "a_maxb", "b", "b_maxa"};
  EXPECT_THAT(Left({.isQuick = true}, AuthEvent::kSound, cues), ElementsAre("a_quick", "b_quick"));
  // With max arts a _maxb cue takes the place of its plain cue, so "a" goes, while a _maxa cue
  // plays beside it, so "b" stays. Without max arts both kinds are dropped.
  EXPECT_THAT(Left({.isMaxArts = true}, AuthEvent::kSound, cues), ElementsAre("a_maxb", "b", "b_maxa"));
  EXPECT_EQ(Left({.isQuick = true}, AuthEvent::kEffect, cues), cues);
}

TEST_F(AuthRules, ADrawKeepsOnlyItsOwnVariants) {
  using Gacha = AuthPlayer::GachaParam;
  const AuthRequest opening =
      Gacha::Before{Gacha::SkyType::NIGHT, Gacha::PutType::QUILL_POD, Gacha::PostActType::JUMP, Gacha::EffectType::GOLD}
          .Request();
  const std::string sheet = "prd_se_at_gca_po_0001_";
  EXPECT_THAT(
      Left(opening, AuthEvent::kSound, {sheet + "normal", sheet + "rare", sheet + "shootingstar", sheet + "quillpod"}),
      ElementsAre(sheet + "rare", sheet + "quillpod"));
  const std::string post = "CHARA_1_A__KEYTYPE_GCA_CH_40001_POST_";
  EXPECT_THAT(Left(opening, AuthEvent::kMotion, {post + "A__s0__e0", post + "B__s0__e0"}),
              ElementsAre(post + "B__s0__e0"));

  Gacha::After draw{.effectType = Gacha::EffectType::GOLD, .isPromotion = true, .itemId = 2};
  const std::string effect = "Ef_auth_gacha_b_promotion_";
  for (const bool second : {false, true}) {
    const AuthRequest request = draw.Request(second).value();
    EXPECT_THAT(Left(request, AuthEvent::kEffect, {effect + "rare__1", effect + "superrare__1"}),
                ElementsAre(effect + "superrare__1"));
    EXPECT_EQ(request.ModelFor(0, "ch_0001_a"), "ch_0001_a");
    EXPECT_EQ(request.ModelFor(2, "ch_0001_a"), "ch_0002_a");
  }
  draw.itemId = 2001;
  EXPECT_EQ(draw.Request(false).value().authName, "AT@AT_GCA_FT_0001_");
  EXPECT_FALSE(draw.Request(true));
}

TEST_F(AuthRules, KeysBlendHoldAndSwitchOff) {
  // A negative frame switches the track off from its absolute value on: frame 25 still blends 2
  // towards 4 and gives 3, but frame 30 has no key. Of two keys on frame 20 the later one counts,
  // and the last key holds to frame 99.
  const std::vector<Keys::NegativeParam> track = {{10, 0}, {20, 1}, {20, 2}, {-30, 4}, {40, 5}};
  const std::map<int, float> amounts = {{9, -1}, {15, 0.5F}, {20, 2}, {25, 3}, {30, -1}, {99, 5}};
  for (const auto& [frame, amount] : amounts) {
    // No key has the amount -1, so it can stand for a frame without a value.
    EXPECT_EQ(KeyAt(track, frame).value_or(Keys::NegativeParam{0, -1}).amount, amount) << frame;
  }
  // Halfway between 1 and 4 is 2.5, which becomes 2 as a whole number of iterations.
  EXPECT_EQ(KeyAt<Keys::BlurParam>({{0, 1}, {10, 4}}, 5).value().iterations, 2);
}

TEST_F(AuthRules, MarkersDriveWhatHasNoKeys) {
  AuthPostEffects::NodesByName nodes;
  const auto mark = [&](const char* name, Vec3 position, Vec3 scale) {
    Node& node = *(nodes[name] = Node::Create(name));
    node.SetLocalPosition(position);
    node.SetLocalScale(scale);
  };
  mark("FL_CC_FocusLine_", {-0.005F, 0, 2.55F}, Vec3(255));
  mark("FL_CC_blur_", {}, Vec3(0.4F));
  mark("FL_CC_fog_", {-0.5F, 1, 0}, {});
  mark("FL_CC_camouflage_", {}, Vec3(0.49F));
  mark("FL_CC_Wiggle", Vec3(1), {});
  const AuthPostEffects effects(Share(Keys{.Wiggle = {{0, 7, 8}}}), nodes);
  Node& camera = Resources::Instantiate("Framework/AuthCamera");
  // Must come before Apply here: SpeedLine has neither key nor marker and is taken off the camera,
  // while Blur has a marker and stays, though disabled.
  effects.RemoveUnused(camera, false);
  effects.Apply(0, camera);

  EXPECT_FALSE(camera.Get<SpeedLine>());
  EXPECT_FLOAT_EQ(camera.Require<FocusLine>().focusPos.x, 0.5F);
  EXPECT_FLOAT_EQ(camera.Require<FocusLine>().lineColor.a, 1);
  EXPECT_FALSE(camera.Require<Blur>().IsEnabled());
  EXPECT_EQ(camera.Require<Wiggle>().speed, 7);
  EXPECT_TRUE(gfx::Atmosphere::Current().fog);
  EXPECT_EQ(gfx::Atmosphere::Current().fogStartDistance, 50);
  EXPECT_EQ(effects.CamouflageAt(0), true);
}

TEST_F(AuthRules, EveryKeyFitsItsEffect) {
  const auto keys = MakeShared<Keys>();
  // Goes through the tracks by reflection and gives each one default key, so a track added to the
  // type is covered without a change here.
  for (const FieldInfo& track : Value::Of(*keys).Fields()) Value::Of(*keys).Field(track).Resize(1);
  EXPECT_NO_THROW(AuthPostEffects(keys, {}).Apply(0, Resources::Instantiate("Framework/AuthCamera")));
}

}  // namespace
