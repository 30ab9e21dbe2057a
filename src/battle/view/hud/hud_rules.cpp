/*
 * Turns plain values of the step machine, the camera and the battle into what the displays show:
 * visibility, fills, sounds, texts, clip names and the huge enemy to draw. The functions keep no
 * state, so whatever must last until the next frame, such as `autoInfo` or the menu's visibility,
 * comes in as an argument and goes back as a result. The bar's two rules list the same causes and
 * must change together.
 */
#include "battle/view/hud/hud_rules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/rules/state/battle.h"

namespace battle {

bool IsBattleCamera(CameraType type) {
  switch (type) {
    case CameraType::Battle:
    case CameraType::Battle2:
    case CameraType::Battle3:
    case CameraType::Skill:
    case CameraType::Wait:
    case CameraType::Dead:
    case CameraType::PlayerPoison:
    case CameraType::EnemyPoison:
    case CameraType::Tutorial4:
      return true;
    default:
      return false;
  }
}

bool LateArts(const StepState& machine) {
  return (machine.step == STEP::PlayerTurn || machine.step == STEP::VersusTurn) && machine.subStep == SUBSTEP::Arts &&
         machine.stepCtr > 10;
}

bool BarHidden(const BarFacts& facts) {
  return !facts.machine.IsPlaying() || facts.production || facts.chainStart || LateArts(facts.machine) ||
         facts.trainingProduction;
}

// Holds only while BarHidden is true: with no other cause, the training production must then be
// what hides the bar.
bool MenuShownWhileBarHidden(bool shown, const BarFacts& facts) {
  const bool others = !facts.machine.IsPlaying() || facts.production || facts.chainStart || LateArts(facts.machine);
  if (!shown) return !others;
  return facts.trainingProduction;
}

// If a card cost 100 points, 335 gathered and one card granted would leave rest 235, stock 2 and
// fill 2.35.
ActGauge ActGaugeOf(int addAction, int addCount) {
  const int rest = addAction - addCount * addActionUse;
  return {
      .rest = rest, .stock = rest / addActionUse, .fill = static_cast<float>(rest) / static_cast<float>(addActionUse)};
}

float Fraction(float stock) { return std::fmod(stock, 1.0F); }

// The whole stock is interpolated before its fraction is taken, so the fill wraps at each whole
// action: from 1.5 to 2.25, at 0.3 s of 1 s, the share is 0.5 and 1.875 shows 0.875. A zero
// `outTime` jumps to the target.
float TravelledFill(float shown, float target, float playTime, float outTime) {
  const float share = outTime > 0 ? std::min(playTime / outTime / 0.6F, 1.0F) : 1.0F;
  return Fraction(shown + (target - shown) * share);
}

std::vector<std::string> GaugeSounds(int shown, int rest) {
  std::vector<std::string> sounds;
  const int before = shown / addActionUse;
  const int after = rest / addActionUse;
  if (after > before) sounds.emplace_back("prd_se_action_right_add_charge");
  if (after < before) sounds.emplace_back("prd_se_action_right_add_use");
  if (shown < rest) sounds.emplace_back("prd_se_action_right_add_gain");
  return sounds;
}

std::string GainText(float playerSkillAdd) { return fmt::format("獲得點數{:.1f}倍", playerSkillAdd); }

int CardsLeft(int addCount, int chosen) { return addCount + numberAction - chosen; }

int GradationIndex(int value) { return std::max(0, value - numberAction); }

// Closing (bit 1) goes before the lock (bit 0), so a lock taken meanwhile shows the notice only
// after it has hidden: 3 becomes 1, and the next call returns kShow.
std::pair<AutoNotice, int> AutoNoticeStep(const AutoNoticeFacts& facts) {
  int autoInfo = facts.autoInfo;
  if (autoInfo & 2) {
    const bool hidden = !facts.shown || !facts.playing;
    if (hidden) autoInfo &= ~2;
    return {hidden ? AutoNotice::kHidden : AutoNotice::kNone, autoInfo};
  }
  if (autoInfo & 1) return {facts.shown ? AutoNotice::kNone : AutoNotice::kShow, autoInfo};
  if (facts.shown && !facts.playing) return {AutoNotice::kClose, autoInfo | 2};
  return {AutoNotice::kNone, autoInfo};
}

bool CaptainCautionWanted(bool noCaptain, bool productionBusy, STEP step) {
  return noCaptain && !productionBusy && step >= STEP::WaveStart && step <= STEP::WaveClear;
}

int WaitUsesLeft(int activationNum, int waitCount) {
  return activationNum < 0 ? -1 : std::max(0, activationNum - waitCount);
}

// Without a captain the sprite is 3 whatever `b` is, while the gradient still follows `b`.
WaitMark WaitMarkOf(bool b, int n, bool dis, bool noCaptain) {
  return {.baseShown = n != 0,
          .sprite = noCaptain ? 3
                    : b       ? 2
                              : 1,
          .gradient = b ? "ON" : "OFF",
          .text = "<size=12>待機 </size> " + (n < 0 ? std::string("   ") : std::to_string(n)),
          .mugen = n < 0,
          .lock = dis};
}

int YaseiCondition(int wp) { return wp < 100 ? 1 : wp < 200 ? 2 : 3; }

std::string ChainClip(int chainCount) { return fmt::format("{:02}", chainCount); }

std::string ArtsClip(CharaDef::OrderCardType synergy) {
  switch (synergy) {
    case CharaDef::OrderCardType::BEAT:
      return "MAX_R";
    case CharaDef::OrderCardType::ACTION:
      return "MAX_B";
    case CharaDef::OrderCardType::TRY:
      return "MAX_G";
    default:
      return "NORMAL";
  }
}

// A tutorial answer goes on to the skill whatever its index.
std::optional<SUBSTEP> SkillWindowStep(SUBSTEP now, const SkillAnswer& answer) {
  if (now != SUBSTEP::Confirm) return std::nullopt;
  if (answer.tutorial) return SUBSTEP::Skill;
  const bool yes = answer.playerSkill >= 1 && answer.playerSkillExec == 0 && answer.index == 1;
  return yes ? SUBSTEP::Skill : SUBSTEP::Select;
}

int ChooseHuge(const std::vector<HugeFacts>& wave, int acting) {
  if (acting >= 0 && acting < static_cast<int>(wave.size())) {
    const HugeFacts& named = wave.at(acting);
    if (named.huge > 0 && named.ready) return acting;
  }
  // The first enemy with `huge` 1 is only a fallback, taken even before it is ready. A ready one
  // of 2 or more replaces it, and the last such wins unless an earlier one is down: with two ready
  // at 1 and 2, the choice is 2, or 1 if that one is down.
  int chosen = -1;
  for (int i = 0; i < static_cast<int>(wave.size()); ++i) {
    const HugeFacts& enemy = wave.at(i);
    if (enemy.huge == 1 && chosen < 0) chosen = i;
    if (enemy.huge >= 2 && enemy.ready) {
      chosen = i;
      if (enemy.down) break;
    }
  }
  return chosen;
}

}  // namespace battle
