// TrainingEnemyInfo: the dojo's boss in the shared enemy information window, which the dojo and the party editor open,
// and the dojo's music, which the battle selector plays for training quests too.
#pragma once

#include <span>
#include <string_view>

#include "data/training/training_static_data.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace TrainingEnemyInfo {

// One enemy of a wave, as the boss's attribute is looked for.
struct WaveEnemy {
  bool known = false;  // It has enemy data.
  int attribute = 0;   // ALL 0, RED 1 ... AQUA 6.
  bool boss = false;
};

// The attribute of the first boss of the wave, or of its first enemy with an attribute when it has no boss.
int BossAttribute(std::span<const WaveEnemy> wave);
// "星期日" to "星期六", by client weekday.
std::string_view WeekName(DayOfWeek day);
// The sprite of an attribute (RED 1 ... AQUA 6), or empty.
std::string_view AttributeSprite(int attribute);

// The sprite of the boss of the first wave of the day's quest; empty without a day, a quest or a wave.
std::string_view GetBossAttr(const TrainingStaticData::DayOfWeekData* dowd);
// Fills the window for the day (Sunday and empty texts without one) and opens it.
void SetupInfo(const TrainingStaticData::DayOfWeekData* dowd, CguiOpenWindowCtrl::Callback cb);
void PlayBGM();

}  // namespace TrainingEnemyInfo
