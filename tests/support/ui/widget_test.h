// WidgetTest: built-in templates on a canvas, played through real touches, with the sounds that they make.
#pragma once

#include <string>
#include <vector>

#include "core/sound/sound_manager.h"
#include "engine/audio/mixer.h"
#include "engine/templates/resources.h"
#include "engine/ui/canvas.h"
#include "tests/support/engine/ui/pointer_test.h"

class WidgetTest : public PointerTest {
 protected:
  WidgetTest() {
    canvas.Add<ui::Canvas>();
    Node::Create("Sound").Add<SoundManager>().Initialize();
    audio::Mixer::Current().cuePlayed.Add(Unowned([this](const std::string& cue) { cues_.push_back(cue); }));
  }

  // Lets its entrance end.
  Node& Show(std::string_view path) {
    Node& node = Resources::Instantiate(path, canvas);
    RunFrames(10);
    return node;
  }
  std::vector<std::string> TakeCues() { return std::exchange(cues_, {}); }

  Node& canvas = Node::CreatePanel("Canvas");

 private:
  std::vector<std::string> cues_;
};
