#include "home/room/home_stage.h"

#include <gtest/gtest.h>

#include "core/sound/sound_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/engine_path.h"
#include "render/camera/color_effects.h"
#include "render/effects/effect_manager.h"
#include "tests/support/assets/served_assets.h"
#include "tests/support/data/data_test.h"

namespace {

// The room's stages of the sample content, on the game's clock.
class HomeStageTest : public DataTest {
 protected:
  HomeStageTest() {
    assets.Start(clock);
    Node::Create("Sound").Add<SoundManager>().Initialize();
    BuildTables();
  }
  ~HomeStageTest() override { HomeStage::stageDark = 0; }

  void SetHour(int day, int hour) { TimeManager::SetServerStartTime(ServerTime(DateTime::Of(2026, 6, day, hour))); }
  // An entry, which waits for the stage of the hour.
  void Show(HomeStage& stage) {
    const ScenePartList visit{&stage};
    visit.OnEnableScene();
    ASSERT_TRUE(RunUntil([&] { return visit.OnEnableSceneWait(); }));
    EXPECT_FALSE(stage.IsLoading());
  }
  // The frames of the visit, until a load that one of them begins has ended.
  void Follow(HomeStage& stage) {
    const ScenePartList frame{&stage};
    ASSERT_TRUE(RunUntil([&] { return frame.Update() && !stage.IsLoading(); }));
  }
  static bool IsOn(const Ref<gfx::Light>& light) { return light && light->GetNode().IsActiveInHierarchy(); }

  ServedAssets assets;
  EffectManager& effects = Node::Create("Effects").Add<EffectManager>();
  Node& field = Node::Create("Field");
  gfx::Camera& camera = Node::Create("Camera", field).Add<gfx::Camera>();
};

TEST_F(HomeStageTest, TheRoomFollowsTheHourAndFadesBetweenStages) {
  SetHour(10, 12);
  HomeStage stage(field, camera);
  ASSERT_NO_FATAL_FAILURE(Show(stage));
  EXPECT_EQ(stage.stageType, 2);
  ASSERT_TRUE(stage.stageCtrl);
  EXPECT_FALSE(stage.HasLamps());
  const auto& fade = camera.GetNode().Require<BrightnessContrastGamma>();
  EXPECT_FALSE(fade.IsEnabled());

  // At 17:00 the evening's stage comes in, behind a fade to black and back.
  SetHour(10, 17);
  const ScenePartList frame{&stage};
  frame.Update();
  EXPECT_TRUE(stage.IsLoading());
  frame.Update();
  EXPECT_TRUE(fade.IsEnabled());
  ASSERT_NO_FATAL_FAILURE(Follow(stage));
  EXPECT_EQ(stage.stageType, 3);
  EXPECT_FALSE(fade.IsEnabled());
  EXPECT_EQ(fade.brightness, 0);
}

TEST_F(HomeStageTest, TheLampsStayOffUntilTheNextStageDay) {
  SetHour(10, 23);
  HomeStage stage(field, camera);
  ASSERT_NO_FATAL_FAILURE(Show(stage));
  ASSERT_TRUE(stage.HasLamps());
  const Ref<gfx::Light> night = stage.stageCtrl->GetNode().Find<gfx::Light>("StageLight_dark"_path);
  EXPECT_TRUE(IsOn(stage.stageCtrl->lightByStage));
  EXPECT_FALSE(IsOn(night));
  // The characters' light goes with the room's.
  const Ref<gfx::Light> charaNight = stage.stageCtrl->GetNode().Find<gfx::Light>("CharaLight_dark"_path);
  ASSERT_TRUE(charaNight && stage.stageCtrl->lightByPlayer && charaNight != stage.stageCtrl->lightByPlayer);
  EXPECT_TRUE(IsOn(stage.stageCtrl->lightByPlayer));
  EXPECT_FALSE(IsOn(charaNight));

  stage.SwitchLamps();
  EXPECT_FALSE(IsOn(stage.stageCtrl->lightByStage));
  EXPECT_TRUE(IsOn(night));
  EXPECT_FALSE(IsOn(stage.stageCtrl->lightByPlayer));
  EXPECT_TRUE(IsOn(charaNight));

  // A visit after midnight still finds them off; the night after the next morning finds them on.
  stage.Release();
  SetHour(11, 2);
  ASSERT_NO_FATAL_FAILURE(Show(stage));
  EXPECT_FALSE(IsOn(stage.stageCtrl->lightByStage));
  stage.Release();
  SetHour(11, 20);
  ASSERT_NO_FATAL_FAILURE(Show(stage));
  EXPECT_TRUE(IsOn(stage.stageCtrl->lightByStage));
  EXPECT_EQ(HomeStage::stageDark, 0);
}

}  // namespace
