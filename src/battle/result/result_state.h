// The state of one result: everything that the scene starts afresh at each enabling, since the scene manager keeps one
// result scene and enters it again for every result, even from itself (a rematch's battle ends in a new result).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/rules/result/scene_battle_result_args.h"
#include "core/sound/sound_manager.h"
#include "data/chara/chara_pack_data.h"
#include "data/item/item_data.h"
#include "data/pvp/data_manager_pvp.h"
#include "engine/base/routine_host.h"

class IconItemCtrl;

namespace battle::result {

// One party slot's count-up, level side and bond side: shown values that count up, the values after the battle and
// the caps. An empty slot holds none and zeros.
struct SlotCount {
  Shared<CharaPackData> charaId;
  int levelBefore = 0;
  int levelAfter = 0;
  int levelMax = 0;
  std::int64_t lvexpBefore = 0;
  std::int64_t lvexpAfter = 0;
  std::int64_t lvexpBase = 0;
  Shared<CharaPackData> kizunaId;
  int kizunaBefore = 0;
  int kizunaAfter = 0;
  int kizunaMax = 0;
  std::int64_t kizunaExpBefore = 0;
  std::int64_t kizunaExpAfter = 0;
  std::int64_t kizunaExpBase = 0;
};

// What the page machine of the boards stands on.
struct ResultState {
  Shared<SceneBattleResultArgs> resultArgs;
  // 0 not shown yet, 1 first page; the quest board's 2 second page, 3 helper follow, 4 and above leaving; the PvP and
  // training boards leave from 2.
  int page = 0;
  bool touch = false;
  // 0 none or done, 1 pending, 2 window opening or PvP rank-up running, 3 window open.
  int rankup = 0;
  // The flashes: 0 none started, 1 levels, 2 bonds, 3 all shown.
  int levelup = 0;
  bool expSE = false;
  SoundManager::Playback expSEHdl;
  std::vector<bool> StampAEnd;
  bool StampCompAEnd = false;
  bool MissionItemAEnd = false;
  RoutineHandle friendFollow;
  bool friendFollowStarted = false;
  std::vector<Ref<IconItemCtrl>> dropIcon;
  int rankBefore = 0;
  int rankAfter = 0;
  std::int64_t expBefore = 0;
  std::int64_t expAfter = 0;
  std::int64_t expBase = 0;
  std::vector<SlotCount> slots;
  int kizunaUp = 0;
  int goldBefore = 0;
  int goldAfter = 0;
  int gold = 0;
  std::vector<bool> missionOld;
  std::vector<bool> missionNew;
  bool requestNextScene = false;
  RoutineHandle requestRematch;
  // 1 offered, 0 not offered, -1 asked for by the button.
  int rematch = 0;
  int rematchOwn = -1;
  int rematchNeed = 0;
  std::string rematchItem;
  bool quillpod = false;
  bool skippableFlag = false;
  Shared<DataManagerPvp::PvPEndResult> pvpResult;
  RoutineHandle pvpRankUp;
  // The bond window's character, its costume and the preview's progress.
  int kizunaWinId = 0;
  int kizunaWinCloth = 0;
  bool kizunaWinLongSkirt = false;
  bool kizunaWinCharaVoice = false;
  float kizunaWinTime = 0;
  float kizunaWinChrY = 0;
  std::vector<ItemData> kizunaWinItem;
};

}  // namespace battle::result
