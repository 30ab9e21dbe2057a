// The battle's entry on the stepped clock: the waits and the walk-in's measure, the opening's camera and walk-in, the
// stage that cannot be had, and a stored battle resumed or, when it does not fit, started again.
#include "battle/rules/snapshot/restart_args.h"
#include "engine/base/json.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/canvas.h"
#include "render/stage/stage_preset_ctrl.h"
#include "tests/support/battle/field_world.h"
#include "tests/support/engine/audio/silent_sheet.h"
#include "tests/support/problems.h"

namespace battle {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class BattleEntryTest : public FieldWorld {
 protected:
  // The second turn of the first wave, stored as the command selection stores it.
  void StoreSecondTurn() {
    b().currentWave = 1;
    b().turnCount = 2;
    SceneBattleRestartArgs snapshot = setup.battleRestartArgs;
    ASSERT_TRUE(SaveRestart(b(), snapshot));
  }
  // An enable without arguments, which resumes what is stored, up to the fade.
  void Resume() {
    Enable(nullptr);
    ASSERT_TRUE(WaitReady());
    entry.OnStartSceneFade();
  }
  // Steps the fade's frames until every member of the party has walked in.
  bool WalkIn() {
    return RunUntil([this] {
      entry.OnStartSceneFadeWait();
      return std::ranges::all_of(b().player, [this](const Friends* member) {
        const FighterView& view = ViewOf(*member);
        return view.entNum == 0 && !view.model->IsPlaying();
      });
    });
  }
};

// The scene's creation loads the sheet of the sounds that the battle's effects name, before any battle, and keeps it
// while the scene lives.
class BattleEntrySoundsTest : public BattleEntryTest {
 protected:
  void SetUp() override {
    // The sample world keeps its cache in its data folder.
    WriteSilentCueBank(dataFolder.Path() / "cache" / "assets" / "se_cb.acb", {{"prd_se_cb_hit", 300}});
    BattleEntryTest::SetUp();
  }
};

TEST_F(BattleEntrySoundsTest, TheCreatedSceneHoldsTheSoundsOfTheEffects) {
  EXPECT_NE(SoundManager::Play("prd_se_cb_hit").id, 0);
  Open();
  Disable();
  EXPECT_NE(SoundManager::Play("prd_se_cb_hit").id, 0);
}

TEST_F(BattleEntryTest, MeasuresTheWalkInBeforeItIsReadyAndWalksThePartyIn) {
  Enable();
  int frames = 0;
  ASSERT_TRUE(RunUntil([&] {
    ++frames;
    return visit.OnEnableSceneWait();
  }));
  // Two frames of measuring at the least, each member's depths behind it.
  EXPECT_GE(frames, 3);
  ASSERT_EQ(b().player.size(), 5U);
  for (const Friends* member : b().player) {
    const FighterView& view = ViewOf(*member);
    EXPECT_GE(view.entNum, 1) << member->charaName;
    EXPECT_LE(view.entEn, -0.1F) << member->charaName;
    EXPECT_LE(view.entLp, -0.1F) << member->charaName;
    EXPECT_TRUE(view.icon) << member->charaName;
  }
  EXPECT_TRUE(entry.stage);
  EXPECT_FALSE(entry.stage->GetNode().IsActive());

  entry.OnStartSceneFade();
  EXPECT_FALSE(entry.IsResumed());
  EXPECT_TRUE(entry.stage->GetNode().IsActive());
  for (const Friends* member : b().player) {
    const FighterView& view = ViewOf(*member);
    const float start = member->pos.z + view.entEn + (view.entLp * static_cast<float>(view.entNum - 1));
    EXPECT_FLOAT_EQ(view.obj->LocalPosition().z, start) << member->charaName;
    EXPECT_TRUE(view.model->IsCurrentAnimation(ActKey::ENTRY_LP));
    EXPECT_EQ(member->nowHp, member->maxHp);
  }
  ASSERT_TRUE(WalkIn());
  for (const Friends* member : b().player) {
    EXPECT_EQ(ViewOf(*member).obj->LocalPosition(), member->pos) << member->charaName;
    EXPECT_TRUE(ModelOf(*member).IsCurrentAnimation(ActKey::ENTRY_EN));
  }
}

// How far apart two colours are, in the channel that differs most.
float Apart(Color one, Color other) {
  return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
}

// A member who fades, as the others do while the camera closes in on one fighter's skill, stays in sight at half her
// strength, and one camouflaged shows as a ghost over the field behind her: neither leaves the field.
TEST_F(BattleEntryTest, TheFieldCameraShowsAFadingMemberAndACamouflagedOne) {
  constexpr Vec2Int kScreen{320, 180};
  gfx::Display::Get().SetTarget(kScreen);
  Open();
  ASSERT_TRUE(WalkIn());
  gfx::Camera& eye = *camera.camera;
  eye.SetEnabled(true);
  CharaModelHandle& model = ModelOf(*b().player[2]);
  eye.GetNode().SetPosition({-4, 2, -6});
  eye.GetNode().LookAt(model.GetHaraPos());
  // Her waist, in the middle of the picture, seen from behind the party.
  const Vec3 waist = eye.WorldToViewport(model.GetHaraPos());
  const int x = static_cast<int>(waist.x * static_cast<float>(kScreen.x));
  const int y = static_cast<int>((1 - waist.y) * static_cast<float>(kScreen.y));
  const auto drawn = [&](float alpha, bool camouflaged) {
    model.SetAlpha(alpha);
    model.camouflage = camouflaged;
    RunFrames(camouflaged ? 40 : 2);
    return gfx::Display::Get().ReadPicture().At(x, y);
  };
  const Color gone = drawn(0, false);
  const Color shown = drawn(1, false);
  ASSERT_GT(Apart(shown, gone), 0.2F) << "she stands in sight";
  const Color half = drawn(0.5F, false);
  const Color ghost = drawn(1, true);
  EXPECT_GT(Apart(half, gone), 0.2F * Apart(shown, gone));
  EXPECT_GT(Apart(half, shown), 0.2F * Apart(shown, gone));
  EXPECT_GT(Apart(ghost, gone), 0.02F);
}

TEST_F(BattleEntryTest, OpensAWaveWithoutABossFromTheGameStartsPose) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_LT(b().boss, 0);
  ASSERT_LT(b().rare, 0);
  EXPECT_EQ(camera.cameraType, CameraType::GameStart);
  EXPECT_EQ(state.machine.step, STEP::GameStart);
  EXPECT_TRUE(camera.IsCameraMove());
  EXPECT_EQ(camera.camera->GetNode().Position(), CameraConst::gameStartCameraPos0);
  // Its enemies are shown at once.
  for (const Enemy* enemy : b().emyWave) EXPECT_TRUE(ModelOf(*enemy).IsModelActive());
}

// The scene before may still be loading a background picture as the fade begins: the battle's field stays clear of it.
TEST_F(BattleEntryTest, TheFadeRemovesTheBackgroundAndAChangeOfItStillLoading) {
  Enable();
  ASSERT_TRUE(WaitReady());
  const Node& box = CanvasManager::MainCanvasBack().GetNode().At("BG_BOX"_path);
  CanvasManager::SetBgTexture("selbg_charaedit");
  entry.OnStartSceneFade();
  EXPECT_FALSE(box.IsActive());
  RunFrames(10);
  EXPECT_FALSE(box.IsActive());
}

TEST_F(BattleEntryTest, PlaysOnTheGrasslandWhenTheStageCannotBeHad) {
  Enable();
  AssetManager::UnloadAssetData(setup.stageName, AssetManager::OWNER::Battle);
  setup.stageName = "Stage/PackData/SD_nowhere_noon_a";
  ExpectedProblems problems;
  ASSERT_TRUE(WaitReady());
  ASSERT_TRUE(entry.stage);
  EXPECT_EQ(setup.stageName, "Stage/PackData/SD_grassland_noon_a");
  EXPECT_THAT(problems.texts, Contains(HasSubstr("SD_nowhere_noon_a")));
  entry.OnStartSceneFade();
  EXPECT_TRUE(entry.stage->GetNode().IsActive());
}

TEST_F(BattleEntryTest, ResumesAStoredBattleAtItsTurnWithThePartyHidden) {
  ASSERT_NO_FATAL_FAILURE(Open());
  b().player.at(1)->nowHp = 7;
  ASSERT_NO_FATAL_FAILURE(StoreSecondTurn());
  Disable();
  ASSERT_NO_FATAL_FAILURE(Resume());
  EXPECT_TRUE(entry.IsResumed());
  EXPECT_EQ(state.machine.step, STEP::ReStart);
  EXPECT_EQ(camera.cameraType, CameraType::ReStart);
  EXPECT_EQ(b().turnCount, 2);
  EXPECT_EQ(b().player.at(1)->nowHp, 7);
  for (const Friends* member : b().player) {
    EXPECT_EQ(ViewOf(*member).entNum, 0);
    EXPECT_FLOAT_EQ(ModelOf(*member).GetAlpha(), 0);
    EXPECT_EQ(ViewOf(*member).obj->LocalPosition(), member->pos);
  }
}

// A member stored waiting at the back or down resumes standing back there, behind its place in the row.
TEST_F(BattleEntryTest, ResumesEachMemberWhereItStoodBack) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const std::pair<int, float> standing[] = {{0, 0}, {1, -1.5F}, {-2, -1.5F}, {-12, -3}, {-1, 0}};
  ASSERT_EQ(b().player.size(), std::size(standing));
  for (std::size_t k = 0; k < std::size(standing); ++k) b().player[k]->inBack = standing[k].first;
  ASSERT_NO_FATAL_FAILURE(StoreSecondTurn());
  Disable();
  ASSERT_NO_FATAL_FAILURE(Resume());
  ASSERT_TRUE(entry.IsResumed());
  for (std::size_t k = 0; k < std::size(standing); ++k) {
    const Friends& member = *b().player[k];
    EXPECT_FLOAT_EQ(member.offZ, standing[k].second) << member.inBack;
    EXPECT_FLOAT_EQ(member.pos.z, member.basPos.z + standing[k].second) << member.inBack;
    EXPECT_EQ(ViewOf(member).obj->LocalPosition(), member.pos) << member.inBack;
  }
}

// Each later wave brings its own music, which the result record follows, so that the victory's music is the last
// wave's; a wave set up without music of its own keeps it.
TEST_F(BattleEntryTest, TheResultRecordFollowsTheMusicOfEachWave) {
  state.resultArgs = MakeShared<SceneBattleResultArgs>();
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_EQ(setup.bgmName.size(), 3U);
  models.SetupWave(3);
  EXPECT_EQ(state.resultArgs->bgm, setup.bgmName[2]);
  models.SetupWave(999);
  EXPECT_EQ(state.resultArgs->bgm, setup.bgmName[2]);
}

TEST_F(BattleEntryTest, StartsAgainFromTheFirstWaveWhenTheSnapshotDoesNotFit) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_NO_FATAL_FAILURE(StoreSecondTurn());
  // A last striker from outside the party.
  std::optional<SceneBattleRestartArgs> stored = GetRestart();
  ASSERT_TRUE(stored);
  stored->lastDamageFriends = 9;
  platform::Preferences::Current().SetString(std::string(battleRestartKey), ToJson(*stored));
  Disable();
  ASSERT_NO_FATAL_FAILURE(Resume());
  EXPECT_FALSE(entry.IsResumed());
  EXPECT_EQ(state.machine.step, STEP::GameStart);
  EXPECT_EQ(b().turnCount, 0);
  EXPECT_EQ(camera.cameraType, CameraType::GameStart);
}

}  // namespace
}  // namespace battle
