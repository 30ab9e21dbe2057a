// QuestStaticWave: the enemies, or the opposing party, of each wave of a quest. The quest builder fills it from the
// master tables; the wave sets of development battles are authored as assets of this type.
#pragma once

#include <string>
#include <vector>

#include "engine/base/enums.h"
#include "engine/base/record.h"
#include "engine/base/shared.h"

struct ScenarioParty;

struct QuestStaticWave {
  struct EnemyData {
    int id = 0;
    int charaId = 0;
    int level = 0;
    int hpratio = 0;  // The share of its health at which it flees.
    RECORD(id, charaId, level, hpratio);

    bool operator==(const EnemyData&) const = default;
  };

  struct WaveStatic {
    int id = 0;
    int InfoId = 0;  // Names the wave's texts.
    int enemiesId = 0;
    std::vector<EnemyData> enemyList;
    Shared<ScenarioParty> vsFriendsList;  // Only in a versus wave.
    std::string bgmName;
    std::string authName;  // The production that introduces the boss.
    RECORD(id, InfoId, enemiesId, enemyList, vsFriendsList, bgmName, authName);
  };

  // By ascending id.
  std::vector<WaveStatic> waveList;
  RECORD(waveList);
};

// A text shown during a wave.
struct WaveTextInfoData {
  MEMBER_ENUM(DispType, PLAYER, ENEMY, LOSE, SKILL);

  int InfoId = 0;
  DispType InfoDispType = DispType::PLAYER;
  int TurnCount = 0;
  int DispTime = 0;
  std::string InfoText;
};
