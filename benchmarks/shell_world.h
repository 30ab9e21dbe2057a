// The sample world with the shell that a screen runs in, as the game has it once the title has been passed: a
// screen's benchmark starts it, enters its scene through the scene manager and steps frames, drawn or not.
#pragma once

#include <string>
#include <string_view>

#include "core/sound/sound_manager.h"
#include "core/touch/touch_manager.h"
#include "engine/render/display.h"
#include "render/effects/effect_manager.h"
#include "tests/support/data/sample_world.h"
#include "ui/shell/canvas_manager.h"

class ShellWorld : public SampleWorld {
 public:
  // False, with a reason in `failure`, when the sample world does not start for the player.
  bool StartShell(std::string_view player, bool draw) {
    draw_ = draw;
    Enter(std::string(player));
    if (HasFatalFailure()) return Fails("the sample world does not start");
    root.GetNode().Add<EffectManager>();
    Node& managers = Node::Create("Shell");
    managers.Add<SoundManager>().Initialize();
    managers.Add<ORVFW::Touch::Manager>();
    managers.Add<CanvasManager>();
    CanvasManager::Initialize();
    return true;
  }

  void Frame() {
    RunFrames();
    if (draw_) gfx::Display::Get().Finish();
  }

  // Two minutes of frames.
  static constexpr int kMostFrames = 30 * 120;

  // Steps frames until the condition holds, for `most` frames at the most.
  template <class Condition>
  bool Until(Condition condition, int most = kMostFrames) {
    for (int i = 0; i < most; ++i) {
      if (condition()) return true;
      Frame();
    }
    return false;
  }

  bool Fails(std::string why) {
    failure = std::move(why);
    return false;
  }

  std::string failure;

 private:
  void TestBody() override {}

  bool draw_ = false;
};
