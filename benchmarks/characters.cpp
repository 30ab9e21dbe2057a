// One frame of ten sample characters that walk, change their motions and look at a target; nothing is drawn.
#include <benchmark/benchmark.h>

#include "render/chara/chara_model_handle.h"
#include "render/effects/effect_manager.h"
#include "tests/support/assets/served_assets.h"

namespace {

using ActKey = CharaMotionDefine::ActKey;

constexpr int kCharacters = 10;
constexpr int kFramesPerMotion = 30;
constexpr float kFadeSeconds = 0.5F;
// Degrees.
constexpr float kLeastTurn = 1;

void TenCharacters(benchmark::State& state) {
  SteppedClock clock{DateTime::Of(2026, 6, 10)};
  World world;
  ServedAssets assets;
  assets.Start(clock);
  Node::Create("Effects").Add<EffectManager>();
  Node& target = Node::Create("Target");
  target.SetPosition({0, 1.5F, 3});

  std::vector<Ref<CharaModelHandle>> charas;
  for (int id = 1; id <= kCharacters; ++id) {
    auto& chara = Node::Create("Chara").Add<CharaModelHandle>();
    chara.Initialize(id);
    chara.headFollowObj = chara.eyeFollowObj = chara.mouthFollowObj = target;
    charas.emplace_back(chara);
  }

  // Counts the loading frames too, so the timed frames may begin in the middle of a motion.
  int frames = 0;
  const auto frame = [&] {
    for (const Ref<CharaModelHandle>& chara : charas) {
      // Frames 0 to 29 run, 30 to 59 attack, and 60 runs again; the motion is started only on the
      // first frame of each stretch, since a call every frame would keep restarting it.
      const ActKey motion = frames / kFramesPerMotion % 2 == 0 ? ActKey::RUN : ActKey::ATTACK1;
      if (frames % kFramesPerMotion == 0) chara->PlayAnimation(motion, true, 1, kFadeSeconds, kFadeSeconds);
      // The turn comes before the move because Right() follows the new rotation: the characters
      // circle the origin while the target stays put, so its direction from each body keeps
      // changing.
      chara->GetNode().SetLocalEuler({0, static_cast<float>(frames), 0});
      chara->GetNode().SetPosition(chara->GetNode().Right());
    }
    ++frames;
    clock.AdvanceFrame();
    world.RunFrame();
  };
  while (!std::ranges::all_of(charas, [](const auto& chara) { return chara->IsFinishInitialize(); })) frame();
  // Asked only once every character has finished initializing, as the joints are looked up in the
  // loaded model.
  if (!std::ranges::all_of(charas, [](const auto& chara) { return !!chara->GetNodeTransform("j_head"); })) {
    return state.SkipWithError("the sample content lacks a character");
  }
  // A measure of characters that stand still would say nothing.
  const Ref<Node> thigh = charas.front()->GetNodeTransform("j_thigh_r");
  // The thigh's local rotation leaves out the turning of the whole character, so only the motion
  // can change it. After 30 / 4 = 7 frames its forward axis must have swung by at least one
  // degree.
  const Quat before = thigh->LocalRotation();
  for (int i = 0; i < kFramesPerMotion / 4; ++i) frame();
  if (AngleBetween(before * kForward, thigh->LocalRotation() * kForward) < kLeastTurn)
    return state.SkipWithError("the characters stand still");
  for ([[maybe_unused]] auto iteration : state) frame();
}

BENCHMARK(TenCharacters)->Name("Characters/TenUpdate")->Unit(benchmark::kMillisecond);

}  // namespace
