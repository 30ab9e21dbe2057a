// SceneBattleArgs: everything that starts one battle, as the screen that started it filled it in.
#pragma once

#include <cstdint>
#include <vector>

#include "core/scene/scene_name.h"
#include "data/battle/debug_party.h"
#include "data/chara/param_preset.h"
#include "data/pvp/pvp_dynamic_data.h"
#include "data/user/tutorial_sequence.h"
#include "engine/base/date_time.h"
#include "net/protocol/helper.h"
#include "net/protocol/pvp.h"
#include "net/protocol/quest.h"

struct SceneBattleArgs : SceneArgs {
  using DrewItem = ORVFW::HttpRequest::Protocol::DrewItem;
  using Helper = ORVFW::HttpRequest::Protocol::Helper;
  using OppUser = ORVFW::HttpRequest::Protocol::OppUser;
  using MissionBonus = DebugParty::TrainingMission;

  // The server's id of the battle; 0 plays the authored parties and repeats after a loss.
  std::int64_t hash_id = 0;
  TutorialUtil::Sequence tutorialSequence{};
  int questOneId = 0;
  // The enemy group of each wave; empty plays the quest's waves in order.
  std::vector<int> waveEnemiesIdList;
  std::vector<DrewItem> dropItemList;
  DateTime startTime;
  int eventId = 0;
  int selectDeckId = 0;
  Shared<Helper> helper;
  int attrIndex = 0;
  // Set for a PvP battle.
  Shared<OppUser> oppUser;
  PvpDynamicData::EnemyInfo::Difficulty difficulty{};
  // The opponent's board bonus for each of its slots.
  std::vector<PrjUtil::ParamPreset> pvpBoard;
  bool pvp3x = false;
  // The turn limit of a tactics duel.
  int pvpTraining = 0;
  bool isQuestNoClear = false;
  int pvpSeasonId = 0;
  // Above 0 without an opponent: a training battle with this turn limit.
  int trainingTurn = 0;
  int trainingDay = 0;
  int trainingSeasonId = 0;
  int trainingMission = 0;
  std::vector<MissionBonus> trainingMissionList;
  // In thousandths, at each revival of the boss.
  int trainingHp = 0;
  int trainingAtk = 0;
  int trainingDef = 0;
  std::int64_t trainingScore = 0;
  // Where a loss or a retreat leads; None for the usual way. The arguments are not stored.
  SceneName resultNextSceneName = SceneName::None;
  Shared<SceneArgs> resultNextSceneArgs;

  FIELDS(hash_id, tutorialSequence, questOneId, waveEnemiesIdList, dropItemList, startTime, eventId, selectDeckId,
         helper, attrIndex, oppUser, difficulty, pvpBoard, pvp3x, pvpTraining, isQuestNoClear, pvpSeasonId,
         trainingTurn, trainingDay, trainingSeasonId, trainingMission, trainingMissionList, trainingHp, trainingAtk,
         trainingDef, trainingScore, resultNextSceneName);
};
