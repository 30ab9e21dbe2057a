// CharaEditGuideTest: a step of the first-play guide in the character scene, played against the sandbox's new player
// as she meets it: the stored step entered as the title enters it, the guide's lines read on, and presses through
// its hole.
#pragma once

#include <functional>

#include "chara/edit/scene_chara_edit.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "core/touch/touch_manager.h"
#include "data/scene_args/scene_battle_selector_args.h"
#include "data/user/data_manager_user_info.h"
#include "data/user/tutorial_steps.h"
#include "data/user/tutorial_util.h"
#include "engine/platform/input.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/label.h"
#include "tests/support/data/sample_world.h"
#include "ui/shell/canvas_manager.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"

class CharaEditGuideTest : public SampleWorld {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Enter("new"));
    root.GetNode().Add<SoundManager>().Initialize();
    root.GetNode().Add<ORVFW::Touch::Manager>();
    root.GetNode().Add<CanvasManager>();
    CanvasManager::Initialize();
    DataManager::DmUserInfo().UpdateUserOptionByDebug();
    SceneTable& scenes = SceneTable::Current();
    scenes.Add<SceneCharaEdit, SceneCharaEditArgs>(SceneName::SceneCharaEdit);
    scenes.Add<BaseScene>(SceneName::SceneHome);
    scenes.Add<BaseScene, SceneBattleSelectorArgs>(SceneName::SceneBattleSelector);
    RunFrames();
  }

  // The stored step entered as the title enters it: the step's local data, requests off, the step's scene.
  void EnterStep(TutorialUtil::Sequence step) {
    DataManager::Instance()->DisableServerRequestByTutorial = TutorialUtil::KeepsRequestsOff(step);
    TutorialUtil::UpdateDataManagerByDirect(step);
    const SceneRequest request = TutorialUtil::SceneOfStep(step, {});
    ASSERT_EQ(request.name, SceneName::SceneCharaEdit);
    SceneManager::Instance()->SetNextScene(request.name, request.args);
    ASSERT_TRUE(Reached(SceneName::SceneCharaEdit));
  }

  bool Reached(SceneName scene) {
    return RunUntil([scene] {
      return !SceneManager::Instance()->IsSceneChange() && SceneManager::Instance()->CurrentSceneName() == scene;
    });
  }

  static TutorialMaskCtrl& Mask() { return CanvasManager::HdlTutorialMaskCtrl(); }
  static SceneCharaEdit& Scene() { return dynamic_cast<SceneCharaEdit&>(*SceneManager::Instance()->CurrentScene()); }
  static const std::string& Speech() {
    return Mask().GetNode().At<ui::Label>("Serif/SerifWindow/Txt_Serif"_path).Text();
  }
  static bool Speaks(std::string_view text) {
    return Mask().GetNode().At("Serif"_path).IsActiveInHierarchy() && Speech() == text;
  }
  static Rect Hole() { return ui::ScreenRect(Mask().GetNode().At("Frame0"_path)); }
  static bool HoleIsOver(const Node& target) {
    if (!Mask().GetNode().At("Frame0"_path).IsActiveInHierarchy()) return false;
    const Vec2 hole = Hole().Center();
    const Vec2 aim = ui::ScreenRect(target).Center();
    return std::abs(hole.x - aim.x) < 8 && std::abs(hole.y - aim.y) < 8;
  }

  void Tap(Vec2 point, int frames = 15) {
    platform::Input::Current().PressTouch(point);
    RunFrames();
    platform::Input::Current().ReleaseTouch(point);
    RunFrames(frames);
  }
  // Reads the guide's line, then touches the mask beside its panel, after the second in which touches are ignored.
  void ReadOn(std::string_view line) {
    ASSERT_TRUE(RunUntil([line] { return Speaks(line); })) << "she never says " << line << "; she says " << Speech();
    RunFrames(TimeManager::DEF_FRAME_RATE + 1);
    Tap(ui::ScreenRect(Mask().GetNode().At("Mask"_path)).Center(), TimeManager::DEF_FRAME_RATE / 2);
  }
  // Waits for the hole over the control, then presses the control through it.
  void PressThroughTheHole(const std::function<Ref<Node>()>& target) {
    ASSERT_TRUE(RunUntil([&] {
      const Ref<Node> node = target();
      return node && node->IsActiveInHierarchy() && HoleIsOver(*node);
    })) << "the hole is not over the control: hole "
        << Hole().Center().x << "," << Hole().Center().y << " control "
        << (target() ? ui::ScreenRect(*target()).Center().x : -1) << ","
        << (target() ? ui::ScreenRect(*target()).Center().y : -1) << " active "
        << (target() && target()->IsActiveInHierarchy());
    RunFrames(10);
    const Ref<Node> node = target();
    ASSERT_TRUE(node && HoleIsOver(*node)) << "the hole moved away";
    Tap(ui::ScreenRect(*node).Center(), 30);
  }
};
