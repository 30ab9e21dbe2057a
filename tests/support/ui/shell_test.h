// ShellTest: the canvas shell over a data root with a scripted server, played through real touches.
#pragma once

#include "assets/ab/manager.h"
#include "assets/asset_manager.h"
#include "core/scene/scene_table.h"
#include "core/sound/sound_manager.h"
#include "core/touch/touch_manager.h"
#include "engine/platform/input.h"
#include "engine/scene/engine_path.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/label.h"
#include "tests/support/data/data_test.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_text_ctrl.h"

// The managers of the shell, in a world of a data root: ShellTest's, and those of a fixture over another data world.
// The asset managers of served content (ServedAssets, started before) serve the shell too.
inline void InstallShell() {
  Node& managers = Node::Create("Managers");
  managers.Add<SoundManager>().Initialize();
  managers.Add<ORVFW::Touch::Manager>();
  if (!ORVFW::Ab::Manager::Instance()) managers.Add<ORVFW::Ab::Manager>();
  managers.Add<CanvasManager>();
  if (!AssetManager::Instance()) managers.Add<AssetManager>();
  CanvasManager::Initialize();
}

class ShellTest : public DataTest {
 protected:
  ShellTest() {
    InstallShell();
    RunFrames();
  }

  // Then lets whatever the tap has started run for half a second.
  void Tap(const Node& node, int frames = 15) {
    const Vec2 point = ui::ScreenRect(node).Center();
    platform::Input::Current().PressTouch(point);
    RunFrames();
    platform::Input::Current().ReleaseTouch(point);
    RunFrames(frames);
  }
  // A button of the basic window, once that is open: "ButtonL", "ButtonC", "ButtonR" or "BtnClose".
  void Choose(std::string_view button) {
    ASSERT_TRUE(RunUntil([] { return CanvasManager::HdlOpenWindowBasic().FinishedOpen(); }));
    Tap(CanvasManager::HdlOpenWindowBasic().GetNode().At("Base/Window"_path).At(EnginePath(button)));
  }
  static const std::string& TextAt(Node& root, std::string_view path) {
    return root.At<ui::Label>(EnginePath(path)).Text();
  }
  static const std::string& Message() { return CanvasManager::HdlOpenWindowBasic().m_MassageText->Text(); }

  RoutineHost routines;
};
