// SceneBattleResultArgs: what a battle, or a quest skip, hands to the result scene: the start record, the party before
// the battle, the end with its missions and voices, and the result's 3D field, which only this record owns until the
// result scene takes it over.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/rules/setup/quest_info.h"
#include "core/scene/scene_name.h"
#include "data/battle/deck_info.h"
#include "data/helper/helper_pack_data.h"
#include "data/quest/data_manager_quest.h"
#include "data/scene_args/scene_battle_args.h"
#include "engine/base/date_time.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace battle {

struct SceneBattleResultArgs : SceneArgs {
  SceneBattleResultArgs() = default;
  SceneBattleResultArgs(const SceneBattleResultArgs&) = delete;
  // The field outlives the battle scene, so it goes with the record: a record dropped before any scene took it
  // destroys it.
  ~SceneBattleResultArgs() override {
    if (resultField) resultField->Destroy();
  }

  // Takes the player's rank and experience, and those of each slot of `deck`, as they stand before the battle.
  void RecordStanding();

  // For a battle resumed from the stored snapshot, the snapshot's start record.
  SceneBattleArgs battleArgs;
  DeckInfo deck;
  // Only for PvP, which its presence makes a PvP result.
  std::optional<DeckInfo> pvpDeck;
  QuestInfo quest;
  Shared<HelperPackData> helper;
  // The player and each party slot before the battle, in slot order (0 for an empty slot).
  int userLevel = 0;
  std::int64_t userExp = 0;
  std::vector<int> charaLevel;
  std::vector<std::int64_t> charaExp;
  std::vector<int> kizunaLevel;
  std::vector<std::int64_t> kizunaExp;
  DataManagerQuest::BattleEndStatus battleEndStatus = DataManagerQuest::BattleEndStatus::INVALID;
  // By mission of the quest's pack, in its order: achieved in this battle.
  std::vector<bool> battleMissionStatus;
  // The posed character, its light and the node "Result Camera"; the result scene takes it and clears this.
  Ref<Node> resultField;
  // The battle's last view, which the canvases show behind the result's windows.
  Shared<gfx::Texture> resultRT;
  // The victory voices; the first is emptied once the battle has played it, the second plays from its time.
  std::string resultVoiceFirstSheet;
  std::string resultVoiceFirst;
  float resultVoiceFirstLength = 0;
  std::string resultVoiceSecondSheet;
  std::string resultVoiceSecond;
  DateTime resultVoiceSecondTime;
  int clearTurn = 0;
  int trainingRevive = 0;
  std::int64_t trainingScore = 0;
  // A quest skip, not a battle.
  bool isSkip = false;
  // Resumed from the stored snapshot: entered without arguments.
  bool restart = false;
  // The authored parties of a battle without a server id.
  bool debug = false;
  int tryCount = 0;
  std::string bgm;
};

}  // namespace battle
