/*
 * Derives a battle's starting choices from plain values: the kind of start, resource paths, stage,
 * switches and captions. The results depend on the arguments alone, and where several conditions
 * hold, the order of the tests decides. LocksSwitches gives AutoOrderOf and TimeScaleOf the same
 * tutorial lock, and authPath builds the paths that ProductionPaths returns. ActiveMissionBonuses
 * drops bonuses without a positive value, a test that TrainingMissionLines does not repeat.
 */
#include "battle/flow/setup_rules.h"

#include <fmt/format.h>

namespace battle {
namespace {

using TutorialUtil::Sequence;

// INVALID means no tutorial here; of the tutorial sequences, BATTLE_03 alone leaves the switches
// free.
bool LocksSwitches(Sequence sequence) { return sequence != Sequence::INVALID && sequence != Sequence::BATTLE_03; }

bool Within(int id, int low, int high) { return id >= low && id <= high; }

}  // namespace

StartKind KindOf(std::int64_t hashId, int trainingTurn, bool hasOpponent) {
  // Comes first, so a hash id of 0 means the authored parties even with training turns or an
  // opponent.
  if (hashId == 0) return StartKind::kFixed;
  if (trainingTurn >= 1) return StartKind::kTraining;
  return hasOpponent ? StartKind::kVersus : StartKind::kQuest;
}

std::string FixedPartyPath(bool hasOpponent) {
  return fmt::format("Charas/Parameter/DebugParty/DebugParty{}", hasOpponent ? "_pvp" : "_normal");
}

// Id 7 gives tier 1; for -1 the remainder is -1, which the added 3 brings to 2.
std::string FixedOpponentPath(int friendId) {
  // Friend ids are never negative; the remainder keeps a bad one inside the three authored parties all the same.
  const int tier = ((friendId % 3) + 3) % 3;
  return fmt::format("Charas/Parameter/DebugParty/PvpData/DebugParty_pvp_enemy_{}_1", tier);
}

std::string FixedWavePath(int waveId) {
  // The id is padded with zeros to five digits: 12 becomes 00012.
  return fmt::format("Charas/Parameter/DebugQuestWave/ParamQuestWave_{:05}", waveId);
}

TutorialStep TutorialStepOf(Sequence sequence) {
  switch (sequence) {
    case Sequence::BATTLE_00:
      return TutorialStep::START1;
    case Sequence::BATTLE_01:
      return TutorialStep::START2;
    case Sequence::BATTLE_02:
      return TutorialStep::START3;
    case Sequence::BATTLE_03:
      return TutorialStep::START4;
    default:
      return TutorialStep::NONE;
  }
}

int PvpTrainingOf(bool pvpBattle, int argsPvpTraining, int plyPlasm, int vssPlasm) {
  if (!pvpBattle || argsPvpTraining <= 0) return 0;
  // Equal plasm counts as 1, so the player's side keeps the first move on a tie.
  return plyPlasm < vssPlasm ? -1 : 1;
}

std::string StageNameOf(const StageChoice& choice) {
  if (choice.trainingBattle) return choice.debug || choice.questStage.empty() ? "SD_dojo_noon_a" : choice.questStage;
  if (choice.pvpBattle) return !choice.debug && !choice.questStage.empty() ? choice.questStage : "SD_pvpstadium_noon_a";
  // Without a server session the enemy ids can override the quest's stage; if both ranges occur,
  // the first one tested wins.
  if (choice.debug && !choice.friendsBattle) {
    const auto any = [&choice](int low, int high) {
      for (const int id : choice.enemyIds)
        if (Within(id, low, high)) return true;
      return false;
    };
    if (any(21240, 21259)) return "SD_city_plaza_boss_noon_a";
    if (any(21280, 21289)) return "SD_watersideport_boss_noon_a";
  }
  // The explicit std::string is needed because a string_view does not convert to one implicitly.
  return choice.questStage.empty() ? std::string(kFallbackStage) : choice.questStage;
}

int AutoOrderOf(const SwitchChoice& choice) {
  if (LocksSwitches(choice.tutorialSequence)) return -1;
  // Stands before the debug test, so an uncleared quest without permission stays locked there too.
  // TimeScaleOf has no such condition: double speed does not wait for a clear.
  if (!choice.pvpBattle && choice.autoModeEnable == 0 && choice.clearNum < 1) return -1;
  if (choice.debug) return 0;
  return choice.storedAuto ? 1 : 0;
}

int TimeScaleOf(const SwitchChoice& choice) {
  if (LocksSwitches(choice.tutorialSequence)) return -1;
  if (choice.debug) return 0;
  return choice.storedSpeed ? 1 : 0;
}

std::string authPath(std::string_view auth) { return fmt::format("Auth/{}", auth); }

std::vector<std::string> ProductionPaths(bool pvpBattle, bool friendsBattle, bool friendWild, bool trainingBattle) {
  // Tested before friendsBattle, so a friends battle with friendWild set gets all three
  // productions rather than the entry alone.
  if (pvpBattle || friendWild)
    return {authPath("AT@AT_PVP_ET_0001_"), authPath("AT@AT_PVP_WI_0001_"), authPath("AT@AT_PVP_LO_0001_")};
  if (friendsBattle) return {authPath("AT@AT_PVP_ET_0001_")};
  if (trainingBattle) return {authPath("AT@AT_TBR_ET_0001_"), authPath("AT@AT_TBR_WI_0001_")};
  return {};
}

// Both duel results, -1 and 1, select the first track; 0 means no duel.
std::string_view PvpBgmOf(int pvpTraining) { return pvpTraining != 0 ? "prd_bgm0082" : "prd_bgm0005"; }

std::vector<DebugParty::TrainingMission> ActiveMissionBonuses(const std::vector<DebugParty::TrainingMission>& list) {
  std::vector<DebugParty::TrainingMission> active;
  for (const DebugParty::TrainingMission& bonus : list)
    if (bonus.type != TrainingMissionType::INVALID && bonus.val > 0) active.push_back(bonus);
  return active;
}

std::vector<std::string> TrainingMissionLines(int trainingMissionNum,
                                              const std::vector<DebugParty::TrainingMission>& bonuses) {
  if (bonuses.empty()) return {};
  std::vector<std::string> lines{fmt::format("每打倒強敵{}名將發動以下獎勵效果！", trainingMissionNum)};
  for (const DebugParty::TrainingMission& bonus : bonuses) {
    std::string line;
    switch (bonus.type) {
      case TrainingMissionType::MASTER_SKILL:
        line = fmt::format("　隊長技能使用次數{}回復", bonus.val);
        break;
      case TrainingMissionType::WAIT_SKILL:
        line = fmt::format("　我方全體待機技能使用次數{}回復", bonus.val);
        break;
      case TrainingMissionType::OKAWARI:
        line = fmt::format("　再來一碗次數＋{}", bonus.val);
        break;
      case TrainingMissionType::HP:
        line = fmt::format("　我方全體體力{}％回復", bonus.val);
        break;
      case TrainingMissionType::MP:
        line = fmt::format("　我方全體ＭＰ＋{}", bonus.val);
        break;
      default:
        // Continues the loop over the bonuses, not just the switch; a break would add an empty
        // coloured line for an unknown kind.
        continue;
    }
    lines.push_back(fmt::format("<color=#ff0000>{}</color>", line));
  }
  return lines;
}

// The gap shrinks as the row fills, from 90 for two members to 10 for five or more; a single icon
// needs none.
int MenuIconSpacing(int members) {
  if (members >= 5) return 10;
  if (members == 4) return 22;
  if (members == 3) return 56;
  if (members == 2) return 90;
  return 0;
}

std::string TurnCaption(int turn, int turnLimit) {
  // Turn 3 with limit 10 shows 3/10; a limit of 0 or less shows the turn alone.
  return turnLimit > 0 ? fmt::format("回合 {}/{}", turn, turnLimit) : fmt::format("回合 {}", turn);
}

}  // namespace battle
