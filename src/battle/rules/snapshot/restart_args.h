// SceneBattleRestartArgs: the resume snapshot, written at every command selection and at the end, from which an
// interrupted battle continues where it stood. The stored text never holds the server's battle id; `version` carries
// it, folded with the fields that a tampered text would change.
#pragma once

#include <optional>
#include <string>

#include "battle/rules/state/battle.h"
#include "data/quest/data_manager_quest.h"
#include "data/scene_args/scene_battle_args.h"

namespace battle {

struct SceneBattleRestartArgs {
  struct Chara {
    int idx = 0;
    int hp = 0;
    int kp = 0;
    // The counters of the fighter's abilities, in the order of their keys.
    std::vector<int> reuse;
    std::vector<Buff> buff;
    int guts = 0;
    std::vector<int> recover;
    int actCount = 0;
    // A party member's place; for an enemy -1 when it has fallen, else 1.
    int inBack = 0;
    bool wait = false;
    int waitCount = 0;
    RECORD(idx, hp, kp, reuse, buff, guts, recover, actCount, inBack, wait, waitCount);
  };

  SceneBattleRestartArgs() = default;
  // Keeps the start record, and stores it unless it is a tutorial's. A disk that refuses it shows in
  // `Preferences::SaveFailed`.
  explicit SceneBattleRestartArgs(const SceneBattleArgs& args, std::string tableVersions = {});

  // The battle id folded with the snapshot's fields, and the fold undone: the battle id while nothing has changed.
  std::int64_t getVersion() const;
  std::int64_t getHash() const;

  SceneBattleArgs battleArgs;
  DataManagerQuest::BattleEndStatus battleEndStatus{};
  std::int64_t version = 0;
  int autoOrder = 0;
  int timeScale = 0;
  int wave = 0;
  int turn = 0;
  int waveTurn = 0;
  int masterSkill = 0;
  int wildPower = 0;
  int wildPowerVersus = 0;
  int addAction = 0;
  int addActionVersus = 0;
  int addActionMax = 0;
  int addActionVersusMax = 0;
  int lastDamageFriends = 0;
  int maxChain = 0;
  int maxChainBeat = 0;
  int maxChainAction = 0;
  int maxChainTry = 0;
  int chainExec = 0;
  std::vector<BuffType> statusError;
  int okawari = 0;
  int artsCount = 0;
  int continueCount = 0;
  int maxDmg = 0;
  int trainingRevive = 0;
  std::int64_t trainingScore = 0;
  std::int64_t pvpTrainingScorePlayer = 0;
  std::int64_t pvpTrainingScoreVersus = 0;
  // The give-ups of a side, complemented while its tactics are off.
  int giveupPlayer = 0;
  int giveupVersus = 0;
  int ticklingPlayer = 0;
  int ticklingVersus = 0;
  // The cards of the draw piles by `cid`, top first; the opponent's only in a versus battle.
  std::vector<int> plyCard;
  std::optional<std::vector<int>> vssCard;
  int target = -1;
  std::vector<Chara> player;
  std::vector<Chara> enemy;
  int errPlayer = 0;
  int errEnemy = 0;
  int errVersus = 0;
  // The versions of the wave and enemy tables, whose digits the check value folds in. Not stored.
  std::string tableVersions;

  FIELDS(battleArgs, battleEndStatus, version, autoOrder, timeScale, wave, turn, waveTurn, masterSkill, wildPower,
         wildPowerVersus, addAction, addActionVersus, addActionMax, addActionVersusMax, lastDamageFriends, maxChain,
         maxChainBeat, maxChainAction, maxChainTry, chainExec, statusError, okawari, artsCount, continueCount, maxDmg,
         trainingRevive, trainingScore, pvpTrainingScorePlayer, pvpTrainingScoreVersus, giveupPlayer, giveupVersus,
         ticklingPlayer, ticklingVersus, plyCard, vssCard, target, player, enemy, errPlayer, errEnemy, errVersus);
};

inline constexpr std::string_view battleRestartKey = "battleRestart";

// The buffs as they are stored: copies, whose scheduled skills carry no presentation.
std::vector<Buff> omitRestartParam(const BuffList& buffs);

// The first snapshot of a battle, which its starter writes before it changes to the battle.
SceneBattleRestartArgs SetRestart(const SceneBattleArgs& args, std::string tableVersions = {});
// Fills the snapshot from the battle and, unless it is a tutorial's, stores it. The caller has set `battleEndStatus`.
// False when the disk refuses it: the snapshot then lives only in memory until a later save of the preferences works,
// and the storage question has the player make room.
bool SaveRestart(const Battle& b, SceneBattleRestartArgs& args);
// The stored snapshot; none when there is none, or when the text is not one or holds no start record.
std::optional<SceneBattleRestartArgs> ReadRestart();
// As ReadRestart, and the key deleted when it gives none.
std::optional<SceneBattleRestartArgs> GetRestart();
bool IsRestart();
void DeleteRestart();

// Puts a saved state back into a battle built from the same start record; `battleEndStatus` tells the caller how to go
// on. A snapshot that names a fighter, a buff's giver, a card, a target, a wave or a last striker that the battle lacks
// changes nothing and gives false.
bool RestoreRestart(Battle& b, const SceneBattleRestartArgs& args);

}  // namespace battle
