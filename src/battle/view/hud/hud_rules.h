// The battle HUD's rules without its widgets: what the refresh of one frame works out from the step machine, the camera
// and the battle, and what each small display shows for its values. BattleHud applies them to the holders.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/flow/battle_scene_state.h"
#include "battle/flow/battle_steps.h"
#include "data/chara/chara_def.h"

namespace battle {

// The cameras in which the field gauges show.
bool IsBattleCamera(CameraType type);

// What one refresh worked out, for its later steps and for the deck's and the field gauges' shares.
struct GuiFrame {
  CameraType cameraType = CameraType::None;
  bool commandCamera = false;
  bool battleCamera = false;
  // The chain banner is shown and its back layer plays its START segment.
  bool chainStart = false;
  // A production covers the field: chain start, or the production player's object is shown.
  bool productionBusy = false;
  // The command bar was hidden and its parts were reset in this frame.
  bool panelFresh = false;
};

// The command bar outside the command camera: hidden while a production, the chain's start, a late arts or the step
// keep it away.
struct BarFacts {
  StepState machine;
  bool trainingProduction = false;
  bool production = false;
  bool chainStart = false;
};
bool LateArts(const StepState& machine);
bool BarHidden(const BarFacts& facts);
// Whether MenuAll shows while the bar is hidden, from whether it shows now: only a training production alone brings it
// in, and only a training production keeps it.
bool MenuShownWhileBarHidden(bool shown, const BarFacts& facts);

// The extra-action gauge, from the points gathered and the extra cards granted.
struct ActGauge {
  // Points not yet spent on extra cards, whole extra actions in stock, and the stock as a real number.
  int rest = 0;
  int stock = 0;
  float fill = 0;
};
ActGauge ActGaugeOf(int addAction, int addCount);
// The fill of an image that shows the part of a stock above its whole actions: 2.35 shows 0.35.
float Fraction(float stock);
// The fill of the first image while a change animates: it travels in the first 60 % of the animation.
float TravelledFill(float shown, float target, float playTime, float outTime);
// The sounds of a change from `shown` to `rest` points: the stock rising, falling, and any gain.
std::vector<std::string> GaugeSounds(int shown, int rest);
// "獲得點數1.5倍", shown only on a gain with a master skill's rate above 1.
std::string GainText(float playerSkillAdd);

// Cards still selectable in this turn, and the gradation that a counter shows for a value.
int CardsLeft(int addCount, int chosen);
int GradationIndex(int value);

// The auto notice while the lock is held (bit 0) and while it closes (bit 1).
enum class AutoNotice { kNone, kShow, kClose, kHidden };
struct AutoNoticeFacts {
  int autoInfo = 0;
  bool shown = false;
  bool playing = false;
};
// What the notice does in this frame, and the new `autoInfo`.
std::pair<AutoNotice, int> AutoNoticeStep(const AutoNoticeFacts& facts);

// The captain's caution: shown, or leaving.
bool CaptainCautionWanted(bool noCaptain, bool productionBusy, STEP step);

// A waiting-skill mark: uses left (-1 without a limit), and how the mark shows them.
int WaitUsesLeft(int activationNum, int waitCount);
struct WaitMark {
  bool baseShown = false;
  int sprite = 1;
  std::string gradient;
  std::string text;
  bool mugen = false;
  bool lock = false;
};
WaitMark WaitMarkOf(bool b, int n, bool dis, bool noCaptain);

// The sprite of the wild-power total's condition mark.
int YaseiCondition(int wp);
// A chain counter's clip: "01", "02"...
std::string ChainClip(int chainCount);

// The clip of a slot's arts glow: NORMAL, or for a fully grown arts the colour of its chain kind.
std::string ArtsClip(CharaDef::OrderCardType synergy);

// The master skill's confirmation: the sub-step that an answer leads to, or none when the answer came too late.
struct SkillAnswer {
  bool tutorial = false;
  int playerSkill = 0;
  int playerSkillExec = 0;
  int index = 0;
};
std::optional<SUBSTEP> SkillWindowStep(SUBSTEP now, const SkillAnswer& answer);

// The huge enemy whose model is drawn: what the choice knows of each enemy of the wave.
struct HugeFacts {
  int huge = 0;
  // Its model is shown and has finished loading.
  bool ready = false;
  // `nowHp` at most `escapeHp`.
  bool down = false;
};
// The position in the wave of the enemy drawn, or -1; `acting` is the enemy that the current action names, or -1.
int ChooseHuge(const std::vector<HugeFacts>& wave, int acting);

}  // namespace battle
