// BattleSounds: plays the sounds that the battle tells of, the rules' and the steps' alike (a click, a chain's
// decision, the master skill's use), as project cues. The steps tell them through the battle's presenter, so that a
// battle without a screen plays them nowhere.
#pragma once

#include <string>

#include "battle/rules/state/presenter.h"
#include "core/sound/sound_manager.h"

namespace battle {

class BattleSounds final : public Presenter {
 public:
  void PlaySound(std::string_view name) override { SoundManager::Play(std::string(name)); }
};

}  // namespace battle
