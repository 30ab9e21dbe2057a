// The rules of a party's turn on the screen, as plain functions and one record per side: which sub-step follows,
// what the camera and the models are asked, what the chain banner says and when a command has played out. The party's
// own turn and the opponent party's turn differ only in the fields of their TurnSide.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/flow/battle_scene_state.h"
#include "battle/rules/state/battle.h"
#include "battle/rules/turns/side_turns.h"
#include "battle/view/field/camera_rules.h"
#include "data/chara/chara_motion_define.h"

namespace battle {

// Whose party plays the turn.
NAMED_ENUM(Side, Player, Versus);

// The seconds that the turn's waits last.
inline constexpr float kRowStepTime = 0.3F;
inline constexpr float kSkillShowTime = 2.5F;
inline constexpr float kTickTime = 2.5F;
inline constexpr float kTickTimeInPlace = 2;
inline constexpr float kNextTickTime = 0.5F;
inline constexpr float kTurnBannerTime = 1.5F;
inline constexpr float kTickleResultTime = 2;
inline constexpr float kSideFadeTime = 0.25F;

// The phases of the arts sub-step, in the numbering that the HUD and the camera compare (`stepCtr`).
NAMED_ENUM(ArtsPhase, Start = 0, Load = 1, Loading = 2, Playing = 3, TickleStart = 11, TickleOpen = 12, Laughing = 13,
           Laughed = 14, TickleResult = 15, Reload = 21);

// What sets one side's turn apart: its step, its lists and counters in the battle, where its party stands, its camera
// and its displays. The two records are kPlayerSide and kVersusSide.
struct TurnSide {
  Side side;
  STEP step;
  TickSide tickSide;
  // The depth of the side's front row, and the sign by which its back row lies further out.
  float basePos;
  float backOffset;
  // The camera of the side's ailment ticks, and how long the other side takes to come back after them.
  CameraType poisonCamera;
  float fadeInTime;
  // The ACTION chain's label on the banner, and whether the banner always opens with its second segment.
  std::string_view kpLabel;
  bool chainFrontSubAlways;
  // The tickling's result clips and sounds: for an arts that was tickled, and for one that resisted.
  std::string_view tickledClip;
  std::string_view resistedClip;
  std::string_view tickledSound;
  std::string_view resistedSound;
  // The close-up of the tickling, from the belly point: first, then closer; and where the effect stands.
  Vec3 tickleCameraFar;
  Vec3 tickleCameraNear;
  float tickleEffectZ;
  // The production faces the party (0) or turns round to face it (180).
  float authYaw;
  // Only the party's turn: the end report's chains and arts, the count-up of the wild power, the MP from damage, the
  // hold for a falling huge enemy, the wave pop-ups, the waiting-skill camera, the tutorial and the training boss.
  bool partyExtras;

  std::vector<Shared<FriendsCommand>>& Commands(Battle& b) const { return side == Side::Player ? b.plyCmd : b.vssCmd; }
  int& CmdCtr(Battle& b) const { return side == Side::Player ? b.plyCmdCtr : b.vssCmdCtr; }
  std::vector<Shared<Action>>& Waiting(Battle& b) const { return side == Side::Player ? b.plyWait : b.vssWait; }
  std::vector<Shared<Action>>& Schedules(Battle& b) const {
    return side == Side::Player ? b.plySchedules : b.enemySchedules;
  }
  const std::vector<Friends*>& Party(const Battle& b) const { return side == Side::Player ? b.player : b.versus; }
  int& Errors(Battle& b) const { return side == Side::Player ? b.errPlayer : b.errVersus; }
};

extern const TurnSide kPlayerSide;
extern const TurnSide kVersusSide;
const TurnSide& SideOf(STEP step);

// The battle camera of a turn's start, from the kind of the first command's card (INVALID for none) and the huge
// enemy of the wave, if any.
struct BattleCameraSetting {
  int cameraBattle = 0;
  float angle = 0;
  float speed = 0;
  float fov = CameraConst::battleFieldOfView;
  Vec3 pos = CameraConst::battleBaseCameraPos;
};
BattleCameraSetting BattleCameraOf(CharaDef::OrderCardType firstCard, const Enemy* huge);
// The wave's boss when it is huge, else its first huge enemy.
const Enemy* HugeEnemyOf(const Battle& b);
CharaDef::OrderCardType FirstCardOf(const Battle& b);

// The step that a fighter takes to its wanted row: FRONT_STEP, BACK_STEP or INVALID for none. A row above 0 is the
// back row, 0 the front row, below 0 not placed yet.
CharaMotionDefine::ActKey RowStepOf(int nowBack, int inBack);
// The depth of a fighter of the side in its row.
float RowDepth(const TurnSide& side, int inBack);
// The depth on the way there, `timer` seconds before the step ends.
float SteppingDepth(float fromZ, float toZ, float timer);

// The wild power that the HUD shows next, counting up from `shown` to `wildPower` / 10 in about a second; at once
// once the turn is over.
int WildPowerShown(int shown, int wildPower, int wildPowerBF, float scaledDelta, bool turnRuns);

// The sub-step that plays a command that is starting.
SUBSTEP PlaySubStepOf(const FriendsCommand& cmd);

// What Prepare does in a frame.
enum class PrepareChoice {
  kContinueOffer,  // the whole party is down
  kStart,          // the next command starts
  kEnd,            // the commands are over: on to the end phases
  kWait,           // the commands are over, but an action or a cover move still plays
};
struct PrepareFacts {
  bool partyDown = false;
  bool commandLeft = false;
  bool target = false;
  bool actionsOver = false;
};
PrepareChoice PrepareChoiceOf(const PrepareFacts& facts);

// The chain banner's option: its flag sprite, label and value text.
struct ChainOption {
  int flag = 1;
  std::string label;
  std::string value;
  bool operator==(const ChainOption&) const = default;
};
ChainOption ChainOptionOf(const TurnSide& side, CharaDef::OrderCardType headCard, int n, const Battle& b);
// The banner's value for a BEAT chain with `bonus` per cent of damage: 25 reads 1.25, 30 reads 1.3.
std::string DamageFactorText(int bonus);
std::string ChainClipName(int n);
std::string_view ChainStartSound(int n);
// The split screen of the chain production: camera j of n.
struct ViewRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  bool operator==(const ViewRect&) const = default;
};
ViewRect ChainViewRect(int j, int n);
inline constexpr ViewRect kPortraitRect{0, 0, 0.328125F, 0.8888889F};

// The arts' first frame: straight to Attack without a production (or with the developer's speed switch), else the
// tickling's start or the production's loading.
ArtsPhase ArtsStartOf(bool hasProduction, bool superSpeed, int tickle);
// The laugh of the tickling, and the motion time from which a tickled character's second voice plays.
CharaMotionDefine::ActKey LaughOf(int timeScale);
float LaughVoiceTime(CharaMotionDefine::ActKey laugh);
// How long the tickling's result stays: at least two seconds, or as long as the character's voice.
float TickleResultTime(float voiceLength);

// When a command has played out, so that the next may start.
struct CommandEndFacts {
  // Its action has come back to its place (End), or stepped back from its target (Retreat or later).
  bool ended = false;
  bool retreated = false;
  bool reflectEmpty = true;
  // The next command of the list is a chain's later member.
  bool nextChained = false;
  float actTim = 0;
  float nextActionTime = 0;
  // Every hit of its action has landed. The next command asks whether anyone is left to aim at from what has landed,
  // as the rules do, so a chained member whose target the hits in flight will fell never starts.
  bool hitsLanded = true;
  // A huge enemy's fall still plays (only the party's turn waits for it).
  bool hugeFalling = false;
};
bool CommandFinished(const TurnSide& side, const CommandEndFacts& facts);

// The entry of an ailment tick: the sub-step to skip to when nobody takes it, else the wait and whether the camera
// moves (and the other side fades) first.
struct TickEntry {
  std::optional<SUBSTEP> skipTo;
  float timer = 0;
  bool moveCamera = false;
};
TickEntry TickEntryOf(bool anyAfflicted, bool cameraInPlace, SUBSTEP next);

// Where the game goes at the end of a side's turn.
struct TurnEndChoice {
  std::optional<STEP> step;
  bool continueOffer = false;
  bool operator==(const TurnEndChoice&) const = default;
};
TurnEndChoice PlayerTurnEndOf(bool pvpBattle, bool friendsBattle);
TurnEndChoice VersusTurnEndOf(bool enemyTarget, bool playerTarget, bool trainingBattle);

}  // namespace battle
