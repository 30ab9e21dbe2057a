// Battle: the whole state of one battle. The rules are free functions over it (docs/battle-rules.md).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/rules/state/action.h"
#include "battle/rules/state/presenter.h"
#include "battle/rules/state/tutorial_step.h"
#include "data/battle/battle_param.h"
#include "data/battle/debug_party.h"
#include "data/battle/deck_info.h"
#include "data/master_skill/master_skill_pack_data.h"
#include "engine/base/enums.h"
#include "engine/base/random.h"

namespace battle {

// How likely a target in front, and one that waits behind, is chosen.
inline constexpr int hateBase = 100;
inline constexpr int hateWait = 30;
// Extra-action points: what one extra command costs, and the most that a side can store at first.
inline constexpr int addActionUse = 100;
inline constexpr int actionMax = 300;
// Cards that the player plays in a turn, and extra commands that the player may add.
inline constexpr int numberAction = 3;
inline constexpr int numberAddAction = 2;
// Wild power in tenths per point of a TRY card, then the thresholds of the cards' condition marks.
inline constexpr std::array<int, 4> wildPowerParam{10, 200, 300, 2147483647};
// The depth between the two sides' lines, and the depth of each line.
inline constexpr float distanceFriendsEnemy = 6;
inline constexpr float playerBasePos = distanceFriendsEnemy * -0.5F;
inline constexpr float enemyBasePos = distanceFriendsEnemy * 0.5F;
// What the tables' chances, rates and shares in percent are counted against.
inline constexpr int kWhole = 100;

// A training mission's bonus: due once the boss has been beaten often enough, then its banner plays, then idle.
NAMED_ENUM(TrainingMissionStep, Playing = -1, Idle = 0, Due = 1);

// What one use of the master skill's RECOVERY would free a party member of: buffs of each generation, and the keys of
// abilities that it would cancel on the member.
struct PlayerSkillRecover {
  Friends* ply = nullptr;
  BuffList newBuff;
  BuffList buff;
  std::vector<int> recover;
};

class Battle {
 public:
  // Both must outlive the battle. Every draw comes from `random`, in the order of the rules.
  Battle(RandomSource& random, Presenter& presenter) : random(random), presenter(presenter) {}
  Battle(const Battle&) = delete;

  // A fighter that belongs to the battle, but to no side yet.
  template <class T>
  T& NewChara() {
    return static_cast<T&>(*roster_.emplace_back(std::make_unique<T>()));
  }

  // The party, the current wave, then the opponent's party.
  template <class Visit>
  void ForEachChara(Visit visit) const {
    for (Chara* chr : player) visit(*chr);
    for (Chara* chr : emyWave) visit(*chr);
    for (Chara* chr : versus) visit(*chr);
  }
  // The party, or else the current wave followed by the opponent's party.
  CharaList Side(bool playerSide) const {
    if (playerSide) return {player.begin(), player.end()};
    CharaList side(emyWave.begin(), emyWave.end());
    Append(side, versus);
    return side;
  }
  int& GiveupsOf(const Chara& fallen) { return fallen.IsPlayerSide() ? giveupPlayer : giveupVersus; }

  RandomSource& random;
  Presenter& presenter;
  BattleParam battleParam;

  // The kind of battle.
  bool pvpBattle = false;
  bool friendsBattle = false;
  bool friendWild = false;
  bool trainingBattle = false;
  // 1 when the player acts first in a PvP training battle, -1 when the opponent does.
  int pvpTraining = 0;
  TutorialStep tutorialStep = TutorialStep::NONE;
  // The card kinds that the next draws must produce, first entry first.
  std::vector<CharaDef::OrderCardType> tutorialOrder;
  // The player's switches: automatic choice and double speed; negative when they are not offered.
  int autoOrder = 0;
  int timeScale = 0;
  // The opponent plays without looking ahead.
  bool vsStupid = false;
  // Without the captain, waiting skills fire without their switch and chains earn no extra commands.
  bool noCaptain = false;
  bool noTavi = false;
  CharaDef::AbilityTraits traitsTerrain = CharaDef::AbilityTraits::without;
  CharaDef::AbilityTraits2 traitsTimezone = CharaDef::AbilityTraits2::without;

  // What the party and the opponent's party are made from.
  DeckInfo deck;
  DeckInfo pvpDeck;
  // The fighters. One that has fallen stays in its list.
  std::vector<Friends*> player;
  std::vector<Enemy*> enemy;
  std::vector<Enemy*> emyWave;
  std::vector<Friends*> versus;
  // Every ability entry of every fighter; an ability's key is its position.
  std::vector<CharaBuffParamAbility> abilityBuffList;

  // The wave.
  int numberWave = 0;
  int currentWave = 0;
  CharaDef::EnemyMask waveEnemy{};
  // Positions in emyWave; -1 for none.
  int rare = -1;
  int boss = -1;

  // The turn.
  int turnCount = 0;
  int waveTurn = 0;
  Chara* playerTarget = nullptr;
  Chara* lastTarget = nullptr;
  Friends* enemyTarget = nullptr;
  // The idx of the party member whose hit landed last.
  int lastDamageFriends = 0;
  std::vector<Shared<Action>> plySchedules;
  std::vector<Shared<Action>> enemySchedules;
  // Those of each side who have fallen.
  int giveupPlayer = 0;
  int giveupVersus = 0;

  // Ailments, abilities and tactics.
  CharaList bleedChr;
  CharaList burnedChr;
  // The kinds of buff that the party has placed, for the missions.
  std::vector<BuffType> statusError;
  // That side has tactics that have not fired yet.
  bool tacticsPlayer = false;
  bool tacticsVersus = false;
  // Until the scene has shown them: whose tactics have landed (1 the party's, 2 the opponent's), and their effects. The
  // effect "wild" on nobody is for the wild power gauge.
  int tacticsStep = 0;
  std::vector<std::pair<Chara*, std::string_view>> tacticsEff;

  // Cards, commands and the master skill. The front of a pile is its top; the party's cards start in `disCard`.
  CardPile stackCard;
  CardPile disCard;
  CardPile vssCard;
  CardPile vdsCard;
  // The tactics cards of the party and of the opponent.
  CardPile tacCard;
  CardPile vtcCard;
  // The commands of each side in play order, the waiting members' actions, and the commands that paralysis dropped.
  std::vector<Shared<FriendsCommand>> plyCmd;
  std::vector<Shared<Action>> plyWait;
  std::vector<Shared<FriendsCommand>> plyRmv;
  std::vector<Shared<EnemyCommand>> emyCmd;
  std::vector<Shared<FriendsCommand>> vssCmd;
  std::vector<Shared<Action>> vssWait;
  std::vector<Shared<FriendsCommand>> vssRmv;
  // How far the playback of each list has come.
  int plyCmdCtr = 0;
  int emyCmdCtr = 0;
  int vssCmdCtr = 0;
  // The scheduled actions already taken in this turn.
  std::vector<Shared<Action>> scheduleActionDup;
  // The length of the chain being played.
  int chainCount = 0;
  // Tickles tried against each side in this battle.
  int ticklingPlayer = 0;
  int ticklingVersus = 0;
  // The party's master skill, or none. `playerSkill` is its type while it can be started in this turn, negated once a
  // card is chosen; `playerSkillExec` is 0 while it is available, 1 while it takes effect, -1 once it is spent for the
  // turn. A negative `playerSkillMax` allows any number of uses.
  Shared<MasterSkillPackData> masterSkill;
  int playerSkill = 0;
  int playerSkillExec = 0;
  int playerSkillMax = 0;
  // Its parameter at its level, its whole-number parameter, and the picks left in a choice of members.
  float playerSkillPrm = 0;
  int playerSkillNum = 0;
  int playerSkillCard = 0;
  // The members that a RECOVERY use would free, worked out when its button is pressed.
  std::vector<PlayerSkillRecover> playerSkillRecover;
  // A developer's switch: the uses are not counted.
  bool infinitePlayerSkill = false;
  // The master skill's factors on the extra-action points, on the damage that the party deals and on the damage that it
  // takes, and the turns that the party waits after ALL_WAIT (-1 for a parameter of 0).
  int playerSkillCount = 0;
  float playerSkillAdd = 1;
  float playerSkillAtk = 1;
  float playerSkillDef = 1;
  int playerSkillWait = 0;
  // The plasm points of each party.
  int plyPlasm = 0;
  int vssPlasm = 0;
  // In tenths.
  int wildPower = 0;
  int wildPowerBF = 0;
  int wildPowerVersus = 0;
  int addAction = 0;
  int addActionVersus = 0;
  int oldAddAction = 0;
  // The extra commands that the player has added in this turn.
  int addCount = 0;
  int addActionMax = actionMax;
  int addActionVersusMax = actionMax;

  // For the report at the end: the longest chains and how many there were, and other counts.
  int maxChain = 0;
  int maxChainBeat = 0;
  int maxChainAction = 0;
  int maxChainTry = 0;
  int chainExec = 0;
  int okawari = 0;
  int artsCount = 0;
  int continueCount = 0;
  int pelkaStatus = 0;
  int maxDmg = 0;
  // Turns after which the shown state differed from the one that was worked out.
  int errPlayer = 0;
  int errEnemy = 0;
  int errVersus = 0;

  // Training. At each revival the boss's values are scaled by these thousandths.
  int trainingHp = 0;
  int trainingAtk = 0;
  int trainingDef = 0;
  int trainingRevive = 0;
  std::int64_t trainingScore = 0;
  // The revivals at the last mission bonus, and from one bonus to the next.
  int trainingMission = 0;
  int trainingMissionNum = 1;
  std::vector<DebugParty::TrainingMission> trainingMissionList;
  TrainingMissionStep trainingMissionStep = TrainingMissionStep::Idle;
  std::int64_t pvpTrainingScorePlayer = 0;
  std::int64_t pvpTrainingScoreVersus = 0;

 private:
  std::vector<std::unique_ptr<Chara>> roster_;
};

}  // namespace battle
