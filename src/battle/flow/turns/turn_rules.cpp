/*
 * Turns the facts of a battle into the choices that a party's turn acts on: the sub-step, camera,
 * step motion, banner text or next scene step. The functions keep no state and change nothing in
 * the battle, so a caller may ask again in each frame with fresh facts. What differs between the
 * two parties comes in through the two TurnSide records below. Several results are meant to be
 * chained: FirstCardOf and HugeEnemyOf feed BattleCameraOf, and LaughOf feeds LaughVoiceTime.
 */
#include "battle/flow/turns/turn_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/rules/buffs/buffs.h"
#include "battle/rules/chains/chain_tables.h"
#include "battle/rules/decisions/enemy_decisions.h"
#include "battle/rules/targets/targets.h"
#include "engine/base/numbers.h"

namespace battle {

using CardType = CharaDef::OrderCardType;
using ActKey = CharaMotionDefine::ActKey;

// The tickling's clip tells whether the tickling worked, its sound how the player fares: a tickled
// member of the player's party shows myself_success but plays the fail sound. In kVersusSide the
// sounds are therefore swapped while the clips keep their sense.
const TurnSide kPlayerSide{.side = Side::Player,
                           .step = STEP::PlayerTurn,
                           .tickSide = TickSide::kParty,
                           .basePos = playerBasePos,
                           .backOffset = CameraConst::playerWaitPos,
                           .poisonCamera = CameraType::PlayerPoison,
                           .fadeInTime = kSideFadeTime,
                           .kpLabel = "獲得MP",
                           .chainFrontSubAlways = false,
                           .tickledClip = "myself_success",
                           .resistedClip = "myself_mistake",
                           .tickledSound = "prd_se_tickle_fail",
                           .resistedSound = "prd_se_tickle_success",
                           .tickleCameraFar = {-0.75F, -0.5F, 5},
                           .tickleCameraNear = {-0.75F, -0.5F, 3.5F},
                           .tickleEffectZ = 0.5F,
                           .authYaw = 0,
                           .partyExtras = true};

// Mirrors the player's record across the field: the back row's offset, the x and z of the
// tickling's close-ups and the effect's z change sign, and the production turns by 180 degrees. A
// change to one of these in kPlayerSide needs its mirrored twin here.
const TurnSide kVersusSide{.side = Side::Versus,
                           .step = STEP::VersusTurn,
                           .tickSide = TickSide::kVersus,
                           .basePos = enemyBasePos,
                           .backOffset = -CameraConst::playerWaitPos,
                           .poisonCamera = CameraType::EnemyPoison,
                           .fadeInTime = 0.5F,
                           .kpLabel = "獲得ＭＰ",
                           .chainFrontSubAlways = true,
                           .tickledClip = "enemy_success",
                           .resistedClip = "enemy_mistake",
                           .tickledSound = "prd_se_tickle_success",
                           .resistedSound = "prd_se_tickle_fail",
                           .tickleCameraFar = {0.75F, -0.5F, -5},
                           .tickleCameraNear = {0.75F, -0.5F, -3.5F},
                           .tickleEffectZ = -0.5F,
                           .authYaw = 180,
                           .partyExtras = false};

// Every step other than VersusTurn yields the player's record, so the caller has to pass one of
// the two turn steps.
const TurnSide& SideOf(STEP step) { return step == STEP::VersusTurn ? kVersusSide : kPlayerSide; }

BattleCameraSetting BattleCameraOf(CardType firstCard, const Enemy* huge) {
  using C = CameraConst;
  BattleCameraSetting setting;
  // A huge enemy overrides the first card. The camera rises by the enemy's height and moves by the
  // same amount along negative z, so its shot scales with the enemy.
  if (huge) {
    setting.cameraBattle = 3;
    setting.angle = C::battleBaseCameraAng3Max;
    setting.speed = C::battleBaseCameraSpd3;
    setting.fov = C::battleFieldOfView * 1.5F;
    setting.pos.y = huge->height;
    setting.pos.z = -huge->height;
    return setting;
  }
  // A turn without a first card shares the BEAT setting; TRY has no case of its own and takes the
  // default one.
  switch (firstCard) {
    case CardType::BEAT:
    case CardType::INVALID:
      setting.cameraBattle = 0;
      setting.angle = C::battleBaseCameraAng0Min;
      setting.speed = C::battleBaseCameraSpd0;
      break;
    case CardType::ACTION:
      setting.cameraBattle = 1;
      setting.angle = C::battleBaseCameraAng1;
      setting.speed = C::battleBaseCameraSpd1;
      break;
    default:
      setting.cameraBattle = 2;
      setting.angle = C::battleBaseCameraAng2;
      setting.speed = C::battleBaseCameraSpd2;
      break;
  }
  return setting;
}

const Enemy* HugeEnemyOf(const Battle& b) {
  // The index check lets a wave without a valid boss index fall through to the search, which takes
  // the first huge enemy in wave order.
  if (HasIndex(b.emyWave, b.boss) && b.emyWave[b.boss]->huge > 0) return b.emyWave[b.boss];
  auto found = std::ranges::find_if(b.emyWave, [](const Enemy* enemy) { return enemy->huge > 0; });
  return found == b.emyWave.end() ? nullptr : *found;
}

CardType FirstCardOf(const Battle& b) {
  if (b.plyCmd.empty() || !b.plyCmd.front()->card) return CardType::INVALID;
  return b.plyCmd.front()->card->card.type;
}

ActKey RowStepOf(int nowBack, int inBack) {
  // A fighter not placed yet steps forward even when its wanted row is the back one: -1 to 1 gives
  // FRONT_STEP, 0 to 1 BACK_STEP, 1 to 0 FRONT_STEP. From 1 to 2 it stays in the back row, so
  // there is no step.
  if (nowBack < 0) return ActKey::FRONT_STEP;
  if (nowBack == 0 && inBack > 0) return ActKey::BACK_STEP;
  if (nowBack > 0 && inBack <= 0) return ActKey::FRONT_STEP;
  return ActKey::INVALID;
}

float RowDepth(const TurnSide& side, int inBack) { return side.basePos + (inBack > 0 ? side.backOffset : 0); }

// The timer runs down from kRowStepTime: at 0.3 the fighter is still at fromZ, at 0.1 two thirds
// of the way, at 0 at toZ.
float SteppingDepth(float fromZ, float toZ, float timer) {
  return Lerp(fromZ, toZ, (kRowStepTime - timer) / kRowStepTime);
}

int WildPowerShown(int shown, int wildPower, int wildPowerBF, float scaledDelta, bool turnRuns) {
  const int total = wildPower / 10;
  if (!turnRuns) return total;
  // wildPowerBF is on the shown scale, a tenth of wildPower. With wildPower 250, wildPowerBF 5 and
  // a delta of 0.25, the step is 0.25 * 20 = 5, so 10 becomes 15 and 22 stops at 25. The minimum
  // of 1 keeps the count moving when a short frame truncates to 0.
  const int step = std::max(1, TruncateToInt(scaledDelta * static_cast<float>(total - wildPowerBF)));
  return std::min(shown + step, total);
}

SUBSTEP PlaySubStepOf(const FriendsCommand& cmd) {
  // The head of a chain goes to Chain even when it also has arts, so this test has to come before
  // the one for arts.
  if (cmd.chain < 0 && !cmd.chainLst.empty()) return SUBSTEP::Chain;
  if (cmd.arts >= 1) return SUBSTEP::Arts;
  return SUBSTEP::Attack;
}

PrepareChoice PrepareChoiceOf(const PrepareFacts& facts) {
  // The order matters: a fallen party gets the continue offer even with commands left. Commands
  // left without a target do not start; the turn then ends or waits as if the list were empty.
  if (facts.partyDown) return PrepareChoice::kContinueOffer;
  if (facts.commandLeft && facts.target) return PrepareChoice::kStart;
  return facts.actionsOver ? PrepareChoice::kEnd : PrepareChoice::kWait;
}

std::string DamageFactorText(int bonus) {
  // The tenths are written even when they are 0, so a bonus of 5 reads 1.05 and not 1.5.
  const int tenths = bonus / 10;
  const int hundredths = bonus % 10;
  return hundredths > 0 ? fmt::format("1.{}{}", tenths, hundredths) : fmt::format("1.{}", tenths);
}

ChainOption ChainOptionOf(const TurnSide& side, CardType headCard, int n, const Battle& b) {
  switch (headCard) {
    case CardType::TRY:
      // Wild power is divided by 10 here as in WildPowerShown, so the banner and the counter speak
      // of the same unit.
      return {2, "氣力值蓄力", fmt::format("<size=32>+{}</size>", chainWild(b, n) / 10)};
    case CardType::ACTION:
      return {1, std::string(side.kpLabel), fmt::format("<size=32>+{}</size>", chainKp(b, n))};
    case CardType::BEAT:
      return {3, "傷害", "<size=32>" + DamageFactorText(TruncateToInt(chainDmg(b, n))) + "</size>倍"};
    default:
      return {1, "傷害", "<size=32>3.3</size>倍"};
  }
}

std::string ChainClipName(int n) { return fmt::format("CHAIN_{:02}", n); }

std::string_view ChainStartSound(int n) { return n >= 5 ? "prd_se_five_chain_start" : "prd_se_chain_start"; }

ViewRect ChainViewRect(int j, int n) {
  const float width = 1 / static_cast<float>(n);
  return {static_cast<float>(j) * width, -0.1F, width, 1.1F};
}

ArtsPhase ArtsStartOf(bool hasProduction, bool superSpeed, int tickle) {
  // Start doubles as the answer for no production, so the tickling is skipped along with it.
  if (!hasProduction || superSpeed) return ArtsPhase::Start;
  return tickle != 0 ? ArtsPhase::TickleStart : ArtsPhase::Load;
}

ActKey LaughOf(int timeScale) { return timeScale < 1 ? ActKey::LAUGH : ActKey::LAUGH_SHORT; }

float LaughVoiceTime(ActKey laugh) { return laugh == ActKey::LAUGH_SHORT ? 3 : 5; }

float TickleResultTime(float voiceLength) { return std::max(voiceLength, kTickleResultTime); }

bool CommandFinished(const TurnSide& side, const CommandEndFacts& facts) {
  // This test precedes even the ended one, so the party's next command waits for the fall whatever
  // its action has done.
  if (side.partyExtras && facts.hugeFalling) return false;
  if (facts.ended) return true;
  // A chained successor may overlap its forerunner: once that has retreated or has no reflection
  // left, has landed its hits and has reached nextActionTime, it counts as finished before its
  // End. A successor outside a chain waits for ended.
  return (facts.retreated || facts.reflectEmpty) && facts.nextChained && facts.hitsLanded &&
         facts.actTim >= facts.nextActionTime;
}

TickEntry TickEntryOf(bool anyAfflicted, bool cameraInPlace, SUBSTEP next) {
  // With nobody afflicted the timer stays 0 and only skipTo is set; otherwise skipTo stays empty,
  // which tells the caller to wait.
  if (!anyAfflicted) return {.skipTo = next};
  if (cameraInPlace) return {.timer = kTickTimeInPlace};
  return {.timer = kTickTime, .moveCamera = true};
}

TurnEndChoice PlayerTurnEndOf(bool pvpBattle, bool friendsBattle) {
  return {.step = pvpBattle || friendsBattle ? STEP::VersusTurn : STEP::EnemyTurn};
}

TurnEndChoice VersusTurnEndOf(bool enemyTarget, bool playerTarget, bool trainingBattle) {
  // The missing enemy target is judged first, so the continue offer wins even when no player
  // target is left either.
  if (!enemyTarget) return {.continueOffer = true};
  return {.step = playerTarget || trainingBattle ? STEP::CommandSelect : STEP::WaveClear};
}

}  // namespace battle
