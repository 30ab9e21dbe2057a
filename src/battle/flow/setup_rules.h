// The choices that start a battle, as plain functions of its start record: where its parties and waves come from,
// its stage, its productions, how the player's switches start, and the captions that the screen starts with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/rules/state/tutorial_step.h"
#include "data/battle/debug_party.h"
#include "data/user/tutorial_sequence.h"

namespace battle {

// Where the decks, the helper and the quest come from, by the first row that matches.
enum class StartKind {
  kVersus,    // a server battle against an opponent's party
  kQuest,     // a server battle of a quest, perhaps with a helper
  kTraining,  // a server battle of the training dojo
  kFixed,     // no server battle: the authored parties
};
StartKind KindOf(std::int64_t hashId, int trainingTurn, bool hasOpponent);

// The authored party of the player's side, and of the opponent of a battle without a server session.
std::string FixedPartyPath(bool hasOpponent);
inline constexpr std::string_view kFixedOpponentPath = "Charas/Parameter/DebugParty/DebugParty_pvp_enemy";
// The authored stand-in for an opponent that came without its characters.
std::string FixedOpponentPath(int friendId);
// An authored wave set, by its id.
std::string FixedWavePath(int waveId);
// The wave set of a training battle with the authored parties.
inline constexpr int kFixedTrainingWaveId = 99999;
// The score that a training battle with the authored parties starts from.
inline constexpr std::int64_t kFixedTrainingScore = 10000;

// The guide's first step in a tutorial battle, NONE in any other.
TutorialStep TutorialStepOf(TutorialUtil::Sequence sequence);

// The tactics duel of a PvP battle: 0 when the arguments ask none, else -1 when the player's plasm is below the
// opponent's (the opponent acts first), 1 otherwise.
int PvpTrainingOf(bool pvpBattle, int argsPvpTraining, int plyPlasm, int vssPlasm);

// The stage of a battle, before its pack prefix.
struct StageChoice {
  bool trainingBattle = false;
  bool pvpBattle = false;
  bool friendsBattle = false;
  // A battle without a server session.
  bool debug = false;
  std::string questStage;
  // The ids of every enemy of every wave.
  std::vector<int> enemyIds;
};
inline constexpr std::string_view kStagePackPrefix = "Stage/PackData/";
inline constexpr std::string_view kFallbackStage = "SD_grassland_noon_a";
std::string StageNameOf(const StageChoice& choice);

// The player's switches at the start: auto play (`autoOrder`) and double speed (`timeScale`). -1 is locked.
struct SwitchChoice {
  TutorialUtil::Sequence tutorialSequence{};
  bool pvpBattle = false;
  bool debug = false;
  // The quest group's permission, and how often the quest was cleared.
  int autoModeEnable = 0;
  int clearNum = 0;
  // The player's stored switches for the quest's category.
  bool storedAuto = false;
  bool storedSpeed = false;
};
int AutoOrderOf(const SwitchChoice& choice);
int TimeScaleOf(const SwitchChoice& choice);

// The path of a cut-scene production.
std::string authPath(std::string_view auth);
// The productions of a kind of battle, as paths: entry, then win and loss where it has them.
std::vector<std::string> ProductionPaths(bool pvpBattle, bool friendsBattle, bool friendWild, bool trainingBattle);
// The dojo's two hosts of a training battle's productions, by their key in the production table.
struct DojoHost {
  int key = 0;
  int charaId = 0;
  std::string_view objectName;
};
inline constexpr DojoHost kDojoHosts[] = {{6, 222, "Tamber6"}, {7, 223, "Tamber7"}};

// The music of a PvP battle.
std::string_view PvpBgmOf(int pvpTraining);

// The training bonuses that act: a kind and a positive value.
std::vector<DebugParty::TrainingMission> ActiveMissionBonuses(const std::vector<DebugParty::TrainingMission>& list);
// The menu's mission lines of a training battle: a heading and one red line per bonus of a known kind; none without
// bonuses.
std::vector<std::string> TrainingMissionLines(int trainingMissionNum,
                                              const std::vector<DebugParty::TrainingMission>& bonuses);
// The spacing of the menu's row of party icons, by the number of members.
int MenuIconSpacing(int members);
// The turn counter of the HUD: the turn, then the turn limit of a training battle or of a tactics duel (0: none).
std::string TurnCaption(int turn, int turnLimit);

}  // namespace battle
