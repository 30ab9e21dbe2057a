// DebugParty: an authored party, for development battles and for PvP opponents that come without characters.
#pragma once

#include <vector>

#include "data/battle/scenario_party.h"
#include "data/battle/training_mission_type.h"
#include "data/chara/chara_def.h"
#include "data/user/tutorial_sequence.h"

struct DebugParty {
  using Photo = ScenarioParty::Photo;

  struct TrainingMission {
    TrainingMissionType type{};
    int val = 0;
    RECORD(type, val);
  };

  struct Accessory {
    int id = 0;  // An item id, or 0.
    int level = 1;
    RECORD(id, level);
  };

  struct Friends {
    int id = 0;  // Below 1 for an empty slot.
    int cloth = 0;
    int rank = 1;
    int level = 1;
    int kizuna = 1;
    int yasei = 0;  // Completed promotion stages.
    int miracleLevel = 1;
    bool miracleMax = false;
    std::vector<Photo> photo = std::vector<Photo>(4);
    Accessory accessory;
    RECORD(id, cloth, rank, level, kizuna, yasei, miracleLevel, miracleMax, photo, accessory);
  };

  static constexpr int kHelperSlot = 4;

  int masterSkill = 0;
  int masterSkillLevel = 1;
  int quest = 0;
  int waveId = 0;  // 0 is the built-in battle against characters.
  CharaDef::AiType aiType{};
  TutorialUtil::Sequence tutorial{};
  int training = 0;  // The turn limit of a training battle; in PvP, above 0 asks for the special mode.
  // The ratios of the training boss. They double as the tactics skill, its condition and the threshold's position.
  int trainingHp = 0;
  int trainingAtk = 0;
  int trainingDef = 0;
  int trainingMission = 0;
  std::vector<TrainingMission> trainingMissionList = std::vector<TrainingMission>(2);
  std::vector<Friends> friends = std::vector<Friends>(kHelperSlot + 1);
  RECORD(masterSkill, masterSkillLevel, quest, waveId, aiType, tutorial, training, trainingHp, trainingAtk, trainingDef,
         trainingMission, trainingMissionList, friends);
};
